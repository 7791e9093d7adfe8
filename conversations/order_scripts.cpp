// What the wardens tell the user to do, and what comes of doing it or not.
#include "conversations/order_scripts.h"

#include <cctype>
#include <string>

#include "animation/animation_step.h"
#include "characters/crime_words.h"
#include "characters/figure_renderer.h"
#include "characters/gang_looks.h"
#include "characters/garment_colours.h"
#include "animation/career_calls.h"
#include "conversations/inmate_kit.h"
#include "objects/item_use.h"
#include "objects/scene_objects.h"
#include "objects/scene_weapons.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/text.h"

namespace {

constexpr int kHostile = 1, kNeutral = 2, kFriendly = 3;
constexpr int kCrimeConspiracy = 2, kCrimeVandalism = 4, kCrimeArson = 8;
constexpr int kStockObject = 1000;

// The stock id or cell the order is about, as the speaker's pending value carries it.
int Topic(const Game& g) {
  const int c = RosterChar(SpeakerChar(g));
  return c > 0 ? g.charPromoVariable[c] - kStockObject : 0;
}

const std::string& UserName(const Game& g) { return g.promoName[1]; }
std::string_view FullName(const Game& g) {
  const int c = RosterChar(UserChar(g));
  return c > 0 ? std::string_view(g.charName[c]) : "you";
}
std::string WeaponName(Game& g) {
  const std::string w = ChargeObject(g, kCrimeWeapon, Topic(g));
  return w.empty() ? "weapon" : w;
}
std::string ItemName(Game& g) {
  const std::string i = ChargeObject(g, kCrimeVandalism, Topic(g));
  return i.empty() ? "thing" : i;
}

bool WardenSpeaks(const Game& g) { return Speaker(g) > 0 && g.pRole[Speaker(g)] == kRoleWarden; }

// The user does as told: a little less respected, and the warden lets it go.
void Complies(Game& g) {
  Calm(g);
  if (Once(g)) Reputation(g, -1);
}
// The user stands up to the warden: respected for it, hated for it, shaken by it. True on the
// one frame the reply's effects run, for the order's own arrest risks to follow.
bool Defies(Game& g) {
  Hostile(g);
  if (!Once(g)) return false;
  Reputation(g, 1);
  Relate(g, SpeakerChar(g), UserChar(g), -1);
  Mind(g, -250);
  return true;
}

// A one-page order: the warden says it, and `atEnd` runs on the frame it is over.
template <typename AtEnd>
void Order(Game& g, int expression, int gesture, const TextLine& a, const TextLine& b, AtEnd atEnd) {
  LeadIn(g);
  if (OnPage(g, 0, 1)) Speak(g, expression, gesture, a, b);
  if (PastPage(g, 0, 1)) {
    atEnd();
    g.matchPromo = 0;
  }
}
void Nothing() {}

// 301: the user is grappling someone in a warden's sight.
void BreakItUp(Game& g) {
  Order(g, kHostile, 0, {"Break it up, ", UserName(g), "!"}, "Fighting is our business, not yours.", Nothing);
}

// 302: the user is climbing the yard's cage.
void OffTheCage(Game& g) {
  Order(g, kHostile, 0, {"Get down off that cage, ", UserName(g), "!"}, "Nobody gets out of here alive.",
        [&] { Hostile(g); });
}

// 304: the weapon is gone from the user's hand by the time the warden gets there.
void WhatWeapon(Game& g) {
  Order(g, kHostile, -12, {"What were you doing with that ", WeaponName(g), "?"},
        "Get caught with it again and you'll regret it.", [&] { Fetch(g, Topic(g)); });
}

// 308: the user broke something in a warden's sight.
void BrokeIt(Game& g) {
  Order(g, kHostile, -12, {"I saw you break that ", ItemName(g), ", ", UserName(g), "."},
        "Break anything else and I'll break you.", [&] { FetchPlace(g, Topic(g)); });
}

std::string_view HomeBlock(const Game& g) {
  const int c = RosterChar(UserChar(g));
  return BlockName(g, c > 0 ? g.charHome[c] : 0);
}
std::string OwnCell(const Game& g) {
  const int c = RosterChar(UserChar(g));
  return Dig(c > 0 ? g.charCell[c] : 0);
}

// 309: out of the home block after lock-down.
void BackToTheBlock(Game& g) {
  Order(g, kHostile, -12, {"That was the lock-down signal, ", UserName(g), "."}, {"Get back to the ", HomeBlock(g), "."},
        [&] { Calm(g); });
}

// 311: in the home block after lock-down, but not in the cell.
void BackToTheCell(Game& g) {
  Order(g, kHostile, -12, {"Didn't you hear the lock-down, ", UserName(g), "?"}, {"Back in cell ", OwnCell(g), ", now."},
        [&] { Calm(g); });
}

// 312: still in the cell after the morning signal.
void OutOfTheCell(Game& g) {
  Order(g, kHostile, -12, {"That was the morning signal, ", UserName(g), "."}, "Out of your cell. Now.",
        [&] { Calm(g); });
}

// 313: the user stands in someone else's cell.
void WrongCell(Game& g) {
  const int c = RosterChar(UserChar(g));
  const bool home = c > 0 && g.charHome[c] == g.gamLocation;
  if (home) {
    Order(g, kHostile, -12, {"What are you doing in cell ", Dig(Topic(g)), ", ", UserName(g), "?"},
          {"Yours is cell ", OwnCell(g), ". Get in it."}, [&] { Calm(g); });
  } else {
    Order(g, kHostile, -12, {"What are you doing in there, ", UserName(g), "?"},
          {"You belong in the ", HomeBlock(g), "."}, [&] { Calm(g); });
  }
}

// 318: a civilian who has come back inside.
void NoVisitors(Game& g) {
  if (g.negStage == 0 && g.promoPage == 1 && g.promoTim > 0) Hostile(g);
  Order(g, kHostile, -12, {"What are you doing in here, ", FullName(g), "?"}, "Get out, or you'll be sentenced again.",
        Nothing);
}

// 320: the user is digging.
void NoDigging(Game& g) {
  Order(g, kHostile, -8, {"What are you up to, ", UserName(g), "?"}, "Digging tunnels only adds to your sentence.",
        [&] {
          if (Topic(g) > 0) Fetch(g, Topic(g));
        });
}

// The move of 321: a new block and cell, the clothes of that block, and the new cellmates'
// word with the user.
void MoveCell(Game& g) {
  const int c = RosterChar(UserChar(g));
  if (c == 0) return;
  g.charHome[c] = Rnd(g, 1, 4);
  g.charCell[c] = Rnd(g, 1, 12);
  ConsistentCostumeColours(g, c, 1);
  // Drawn in what the user wears: an inmate wears the block's colours at once.
  const int user = User(g);
  if (user > 0) UpdateCostume(g, user, c, g.pCostume[user] > 0 ? g.pCostume[user] : 1);
  for (int m = 1; m <= g.no_chars && m <= kMaxChars; ++m) {
    if (m == c || g.charRole[m] != kRoleInmate || g.charHome[m] != g.charHome[c] || g.charCell[m] != g.charCell[c]) continue;
    if (g.charPromo[m] != 0 || g.charRelationship[m][c] != 0) continue;
    g.charPromo[m] = Rnd(g, 146, 147);
    g.charPromoVariable[m] = 0;
  }
}

// 321: the user is moved to another cell.
void Moved(Game& g) {
  LeadIn(g);
  if (OnPage(g, 0, 1) && Once(g)) MoveCell(g);
  if (OnPage(g, 0, 1))
    Speak(g, kNeutral, -12, {"Pack your things, ", FullName(g), "."},
          {"You're moving to cell ", OwnCell(g), " of the ", HomeBlock(g), "."});
  Ended(g, 0, 1);
}

// 323: the user stands on the furniture.
void GetDown(Game& g) {
  if (AtFifty(g, 0, 1)) Reputation(g, Rnd(g, 0, 1));
  Order(g, kHostile, -4, {"Why are you standing on that ", ItemName(g), "?"}, "Get down, or I'll pull you down.", [&] {
    FetchPlace(g, Topic(g));
    Hostile(g);
  });
}

// 324: the user has hold of someone who wants none of it.
void HandsOff(Game& g) {
  const int third = RosterChar(ThirdChar(g));
  std::string he = g.He[third > 0 && g.charGender[third] == 1 ? 1 : 0];
  for (char& ch : he) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  const std::string_view who = g.promoName[3].empty() ? std::string_view("them") : g.promoName[3];
  if (AtFifty(g, 0, 1)) {
    Reputation(g, -1);
    Mind(g, -250);
  }
  Order(g, kHostile, 0, {"Hands off ", who, "!"}, {"Can't you tell ", he, " hates it, ", UserName(g), "?"},
        [&] { Hostile(g); });
}

// 326: the user threw a weapon about.
void NoThrowing(Game& g) {
  if (g.negStage == 0 && g.promoPage == 1 && g.promoTim > 0) Fetch(g, Topic(g));
  Order(g, kHostile, -12, {"I saw you throw that ", WeaponName(g), "."},
        {"Do it again, ", UserName(g), ", and I'll throw you."}, Nothing);
}

// 327: the user moved the furniture and left it where it does not belong.
void PutItBack(Game& g) {
  Order(g, kHostile, -12, {"What were you doing with that ", ItemName(g), "?"},
        {"Put it back where it belongs, ", UserName(g), "."}, [&] { FetchPlace(g, Topic(g)); });
}

// The weapon orders of 303 and 305: give it up, or be beaten for it.
void GiveItUp(Game& g) {
  const bool stolen = g.matchPromo == 305;
  const std::string weapon = WeaponName(g);
  LeadIn(g);
  if (OnPage(g, 0, 1)) {
    if (stolen) Speak(g, kHostile, 186, {"I saw you take that ", weapon, "."}, {"Give it back, ", UserName(g), ", or else."});
    else Speak(g, kHostile, 186, {"Why have you got that ", weapon, "?"}, {"Drop it, ", UserName(g), ". Now."});
  }
  ChoiceAfter(g, 1, stolen ? "Here, have it back." : "Fine, I'll drop it.", "It's mine. Come and get it.");
  if (SaidYes(g)) HandOver(g);
  if (Replying(g, 1)) {
    if (stolen) Speak(g, kNeutral, 0, "Keep your hands off other people's things.");
    else Speak(g, kNeutral, 0, "Good. Then that's the end of it.");
    Complies(g);
    Fetch(g, Topic(g));
  }
  if (Replying(g, -1)) {
    Speak(g, kHostile, -8, "Then I'll beat you", "until you let go of it.");
    if (Defies(g) && WardenSpeaks(g)) {
      RiskArrest(g, stolen ? kCrimeTheft : kCrimeWeapon, Topic(g), 1);
      RiskArrest(g, kCrimeCellRules, 0, 2);
    }
  }
  if (Ended(g, 2, 1)) Fetch(g, Topic(g));
}

// The fire orders of 306 (an item) and 307 (a weapon): put it out, or get burnt.
void PutItOut(Game& g) {
  const bool weapon = g.matchPromo == 307;
  const std::string what = weapon ? WeaponName(g) : ItemName(g);
  LeadIn(g);
  if (OnPage(g, 0, 1)) {
    Speak(g, kHostile, 186, {"Why is that ", what, " on fire?"},
          {"Put it out, ", UserName(g), (weapon ? ". Someone'll get hurt!" : ", before it spreads!")});
  }
  ChoiceAfter(g, 1, "I'll put it out.", "I like it burning.");
  if (SaidYes(g)) {
    if (weapon) ExtinguishWeapon(g, FindWeapon(g, Topic(g)));
    else ExtinguishItem(g, FindItem(g, Topic(g)));
  }
  if (Replying(g, 1)) {
    Speak(g, kNeutral, 0, {"Don't play with fire, ", UserName(g), "."});
    Complies(g);
    if (g.gamWarrant == kCrimeArson) {
      // With the fire out the arson charge goes, and the alarm with it.
      g.gamWarrant = 0;
      if (g.chAlarm != 0) {
        g.platform.StopChannel(g.chAlarm);
        g.chAlarm = 0;
      }
    }
  }
  if (Replying(g, -1)) {
    Speak(g, kHostile, -8, "Keep that up", "and you'll get burnt.");
    if (Defies(g) && WardenSpeaks(g)) {
      RiskArrest(g, kCrimeArson, 0, 1);
      if (!weapon) RiskArrest(g, kCrimeVandalism, Topic(g), 2);
      RiskArrest(g, kCrimeCellRules, 0, 2);
    }
  }
  if (Ended(g, 2, 1)) {
    if (weapon) Fetch(g, Topic(g));
    else FetchPlace(g, Topic(g));
  }
}

// 314: asleep in the day.
void WakeUp(Game& g) {
  const int user = User(g);
  LeadIn(g);
  // The time is read once, as the warden opens his mouth.
  if (g.negStage == 0 && g.promoPage == 1 && g.promoTim == 0) g.promoName[3] = std::to_string(g.gamHours) + ":" + Dig(g.gamMins);
  if (OnPage(g, 0, 1)) {
    Speak(g, kHostile, -12, {"Wakey wakey, ", UserName(g), ". It's ", g.promoName[3], "."},
          {"Sleep is for lock-down, ", std::to_string(g.optBedTime), ":00 to ", std::to_string(g.optWakeTime), ":00."});
  }
  ChoiceAfter(g, 1, "Alright, I'm up.", "Five more minutes...");
  if (g.negStage == 1 && g.negVerdict > 0 && user > 0 && g.pAnim[user] == kAnimAsleep) ChangeAnim(g, user, kAnimWaking);
  if (Replying(g, 1)) {
    Speak(g, kNeutral, 0, "Go and do something useful.");
    Calm(g);
    if (Once(g)) {
      Reputation(g, -1);
      Mind(g, -250);
    }
  }
  if (Replying(g, -1)) {
    Speak(g, kHostile, -5, {"Then sweet nightmares, ", UserName(g), "."});
    Hostile(g);
    if (Once(g)) {
      Reputation(g, 1);
      Relate(g, SpeakerChar(g), UserChar(g), -1);
      if (WardenSpeaks(g)) RiskArrest(g, kCrimeCellRules, 0, 1);
    }
  }
  Ended(g, 2, 1);
}

// 315: a gang member in a warden's sight.
void WhichGang(Game& g) {
  const std::string_view gang = GangName(g, UserChar(g));
  LeadIn(g);
  if (OnPage(g, 0, 1)) Speak(g, kHostile, 481, {"I hear you've joined ", gang, ","}, {UserName(g), ". Is that right?"});
  ChoiceAfter(g, 1, {gang, ", and proud of it."}, {"Never heard of ", gang, "."});
  if (Replying(g, 1)) {
    Speak(g, kHostile, -8, "Gangs are the enemy of this prison.", "You'll pay for that.");
    if (Once(g)) {
      RiskArrest(g, kCrimeConspiracy, g.charGang[RosterChar(UserChar(g))], 1);
      Relate(g, SpeakerChar(g), UserChar(g), -1);
      Reputation(g, 1);
    }
  }
  if (Replying(g, -1)) {
    Speak(g, kFriendly, 0, "Good. Gangs only use the gullible.");
    if (Once(g)) {
      JoinGang(g, UserChar(g), 0);
      HalveMind(g);
      Reputation(g, -5);
    }
  }
  Ended(g, 2, 1);
}

// The furniture orders of 322 (carrying it off) and 325 (riding the motorcycle).
void LeaveTheFurniture(Game& g) {
  const bool bike = g.matchPromo == 325;
  const int user = User(g);
  LeadIn(g);
  if (OnPage(g, 0, 1)) {
    if (bike) Speak(g, kHostile, -8, {"Off that motorcycle, ", UserName(g), "!"});
    else Speak(g, kHostile, -12, {"Where are you taking that ", ItemName(g), ","}, {UserName(g), "? Put it back."});
  }
  ChoiceAfter(g, 1, bike ? "Alright, I'm getting off." : "Alright, I'll put it down.",
              bike ? "Born to ride, me." : "It's needed elsewhere.");
  if (g.negStage == 1 && g.negVerdict > 0 && user > 0) {
    if (bike && (g.pAnim[user] == kAnimSeated || g.pAnim[user] == kAnimRiding)) ChangeAnim(g, user, kAnimGettingUp);
    const int carried = SceneItem(g, g.pCarrying[user]);
    if (!bike && carried > 0) {
      ChangeAnim(g, user, kAnimLanding);
      g.iCarrier[carried] = 0;
      g.pCarrying[user] = 0;
    }
  }
  if (Replying(g, 1)) {
    if (bike) Speak(g, kHostile, -12, "Vehicles are for the wardens only.");
    else Speak(g, kHostile, -8, "Only the wardens decide", "where the furniture goes.");
    Complies(g);
  }
  if (Replying(g, -1)) {
    if (bike) Speak(g, kHostile, -5, "Ride on, and you'll crash.");
    else Speak(g, kHostile, -5, "Keep it up and I'll throw you", {"through that ", ItemName(g), "."});
    if (g.promoReact < 1) RiskArrest(g, kCrimeCellRules, 0, 1);
    Defies(g);
  }
  if (Ended(g, 2, 1)) FetchPlace(g, Topic(g));
}

}  // namespace

PromoScript OrderScriptFor(int promo) {
  switch (promo) {
    case 301: return BreakItUp;
    case 302: return OffTheCage;
    case 303:
    case 305: return GiveItUp;
    case 304: return WhatWeapon;
    case 306:
    case 307: return PutItOut;
    case 308: return BrokeIt;
    case 309: return BackToTheBlock;
    case 311: return BackToTheCell;
    case 312: return OutOfTheCell;
    case 313: return WrongCell;
    case 314: return WakeUp;
    case 315: return WhichGang;
    case 318: return NoVisitors;
    case 320: return NoDigging;
    case 321: return Moved;
    case 322:
    case 325: return LeaveTheFurniture;
    case 323: return GetDown;
    case 324: return HandsOff;
    case 326: return NoThrowing;
    case 327: return PutItBack;
    default: return nullptr;
  }
}
