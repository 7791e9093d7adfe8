/*
 * Carries a struck, unbalanced or thrown player from the blow to the floor, one frame per call.
 * SellsAndFalls runs the blocks one after another; each acts only on its own pAnim codes, poses
 * the body by pAnimTim, moves it and at its end tick hands over to another fall or to a lying,
 * kneeling, groggy or idle state. pStagger is the shared link: it holds the point the body slides
 * toward, and a fall that ends sets it anew for the state that follows. Flights first fix a
 * landing point through ChooseLanding, then leave the movement to FlightPhysics until the tick
 * reaches kLanded.
 */
#include "animation/fall_states.h"

#include <algorithm>
#include <string>

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "animation/falls.h"
#include "animation/object_calls.h"
#include "animation/player_calls.h"
#include "animation/sells.h"
#include "animation/strike_calls.h"
#include "characters/figure_renderer.h"
#include "characters/pose_tables.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/sound.h"
#include "shell/trace.h"
#include "world/cells.h"

namespace {

// Airborne falls count ticks from here on as time since touching down, so a fallFrom of 1004 keeps
// the landing pose for ticks 1000 to 1003.
constexpr int kLanded = 1000;
constexpr int kStatReputation = 1;

// round(random x n): 0..n, both ends half as likely.
int RoundedDraw(Game& g, double n) { return TruncInt(Round(RandomDecimal(g, 0, n))); }

// Moves the body one n-th of the remaining way toward its stagger point.
void Slide(Game& g, int p, double n) { g.pX[p] += (g.pStagger[p] - g.pX[p]) / n; }

void Bounce(Game& g, int p) {
  g.pBounceTarget[p] = 5;
  g.pBounceState[p] = 1;
}

void Thud(Game& g, int p, double vol) { ProduceSound(g, g.sFall, g.pX[p], g.pY[p], vol); }

// A tumble goes on into the next while no wall pushes back, one time in four.
bool TumbleOn(Game& g, int p) { return RoundedDraw(g, 2) == 0 && g.pFrictionX[p] <= 0; }

// One pose of a falls table row: the pose of the last band whose first tick has passed.
struct Band {
  // Rows must stand in rising order of `from`, since the search keeps the last one that fits. A
  // fall with fewer than three poses repeats a row to fill the table.
  int from, pose, easing;
};
template <size_t N>
void PoseByTick(Game& g, int p, const Band (&bands)[N]) {
  const int t = g.pAnimTim[p];
  // Before the first band's tick its pose is shown anyway, so there is no frame without a pose.
  const Band* shown = &bands[0];
  for (const Band& b : bands) {
    if (t >= b.from) shown = &b;
  }
  PoseClamped(g, p, shown->pose, shown->easing);
}

// The falls onto the back and the front: each slides toward its stagger point and may tumble
// along, shows its poses by tick, and at its end tick lies down or, with a chain code, tumbles on
// into the next fall one time in four.
struct BackOrFrontFall {
  int code, step;   // step: units a frame along the facing (negative backward)
  Band bands[3];
  bool thuds;       // a thud at tick 5 and a bounce at tick 9
  int endTick, chain, lie;
};
// 50 and 53 chain into each other and can keep a body tumbling; 55 leads to 52, which has no chain
// and ends it.
constexpr BackOrFrontFall kBackAndFrontFalls[] = {
    {.code = 50, .step = -2, .bands = {{0, 252, 3}, {5, 255, 3}, {9, 79, 3}}, .thuds = true, .endTick = 12,
     .chain = 53, .lie = 91},
    {.code = 51, .step = 0, .bands = {{0, 55, 4}, {0, 55, 4}, {0, 55, 4}}, .thuds = false, .endTick = 6,
     .chain = 0, .lie = 90},
    {.code = 52, .step = 2, .bands = {{0, 251, 5}, {9, 250, 3}, {9, 250, 3}}, .thuds = false, .endTick = 13,
     .chain = 0, .lie = 90},
    {.code = 53, .step = -2, .bands = {{0, 182, 3}, {5, 254, 3}, {9, 250, 3}}, .thuds = true, .endTick = 13,
     .chain = 50, .lie = 90},
    {.code = 54, .step = 0, .bands = {{0, 225, 4}, {0, 225, 4}, {0, 225, 4}}, .thuds = false, .endTick = 6,
     .chain = 0, .lie = 91},
    {.code = 55, .step = 2, .bands = {{0, 255, 3}, {5, 252, 3}, {9, 253, 3}}, .thuds = true, .endTick = 13,
     .chain = 52, .lie = 90},
};

void BackAndFrontFalls(Game& g, int p) {
  for (const BackOrFrontFall& f : kBackAndFrontFalls) {
    // pAnim is read anew for each row, so a chain to a later row, as from 50 to 53, already plays
    // in this frame, while 53 to 50 waits for the next call.
    if (g.pAnim[p] != f.code) continue;
    Slide(g, p, 10);
    // The step comes on top of the slide: at 400 facing right with the stagger point at 350, code
    // 50 slides to 395 and steps back to 393.
    g.pX[p] += f.step * g.pDir[p];
    PoseByTick(g, p, f.bands);
    const int t = g.pAnimTim[p];
    if (f.thuds && t == 5) Thud(g, p, 0.25);
    if (f.thuds && t == 9) Bounce(g, p);
    // Out of the Bulldog or the Falling Clothesline the right arm lands in front.
    if (f.code == 52 && (g.pOldAnim[p] == kAnimBulldog || g.pOldAnim[p] == kAnimFallingClothesline)) {
      for (int limb = kRightArmFirst; limb <= kRightArmLast; ++limb) g.pLimbZ[p][limb] += 5000;
    }
    // The tumble is drawn only when the row has a chain code; otherwise the body lies down without
    // using up a random number.
    if (t >= f.endTick) ChangeAnim(g, p, f.chain != 0 && TumbleOn(g, p) ? f.chain : f.lie);
  }
}

// Staggering after a blow, held in place while a grappler has hold of the body.
void Hurt(Game& g, int p) {
  const int t = g.pAnimTim[p];
  if (t >= 0 && t <= 5) {
    PoseClamped(g, p, g.pSell[p], 3);
    // The lean is half the way still to slide, so it fades as the body nears its stagger point.
    // With 40 units left, pose 29 turns the body by -20 and the head by 30, and pose 100 turns
    // both by 20.
    const double half = std::abs(g.pStagger[p] - g.pX[p]) / 2;
    if (g.pSell[p] == 29) {
      const double a = -half;
      g.pLimbOffsetA[p][kLimbBody] += a;
      g.pLimbOffsetA[p][kLimbHead] += 10 - a;
      if (a != 0) g.pLimbOffsetA[p][kLeftArmFirst] += a;
    } else if (g.pSell[p] == 100) {
      const double a = half;
      g.pLimbOffsetA[p][kLimbBody] += a;
      g.pLimbOffsetA[p][kLimbHead] += a;
      g.pLimbOffsetA[p][kRightArmFirst] -= a;
      g.pLimbOffsetA[p][kLeftArmFirst] += a;
    }
  }
  const int holder = ScenePlayer(g, g.pGrappler[p]);
  // The stagger ends by a jump to tick 100. Without the upper bound on t the tick would be set
  // back to 100 again and again and never reach 101, where the player becomes idle.
  if (holder == 0 && t > g.pHurtTim[p] && t < 100) {
    // A higher stat shortens the stagger: at 80 the range is 40, so a frame ends it with a chance
    // of 2 in 40. From tick 6 it ends for certain, once pHurtTim has passed.
    const int range = TruncInt(120 - g.pStat[p][kStatReputation]);
    if (TruncInt(RandomDecimal(g, 0, range)) <= 1 || t >= 6) g.pAnimTim[p] = 100;
  }
  if (g.pAnimTim[p] >= 100) PoseClamped(g, p, kPoseStanding, 3);
  if (g.pAnimTim[p] >= 101) ChangeAnim(g, p, kAnimIdle);
  Slide(g, p, 8);
  if (holder > 0) {
    // A held body is drawn to a point in front of its holder, a quarter of their summed scales
    // away: two scales of 100 give 50 units. It closes a fifth of that gap per frame, after the
    // slide.
    const double reach = (g.pScale[p] + g.pScale[holder]) / 2 / 2;
    const double targetX = g.pX[holder] + g.pDir[holder] * reach;
    g.pX[p] += (targetX - g.pX[p]) / 5;
    if (g.pPlatform[p] <= 4) g.pY[p] += (g.pY[holder] - g.pY[p]) / 3;
    if (g.pAnimTim[p] >= 3) PoseClamped(g, p, kPoseTieUpHeld, 5);
  }
}

// Brief lying after a blow on a low body, then lying on the back or face down.
void BriefLying(Game& g, int p) {
  const int a = g.pAnim[p];
  if (a != 68 && a != 69) return;
  PoseClamped(g, p, a == 68 ? 84 : 85, g.pHurtTim[p]);
  if (g.pAnimTim[p] == 1) g.pOffsetY[p] += 10;
  if (g.pAnimTim[p] == 2) Bounce(g, p);
  if (g.pAnimTim[p] > g.pHurtTim[p]) {
    // With the stagger point on the body itself the lying state has nothing to slide, and an empty
    // pSell makes it draw a new pose.
    g.pStagger[p] = g.pX[p];
    g.pSell[p] = 0;
    ChangeAnim(g, p, a == kAnimHurtOnBack ? kAnimLyingBack : kAnimLyingFront);
  }
}

// The body hits the floor and shakes what it lands on.
void HitTheFloor(Game& g, int p) {
  Thud(g, p, 0.5);
  ShakePlatform(g, p, 0);
}

// The legs crouch while the upper body shows the hurt pose. The head turns against pSellA: a lean
// of 15 on the body gives the head -5.
void Stumble(Game& g, int p) {
  const int t = g.pAnimTim[p];
  PoseClamped(g, p, kPoseCrouched, 5 - t);
  g.pUpperFrame[p] = kPoseHurtHigh;
  g.pLimbOffsetA[p][kLimbBody] += g.pSellA[p];
  g.pLimbOffsetA[p][kLimbHead] += 10 - g.pSellA[p];
  if (t == 1) HitTheFloor(g, p);
  if (t == 2) Bounce(g, p);
  g.pX[p] += g.pDir[p];
  if (t >= 4) {
    ChangeAnim(g, p, kAnimGroggy);
    GetSellSet(g, p);
  }
}

void FallBackward(Game& g, int p) {
  const int t = g.pAnimTim[p];
  static constexpr Band kBands[] = {{0, 83, 3}, {3, 86, 3}, {6, 54, 3}, {9, 55, 3}};
  PoseByTick(g, p, kBands);
  // Tests for smashes through five ticks, but passes 1 only at tick 4, the tick in which the body
  // hits the floor.
  if (t >= 3 && t <= 7) FindSmashes(g, p, 1, t == 4 ? 1 : 0);
  if (t == 4) HitTheFloor(g, p);
  g.pX[p] -= 3 * g.pDir[p];
  if (t == 6) {
    Bounce(g, p);
    // One time in four the fall goes over into a longer one, sliding toward a point 50 units back;
    // otherwise it runs on to tick 12 and slides only 10.
    if (RoundedDraw(g, 2) == 0) {
      ChangeAnim(g, p, kAnimBackFallBehind);
      g.pStagger[p] = g.pX[p] - 50 * g.pDir[p];
      return;
    }
  }
  if (t >= 12) {
    ChangeAnim(g, p, kAnimLyingBack);
    g.pStagger[p] = g.pX[p] - 10 * g.pDir[p];
  }
}

void FallFaceFirst(Game& g, int p) {
  const int t = g.pAnimTim[p];
  const bool slingshot = g.pOldAnim[p] == kAnimSlingshot;
  if (t <= 2) PoseClamped(g, p, kPoseLosingBalance, 3);
  if (t >= 3 && t <= 5) PoseClamped(g, p, kPoseFallingFaceFirst, 3);
  // The easing shrinks as the tick grows, here from 4 to 1 and on the next line from 5 down, so
  // that each pose is due at a fixed tick.
  if (t >= 6 && t <= 9) PoseClamped(g, p, kPoseAllFours, 10 - t);
  if (t >= 10) PoseClamped(g, p, kPoseFallenFaceFirst, 15 - t);
  if (slingshot && t >= 3 && t <= 5) g.pOffsetY[p] -= 15;
  if (t >= 3 && t <= 7) FindSmashes(g, p, 1, slingshot || t == 5 ? -1 : 0);
  g.pX[p] += 5 * g.pDir[p];
  if (t == 6) {
    HitTheFloor(g, p);
    RiskHeadDamage(g, p, 0);
    if (!slingshot) Bounce(g, p);
  }
  if (t == 9) {
    int next = 0;
    // Out of the slingshot the landing costs 400 health, empties pHP and sets a new down time;
    // other face-first falls only choose how to go on.
    if (slingshot) {
      ProduceSound(g, g.sHardFall, g.pX[p], g.pY[p], 1);
      PainSound(g, p, 1);
      ProduceSound(g, g.sLowImpact[5], g.pX[p], g.pY[p], 0.5);
      g.pHealth[p] -= 400;
      g.pHP[p] = 0;
      g.pDT[p] = GetDT(g, p, 100 * Rnd(g, 1, 4));
      g.pMind[p] -= 50;
      Bounce(g, p);
      if (Rnd(g, 2, 4) == 2) next = 55;
    } else {
      // The rounded draw gives 0 to 3 with shares of 1, 2, 2 and 1 sixths: half the falls lie down
      // at once, a third tumble on into 55 and a sixth play out to tick 15.
      const int r = RoundedDraw(g, 3);
      if (r <= 1) next = 91;
      if (r == 2) next = 55;
    }
    if (next != 0) {
      ChangeAnim(g, p, next);
      g.pStagger[p] = g.pX[p] + 50 * g.pDir[p];
      return;
    }
  }
  if (t >= 15) {
    ChangeAnim(g, p, kAnimLyingFront);
    // Tick 2 and a set pSell make the lying state keep this pose instead of drawing one, and the
    // zeroed arm codes let the arms follow it. All this must come after ChangeAnim.
    g.pAnimTim[p] = 2;
    g.pStagger[p] = g.pX[p] + 25 * g.pDir[p];
    g.pSell[p] = 69;
    g.pLeftSell[p] = g.pRightSell[p] = 0;
  }
}

void DropToAllFours(Game& g, int p) {
  const int t = g.pAnimTim[p];
  PoseClamped(g, p, kPoseDroppingToKnees, 6 - t);
  const double a = g.pSellA[p];
  g.pLimbOffsetA[p][kLimbBody] += a;
  g.pLimbOffsetA[p][kRightArmFirst] -= a;
  g.pLimbOffsetA[p][kLeftArmFirst] += a;
  // The head tips by a fixed amount, and only the sign of the lean chooses which; a lean of
  // exactly 0 takes 50.
  g.pLimbOffsetA[p][kLimbHead] += a < 0 ? -60 : 50;
  if (t == 1) HitTheFloor(g, p);
  if (t == 2) FindSmashes(g, p, 0, 0);
  if (t == 3) Bounce(g, p);
  g.pX[p] += g.pDir[p];
  if (t >= 5) ChangeAnim(g, p, kAnimAllFours);
}

void ShortFalls(Game& g, int p) {
  if (g.pAnim[p] == kAnimStumble) Stumble(g, p);
  if (g.pAnim[p] == kAnimSmallFall) FallBackward(g, p);
  if (g.pAnim[p] == kAnimHeavyFaceDown) FallFaceFirst(g, p);
  if (g.pAnim[p] == kAnimToAllFoursFall) DropToAllFours(g, p);
}

void Collapses(Game& g, int p) {
  if (g.pAnim[p] == kAnimCollapse) {
    const int t = g.pAnimTim[p];
    PoseClamped(g, p, kPoseFaceDown, 6 - t);
    if (t == 1) Thud(g, p, 0.15);
    if (t == 2) Bounce(g, p);
    if (t >= 5) {
      // The body went down on its face but ends on its back, so the hips switch sharply and the
      // facing flips along with the change of state. The stagger point is put on the body so that
      // it lies where it fell.
      g.pAnimFrame[p] = kPoseLyingBack;
      SharpTransition(g, p, kLimbHips, 54);
      g.pStagger[p] = g.pX[p];
      g.pDir[p] = -g.pDir[p];
      ChangeAnim(g, p, kAnimLyingBack);
    }
  }
  if (g.pAnim[p] == kAnimCollapseToAllFours) {
    const int t = g.pAnimTim[p];
    PoseClamped(g, p, kPoseAllFours, 7 - t);
    if (t == 1) Thud(g, p, 0.15);
    if (t == 4) Bounce(g, p);
    if (t >= 6) ChangeAnim(g, p, kAnimAllFours);
  }
}

// The first frame of a flight: the cry, the landing point and the throw's speed.
void TakeOff(Game& g, int p) {
  AgonyVoice(g, p, 1, RandomDecimal(g, 0, 1));
  ProduceSound(g, g.sSwing, g.pX[p], g.pY[p], 0.5);
  // The platform is noted first, because it is cleared below while the landing choice and the item
  // lookup still need it.
  const int stoodOn = g.pPlatform[p];
  ChooseLanding(g, p, stoodOn);
  g.pFlight[p] = Rnd(g, 5, 10);
  // The landing point must be chosen by now: its side decides the sign of the horizontal speed.
  if (g.pLandX[p] < g.pX[p]) g.pFlight[p] = -g.pFlight[p];
  g.pGravity[p] = -Rnd(g, 10, 20);
  g.pPlatform[p] = 0;
  ResetStings(g, p);
  // Platforms above 100 stand for items, so 103 is item 3. The flight's old position is then the
  // item's place and ground.
  const int item = stoodOn > 100 ? SceneItem(g, stoodOn - 100) : 0;
  if (item > 0) {
    g.pOldX[p] = g.iX[item];
    g.pOldY[p] = g.iGround[item];
  }
  if (Tracing(g)) Trace(g, "LandX: " + std::to_string(TruncInt(g.pLandX[p])) + ", LandY: " + std::to_string(TruncInt(g.pLandY[p])));
}

struct Flight {
  int code;
  Band before[3];
  int landing, landEasing, fallFrom;
  int smashLanding;
  bool onBack;
};
// Looked up by code minus 80, so the rows must stay in the order 80 to 83 without a gap.
constexpr Flight kFlights[] = {
    {.code = 80, .before = {{1, 83, 3}, {6, 86, 3}, {11, 221, 4}}, .landing = 54, .landEasing = 3,
     .fallFrom = 1004, .smashLanding = 1, .onBack = true},
    {.code = 81, .before = {{1, 217, 4}, {5, 227, 4}, {9, 226, 4}}, .landing = 224, .landEasing = 2,
     .fallFrom = 1003, .smashLanding = -1, .onBack = false},
    {.code = 82, .before = {{1, 222, 3}, {6, 223, 4}, {6, 223, 4}}, .landing = 224, .landEasing = 2,
     .fallFrom = 1003, .smashLanding = -1, .onBack = false},
    {.code = 83, .before = {{1, 226, 4}, {5, 227, 4}, {9, 228, 4}}, .landing = 54, .landEasing = 3,
     .fallFrom = 1004, .smashLanding = 1, .onBack = true},
};

void AirborneFalls(Game& g, int p) {
  const int a = g.pAnim[p];
  if (a < 80 || a > 83) return;
  const Flight& f = kFlights[a - 80];
  // Tick 0 counts as tick 1, so the take-off and the first step of the flight fall in the same
  // frame.
  if (g.pAnimTim[p] < 1) g.pAnimTim[p] = 1;
  if (g.pAnimTim[p] == 1) TakeOff(g, p);
  FlightPhysics(g, p);
  if (g.pAnimTim[p] < kLanded) {
    PoseByTick(g, p, f.before);
    // TakeOff starts pGravity below zero, so smashes are looked for only once it has turned
    // positive.
    if (g.pGravity[p] > 0) FindSmashes(g, p, 1, f.smashLanding);
    return;
  }
  PoseClamped(g, p, f.landing, f.landEasing);
  if (g.pAnimTim[p] >= f.fallFrom) {
    // The body slides on in the direction of flight by five frames' worth of speed: a pFlight of 8
    // gives 40 units.
    g.pStagger[p] = g.pX[p] + 5 * g.pFlight[p];
    if (f.onBack) {
      SellBackFall(g, p);
    } else {
      SellFrontFall(g, p);
    }
  }
}

}  // namespace

