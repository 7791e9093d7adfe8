/*
 * Keeps the wording of crimes and turns a charge, a crime code plus a number, into a phrase.
 * LoadCrimeWords writes the words into g.textCrime by code and has to run before ChargeWords,
 * which only reads them there. ChargeWords takes the word, has ChargeObject look up the name
 * behind the number, and joins the two with the preposition that suits the crime. An empty name
 * leaves the bare word.
 */
#include "characters/crime_words.h"

#include <algorithm>
#include <cctype>

#include "characters/names.h"
#include "shell/game.h"

namespace {

// Background crimes that no warrant is ever raised for, from code 30 on.
constexpr const char* kJokeCrimes[kMaxCrime - kFirstJokeCrime + 1] = {
    "jaywalking",                       // 30
    "loitering with intent",
    "impersonating a mime",
    "insulting a police horse",
    "overdue library books",
    "stealing a traffic cone",          // 35
    "feeding the pigeons",
    "indecent exposure to sunlight",
    "karaoke without a licence",
    "double parking a shopping trolley",
    "smuggling garden gnomes",          // 40
    "wearing socks with sandals",
    "unlicensed balloon animals",
    "aggravated tickling",
    "forging bingo cards",
    "counterfeit coupons",              // 45
    "possession of a kazoo",
    "grand theft bicycle",
    "disturbing the peas",
    "illegal hedge trimming",
    "spoiling the end of a film",       // 50
    "reckless yodelling",
    "speeding on a mobility scooter",
    "kidnapping a goldfish",
    "ransoming a teddy bear",
    "running a pyramid scheme",         // 55
    "hacking a toaster",
    "pirating lift music",
    "eating the last biscuit",
    "racing snails for money",
    "stealing a lawn flamingo",         // 60
    "prank calling the mayor",
    "misuse of a leaf blower",
    "fraudulent fortune telling",
    "cheating at bingo",
    "unpaid parking tickets",           // 65
    "walking a lobster on a lead",
    "littering confetti",
    "running an unlicensed ice cream van",
    "selling fake lottery tickets",
    "graffiti on a cow",                // 70
    "swimming in a public fountain",
    "assaulting a vending machine",
    "releasing the zoo penguins",
    "stealing hotel towels",
    "dressing up as a tax inspector",   // 75
    "bootleg perfume",
    "poaching swans",
    "hoarding toilet paper",
    "selling haunted houses",
    "drunk in charge of a horse",       // 80
    "impersonating a dentist",
    "illegal street magic",
    "sabotaging a bake sale",
    "blowing up a post box",
    "streaking at a cricket match",     // 85
    "cheating on a driving test",
    "rigging a talent show",
    "stealing a parrot",
    "fake charity collecting",
    "tailgating a hearse",              // 90
    "selling tap water as medicine",
    "pretending to be a lawyer",
    "shoplifting a mannequin",
    "humming during a minute's silence",
    "running a fight club",             // 95
    "unlicensed tattooing",
    "bribing a referee",
    "stealing the crown jewels",        // 98
};

}  // namespace

// The whole table is blanked first because the codes have gaps: 18 and 20 to 29 get no word and
// must read as empty. The plain list fills 1 to 17 by position, so a word inserted in its middle
// would shift the code of each later one; 19 is set by itself.
void LoadCrimeWords(Game& g) {
  g.textCrime.fill("");
  g.textCrime[0] = "None";
  constexpr const char* kPlainCrimes[] = {
      "insubordination", "conspiracy", "possession", "vandalism", "escaping", "theft", "rape", "arson",
      "assault", "assault with a weapon", "grievous bodily harm", "attempted murder", "murder",
      "serial murder", "terrorism", "trespassing", "dealing",
  };
  int code = 1;
  for (const char* word : kPlainCrimes) g.textCrime[code++] = word;
  g.textCrime[19] = "public urination";
  for (int c = kFirstJokeCrime; c <= kMaxCrime; ++c) g.textCrime[c] = kJokeCrimes[c - kFirstJokeCrime];
}

namespace {

std::string Lower(std::string s) {
  // tolower is undefined for negative values, which a plain char outside ASCII can have, hence the
  // cast to unsigned char.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The name of a weapon of the stock, by its type, in lower case.
std::string StockWeaponName(Game& g, int id) {
  if (id < 1 || id > std::min(g.weapStock, kMaxStockWeapons)) return "";
  const int type = g.stock_weapType[id];
  return type >= 1 && type <= kWeaponTypes ? Lower(g.weapName[type]) : "";
}

}  // namespace

// `variable` indexes a different table for each group of crimes, so each case tests it before
// reading. The same 5 may be a gang, a weapon in stock, a character or a location.
std::string ChargeObject(Game& g, int crime, int variable) {
  switch (crime) {
    case 2: return variable >= 1 && variable <= kMaxGang ? g.textGang[variable] : "";
    case 3:
    case 6:
    case 10:
    case 17: return StockWeaponName(g, variable);
    case 4: {
      if (variable < 1 || variable > std::min(g.iStock, kMaxStockItems)) return "";
      const int type = g.stock_iType[variable];
      return type >= 1 && type <= kItemTypes ? Lower(g.iName[type]) : "";
    }
    case 7:
    case 9:
    case 11:
    case 12:
    case 13: {
      if (!RosterChar(variable)) return "";
      return g.charRole[variable] == kRoleWarden ? OfficialName(g, variable) : g.charName[variable];
    }
    case 16: return variable >= 1 && variable <= kMaxLocations ? g.mapName[variable] : "";
    default: return "";
  }
}

std::string ChargeWords(Game& g, int crime, int variable) {
  if (crime < 0 || crime > kMaxCrime) return "";
  const std::string word = g.textCrime[crime];
  // Here `variable` names no object but picks between two phrases: above 0 gives the table's word,
  // 0 or less the other.
  if (crime == kCrimePublicUrination) return variable > 0 ? word : "public defecation";
  const std::string object = ChargeObject(g, crime, variable);
  if (object.empty()) return word;
  switch (crime) {
    case 2: return word + " with " + object;
    case 3:
    case 6:
    case 17:
    case 4: return word + " of a " + object;
    // The table's word for 10 already ends in a weapon, so appending would give "assault with a
    // weapon with a knife"; the phrase is rebuilt as "assault with a knife".
    case 10: return "assault with a " + object;
    case 16: return word + " in the " + object;
    case 9: return word + " on " + object;
    case 11: return word + " to " + object;
    // Only 7, 12 and 13 get here, as the other codes with an object have their own case: "murder
    // of Jo Bloggs".
    default: return word + " of " + object;
  }
}
