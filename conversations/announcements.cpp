// What the loudspeakers say, with no one to point the bubble at: every announcement opens with
// a call for attention, shows its pages beside the tannoy, and changes the prison once it is over.
#include "conversations/announcements.h"

#include <cctype>
#include <string>

#include "characters/crime_words.h"
#include "characters/names.h"
#include "conversations/script_kit.h"
#include "players/input/ai.h"
#include "players/status.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/text.h"

namespace {

// AnnouncementScriptFor tests these numbers as two unbroken runs, 1 to 6 and 11 to 14. A new
// announcement has to extend a run or get a test of its own there.
constexpr int kWanted = 1, kDeath = 2, kLunch = 3, kWakeUp = 4, kLockDown = 5, kShortage = 6;
constexpr int kNewInmate = 11, kNewCivilian = 12, kNewWarden = 13, kIntruder = 14;
constexpr int kCafeteria = 8;

// The character's place in the word tables: 0 male, 1 female.
int Gender(const Game& g, int c) { return RosterChar(c) && g.charGender[c] == 1 ? 1 : 0; }

std::string Lower(std::string s) {
  // The cast to unsigned char is needed because tolower is undefined for negative values, which a
  // plain char can hold for letters outside ASCII.
  for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return s;
}
std::string HeOf(const Game& g, int c) { return Lower(g.He[Gender(g, c)]); }
std::string HisOf(const Game& g, int c) { return Lower(g.His[Gender(g, c)]); }
std::string HimOf(const Game& g, int c) { return Lower(g.Him[Gender(g, c)]); }

// A character as the loudspeaker names it: the full name, an officer by rank and surname.
TextLine Named(const Game& g, int c) {
  if (!RosterChar(c)) return "an unknown person";
  return g.charRole[c] == kRoleWarden ? OfficialTitle(g, c) : TextLine(g.charName[c]);
}

// An officer, past or present, by rank and surname.
TextLine Official(const Game& g, int c) { return RosterChar(c) ? OfficialTitle(g, c) : TextLine("an officer"); }

// The result is a view of the game's own string or of a literal, not a copy, so it has to be used
// before the name changes.
std::string_view FullName(const Game& g, int c) { return RosterChar(c) ? std::string_view(g.charName[c]) : "unknown"; }

// A place of the prison by its name.
std::string_view Place(const Game& g, int loc) {
  // The range is tested before the name is looked up, so a location of 0, as passed for a missing
  // character, does not reach the table.
  return loc >= 1 && loc <= kMaxLocations && !g.mapName[loc].empty() ? std::string_view(g.mapName[loc]) : "the prison";
}

// "a" or "an" before a lower-case word.
TextLine A(const std::string& word) {
  // An empty word takes "a ", and its first letter is not read.
  const bool vowel = !word.empty() && std::string_view("aeiou").find(word[0]) != std::string_view::npos;
  return TextLine(vowel ? "an " : "a ", word);
}

// What the charge is about, or a plain word when the object is gone.
std::string Object(Game& g, int crime, const char* fallback) {
  // The warrant's variable has no fixed meaning: `crime` decides how it is read, as a gang for
  // crime 2 or as a weapon's stock number for crime 3. The two have to belong together.
  const std::string what = ChargeObject(g, crime, g.gamWarrantVariable);
  return what.empty() ? std::string(fallback) : what;
}

// The victim as the wanted notice names it; an assault on a civilian or a warden names the kind.
TextLine Victim(const Game& g, bool byKind) {
  // Just the assault notice asks for the kind; the other callers pass false and get the name even
  // of a civilian or a warden.
  const int v = RosterChar(g.gamWarrantVariable);
  if (v == 0) return "someone";
  if (byKind && g.charRole[v] == kRoleCivilian) return "a civilian";
  if (byKind && g.charRole[v] == kRoleWarden) return "a warden";
  return Named(g, v);
}

// What the user is wanted for, as the second line of the notice says it, written into `out`.
void WantedFor(Game& g, std::string& out) {
  // Trespassing does not arrive here, since WantedLines writes both lines for it and returns.
  // Numbers without a case, such as 0 or 18, end as "questioning".
  switch (g.gamWarrant) {
    case 1: out = "wanted for insubordination."; break;
    case 2: WriteLine(out, {"wanted for conspiracy with ", Object(g, 2, "a gang"), "."}); break;
    case 3: WriteLine(out, {"wanted for possessing ", A(Object(g, 3, "weapon")), "."}); break;
    case 4: WriteLine(out, {"wanted for breaking ", A(Object(g, 4, "fitting")), "."}); break;
    case 5: out = "wanted for trying to escape."; break;
    case 6: WriteLine(out, {"wanted for stealing ", A(Object(g, 6, "weapon")), "."}); break;
    case 7: WriteLine(out, {"wanted for raping ", Victim(g, false), "."}); break;
    case 8: out = "wanted for arson."; break;
    case 9: WriteLine(out, {"wanted for assaulting ", Victim(g, true), "."}); break;
    case 10: WriteLine(out, {"wanted for wielding a deadly ", Object(g, 10, "weapon"), "."}); break;
    case 11: out = "wanted for grievous bodily harm."; break;
    case 12: out = "wanted for attempted murder."; break;
    case 13: WriteLine(out, {"wanted for murdering ", Victim(g, false), "."}); break;
    case 14: out = "wanted for serial murder."; break;
    case 15: out = "wanted for terrorism."; break;
    case 17: WriteLine(out, {"wanted for dealing ", Pluralize(Object(g, 17, "weapon")), "."}); break;
    // The sign of the variable tells the two offences apart; 0 counts with the negative values.
    case 19: out = g.gamWarrantVariable > 0 ? "wanted for urinating in public." : "wanted for defecating in public."; break;
    default: out = "wanted for questioning."; break;
  }
}

void WantedLines(Game& g) {
  const int user = RosterChar(g.gamChar);
  if (g.gamWarrant == kCrimeTrespassing) {
    g.promoLineA = "ATTENTION! An intruder has got inside.";
    WriteLine(g.promoLineB, {"Avoid ", HimOf(g, user), " until ", HeOf(g, user), " is caught."});
    return;
  }
  // A gang's member is named plainly: the gang matters, not the cell.
  if (g.gamWarrant == 2 || user == 0) WriteLine(g.promoLineA, {"ATTENTION! ", FullName(g, user), ","});
  else WriteLine(g.promoLineA, {"ATTENTION! ", PrisonName(g, user), " ", FullName(g, user), ","});
  // The first line ends in a comma and this one starts in lower case, so they read as one
  // sentence: "ATTENTION! E-01 Ray Finch," then "wanted for arson."
  WantedFor(g, g.promoLineB);
}

void DeathLines(Game& g) {
  const int dead = RosterChar(g.gamFatality);
  // A missing character is treated as an inmate, so page 1 still has a notice to show; the `dead >
  // 0` tests below keep index 0 out of the tables.
  const int role = dead > 0 ? g.charRole[dead] : kRoleInmate;
  if (g.promoPage == 1) {
    if (role == kRoleCivilian) {
      g.promoLineA = "ATTENTION! A member of the public";
      g.promoLineB = "has been found dead near the prison.";
    } else if (role == kRoleWarden) {
      WriteLine(g.promoLineA, {"ATTENTION! ", Named(g, dead), " has died"});
      g.promoLineB = "on duty, serving this prison.";
    } else {
      WriteLine(g.promoLineA, {"ATTENTION! Inmate ", dead > 0 ? PrisonName(g, dead) : std::string("unknown")});
      WriteLine(g.promoLineB, {FullName(g, dead), " has been found dead."});
    }
  } else if (g.promoPage == 2) {
    const int attacker = dead > 0 ? RosterChar(g.charAttacker[dead]) : 0;
    // The user is left out as a suspect here: if the attacker is the user's own character, the
    // page says that no witness has come forward, just as it does when there is no attacker.
    if (attacker > 0 && attacker != g.gamChar) {
      WriteLine(g.promoLineA, {"We wish to question ", Named(g, attacker), ","});
      WriteLine(g.promoLineB, {"who was seen quarrelling with ", HimOf(g, dead), "."});
    } else {
      g.promoLineA = "No witnesses have come forward yet.";
      WriteLine(g.promoLineB, {"Anyone who knows how ", HeOf(g, dead), " died, speak up."});
    }
  } else {
    WriteLine(g.promoLineA, {"Our condolences go to ", HisOf(g, dead), " family"});
    g.promoLineB = "and friends at this difficult time.";
  }
}

// The hour as the loudspeaker reads it: "22:00".
std::string Hour(const Game& g) { return std::to_string(g.gamHours) + ":00"; }

// The topic has a meaning only together with `promo`: topic 1 is a jailed officer for a new
// inmate, a retirement for a new civilian and a former inmate for a new warden. Topics without a
// branch get the plain wording.
void NewcomerLines(Game& g, int promo) {
  const int c = RosterChar(g.gamNewcomer);
  const int topic = g.gamNewcomerTopic;
  const std::string cell = c > 0 ? Dig(g.charCell[c]) : std::string("00");
  const std::string_view home = Place(g, c > 0 ? g.charHome[c] : 0);
  if (promo == kNewInmate) {
    if (topic == 1) {
      // Official is used instead of Named because the character's role may already be inmate, and
      // Named would then drop the rank.
      WriteLine(g.promoLineA, {"ATTENTION! Corrupt ", Official(g, c), " will"});
      WriteLine(g.promoLineB, {"be jailed in cell ", cell, " of the ", home, "."});
    } else if (topic == 2) {
      WriteLine(g.promoLineA, {"ATTENTION! ", FullName(g, c), " lives!"});
      WriteLine(g.promoLineB, {"Reports were false; ", HisOf(g, c), " sentence goes on."});
    } else {
      WriteLine(g.promoLineA, {"ATTENTION! New inmate ", FullName(g, c)});
      WriteLine(g.promoLineB, {"will occupy cell ", cell, " of the ", home, "."});
    }
  } else if (promo == kNewCivilian) {
    if (topic == 1) {
      WriteLine(g.promoLineA, {"ATTENTION! ", Official(g, c), " retires."});
      WriteLine(g.promoLineB, {"We wish ", HimOf(g, c), " well in ", HisOf(g, c), " new life."});
    } else {
      WriteLine(g.promoLineA, {"ATTENTION! ", FullName(g, c), " has served"});
      WriteLine(g.promoLineB, {HisOf(g, c), " time and gone back into the world."});
    }
  } else {
    if (topic == 1) {
      WriteLine(g.promoLineA, {"ATTENTION! Ex-inmate ", FullName(g, c)});
      WriteLine(g.promoLineB, {"is now a warden in the ", home, "."});
    } else if (topic == 2) {
      WriteLine(g.promoLineA, {"ATTENTION! ", Official(g, c), " is back,"});
      WriteLine(g.promoLineB, {"rebuilt as a robot to keep the ", home, "."});
    } else {
      WriteLine(g.promoLineA, {"ATTENTION! Welcome, ", Official(g, c), "!"});
      WriteLine(g.promoLineB, {"Our new warden will patrol the ", home, "."});
    }
  }
}

// Runs again on each frame that shows a page, so it should write text and change nothing else;
// lasting changes belong in EndEffects. A branch has to set both lines, or the text of the page
// before stays up.
void Lines(Game& g, int promo) {
  switch (promo) {
    case kWanted: WantedLines(g); break;
    case kDeath: DeathLines(g); break;
    case kLunch:
      g.promoLineA = "ATTENTION! Lunch is now being served";
      WriteLine(g.promoLineB, {"in the ", Place(g, kCafeteria), ". Please take a seat."});
      break;
    case kWakeUp:
      WriteLine(g.promoLineA, {"RISE AND SHINE! It is now ", Hour(g), "."});
      g.promoLineB = "Get up and back to your rehabilitation.";
      break;
    case kLockDown:
      WriteLine(g.promoLineA, {"ATTENTION! It is ", Hour(g), ": lock-down."});
      g.promoLineB = "All inmates, return to your cells now.";
      break;
    case kShortage:
      g.promoLineA = "ATTENTION! Owing to a food shortage,";
      g.promoLineB = "there will be no lunch today.";
      break;
    case kIntruder: {
      const int c = RosterChar(g.gamIntruder);
      WriteLine(g.promoLineA, {"ATTENTION! Intruder in the ", Place(g, c > 0 ? g.charLocation[c] : 0), "!"});
      WriteLine(g.promoLineB, {"Avoid ", HimOf(g, c), " until ", HeOf(g, c), " is caught."});
      break;
    }
    default: NewcomerLines(g, promo); break;
  }
}

// Whose face goes up beside the notice.
int PhotoOf(const Game& g, int promo) {
  switch (promo) {
    case kWanted: {
      const int c = g.gamWarrant;
      // These are the crimes whose variable WantedFor reads as a victim. For others it may be a
      // stock number or a gang, and taking it as a character would put up a stranger's face.
      const bool victim = (c == 7 || c == 9 || c == 13) && RosterChar(g.gamWarrantVariable);
      return victim ? g.gamWarrantVariable : g.gamChar;
    }
    case kDeath: return g.gamFatality;
    case kIntruder: return g.gamIntruder;
    case kNewInmate:
    case kNewCivilian:
    case kNewWarden: return g.gamNewcomer;
    default: return 0;
  }
}

// Sends the scene's inmates out of the room; `strangersOnly` keeps those who live here.
void SendInmatesOut(Game& g, bool strangersOnly) {
  for (int p = 1; p <= g.no_plays && p <= kMaxPlayers; ++p) {
    if (g.pRole[p] != kRoleInmate) continue;
    const int c = CharOf(g, p);
    // An inmate without a character has no home to compare, so he is sent out in both modes.
    if (strangersOnly && c > 0 && g.charHome[c] == g.gamLocation) continue;
    LeaveArea(g, p);
  }
}

// The wanted notice sets every warden, and now and then anyone else, on the user.
void RaiseTheHue(Game& g) {
  const int user = ScenePlayer(g, g.matchPlayer);
  // Set before the user is looked for, so the notice counts as announced even when the user is not
  // among the scene's players.
  g.gamWarrantAnnounced = 1;
  if (user == 0) return;
  for (int p = 1; p <= g.no_plays && p <= kMaxPlayers; ++p) {
    if (p == user) continue;
    // A warden is alerted without a roll; for others Rnd(g, 0, 4) comes out 0 about one time in
    // eight.
    if (g.pRole[p] == kRoleWarden || Rnd(g, 0, 4) == 0) AlertPlayer(g, p, user);
  }
}

// Subjects are cleared here and not when the announcement starts, so a death or newcomer whose
// notice was cut short is still on record to be announced again.
void EndEffects(Game& g, int promo) {
  switch (promo) {
    case kWanted: RaiseTheHue(g); break;
    case kDeath: g.gamFatality = 0; break;
    case kLunch: SendInmatesOut(g, false); break;
    case kLockDown: SendInmatesOut(g, true); break;
    case kNewInmate:
    case kNewCivilian:
    case kNewWarden: g.gamNewcomer = 0; break;
    case kIntruder: g.gamIntruder = 0; break;
    default: break;
  }
}

}  // namespace

