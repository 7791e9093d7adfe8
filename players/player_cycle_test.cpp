/*
 * Tests the steps of a player's frame one at a time, then the whole cycle. PlayerCycleStepsTest
 * sets up two standing players by hand, and the arrest and label fixtures add to it what those
 * steps need; each test calls a step directly and reads its result from the game object. The last
 * tests use the figure fixture and run PlayerCycle itself, because snapping poses and placing
 * shadows need both the acting and the drawing half.
 */
#include "players/player_cycle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "characters/figure_test_fixture.h"
#include "characters/pose_library.h"
#include "platform/headless/game_fixture.h"
#include "shell/display_objects.h"

namespace {

struct PlayerCycleStepsTest : GameTest {
  void SetUp() override {
    InitDisplayList(g.display, 32);
    g.screenWidth = 600;
    g.screenHeight = 400;
    g.no_plays = 2;
    for (int p = 1; p <= 2; ++p) {
      g.pActive[p] = 100;
      g.pChar[p] = p;
      g.pScale[p] = 100;
      g.pDir[p] = 1;
      g.pX[p] = 300;
      // Feet and ground line start equal, so nobody is in the air until a test lifts them.
      g.pY[p] = g.pGround[p] = 300;
    }
    g.sHardFall = "HardFall";
  }
};

TEST_F(PlayerCycleStepsTest, ALandingBounceHalvesUntilItIsTooSmallToSee) {
  g.pBounceTarget[1] = 10;
  g.pBounceState[1] = 1;
  std::vector<double> expected;
  // A bounce takes four frames: two steps up of half the target, then two down. The tops run 10,
  // 5, 2.5, 1.25, 0.625 and 0.3125, six bounces in 24 frames; the next half, 0.15625, is under the
  // 0.25 limit and ends the motion.
  for (double t = 10; t >= 0.25; t /= 2) {
    for (double lift : {t / 2, t, t / 2, 0.0}) expected.push_back(lift);
  }
  ASSERT_EQ(expected.size(), 24u);  // the last bounce is 0.3125 high
  for (size_t frame = 0; frame < expected.size(); ++frame) {
    LandingBounce(g, 1);
    ASSERT_DOUBLE_EQ(g.pBounce[1], expected[frame]) << "frame " << frame;
  }
  EXPECT_EQ(g.pBounceTarget[1], 0);
  // With a target of 0 the step returns at once, so the hips stay at rest.
  LandingBounce(g, 1);
  EXPECT_EQ(g.pBounce[1], 0);
}

// Each frame falls a sixth of the remaining gap, cut to a whole number but at least 8. From 120
// that is 20, then 100 / 6 gives 16, then 14, 11 and 9; the last 50 goes in eights. Six of those
// leave a gap of 2, and the next fall of 8 would pass the ground, so the feet are set on it.
TEST_F(PlayerCycleStepsTest, APlayerWhoseItemBrokeDropsAndLandsHard) {
  struct Case {
    double height;
    std::vector<double> drops;  // every frame's fall before the landing frame
  };
  const Case cases[] = {
      {50, {8, 8, 8, 8, 8, 8}},
      {120, {20, 16, 14, 11, 9, 8, 8, 8, 8, 8, 8}},
  };
  for (const Case& c : cases) {
    platform.sounds.clear();
    g.pY[1] = 300 - c.height;
    // This flag makes it a fall. At 0 the ground line would be moved up to the feet instead.
    g.pSink[1] = 1;
    // The previous row's landing left a target of 10, which would satisfy the check below without
    // a new landing.
    g.pBounceTarget[1] = 0;
    for (double drop : c.drops) {
      const double before = g.pY[1];
      FollowGround(g, 1);
      ASSERT_EQ(g.pY[1] - before, drop) << c.height;
      ASSERT_EQ(g.pSink[1], 1);
      ASSERT_EQ(g.pGround[1], 300);
    }
    FollowGround(g, 1);
    EXPECT_EQ(g.pY[1], 300) << c.height;
    EXPECT_EQ(g.pSink[1], 0);
    EXPECT_EQ(g.pBounceTarget[1], 10);
    EXPECT_EQ(g.pBounceState[1], 1);
    EXPECT_EQ(platform.soundsPlayed("HardFall"), 1);
    ASSERT_EQ(platform.sounds.size(), 1u);
    EXPECT_GT(platform.sounds[0].second, 0);
  }
}

TEST_F(PlayerCycleStepsTest, TheGroundLineFollowsTheFeetOnlyOnTheFloor) {
  struct Case {
    int platform, anim;
    bool follows;
  };
  const Case cases[] = {{0, 0, true}, {0, 10, true}, {101, 31, false}, {12, 35, false},
                        {0, 81, false}, {0, 1305, false}, {0, 30, false}};
  for (const Case& c : cases) {
    g.pPlatform[1] = c.platform;
    g.pAnim[1] = c.anim;
    g.pGround[1] = 300;
    g.pY[1] = 240;
    g.pSink[1] = 1;  // a drop that a platform or a flight cancels
    // With the flag still set, a player on the floor would start falling from 240 toward 300
    // instead of taking 240 as its ground.
    if (c.follows) g.pSink[1] = 0;
    FollowGround(g, 1);
    EXPECT_EQ(g.pGround[1], c.follows ? 240 : 300) << c.platform << "/" << c.anim;
    EXPECT_EQ(g.pY[1], 240);
    EXPECT_EQ(g.pSink[1], 0);
  }
}

// The override is used up by the call that reads it, so whoever wants it held must write it again
// before each pass. Without it the depth falls back to the ground line, 300.
TEST_F(PlayerCycleStepsTest, ADepthOverrideLastsOneFrame) {
  g.pOverrideZ[1] = 420;
  SortingDepth(g, 1);
  EXPECT_EQ(g.pZ[1], 420);
  EXPECT_EQ(g.pFilterZ[1], 420);
  EXPECT_EQ(g.pOverrideZ[1], 0);
  SortingDepth(g, 1);
  EXPECT_EQ(g.pZ[1], 300);
  EXPECT_EQ(g.pFilterZ[1], 300);
}

// Only pFilterZ moves behind the walls, to 100 + 300 / 10 = 130; pZ keeps the ground line. This
// needs an outer face, 21 or 22, and a pose that hangs outside. Climbing over, animation 36,
// counts as outside up to time 99 and as inside from 100.
TEST_F(PlayerCycleStepsTest, ClimbersOutsideTheCageAreDrawnBehindTheWalls) {
  struct Case {
    int platform, anim, animTim;
    bool behind;
  };
  const Case cases[] = {
      {21, 35, 0, true},  {22, 37, 0, true},   {21, 36, 99, true},  {21, 36, 100, false},
      {21, 31, 0, false}, {15, 35, 0, false},  {24, 37, 0, false},  {22, 0, 0, false},
  };
  for (const Case& c : cases) {
    g.pPlatform[1] = c.platform;
    g.pAnim[1] = c.anim;
    g.pAnimTim[1] = c.animTim;
    SortingDepth(g, 1);
    EXPECT_EQ(g.pZ[1], 300);
    EXPECT_EQ(g.pFilterZ[1], c.behind ? 130 : 300) << c.platform << "/" << c.anim << "/" << c.animTim;
  }
}

// Player 2 is the warden and player 1 the wanted user, with the arrest's conditions met, so a test
// only has to spoil one.
struct PlayerCycleArrestTest : PlayerCycleStepsTest {
  void SetUp() override {
    PlayerCycleStepsTest::SetUp();
    g.matchPlayer = 1;
    g.pRole[2] = 3;
    g.pGrappling[2] = 1;
    g.pStretched[1] = 1;
    g.gamWarrant = 4;
    g.gamBank = 100;
    g.matchPromo = 0;
    g.go = 0;
  }
  // The warden's feeling toward the user: the row is the one who feels. Character numbers equal
  // slot numbers here.
  void Feeling(int value) { g.charRelationship[2][1] = value; }
};

TEST_F(PlayerCycleArrestTest, NothingStartsUnlessTheWardenHoldsTheWantedUserStretched) {
  struct Case {
    const char* what;
    void (*spoil)(Game&);
  };
  const Case cases[] = {
      {"tie-up only", [](Game& g) { g.pStretched[1] = 0; }},
      {"not a warden", [](Game& g) { g.pRole[2] = 1; }},
      {"no warrant", [](Game& g) { g.gamWarrant = 0; }},
      {"conversation running", [](Game& g) { g.matchPromo = 120; }},
      {"leaving", [](Game& g) { g.go = 3; }},
      {"holding someone else", [](Game& g) { g.matchPlayer = 2; }},
      {"holding nobody", [](Game& g) { g.pGrappling[2] = 0; }},
      {"holding past the table", [](Game& g) { g.pGrappling[2] = kMaxPlayers + 1; }},
  };
  for (const Case& c : cases) {
    // Set up afresh for each row, so that only the one condition named in it is broken.
    SetUp();
    c.spoil(g);
    EXPECT_EQ(WardenArrest(g, 2), 0) << c.what;
  }
  // The unspoiled setup has to start a conversation, or the zeros above would prove nothing.
  SetUp();
  EXPECT_EQ(WardenArrest(g, 2), 310);
}

// The bribe's draw is made before the warning's: with both draws live, the second draw decides
// the warning and the first the bribe.
TEST_F(PlayerCycleArrestTest, TheBribeIsDrawnBeforeTheWarning) {
  int seen[3] = {};
  for (uint64_t seed = 0; seed < 200; ++seed) {
    Feeling(1);
    g.rng.Seed(seed);
    // A second generator with the same seed yields the numbers WardenArrest is about to draw, in
    // the same order.
    Random twin;
    twin.Seed(seed);
    const double bribeDraw = twin.Next(), warningDraw = twin.Next();
    // A warning beats a bribe when both come up: draws of 0.1 and 0.3 give 332, while 0.1 and 0.7
    // give 331. The bribe needs a draw under 0.25 because the ends of a rounded 0 to 2 range get
    // half the share of the middle.
    const int expected = warningDraw < 0.5 ? 332 : bribeDraw < 0.25 ? 331 : 310;
    // A conversation already started blocks the next, so each seed begins with none.
    g.matchPromo = 0;
    const int promo = WardenArrest(g, 2);
    ASSERT_EQ(promo, expected) << "seed " << seed;
    EXPECT_EQ(g.matchPromo, promo);
    ++seen[promo == 332 ? 0 : promo == 331 ? 1 : 2];
  }
  // Each outcome must turn up among the seeds; otherwise a branch would go unchecked.
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
  EXPECT_GT(seen[2], 0);
}

// In the first row the warning is certain, yet two draws are spent: the code draws before it looks
// at the warrant. Changing that order would shift the random numbers that follow.
TEST_F(PlayerCycleArrestTest, WhoIsLetOffBribedOrArrested) {
  struct Case {
    int feeling, warrant, bank;
    std::vector<int> outcomes;  // every conversation that may start
    int draws;                   // random draws made
  };
  const Case cases[] = {
      {1, 1, 100, {332}, 2},       // a friendly warden always warns for insubordination
      {1, 1, 0, {332}, 1},
      {2, 4, 0, {332, 310}, 1},    // no cash: no bribe, and no bribe draw
      {0, 4, 100, {331, 310}, 1},  // indifferent: never a warning
      {0, 4, 0, {310}, 0},
      {-1, 4, 100, {310}, 0},      // a hostile warden arrests, draws nothing
      {-1, 1, 100, {310}, 0},
  };
  for (const Case& c : cases) {
    std::vector<int> seen;
    for (uint64_t seed = 0; seed < 60; ++seed) {
      Feeling(c.feeling);
      g.gamWarrant = c.warrant;
      g.gamBank = c.bank;
      g.rng.Seed(seed);
      g.matchPromo = 0;
      const int promo = WardenArrest(g, 2);
      Random twin;
      twin.Seed(seed);
      // The twin skips the expected number of draws. If the next numbers then agree, WardenArrest
      // made exactly that many.
      for (int i = 0; i < c.draws; ++i) twin.Next();
      ASSERT_EQ(g.rng.Next(), twin.Next()) << "draws for feeling " << c.feeling;
      if (std::find(seen.begin(), seen.end(), promo) == seen.end()) seen.push_back(promo);
    }
    // Outcomes are collected in the order the seeds give them, so both lists are sorted before
    // comparing.
    std::sort(seen.begin(), seen.end());
    std::vector<int> want = c.outcomes;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(seen, want) << "feeling " << c.feeling << " warrant " << c.warrant << " bank " << c.bank;
  }
}

// Both players start with a hidden label and 50 frames on the timer. The match player never gets
// one, so slot 2 is the one to watch.
struct PlayerCycleLabelTest : PlayerCycleStepsTest {
  void SetUp() override {
    PlayerCycleStepsTest::SetUp();
    g.optMultiplayer = 1;
    g.matchPlayer = 1;
    for (int p = 1; p <= 2; ++p) {
      g.pLabelSprite[p] = AddSprite(g, "LabelClip");
      SetVisible(g, g.pLabelSprite[p], false);
      g.pControl[p] = 1;
      g.pLabelTim[p] = 50;
      // The old value must agree with the hidden sprite, because visibility is touched only when
      // the label changes.
      g.pLabel[p] = g.pOldLabel[p] = 0;
    }
  }
  bool Shown(int p) const { return g.display.visible[g.pLabelSprite[p]] != 0; }
};

// Label 1 needs a device setting of at most 1 and no gamepad; other controls give 2. The first
// three rows each fail one condition for having a label at all.
TEST_F(PlayerCycleLabelTest, OnlyASecondHumanPlayerIsLabelledByItsDevice) {
  struct Case {
    const char* what;
    int slot, control, multiplayer, device, gamepad, label;
  };
  const Case cases[] = {
      {"the user", 1, 1, 1, 0, 0, 0},
      {"a computer player", 2, 0, 1, 0, 0, 0},
      {"multiplayer off", 2, 1, 0, 0, 0, 0},
      {"desktop keyboard", 2, 1, 1, 1, 0, 1},
      {"desktop gamepad", 2, 1, 2, 0, 3, 2},
      {"mobile", 2, 2, 1, 2, 0, 2},
  };
  for (const Case& c : cases) {
    SetUp();
    g.pControl[c.slot] = c.control;
    g.optMultiplayer = c.multiplayer;
    g.optDevice = c.device;
    g.pGamepad[c.slot] = c.gamepad;
    DisplayLabels(g, c.slot);
    EXPECT_EQ(g.pLabel[c.slot], c.label) << c.what;
    EXPECT_EQ(Shown(c.slot), c.label > 0) << c.what;
    if (c.label > 0) {
      EXPECT_EQ(g.display.frame[g.pLabelSprite[c.slot]], c.label) << c.what;
      EXPECT_DOUBLE_EQ(g.display.alpha[g.pLabelSprite[c.slot]], 0.9) << c.what;
    }
  }
}

TEST_F(PlayerCycleLabelTest, TheLabelShowsAtFirstAndWhileThePlayerIsOutOfView) {
  int shownFrames = 0;
  for (int frame = 0; frame < 60; ++frame) {
    DisplayLabels(g, 2);
    if (Shown(2)) ++shownFrames;
  }
  // The timer is lowered before it is tested, so of its 50 frames the last already hides the
  // label.
  EXPECT_EQ(shownFrames, 49);

  g.pX[2] = 900;  // beyond the east edge of the view
  for (int frame = 0; frame < 40; ++frame) {
    DisplayLabels(g, 2);
    // Out of view, the timer is put back to 25 on each frame and lowered to 24, so it cannot run
    // out.
    ASSERT_TRUE(Shown(2));
  }
  // Pinned 25 inside the screen's edge.
  EXPECT_EQ(g.display.x[g.pLabelSprite[2]], 575);
  g.pX[2] = 300;
  shownFrames = 0;
  for (int frame = 0; frame < 40; ++frame) {
    DisplayLabels(g, 2);
    if (Shown(2)) ++shownFrames;
  }
  // The last frame out of view left 24, and the first one back lowers it to 23 before showing the
  // label.
  EXPECT_EQ(shownFrames, 23);
}

TEST_F(PlayerCycleLabelTest, TheLabelStandsOverTheHeadJustBehindThePlayer) {
  const int head = AddSprite(g, "Head");
  g.pLimb[2][kHead] = head;
  g.display.y[head] = 140;  // the head drawn 160 above the feet
  // The depth is written to the sprite's entry in the entity list, so the label needs one; the
  // newest index is the entry just added.
  LogEntity(g, g.pLabelSprite[2], 0);
  g.pLabelID[2] = g.no_entities;
  g.pZ[2] = 300;
  DisplayLabels(g, 2);
  EXPECT_EQ(g.display.x[g.pLabelSprite[2]], 300);
  EXPECT_EQ(g.display.y[g.pLabelSprite[2]], 100);  // 40 above the head
  // One unit of depth less than the player's 300, times 1000.
  EXPECT_EQ(g.unsortedEntities[g.pLabelID[2]].displayZ, 299000);
  // A head low down (lying) still has the label a body's height above the feet.
  g.display.y[head] = 290;
  // The higher of two places wins: 40 above the head is 250, a full body height above the feet is
  // 200, and the smaller y is taken.
  DisplayLabels(g, 2);
  EXPECT_EQ(g.display.y[g.pLabelSprite[2]], 200);
  // Off the top of the view it stays on screen.
  g.camY = 300;
  // The head's place includes the camera, so it moves along with it. The label would land at 400
  // and is held at 375, 25 inside the lower edge.
  g.display.y[head] = 140 + 300;
  DisplayLabels(g, 2);
  EXPECT_EQ(g.display.y[g.pLabelSprite[2]], 375);
  g.camY = -200;
  g.display.y[head] = 140 - 200;
  DisplayLabels(g, 2);
  // Here the label would land at -100, so the upper margin holds it.
  EXPECT_EQ(g.display.y[g.pLabelSprite[2]], 25);
}

// A small offset does not turn a player: 301.9 leaves one facing left as it is and 302 turns it;
// on the other side 299 leaves one facing right and 298.5 turns it. A target at the player's own x
// counts as faced from neither direction.
TEST_F(PlayerCycleStepsTest, FacingAndTurningLeaveTheOwnPointAlone) {
  struct Case {
    int dir;
    double x;
    int turnedTo;
    bool faces;
  };
  const Case cases[] = {
      {1, 301, 1, true},    {1, 301.9, 1, true},   {1, 302, 1, true},   {-1, 301.9, -1, false},
      {-1, 302, 1, false},  {1, 299, 1, false},    {1, 298, -1, false}, {1, 298.5, -1, false},
      {-1, 299, -1, true},  {1, 300, 1, false},    {-1, 300, -1, false}, {-1, 300.7, -1, false},
  };
  g.pX[1] = 300;
  for (const Case& c : cases) {
    g.pDir[1] = c.dir;
    // Asked before FaceTarget, which may change the direction the answer depends on.
    EXPECT_EQ(Facing(g, 1, c.x), c.faces) << c.dir << " toward " << c.x;
    FaceTarget(g, 1, c.x);
    EXPECT_EQ(g.pDir[1], c.turnedTo) << c.dir << " toward " << c.x;
  }
  EXPECT_EQ(Counterpart(1), 2);
  EXPECT_EQ(Counterpart(2), 1);
  EXPECT_EQ(Counterpart(7), 1);
}

using PlayerCycleTest = FigureTest;

TEST_F(PlayerCycleTest, TheSettlingPassSnapsEveryPoseAndRunsEverySlot) {
  g.pTransition[1] = 8;
  for (int limb = 1; limb <= kNoLimbs; ++limb) g.pLimbX[1][limb] = 500;
  g.pActive[1] = 0;  // the settling pass runs a slot whatever its state
  // Serves as a probe: SortingDepth moves it into pZ and clears it, so it shows whether the slot's
  // acting step ran.
  g.pOverrideZ[1] = 777;
  PlayerCycle(g, -1);
  // The drawing step replaces the 8 by 1, which is why the limbs go from 500 to the pose in a
  // single pass.
  EXPECT_EQ(g.pTransition[1], 1);
  EXPECT_EQ(g.pZ[1], 777);
  const int f = PoseFrame(g, g.pAnimFrame[1]);
  for (int limb = 1; limb <= kNoLimbs; ++limb) {
    EXPECT_DOUBLE_EQ(g.pLimbX[1][limb], g.frameX[f][limb]) << limb;
  }

  // The per-frame call leaves a slot that is not live alone.
  g.pOverrideZ[1] = 555;
  PlayerCycle(g, 0);
  // The override is still there, so the acting step was not run for this slot.
  EXPECT_EQ(g.pOverrideZ[1], 555);
}

TEST_F(PlayerCycleTest, TheShadowLiesOnTheFloorLineAtItsDepth) {
  if (g.pShadow[1] == 0) {
    g.pShadow[1] = AddSprite(g, "ShadowClip");
    LogEntity(g, g.pShadow[1], 101);
    g.pShadowID[1] = g.no_entities;
  }
  // The camera is off the origin so that a missing offset would show: the shadow belongs at 160,
  // 276, with 14 of the lift coming from 0.14 of the scale.
  g.camX = -40;
  g.camY = -10;
  g.pActive[1] = 0;  // only the settling pass moves it, so the cycle's result is the test's
  g.pX[1] = 200;
  // Set together, because the cycle copies the feet's y into the ground line of a player on the
  // floor.
  g.pY[1] = g.pGround[1] = 300;
  g.pScale[1] = 100;
  PlayerCycle(g, -1);
  EXPECT_DOUBLE_EQ(g.display.x[g.pShadow[1]], g.camX + g.pX[1]);
  EXPECT_DOUBLE_EQ(g.display.y[g.pShadow[1]], g.camY + g.pGround[1] - 14);
  EXPECT_EQ(g.pFilterZ[1], 300);
  EXPECT_EQ(g.unsortedEntities[g.pShadowID[1]].displayZ, 190001);
  // Nearer the back wall than depth 190 it keeps its low key.
  g.pY[1] = g.pGround[1] = 185;
  PlayerCycle(g, -1);
  // The slot number is added to a base of 100 here and of 190000 above, so shadows at the same
  // base keep a fixed order.
  EXPECT_EQ(g.unsortedEntities[g.pShadowID[1]].displayZ, 101);
}

}  // namespace
