/*
 * Runs one frame of idling, sitting, riding or getting up, and keeps the bond between a player and
 * its seat. SeatedState turns to riding when a vehicle has somewhere to go, and RidingState
 * returns to sitting on arrival; both can lead to GettingUpState, which ends in idle. The bond has
 * two ends, pSeat on the player and iRider on the item, which FreeSeat clears together. SeatChecks
 * gets the sitter off a broken, carried or burning seat, and SeatRelease drops a bond left over in
 * an animation that does not use it.
 */
#include "animation/idle.h"

#include <cmath>

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "animation/input_calls.h"
#include "animation/object_calls.h"
#include "animation/strike_calls.h"
#include "animation/taunts.h"
#include "characters/figure_renderer.h"
#include "characters/pose_tables.h"
#include "characters/scene_calls.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/screen_codes.h"
#include "shell/sound.h"

namespace {

constexpr int kLegInjury = 4;
constexpr int kSwayFlip = 12;
constexpr int kSwaySettle = 5;
constexpr int kSwayLength = 24;
constexpr int kSeatKindRide = 2;
constexpr int kStatReputation = 1, kStatAgility = 4;
constexpr int kButtonPlayer = 1, kTouchPlayer = 2;

// Whether code is one of codes.
bool InState(int code, std::initializer_list<int> codes) {
  for (int c : codes) {
    if (c == code) return true;
  }
  return false;
}

// Hips lowered and tilted with the item, drawn just in front of its floor line.
void SitOnItem(Game& g, int p, int v) {
  // The offsets are added to, not set, so each state calls this once a frame. At pScale 120 a
  // motorcycle rider gets 5 + 20 = 25.
  g.pOffsetY[p] += 5;
  g.pLimbOffsetA[p][kLimbHips] += g.iAngle[v];
  g.pOverrideZ[p] = g.iGround[v] + 1;
  // A big rider would float above the motorcycle's saddle.
  if (ItemTypeOf(g, v) == kItemMotorcycle && g.pScale[p] > 100) g.pOffsetY[p] += g.pScale[p] - 100;
}

// Whether a human player gives the command to leave its seat or vehicle now.
bool CommandsLeaving(Game& g, int p, bool vehicle) {
  if (g.pControl[p] == kButtonPlayer && ActionPressed(g, p) != 0) return true;
  // A pinch counts only on a vehicle; on a chair a touch player leaves by moving its walk target,
  // which SeatedState tests.
  return vehicle && g.pControl[p] == kTouchPlayer && g.cPinch != 0;
}

// Unbinds player p from its seat.
void FreeSeat(Game& g, int p) {
  const int v = SeatItem(g, p);
  // The item is cleared only if it still names p, so a seat taken over by someone else keeps its
  // rider.
  if (v > 0 && g.iRider[v] == p) g.iRider[v] = 0;
  g.pSeat[p] = 0;
}

}  // namespace

