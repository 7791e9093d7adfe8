/*
 * Hands the user a mission, watches for its completion and closes it. AssignMission draws a kind
 * and fills the mission fields of the game state, CheckMission compares one scene player at a time
 * with them, and EndMission leaves the result as a conversation for whoever gave the mission. One
 * mission runs at a time, and gamMission above 0 marks it as running. What missionTarget and
 * missionProp hold depends on the kind: the target may be a character, a place, a stat value or a
 * sum of money, the prop a stock number or a weapon type.
 */
#include "career/missions.h"

#include <cstdlib>

#include "characters/relationships.h"
#include "characters/roster.h"
#include "conversations/conversations.h"
#include "objects/scene_objects.h"
#include "objects/scene_weapons.h"
#include "players/input/targets.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/text.h"
#include "world/cells.h"

namespace {

constexpr int kGreen = 65280, kRed = 16711680;
// Weapon types with rules of their own: a pay phone is not asked for, and a warden who gives a
// mission keeps the other three.
constexpr int kPayPhone = 40, kNightstick = 26, kGun = 33, kMachineGun = 39;
constexpr int kWeaponTypeCount = 54;
constexpr int kStatCeiling = 85;       // a stat above it needs no raising
constexpr int kSearchBound = 2000;     // draws before a target or destination search gives up

// MissionContext: who gives the mission, which picks its words and its result.
constexpr int kContextLawyer = -1, kContextStranger = 0, kContextInmate = 1, kContextCivilian = 2;
// EndMission adds the context to 590 or 580, so these values also fix conversation codes: a
// lawyer's success is 589, a fellow warden's 595. Inmate, civilian and warden are taken straight
// from the speaker's role.
constexpr int kContextWarden = 3, kContextGang = 4, kContextFellowWarden = 5;

// Kinds whose target DrawTarget must find. A fight is about a character too, but AssignMission
// doesn't draw that kind.
bool TargetKind(int kind) { return (kind >= kMissionKill && kind <= kMissionDeliverWeaponType) || kind == kMissionKnockDown; }

// Gives the stock number rather than the scene's weapon index, because missionProp is later looked
// up with FindWeapon.
int HeldStock(const Game& g, int p) {
  const int w = HeldWeapon(g, p);
  return w > 0 ? g.weapStockID[w] : 0;
}
int CarriedItem(const Game& g, int p) { return SceneItem(g, g.pCarrying[SafePlayer(p)]); }

// A character the mission can be about: not the user nor the client, somewhere in the world, of
// the user's side of the wall, and not in this scene. 0 when the bounded search finds none.
int DrawTarget(Game& g) {
  const int user = g.gamChar;
  const int userRole = RosterChar(user) ? g.charRole[user] : 0;
  for (int n = 0; n < kSearchBound; ++n) {
    const int c = RosterChar(Rnd(g, 1, g.no_chars));
    if (c == 0 || c == user || c == g.missionClient || g.charLocation[c] == 0) continue;
    // These two tests keep inmates and civilians apart; a warden user passes both and can be sent
    // after either.
    if (userRole == kRoleInmate && g.charRole[c] == kRoleCivilian) continue;
    if (userRole == kRoleCivilian && g.charRole[c] == kRoleInmate) continue;
    if (FindCharacter(g, c) != 0) continue;
    return c;
  }
  return 0;
}

// A place to take something to: a character's cell (positive) or a prison location (negative),
// never the current location. 0 when the bounded search finds none.
int DrawDestination(Game& g) {
  for (int n = 0; n < kSearchBound; ++n) {
    int d = Rnd(g, 1, g.no_chars);
    // Half the draws become places. The sign tells them apart: -5 is location 5, while 5 is the
    // cell of character 5.
    if (Rnd(g, 0, 1) == 0) d = -Rnd(g, 1, kLastPrisonPlace);
    if (d < 0) {
      if (-d != g.gamLocation) return d;
      continue;
    }
    const int c = RosterChar(d);
    // A character serves only if his home is one of the cell blocks, since the placing checks
    // compare a cell number there.
    if (c > 0 && g.charHome[c] >= kNorthBlock && g.charHome[c] <= kLastBlock && g.charHome[c] != g.gamLocation) return c;
  }
  return 0;
}

// Whether the draw rules refuse `kind` for this offer.
bool Refused(Game& g, int kind, int speaker, int user) {
  const int ctx = g.missionContext, me = g.gamChar;
  const bool phoneCtx = ctx == kContextLawyer || ctx == kContextStranger;
  const bool anyCarry = CarriedItem(g, speaker) > 0 || CarriedItem(g, user) > 0;
  if (kind == kMissionMoveItem && !anyCarry) return true;
  // Kinds 1 to 4 double as stat indexes. A stat of 85 may still be raised, to 90; 86 is refused.
  if (kind <= kMissionRaiseAgility && g.charStat[me][kind] > kStatCeiling) return true;
  if (kind <= kMissionLowerReputation && ctx >= kContextStranger && ctx <= kContextCivilian) return true;
  if (kind == kMissionRaiseReputation && ctx == kContextWarden) return true;
  // At 61 or more the target, 5 lower, stays above 55.
  if (kind == kMissionLowerReputation && g.charStat[me][kStatReputation] <= 60) return true;
  if (kind >= kMissionPlaceWeapon && kind <= kMissionFetchWeaponType && phoneCtx) return true;
  if (kind == kMissionPlaceWeapon && HeldWeapon(g, speaker) == 0 && HeldWeapon(g, user) == 0) return true;
  if (kind == kMissionMoveItem && (g.charLocation[me] > kLastPrisonPlace || g.charRole[me] == kRoleCivilian)) return true;
  if (kind == kMissionMoney && ((ctx >= kContextStranger && ctx <= kContextCivilian) || g.gamBank > 1000)) return true;
  if (kind == kMissionTunnel && (ctx == kContextWarden || ctx == kContextFellowWarden)) return true;
  return false;
}

// The player shows the mission's target character.
bool IsTarget(const Game& g, int p) { return CharOf(g, p) != 0 && CharOf(g, p) == g.missionTarget; }
// No conversation runs and the user's player is close to and facing the player.
bool InReach(Game& g, int p) { return g.matchPromo == 0 && InProximity(g, g.matchPlayer, p, 100, 25, 1) != 0; }
// Whether the player is down for good in a fight: dying, crying or submitted.
bool Beaten(const Game& g, int p) {
  return (g.pAnim[p] >= 100 && g.pAnim[p] <= 102) || std::abs(g.pStretched[p]) == 2;
}

// Kind 10: the mission weapon lies loose in this scene at its destination.
bool WeaponPlaced(Game& g) {
  const int w = FindWeapon(g, g.missionProp);
  const int stock = g.missionProp;
  // The weapon must be in this scene and in nobody's hands, because its position is read below.
  if (w == 0 || stock < 1 || stock > g.weapStock || g.weapHolder[w] != 0) return false;
  if (g.missionTarget < 0) return g.weapY[w] > 0 && g.stock_weapLocation[stock] == -g.missionTarget;
  const int c = RosterChar(g.missionTarget);
  return c > 0 && g.stock_weapLocation[stock] == g.charHome[c] && InsideCell(g, g.weapX[w], g.weapGround[w]) == g.charCell[c];
}

// Kind 11: the mission item has reached its destination and nobody carries it.
bool ItemPlaced(Game& g) {
  const int stock = g.missionProp;
  if (stock < 1 || stock > kMaxStockItems) return false;
  const int i = FindItem(g, stock);
  // For a place, the stock record is enough: an item absent from this scene counts, and one
  // present must not be carried. A cell needs the item in the scene, as the cell is worked out
  // from its position.
  if (g.missionTarget < 0) return g.stock_iLocation[stock] == -g.missionTarget && (i == 0 || g.iCarrier[i] == 0);
  const int c = RosterChar(g.missionTarget);
  return c > 0 && i > 0 && g.iCarrier[i] == 0 && g.stock_iLocation[stock] == g.charHome[c] &&
         InsideCell(g, g.iX[i], g.iGround[i]) == g.charCell[c];
}

// Kinds 8 and 9: whether the player holds what is to be delivered.
bool HoldsDelivery(const Game& g, int p) {
  // The prop is one particular weapon's stock number for kind 8 and a weapon type for kind 9,
  // where another of the same type will do.
  if (g.gamMission == kMissionDeliverWeapon) return HeldWeapon(g, p) > 0 && HeldStock(g, p) == g.missionProp;
  return HeldWeapon(g, p) > 0 && HeldType(g, p) == g.missionProp;
}

}  // namespace

