/*
 * Turns the request fields of a player (attack, grapple, pick-up, run and target point) into
 * animation states, and decides which players humans drive. TranslateInput first cancels requests
 * the situation forbids, then settles movement, then passes the player through strikes, grabs,
 * object handling, greetings and falls. The stages share the same fields, so their order matters:
 * a request cleared or set by one stage is what the next one sees. Requests that cannot be met yet
 * often stay set and are tried again on a later call.
 */
#include "players/input/commands.h"

#include <cmath>
#include <string>

#include "animation/animation_step.h"
#include "animation/conversation_calls.h"
#include "animation/facing.h"
#include "animation/falls.h"
#include "animation/posture.h"
#include "characters/relationships.h"
#include "animation/conversation_calls.h"
#include "grapple/move_execution.h"
#include "shell/game.h"
#include "objects/item_use.h"
#include "objects/weapon_handling.h"
#include "animation/facing.h"
#include "shell/helpers.h"
#include "shell/sound.h"
#include "shell/trace.h"
#include "strikes/attack_tables.h"
#include "strikes/impacts.h"
#include "world/cells.h"

namespace {

// Whether the player is inside the arrival window of the point (x, y) (y measured above the feet).
bool Arrived(const Game& g, int p, double x, double y) {
  // Targets are stored in this same form, so setting pTX to pX and pTY to pY - optOffsetY makes a
  // player count as arrived and stand still.
  const double feet = g.pY[p] - g.optOffsetY;
  return x - g.pFollowX[p] <= g.pX[p] && g.pX[p] <= x + g.pFollowX[p] && y - g.pFollowY[p] <= feet &&
         feet <= y + g.pFollowY[p];
}

// Idle, walking, or groggy with no down time left: ready to act on a request.
bool StandingReady(const Game& g, int p) {
  const int a = g.pAnim[p];
  return a == 0 || a == 10 || (a == 96 && g.pDT[p] <= 0);
}

// The swing or blow of a held, unworn object for command cmd; `code` is the choice so far.
int WeaponStrike(const Game& g, int cmd, int type, int code) {
  // Later tests overrule earlier ones: command 1 first gets 1102, then 1193 under hold 1 or 1190
  // under hold 2. Commands 13 and 14 match no test and keep the code passed in.
  const int hold = g.weapHold[type];
  if (cmd == 1 || cmd == 2 || cmd == 6) {
    code = hold == 4 ? 1003 : 1102;
    if (type == 37) code = 1004;
  }
  if ((cmd == 3 || cmd == 4) && code != 1112) code = 1102;
  if (cmd == 3 && (type == 8 || type == 16) && g.no_spurts > 0) code = 1117;
  if (cmd == 12) code = 1203;
  if (hold == 1) {
    if ((cmd == 1 || cmd == 2 || cmd == 3 || cmd == 4 || cmd == 6) && code != 1112) code = 1193;
    if (cmd == 12) code = 1194;
  }
  // Command 3 is not listed here, so under hold 2 it keeps the 1102 or 1117 chosen above.
  if (hold == 2 && code != 1112) {
    if (cmd == 1 || cmd == 4 || cmd == 6) code = 1190;
    if (cmd == 2) code = 1191;
    if (cmd == 12) code = 1192;
  }
  return code;
}

// Turns the requested attack into the one that suits the target and the attacker's momentum.
int RefineAttack(Game& g, int p, int foc, int cmd) {
  // On touch control, two touches close together turn a plain attack into its stronger neighbour:
  // 1, 2 and 6 become 3, and 12 becomes 13.
  if (g.pControl[p] == 2 && g.cTouch[1] > 0 && g.cTouch[2] > 0 &&
      ReachedCord(g.cTouchX[1], g.cTouchY[1], g.cTouchX[2], g.cTouchY[2], TruncInt(150 * g.resX))) {
    if (cmd == 1 || cmd == 2 || cmd == 6) cmd = 3;
    if (cmd == 12) cmd = 13;
  }
  const int posture = AttackViable(g, foc);
  const bool downed = posture >= 3;
  if (cmd == 1 || cmd == 6) {
    // Platform numbers above 100 stand for scene items, so 104 means item 4. A downed target on
    // another item whose ground is more than 10 beyond the attacker's is attacked with command 2.
    const int under = g.pPlatform[foc] > 100 ? SceneItem(g, g.pPlatform[foc] - 100) : 0;
    if (posture == 2 || (downed && under > 0 && g.pPlatform[foc] != g.pPlatform[p] &&
                         g.pGround[p] < g.iGround[under] - 10))
      cmd = 2;
  }
  // Runs after the switch to command 2 and can undo it when the target's pY is more than 100 below
  // the attacker's in value.
  if (cmd == 2 && g.pY[foc] < g.pY[p] - 100) cmd = 1;
  // The ground attacks need a downed target at floor level or on the attacker's own platform; on
  // any other platform the standing command stays.
  if ((g.pPlatform[foc] == 0 || g.pPlatform[foc] == g.pPlatform[p]) && downed) {
    if (cmd == 1 || cmd == 2 || cmd == 6) cmd = 12;
    if (cmd == 3) cmd = 13;
    if (cmd == 4) cmd = 14;
  }
  // Momentum is applied last so it covers both families. A running command 1 at a downed target on
  // the same platform goes 1, 12, 14.
  if (g.pRunUp[p] > 0) {
    if (cmd == 1 || cmd == 2 || cmd == 3 || cmd == 6) cmd = 4;
    if (cmd == 12 || cmd == 13) cmd = 14;
  }
  return cmd;
}

}  // namespace

