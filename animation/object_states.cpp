/*
 * Plays the states in which a player lifts, carries, takes, throws, lights or uses an object, one
 * frame per call. Each handler reads the tick in pAnimTim, shows the pose for that stretch, does
 * its real work at a fixed tick and ends by changing the code. pPickUp names the target, an item
 * slot as it stands or 100 plus a scene weapon slot, and pOldAnim tells some handlers which
 * posture to return to. The two functions at the end choose the handler from pAnim; ObjectHandling
 * tests it again after some handlers, so a state started there can run in the same frame.
 */
#include "animation/object_states.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "animation/conversation_calls.h"
#include "animation/facing.h"
#include "animation/grapple_calls.h"
#include "animation/player_calls.h"
#include "animation/posture.h"
#include "animation/strike_calls.h"
#include "characters/pose_tables.h"
#include "characters/scene_calls.h"
#include "animation/object_calls.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/sound.h"
#include "shell/trace.h"

namespace {

constexpr int kButtonPlayer = 1, kTouchPlayer = 2;
constexpr int kRoleWarden = 3;
constexpr int kStatStrength = 2;
// Ticks below 100 are the wind-up and those from 100 on the release, so letting go simply jumps
// the timer to 100. A wind-up that lasts until tick 100 releases by itself.
constexpr int kThrowPhase = 100;

// A direction of 0 counts as 1, so a speed or distance multiplied by it never vanishes.
int Dir(const Game& g, int p) { return g.pDir[p] < 0 ? -1 : 1; }
// Closes a tenth of the remaining gap each frame: from 20 away the first step is 2, the next 1.8.
void SlideToStagger(Game& g, int p) { g.pX[p] += (g.pStagger[p] - g.pX[p]) / 10; }

// One step of the feet toward a floor line.
void StepToward(Game& g, int p, double ground) {
  // Both tests run in turn, so a gap under 1 stays as it is: from 299.5 toward 300 the first line
  // gives 300.5 and the second takes it back.
  if (g.pY[p] < ground) g.pY[p] += 1;
  if (g.pY[p] > ground) g.pY[p] -= 1;
}

// The stoop of a pick-up: down, reaching low, rising and standing.
void Stoop(Game& g, int p, int t) {
  if (t <= 3) Pose(g, p, kPoseStoop, 3);
  if (BetweenInclusive(t, 4, 7)) Pose(g, p, kPoseOneKnee, 2);
  if (BetweenInclusive(t, 8, 10)) Pose(g, p, kPoseReachDown, 2);
  if (BetweenInclusive(t, 11, 14)) Pose(g, p, kPoseStanding, 4);
  if (t == 1) ProduceSound(g, g.sSwing, g.pX[p], g.pY[p], 0.25);
}

// A broken item counts as low whatever its type's height. PickUpItem lifts low items at tick 6 and
// tall ones at tick 3.
bool LowItem(const Game& g, int v) {
  const int t = ItemTypeOf(g, v);
  return g.iBroken[v] > 0 || g.iHeight[t] < 45;
}

// Starts the carry and ties player and item together through pCarrying and iCarrier, which must
// agree. The caller has checked that the item has no carrier yet.
void Lift(Game& g, int p, int v) {
  const int t = ItemTypeOf(g, v);
  ProduceSound(g, g.sItem, g.pX[p], g.pY[p], 0.5);
  ChangeAnim(g, p, kAnimCarrying);
  g.pPickUp[p] = 0;
  // Carrying stands still until tick 4, so starting at -3 makes the player wait longer before
  // moving off with a broken item. It is set after ChangeAnim so that the new code cannot
  // overwrite it.
  if (g.iBroken[v] > 0) g.pAnimTim[p] = -3;
  if (g.iAnim[v] == 0) WobbleItem(g, v);
  g.pCarrying[p] = v;
  g.iCarrier[v] = p;
  if (g.iSeat[t] == 1 || t == kItemTelevision) g.iDir[v] = Dir(g, p);
  const int held = HeldWeapon(g, p);
  if (g.pControl[p] == kTouchPlayer && g.pRole[p] != kRoleWarden && held > 0 && g.weapFire[held] > 0) IgniteItem(g, v);
  const int id = g.iStockID[v];
  // A computer player takes the item home when its origin is in this location and it stands more
  // than 20 off in x or more than 10 off in floor line. Its agenda is cleared and its target
  // becomes the origin.
  if (g.pControl[p] == 0 && id > 0 && id <= kMaxStockItems && g.stock_iOrigin[id] == g.gamLocation &&
      (std::fabs(g.iX[v] - g.stock_iOriginX[id]) > 20 || std::fabs(g.iGround[v] - g.stock_iOriginY[id]) > 10)) {
    g.pAgenda[p] = g.pOldAgenda[p] = 0;
    g.pTX[p] = g.stock_iOriginX[id];
    // Carrying compares pY - 40 with pTY, so the 40 cancels out there and the carrier stops about
    // 13 short of the origin's floor line: for an origin at 300 the target is 247 and the feet end
    // near 287.
    g.pTY[p] = g.stock_iOriginY[id] - 40 - 13;
    if (Tracing(g)) {
      Trace(g, "Moving item" + std::to_string(v) + " back to X: " + std::to_string(TruncInt(g.stock_iOriginX[id])) +
                 " Y: " + std::to_string(TruncInt(g.stock_iOriginY[id])));
    }
  }
  DisturbTV(g, p, v);
  if (g.iBroken[v] > 0) return;
  // Whoever stands on the item, shown by a platform of 100 plus its slot, may be toppled as it is
  // lifted, if the rounded draw gives 0 and CollapseViable agrees. A broken item has already
  // returned above.
  for (int o = 1; o <= std::min(g.no_plays, kMaxPlayers); ++o) {
    if (o == p || g.pPlatform[o] != 100 + v) continue;
    if (TruncInt(Round(RandomDecimal(g, 0, 1))) == 0 && CollapseViable(g, o)) {
      ImpactChecks(g, 0, o);
      ChangeAnim(g, o, kAnimIdle);
      g.pHP[o] = 0;
    }
  }
}

void PickUpItem(Game& g, int p) {
  const int t = g.pAnimTim[p];
  const int v = SceneItem(g, g.pPickUp[p]);
  Stoop(g, p, t);
  if (t <= 3 && v > 0 && !LowItem(g, v) && g.pPlatform[p] == 0) {
    // A tall item replaces the first stoop with a reach chosen by distance. With the player at
    // 400, an item at 440 is reached for from afar, while one at 420 is judged by its floor line
    // instead.
    if (std::fabs(g.pX[p] - g.iX[v]) > 30) {
      Pose(g, p, kPoseReachFar, 3);
    } else if (g.iGround[v] < g.pGround[p]) {
      Pose(g, p, kPoseLiftFromBelow, 3);
    } else {
      Pose(g, p, kPoseLanding, 4);
    }
  }
  if (t == 7) StepSound(g, p, RandomDecimal(g, 0, 1) / 4);
  SlideToStagger(g, p);
  if (v > 0 && g.pPlatform[p] == 0 && g.pCarrying[p] == 0) {
    if (t <= 7) StepToward(g, p, g.iGround[v]);
    // The carrier test keeps the player from taking an item that someone else lifted during the
    // stoop. Without a lift the stoop plays out empty-handed and the target is cleared at tick 15.
    if (((t == 3 && !LowItem(g, v)) || t == 6) && g.iCarrier[v] == 0) {
      Lift(g, p, v);
      return;
    }
  }
  if (t >= 15) {
    ChangeAnim(g, p, kAnimIdle);
    g.pPickUp[p] = 0;
  }
}

void Carrying(Game& g, int p) {
  const int v = SceneItem(g, g.pCarrying[p]);
  if (v == 0) {
    ChangeAnim(g, p, kAnimIdle);
    return;
  }
  const int it = ItemTypeOf(g, v);
  Pose(g, p, kPoseCarryFurniture, 4);
  // Narrow items and steps are held with the arms raised by 20. A broken one is not, except the
  // trashcan, whose forearms are also turned back by the same 20.
  if (g.iWidth[it] < 60 || it == kItemSteps) {
    if (g.iBroken[v] == 0 || it == kItemTrashcan) {
      g.pLimbOffsetA[p][kRightBicep] -= 20;
      g.pLimbOffsetA[p][kLeftBicep] -= 20;
    }
    if (it == kItemTrashcan) {
      g.pLimbOffsetA[p][kRightForearm] += 20;
      g.pLimbOffsetA[p][kLeftForearm] += 20;
    }
  }
  if (g.pAnimTim[p] < 4) return;
  bool moving = false;
  if (std::fabs(g.pY[p] - 40 - g.pTY[p]) > 1) {
    g.pY[p] += g.pY[p] - 40 < g.pTY[p] ? 1 : -1;
    moving = true;
  }
  // A gap of 1 or less counts as arrived, so the step of 2 cannot swing back and forth: from 1.5
  // away it lands 0.5 past the target and stops.
  if (std::fabs(g.pX[p] - g.pTX[p]) > 1) {
    g.pX[p] += g.pX[p] < g.pTX[p] ? 2 : -2;
    moving = true;
  }
  if (!moving) return;
  // The stride counter runs from 1 to 17 and back to 1. The left leg lifts at 4 to 8 and the right
  // at 12 to 16, with a footstep at the end of each lift, at 8 and 16.
  const int c = g.pWalkTim[p], step = 4;
  if (c > 2 * step) g.pLimbOffsetA[p][kHead] -= 25;
  if (BetweenInclusive(c, step, 2 * step)) {
    g.pLimbA[p][kLeftFoot] = 45;
    g.pLimbA[p][kLeftThigh] = -25;
  }
  if (BetweenInclusive(c, 3 * step, 4 * step)) {
    g.pLimbA[p][kRightFoot] = 45;
    g.pLimbA[p][kRightThigh] = -25;
  }
  if ((c == 2 * step || c == 4 * step) && g.optSound > 0) StepSound(g, p, RandomDecimal(g, 0, 1) / 4);
  if (c == 1 && g.iAnim[v] == 0) WobbleItem(g, v);
  if (c > 4 * step) g.pWalkTim[p] = 0;
  ++g.pWalkTim[p];
  g.pSpeaking[p] = 1;
  // Only the user's player pays for the load and gains from it, and only on frames that moved,
  // since standing still returned earlier.
  if (p == g.matchPlayer) {
    if (Rnd(g, 0, 200) == 0) ChangeStat(g, CharOf(g, p), kStatStrength, 1);
    g.pHealth[p] -= Rnd(g, 0, 1);
  }
}

void Placing(Game& g, int p) {
  // pSell must already hold the pose to show for the first three ticks. It is cleared at the end
  // so the pose does not linger in later states.
  Pose(g, p, g.pAnimTim[p] > 3 ? kPoseStanding : g.pSell[p], 3);
  if (g.pAnimTim[p] >= 6) {
    ChangeAnim(g, p, kAnimIdle);
    g.pSell[p] = 0;
  }
}

void Repairing(Game& g, int p) {
  const int t = g.pAnimTim[p];
  Stoop(g, p, t);
  if (t == 7) StepSound(g, p, RandomDecimal(g, 0, 1) / 4);
  // The user is paid once, at tick 8, but loses 2 health on every frame, about 30 over the whole
  // stoop. The item itself is not changed here.
  if (p == g.matchPlayer) {
    if (t == 8) EarnMoney(g, 5);
    g.pHealth[p] -= 2;
  }
  if (t >= 15) ChangeAnim(g, p, kAnimIdle);
}

// The legs of a player who picks up or throws from a crouch or on all fours.
void CrouchedLegs(Game& g, int p) {
  if (BetweenInclusive(g.pOldAnim[p], 93, 98)) g.pLowerFrame[p] = kPoseCrouched;
}

// Takes a loose or held object from the floor, with a single try at tick 6. The player returns to
// the posture it came from, so a groggy one stays down and neither steps nor slides toward the
// object.
void Taking(Game& g, int p) {
  const int t = g.pAnimTim[p];
  const int w = SceneWeapon(g, g.pPickUp[p] - 100);
  const bool groggy = g.pOldAnim[p] == kAnimGroggy;
  if (t <= 3) Pose(g, p, kPoseStoop, 3);
  if (t == 1) ProduceSound(g, g.sSwing, g.pX[p], g.pY[p], 0.25);
  if (BetweenInclusive(t, 4, 7)) Pose(g, p, kPoseOneKnee, 2);
  if (t == 6) StepSound(g, p, RandomDecimal(g, 0, 1) / 4);
  if (g.pHolding[p] == 0 && w > 0) {
    if (t <= 6 && !groggy) StepToward(g, p, g.weapGround[w]);
    // A negative weapStacked marks a hooked object, which this state leaves alone; Snatching has
    // no such test.
    if (t == 6 && WeaponRange(g, p, w, g.pX[p], g.pY[p], 10) && g.weapStacked[w] >= 0) {
      SnatchWeapon(g, p, g.weapHolder[w], w);
      if (g.pControl[p] == kTouchPlayer && g.cPinch > 0) IgniteWeapon(g, w);
    }
  }
  // With the object in hand the low reach is skipped: tick 8 becomes 11 and the rise starts at
  // once. The timer is read again below because of this jump.
  if (g.pHolding[p] > 0 && BetweenInclusive(g.pAnimTim[p], 8, 10)) g.pAnimTim[p] = 11;
  const int now = g.pAnimTim[p];
  if (BetweenInclusive(now, 8, 10)) Pose(g, p, kPoseReachDown, 2);
  if (BetweenInclusive(now, 11, 13)) {
    const int old = g.pOldAnim[p];
    int pose = kPoseStanding;
    if (old == 95 || old == 96 || old == kAnimPerched) pose = kPoseCrouched;
    if (old == 93 || old == 94) pose = kPoseAllFours;
    Pose(g, p, pose, 3);
  }
  if (!groggy) SlideToStagger(g, p);
  if (now >= 14) {
    // Returning to an old code that is itself the taking state would start the stoop over, so that
    // case goes to idle.
    ChangeAnim(g, p, g.pOldAnim[p] == kAnimTaking ? kAnimIdle : g.pOldAnim[p]);
    g.pPickUp[p] = 0;
  }
}

void PuttingDown(Game& g, int p) {
  const int t = g.pAnimTim[p];
  const int w = HeldWeapon(g, p);
  const int old = g.pOldAnim[p];
  const bool hooked = w > 0 && g.weapStacked[w] < 0;
  if (t <= 2) {
    Pose(g, p, kPosePutDown, 3);
    if (old == 95 || old == 96 || old == kAnimPerched) g.pLowerFrame[p] = kPoseCrouched;
    if (old == 93 || old == 94) Pose(g, p, kPoseCrawling, 3);
    if (hooked) {
      Pose(g, p, kPoseGiving, 3);
      // The slot number gives the hook's place on the wall: a weapStacked of -2 faces x 1100 + 156
      // = 1256.
      FaceTarget(g, p, 1100 + 78 * std::abs(g.weapStacked[w]));
    }
  }
  // Before dropping the object, the player offers it to the first empty-handed player, by slot,
  // who can receive it. Crawlers and holders of a hooked object skip this. ExecuteMove then takes
  // over both players, hence the return.
  if (t <= 1 && w > 0 && g.pAnimFrame[p] != kPoseCrawling && !hooked) {
    const int range = g.matchPromo > 0 ? 125 : 80;
    for (int v = 1; v <= std::min(g.no_plays, kMaxPlayers); ++v) {
      if (g.pHolding[v] != 0 || !GiveViable(g, p, v, range)) continue;
      ExecuteMove(g, p, v, kAnimGiving, 0);
      return;
    }
  }
  // At a risk of 1000 the odds are 1001 in 1000, so the drop is certain.
  if (t == 2) DropWeapon(g, p, 1000);
  if (t >= 3) ChangeAnim(g, p, old == kAnimPutDown ? kAnimIdle : old);
}

void Throwing(Game& g, int p) {
  const int t = g.pAnimTim[p];
  const bool basket = BasketViable(g, p) > 0;
  if (t < kThrowPhase) {
    Pose(g, p, basket ? kPoseShotWindUp : kPoseThrowWindUp, 3);
    if (t <= 3) CrouchedLegs(g, p);
    FaceTarget(g, p, g.pTX[p]);
    g.pStagger[p] = g.pX[p] + 20 * Dir(g, p);
    // Charge starts at 1 and gains 1 a frame up to 10, so holding longer than that adds nothing.
    g.pCharge[p] = t <= 1 ? 1 : std::min(10, g.pCharge[p] + 1);
    // A player with pMental above 0 is treated like a computer one: it throws after tick 3 with a
    // random charge of 2 to 10, whatever the controls say.
    const bool human = g.pMental[p] == 0 && (g.pControl[p] == kButtonPlayer || g.pControl[p] == kTouchPlayer);
    const bool released = g.pControl[p] == kButtonPlayer ? g.pPickUp[p] == 0 : g.cTouch[1] == 0;
    if (human && released && t > 1) {
      g.pAnimTim[p] = kThrowPhase;
      Trace(g, "Charge=" + std::to_string(g.pCharge[p]));
    }
    if (!human && t > 3) {
      g.pAnimTim[p] = kThrowPhase;
      g.pCharge[p] = Rnd(g, 2, 10);
    }
    return;
  }
  if (t == 101) ProduceSound(g, g.sSwing, g.pX[p], g.pY[p], 0.5);
  if (BetweenInclusive(t, 101, 103)) Pose(g, p, basket ? kPoseShotRelease : kPoseThrowRelease, 2);
  const int w = HeldWeapon(g, p);
  if (t == 102 && w > 0) {
    const int type = WeaponTypeOf(g, w);
    const int charge = std::clamp(g.pCharge[p], 1, 10);
    g.pHolding[p] = 0;
    g.weapHolder[w] = 0;
    g.weapOldX[w] = g.pX[p];
    // A shot at the hoop goes higher and shorter than a throw. At charge 10 the shot draws gravity
    // from -20 to -35 and flight from 5 to 15, while the throw draws -10 to -20 and flies at 25.
    if (g.pAnimFrame[p] == kPoseShotRelease) {
      g.weapGravity[w] = -Rnd(g, 20, 25 + charge);
      g.weapFlight[w] = Rnd(g, 5, 5 + charge) * Dir(g, p);
    } else {
      g.weapGravity[w] = -Rnd(g, 10, 10 + charge);
      g.weapFlight[w] = (15 + charge) * Dir(g, p);
      if (type == kWeapFootball || type == kWeapBasketball || type == kWeapAmericanFootball) {
        g.pMind[p] += 10 * charge;
      }
    }
    if (g.weapBall[type] == 0) g.weapTargetAngle[w] = 0;
    // The thrower's own flag is cleared and everyone else's set, so the object can hit others but
    // not the one who threw it.
    for (int v = 0; v <= kMaxPlayers; ++v) g.pWeapSting[v][w] = v == p ? 0 : 1;
    AlertToItem(g, p, 0, 100 + w);
  }
  if (BetweenInclusive(t, 104, 106)) Pose(g, p, basket ? kPoseShotFollow : kPosePunchDrawn, 2);
  if (g.pAnimFrame[p] == kPoseShotRelease) g.pHealth[p] -= 1;
  SlideToStagger(g, p);
  if (t >= 107) {
    Pose(g, p, kPoseStanding, 2);
    ChangeAnim(g, p, kAnimIdle);
  }
}

void Snatching(Game& g, int p) {
  if (g.pAnimTim[p] < 1) g.pAnimTim[p] = 1;
  const int t = g.pAnimTim[p];
  const int w = SceneWeapon(g, g.pPickUp[p] - 100);
  if (t <= 3) {
    Pose(g, p, kPoseThrowWindUp, 2);
    CrouchedLegs(g, p);
  }
  if (t == 4) ProduceSound(g, g.sSwing, g.pX[p], g.pY[p], 0.25);
  if (BetweenInclusive(t, 4, 6)) {
    Pose(g, p, kPoseThrowRelease, 2);
    // The lower the object, the further the arm and body bend. At scale 100, an object 60 above
    // the feet gives 40, and one 100 or more above gives 0; with no object the whole scale is
    // used.
    const double reach = std::max(0.0, g.pScale[p] - (g.pY[p] - (w > 0 ? g.weapY[w] : g.pY[p])));
    g.pLimbOffsetA[p][kRightBicep] += reach;
    g.pLimbOffsetA[p][kBody] += reach;
  }
  SlideToStagger(g, p);
  if (g.pHolding[p] == 0 && w > 0) {
    if (t <= 5) StepToward(g, p, g.weapGround[w]);
    if (t == 5 && WeaponRange(g, p, w, g.pX[p], g.pY[p], 10)) {
      SnatchWeapon(g, p, g.weapHolder[w], w);
      // A steel chair goes straight to the shoulder instead of finishing the grab. ObjectHandling
      // tests for that code after this handler, so it begins in the same frame.
      if (HeldGrip(g, p) == kGripSteelChair) {
        ChangeAnim(g, p, kAnimShouldering);
        return;
      }
    }
  }
  if (t == 5) StepSound(g, p, RandomDecimal(g, 0, 1) / 4);
  if (BetweenInclusive(t, 7, 9)) Pose(g, p, kPosePunchDrawn, 2);
  if (t >= 10) {
    ChangeAnim(g, p, kAnimIdle);
    Pose(g, p, kPoseStanding, 2);
    g.pPickUp[p] = 0;
    const int held = HeldWeapon(g, p);
    if (g.gamLocation == kMainHall && held > 0 && g.weapStacked[held] < 0) FakePhoneCall(g, p);
  }
}

void Shouldering(Game& g, int p) {
  const int t = g.pAnimTim[p];
  if (t <= 3) Pose(g, p, kPoseSwingUp, 2);
  if (BetweenInclusive(t, 4, 7)) Pose(g, p, kPoseHeaveUp, 3);
  if (t >= 8) Pose(g, p, kPoseSteelChair, 3);
  if (t >= 9) ChangeAnim(g, p, kAnimIdle);
}

void SettingFire(Game& g, int p) {
  const int t = g.pAnimTim[p];
  if (t == 1) ProduceSound(g, g.sSwing, g.pX[p], g.pY[p], 0.25);
  if (t <= 4) {
    Pose(g, p, kPoseOneKnee, 3);
    // pSting at 1 means nothing has been lit yet. It must be set before the tick 4 work, which
    // clears it at the first success so that one strike lights one thing.
    g.pSting[p] = 1;
  }
  if (t == 4) {
    ProduceSound(g, g.sExpire, g.pX[p], g.pY[p], 0.5);
    const bool driven = g.pControl[p] == 0 || g.pMental[p] > 0;
    const int held = HeldWeapon(g, p);
    // Lighting an item needs a burning object in the hand. The search for loose objects below has
    // no such need, and runs only if no item caught fire.
    if (held > 0 && g.weapFire[held] > 0) {
      const int v = NearestItem(g, p, g.pX[p], g.pGround[p], 30);
      if (v > 0 && g.iFire[v] <= 0 && g.iFlammable[ItemTypeOf(g, v)] > 0 && g.iCarrier[v] == 0 &&
          Facing(g, p, g.iX[v])) {
        IgniteItem(g, v);
        g.pSting[p] = 0;
        if (driven && Rnd(g, 0, 1) == 0) g.pPickUp[p] = v;
      }
    }
    for (int w = 1; g.pSting[p] == 1 && w <= std::min(g.no_weaps, kMaxWeapons); ++w) {
      if (g.weapFire[w] > 0 || g.weapFlammable[WeaponTypeOf(g, w)] <= 0 || g.weapHolder[w] != 0) continue;
      if (!WeaponRange(g, p, w, g.pX[p], g.pY[p], 10) || !Facing(g, p, g.weapX[w])) continue;
      IgniteWeapon(g, w);
      g.pSting[p] = 0;
      // A computer player goes on to pick up what it lit; 100 + w is the form in which Taking and
      // Snatching read the target.
      if (driven) g.pPickUp[p] = 100 + w;
      g.weapOldHolder[w] = p;
      AlertToItem(g, p, 0, 100 + w);
    }
  }
  if (t >= 5) Pose(g, p, kPoseStanding, 3);
  if (t >= 8) ChangeAnim(g, p, kAnimIdle);
}

void StrapOn(Game& g, int p) {
  const int w = HeldWeapon(g, p);
  // Poses come in pairs, resting and moving: wear 1 shows 361, 360, 361, other objects 363, 362,
  // 363.
  const int s = w > 0 && g.weapWear[w] == 1 ? 360 : 362;
  const int t = g.pAnimTim[p];
  if (t <= 4) Pose(g, p, s + 1, 3);
  if (BetweenInclusive(t, 5, 10)) Pose(g, p, s, 5);
  if (BetweenInclusive(t, 11, 16)) Pose(g, p, s + 1, 5);
  if (t >= 16) ChangeAnim(g, p, kAnimIdle);
}

void TakeOff(Game& g, int p) {
  const int t = g.pAnimTim[p];
  if (t <= 3) {
    Pose(g, p, kPoseDancing, 3);
  } else {
    Pose(g, p, kPoseStanding, 3);
    const int w = HeldWeapon(g, p);
    // From tick 4 the object is no longer worn, but it stays in the hand.
    if (w > 0) g.weapWear[w] = 0;
  }
  if (t >= 6) ChangeAnim(g, p, kAnimIdle);
}

void Showing(Game& g, int p) {
  Pose(g, p, kPoseShowing, 3);
  // Showing is a small gamble: risk 1 means a 2 in 1000 chance each frame that the object slips,
  // doubled for a steel chair.
  DropWeapon(g, p, 1);
  if (g.pAnimTim[p] >= 4) {
    ChangeAnim(g, p, kAnimIdle);
    // Idle starts five ticks behind zero; the line follows ChangeAnim so that the change of code
    // cannot undo it.
    g.pAnimTim[p] = -5;
  }
}

void Pocketing(Game& g, int p) {
  const int t = g.pAnimTim[p];
  Pose(g, p, BetweenInclusive(t, 5, 10) ? 1081 : 1082, 3);
  const int w = HeldWeapon(g, p);
  // The object is removed at tick 8 whoever holds it and whatever it is, but only the user is
  // paid: 5 to 50 for coins, 5 to 100 for cash. The type is read before the removal.
  if (t == 8 && w > 0) {
    const int type = WeaponTypeOf(g, w);
    if (p == g.matchPlayer && type == kWeapBagOfCoins) {
      EarnMoney(g, Rnd(g, 1, 10) * 5);
      g.pMind[p] += 250;
    }
    if (p == g.matchPlayer && type == kWeapCash) {
      EarnMoney(g, Rnd(g, 1, 20) * 5);
      g.pMind[p] += 500;
    }
    RemoveWeapon(g, w);
  }
  if (t >= 13) {
    ChangeAnim(g, p, kAnimIdle);
    g.pAnimTim[p] = -5;
  }
}

void Vending(Game& g, int p) {
  const int t = g.pAnimTim[p];
  if (t <= 4) Pose(g, p, kPoseVending, 3);
  if (t == 4) StepSound(g, p, 0.5);
  if (BetweenInclusive(t, 5, 9)) Pose(g, p, kPoseVendingPress, 3);
  if (t == 9) {
    // The bank is tested whoever presses the button, so below 5 nobody gets anything from the
    // machine, just a sound.
    if (g.gamBank < 5) {
      ProduceSound(g, g.weapSound[kWeapGun], g.pX[p], g.pY[p], 0.5);
    } else {
      ProduceSound(g, g.sCash, g.pX[p], g.pY[p], 1);
      const int m = VendingVicinity(g, p);
      Trace(g, "Vending machine = " + std::to_string(m));
      if (m > 0) {
        // The user pays only for what the machine gives out.
        const int made = CreateWeapon(g, Rnd(g, 41, 48), 0, g.iX[m], g.iY[m] - 75, g.iGround[m] + Rnd(g, 5, 30),
                                      TruncInt(RndOr(g, -1, 1)));
        if (made > 0 && p == g.matchPlayer) EarnMoney(g, -5);
      }
    }
  }
  if (t >= 10) Pose(g, p, kPoseVending, 3);
  if (t >= 14) ChangeAnim(g, p, kAnimIdle);
}

void Reloading(Game& g, int p) {
  const int t = g.pAnimTim[p];
  g.pTransition[p] = 4;
  // A frame is drawn until one of the two reload poses shows, then kept; tick 6 swaps it for the
  // other.
  if (t <= 5 && g.pAnimFrame[p] != kPoseReloading && g.pAnimFrame[p] != kPoseReloadShut) {
    g.pAnimFrame[p] = Rnd(g, kPoseReloading, kPoseReloadShut);
  }
  if (t == 4 && HeldWeapon(g, p) > 0) ProduceSound(g, g.sReload, g.pX[p], g.pGround[p], RndDec(g, 0.25, 1));
  if (t == 6) g.pAnimFrame[p] = g.pAnimFrame[p] == kPoseReloading ? kPoseReloadShut : kPoseReloading;
  const int seat = SceneItem(g, g.pSeat[p]);
  if (seat > 0) {
    const bool bike = ItemTypeOf(g, seat) == kItemMotorcycle;
    g.pLowerFrame[p] = bike ? 1002 : 677;
    g.pOffsetY[p] += 5;
    // A rider taller than 100 is shifted by the excess as well: at scale 110 the offset is 5 + 10
    // = 15.
    if (bike && g.pScale[p] > 100) g.pOffsetY[p] += g.pScale[p] - 100;
    g.pOverrideZ[p] = g.iGround[seat] + 1;
  }
  if (g.pOldAnim[p] == kAnimGroggy) g.pLowerFrame[p] = kPoseCrouched;
  if (t >= 10) {
    // The seat is tested first, so a seated player returns to it whatever the old code was.
    if (seat > 0) {
      ChangeAnim(g, p, kAnimSeated);
    } else {
      ChangeAnim(g, p, g.pOldAnim[p] == kAnimGroggy ? kAnimGroggy : kAnimIdle);
    }
  }
}

}  // namespace