// On a sound leg or with a crutch, each later choice overrides the one before: stance, guard
// lowered for a speaker or in court, then sway. The steel chair pose and the switch to perching on
// a cage face come last and apply to an injured leg too.
void IdleState(Game& g, int p) {
  if (g.pInjured[p] == kLegInjury && !HoldsCrutch(g, p)) {
    // Drawn only when neither injured pose is showing; otherwise the leg would flicker between the
    // two every frame.
    if (g.pAnimFrame[p] != kPoseInjuredLeg && g.pAnimFrame[p] != kPoseInjuredLeg + 1) {
      g.pAnimFrame[p] = kPoseInjuredLeg + static_cast<int>(Round(g.rng.Next()));
    }
  } else {
    g.pAnimFrame[p] = StancePose(g, p);
    g.pTransition[p] = 5;
    if (g.screen != kScreenEditor && g.screen != kScreenEditSelect) {
      const bool speaker = g.matchPromo > 0 && g.promoFoc == p;
      if ((speaker || g.screen == kScreenCourt) && (g.pAnimFrame[p] == kPoseGuard || g.pAnimFrame[p] == kPoseMartialGuard)) {
        g.pAnimFrame[p] = kPoseStanding;
      }
      const bool crutch = HoldsCrutch(g, p);
      if (g.pDizzy[p] > 0 || g.pBlind[p] > 0 || g.pHealth[p] < g.optHealthTim || crutch) {
        // Ticks up to 12 show the second pose and 13 to 25 the first; 25 exceeds kSwayLength and
        // wraps to 0. Ticks 21 to 24 still get past the limit of 20 given to AutomaticTaunts
        // below.
        const bool first = g.pAnimTim[p] > kSwayFlip;
        if (crutch) {
          g.pAnimFrame[p] = first ? kPoseCrutchSway : kPoseCrutchLean;
        } else if (g.pBlind[p] > 0) {
          g.pAnimFrame[p] = first ? kPoseBlind : kPoseBlindOther;
        } else {
          g.pAnimFrame[p] = first ? kPoseSwayBack : kPoseSwayFront;
        }
        // The sway settles into a slower ease once the previous action is forgotten.
        g.pTransition[p] = g.pOldAnim[p] != kAnimIdle ? 5 : 10;
        // Cleared from tick 6, after the ease was picked, so the slower 10 first applies on the
        // following frame.
        if (g.pAnimTim[p] > kSwaySettle) g.pOldAnim[p] = 0;
        if (g.pAnimTim[p] > kSwayLength) g.pAnimTim[p] = 0;
      }
    }
  }
  if (HeldWeapon(g, p) > 0) {
    if (HeldGrip(g, p) == kGripSteelChair) g.pAnimFrame[p] = kPoseSteelChair;
    AutomaticTaunts(g, p, 20);
  }
  if (CageFace(g.pPlatform[p])) ChangeAnim(g, p, kAnimPerched);
}

void SeatedState(Game& g, int p) {
  const int v = SeatItem(g, p);
  // A seat lost when the scene's objects were linked leaves nothing to sit on.
  if (g.screen == kScreenGame && v == 0) {
    g.pSeat[p] = 0;
    ChangeAnim(g, p, kAnimIdle);
    return;
  }
  const int w = HeldWeapon(g, p);
  int& pose = g.pAnimFrame[p];
  // A pose is kept until a 1 in 300 draw, or until the current frame lies outside the seated
  // range, as it may on first sitting down.
  if (static_cast<int>(g.rng.Next() * 300) == 0 || pose < kPoseSeated || pose > kPoseSeatLast) {
    pose = Rnd(g, kPoseSeated, kPoseSeatLast);
  }
  if (pose == kPoseSeatLast && w > 0 && g.weapWear[w] == 0) pose = kPoseSeated;
  g.pTransition[p] = 3;
  // Past this line v is not 0, so the item arrays can be indexed by it.
  if (g.screen != kScreenGame) return;

  const int kind = ItemTypeOf(g, v);
  const int seatKind = g.iSeat[kind];
  const bool afterRiding = g.pOldAnim[p] == kAnimRiding;
  g.pExcusedItems[p] = 1;
  g.pDir[p] = g.iDir[v];
  // A rider who has just stopped keeps its position; anyone else is eased onto the item.
  if (!afterRiding) {
    g.pX[p] = SmoothTransition(g.pX[p], g.iX[v], 3);
    g.pY[p] = SmoothTransition(g.pY[p], g.iGround[v], 2);
  }
  SitOnItem(g, p, v);
  g.pGround[p] = g.iGround[v];
  if (pose == kPoseSeatedLeaning && kind != kItemOfficeChair) pose = Rnd(g, kPoseSeated, kPoseSeated + 1);
  if (kind == kItemMotorcycle) pose = kPoseMotorcycle;
  if (g.pAnimTim[p] == 1 && !afterRiding && g.pOldAnim[p] != kAnimHandgun && g.pOldAnim[p] != kAnimMachineGun) {
    StepSound(g, p, g.rng.Next() / 2);
    ProduceSound(g, g.sItem, g.iX[v], g.iY[v], g.rng.Next() / 2);
    WobbleItem(g, v);
  }
  // Arrival in RidingState sets pSatisfied to 10, which keeps a player with pControl 0 parked
  // while it stays above zero. Other players can set off again as soon as the target moves.
  if (seatKind == kSeatKindRide && g.pAnimTim[p] >= 5 && !AtWalkTarget(g, p) &&
      (g.pSatisfied[p] <= 0 || g.pControl[p] > 0)) {
    ChangeAnim(g, p, kAnimRiding);
    g.pWalkTim[p] = 0;
  }
  bool wish = true;
  if (g.pControl[p] == 0) {
    // For a vehicle, seatKind 2, the draws 0, 1 and 2 pass, about 3 frames in 1001. A higher seat
    // kind makes the player leave sooner.
    wish = Rnd(g, 0, 1000) <= seatKind || (g.pAgenda[p] == 1 && g.pAnger[p] > 0);
  }
  if (g.pAnimTim[p] > 10 && wish) {
    bool leave = false;
    // Moving the target drives a vehicle, so it does not count as leaving one; a chair is left
    // once the target is more than 5 away on either axis.
    if (seatKind == kSeatKindRide) {
      leave = g.pControl[p] == 0 || g.pMental[p] > 0 || CommandsLeaving(g, p, true);
    } else {
      leave = std::fabs(g.pTX[p] - g.pX[p]) > 5 || std::fabs(g.pTY[p] + g.optOffsetY - g.pY[p]) > 5 ||
              CommandsLeaving(g, p, false);
    }
    if (leave) {
      ChangeAnim(g, p, kAnimGettingUp);
      WobbleItem(g, v);
    }
  }
  g.pHealth[p] += 2;
  g.pHP[p] += 1;
  AutomaticTaunts(g, p, 10);
}