// A leap off a platform or a cage face toward the focus; true when it starts.
bool TakeOff(Game& g, int p, int foc) {
  const int a = g.pAnim[p];
  const int plat = g.pPlatform[p];
  // State 31 goes straight to the leap, without the checks on where the focus is.
  if (a == 31) {
    ChangeAnim(g, p, kAnimLeapAim);
    return true;
  }
  if (!(a == 0 || a == 10 || a == 35 || ((a == 96 || a == 97) && g.pDT[p] <= 0))) return false;
  if (g.pPlatform[foc] == plat) return false;
  const bool insideFace = plat >= 11 && plat <= 13;
  const bool outsideFace = plat >= 21 && plat <= 23;
  if (a == 35 && (insideFace || outsideFace)) {
    // A climber only leaps at someone on its own side of the cage.
    const bool beyond = BeyondWalls(g, g.pX[foc], g.pGround[foc]) != 0;
    if (insideFace && beyond) return false;
    if (outsideFace && !beyond) return false;
    // Only face 23 serves targets whose ground is past the front wall, and it serves no target
    // short of it. A target exactly on the line passes both tests.
    const int front = g.cageY[3];
    if (g.pGround[foc] > front && plat != 23) return false;
    if (g.pGround[foc] < front && plat == 23) return false;
  }
  ChangeAnim(g, p, kAnimLeapAim);
  return true;
}