// Settles who gives the mission, redraws until a kind fits the situation, then sets that kind's
// target, prop and reward. A speaker of 0 means no one in the scene gives it, and the result later
// goes to the phone.
void AssignMission(Game& g, int speaker) {
  speaker = ScenePlayer(g, speaker);
  const int user = g.matchPlayer, me = g.gamChar;
  // Who gives it, and so whose words and whose result.
  if (speaker > 0) {
    const int sc = CharOf(g, speaker);
    g.missionClient = sc;
    g.missionContext = g.pRole[speaker];
    if (g.missionContext < kContextInmate || g.missionContext > kContextWarden) g.missionContext = kContextInmate;
    // Order decides: a shared gang overrides the speaker's role, and two wardens override the
    // gang.
    if (g.charGang[sc] > 0 && g.charGang[sc] == g.charGang[me]) g.missionContext = kContextGang;
    if (g.pRole[speaker] == kRoleWarden && g.pRole[user] == kRoleWarden) g.missionContext = kContextFellowWarden;
  } else {
    g.missionContext = kContextStranger;
    // A lawyer needs an inmate with more than one day left: on day 6, a sentence of at least 8.
    if (g.charRole[me] == kRoleInmate && g.gamSentence > g.gamDay + 1 && Rnd(g, 0, 1) == 0) g.missionContext = kContextLawyer;
    // Leaves 0 or -1 as the client, which EndMission takes as the sign to answer by phone.
    g.missionClient = g.missionContext;
  }
  g.missionTarget = g.missionProp = 0;
  // The current hour serves as a full day's limit, because PassHour advances the clock before
  // comparing: a mission given at 15 runs out at 15 the next day.
  g.missionDeadline = g.gamHours % 24;
  g.missionReward = 100;
  const int ctx = g.missionContext;
  const bool anyCarry = CarriedItem(g, speaker) > 0 || CarriedItem(g, user) > 0;
  const bool inDebtCtx = g.gamBank < 0 && (ctx == kContextLawyer || ctx >= kContextWarden);
  int kind = 0;
  // Remember a failed search, so later draws of such kinds are skipped instead of repeating up to
  // 2000 tries.
  bool noTargets = false, noDestinations = false;
  for (int draws = 0; kind == 0; ++draws) {
    int k = Rnd(g, 1, 15);
    // With an item in either party's hands, two draws in three become the move mission.
    if (anyCarry && Rnd(g, 0, 2) > 0) k = kMissionMoveItem;
    if (speaker == 0 && k == kMissionDeliverWeapon) k = kMissionDeliverWeaponType;
    // Refused lets this through at once: the debt keeps the bank below its limit and these
    // contexts may give money missions.
    if (inDebtCtx) k = kMissionMoney;
    // Past the bound every context still has the weapon fetch or the tunnel.
    if (draws > kSearchBound) k = speaker > 0 ? kMissionFetchWeaponType : kMissionTunnel;
    if (Refused(g, k, speaker, user) && draws <= kSearchBound) continue;
    // Neither kind forced past the bound needs a target or a destination, so this can't hold up
    // the way out of the loop.
    if ((TargetKind(k) && noTargets) || ((k == kMissionPlaceWeapon || k == kMissionMoveItem) && noDestinations)) continue;
    // The weapon to deliver or place: the speaker's, unless a warden's own arms, else the user's.
    if (k == kMissionDeliverWeapon || k == kMissionPlaceWeapon) {
      const int t = HeldType(g, speaker);
      const bool armed = g.pRole[speaker] == kRoleWarden && (t == kNightstick || t == kGun || t == kMachineGun);
      g.missionProp = speaker > 0 && !armed ? HeldStock(g, speaker) : 0;
      if (g.missionProp == 0) g.missionProp = HeldStock(g, user);
      // With nothing to hand over, it becomes a delivery by type. The change comes before the
      // target test so that the new kind still gets its character.
      if (g.missionProp == 0) k = kMissionDeliverWeaponType;
    }
    if (TargetKind(k)) {
      g.missionTarget = DrawTarget(g);
      if (g.missionTarget == 0) {
        noTargets = true;
        g.missionProp = 0;
        continue;
      }
    }
    if (k == kMissionMoveItem || k == kMissionPlaceWeapon) {
      const int dest = DrawDestination(g);
      if (dest == 0) {
        noDestinations = true;
        g.missionProp = g.missionTarget = 0;
        continue;
      }
      g.missionTarget = dest;
      // Three hours instead of a day, wrapped at midnight: from 22 it is 1.
      g.missionDeadline = (g.gamHours % 24 + 3) % 24;
    }
    kind = k;
  }
  const int stat = kind <= kMissionLowerReputation ? g.charStat[me][kind == kMissionLowerReputation ? kStatReputation : kind] : 0;
  // A stat of 70 must reach 75; for the lowering kind below it must fall to 65.
  if (kind <= kMissionRaiseAgility) g.missionTarget = stat + 5;
  if (kind == kMissionLowerReputation) g.missionTarget = stat - 5;
  if (kind == kMissionKill) g.missionReward = 1000;
  if (kind == kMissionDeliverWeaponType || kind == kMissionFetchWeaponType) {
    const int own = HeldType(g, speaker);
    // Draws again on a pay phone or on the type the giver already holds.
    do {
      g.missionProp = Rnd(g, 1, kWeaponTypeCount);
    } while (g.missionProp == kPayPhone || (own > 0 && g.missionProp == own));
  }
  if (kind == kMissionMoveItem) {
    // Refused has made sure that one of the two carries something; the speaker's item comes first.
    const int i = CarriedItem(g, speaker) > 0 ? CarriedItem(g, speaker) : CarriedItem(g, user);
    g.missionProp = g.iStockID[i];
  }
  // From 400 the goal is 500. From -250 it would be -150, so it is raised to 0.
  if (kind == kMissionMoney) g.missionTarget = std::max(0, g.gamBank + 100);
  if (kind == kMissionTunnel) {
    g.missionTarget = Rnd(g, 1, kLastPrisonPlace);
    g.missionReward = 250;
  }
  // Set last, once the fields that CheckMission reads are complete.
  g.gamMission = kind;
}

