// The ground codes that are no plain hold: the mount, where G sits on V and punches or chokes it
// and V may roll G over; the slingshot; the loops of groin stomps and kicks; the head snap.
#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "animation/object_calls.h"
#include "animation/player_calls.h"
#include "characters/pose_tables.h"
#include "grapple/ground/ground_moves.h"
#include "grapple/ground/ground_steps.h"
#include "grapple/holds.h"
#include "grapple/move_execution.h"
#include "grapple/move_rolls.h"
#include "animation/object_calls.h"
#include "animation/player_calls.h"
#include "shell/status_draws.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/screen_codes.h"
#include "shell/sound.h"
#include "shell/status_draws.h"
#include "strikes/impacts.h"

namespace {

constexpr int kGroinKick = 435, kHeadSnap = 436, kMountReversal = 438;
constexpr int kFlightA = 82, kFlightB = 83;
// Goes into pStretched[V] while G is striking. RiskSubmission acts on a size of 1 and TapOut on a
// size of 2, so 99 counts as no hold for either.
constexpr int kStrikeLoop = 99;
constexpr int kStatStrength = 2;
// G's timer is also the state of a strike loop: below 100 it waits for a decision, from 100 to 199
// the limb is drawn back, and from 200 the blow plays. Writing one of these numbers to the timer
// is how a loop jumps between its parts.
constexpr int kWindUp = 100, kBlow = 200;

bool Editor(const Game& g) { return g.screen == kScreenEditor; }

// A punch or groin blow: half G's Strength off V's health, half that off its mind, a quarter
// of it to G's mind.
int BlowDamage(Game& g, int G, int V) {
  // Strength 80 gives 40: V loses 40 health and 20 mind, and G gains 10 mind.
  const int p = TruncInt(g.pStat[G][kStatStrength] / 2);
  g.pHealth[V] -= p;
  g.pMind[V] -= p / 2.0;
  g.pMind[G] += p / 4.0;
  return p;
}

void Unpair(Game& g, int G, int V) {
  g.pGrappling[G] = 0;
  // V is freed only while G is still the one holding it, so a grip that somebody else has taken on
  // V survives.
  if (g.pGrappler[V] == G) g.pGrappler[V] = 0;
}

// On the mount: the window in which V may escape, G may let go, and V may fight back.
void MountCounters(Game& g, int G) {
  // One draw out of eleven decides the frame: 0 and 1 try the reversal, 2, 3 and 4 one move each,
  // and 5 to 10 nothing. With a single draw, no two of these counters are tried in the same frame.
  const int d = Rnd(g, 0, 10);
  if (d <= 1) RiskCounter(g, G, 0, 10, kMountReversal, 0);
  if (d == 2) RiskCounter(g, G, 0, 1, kAnimFrontFaceLock, 0);
  if (d == 3) RiskCounter(g, G, 0, 1, kAnimSunsetFlip, 15);
  if (d == 4) RiskCounter(g, G, 0, 1, kAnimMonkeyFlip, 5);
}

// Sitting astride: G settles on V's chest, facing its head.
void SitAstride(Game& g, int G, int V, int t) {
  // G comes in facing the same way as V and turns round on tick 3. The sounds want exactly that
  // tick, so a loop that comes back at a later tick makes no second thump.
  if (t >= 3) {
    g.pAnimFrame[G] = kPoseMounted;
    FaceAgainst(g, G, V);
  } else {
    FaceWith(g, G, V);
  }
  if (t == 3) {
    StepSound(g, G, 1);
    ProduceSound(g, g.sFall, g.pX[G], g.pY[G], 0.15);
  }
}

// The punches and the choke share this, so switching between them leaves G in place. The depths
// hold for one frame, hence the call at the end of both in every frame.
void MountPlacement(Game& g, int G, int V) {
  SameLine(g, G, V);
  EaseTo(g, G, V, V, 0, 5);
  DrawnOver(g, V, G, -1);
  Depth(g, G, {11, 12, 13, 6, 7}, -2000);
}

// 424: punches rained down from the mount, with a choke between them.
void MountedPunches(Game& g, int G, int V) {
  const LoopDriver driver = DriverOf(g, G);
  // G's old animation serves as a flag: the end of each blow writes the choke's code there, so
  // this is true once a punch has landed, even if no choke was ever applied.
  const bool punched = g.pOldAnim[G] == kAnimChokeHold;
  int t = g.pAnimTim[G];
  if (t < kWindUp) {
    // After a blow the timer restarts at 10, past this test, so the pose drawn for V at the end of
    // the blow is kept.
    if (t < 6) g.pSell[V] = 54;
    Pose(g, G, kPoseKneelingUp, 3);
    Pose(g, V, g.pSell[V], 3);
    SitAstride(g, G, V, t);
    if (t >= 3) g.pLimbFrame[G][10] = kPoseMountedBlow;
    g.pStretched[V] = kStrikeLoop;
    g.pReleaseAnim[G] = kAnimGroundRise;
    g.pReleaseAnim[V] = kAnimHurtOnBack;
    // The first punch is started at once on tick 6. After a blow the timer is set to 10, so ticks
    // 11 to 15 each give one chance to strike again, one in six for the computer. If tick 15
    // passes without a strike, G goes over to the choke, except in the editor.
    if (t >= 6) {
      bool strike = false;
      if (driver == LoopDriver::kDraw && Rnd(g, 0, 5) == 0) strike = true;
      if (driver != LoopDriver::kDraw && AskingToStrike(g, G)) strike = true;
      if (!punched && t <= 9) strike = true;
      if (strike) {
        g.pAnimTim[G] = kWindUp;
      } else if (punched && t >= 15 && !Editor(g)) {
        // No punch follows: G leans in and chokes instead.
        ChangeAnim(g, G, kAnimChokeHold);
        // Tick 100 skips the choke's set-up, which would have set V's stretch to -1, so that is
        // done here; from 99 the submission roll could never succeed. The release animations can
        // stay, as both codes use the same ones.
        g.pAnimTim[G] = kWindUp;
        g.pStretched[V] = -1;
      }
    }
  }
  // Read again because the lines above may have moved the timer in this frame. The animation is
  // checked too: G may just have gone over to the choke, whose tick 100 must not play as a punch.
  t = g.pAnimTim[G];
  if (g.pAnim[G] == kAnimMountedPunches && t >= kWindUp && t < kBlow) {
    PosePair(g, G, V, 579, 580, 3);
    bool throwIt = false;
    // The first punch falls by itself at tick 105. For a human, a later one falls when the button
    // or finger is let go, so holding on keeps the fist raised until the timer itself runs into
    // 200.
    if (punched) {
      if (driver == LoopDriver::kDraw) throwIt = Rnd(g, 0, 5) == 0;
      else throwIt = !AskingToStrike(g, G);
    } else {
      throwIt = t >= 105;
    }
    if (throwIt) g.pAnimTim[G] = kBlow;
  }
  t = g.pAnimTim[G];
  if (g.pAnim[G] == kAnimMountedPunches && t >= kBlow) {
    if (t == 200) ProduceSound(g, g.sSwing, g.pX[G], g.pY[G], 0.2);
    if (t <= 201) {
      Pose(g, G, 581, 2);
      g.pAnimFrame[V] = kPoseMountedCovering;
    }
    if (t >= 202 && t <= 204) Pose(g, G, kPoseMountedBlow, 2);
    if (t >= 203 && t <= 204) g.pAnimFrame[V] = kPoseMountedStruck;
    // Damage and impact are tied to this one tick so that a blow counts once. Strength also sets
    // the volume: 80 plays at 0.8.
    if (t == 202) {
      const double strength = g.pStat[G][kStatStrength];
      ProduceSound(g, g.sHighImpact[Rnd(g, 1, 2)], g.pX[V], g.pY[V], strength / 100);
      PainSound(g, V, 0.5);
      BlowDamage(g, G, V);
      WeaponImpact(g, G, V, 1, 2);
      RiskHeadDamage(g, V, 0);
    }
    if (t >= 205) {
      g.pOldAnim[G] = kAnimChokeHold;
      g.pAnimTim[G] = 10;
      g.pSell[V] = Rnd(g, 0, 1) == 0 ? 59 : 54;
    }
  }
  // Neither a release nor a counter is rolled before the flag is set, so the pair stays together
  // until the first blow has landed.
  if (g.pOldAnim[G] == kAnimChokeHold && !Editor(g)) {
    ReleaseHold(g, G, V, 2);
    MountCounters(g, G);
  }
  MountPlacement(g, G, V);
  Depth(g, V, {8, 9, 10}, 2000);
}

// 425: G's hands round V's throat from the mount, back to punching by input or by chance.
void ChokeHold(Game& g, int G, int V) {
  const int t = g.pAnimTim[G];
  if (t >= 0 && t <= 5) {
    Pose(g, G, kPoseKneelingUp, 3);
    Pose(g, V, kPoseLyingBack, 3);
    SitAstride(g, G, V, t);
  }
  if (t >= 6 && t <= 10) {
    PosePair(g, G, V, 584, 585, 3);
    g.pStretched[V] = -1;
    g.pReleaseAnim[G] = kAnimGroundRise;
    g.pReleaseAnim[V] = kAnimHurtOnBack;
  }
  // The local t keeps its old value, so the hold itself starts on the next frame at 101, the first
  // tick of the cycle that Rock runs.
  if (t >= 11 && t <= 99) g.pAnimTim[G] = kWindUp;
  if (t > kWindUp) {
    HoldEffects(g, G, V, 0.25, 5, 1, 1, 1);
    if (g.pStretched[V] < 0) PosePair(g, G, V, 586, 587, g.pTransition[G]);
    if (g.pStretched[V] > 0) PosePair(g, G, V, 584, 585, g.pTransition[G]);
    const bool mayPunch = g.pOldAnim[G] == kAnimMountedPunches || g.pControl[G] == 1;
    // HoldEffects may have let V go in this very frame, which clears pGrappling[G]. Without the
    // test, G could be put back on the mount with nobody under it.
    if (mayPunch && g.pGrappling[G] != 0 && !Editor(g)) {
      const bool punch = DriverOf(g, G) == LoopDriver::kDraw ? DrawBelow(g, 5) == 0 : AskingToStrike(g, G);
      if (punch) {
        ChangeAnim(g, G, kAnimMountedPunches);
        // Goes straight to the raised fist, as G is already seated and the choke has stored the
        // release animations.
        g.pAnimTim[G] = kWindUp;
        g.pSell[V] = 59;
      }
    }
    MountCounters(g, G);
  }
  MountPlacement(g, G, V);
  Depth(g, V, {8, 9, 10, 3}, 2000);
}

// 438: the mounted V bucks, rolls G over and comes up on top.
void MountReversal(Game& g, int G, int V) {
  // The counter enters at tick 0, but the first pose belongs to tick 5, so the earlier ticks are
  // skipped.
  if (g.pAnimTim[G] < 5) g.pAnimTim[G] = 5;
  const int t = g.pAnimTim[G];
  SameLine(g, G, V);
  DrawnOver(g, V, G, -1);
  if (t == 5) {
    PosePair(g, G, V, 722, 723, 4);
    FaceAgainst(g, G, V);
    EaseTo(g, G, V, V, 15, g.pTransition[G]);
    Depth(g, G, {8, 9, 10, 4, 5}, 2000);
    Depth(g, V, {8, 9, 10}, 2000);
  }
  if (t == 6) ProduceSound(g, g.sFall, g.pX[G], g.pY[G], 0.5);
  if (t >= 6 && t <= 9) {
    PosePair(g, G, V, 1269, 1270, 4);
    FaceAgainst(g, G, V);
    EaseTo(g, G, V, V, 20, g.pTransition[G]);
  }
  // V's facing flips, so the offset changes sign to keep G where it is. With V at 300 facing 1, G
  // was easing toward 320; now V faces -1 and G is set to 300 + 20 = 320. This must happen on one
  // tick only, or V would turn back again.
  if (t == 10) {
    PosePair(g, G, V, 1271, 1272, 1);
    g.pDir[V] = -g.pDir[V];
    FaceAgainst(g, G, V);
    g.pX[G] = g.pX[V] - 20 * g.pDir[V];
  }
  if (t >= 6 && t <= 10) {
    Depth(g, G, {11, 12, 13, 6, 7}, -2000);
    Depth(g, V, {9, 10}, 2000);
  }
  // Each body eases toward the other until they share one x. The poses are the pair ChokeHold
  // uses, so the hold that follows begins without a jump.
  if (t >= 11 && t <= 14) {
    PosePair(g, G, V, 584, 585, 3);
    g.pX[V] = SmoothTransition(g.pX[V], g.pX[G], 5);
    EaseTo(g, G, V, V, 0, 5);
    FaceAgainst(g, G, V);
    Depth(g, G, {11, 12, 13, 6, 7}, -2000);
    Depth(g, V, {8, 9, 10, 3}, 2000);
    if (t == 11) BounceBoth(g, G, V);
  }
  if (t >= 14) {
    // Both entry ticks come after G has turned to sit, yet early enough for the new code's own
    // set-up to store V's stretch and the release animations.
    if (Rnd(g, 0, 1) == 0) {
      ChangeAnim(g, G, kAnimMountedPunches);
      g.pAnimTim[G] = 3;
    } else {
      ChangeAnim(g, G, kAnimChokeHold);
      g.pAnimTim[G] = 9;
    }
  }
}

// 433: G rolls back with V's legs and catapults it away over its own head.
void Slingshot(Game& g, int G, int V) {
  SameLine(g, V, G);
  g.pExcusedItems[V] = 1;
  const int t = g.pAnimTim[G];
  if (t <= 8) {
    PosePair(g, G, V, t <= 4 ? 572 : 856, t <= 4 ? 573 : 857, 3);
    // Ticks 5 to 8 slide G back by 20 units in all, and V follows because its place is measured
    // from G.
    if (t >= 5) g.pX[G] -= 5 * g.pDir[G];
    FaceAgainst(g, V, G);
    EaseTo(g, V, G, G, 25, g.pTransition[V]);
  }
  if (t == 8) BreakMove(g, G, V, 0, 2);
  if (t == 9) {
    ProduceSound(g, g.sSwing, g.pX[G], g.pY[G], 0.5);
    ProduceSound(g, g.sFall, g.pX[G], g.pY[G], 0.5);
  }
  if (t >= 9 && t <= 12) {
    PosePair(g, G, V, 858, 859, 3);
    FaceAgainst(g, V, G);
    EaseTo(g, V, G, G, -10, g.pTransition[V]);
  }
  // A draw over this range works because the two codes, 424 and 425, are neighbours.
  if (t == 12) RiskCounter(g, G, 0, 1, Rnd(g, kAnimMountedPunches, kAnimChokeHold), 3);
  if (t == 13) PainSound(g, V, 1);
  if (t >= 13) {
    PosePair(g, G, V, 55, 90, 3);
    FaceAgainst(g, V, G);
    g.pX[V] += 10 * g.pDir[V];
    g.pOffsetY[V] -= 30;
  }
  // The last run: V lands away on its back (or flies off the item it was thrown from).
  if (t >= 16) {
    MoveThrowOuts(g, G, V, -g.pDir[G], Rnd(g, kFlightA, kFlightB));
    g.pY[G] -= 1;
    g.pY[V] += 1;
    // MoveThrowOuts may already have put V into one of the two flights; the ordinary landing must
    // not overwrite that.
    if (g.pAnim[V] != kFlightA && g.pAnim[V] != kFlightB) {
      ChangeAnim(g, V, kAnimHeavyFaceDown);
      g.pAnimTim[V] = 3;
      g.pOldAnim[V] = kAnimSlingshot;
      g.pStagger[V] = g.pX[V] + 50 * g.pDir[V];
    }
    ChangeAnim(g, G, kAnimLyingBack);
    g.pHurtTim[G] = 4;
    g.pStagger[G] = g.pX[G];
    Unpair(g, G, V);
  }
  DrawnOver(g, V, G, 1);
  Depth(g, G, {8, 9, 10, 4, 5}, 2000);
  Depth(g, V, {6, 7}, -2000);
}

// 434 and 435: standing at V's feet, stomping or kicking between its legs again and again.
void GroinStrikes(Game& g, int G, int V, int code) {
  SameLine(g, V, G);
  const LoopDriver driver = DriverOf(g, G);
  // Set at the end of each blow, so false means that the first one is still to come.
  const bool struck = g.pOldAnim[G] == code;
  int t = g.pAnimTim[G];
  if (t < kWindUp) {
    // A blow sends the timer back to 5 and leaves V's sell at 862. Ticks up to 9 keep that pose,
    // and from 10 both return to the waiting poses.
    if (t < 5 || t >= 10) {
      g.pSell[G] = 109;
      g.pSell[V] = 108;
    }
    Pose(g, G, g.pSell[G], 3);
    Pose(g, V, g.pSell[V], 3);
    FaceAgainst(g, V, G);
    EaseTo(g, V, G, G, 25, g.pTransition[V]);
    g.pStretched[V] = kStrikeLoop;
    g.pReleaseAnim[G] = kAnimIdle;
    g.pReleaseAnim[V] = kAnimHurtOnBack;
    if (t >= 5) {
      // The first blow needs no input or draw.
      bool strike = !struck;
      if (driver == LoopDriver::kDraw && Rnd(g, 0, 5) == 0) strike = true;
      if (driver != LoopDriver::kDraw && AskingToStrike(g, G)) strike = true;
      if (strike) g.pAnimTim[G] = kWindUp;
    }
  }
  t = g.pAnimTim[G];
  if (t >= kWindUp && t < kBlow) {
    Pose(g, G, code == kAnimGroinStomp ? 860 : 865, 2);
    Pose(g, V, 108, 2);
    // The leg stays up for at least three ticks. After that a human strikes by letting go and the
    // computer by a one in six draw; the first blow falls at 105 at the latest.
    if (t >= 103) {
      bool blow = false;
      if (driver == LoopDriver::kDraw && Rnd(g, 0, 5) == 0) blow = true;
      if (driver != LoopDriver::kDraw && !AskingToStrike(g, G)) blow = true;
      if (!struck && t >= 105) blow = true;
      if (blow) g.pAnimTim[G] = kBlow;
    }
  }
  t = g.pAnimTim[G];
  if (t >= kBlow) {
    Pose(g, G, code == kAnimGroinStomp ? 861 : 866, 2);
    if (t >= 201) {
      g.pAnimFrame[V] = kPoseStruckLow;
      g.pSell[V] = 862;
    }
    if (t == 201) {
      LimbPose(g, V, 8, 13, 108);
      const double strength = g.pStat[G][kStatStrength];
      ProduceSound(g, g.sLowImpact[Rnd(g, 3, 4)], g.pX[V], g.pY[V], strength / 100);
      ProduceSound(g, g.sBend, g.pX[V], g.pY[V], 0.5);
      PainSound(g, V, 1);
      BlowDamage(g, G, V);
      g.pDT[V] = GetDT(g, V, 100);
    }
    if (t >= 204) {
      g.pAnimTim[G] = 5;
      g.pOldAnim[G] = code;
      // One blow in four ends the loop by itself, whoever drives it.
      if (Rnd(g, 0, 3) == 0) {
        ChangeAnim(g, G, kAnimIdle);
        g.pAnimTim[G] = -5;
        g.pLeftSell[G] = g.pRightSell[G] = 0;
        ChangeAnim(g, V, kAnimLyingBack);
        g.pAnimTim[V] = 2;
        g.pStagger[V] = g.pX[V];
        g.pSell[V] = 864;
        Unpair(g, G, V);
        g.pStretched[V] = 0;
      }
    }
  }
  // The ending above may have parted the two in this frame, so both links are checked before a
  // release is rolled.
  if (g.pAnimTim[G] >= 5 && !Editor(g) && g.pGrappling[G] == V && g.pGrappler[V] == G) ReleaseHold(g, G, V, 2);
  DrawnOver(g, V, G, 1);
  Depth(g, G, {8, 9, 10}, 2000);
  Depth(g, G, {11, 12, 13}, -2000);
  const int shown = g.pAnimFrame[G];
  // V's legs go behind only while the stomping foot is shown or the stomp is in its first ticks;
  // the kick's poses, 865 and 866, leave them alone.
  if (shown == 860 || shown == 861 || (code == kAnimGroinStomp && g.pAnimTim[G] <= 6)) {
    Depth(g, V, {11, 12, 13, 6, 7}, -2000);
  }
}

// 436: G grabs V's head from behind, leaps over it and snaps V's neck across its shoulder.
void HeadSnap(Game& g, int G, int V) {
  SameLine(g, V, G);
  g.pExcusedItems[V] = 1;
  const int t = g.pAnimTim[G];
  if (t == 1) ProduceSound(g, g.sSwing, g.pX[G], g.pY[G], 0.5);
  if (t >= 0 && t <= 3) {
    PosePair(g, G, V, 997, 298, 3);
    FaceWith(g, G, V);
    // G's mark moves along V's facing from stage to stage: with V at 300 facing 1 it is 265, then
    // 335, then 415, which carries G from behind V to well in front.
    EaseTo(g, G, V, V, -35, g.pTransition[G]);
  }
  // The counters are rolled on this single frame, before G leaves the ground.
  if (t == 3) {
    RiskCounter(g, G, 0, 0, 230, 0);
    RiskCounter(g, G, 0, 2, 319, 6);
    RiskCounter(g, G, 0, 1, 377, 5);
  }
  if (t == 4 || t == 8) BreakMove(g, G, V, 2, 1);
  if (t >= 4 && t <= 7) {
    PosePair(g, G, V, 998, 298, 3);
    FaceWith(g, G, V);
    EaseTo(g, G, V, V, 35, g.pTransition[G]);
    g.pOffsetY[G] -= 0.5 * g.pScale[V];
  }
  if (t >= 8 && t <= 11) {
    PosePair(g, G, V, 999, 1000, 3);
    FaceWith(g, G, V);
    EaseTo(g, G, V, V, 115, g.pTransition[G]);
  }
  if (t >= 6 && t <= 12) FindSmashes(g, G, 1, 0);
  if (t == 9) MoveImpact(g, G, V, 3, 5, 2);
  if (t == 11) BounceBoth(g, G, V);
  if (t >= 12 && t <= 15) {
    PosePair(g, G, V, 251, 250, 3);
    g.pX[G] += 3 * g.pDir[G];
  }
  if (t >= 15) {
    g.pY[G] += 1;
    g.pY[V] -= 1;
    g.pStagger[V] = g.pX[V];
    ChangeAnim(g, V, kAnimLyingBack);
    g.pAnimTim[V] = 2;
    g.pSell[V] = 59;
    g.pStagger[G] = g.pX[G];
    ChangeAnim(g, G, kAnimGroggy);
    g.pAnimTim[G] = -5;
    Unpair(g, G, V);
  }
  DrawnOver(g, V, G, 1);
  Depth(g, G, {8, 9, 10}, 2000);
  Depth(g, V, {11, 12, 13, 6, 7}, -2000);
}

}  // namespace

// Plays one frame of the pair's current code. The stomp and the kick share a function and so pass
// their code on; a code not listed changes nothing.
void GroundStrike(Game& g, int G, int V, int code) {
  switch (code) {
    case kAnimMountedPunches: MountedPunches(g, G, V); break;
    case kAnimChokeHold: ChokeHold(g, G, V); break;
    case kAnimSlingshot: Slingshot(g, G, V); break;
    case kAnimGroinStomp:
    case kGroinKick: GroinStrikes(g, G, V, code); break;
    case kHeadSnap: HeadSnap(g, G, V); break;
    case kMountReversal: MountReversal(g, G, V); break;
    default: break;
  }
}
