/*
 * Fills the game's table of crime words, which is indexed by crime code. The table is blanked
 * first, then the plain crimes and the joke crimes are written over it at their own codes, so a
 * code without a word reads as blank.
 */
#include "career/crime_words.h"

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

void LoadCrimeWords(Game& g) {
  // Has to come first, since it would wipe words already written. Codes 18 and 20 to 29 get no
  // word below and stay blank.
  g.textCrime.fill("");
  g.textCrime[0] = "None";
  constexpr const char* kPlainCrimes[] = {
      "insubordination", "conspiracy", "possession", "vandalism", "escaping", "theft", "rape", "arson",
      "assault", "assault with a weapon", "grievous bodily harm", "attempted murder", "murder",
      "serial murder", "terrorism", "trespassing", "dealing",
  };
  // A word's place in the list is its code: "assault" is ninth and so code 9. Inserting a word in
  // the middle would rename every crime after it, so new ones belong at the end.
  int code = 1;
  for (const char* word : kPlainCrimes) g.textCrime[code++] = word;
  // Set by its own code because the loop stops at 17 with "dealing".
  g.textCrime[19] = "public urination";
  // Code 30 reads entry 0 and code 98 entry 68. The array's size comes from the same two
  // constants, so raising kMaxCrime without adding words would leave null pointers at its end,
  // which must not be assigned to a string.
  for (int c = kFirstJokeCrime; c <= kMaxCrime; ++c) g.textCrime[c] = kJokeCrimes[c - kFirstJokeCrime];
}
