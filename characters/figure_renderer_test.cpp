/*
 * Each test writes pose tables, costumes or player fields straight into the Game record, calls
 * RenderFrame or UpdateCostume, and reads back the display list, the eased limb values and the
 * depth keys. State carries over between renders within a test: the main pose, facing, transition
 * and garment stay as set. The upper, lower, per-limb and imitation layers are used up by one
 * render and must be set again before the next. The expected coordinates hold while the breathing
 * offset is still 0, so most position checks come within the first few renders.
 */
#include "characters/figure_renderer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "characters/dressing.h"
#include "characters/figure_test_fixture.h"
#include "characters/pose_tables.h"
#include "shell/display_objects.h"

namespace {

// X and Y read where a limb finally stands on the display; pLimbX and pLimbY in Game hold only the
// pose's own offset from the bind point.
struct RendererTest : FigureTest {
  double X(int limb) const { return g.display.x[Limb(limb)]; }
  double Y(int limb) const { return g.display.y[Limb(limb)]; }
  int Frame(int limb) const { return g.display.frame[Limb(limb)]; }
  // Sets one value of every limb of a pose.
  void FillA(int frame, double a) {
    for (int limb = 1; limb <= kNoLimbs; ++limb) g.frameA[frame][limb] = a;
  }
};

TEST(SmoothTransition, EasesByTheDivisorAndLandsWithinOne) {
  double v = 0;
  const double expected[] = {20, 36, 48.8, 59.04};
  for (double e : expected) {
    v = SmoothTransition(v, 100, 5);
    EXPECT_NEAR(v, e, 1e-9);
  }
  // The gap shrinks by a fifth each step, so after n steps it is 100 * 0.8^n: about 1.15 after 20
  // and 0.92 after 21, which is where it snaps to 100. The limit of 100 only keeps a broken easing
  // from looping forever.
  int frames = 4;
  while (v != 100 && frames < 100) {
    v = SmoothTransition(v, 100, 5);
    ++frames;
    if (v != 100) {
      EXPECT_GE(100 - v, 1);  // it lands as soon as it comes within 1
    }
  }
  EXPECT_EQ(v, 100);
  EXPECT_LT(frames, 30);
  EXPECT_EQ(SmoothTransition(10, 90, 0), 90);  // a divisor below 1 snaps
  EXPECT_EQ(SmoothTransition(10, 90, -4), 90);
  // The step itself is just 0.01, but 99.51 is already within 1 of the target, so it lands.
  EXPECT_EQ(SmoothTransition(99.5, 100, 50), 100);
}

TEST_F(RendererTest, NeutralPoseHangsTheLimbsAtTheirBindPointsFacingEitherWay) {
  struct Point { double x, y; } expected[kLimbRows] = {
      {},
      {0, -85},         {0, -87},          {0.86, -135.99},   {-5.16, -77.63},   {-5.16, -50.63},
      {4.50, -77.21},   {4.50, -51.56},    {-16.90, -123.25}, {-16.90, -100.25}, {-16.90, -78.25},
      {14.24, -122.23}, {14.24, -100.38},  {14.24, -79.48},
  };
  double rightScale[kLimbRows] = {};
  // Right comes first because the left-facing pass compares with the scales it stored. Facing left
  // negates each bind heading, which flips the sideways part of the offset and keeps the vertical
  // part, so X changes sign and Y does not.
  for (int dir : {1, -1}) {
    g.pDir[1] = dir;
    RenderFrame(g, 1);
    for (int limb = 1; limb <= kNoLimbs; ++limb) {
      SCOPED_TRACE(testing::Message() << "limb " << limb << " facing " << dir);
      EXPECT_NEAR(X(limb), expected[limb].x * dir, 0.005);
      EXPECT_NEAR(Y(limb), expected[limb].y, 0.005);
      EXPECT_NEAR(g.display.rotation[Limb(limb)], 0, 1e-9);
      if (dir == 1) rightScale[limb] = g.display.scaleX[Limb(limb)];
      if (dir == -1) {
        EXPECT_DOUBLE_EQ(g.display.scaleX[Limb(limb)], -rightScale[limb]);
      }
    }
  }
  EXPECT_DOUBLE_EQ(rightScale[kLeftBicep], -0.95);  // its own D mirrors it
  EXPECT_DOUBLE_EQ(rightScale[kLeftThigh], 0.95);
}

// RenderFrame skips placing when its key equals the one saved after the last placing. The key
// covers the camera and pose as well as each sprite's version, position, rotation and scale, so
// each step here changes one of those and expects the limbs to be placed again.
TEST_F(RendererTest, AFigureStandingStillIsPlacedAgainWhenAnythingItStandsOnChanges) {
  g.pDir[1] = -1;
  g.pDead[1] = 1;  // no breathing: nothing changes from one frame to the next by itself
  RenderFrame(g, 1);
  double x[kLimbRows], scaleX[kLimbRows];
  for (int limb = 1; limb <= kNoLimbs; ++limb) {
    x[limb] = X(limb);
    scaleX[limb] = g.display.scaleX[Limb(limb)];
  }

  // The camera moves every limb with it.
  g.camX = -30;
  RenderFrame(g, 1);
  for (int limb = 1; limb <= kNoLimbs; ++limb) EXPECT_DOUBLE_EQ(X(limb), x[limb] - 30) << "limb " << limb;
  // Going back to camera 0 restores the positions saved in x, which the head check below relies
  // on.
  g.camX = 0;
  RenderFrame(g, 1);

  // Dressing sets a limb's size unmirrored; the next render mirrors it for the facing again.
  ApplyCostume(g, 1, kLeftThigh, 1, g.pCostume[1]);
  ASSERT_GT(g.display.scaleX[Limb(kLeftThigh)], 0);
  RenderFrame(g, 1);
  EXPECT_DOUBLE_EQ(g.display.scaleX[Limb(kLeftThigh)], scaleX[kLeftThigh]);

  // A limb graphic replaced (the new sprite may take the old one's handle) stands in place at once.
  ReplaceLimb(g, 1, kHead, 1);
  ASSERT_DOUBLE_EQ(X(kHead), 0);
  RenderFrame(g, 1);
  EXPECT_DOUBLE_EQ(X(kHead), x[kHead]);
  EXPECT_DOUBLE_EQ(g.display.scaleX[Limb(kHead)], scaleX[kHead]);
}

TEST_F(RendererTest, FeetPlacementCameraBounceAndTiltMoveTheRoot) {
  g.pX[1] = 200;
  g.pY[1] = 300;
  g.camX = -50;
  g.camY = 10;
  g.pBounce[1] = 4;
  g.pA[1] = 20;
  g.pDir[1] = -1;
  RenderFrame(g, 1);
  // The root has no bind offset, so the tilt leaves its position alone: x is -50 + 200, and y is
  // 10 + 300 less the bounce of 4, plus the hips' resting offset of -85. The tilt is multiplied by
  // the facing, which gives -20.
  EXPECT_DOUBLE_EQ(X(kHips), 150);
  EXPECT_DOUBLE_EQ(Y(kHips), 310 - 4 - 85);
  EXPECT_DOUBLE_EQ(g.display.rotation[Limb(kHips)], -20);
  EXPECT_DOUBLE_EQ(g.display.rotation[Limb(kRightFoot)], -20);  // children turn with the root
}

TEST_F(RendererTest, EasingTurnsTheShorterWayAndSettlesTheHipsOffset) {
  // From 170 to -170 the target is taken as 190, so a fifth of 20 gives 174; from -170 to 170 it
  // becomes -190, giving -174. A start of 400 is first wrapped to 40, then moves a fifth of the
  // way to 60.
  struct Case { double from, target, next; } cases[] = {
      {170, -170, 174}, {350, 0, 352}, {-170, 170, -174}, {0, 100, 20}, {400, 60, 44},
  };
  g.pTransition[1] = 5;
  g.pAnimFrame[1] = 500;
  for (const Case& c : cases) {
    g.frameA[500][kRightThigh] = c.target;
    g.pLimbA[1][kRightThigh] = c.from;
    RenderFrame(g, 1);
    EXPECT_NEAR(g.pLimbA[1][kRightThigh], c.next, 1e-9) << c.from << " toward " << c.target;
  }

  g.pLimbY[1][kHips] = -85;
  g.pOffsetY[1] = -60;  // a crouch held for one frame only
  RenderFrame(g, 1);
  // The hips go a fifth of the way from -85 to -60. The render then puts the offset back to -85,
  // so the next one turns round and moves a fifth of the 5 units back, to -81.
  EXPECT_DOUBLE_EQ(g.pLimbY[1][kHips], -80);
  EXPECT_EQ(g.pOffsetY[1], -85);
  RenderFrame(g, 1);
  EXPECT_DOUBLE_EQ(g.pLimbY[1][kHips], -81);
}

TEST_F(RendererTest, BreathingRisesAndFallsOverACycle) {
  // Speed 20: ten frames aiming at 0, then eleven at 0.5, by 0.05 a frame.
  for (int frame = 1; frame <= 21; ++frame) {
    RenderFrame(g, 1);
    const double expected = frame <= 10 ? 0 : std::min(0.05 * (frame - 10), 0.5);
    EXPECT_NEAR(g.pBreathe[1], expected, 1e-9) << "frame " << frame;
  }
  // The 21st frame is the first whose count exceeds the speed of 20, so it restarts the count and
  // may lengthen the cycle by one.
  EXPECT_EQ(g.pBreatheTim[1], 0);
  EXPECT_TRUE(g.pBreatheSpeed[1] == 20 || g.pBreatheSpeed[1] == 21);
  EXPECT_NEAR(Y(kHips), -85 + g.pBreathe[1], 1e-9);

  g.pDead[1] = 1;
  g.pBreatheTim[1] = 7;
  for (int frame = 0; frame < 15; ++frame) RenderFrame(g, 1);
  EXPECT_EQ(g.pBreatheTim[1], 7);
  // A dead figure's count is frozen and its target is 0, so the offset sinks by 1/speed a frame.
  // It may step past 0 and stay there, hence the tolerance of one step.
  EXPECT_LE(std::fabs(g.pBreathe[1]), g.pBreatheSpeed[1] > 0 ? 1.0 / g.pBreatheSpeed[1] + 1e-9 : 0.5);

  g.pDead[1] = 0;
  g.pBreatheSpeed[1] = 30;
  for (int frame = 0; frame < 100; ++frame) RenderFrame(g, 1);
  // 30 is the longest cycle, so the restarts within these 100 frames no longer lengthen it.
  EXPECT_EQ(g.pBreatheSpeed[1], 30);

  // Half of these speeds is below 1, and the divisor is held at 1, so the first step is a whole
  // 0.5 instead of a division by zero.
  for (int speed : {0, 1}) {
    g.pBreatheSpeed[1] = speed;
    g.pBreatheTim[1] = 0;
    g.pBreathe[1] = 0;
    for (int frame = 0; frame < 6; ++frame) {
      RenderFrame(g, 1);
      EXPECT_TRUE(std::isfinite(g.pBreathe[1]));
      EXPECT_GE(g.pBreathe[1], -1e-9);
      EXPECT_LE(g.pBreathe[1], 0.5 + 1e-9);
    }
  }
}

TEST_F(RendererTest, LayersChooseEachLimbsPoseForOneFrame) {
  FillA(600, 40);
  FillA(601, -20);
  FillA(602, 77);
  g.pUpperFrame[1] = 600;
  g.pLowerFrame[1] = 601;
  g.pLimbFrame[1][kRightHand] = 602;
  g.pLimbOffsetA[1][kRightBicep] = 5;
  RenderFrame(g, 1);
  for (int limb = 1; limb <= kNoLimbs; ++limb) {
    // The half-body layer replaces the main pose and a limb's own frame replaces both, so the
    // right hand shows 77 rather than 40. The angle offset is added to whichever pose was chosen:
    // 40 + 5 for the right bicep.
    double expected = UpperBodyLimb(limb) ? 40 : -20;
    if (limb == kRightHand) expected = 77;
    if (limb == kRightBicep) expected = 45;
    EXPECT_DOUBLE_EQ(g.pLimbA[1][limb], expected) << "limb " << limb;
    EXPECT_EQ(g.pLimbFrame[1][limb], 0);
    EXPECT_EQ(g.pLimbOffsetA[1][limb], 0);
  }
  EXPECT_EQ(g.pOldUpperFrame[1], 600);
  EXPECT_EQ(g.pUpperFrame[1], 0);
  EXPECT_EQ(g.pLowerFrame[1], 0);

  RenderFrame(g, 1);  // not set again: back to the main pose
  for (int limb = 1; limb <= kNoLimbs; ++limb) EXPECT_DOUBLE_EQ(g.pLimbA[1][limb], 0) << "limb " << limb;
  EXPECT_EQ(g.pOldUpperFrame[1], 0);
}

// Rows 603 and 604 change a parent's view, but only the child is told to show them. The child's
// bind point must follow the parent's view in the child's own row, not the view the parent is
// showing.
TEST_F(RendererTest, BindVariantIsTheParentsViewInTheFrameTheChildShows) {
  g.frameF[603][kHips] = 3;
  g.frameF[604][kBody] = 3;
  g.pLimbFrame[1][kRightThigh] = 603;
  g.pLimbFrame[1][kRightBicep] = 604;
  RenderFrame(g, 1);
  EXPECT_EQ(Frame(kHips), 1);  // the hips themselves show the main pose
  EXPECT_NEAR(X(kRightThigh), 7.82, 0.005);
  EXPECT_NEAR(Y(kRightThigh), -74.62, 0.005);
  EXPECT_NEAR(X(kLeftThigh), 4.50, 0.005);
  EXPECT_NEAR(X(kRightBicep), 16.90, 0.005);
  EXPECT_NEAR(Y(kRightBicep), -123.25, 0.005);
}

TEST_F(RendererTest, MirroredLimbNegatesItsAngleAndItsChildrensBind) {
  g.frameD[610][kHips] = -1;
  g.frameD[610][kRightBicep] = -1;
  g.frameA[610][kRightBicep] = 30;
  g.pAnimFrame[1] = 610;
  RenderFrame(g, 1);
  EXPECT_NEAR(X(kRightThigh), 5.16, 0.005);  // bind angle 35 taken as -35
  EXPECT_NEAR(Y(kRightThigh), -77.63, 0.005);
  EXPECT_DOUBLE_EQ(g.display.scaleX[Limb(kHips)], -1);
  EXPECT_DOUBLE_EQ(g.display.scaleX[Limb(kRightThigh)], 1);  // a child's own D is its own
  EXPECT_DOUBLE_EQ(g.display.rotation[Limb(kRightBicep)], -30);
  EXPECT_DOUBLE_EQ(g.display.scaleX[Limb(kRightBicep)], -1);
  EXPECT_DOUBLE_EQ(g.display.rotation[Limb(kRightForearm)], -30);
  EXPECT_DOUBLE_EQ(g.display.scaleX[Limb(kRightForearm)], 1);
  // In the neutral pose the forearm hangs 23 straight below the bicep. Turned by the inherited -30
  // degrees, that offset becomes 11.5 across and 19.92 down from (-16.90, -123.25).
  EXPECT_NEAR(X(kRightForearm), -5.40, 0.005);
  EXPECT_NEAR(Y(kRightForearm), -103.33, 0.005);
}

TEST_F(RendererTest, RightHandClosesRoundAWeaponHeldInItAndTheHeadBlinks) {
  constexpr int kKnife = 3, kBall = 4;
  g.weapType[kKnife] = 10;
  g.weapType[kBall] = 11;
  g.weapHold[11] = 5;
  // Views 1 and 8 close to 6 and view 2 to 7. The ball's open grip then turns 6 into 1, so 8 goes
  // to 6 and on to 1. A worn weapon is not in the hand and changes nothing, and the left hand is
  // never altered.
  struct Case { int f, holding, wear, shown; } cases[] = {
      {8, kKnife, 0, 6}, {1, kKnife, 0, 6}, {2, kKnife, 0, 7}, {5, kKnife, 0, 5}, {6, kKnife, 0, 6},
      {8, kBall, 0, 1},  {1, kBall, 0, 1},  {6, kBall, 0, 1},  {8, kKnife, 1, 8}, {8, 0, 0, 8},
  };
  g.pAnimFrame[1] = 620;
  for (const Case& c : cases) {
    g.frameF[620][kRightHand] = c.f;
    g.frameF[620][kLeftHand] = c.f;
    g.pHolding[1] = c.holding;
    g.weapWear[kKnife] = c.wear;
    RenderFrame(g, 1);
    SCOPED_TRACE(testing::Message() << "F " << c.f << " holding " << c.holding << " worn " << c.wear);
    EXPECT_EQ(Frame(kRightHand), c.shown);
    EXPECT_EQ(g.display.frame[ChildPart(g, Limb(kRightHand), "Glove")], c.shown);
    EXPECT_EQ(Frame(kLeftHand), c.f);
  }

  struct Blink { int f, blinkTim, shown; } blinks[] = {{2, 3, 3}, {2, 0, 2}, {1, 3, 1}};
  for (const Blink& b : blinks) {
    g.frameF[620][kHead] = b.f;
    g.pBlinkTim[1] = b.blinkTim;
    RenderFrame(g, 1);
    EXPECT_EQ(Frame(kHead), b.shown) << "F " << b.f << " blink " << b.blinkTim;
  }
}

TEST_F(RendererTest, BackViewHidesTheFaceAndTheFaceViewShowsItAgain) {
  g.pAnimFrame[1] = 621;
  // The face parts are switched only when the head passes between view 1 and another view, so the
  // sequence crosses that line repeatedly in both directions.
  for (int view : {1, 2, 1, 2}) {
    g.frameF[621][kHead] = view;
    RenderFrame(g, 1);
    for (const char* part : {"Eyebrows", "Mouth", "Blood"}) {
      EXPECT_EQ(g.display.visible[ChildPart(g, Limb(kHead), part)], view == 1 ? 0 : 1) << part << " view " << view;
    }
  }
}

TEST_F(RendererTest, DepthKeysFollowTheFigureDepthAndItsAdjustments) {
  g.pFilterZ[1] = 250.5;
  g.pLimbZ[1][kRightFoot] = 3.6;
  RenderFrame(g, 1);
  for (int limb = 1; limb <= kNoLimbs; ++limb) {
    // The key is truncated before the draw order is added: 250500 + 3.6 becomes 250503, so the
    // foot gains 3.
    EXPECT_EQ(Key(limb), 250500 + g.limbZ[limb] + (limb == kRightFoot ? 3 : 0)) << "limb " << limb;
  }
  EXPECT_EQ(g.pLimbZ[1][kRightFoot], 0);

  // A long garment sends the legs, and the arm limbs behind both body and left thigh, back.
  g.charLimb[1][1][kBody] = 31;
  g.pUpperFrame[1] = kPoseSquatting;
  RenderFrame(g, 1);
  // Squatting takes 1000 off the right forearm and hand. The garment takes 100 off the hips and
  // legs, and off the left arm, whose order is below both the body and the left thigh.
  const double baggy[kLimbRows] = {0, -100, 0, 0, -100, -100, -100, -100, 0, -1000, -1000, -100, -100, -100};
  for (int limb = 1; limb <= kNoLimbs; ++limb) {
    EXPECT_EQ(Key(limb), 250500 + baggy[limb] + g.limbZ[limb]) << "limb " << limb;
  }
  // The squat layer was used up by the last render, so the hand returns to its plain key although
  // the garment is still worn.
  RenderFrame(g, 1);
  EXPECT_EQ(Key(kRightHand), 250500 + g.limbZ[kRightHand]);

  // An imitated frame gives the draw order; the positions stay the main pose's.
  g.charLimb[1][1][kBody] = 1;
  for (int limb = 1; limb <= kNoLimbs; ++limb) g.frameZ[630][limb] = 14 - g.limbZ[limb];
  g.frameA[630][kRightThigh] = 90;
  g.pImitateZ[1] = 630;
  RenderFrame(g, 1);
  for (int limb = 1; limb <= kNoLimbs; ++limb) EXPECT_EQ(Key(limb), 250500 + 14 - g.limbZ[limb]);
  EXPECT_DOUBLE_EQ(g.pLimbA[1][kRightThigh], 0);
  EXPECT_EQ(g.pImitateZ[1], 0);
}

TEST_F(RendererTest, PoseOutsideTheLibraryShowsTheNeutralPose) {
  // Row 0 gets a conspicuous angle, so a bad pose number that fell through to it would show as 50.
  // Hips and head are both checked because they take their frames from different body halves.
  FillA(0, 50);
  for (int pose : {-3, g.no_frames + 1, 999999}) {
    g.pAnimFrame[1] = pose;
    g.pUpperFrame[1] = pose;
    RenderFrame(g, 1);
    EXPECT_EQ(g.pAnimFrame[1], pose);
    EXPECT_DOUBLE_EQ(g.pLimbA[1][kHips], 0) << pose;
    EXPECT_DOUBLE_EQ(g.pLimbA[1][kHead], 0) << pose;
    EXPECT_EQ(Frame(kRightHand), 8);
  }
}

TEST_F(RendererTest, UpdateCostumeRedressesAndStandsInThePoseAtOnce) {
  g.charLimb[1][3][kBody] = 31;
  g.charLimb[1][3][kHips] = 4;
  g.charR[1][3][kBody] = 0.5;
  const size_t entries = g.unsortedEntities.size();
  const int live = g.display.live;
  UpdateCostume(g, 1, 1, 3);
  EXPECT_EQ(g.pCostume[1], 3);
  // Replacing all the limbs must free as many sprites as it makes, and reuse the depth entries,
  // each now pointing at its new sprite.
  EXPECT_EQ(g.display.live, live);
  EXPECT_EQ(ClipOf(Limb(kBody)), "Body20");
  EXPECT_EQ(ClipOf(Limb(kHips)), "Hips02");
  EXPECT_DOUBLE_EQ(g.display.red[Limb(kBody)], 0.5);
  EXPECT_EQ(g.unsortedEntities.size(), entries);
  EXPECT_EQ(g.unsortedEntities[g.pLimbID[1][kBody]].sprite, Limb(kBody));
  // UpdateCostume ends with a render of its own, so the head is already in place without another
  // call.
  EXPECT_NEAR(Y(kHead), -135.99, 0.005);
  EXPECT_EQ(Frame(kHead), 2);
  EXPECT_EQ(FindBagginess(g, 1), 2);
}

}  // namespace