// Works from the page and timer it finds each frame: the portrait goes up as page 1 begins, the
// text is written while the timer is above 0, and the page after the last serves as the way out. A
// death has three pages, the others one.
void AnnouncementPromos(Game& g) {
  const int promo = g.matchPromo;
  const int pages = promo == kDeath ? 3 : 1;
  // Matching timer 0 exactly puts the portrait up at the start of the first page instead of
  // creating it again on later frames.
  if (g.negStage == 0 && g.promoPage == 1 && g.promoTim == 0) DisplayPhoto(g, PhotoOf(g, promo));
  if (g.promoPage <= pages) {
    if (g.promoTim > 0) Lines(g, promo);
    return;
  }
  // The panel slides away through the blank lead-in of the page that never shows.
  g.promoEnded = 1;
  // While the timer is at 0 or below, the panel is still sliding out, so the consequences wait.
  if (g.promoTim <= 0) return;
  // Clearing matchPromo straight afterwards ends the script, so the effects happen once. Left
  // running, it would alert the players and send inmates out again on the next frame.
  EndEffects(g, promo);
  g.matchPromo = 0;
}

// Numbers outside both runs, such as 0, 7 to 10 or 15, give nullptr, so callers have to test the
// result before calling it.
PromoScript AnnouncementScriptFor(int promo) {
  const bool announced = (promo >= kWanted && promo <= kShortage) || (promo >= kNewInmate && promo <= kIntruder);
  return announced ? AnnouncementPromos : nullptr;
}