namespace {

// The strike code the command starts from the player's state, 0 none.
int ChooseStrike(Game& g, int p, int foc, int cmd) {
  // The blocks below run in rising priority: each may replace the code set before it, and a gun
  // has the last word.
  const int a = g.pAnim[p];
  const int ch = CharOf(g, p);
  const int held = SceneWeapon(g, g.pHolding[p]);
  const int type = HeldType(g, p);
  const bool swinging = held > 0 && g.weapWear[held] == 0;
  const int posture = AttackViable(g, foc);
  int code = 0;
  if (a == 0 || a == 10) {
    if (cmd >= 1 && cmd <= 4) code = AttackCodeOf(g, ch, cmd);
    if (cmd == 6) code = AttackCodeOf(g, ch, 0);
    // Players not on touch control get attack slot 0 or 1 at random for command 1; touch players
    // keep slot 1 from the line above.
    if (cmd == 1 && g.pControl[p] != 2) code = AttackCodeOf(g, ch, g.rng.Coin() ? 0 : 1);
    // Commands 12 to 14 map to crush slots 2 to 4, so 13 reads slot 3.
    if (cmd >= 12 && cmd <= 14) code = CrushCodeOf(g, ch, cmd - 10);
    if (swinging) code = WeaponStrike(g, cmd, type, code);
  }
  // From the floor, an upright target behind the player gives 1020; a target in front, or one that
  // is down, gives 95.
  if ((a == 93 || a == 94) && g.pDT[p] < g.optCrawlTim)
    code = posture <= 2 && !Facing(g, p, g.pX[foc]) ? 1020 : 95;
  if (a == 96 && g.pDT[p] <= 0 && posture <= 2) {
    const int slot = g.pControl[p] == 2 ? (cmd == 6 ? 0 : 1) : (g.rng.Coin() ? 0 : 1);
    code = AttackCodeOf(g, ch, slot);
    if (swinging) code = g.weapHold[type] == 2 ? Rnd(g, 1190, 1191) : 1001;
    // Tested after the weapon choice, so a groggy player facing away gets 1019 whatever it holds.
    if (!Facing(g, p, g.pX[foc])) code = 1019;
  }
  const int gun = held > 0 ? g.weapGun[type] : 0;
  if (gun > 0 && (a == 0 || a == 4 || a == 6 || a == 10 || (a == 96 && g.pDT[p] <= 0))) {
    const double gap = std::fabs(g.pX[p] - g.pX[foc]);
    // States 4 and 6 fire at any distance. Otherwise the gap must exceed 50 for an upright target
    // or 100 for a downed one; nearer than that, the code chosen above stands. Gun value 2 gives
    // code 1182.
    if (a == 4 || a == 6 || (posture <= 2 && gap > 50) || (posture >= 3 && gap > 100)) code = 1180 + gun;
  }
  return code;
}

// Starts a grab of the focus when a grapple is requested and the state allows it.
void StartGrapple(Game& g, int p, int foc) {
  const int a = g.pAnim[p];
  // Lets a touch player turn a strike that has only just begun, with its timer under 100, into a
  // grab.
  const bool windUp = g.pControl[p] == 2 && a >= 1001 && a <= 1299 && g.pAnimTim[p] < 100;
  if (g.pGrappling[p] != 0 || g.pPickUp[p] == -2 || g.pAnimTim[p] < 0) return;
  if (!(a == 0 || a == 10 || ((a == 96 || a == 97) && g.pDT[p] <= 0) || windUp)) return;
  if (g.pGrapple[p] <= 0) return;
  if (g.pControl[p] == 2) {
    // For touch control the request holds the slot of the player to grab; for other controls any
    // positive value is enough.
    const int t = g.pGrapple[p];
    if (!ScenePlayer(g, t)) {
      g.pGrapple[p] = 0;
      return;
    }
    // A target running toward the player can be caught from 300 away, since it closes the distance
    // itself; otherwise the reach is 100.
    const int reach = g.pRunUp[t] > 0 && Facing(g, t, g.pX[p]) ? 300 : 100;
    // Out of reach the request waits for a later frame.
    if (!Reached(g.pX[p], g.pX[t], reach) || !InLine(g, p, t, 20)) return;
    // A target already in a hold cancels the request rather than leaving it waiting.
    if (g.pGrappling[t] != 0 || g.pGrappler[t] != 0) {
      g.pGrapple[p] = 0;
      return;
    }
  }
  int code = g.pRunUp[p] > 0 ? 1112 : 200;
  // Checked last, so a downed target gives 400 even when the player has a run-up.
  if ((g.pPlatform[foc] == 0 || g.pPlatform[foc] == g.pPlatform[p]) && AttackViable(g, foc) >= 3)
    code = 400;
  ChangeAnim(g, p, code);
  g.pGrapple[p] = 0;
}

// Lifts the requested item, or makes the empty lifting gesture for a drop with nothing in hand.
void LiftItem(Game& g, int p) {
  const int req = g.pPickUp[p];
  // Pick-up requests share one field: 1 to 99 name an item, values above 100 a weapon, and
  // negatives ask to let go. This function leaves the weapon range to TakeWeapon.
  if (req == 0 || req >= 100 || g.pCarrying[p] != 0 || g.pAnimTim[p] < 0 || !StandingReady(g, p)) return;
  if (req < 0) {
    if (g.pHolding[p] == 0) {
      ChangeAnim(g, p, kAnimPickUp);
      g.pStagger[p] = g.pX[p] + 10 * g.pDir[p];
    }
    return;
  }
  const int item = SceneItem(g, req);
  if (item == 0) {
    g.pPickUp[p] = 0;
    return;
  }
  // Players on control 1 skip the reach test unless pMental is above 0.
  if (g.pControl[p] != 1 || g.pMental[p] > 0) {
    const int t = ItemTypeOf(g, item);
    // A broken type 3 item counts as twice as wide: with width 40 the reach is 90 instead of 50.
    const double reach = g.iWidth[t] * (t == 3 && g.iBroken[item] > 0 ? 2 : 1) + 10;
    const bool inReach = std::fabs(g.pX[p] - g.iX[item]) <= reach &&
                         g.iGround[item] - g.iDepth[t] - 10 <= g.pGround[p] && g.pGround[p] <= g.iGround[item] + 20;
    // Out of reach the request survives, so the player can keep walking there; an item already
    // carried or stacked cancels it.
    if (!inReach) return;
    if (g.iCarrier[item] != 0 || g.iStacked[item] != 0) {
      g.pPickUp[p] = 0;
      return;
    }
  }
  FaceTarget(g, p, g.iX[item]);
  ChangeAnim(g, p, kAnimPickUp);
  g.pStagger[p] = g.pX[p] + 10 * g.pDir[p];
  g.cPinch = 0;
}

// Takes or snatches the requested scene weapon.
void TakeWeapon(Game& g, int p) {
  if (g.pPickUp[p] <= 100 || g.pHolding[p] != 0 || g.pAnimTim[p] < 0 || !StandingReady(g, p)) return;
  const int w = SceneWeapon(g, g.pPickUp[p] - 100);
  if (w == 0) {
    g.pPickUp[p] = 0;
    return;
  }
  if ((g.pControl[p] != 1 || g.pMental[p] > 0) && !WeaponRange(g, p, w, g.pX[p], g.pY[p], 0)) return;
  FaceTarget(g, p, g.weapX[w]);
  g.pStagger[p] = g.pX[p] + 20 * g.pDir[p];
  // A weapon more than half the player's scale above its pY, or one stacked while the player is on
  // no platform, is snatched. Straight after a put-down the ordinary taking state is used even
  // then.
  const bool out = g.weapY[w] < g.pY[p] - g.pScale[p] / 2 || (g.weapStacked[w] != 0 && g.pPlatform[p] == 0);
  ChangeAnim(g, p, out && g.pOldAnim[p] != kAnimPutDown ? kAnimSnatching : kAnimTaking);
  g.cPinch = 0;
}

// Puts the carried item down, setting a broken one up again and resting it on what is beneath.
void PutItemDown(Game& g, int p) {
  if (g.pPickUp[p] >= 0 || g.pCarrying[p] == 0 || g.pAnim[p] != kAnimCarrying || g.pAnimTim[p] < 0) return;
  const int item = SceneItem(g, g.pCarrying[p]);
  ChangeAnim(g, p, kAnimLanding);
  g.pCarrying[p] = 0;
  // Cleared here so that LetGoOfWeapon, which runs later in the same call, does not also drop a
  // held weapon for the same request.
  g.pPickUp[p] = 0;
  // An invalid slot still frees the player's hands, but no item row is touched.
  if (item == 0) return;
  g.iCarrier[item] = 0;
  g.iAnim[item] = 0;
  g.iAnimTim[item] = 0;
  if (g.iBroken[item] != 0) {
    ChangeAnim(g, p, kAnimRepairing);
    g.iAnim[item] = 20;
    g.iBroken[item] = 0;
    // Sets the mended item just past the player's own ground line, by its depth plus 1, before
    // StackItem looks for a support.
    g.iGround[item] = g.pGround[p] + g.iDepth[ItemTypeOf(g, item)] + 1;
  }
  const int support = StackItem(g, item, g.pX[p], g.pGround[p]);
  if (support > 0) {
    g.pSell[p] = g.pGround[p] > g.iGround[support] ? 215 : 274;
    ChangeAnim(g, p, kAnimPlacing);
    FaceTarget(g, p, g.iX[support]);
  }
}

// Keeps a carrier in the carrying state, or lets the item go when another state took over.
void KeepCarrying(Game& g, int p) {
  if (g.pCarrying[p] == 0) return;
  const int item = SceneItem(g, g.pCarrying[p]);
  if (item == 0) {
    g.pCarrying[p] = 0;
    return;
  }
  // The setting-off step may have just put a carrier into the walking state; this turns it back to
  // carrying.
  if (g.pAnim[p] == kAnimIdle || g.pAnim[p] == kAnimWalking) ChangeAnim(g, p, kAnimCarrying);
  // In any state but lifting or carrying the item is released on both sides, so neither row still
  // points at the other.
  if (g.pAnim[p] != kAnimPickUp && g.pAnim[p] != kAnimCarrying) {
    g.pCarrying[p] = 0;
    g.iCarrier[item] = 0;
    g.iAnim[item] = 0;
  }
}

// Drops, throws or takes off the held weapon on a negative request.
void LetGoOfWeapon(Game& g, int p) {
  const int held = SceneWeapon(g, g.pHolding[p]);
  const int a = g.pAnim[p];
  if (g.pPickUp[p] >= 0 || held == 0 || g.pAnimTim[p] < 0) return;
  if (!(a == 0 || a == 10 || a == 31 || (a == 96 && g.pDT[p] <= 0))) return;
  // Worn weapons are taken off whatever the negative value; for the rest, -2 throws and other
  // negatives put down.
  if (g.weapWear[held] > 0) {
    ChangeAnim(g, p, kAnimTakeOffWorn);
  } else {
    ChangeAnim(g, p, g.pPickUp[p] == -2 ? kAnimThrow : kAnimPutDown);
  }
  g.pPickUp[p] = 0;
}

// A computer player with a burning object may set fire to what it was going to fetch.
void RiskArson(Game& g, int p) {
  if (!(g.pControl[p] == 0 || g.pMental[p] > 0) || g.pRole[p] == 3) return;
  const int a = g.pAnim[p];
  const int held = SceneWeapon(g, g.pHolding[p]);
  if (a == 40 && g.pAnimTim[p] <= 0 && held > 0 && g.weapFire[held] >= 5 && g.pPickUp[p] >= 1 &&
      g.pPickUp[p] <= 99) {
    const int item = SceneItem(g, g.pPickUp[p]);
    // The random draw comes last in the condition, so it is made only when the item can really
    // catch fire.
    if (item > 0 && g.iFire[item] <= 0 && g.iFlammable[ItemTypeOf(g, item)] > 0 && Rnd(g, 0, 1) == 0)
      ChangeAnim(g, p, kAnimSettingFire);
  }
  if (a == 44 && g.pAnimTim[p] <= 0) {
    const int w = SceneWeapon(g, g.pPickUp[p] - 100);
    const int type = WeaponTypeOf(g, w);
    if (w > 0 && g.weapFire[w] <= 0 && g.weapFlammable[type] > 0 && g.weapHolder[w] == 0 &&
        Rnd(g, 0, type <= 3 ? 12 : 4) == 0)
      ChangeAnim(g, p, kAnimSettingFire);
  }
}

// Waves, handshakes and close contacts between friends, and a computer player's gift.
void GreetFocus(Game& g, int p, int foc) {
  if (!ScenePlayer(g, foc) || foc == p) return;
  const int ch = CharOf(g, p), cf = CharOf(g, foc);
  const int rel = g.charRelationship[ch][cf];
  if (rel <= 0 || g.pAnger[p] == foc) return;
  const bool likedBack = g.charRelationship[cf][ch] > 0;
  if (TauntViable(g, p) > 0 && TauntViable(g, foc) > 0 && Facing(g, p, g.pX[foc]) &&
      Facing(g, foc, g.pX[p]) && InLine(g, p, foc, 10)) {
    const double d = std::fabs(g.pX[p] - g.pX[foc]);
    // The wave needs a gap between 50 and half the screen. Marking both directions of pAcknowledge
    // as 1 keeps the pair from waving again while the marks stand.
    if (d > 50 && d < g.screenWidth / 2.0 && Reached(g.pGround[p], g.pGround[foc], 50) &&
        g.pAcknowledge[p][foc] < 1 && g.pAnger[foc] != p) {
      g.pTauntFrame[p] = 1040;
      g.pTaunt[p] = 15;
      if (likedBack) {
        g.pTauntFrame[foc] = 1040;
        g.pTaunt[foc] = 15;
      }
      g.pAcknowledge[p][foc] = 1;
      g.pAcknowledge[foc][p] = 1;
    }
    // A mark of 1 still passes here, so a wave does not block later contact. Moves 203 and 204
    // need a gap under 50 and move 202 one between 70 and 100; at 60 nothing happens.
    if (Reached(g.pGround[p], g.pGround[foc], 10) && g.pPlatform[p] == g.pPlatform[foc] &&
        g.pAcknowledge[p][foc] < 2) {
      if (rel == 1 && likedBack && g.pAnger[foc] != p && d > 70 && d < 100) {
        ExecuteMove(g, p, foc, 202, 0);
        g.pWalkTim[p] = 0;
      } else if (d < 50) {
        ExecuteMove(g, p, foc, Rnd(g, 203, 204), 0);
      }
    }
  }
  const int held = SceneWeapon(g, g.pHolding[p]);
  const int stock = held > 0 ? g.weapStockID[held] : 0;
  // The weapon must belong to the giver's own character in the stock table, so borrowed objects
  // are not given away.
  if (g.pControl[p] == 0 && stock >= 1 && stock <= kMaxStockWeapons &&
      g.stock_weapHolder[static_cast<size_t>(stock)] == g.pChar[p] && Rnd(g, 0, 100) == 0 &&
      GiveViable(g, p, foc, 100))
    ExecuteMove(g, p, foc, 205, 0);
}

// A player out of balance lies down when spent, else falls when its state allows.
void LoseBalance(Game& g, int p) {
  if (g.pHP[p] > 0) return;
  // An uninjured, calm player with no health left lies down instead of falling. Resetting pHP to
  // 100 makes the fall test at the end fail; if neither state fits, pHP stays spent and that test
  // decides.
  if (g.pHealth[p] <= 0 && g.pInjured[p] == 0 && g.matchPromo <= 0 && g.pAnger[p] == 0) {
    if (StandingReady(g, p)) {
      ChangeAnim(g, p, kAnimLyingDown);
      g.pHP[p] = 100;
    } else if (g.pAnim[p] == kAnimAllFours && g.pDT[p] <= 0) {
      ChangeAnim(g, p, kAnimAsleep);
      g.pHP[p] = 100;
    }
  }
  if (g.pHP[p] <= 0 && CollapseViable(g, p)) TriggerFall(g, p);
}

}  // namespace