// A value above 0 is success, any other failure. With no mission running it does nothing, so a
// second call can't overwrite the result of the first.
void EndMission(Game& g, int success) {
  const int kind = g.gamMission;
  if (kind <= 0) return;
  const bool fight = kind == kMissionFight;
  int result = 0;
  if (success > 0) {
    OverheadMessage(g, 0, "Accomplished!", kGreen);
    result = fight ? kFightWonPromo : 590 + g.missionContext;
  } else {
    OverheadMessage(g, 0, "Failed!", kRed);
    result = fight ? kFightLostPromo : 580 + g.missionContext;
  }
  const int client = RosterChar(g.missionClient);
  // A client above 0 who is no longer a valid roster character gets no result, and it doesn't go
  // to the phone either.
  if (g.missionClient > 0 && client > 0) {
    g.charPromo[client] = result;
  } else if (g.missionClient <= 0) {
    g.gamPhonePromo = result;
  }
  if (!fight) g.promoUsed[kMissionOfferPromo] = EncodedTime(g);
  // Keeps the kind for later use before the next line clears it.
  g.missionFinished = kind;
  g.gamMission = kMissionNone;
}

// Looks at one player per call. Kinds about the user's own state or the scene wait for the user's
// turn, so they are tested once per round of players; the others wait for the target or the
// client.
void CheckMission(Game& g, int p) {
  p = ScenePlayer(g, p);
  const int user = g.matchPlayer;
  if (p == 0 || g.gamMission <= 0) return;
  const bool isUser = p == user;
  const int me = g.gamChar;
  switch (g.gamMission) {
    case kMissionRaiseReputation:
    case kMissionRaiseStrength:
    case kMissionRaiseIntelligence:
    case kMissionRaiseAgility:
      if (isUser && g.charStat[me][g.gamMission] >= g.missionTarget) EndMission(g, 1);
      return;
    case kMissionLowerReputation:
      if (isUser && g.charStat[me][kStatReputation] <= g.missionTarget) EndMission(g, 1);
      return;
    case kMissionKill:
      if (IsTarget(g, p) && g.pDead[p] > 0) EndMission(g, 1);
      return;
    case kMissionFind:
      if (IsTarget(g, p) && InReach(g, p)) {
        TriggerPromo(g, p, user, kFoundPromo);
        EndMission(g, 1);
      }
      return;
    case kMissionDeliverWeapon:
    case kMissionDeliverWeaponType:
      if (!IsTarget(g, p)) return;
      // If the target already holds the weapon, the mission succeeds without a conversation.
      if (HoldsDelivery(g, p)) {
        EndMission(g, 1);
      } else if (HoldsDelivery(g, user) && InReach(g, p)) {
        // Must run before EndMission, which clears the gamMission that picks the conversation
        // here.
        TriggerPromo(g, p, user, g.gamMission == kMissionDeliverWeapon ? kDeliveredPromo : kDeliveredTypePromo);
        EndMission(g, 1);
      }
      return;
    case kMissionFetchWeaponType:
      // The delivery goes back to the client, not a target. The test for 0 keeps a player without
      // a character from matching a client of 0.
      if (CharOf(g, p) == 0 || CharOf(g, p) != g.missionClient) return;
      if (HeldWeapon(g, p) > 0 && HeldType(g, p) == g.missionProp) {
        EndMission(g, 1);
      } else if (HeldWeapon(g, user) > 0 && HeldType(g, user) == g.missionProp && InReach(g, p)) {
        TriggerPromo(g, p, user, kFetchedPromo);
        EndMission(g, 1);
      }
      return;
    case kMissionPlaceWeapon:
      if (isUser && WeaponPlaced(g)) EndMission(g, 1);
      return;
    case kMissionMoveItem:
      if (isUser && ItemPlaced(g)) EndMission(g, 1);
      return;
    case kMissionMoney:
      if (isUser && g.gamBank >= g.missionTarget) EndMission(g, 1);
      return;
    case kMissionKnockDown:
      // The attacker must be the user, so a fall caused by someone else doesn't count.
      if (IsTarget(g, p) && g.pAnim[p] >= 90 && g.pAnim[p] <= 101 && g.pDT[p] > 0 && g.pAttacker[p] == user) EndMission(g, 1);
      return;
    case kMissionFight: {
      const int foe = RosterChar(g.missionTarget);
      if (IsTarget(g, p) && Beaten(g, p)) {
        EndMission(g, 1);
      } else if (isUser && Beaten(g, p)) {
        EndMission(g, -1);
      } else if (RosterChar(me) && foe > 0 && g.charLocation[me] != g.charLocation[foe]) {
        // Being in different locations loses the fight, whichever of the two has moved.
        EndMission(g, -1);
      }
      return;
    }
    default: return;
  }
}