// After leaving a seat at rest, the bond lasts through these frames so that the loop can move the
// chair. It is freed when the timer reaches 3, the value put in pTransition.
void GettingUpState(Game& g, int p) {
  g.pAnimFrame[p] = kPoseStanding;
  g.pTransition[p] = 3;
  g.pExcusedItems[p] = 1;
  g.pY[p] += 3;
  g.pX[p] += 2 * g.pDir[p];
  if (g.pAnimTim[p] == 1) StepSound(g, p, g.rng.Next() / 2);
  if (g.screen == kScreenGame) {
    for (int v = 1; v <= std::min(g.no_items, kMaxItems); ++v) {
      const int kind = ItemTypeOf(g, v);
      // Items with a seat are passed over, so the chair itself is not pushed forward. The sitter
      // goes back 2 with its chair, leaving a net 1 of the 3 added above for one table.
      if (g.iSeat[kind] > 0 || g.iBroken[v] > 0 || g.iStacked[v] > 0 || g.iCarrier[v] > 0) continue;
      if (std::fabs(g.pX[p] - g.iX[v]) > g.iWidth[kind]) continue;
      if (g.pY[p] < g.iGround[v] - g.iDepth[kind] || g.pY[p] > g.iGround[v]) continue;
      // The table goes forward and the chair with its sitter back, so the two come apart.
      g.iY[v] += 2;
      g.iGround[v] = g.iY[v];
      const int seat = SeatItem(g, p);
      if (seat > 0) {
        g.iY[seat] -= 2;
        g.iGround[seat] = g.iY[seat];
        g.pY[p] -= 2;
      }
    }
  }
  if (g.pAnimTim[p] >= g.pTransition[p]) {
    ChangeAnim(g, p, kAnimIdle);
    FreeSeat(g, p);
  }
}