// Turns the player's command fields into actions: walking, strikes, grabs, object handling,
// greetings, falls, queued gestures and crying fits.
void TranslateInput(Game& g, int p) {
  p = SafePlayer(p);
  const int foc = SafePlayer(g.pFoc[p]);
  // Conversation.
  if (g.matchPromo > 0) {
    g.pAttack[p] = 0;
    g.pGrapple[p] = 0;
    if (g.pControl[p] > 0) {
      g.pPickUp[p] = 0;
      // Once the conversation is under way, human players are pinned by making their own position
      // the target, unless pMental is above 0.
      if (g.pMental[p] <= 0 && (g.promoTim > 0 || g.promoPage > 1 || g.negStage > 0)) {
        g.pTX[p] = g.pX[p];
        g.pTY[p] = g.pY[p] - g.optOffsetY;
      }
    }
  }
  // Forced run, dizziness, blindness.
  if (g.pRun[p] > 1 || g.pDizzy[p] > 0 || g.pBlind[p] > 0) {
    g.pAttack[p] = 0;
    g.pGrapple[p] = 0;
    g.pPickUp[p] = 0;
    g.pTaunt[p] = 0;
  }
  // Run point.
  if (g.pRunX[p] != 0 && g.pRunY[p] != 0) {
    g.pTX[p] = g.pRunX[p];
    g.pTY[p] = g.pRunY[p];
    if (g.pRun[p] < 1) g.pRun[p] = 1;
    const int a = g.pAnim[p];
    // The run ends on arrival, but also when the player is blocked, stunned or in any state other
    // than 0 or 10. The target then moves to the player's feet, so the setting-off step below does
    // not start a walk.
    if (Arrived(g, p, g.pRunX[p], g.pRunY[p]) || g.pFrictionX[p] > 10 || g.pNowhere[p] > 10 || g.pRun[p] == 2 ||
        (a != 0 && a != 10) || g.pDizzy[p] > 0 || g.pBlind[p] > 0) {
      g.pRun[p] = 0;
      g.pRunX[p] = 0;
      g.pRunY[p] = 0;
      g.pTX[p] = g.pX[p];
      g.pTY[p] = g.pY[p] - g.optOffsetY;
    }
  }
  // Setting off, again on every frame of a walk that has not arrived.
  {
    const int a = g.pAnim[p];
    // A satisfied computer player stays put unless its run is forced (pRun above 1).
    if (((a == 0 && g.pAnimTim[p] >= 0) || a == 10) && g.pDizzy[p] <= 0 && g.pSink[p] == 0 &&
        !Arrived(g, p, g.pTX[p], g.pTY[p]) && (g.pSatisfied[p] <= 0 || g.pControl[p] > 0 || g.pRun[p] > 1))
      ChangeAnim(g, p, kAnimWalking);
  }
  bool tookOff = false;
  if (g.pAttack[p] > 0) {
    // The refined command is written back, so later readers of pAttack see the final choice.
    g.pAttack[p] = RefineAttack(g, p, foc, g.pAttack[p]);
    // A leap takes the place of the strike. Touch players on a platform are not sent into one
    // here.
    if (g.pPlatform[p] > 0 && g.pControl[p] != 2) tookOff = TakeOff(g, p, foc);
  }
  if (g.pAttack[p] > 0 && g.pAnimTim[p] >= 0 && !tookOff) {
    const int code = ChooseStrike(g, p, foc, g.pAttack[p]);
    if (code != 0) ChangeAnim(g, p, code);
  }
  StartGrapple(g, p, foc);
  LiftItem(g, p);
  TakeWeapon(g, p);
  PutItemDown(g, p);
  KeepCarrying(g, p);
  // A pay phone goes back on its hook when its holder stops using it.
  {
    const int held = SceneWeapon(g, g.pHolding[p]);
    const int a = g.pAnim[p];
    // Asks for a put-down with -1, which LetGoOfWeapon carries out next, so this has to come
    // before it. Gestures 1074 and 1075 do not count as using the phone.
    if (g.gamLocation == 12 && held > 0 && g.weapStacked[held] < 0 && g.pCarrying[p] == 0 &&
        (g.pTaunt[p] <= 0 || g.pTauntFrame[p] == 1074 || g.pTauntFrame[p] == 1075) &&
        (g.matchPromo <= 0 || FindActor(g, p) == 0) && (a == 0 || a == 10))
      g.pPickUp[p] = -1;
  }
  LetGoOfWeapon(g, p);
  if (g.pSetFire[p] >= 10 && g.pCarrying[p] == 0 && StandingReady(g, p)) {
    ChangeAnim(g, p, kAnimSettingFire);
    g.pSetFire[p] = 0;
  }
  RiskArson(g, p);
  GreetFocus(g, p, foc);
  LoseBalance(g, p);
  // Queued reaction.
  if (g.pReaction[p] != 0 && TauntViable(g, p) > 0) {
    g.pTaunt[p] = 30;
    g.pTauntFrame[p] = g.pReaction[p];
    g.pReaction[p] = 0;
    if (g.matchPromo > 0 && (g.pTauntFrame[p] == 1056 || g.pTauntFrame[p] == 1069)) g.pTaunt[p] += Rnd(g, 0, 50);
  }
  // Crying fit.
  {
    const int a = g.pAnim[p];
    // Crying needs pMental at exactly 0 and then sets it to a random 250 to 750, so a new fit
    // cannot start until that has run down.
    if (g.pMind[p] <= 0 && g.pHealth[p] > 0 && g.pMental[p] == 0 && a != 102 &&
        (TauntViable(g, p) > 0 || a == 93 || a == 94)) {
      ProduceSound(g, g.charGender[CharOf(g, p)] > 0 ? g.sFemCry : g.sCry, g.pX[p], g.pY[p], 1);
      ChangeAnim(g, p, kAnimCrying);
      g.pMental[p] = Rnd(g, 250, 750);
    }
  }
}