void ObjectHandling(Game& g, int p) {
  switch (g.pAnim[p]) {
    case kAnimPickUp: PickUpItem(g, p); break;
    default: break;
  }
  // A lift that starts the carry lets the carry run in the same frame; likewise the shoulder.
  switch (g.pAnim[p]) {
    case kAnimCarrying: Carrying(g, p); break;
    case kAnimPlacing: Placing(g, p); break;
    case kAnimRepairing: Repairing(g, p); break;
    case kAnimTaking: Taking(g, p); break;
    case kAnimPutDown: PuttingDown(g, p); break;
    case kAnimThrow: Throwing(g, p); break;
    case kAnimSnatching: Snatching(g, p); break;
    default: break;
  }
  if (g.pAnim[p] == kAnimShouldering) Shouldering(g, p);
  if (g.pAnim[p] == kAnimSettingFire) SettingFire(g, p);
}

// The code is read once, so at most one gesture runs per call and a code set by its handler waits
// for a later pass.
void ObjectGestures(Game& g, int p) {
  switch (g.pAnim[p]) {
    case kAnimStrapOn: StrapOn(g, p); break;
    case kAnimTakeOffWorn: TakeOff(g, p); break;
    case kAnimShow: Showing(g, p); break;
    case kAnimCountMoney: Pocketing(g, p); break;
    case kAnimVending: Vending(g, p); break;
    case kAnimReload: Reloading(g, p); break;
    default: break;
  }
}