void RidingState(Game& g, int p) {
  const int v = SeatItem(g, p);
  // Without its vehicle (missing from the scene, or off the game screen) a rider cannot ride.
  if (g.screen != kScreenGame || v == 0) {
    g.pSeat[p] = 0;
    ChangeAnim(g, p, kAnimIdle);
    return;
  }
  const int kind = ItemTypeOf(g, v);
  const bool motorcycle = kind == kItemMotorcycle, wheelchair = kind == kItemWheelchair;
  SitOnItem(g, p, v);
  if (wheelchair) {
    if (g.pAnimTim[p] == 0 || Rnd(g, 0, 8) == 0) ProduceSound(g, g.sWheels, g.pX[p], g.pY[p], g.rng.Next() / 2);
  } else if (g.pAnimTim[p] == 0 || Rnd(g, 0, 5) == 0) {
    ProduceSound(g, g.sEngine, g.pX[p], g.pY[p], g.rng.Next());
  }

  ++g.pWalkTim[p];
  // pWalkTim is 1 to 10 here, before the wrap below: a wheelchair shows its own pose for 1 to 5
  // and the seated pose for 6 to 10.
  g.pAnimFrame[p] = wheelchair && g.pWalkTim[p] > 5 ? kPoseSeated : wheelchair ? kPoseWheelchair : kPoseMotorcycle;
  g.pTransition[p] = 3;
  if (g.pWalkTim[p] >= 10) g.pWalkTim[p] = 0;

  // A fifth of the gap, kept between 2 and 20: 60 away gives 12, 5 away gives 2, 200 away gives
  // 20. A gap of 0 stays 0.
  double speedX = std::fabs(g.pTX[p] - g.pX[p]) / 5;
  if (speedX > 0 && speedX < 2) speedX = 2;
  speedX = std::min(speedX, 20.0);
  // pY includes optOffsetY and pTY does not, so the offset is taken off before comparing.
  const double gapY = g.pTY[p] - (g.pY[p] - g.optOffsetY);
  double speedY = std::fabs(gapY) / 10;
  // The step taken below is half of speedY. A gap of 40 gives 4, doubled to 8, so 4 a frame, or 2
  // in a wheelchair; a button player with pMental 0 goes without the doubling.
  if (!(g.pControl[p] == kButtonPlayer && g.pMental[p] == 0)) speedY *= 2;
  if (speedY > 0 && speedY < 1) speedY = 1;
  speedY = std::min(speedY, 10.0);
  if (wheelchair) {
    speedX /= 2;
    speedY /= 2;
  }

  // Within 1 of the target the facing is kept, so the rider does not flip from side to side around
  // it.
  if (g.pTX[p] > g.pX[p] + 1) g.pDir[p] = 1;
  if (g.pTX[p] < g.pX[p] - 1) g.pDir[p] = -1;
  if (!Reached(g.pX[p], g.pTX[p], g.pFollowX[p])) g.pX[p] += speedX * g.pDir[p];
  if (!Reached(g.pY[p] - g.optOffsetY, g.pTY[p], g.pFollowY[p])) {
    if (gapY < 0) {
      g.pY[p] -= speedY / 2;
    } else {
      g.pY[p] += speedY / 2;
      // Replaces the floor line + 1 that SitOnItem set earlier this frame.
      g.pOverrideZ[p] = g.iGround[v] + 5;
    }
  }
  // Purely vertical travel still turns the wheels: speedX 12 gives 15, while speedX 0 with speedY
  // 4 gives 8.
  g.iWheelSpin[v] = speedX > 0 ? 1.25 * speedX : 2 * speedY;

  if (AtWalkTarget(g, p)) {
    ChangeAnim(g, p, kAnimSeated);
    // Starting at 10 already meets SeatedState's wait of 5 before driving off, and its wait before
    // leaving is over one tick later.
    g.pAnimTim[p] = 10;
    g.pSatisfied[p] = 10;
  }
  // Tested again here and below because arriving or getting off changes the animation, and the
  // later steps are for a rider still under way.
  if (g.pAnim[p] == kAnimRiding) {
    const bool cpu = g.pControl[p] == 0 || g.pMental[p] > 0;
    if ((cpu && Rnd(g, 0, 1000) <= 1) || CommandsLeaving(g, p, true)) {
      ChangeAnim(g, p, kAnimGettingUp);
      WobbleItem(g, v);
      // Unlike leaving a seat at rest, the bond ends at once, so GettingUpState has no seat to
      // pull back from a table.
      FreeSeat(g, p);
    }
  }
  if (g.pAnim[p] == kAnimRiding) {
    // The hit window re-opens once per wheel turn.
    if (g.pWalkTim[p] == 1) ResetStings(g, p);
    const double hips = g.pY[p] + g.pLimbY[p][kLimbHips] / 100 * g.pScale[p] - g.pBounce[p];
    // Pain is 50 to 500 in a wheelchair and 100 to 1000 otherwise. It is drawn every frame but
    // spent only while pSting is armed.
    if (wheelchair) {
      FindImpacts(g, p, 1, 60, hips, 50.0 * Rnd(g, 1, 10), 0);
    } else {
      FindImpacts(g, p, 1, 100, hips, 100.0 * Rnd(g, 1, 10), 0);
    }
    // The hit above may have put the rider back to seated, in which case this returns without
    // testing items.
    FindSmashes(g, p, 0, 0);
    // Falls read this point to choose their direction, so redrawing it up to 150 to either side
    // leaves a rider's fall with no fixed side.
    g.pStagger[p] = g.pX[p] + Rnd(g, -150, 150);
  }
  g.pRunUp[p] = 3;
  g.pMind[p] += motorcycle ? 3 : 2;
}