// Whether the human driving the player holds a direction.
int DirPressed(Game& g, int p) {
  p = SafePlayer(p);
  bool pressed;
  if (g.pControl[p] == 2) {
    pressed = g.cTouch[1] > 0 || g.cTouch[2] > 0;
  } else {
    // An invalid port falls back to row 0, which keeps the table reads in range.
    const int port = g.pGamepad[p] >= 0 && g.pGamepad[p] <= 4 ? g.pGamepad[p] : 0;
    pressed = g.padLeft[port] > 0 || g.padRight[port] > 0 || g.padUp[port] > 0 || g.padDown[port] > 0;
  }
  const int a = g.pAnim[p];
  // On the floor or groggy, an attack request or a negative cPinch cancels the direction, so the
  // same input is not counted as movement too.
  if (a >= 93 && a <= 96) {
    if (g.pAttack[p] > 0) pressed = false;
    if (g.pControl[p] == 2 && g.cPinch < 0) pressed = false;
  }
  return pressed ? 1 : 0;
}

// Whether the human driving the player gives any command.
int ActionPressed(Game& g, int p) {
  p = SafePlayer(p);
  const int a = g.pAnim[p];
  // Any nonzero pick-up value counts, as letting go is asked for with negatives.
  bool pressed = g.pGrapple[p] > 0 || g.pAttack[p] > 0 || g.pRun[p] > 0 || g.pPickUp[p] != 0;
  const int port = g.pGamepad[p] >= 0 && g.pGamepad[p] <= 4 ? g.pGamepad[p] : 0;
  if (g.pControl[p] == 1 && g.padTaunt[port] > 0 && a >= 90 && a <= 94) pressed = true;
  if (g.pControl[p] == 2 && (g.cTouch[1] > 0 || g.cTouch[2] > 0)) pressed = true;
  // Placed after the positive tests so that it overrides them, touches included.
  if (a >= 93 && a <= 96) {
    if (g.pAttack[p] > 0) pressed = false;
    if (g.pControl[p] == 2 && g.cPinch < 0) pressed = false;
  }
  // A shot from a seat keeps the seat.
  if (a == 4 && g.pSeat[p] > 0 && g.weapGun[HeldType(g, p)] > 0 && g.pAttack[p] > 0) pressed = false;
  return pressed ? 1 : 0;
}