void ChooseLanding(Game& g, int p, int stoodOn) {
  // A depth of 0 means that none has been chosen yet. One set beforehand skips this draw but still
  // goes through the yard rules and the cap at the end.
  if (g.pLandY[p] == 0) {
    g.pLandY[p] = g.pGround[p] + Rnd(g, -50, 50);
    if (g.pLandY[p] < g.arenaHorizon) g.pLandY[p] = g.arenaHorizon + Rnd(g, 0, 50);
    if (g.pLandY[p] > g.arenaHeight) g.pLandY[p] = g.arenaHeight - Rnd(g, 0, 50);
  }
  if (g.gamLocation == kYard) {
    const double x = g.pX[p];
    // These are references, so each correction lands in the player at once and the rules further
    // down see it.
    double& landX = g.pLandX[p];
    double& landY = g.pLandY[p];
    double& ground = g.pGround[p];
    const double fence = g.cageY[3];
    // From these platforms the body must come down at least 100 units to one side: from 400, a
    // landing at 430 becomes 500.
    if ((stoodOn == 11 || stoodOn == 22) && landX < x + 100) landX = x + 100;
    if ((stoodOn == 12 || stoodOn == 21) && landX > x - 100) landX = x - 100;
    // If either the ground line or the landing depth is over the fence, both are moved, so that
    // the two agree on the side.
    if (stoodOn == 13 && (landY > fence - 5 || ground > fence - 5)) {
      ground = fence - 5;
      landY = fence - 5 - Rnd(g, 0, 50);
    }
    if (stoodOn == 23 && (landY < fence + 15 || ground < fence + 15)) {
      ground = fence + 15;
      landY = fence + 15 + Rnd(g, 0, 25);
    }
    // When start and landing would lie on different sides of the walls, the landing is pulled in
    // to 100 units from the start, in the same direction.
    if (BeyondWalls(g, x, ground) != BeyondWalls(g, landX, landY)) landX = landX < x ? x + 100 : x - 100;
    if (stoodOn >= 11 && stoodOn <= 13) landX = std::clamp<double>(landX, g.blockX[1][1], g.blockX[2][4]);
    // The ground line has the last word on the side of the fence: with the fence at 600 and the
    // ground at 650, a landing at 610 moves to between 615 and 640.
    if (ground > fence && landY < fence + 15) landY = fence + 15 + Rnd(g, 0, 25);
    if (ground < fence && landY > fence - 5) landY = fence - 5 - Rnd(g, 0, 50);
  }
  g.pLandY[p] = std::min<double>(g.pLandY[p], g.arenaHeight + 25);
}

// The table falls run first, so a face-first fall that goes over into 55 starts it on the next
// call. Moving that block further down would let both play in one frame.
void SellsAndFalls(Game& g, int p) {
  BackAndFrontFalls(g, p);
  if (g.pAnim[p] == kAnimHurt) Hurt(g, p);
  BriefLying(g, p);
  ShortFalls(g, p);
  Collapses(g, p);
  AirborneFalls(g, p);
}