void SeatChecks(Game& g, int p) {
  const int a = g.pAnim[p];
  const int v = SeatItem(g, p);
  if (g.screen != kScreenGame || (a != kAnimSeated && a != kAnimRiding) || v == 0) return;
  // Here the seat is freed at once and balance drops to 0; a fire instead costs health and mind.
  if (g.iCarrier[v] > 0 || g.iBroken[v] > 0) {
    ChangeAnim(g, p, kAnimGettingUp);
    g.pHP[p] = 0;
    FreeSeat(g, p);
  } else if (g.iFire[v] > 0) {
    ProduceSound(g, g.sIgnite, g.iX[v], g.iY[v], 0.5);
    PainSound(g, p, 1);
    g.pHealth[p] -= 250;
    g.pMind[p] -= 250;
    ChangeStat(g, g.pChar[p], kStatReputation, -Rnd(g, 0, 1));
    // The seat stays bound until getting up ends.
    ChangeAnim(g, p, kAnimGettingUp);
    WobbleItem(g, v);
  }
  if (g.pChar[p] == g.gamChar && Rnd(g, 0, 500) == 0) ChangeStat(g, g.pChar[p], kStatAgility, -1);
}

// The gun and reload animations keep the seat. SeatedState relies on this when it skips the
// settling sound and wobble on return from a gun.
void SeatRelease(Game& g, int p) {
  if (g.pSeat[p] <= 0) return;
  const int a = g.pAnim[p];
  if (InState(a, {kAnimSeated, kAnimGettingUp, kAnimRiding, kAnimHandgun, kAnimMachineGun, kAnimReload})) return;
  FreeSeat(g, p);
}

// ScenePlayer vets the index before pGrappler is read with it. A victim whose pGrappler names
// someone else is left untouched, and one not in kAnimHeld keeps its animation.
void ReturnToIdle(Game& g, int p) {
  const int victim = g.pGrappling[p];
  if (ScenePlayer(g, victim) && g.pGrappler[victim] == p) {
    // The held player has no engine to let it go either.
    g.pGrappler[victim] = 0;
    if (g.pAnim[victim] == kAnimHeld) ChangeAnim(g, victim, kAnimIdle);
  }
  g.pGrappling[p] = 0;
  ChangeAnim(g, p, kAnimIdle);
}