// Decides once per scene which players the humans drive and on which port.
void AssignControls(Game& g) {
  if (g.optControl <= 0) return;
  const int kind = g.optControl == 2 ? 2 : 1;
  const int user = g.matchPlayer;
  if (ScenePlayer(g, user)) {
    g.pControl[user] = kind;
    g.pGamepad[user] = 0;
    // With optGamepad set, a touch user is moved to control 1 on port 1.
    if (kind == 2 && g.optGamepad > 0) {
      g.pControl[user] = 1;
      g.pGamepad[user] = 1;
    }
  }
  const bool multi = g.optMultiplayer > 0 && g.padConnected[1] > 0;
  // Pad 1 goes to a second human when the user is on control 1. When the user's kind is touch and
  // no second pad is connected, the extra human gets port 0 instead.
  if (multi && g.optDevice <= 1) {
    if (kind == 1) {
      const int h = IncludeHuman(g);
      if (h > 0) {
        g.pControl[h] = 1;
        g.pGamepad[h] = 1;
      }
    } else if (g.padConnected[2] == 0) {
      const int h = IncludeHuman(g);
      if (h > 0) {
        g.pControl[h] = 1;
        g.pGamepad[h] = 0;
      }
    }
  }
  if (multi) {
    // Ports are served in rising order, and a result of 0 from IncludeHuman leaves that port
    // without a player.
    for (int port = 2; port <= 4; ++port) {
      if (g.padConnected[port] == 0) continue;
      const int h = IncludeHuman(g);
      if (h > 0) {
        g.pControl[h] = 1;
        g.pGamepad[h] = port;
      }
    }
  }
  if (g.optMultiplayer <= 0) return;
  for (int v = 1; v <= g.no_plays && v <= kMaxPlayers; ++v) {
    if (v == user || g.pControl[v] <= 0) continue;
    Trace(g, "Identified " + g.charName[CharOf(g, v)] + " as P" + std::to_string(v));
    // Players on a platform or seat are left where they are, since moving them would part them
    // from it.
    if (g.pPlatform[v] == 0 && g.pSeat[v] == 0) {
      const std::string keeping = "Keeping P" + std::to_string(v) + " on screen";
      if (g.pX[v] < 25) {
        g.pX[v] = 25;
        Trace(g, keeping);
      }
      // Keeps a margin of 25 at each side: in an arena 800 wide, a player at 790 is moved to 775.
      if (g.pX[v] > g.arenaWidth - 25) {
        g.pX[v] = g.arenaWidth - 25;
        Trace(g, keeping);
      }
      if (g.pY[v] > g.arenaHeight) {
        g.pY[v] = g.arenaHeight;
        // The ground line has to follow pY, or the player would be left with a height from its old
        // place.
        g.pGround[v] = g.pY[v];
        Trace(g, keeping);
      }
    }
    g.pLabelTim[v] = 50;
  }
}
