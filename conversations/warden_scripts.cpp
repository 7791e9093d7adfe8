// The wardens' career conversations: what each says and what it changes.
#include "conversations/warden_scripts.h"

#include <algorithm>
#include <string>

#include "characters/crime_words.h"
#include "characters/figure_renderer.h"
#include "characters/names.h"
#include "characters/relationships.h"
#include "characters/roster.h"
#include "animation/career_calls.h"
#include "conversations/order_scripts.h"
#include "conversations/script_kit.h"
#include "players/status.h"
#include "shell/game.h"
#include "shell/go_codes.h"
#include "shell/helpers.h"
#include "shell/text.h"

namespace {

constexpr int kMindMax = 10000;
constexpr int kLowestPrice = 100;
constexpr int kHostile = 1, kNeutral = 2, kFriendly = 3;

int UserSlot(const Game& g) { return g.promoActor[1]; }
int WardenSlot(const Game& g) { return g.promoActor[2]; }
int UserChar(const Game& g) { return g.promoChar[1]; }
int WardenChar(const Game& g) { return g.promoChar[2]; }
const std::string& User(const Game& g) { return g.promoName[1]; }

// The user's full name, for the lines that use it whole.
std::string_view FullName(const Game& g) {
  const int c = RosterChar(UserChar(g));
  return c > 0 ? std::string_view(g.charName[c]) : "you";
}

// The frame the lead-in of the first page runs out: the one moment a price or a portrait is set.
bool LeadInEnds(const Game& g) { return g.negStage == 0 && g.promoPage == 1 && g.promoTim == 0; }

void ChangeMind(Game& g, int slot, double change) {
  if (ScenePlayer(g, slot) == 0) return;
  g.pMind[slot] = std::clamp(g.pMind[slot] + change, 0.0, static_cast<double>(kMindMax));
}

void Reputation(Game& g, int change) { ChangeStat(g, UserChar(g), kStatReputation, change); }

void Befriend(Game& g, int value) { ChangeRelationship(g, WardenChar(g), UserChar(g), value); }

// A cleared warrant: the alarm goes quiet and the wardens who were after the user calm down.
void LetOff(Game& g) {
  if (g.chAlarm != 0) {
    g.platform.StopChannel(g.chAlarm);
    g.chAlarm = 0;
  }
  g.gamWarrant = 0;
  const int user = UserSlot(g);
  for (int p = 1; p <= std::min(g.no_plays, kMaxPlayers); ++p) {
    if (g.pRole[p] == kRoleWarden && user > 0 && g.pAnger[p] == user) g.pAnger[p] = 0;
  }
}

// A trespass is tried as a trespass on the place it was caught in.
void MarkTrespass(Game& g) {
  if (g.gamWarrant == kCrimeTrespassing) g.gamWarrantVariable = g.gamLocation;
}

// The scene ends and the user goes to court, the arresting warden with it.
void TakeToCourt(Game& g) {
  MarkTrespass(g);
  g.negChar = WardenChar(g) > 0 ? WardenChar(g) : g.negChar;
  g.negTopic = g.gamWarrant;
  g.go = kGoArrestOrRelease;
}

// The price of looking away: a quarter to three quarters of the user's cash in tens, never
// under a hundred, whatever the user has.
void SetPrice(Game& g) {
  if (!LeadInEnds(g)) return;
  const int share = TruncInt(g.gamBank * RandomDecimal(g, 0.25, 0.75));
  g.negPayOff = std::max(TruncInt(RoundOff(share, 10)), kLowestPrice);
}

std::string Price(const Game& g) { return "$" + DisplayFigure(g.negPayOff); }

// How the arresting warden speaks of the victim: an unnamed civilian, himself, or by name.
std::string_view Victim(Game& g, bool wardenAsOne) {
  const int v = RosterChar(g.gamWarrantVariable);
  if (v == 0) return "someone";
  if (g.charRole[v] == kRoleCivilian) return "a member of the public";
  if (wardenAsOne && g.charRole[v] == kRoleWarden) return "a warden";
  if (v == WardenChar(g)) return "me";
  return g.promoName[3].empty() ? g.charName[v] : g.promoName[3];
}

// The weapon the charge is about, in lower case, or a word for it when the stock has none.
std::string Weapon(Game& g) {
  const std::string w = ChargeObject(g, g.gamWarrant, g.gamWarrantVariable);
  return w.empty() ? "thing" : w;
}

// The two lines of the arrest, by the charge.
void ArrestLines(Game& g, std::string& a, std::string& b) {
  const std::string& user = User(g);
  const bool self = g.gamWarrantVariable == WardenChar(g) && WardenChar(g) > 0;
  switch (g.gamWarrant) {
    case 1: WriteLine(a, {"That's insubordination, ", user, "."}); b = "Let's see if the court can teach you respect."; break;
    case 2: {
      const std::string gang = ChargeObject(g, 2, g.gamWarrantVariable);
      WriteLine(a, {"We're cracking down on ", gang.empty() ? std::string_view("your gang") : std::string_view(gang), "."});
      b = "You're nicked for conspiring against us.";
      break;
    }
    case 3: WriteLine(a, {"Was that ", Weapon(g), " worth it, ", user, "?"}); b = "You're nicked for possessing it."; break;
    case 4: WriteLine(a, {"We're sick of your vandalism, ", user, "."}); b = "You'll answer for the damage in court."; break;
    case 5: WriteLine(a, {"Your little escape is over, ", user, "."}); b = "You're nicked for trying to break out."; break;
    case 6: WriteLine(a, {"Was that ", Weapon(g), " worth nicking, ", user, "?"}); b = "You're under arrest for stealing it."; break;
    case 7: WriteLine(a, {"Keep your hands to yourself, ", user, "!"}); WriteLine(b, {"You're nicked for raping ", Victim(g, false), "."}); break;
    case 8: WriteLine(a, {"Consider your fire put out, ", user, "."}); b = "You're under arrest for arson."; break;
    case 9: WriteLine(a, {"You picked the wrong fight, ", user, "."}); WriteLine(b, {"You're nicked for assaulting ", Victim(g, true), "."}); break;
    case 10: WriteLine(a, {"That ", Weapon(g), " is a deadly weapon, ", user, "."}); b = "You're nicked for using it as one."; break;
    case 11:
      if (self) {
        a = "You've scarred me for life!";
        WriteLine(b, {"That's grievous bodily harm, ", user, "."});
      } else {
        WriteLine(a, {"You've scarred ", Victim(g, false), " for life!"});
        b = "That's grievous bodily harm. You're nicked.";
      }
      break;
    case 12: WriteLine(a, {"You nearly killed ", Victim(g, false), "!"}); WriteLine(b, {"That's attempted murder, ", user, "."}); break;
    case 13: WriteLine(a, {"There's no escaping this one, ", user, "."}); WriteLine(b, {"You're nicked for the murder of ", Victim(g, false), "."}); break;
    case 14: WriteLine(a, {"Your killing spree is over, ", user, "."}); b = "You'll answer for every last one of them."; break;
    case 15: WriteLine(a, {"This country won't bow to terror, ", user, "!"}); b = "You're under arrest for terrorism."; break;
    case 16: WriteLine(a, {"Visiting time is over, ", FullName(g), "."}); b = "You're nicked for trespassing."; break;
    case 17: WriteLine(a, {"Were those ", Pluralize(Weapon(g)), " worth it, ", user, "?"}); b = "You're nicked for dealing them."; break;
    case 19:
      WriteLine(a, {"Keep your trousers on, ", user, "!"});
      WriteLine(b, {"You're nicked for ", (g.gamWarrantVariable > 0 ? "urinating" : "defecating"), " in public."});
      break;
    default: WriteLine(a, {"Hands where I can see them, ", user, "."}); b = "You're coming with me."; break;
  }
}

// 310: the warden reads out the charge and takes the user away; the user has no say.
void Arrest(Game& g) {
  const int warden = WardenSlot(g), user = UserSlot(g);
  LeadIn(g);
  if (LeadInEnds(g)) {
    const int c = g.gamWarrant;
    const bool victimCharge = c == 7 || c == 9 || c == 11 || c == 12 || c == 13;
    if (victimCharge && g.gamWarrantVariable != WardenChar(g)) DisplayPhoto(g, g.gamWarrantVariable);
  }
  if (OnPage(g, 0, 1)) {
    if (g.gamWarrant == kCrimeTrespassing) MarkTrespass(g);
    ArrestLines(g, g.promoLineA, g.promoLineB);
    MakeSpeech(g, warden, user, kHostile, 0);
    // Half the yard comes to watch a man taken down.
    if (Once(g) && ScenePlayer(g, user) > 0) AlertToLocation(g, user, g.pX[user], g.pGround[user], 0);
  }
  if (PastPage(g, 0, 1)) {
    Befriend(g, -1);
    g.matchPromo = 0;
    TakeToCourt(g);
  }
}

const std::string& Charge(const Game& g) {
  const int c = g.gamWarrant >= 0 && g.gamWarrant <= kMaxCrime ? g.gamWarrant : 0;
  return g.textCrime[c];
}

// 331: the arresting warden offers to forget the charge for a price.
void Bribe(Game& g) {
  const int warden = WardenSlot(g), user = UserSlot(g);
  LeadIn(g);
  SetPrice(g);
  WriteLine(g.optionA, {"Here's ", Price(g), ". Forget it."});
  g.optionB = "I'll take my chances in court.";
  if (OnPage(g, 0, 1)) Say(g, warden, user, kHostile, 0, {"I'm meant to take you in for ", Charge(g), "."});
  if (OnPage(g, 0, 2)) Say(g, warden, user, kNeutral, 0, {"But I'm a merciful man. For ", Price(g)}, "I could forget I ever saw you.");
  if (PastPage(g, 0, 2)) NextStage(g, 1);
  if (g.negStage != 2) return;
  if (g.negVerdict > 0) {
    if (OnPage(g, 2, 1)) {
      Say(g, warden, user, kFriendly, 0, "Very generous. Charge? What charge?", "I've forgotten it already.");
      if (Once(g)) {
        LetOff(g);
        Befriend(g, 1);
        Reputation(g, -1);
        ChangeMind(g, user, 1000);
        EarnMoney(g, -g.negPayOff);
      }
    }
  } else if (OnPage(g, 2, 1)) {
    Say(g, warden, user, kHostile, 0, "Found your scruples all of a sudden?", {"Should've thought of them before the ", Charge(g), "."});
    if (ScenePlayer(g, warden) > 0) g.pAnger[warden] = user;
    if (Once(g)) {
      Reputation(g, 1);
      Befriend(g, -1);
    }
  }
  if (PastPage(g, 2, 1)) {
    g.matchPromo = 0;
    if (g.negVerdict < 0) TakeToCourt(g);
  }
}

// 332: a friend in uniform lets the user off with a warning.
void Warning(Game& g) {
  const int warden = WardenSlot(g), user = UserSlot(g);
  LeadIn(g);
  if (OnPage(g, 0, 1)) Say(g, warden, user, kHostile, 0, {"I'm meant to take you in for ", Charge(g), "."});
  if (OnPage(g, 0, 2)) Say(g, warden, user, kFriendly, 0, "But we go back, you and me.", "Consider this a warning. Now scram.");
  if (PastPage(g, 0, 2)) {
    LetOff(g);
    Befriend(g, 1);
    ChangeMind(g, user, 1000);
    g.matchPromo = 0;
  }
}

// A made-up charge for a user who would not pay: insubordination three times in 36, every plain
// crime twice, public urination once.
int DrawMadeUpCharge(Game& g) {
  const int d = g.rng.Below(36);
  if (d < 3) return kCrimeCellRules;
  if (d < 35) return 2 + (d - 3) / 2;
  return kCrimePublicUrination;
}

// What a made-up charge is about: any gang, stock object or roster character, the user included.
int DrawChargeObject(Game& g, int crime) {
  switch (crime) {
    case 2: return Rnd(g, 1, g.no_gangs);
    case 3: case 6: case 10: case 17: return Rnd(g, 1, g.weapStock);
    case 4: return Rnd(g, 1, g.iStock);
    case 7: case 9: case 11: case 12: case 13: return Rnd(g, 1, g.no_chars);
    case kCrimePublicUrination: return 1 - Rnd(g, 0, 1) * 2;
    default: return 0;
  }
}

// 333: a crooked warden wants paying, or he will find a charge.
void Extortion(Game& g) {
  const int warden = WardenSlot(g), user = UserSlot(g);
  LeadIn(g);
  SetPrice(g);
  WriteLine(g.optionA, {"Fine. ", Price(g), ", no trouble."});
  g.optionB = "You've got nothing on me.";
  if (OnPage(g, 0, 1)) Say(g, warden, user, kNeutral, -16, "Round here, my word is law.");
  if (OnPage(g, 0, 2)) Say(g, warden, user, kHostile, -8, {"Hand over ", Price(g), ", or I'll find"}, "a charge that sticks to you.");
  if (PastPage(g, 0, 2)) NextStage(g, 1);
  if (g.negStage != 2) return;
  if (g.negVerdict > 0) {
    if (OnPage(g, 2, 1)) {
      Say(g, warden, user, kFriendly, 481, "Pleasure doing business, friend.", "Friends like you never get arrested.");
      if (Once(g)) {
        Befriend(g, 1);
        Reputation(g, -1);
        ChangeMind(g, user, -250);
        EarnMoney(g, -g.negPayOff);
      }
    }
  } else if (OnPage(g, 2, 1)) {
    Say(g, warden, user, kHostile, -8, "The truth? The truth won't stop me", "inventing one. Watch your back.");
    if (Once(g)) {
      Reputation(g, 1);
      Befriend(g, -1);
      RiskArrest(g, DrawMadeUpCharge(g), 0, 0);
      if (ScenePlayer(g, user) > 0) g.pMind[user] /= 2;
      g.gamWarrantVariable = DrawChargeObject(g, g.gamWarrant);
    }
  }
  if (PastPage(g, 2, 1)) g.matchPromo = 0;
}

// 316: the sentence is served and a warden offers to walk the user out.
void ReleaseOffer(Game& g) {
  const int warden = WardenSlot(g), user = UserSlot(g);
  g.optionA = "I'm ready. Get me out of here.";
  g.optionB = "Give me a little longer.";
  LeadIn(g);
  if (OnPage(g, 0, 1)) Say(g, warden, user, kFriendly, -12, {"Your time's up, ", User(g), "."}, "Want me to walk you out now?");
  if (PastPage(g, 0, 1)) NextStage(g, 1);
  if (g.negStage != 2) return;
  if (g.negVerdict > 0) {
    if (OnPage(g, 2, 1)) Say(g, warden, user, kFriendly, 0, "Can't say I blame you.", "Everyone wants out in the end.");
  } else if (OnPage(g, 2, 1)) {
    Say(g, warden, user, kFriendly, 481, "Grown fond of the place, have you?", "Say your goodbyes and find me later.");
  }
  if (PastPage(g, 2, 1)) {
    g.matchPromo = 0;
    if (g.negVerdict > 0) {
      g.go = kGoArrestOrRelease;
      g.negChar = WardenChar(g) > 0 ? WardenChar(g) : g.negChar;
      // A crime committed on the way out is tried instead.
      if (g.gamWarrant > 0) TakeToCourt(g);
    }
  }
}

// 317: outside the walls the warden sees the user off.
void Farewell(Game& g) {
  const int warden = WardenSlot(g), user = UserSlot(g);
  LeadIn(g);
  if (OnPage(g, 0, 1))
    Say(g, warden, user, kFriendly, 481, {"That's it, ", FullName(g), ". You're free."}, "Good luck out there, and don't come back.");
  if (PastPage(g, 0, 1)) {
    ChangeRelationship(g, UserChar(g), WardenChar(g), 1);
    g.matchPromo = 0;
  }
}

// 319: the wardens offer the user a job in uniform.
void JobOffer(Game& g) {
  const int warden = WardenSlot(g), user = UserSlot(g);
  g.optionA = "I'd be glad to.";
  g.optionB = "Not a chance.";
  LeadIn(g);
  if (OnPage(g, 0, 1))
    Say(g, warden, user, kNeutral, 481, {"So, ", FullName(g), ", now you're free,"}, "what will you do with your life?");
  if (OnPage(g, 0, 2)) Say(g, warden, user, kFriendly, -8, "We could use someone like you.", "How about a job as a warden?");
  if (PastPage(g, 0, 2)) NextStage(g, 1);
  if (g.negStage != 2) return;
  if (g.negVerdict > 0) {
    if (OnPage(g, 2, 1)) {
      Say(g, warden, user, kFriendly, 481, "Good. Better with us than against us.");
      if (Once(g)) {
        const int c = RosterChar(UserChar(g));
        if (c > 0) g.charRole[c] = kRoleWarden;
        if (ScenePlayer(g, user) > 0) {
          g.pRole[user] = kRoleWarden;
          UpdateCostume(g, user, c, kRoleWarden);
        }
        Befriend(g, 1);
        Reputation(g, -10);
      }
    }
  } else if (OnPage(g, 2, 1)) {
    Say(g, warden, user, kHostile, -8, "You won't get a better offer.", "Enjoy sleeping under a bridge.");
    if (Once(g)) {
      Befriend(g, -1);
      Reputation(g, 1);
    }
  }
  if (PastPage(g, 2, 1)) g.matchPromo = 0;
}

// 300: a new inmate is told his number, his cell and the hours.
void Induction(Game& g) {
  const int warden = WardenSlot(g), user = UserSlot(g);
  const int c = RosterChar(UserChar(g));
  LeadIn(g);
  if (OnPage(g, 0, 1)) {
    const std::string number = c > 0 ? PrisonName(g, c) : std::string("a number");
    Say(g, warden, user, kNeutral, 481, {FullName(g), ", you've been processed."}, {"From now on you're ", number, "."});
  }
  if (OnPage(g, 0, 2)) {
    const int home = c > 0 ? g.charHome[c] : 0;
    const std::string_view block = home >= 1 && home <= kMaxLocations ? std::string_view(g.mapName[home]) : "the block";
    Say(g, warden, user, kFriendly, -12, {"You belong in cell ", Dig(c > 0 ? g.charCell[c] : 0), ","}, {"in ", block, "."});
  }
  if (OnPage(g, 0, 3))
    Say(g, warden, user, kNeutral, 187,
        {"Lock-down runs from ", std::to_string(g.optBedTime), ":00 to ", std::to_string(g.optWakeTime), ":00."},
        "Outside those hours, you can roam.");
  if (OnPage(g, 0, 4)) Say(g, warden, user, kFriendly, 0, "Prison is what you make of it.", "Keep your nose clean.");
  if (PastPage(g, 0, 4)) g.matchPromo = 0;
}

// 329: the arresting warden after a conviction: no hard feelings.
void AfterConviction(Game& g) {
  const int warden = WardenSlot(g), user = UserSlot(g);
  LeadIn(g);
  if (OnPage(g, 0, 1)) Say(g, warden, user, kFriendly, 0, "The verdict was fair. Let's move on.", "No hard feelings.");
  if (PastPage(g, 0, 1)) {
    Befriend(g, 0);
    if (ScenePlayer(g, warden) > 0) g.pAnger[warden] = 0;
    g.matchPromo = 0;
  }
}

// 330: the arresting warden after an acquittal: the court let the user off, he will not.
void AfterAcquittal(Game& g) {
  const int warden = WardenSlot(g), user = UserSlot(g);
  LeadIn(g);
  if (OnPage(g, 0, 1)) Say(g, warden, user, kHostile, 0, "We both know that verdict was wrong.");
  if (OnPage(g, 0, 2)) Say(g, warden, user, kHostile, 0, "The court let you off. But in here,", "nobody's going to protect you.");
  if (PastPage(g, 0, 2)) {
    Befriend(g, -1);
    if (ScenePlayer(g, warden) > 0) g.pAnger[warden] = user;
    g.matchPromo = 0;
  }
}

}  // namespace

PromoScript WardenScriptFor(int promo) {
  switch (promo) {
    case 300: return Induction;
    case 310: return Arrest;
    case 316: return ReleaseOffer;
    case 317: return Farewell;
    case 319: return JobOffer;
    case 329: return AfterConviction;
    case 330: return AfterAcquittal;
    case 331: return Bribe;
    case 332: return Warning;
    case 333: return Extortion;
    default: return OrderScriptFor(promo);
  }
}
