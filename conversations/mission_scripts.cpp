// The mission conversations: each offer tells the mission already chosen, the fight challenge
// asks first, the hand-overs follow a delivery, the reminder nags and the results pay or punish.
// Sections: helpers the scripts share; offers; the fight challenge; hand-overs; the reminder; results.
#include "conversations/mission_scripts.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "animation/animation_step.h"
#include "career/mission_tables.h"
#include "characters/figure_renderer.h"
#include "characters/gang_looks.h"
#include "characters/names.h"
#include "characters/relationships.h"
#include "characters/roster.h"
#include "animation/career_calls.h"
#include "conversations/script_kit.h"
#include "objects/scene_weapons.h"
#include "objects/weapon_handling.h"
#include "players/status.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/sound.h"
#include "shell/text.h"

namespace {

constexpr int kHostile = 1, kNeutral = 2, kFriendly = 3;
// Who gives the mission, as held in missionContext. The switches on it don't share a default: in
// OfferOpening it speaks for the fellow warden, while in ShortOf it covers the stranger, the
// inmate and the civilian. A new value has to be placed in each of them.
constexpr int kCtxLawyer = -1, kCtxStranger = 0, kCtxInmate = 1, kCtxCivilian = 2;
constexpr int kCtxWarden = 3, kCtxGang = 4, kCtxFellowWarden = 5;
constexpr int kCrimeDealing = 17, kCrimeConspiracy = 2;
// Goes together with pPickUp, which holds 100 plus the scene slot of the weapon to fetch.
constexpr int kAgendaFetch = 4;

std::string Lower(std::string s) {
  // The lambda takes unsigned char because tolower is undefined for negative values other than
  // EOF, which a plain char may hold.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}
std::string Money(int n) { return "$" + DisplayFigure(n); }
std::string Percent(int n) { return std::to_string(n) + "%"; }
std::string Hour(int h) { return std::to_string(h) + ":00"; }
int Chr(int c) { return RosterChar(c); }
std::string HeOf(const Game& g, int c) { return g.charGender[Chr(c)] == 1 ? "she" : "he"; }
std::string HimOf(const Game& g, int c) { return g.charGender[Chr(c)] == 1 ? "her" : "him"; }
std::string_view PlaceName(const Game& g, int loc) {
  // A number outside 1 to kMaxLocations reads "somewhere". Otherwise the view points into
  // g.mapName and copies nothing.
  return loc >= 1 && loc <= kMaxLocations ? std::string_view(g.mapName[static_cast<size_t>(loc)]) : "somewhere";
}
// Takes a weapon type. StockWeaponName below takes a stock number and looks up its type first;
// mixing the two up would still give a name, but the wrong one.
std::string WeaponName(const Game& g, int type) {
  return type >= 1 && type <= kWeaponTypes ? Lower(g.weapName[type]) : std::string("weapon");
}
std::string StockWeaponName(const Game& g, int stock) {
  // A stock number out of range becomes type 0, which WeaponName turns into the plain word
  // "weapon".
  return WeaponName(g, stock >= 1 && stock <= g.weapStock ? g.stock_weapType[stock] : 0);
}
std::string StockItemName(const Game& g, int stock) {
  const int t = stock >= 1 && stock <= kMaxStockItems ? g.stock_iType[stock] : 0;
  return t >= 1 && t <= kItemTypes ? Lower(g.iName[t]) : std::string("package");
}
// Actor 2 is 0 when the other party is only a voice. The scripts test this before anything that
// needs a body, such as handing over a weapon.
bool Phone(const Game& g) { return g.promoActor[2] == 0; }
int Speaker(const Game& g) { return g.promoActor[2]; }
int User(const Game& g) { return g.promoActor[1]; }
// The user's short name, as the lawyer says it.
std::string Short(const Game& g) { return ShortName(g.charName[Chr(g.gamChar)], 0); }
std::string_view GangName(const Game& g, int c) {
  const int gang = g.charGang[Chr(c)];
  return gang >= 1 && gang <= kMaxGang ? std::string_view(g.textGang[gang]) : "the gang";
}
// The target as a briefing describes it: the plain name in quotes, a warden's by office.
TextLine Described(const Game& g) {
  const int c = Chr(g.missionTarget);
  if (g.charRole[c] != kRoleWarden) return TextLine("'", g.charName[c], "'");
  // A warden is named by promoTargetName, which NameMissionParties must have set before the script
  // runs.
  return g.promoTargetName;
}
// Where the target is to be found; `cell` keeps the cell number for as long as the line is needed.
TextLine Whereabouts(const Game& g, int c, std::string& cell) {
  c = Chr(c);
  if (g.charRole[c] == kRoleCivilian) return "Somewhere outside the walls.";
  if (g.charRole[c] == kRoleWarden) return TextLine("Posted in the ", PlaceName(g, g.charHome[c]), ".");
  cell = Dig(g.charCell[c]);
  return TextLine("Cell ", cell, ", ", PlaceName(g, g.charHome[c]), ".");
}
// A destination: a location's name, or a character's cell with its block, `cell` keeping its number.
TextLine Destination(const Game& g, int d, std::string& cell) {
  // The sign tells the two kinds of destination apart: -3 is location 3, while 3 is the cell of
  // character 3.
  if (d < 0) return TextLine("the ", PlaceName(g, -d));
  const int c = Chr(d);
  cell = Dig(g.charCell[c]);
  return TextLine("cell ", cell, " in ", PlaceName(g, g.charHome[c]));
}

// Speaks this page, or on the phone only sets the lines.
void Line(Game& g, int expression, int gesture, const TextLine& a, const TextLine& b = TextLine()) {
  Say(g, Speaker(g), User(g), expression, gesture, a, b);
}
// Sets the user's eyebrows for a voice on the phone.
void PhoneFace(Game& g, int expression) {
  if (User(g) > 0) g.pEyes[User(g)] = expression;
}
// Stays true for the rest of the page, so one-time effects also need Once. It is tested before
// Once, so that Once isn't used up before the line has been on show for a while.
bool AtFifty(const Game& g) { return g.promoTim >= 50; }
void End(Game& g) { g.matchPromo = 0; }

// The player lets go of a carried item, in animation `anim`.
void ReleaseCarried(Game& g, int p, int anim) {
  const int item = SceneItem(g, g.pCarrying[p]);
  // With nothing carried the function leaves without touching the animation, so it can be called
  // on every frame. The lookup above has to come before pCarrying is cleared.
  if (g.pCarrying[p] == 0) return;
  ChangeAnim(g, p, anim);
  // The link is held on both sides, pCarrying on the player and iCarrier on the item, and both
  // must be cleared together.
  g.pCarrying[p] = 0;
  g.iCarrier[item] = 0;
  g.iAnim[item] = 0;
}
// The player holds the weapon out to be taken, or drops it when busy.
void OfferWeapon(Game& g, int p) {
  // Letting go of a carried item also sets the idle animation, so a player who was carrying
  // something then passes the test below and puts the weapon down. One who is busy and carried
  // nothing drops it instead.
  ReleaseCarried(g, p, kAnimIdle);
  if (g.pAnim[p] == kAnimIdle || g.pAnim[p] == kAnimWalking) {
    ChangeAnim(g, p, kAnimPutDown);
  } else {
    DropWeapon(g, p, 1000);
  }
}

// ---------------------------------------------------------------- offers

// The first page of every offer, by who gives it.
void OfferOpening(Game& g) {
  const std::string& me = g.promoName[1];
  switch (g.missionContext) {
    case kCtxLawyer:
      PhoneFace(g, kFriendly);
      Line(g, 0, 0, {Short(g), ", it's your lawyer."}, "I've a plan to help your case.");
      break;
    case kCtxStranger: Line(g, 0, 0, "You don't know me, friend.", "But you can do me a favour."); break;
    case kCtxInmate: Line(g, kFriendly, 0, {me, ", do me a favour?"}, "It'll be worth your while."); break;
    case kCtxCivilian: Line(g, kFriendly, 0, "I need a favour doing.", "There's money in it for you."); break;
    case kCtxWarden: Line(g, kNeutral, 0, {"Listen up, ", me, "."}, "I've got a job for you."); break;
    case kCtxGang: Line(g, kFriendly, 0, {me, ", ", GangName(g, g.gamChar), " needs you."}, "Time to earn your colours."); break;
    default: Line(g, kFriendly, 0, {me, ", fancy some overtime?"}, "The pay's not bad."); break;
  }
}

// Why the client wants a stat raised, by who asks.
TextLine ShortOf(const Game& g, std::string_view stat, std::string_view cause) {
  // The cause is used only by the default case. "strength" with "is pitiful." gives "Your strength
  // is pitiful." from an inmate, while a warden says "Your strength is holding you back."
  switch (g.missionContext) {
    case kCtxLawyer: return TextLine("Your ", stat, " won't impress a judge.");
    case kCtxWarden: return TextLine("Your ", stat, " is holding you back.");
    case kCtxGang: return TextLine("Your ", stat, " shames ", GangName(g, g.gamChar), ".");
    case kCtxFellowWarden: return TextLine("Your ", stat, " isn't up to the job.");
    default: return TextLine("Your ", stat, " ", cause);
  }
}
// The stat target and its deadline.
void StatDemand(Game& g, int gesture, std::string_view stat) {
  if (Phone(g)) {
    Line(g, kHostile, gesture, {"Get your ", stat, " to ", Percent(g.missionTarget)}, "by tomorrow. It'll help the case.");
  } else {
    Line(g, kHostile, gesture, {"Get your ", stat, " to ", Percent(g.missionTarget)}, "by tomorrow. Or else.");
  }
}
// The deadline line of the character missions, by who asks.
void TargetDeadline(Game& g, int expression, int gesture, const TextLine& threat) {
  // The threat is spoken only in the default case; the lawyer and the stranger have closing lines
  // of their own, so the text passed in is dropped for them.
  switch (g.missionContext) {
    case kCtxLawyer: Line(g, expression, gesture, "Do it by tomorrow.", "It'll do wonders for your case."); break;
    case kCtxStranger: Line(g, expression, gesture, "Do it by tomorrow.", "You'll be well paid."); break;
    default: Line(g, expression, gesture, "Do it by tomorrow.", threat); break;
  }
}

void Briefing(Game& g) {
  // The promo number less 500 is the mission kind. There is no question in a briefing: it runs
  // through its pages in stage 0 and ends.
  const int kind = g.matchPromo - 500;
  const int target = g.missionTarget;
  // Placing, moving, fetching and tunnelling say everything on page 2; the other kinds go on to
  // page 3. The range test relies on the order of the mission constants, so a new two-page kind
  // must fall inside it or be named here, or it would get an empty third page.
  const int lastPage = (kind >= kMissionPlaceWeapon && kind <= kMissionFetchWeaponType) || kind == kMissionTunnel ? 2 : 3;
  std::string cell;  // what a cell number in this frame's lines is read from
  LeadIn(g);
  if (OnPage(g, 0, 1)) OfferOpening(g);
  const bool p2 = OnPage(g, 0, 2), p3 = OnPage(g, 0, 3);
  // For these kinds missionTarget is a character. For others it may be a percentage, a sum or a
  // place, which must not reach DisplayPhoto.
  if ((kind == kMissionKill || kind == kMissionFind || kind == kMissionKnockDown || kind == kMissionDeliverWeapon ||
       kind == kMissionDeliverWeaponType) &&
      g.negStage == 0 && g.promoPage == 2 && g.promoTim == 0) {
    // On the lead-in's last frame, which no skip passes over: the target's face always shows.
    DisplayPhoto(g, Chr(target));
  }
  switch (kind) {
    case kMissionRaiseReputation:
      if (p2) {
        const TextLine why = g.missionContext == kCtxGang ? TextLine("Not enough for ", GangName(g, g.gamChar), ".")
                                                          : ShortOf(g, "reputation", "is a joke.");
        Line(g, kHostile, -5, g.missionContext == kCtxGang ? "Nobody fears you yet." : "Nobody fears you.", why);
      }
      if (p3) StatDemand(g, 0, "reputation");
      break;
    case kMissionRaiseStrength:
      if (p2) Line(g, kHostile, 3, "Look at those arms.", ShortOf(g, "strength", "is pitiful."));
      if (p3) StatDemand(g, -16, "strength");
      break;
    case kMissionRaiseIntelligence:
      if (p2) Line(g, kHostile, -8, "You're not the sharpest.", ShortOf(g, "intelligence", "needs work."));
      if (p3) StatDemand(g, 0, "intelligence");
      break;
    case kMissionRaiseAgility:
      if (p2) Line(g, kHostile, -8, "You move like a fridge.", ShortOf(g, "agility", "needs exercise."));
      if (p3) StatDemand(g, 0, "agility");
      break;
    case kMissionLowerReputation:
      if (p2) {
        const char* harm = g.missionContext == kCtxGang    ? "It brings heat on the gang."
                           : g.missionContext == kCtxLawyer ? "It's wrecking your case."
                           : g.missionContext == kCtxFellowWarden ? "It's bad for the job."
                                                                  : "It's wrecking your progress.";
        Line(g, kHostile, -8, "Your violent streak shows.", harm);
      }
      if (p3) Line(g, kHostile, -4, {"Calm it to ", Percent(target), " by tomorrow."}, "Consider yourself warned.");
      break;
    case kMissionKill:
      if (p2) Line(g, kHostile, -5, {"I want ", Described(g), " dead."}, Whereabouts(g, target, cell));
      if (p3) {
        // The lawyer and the warden offer a shorter sentence in place of the usual closing line;
        // other clients go through TargetDeadline.
        if (g.missionContext == kCtxLawyer || g.missionContext == kCtxWarden) {
          Line(g, kHostile, -8, "Do it by tomorrow", "and your sentence gets shorter.");
        } else {
          TargetDeadline(g, kHostile, -8, "Fail me and you're next.");
        }
      }
      break;
    case kMissionFind:
      if (p2) Line(g, kFriendly, 0, {"Find ", Described(g), " for me."}, Whereabouts(g, target, cell));
      if (p3) TargetDeadline(g, kFriendly, -8, "I'll make it worth your while.");
      break;
    case kMissionDeliverWeapon:
    case kMissionDeliverWeaponType: {
      // The meaning of missionProp depends on the kind: a stock number when one particular weapon
      // is to be delivered, a weapon type when any of that sort will do. Hence "this" for the
      // first and "a" for the second.
      const std::string name = kind == kMissionDeliverWeapon ? StockWeaponName(g, g.missionProp) : WeaponName(g, g.missionProp);
      const TextLine what = kind == kMissionDeliverWeapon ? TextLine("this ", name) : TextLine("a ", name);
      if (p2) Line(g, kFriendly, -12, {"Get ", what, " to"}, {g.promoTargetName, " by tomorrow."});
      if (p3) Line(g, kFriendly, 0, {HeOf(g, target) == "she" ? "She's in the " : "He's in the ", PlaceName(g, g.charHome[Chr(target)]), "."});
      break;
    }
    case kMissionPlaceWeapon:
      if (p2) Line(g, kFriendly, -12, {"Take this ", StockWeaponName(g, g.missionProp), " to ", Destination(g, target, cell), "."},
                   {"Have it there by ", Hour(g.missionDeadline), "."});
      break;
    case kMissionMoveItem:
      if (p2) Line(g, kFriendly, -12, {"Move this ", StockItemName(g, g.missionProp), " to ", Destination(g, target, cell), "."},
                   {"Have it there by ", Hour(g.missionDeadline), "."});
      break;
    case kMissionFetchWeaponType:
      if (p2) Line(g, kFriendly, -16, {"Bring me a ", WeaponName(g, g.missionProp), "."}, "By tomorrow. No questions.");
      break;
    case kMissionMoney:
      if (p2) {
        const char* why = g.missionContext == kCtxLawyer   ? "Judges hate a pauper."
                          : g.missionContext == kCtxWarden ? "You'll starve on release."
                          : g.missionContext == kCtxGang   ? "Broke members shame us."
                                                           : "Debts don't suit the uniform.";
        Line(g, kHostile, -8, "Your finances are a mess.", why);
      }
      if (p3) {
        // Someone in debt is told to clear it and hears no sum. ReminderTask makes the same split,
        // so the two should change together.
        if (g.gamBank < 0) {
          Line(g, kHostile, 0, "Clear your debt by tomorrow.", "Or I'll clear you.");
        } else {
          Line(g, kHostile, 0, {"Have ", Money(target), " by tomorrow."}, "Or you'll regret it.");
        }
      }
      break;
    case kMissionTunnel:
      // The tunnel's target is a plain positive location number, without the minus sign that
      // Destination expects for a place.
      if (p2) Line(g, kFriendly, -12, "Dig me a tunnel in the", {PlaceName(g, target), ". By tomorrow."});
      break;
    case kMissionKnockDown:
      if (p2) Line(g, kHostile, 0, {"Put ", Described(g), " on the floor."}, Whereabouts(g, target, cell));
      if (p3) {
        if (g.missionContext == kCtxLawyer) {
          Line(g, kHostile, -5, "Do it by tomorrow.", "It'll help the case. Somehow.");
        } else {
          TargetDeadline(g, kHostile, -5, "Or it's you on the floor.");
        }
      }
      break;
    default: break;
  }
  // The client hands over what is to be delivered or placed.
  if ((kind == kMissionDeliverWeapon || kind == kMissionPlaceWeapon) && p2 && AtFifty(g) && !Phone(g) && Once(g)) {
    const int s = Speaker(g);
    // HeldWeapon gives a slot in the scene and weapStockID turns it into a stock number. Only the
    // weapon the mission names is handed over; if the client holds some other weapon, it keeps it.
    if (HeldWeapon(g, s) > 0 && g.weapStockID[HeldWeapon(g, s)] == g.missionProp) OfferWeapon(g, s);
  }
  // No Once is needed here: after the first call the client's hands are empty and ReleaseCarried
  // returns at once.
  if (kind == kMissionMoveItem && p2 && AtFifty(g) && !Phone(g)) ReleaseCarried(g, Speaker(g), kAnimLanding);
  if (PastPage(g, 0, lastPage)) {
    // Asking for a killing or a beating makes the client and the target enemies. A caller on the
    // phone is left out.
    if ((kind == kMissionKill || kind == kMissionKnockDown) && !Phone(g)) {
      ChangeRelationship(g, g.promoChar[2], Chr(target), kEnemy);
    }
    End(g);
  }
}

// ---------------------------------------------------------------- the fight challenge

// The bet between two fighters: the square of their standing over 45, in fives, at least 10.
int FightBet(const Game& g, int a, int b) {
  // Reputations of 60 and 70 give 15 + 25 = 40, and 40 squared over 20 is a bet of $80. The sum is
  // squared, so two weak fighters also raise it: 30 and 30 give -30 and $45. A strong and a weak
  // one cancel out: 60 and 30 give 0, which becomes the minimum of $10.
  const int s = (g.charStat[Chr(a)][kStatReputation] - 45) + (g.charStat[Chr(b)][kStatReputation] - 45);
  const int raw = s * s / 20;
  return std::max(10, TruncInt(RoundOff(raw, 5)));
}

void FightChallenge(Game& g) {
  LeadIn(g);
  const std::string bet = Money(g.negPayOff);
  WriteLine(g.optionA, {"You're on. ", bet, "."});
  g.optionB = "Not today.";
  if (g.negStage == 0 && g.promoPage == 1 && g.promoTim == 0) g.negPayOff = FightBet(g, g.gamChar, g.promoChar[2]);
  if (OnPage(g, 0, 1)) Line(g, kHostile, -5, {"They say you can fight, ", g.promoName[1], "."}, "I say they're lying.");
  if (OnPage(g, 0, 2)) Line(g, kHostile, -16, {"You and me. ", bet, " on it."}, "Winner takes the lot.");
  if (PastPage(g, 0, 2)) NextStage(g, 1);
  // Until the user has answered there is only the offer to show; the lines below belong to the
  // reply stage.
  if (g.negStage != 2) return;
  if (g.negVerdict > 0) {
    if (OnPage(g, 2, 1)) {
      Line(g, kHostile, -5, "It's a fight, then.", {bet, " says you lose."});
      if (Once(g)) {
        g.gamMission = kMissionFight;
        // The challenger is both target and client. Unlike a briefing, which tells of a mission
        // already chosen, this script sets up the mission itself, and only once the user accepts.
        g.missionTarget = g.missionClient = g.promoChar[2];
        // The remainder keeps the deadline within 0 to 23, so an hour count of 24 is stored as 0.
        g.missionDeadline = g.gamHours % 24;
        g.missionReward = g.negPayOff;
        ChangeStat(g, g.gamChar, kStatReputation, 1);
      }
    }
  } else if (OnPage(g, 2, 1)) {
    Line(g, kHostile, -8, "Thought so. Chicken.", "Watch your back from now on.");
    if (Once(g)) ChangeStat(g, g.gamChar, kStatReputation, -1);
  }
  if (PastPage(g, 2, 1)) {
    // This runs after either answer: the challenger becomes an enemy whether the fight is on or
    // refused.
    ChangeRelationship(g, g.promoChar[2], g.gamChar, kEnemy);
    End(g);
  }
}

// ---------------------------------------------------------------- hand-overs

// Who sent the user, as the user tells the target.
TextLine Sender(const Game& g) {
  // The client's name is filled in only when missionClient is above 0, so the same test decides
  // here; without it the line would read as sent by nobody.
  return g.missionClient > 0 ? TextLine(g.promoClientName) : TextLine("a friend");
}

void Found(Game& g) {
  const int target = Speaker(g), user = User(g);
  // The user has the first line here, so promoFoc is set to the user as page 1 opens. Delivered
  // does the same.
  if (g.negStage == 0 && g.promoPage == 1 && g.promoTim <= 0) g.promoFoc = user;
  if (OnPage(g, 0, 1)) Say(g, user, target, kFriendly, -12, {g.promoName[2], "? ", Sender(g), " sent me."}, "Thought you should know.");
  if (OnPage(g, 0, 2)) {
    const std::string them = g.missionClient > 0 ? HimOf(g, g.missionClient) : "them";
    Say(g, target, user, kFriendly, 0, "Message received.", {"Tell ", them, " I said thanks."});
    if (AtFifty(g) && Once(g)) ChangeRelationship(g, g.promoChar[2], g.gamChar, kFriend);
  }
  if (PastPage(g, 0, 2)) End(g);
}

// The user's player gives up what it holds: remembered, offered or dropped, maybe seen dealing.
void HandOver(Game& g, int user, int riskStock, bool riskArrest) {
  const int w = HeldWeapon(g, user);
  if (w == 0) return;
  // The slot is noted before the weapon leaves the user's hands, as HeldWeapon can't be asked for
  // it afterwards. Delivered and Fetched read it back to send the recipient to the right weapon.
  g.promoVariable = w;
  // A riskStock of 0 means the charge is for whatever weapon is in hand.
  const int stock = riskStock > 0 ? riskStock : g.weapStockID[w];
  OfferWeapon(g, user);
  // The dealing charge needs a warden as witness, and the search for one is skipped when the
  // caller rules out the risk.
  if (riskArrest && FindWitness(g, user, 0, kRoleWarden) > 0) RiskArrest(g, kCrimeDealing, stock, 1);
}

// The recipient clears its hands and goes for the weapon.
void Receive(Game& g, int p, int keepType, int slot) {
  // Called on each frame of the thanks page, so every step has to stand being repeated. A carried
  // item goes first, because empty hands are needed to take the weapon.
  ReleaseCarried(g, p, kAnimIdle);
  const int held = HeldWeapon(g, p);
  // The recipient keeps what it holds if that is the delivered weapon itself or, when keepType is
  // set, a weapon of the wanted type. With keepType 0 any other weapon is dropped.
  if (held > 0 && held != slot && (keepType == 0 || HeldType(g, p) != keepType)) DropWeapon(g, p, 1000);
  // The agenda is set only for a player whose pControl is 0, with no weapon in hand, while the
  // weapon is in the scene. Slot 7 is passed on as 107. Once the weapon is held, the test fails
  // and the agenda isn't set again.
  if (g.pControl[p] == 0 && HeldWeapon(g, p) == 0 && SceneWeapon(g, slot) > 0) {
    g.pAgenda[p] = kAgendaFetch;
    g.pPickUp[p] = 100 + slot;
  }
}

void Delivered(Game& g) {
  const bool byType = g.matchPromo == kDeliveredTypePromo;
  const int target = Speaker(g), user = User(g);
  const std::string what = byType ? WeaponName(g, g.missionProp) : StockWeaponName(g, g.missionProp);
  if (g.negStage == 0 && g.promoPage == 1 && g.promoTim <= 0) g.promoFoc = user;
  if (OnPage(g, 0, 1)) {
    Say(g, user, target, kFriendly, 0, {"A ", what, " for you, ", g.promoName[2], "."}, {"Courtesy of ", Sender(g), "."});
    // The held weapon is checked before Once, so an empty-handed user doesn't use it up. By type
    // there is no stock number to give, since missionProp is a type, so 0 lets HandOver read it
    // from the weapon.
    if (AtFifty(g) && HeldWeapon(g, user) > 0 && Once(g)) HandOver(g, user, byType ? 0 : g.missionProp, true);
  }
  if (OnPage(g, 0, 2)) {
    Say(g, target, user, kFriendly, 0, {"Cheers, ", g.promoName[1], "."},
        g.missionClient > 0 ? TextLine{"Thank ", g.promoClientName, " for me."} : TextLine("Just what I needed."));
    if (AtFifty(g) && Once(g)) ChangeRelationship(g, g.promoChar[2], g.gamChar, kFriend);
    // One particular weapon can be looked up by its stock number on each frame. A delivery by type
    // has only the slot that HandOver kept in promoVariable on page 1.
    const int slot = byType ? g.promoVariable : FindWeapon(g, g.missionProp);
    Receive(g, target, byType ? g.missionProp : 0, slot);
  }
  if (PastPage(g, 0, 2)) End(g);
}

void Fetched(Game& g) {
  const int client = Speaker(g), user = User(g);
  LeadIn(g);
  if (OnPage(g, 0, 1)) {
    // A warden pays with a day off the sentence, other clients with money. The flag decides both
    // the line and the reward, so they can't disagree.
    const bool day = g.missionContext == kCtxWarden;
    Say(g, client, user, kFriendly, 0, {"A ", WeaponName(g, g.missionProp), "! Nice one, ", g.promoName[1], "."},
        day ? TextLine("That's a day off your sentence.") : TextLine{"Here's ", Money(g.missionReward), " for it."});
    if (HeldWeapon(g, user) > 0 && Once(g)) {
      g.promoVariable = HeldWeapon(g, user);
      const int stock = g.weapStockID[g.promoVariable];
      // The client empties its hands before the user offers the weapon, so that it is able to pick
      // it up once the page is over.
      ReleaseCarried(g, client, kAnimIdle);
      if (HeldWeapon(g, client) > 0) DropWeapon(g, client, 1000);
      // The risk of arrest applies only if the client isn't a warden itself.
      HandOver(g, user, stock, g.pRole[client] != kRoleWarden);
      ChangeRelationship(g, g.promoChar[2], g.gamChar, kFriend);
      g.pMind[user] += 1000;
      if (day) {
        ProduceSound(g, g.sSignature, 0, 0, 1);
        // The floor of 0 matters when no days are left to take off.
        g.gamSentence = std::max(0, g.gamSentence - 1);
        g.gamDayHighlight = 75;
        ChangeStat(g, g.gamChar, kStatReputation, -1);
      } else {
        EarnMoney(g, g.missionReward);
        ChangeStat(g, g.gamChar, kStatReputation, 1);
      }
    }
  }
  if (PastPage(g, 0, 1)) {
    // The pickup starts after the page here, where Delivered starts it during the thanks. It needs
    // a client with free hands and the weapon still in the scene.
    if (g.pControl[client] == 0 && HeldWeapon(g, client) == 0 && SceneWeapon(g, g.promoVariable) > 0) {
      g.pAgenda[client] = kAgendaFetch;
      g.pPickUp[client] = 100 + g.promoVariable;
    }
    g.charPromo[Chr(g.promoChar[2])] = 0;
    End(g);
  }
}

// ---------------------------------------------------------------- the reminder

// The job still to do and its hour, as the reminder's second line: "Kill Ray by 22:00.".
void ReminderTask(Game& g) {
  const int t = g.missionTarget;
  const std::string by = Hour(g.missionDeadline);
  std::string cell;
  // Each case passes only the task, and the hour is added here: "Reputation to 70% by 22:00." The
  // result goes straight into promoLineB.
  const auto task = [&](const TextLine& what) { WriteLine(g.promoLineB, {what, " by ", by, "."}); };
  switch (g.gamMission) {
    case kMissionRaiseReputation: task({"Reputation to ", Percent(t)}); break;
    case kMissionRaiseStrength: task({"Strength to ", Percent(t)}); break;
    case kMissionRaiseIntelligence: task({"Intelligence to ", Percent(t)}); break;
    case kMissionRaiseAgility: task({"Agility to ", Percent(t)}); break;
    case kMissionLowerReputation: task({"Reputation down to ", Percent(t)}); break;
    case kMissionKill: task({"Kill ", g.promoTargetName}); break;
    case kMissionFind: task({"Find ", g.promoTargetName}); break;
    case kMissionKnockDown: task({"Beat up ", g.promoTargetName}); break;
    case kMissionFight: task({"Beat ", g.promoTargetName}); break;
    case kMissionDeliverWeapon: task({"That ", StockWeaponName(g, g.missionProp), " to ", g.promoTargetName}); break;
    case kMissionDeliverWeaponType: task({"A ", WeaponName(g, g.missionProp), " to ", g.promoTargetName}); break;
    case kMissionPlaceWeapon: task({"That ", StockWeaponName(g, g.missionProp), " to ", Destination(g, t, cell)}); break;
    case kMissionMoveItem: task({"That ", StockItemName(g, g.missionProp), " to ", Destination(g, t, cell)}); break;
    case kMissionFetchWeaponType: task({"Bring me a ", WeaponName(g, g.missionProp)}); break;
    // A target of 0 or a negative bank reads as getting out of debt, since a savings figure would
    // make no sense there.
    case kMissionMoney: task(g.gamBank < 0 || t == 0 ? TextLine("Get out of debt") : TextLine("Savings up to ", Money(t))); break;
    case kMissionTunnel: task({"A tunnel in the ", PlaceName(g, t)}); break;
    default: task("The job"); break;
  }
}

void Reminder(Game& g) {
  LeadIn(g);
  const int kind = g.gamMission;
  if (g.negStage == 0 && g.promoPage == 1 && g.promoTim == 0 && kind >= kMissionKill && kind <= kMissionDeliverWeaponType) {
    DisplayPhoto(g, Chr(g.missionTarget));
  }
  if (OnPage(g, 0, 1)) {
    // The second line is left blank, and ReminderTask then writes over it. The order matters:
    // called the other way round, Line would wipe out the task.
    Line(g, kNeutral, 0, {"Don't forget, ", g.promoName[1], "."});
    ReminderTask(g);
  }
  if (PastPage(g, 0, 1)) End(g);
}

// ---------------------------------------------------------------- results

// The client falls out with the user and costs a point of standing and some peace of mind.
void FallOut(Game& g) {
  ChangeRelationship(g, g.promoChar[2], g.gamChar, kEnemy);
  ChangeStat(g, g.gamChar, kStatReputation, -1);
  g.pMind[User(g)] -= 100;
}
void Angry(Game& g) {
  if (Speaker(g) > 0) g.pAnger[Speaker(g)] = User(g);
}
// A sentence changes only for an inmate who has one, and never goes below nothing.
bool Sentenced(const Game& g) { return g.charRole[Chr(g.gamChar)] == kRoleInmate; }
void CutSentence(Game& g) {
  if (!Sentenced(g) || g.gamSentence <= 0) return;
  // A reward of 1000 or more stands for half the sentence, a smaller one for a single day: 90 days
  // become 45 or 89. Halving rounds down, so 7 becomes 3.
  g.gamSentence = g.missionReward >= 1000 ? g.gamSentence / 2 : std::max(0, g.gamSentence - 1);
}
// The warden's punishment: a day for an inmate, the uniform for a warden.
void WardenPenalty(Game& g) {
  // The role is read before it is changed: an inmate gets an extra day, up to kMaxDay, and a
  // warden becomes a civilian. Any other role loses only the client's goodwill and half its mind.
  const int me = Chr(g.gamChar), user = User(g);
  if (g.charRole[me] == kRoleInmate) {
    ProduceSound(g, g.sSignature, 0, 0, 1);
    g.gamSentence = std::min(g.gamSentence + 1, kMaxDay);
    g.gamDayHighlight = 50;
  } else if (g.charRole[me] == kRoleWarden) {
    ProduceSound(g, g.sSwing, 0, 0, 1);
    g.charRole[me] = kRoleCivilian;
    if (user > 0) {
      // The player in the scene has its own copy of the role, so both are changed before the
      // costume is updated.
      g.pRole[user] = kRoleCivilian;
      UpdateCostume(g, user, me, 2);
    }
  }
  ChangeRelationship(g, g.promoChar[2], g.gamChar, kEnemy);
  g.pMind[user] /= 2;
}
// A warden client befriends the user for a mission worth it: the kind that has just ended.
bool WorthyMission(const Game& g) { return g.missionFinished >= kMissionKill; }

void Result(Game& g) {
  const int promo = g.matchPromo, user = User(g);
  const std::string& me = g.promoName[1];
  const std::string pay = Money(g.missionReward);
  // Only 583 to 585 have a second page, and their penalties fall there. The count also decides
  // when the conversation ends, so a new two-page result must be added here.
  const int lastPage = promo == 583 || promo == 584 || promo == 585 ? 2 : 1;
  LeadIn(g);
  const bool p1 = OnPage(g, 0, 1), p2 = OnPage(g, 0, 2);
  const bool fifty = AtFifty(g);
  switch (promo) {
    case 579:
      if (p1) {
        PhoneFace(g, kHostile);
        // This doesn't wait for tick 50 as most results do, because the line below quotes the
        // sentence: 30 days must already be 31 when it is written. Case 589 does the same with its
        // cut.
        if (Once(g)) {
          if (Sentenced(g)) {
            ProduceSound(g, g.sSignature, 0, 0, 1);
            g.gamSentence = std::min(g.gamSentence + 1, kMaxDay);
          }
          g.pMind[user] /= 2;
        }
        WriteLine(g.promoLineA, {"You blew it, ", Short(g), "."});
        WriteLine(g.promoLineB, {"Sentence: ", std::to_string(g.gamSentence), " days now."});
      }
      break;
    case 580:
      if (p1) {
        PhoneFace(g, kHostile);
        g.promoLineA = "You useless waste of space.";
        g.promoLineB = "Never call this number again.";
        if (fifty && Once(g)) {
          ChangeStat(g, g.gamChar, kStatReputation, -1);
          g.pMind[user] -= 100;
        }
      }
      break;
    case 581:
    case 582:
      if (p1) {
        Line(g, kHostile, 0, promo == 581 ? TextLine{"I trusted you, ", me, "."} : TextLine("You let me down."),
             promo == 581 ? "Big mistake on my part." : "I won't forget it.");
        if (fifty && Once(g)) FallOut(g);
      }
      break;
    case 583:
    case 585:
      if (p1) Line(g, kHostile, 0, {"Time's up, ", me, "."}, "And the job's not done.");
      if (p2) {
        // The two numbers differ only in wording. WardenPenalty looks at the user's role, not at
        // the promo, to choose the punishment.
        Line(g, kHostile, -8, promo == 583 ? "That's another day inside." : "Hand in your badge.",
             promo == 583 ? "Enjoy the extra porridge." : "You're finished here.");
        if (fifty && Once(g)) WardenPenalty(g);
      }
      break;
    case 584:
      if (p1) Line(g, kHostile, 0, {"Time's up, ", me, "."}, {GangName(g, g.gamChar), " don't carry slackers."});
      if (p2) {
        Line(g, kHostile, 0, "You're out of the gang.", "Don't show your face again.");
        if (fifty && Once(g)) {
          // Leaving the gang waits for page 2 because page 1 names it from the user's own
          // membership; afterwards GangName could only say "the gang".
          JoinGang(g, g.gamChar, 0);
          ChangeStat(g, g.gamChar, kStatReputation, -1);
          g.pMind[user] /= 2;
        }
      }
      break;
    case kFightLostPromo:
      if (p1) {
        Line(g, kHostile, 138, {"Told you, ", me, "."}, {"Pay up. ", pay, "."});
        if (fifty && Once(g)) {
          ChangeStat(g, g.gamChar, kStatReputation, -1);
          g.pMind[user] -= 1000;
          // A lost bet is paid as negative earnings.
          EarnMoney(g, -g.missionReward);
        }
      }
      break;
    case 589:
      if (p1) {
        PhoneFace(g, kFriendly);
        if (Once(g)) {
          CutSentence(g);
          ProduceSound(g, g.sSignature, 0, 0, 1);
          // Success for the lawyer still costs a point of reputation, and so does success for a
          // warden below; inmates, strangers and the gang raise it.
          ChangeStat(g, g.gamChar, kStatReputation, -1);
          g.pMind[user] += 1000;
        }
        WriteLine(g.promoLineA, {"Nice work, ", Short(g), "."});
        WriteLine(g.promoLineB, {"Sentence: ", std::to_string(g.gamSentence), " days now."});
      }
      break;
    case 590:
      if (p1) {
        PhoneFace(g, kFriendly);
        g.promoLineA = "Job done. Much obliged.";
        WriteLine(g.promoLineB, {pay, " is on its way."});
        if (fifty && Once(g)) {
          ChangeStat(g, g.gamChar, kStatReputation, 1);
          EarnMoney(g, g.missionReward);
          g.pMind[user] += 1000;
        }
      }
      break;
    case 591:
      if (p1) {
        Line(g, kFriendly, 0, {"You're a diamond, ", me, "."}, "I owe you one.");
        if (fifty && Once(g)) {
          ChangeRelationship(g, g.promoChar[2], g.gamChar, kFriend);
          ChangeStat(g, g.gamChar, kStatReputation, 1);
          g.pMind[user] += 1000;
        }
      }
      break;
    case 592:
      if (p1) {
        Line(g, kFriendly, 0, "Thanks. A deal's a deal.", {"Here's ", pay, "."});
        if (fifty && Once(g)) {
          ChangeStat(g, g.gamChar, kStatReputation, 1);
          EarnMoney(g, g.missionReward);
          ChangeRelationship(g, g.promoChar[2], g.gamChar, kFriend);
          g.pMind[user] += 1000;
        }
      }
      break;
    case 593:
    case 595:
      if (p1) {
        if (promo == 593) {
          // The threshold of 1000 is the one CutSentence uses. Changing one without the other
          // would announce a different cut from the one made.
          Line(g, kFriendly, 0, {"Good work, ", me, "."},
               g.missionReward >= 1000 ? "Your sentence just got halved." : "That's a day off your sentence.");
        } else {
          Line(g, kFriendly, 0, {"Good work, ", me, "."}, {"Here's a ", pay, " bonus."});
        }
        if (fifty && Once(g)) {
          ChangeStat(g, g.gamChar, kStatReputation, -1);
          g.pMind[user] += 1000;
          if (promo == 593) {
            ProduceSound(g, g.sSignature, 0, 0, 1);
            g.gamDayHighlight = 75;
            CutSentence(g);
          } else {
            EarnMoney(g, g.missionReward);
          }
          // Only kinds numbered from kMissionKill up win the warden's friendship; lower ones bring
          // the reward alone.
          if (WorthyMission(g)) ChangeRelationship(g, g.promoChar[2], g.gamChar, kFriend);
        }
      }
      break;
    case 594:
      if (p1) {
        Line(g, kFriendly, 0, {"The gang's proud, ", me, "."}, {"Here's your cut: ", pay, "."});
        if (fifty && Once(g)) {
          ChangeRelationship(g, g.promoChar[2], g.gamChar, kFriend);
          // Being paid by the gang carries a risk of a conspiracy charge, which is tied to the
          // client's gang and not to the user's.
          RiskArrest(g, kCrimeConspiracy, g.charGang[Chr(g.promoChar[2])], 10);
          ChangeStat(g, g.gamChar, kStatReputation, 1);
          g.pMind[user] += 1000;
          EarnMoney(g, g.missionReward);
        }
      }
      break;
    case kFightWonPromo:
      if (p1) {
        Line(g, kHostile, 97, {"Alright, ", me, ", you win."}, {"Here's your ", pay, "."});
        if (fifty && Once(g)) {
          ChangeStat(g, g.gamChar, kStatReputation, 1);
          g.pMind[user] += 1000;
          EarnMoney(g, g.missionReward);
        }
      }
      break;
    // Returns at once, so that a number without a case doesn't reach the closing steps below.
    default: End(g); return;
  }
  if (PastPage(g, 0, lastPage)) {
    if (promo == 579 || promo == 589) g.gamDayHighlight = 50;
    // The client turns on the user only after the last page, so the speech is finished first.
    // Angry does nothing for a voice on the phone.
    if (promo >= 581 && promo <= 585) Angry(g);
    End(g);
  }
}

}  // namespace

void NameMissionParties(Game& g) {
  // Both names are cleared first, so a conversation without a client or a target doesn't pick up
  // those of the one before. This has to run before the script, which reads the names on its
  // pages.
  g.promoClientName.clear();
  g.promoTargetName.clear();
  const int promo = g.matchPromo;
  // The hand-overs tell the target who sent the user, as the target names the client.
  if (promo >= kFoundPromo && promo <= kDeliveredTypePromo && g.missionClient > 0) {
    g.promoClientName = GetPromoName(g, g.promoChar[2], Chr(g.missionClient));
  }
  // Briefings and the reminder of a job on a character name it by its full name or office.
  const int kind = promo == kMissionReminderPromo ? g.gamMission : promo > 500 && promo < kFightChallengePromo ? promo - 500 : 0;
  // Only kinds aimed at a character may be named, since missionTarget can also be a sum, a
  // percentage or a place. In a briefing the kind comes from the promo, so 507 is kind 7; in a
  // reminder it is the mission under way.
  const bool onSomeone = (kind >= kMissionKill && kind <= kMissionDeliverWeaponType) || kind == kMissionKnockDown ||
                         kind == kMissionFight;
  if (onSomeone && g.missionTarget > 0) g.promoTargetName = GetPromoName(g, 0, Chr(g.missionTarget));
}

PromoScript MissionScriptFor(int promo) {
  if (promo > 500 && promo < kFightChallengePromo) return Briefing;
  if (promo == kFightChallengePromo) return FightChallenge;
  if (promo == kFoundPromo) return Found;
  if (promo == kDeliveredPromo || promo == kDeliveredTypePromo) return Delivered;
  if (promo == kFetchedPromo) return Fetched;
  if (promo == kMissionReminderPromo) return Reminder;
  // Each number let through here needs a case in Result, or the conversation ends as soon as it
  // starts.
  if ((promo >= 579 && promo <= 585) || promo == 588 || (promo >= 589 && promo <= 595) || promo == 598) return Result;
  if (promo >= 601 && promo <= 600 + kMaxTutorials) return TutorialPromos;
  // Numbers that belong to no mission or lesson give nullptr, so the caller must check before
  // calling.
  return nullptr;
}
