#include "animation/platform_states.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animation/animation_test_fixture.h"
#include "animation/platforms.h"

namespace {

constexpr int p = 1;
constexpr int kTable = 1, kBed = 16;
constexpr double kFence = 502;

struct PlatformStatesTest : AnimTest {
  void SetUp() override {
    AnimTest::SetUp();
    g.cageY[3] = kFence;
    g.pRole[p] = 1;
    g.pControl[p] = 0;
    g.pHP[p] = 1000;
  }
  // Steps player p `frames` times, returning the code after each step. The climbing states run
  // alone, so that the states they hand over to (lying down, the tie-up) are seen as they start.
  std::vector<int> Steps(int frames) {
    std::vector<int> codes;
    for (int f = 0; f < frames; ++f) {
      if (g.pAnim[p] >= 30 && g.pAnim[p] <= 37) {
        PlatformStates(g, p);
        ++g.pAnimTim[p];
      } else {
        Step(p);
      }
      ClearLayer(p);
      codes.push_back(g.pAnim[p]);
    }
    return codes;
  }
  // Player p on cage `face`, hanging at `height` above its floor line, well into the state: 400
  // on a side, the foot line of the front fence on either of its faces.
  void Hang(int face, double height) {
    g.pPlatform[p] = face;
    g.pGround[p] = face == 13 ? kFence - 2 : face == 23 ? kFence + 15 : 400;
    g.pY[p] = g.pGround[p] - height;
    ChangeAnim(g, p, kAnimCageHang);
    g.pAnimTim[p] = 20;
    StandStill(p);
  }
  int Sounds(const std::string& name) const {
    int n = 0;
    for (const auto& s : platform.sounds) n += s.first == name ? 1 : 0;
    return n;
  }
};

// A climb onto an item rises to its top in ten frames and stands there; a pile is climbed item by
// item; a bed makes a human lie down facing away from its head, a computer following someone stands.
TEST_F(PlatformStatesTest, ClimbingOntoAnItemEndsStandingLyingOrClimbingOn) {
  struct Case {
    const char* what;
    int kind, seat, control, agenda;
    bool pile;
    int want;
  } cases[] = {
      {"a table", kTable, 0, 0, 0, false, 0},
      {"a pile of two", kTable, 0, 0, 0, true, 30},
      {"a bed, human", kBed, -1, 1, 0, false, 103},
      {"a bed, computer following", kBed, -1, 0, 1, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlaceItem(1, c.kind, 500, 300, c.seat);
    g.iHeight[c.kind] = 50;
    g.iZ[1] = 300;
    g.iStacked[2] = 0;
    if (c.pile) {
      PlaceItem(2, c.kind, 505, 300, c.seat);
      g.iY[2] = 250;
      g.iZ[2] = 301;
      g.iStacked[2] = 1;
    }
    g.no_items = c.pile ? 2 : 1;
    g.pControl[p] = c.control;
    g.pAgenda[p] = c.agenda;
    g.pX[p] = 440;
    g.pY[p] = g.pGround[p] = 300;
    MountPlatform(g, p, 101, 500, 250, 302);
    const std::vector<int> codes = Steps(11);
    EXPECT_EQ(codes[9], 30) << "climbing for ten frames";
    EXPECT_EQ(g.pAnim[p], c.want);
    if (c.want != 103) {
      EXPECT_EQ(g.pOldAnim[p], 31) << "passing through the perch";
    }
    if (c.pile) {
      EXPECT_EQ(g.pPlatform[p], 102);
      EXPECT_EQ(g.pPlatformY[p], 200);
    } else {
      EXPECT_NEAR(g.pY[p], 250, 0.01) << "feet on the item's top";
      EXPECT_GT(g.pX[p], 475) << "most of the way in from the edge";
    }
    if (c.want == 103) {
      EXPECT_EQ(g.pDir[p], -g.iDir[1]);
    }
    if (c.control == 0 && !c.pile) {
      EXPECT_EQ(g.pTY[p], g.pY[p] - g.optOffsetY) << "keeps its own depth as its target";
    }
  }
}

// Climbing down off an item backs onto the landing point, lands in a crouch and stands.
TEST_F(PlatformStatesTest, ClimbingDownLandsOnTheFloorAndStands) {
  PlaceItem(1, kTable, 500, 300, 0);
  g.pPlatform[p] = 101;
  g.pX[p] = 500;
  g.pY[p] = 250;
  g.pPlatformY[p] = 250;
  DismountPlatform(g, p, 0, 600, 315, 316);
  const std::vector<int> codes = Steps(20);
  EXPECT_EQ(g.pDir[p], -1) << "it climbs down with its back to the landing point";
  EXPECT_EQ(codes[9], 32);
  EXPECT_EQ(codes[10], 33);
  EXPECT_EQ(codes[12], 0);
  EXPECT_EQ(g.pX[p], 600);
  EXPECT_EQ(g.pY[p], 315);
  EXPECT_EQ(g.pPlatform[p], 0);
}

// Which way a hanging climber goes for its controls, face by face.
TEST_F(PlatformStatesTest, AClimberFollowsItsControlsOnEachFace) {
  enum Key { kNone, kLeft, kRight, kUp, kDown };
  struct Case {
    int face, control;
    Key key;
    double targetDX, targetFeet;  // a computer's target: x from its own, feet y
    double wantDY, wantDX;
  } cases[] = {
      {11, 1, kLeft, 0, 0, -0.5, 0},  // into the fence is up
      {11, 1, kRight, 0, 0, 0.5, 0},
      {11, 1, kUp, 0, 0, 0, 0},  // up and down do nothing on a side
      {12, 1, kRight, 0, 0, -0.5, 0},
      {21, 1, kLeft, 0, 0, 0.5, 0},
      {22, 1, kLeft, 0, 0, -0.5, 0},
      {13, 1, kDown, 0, 0, -0.5, 0},  // from inside, toward the fence is up
      {13, 1, kUp, 0, 0, 0.5, 0},
      {23, 1, kDown, 0, 0, 0.5, 0},  // from outside, toward the viewer is down
      {23, 1, kUp, 0, 0, -0.5, 0},
      {13, 1, kRight, 0, 0, 0, 1},  // along the fence
      {13, 1, kNone, 0, 0, 0, 0},
      {13, 0, kNone, 0, kFence + 100, -0.5, 0},  // a computer heading outside climbs
      {23, 0, kNone, 0, kFence - 100, -0.5, 0},  // and one heading inside
      {23, 0, kNone, -50, kFence + 100, 0.5, -1},
      {11, 0, kNone, -50, 0, -0.5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "face " << c.face << " control " << c.control << " key " << c.key);
    Hang(c.face, 20);
    g.pControl[p] = c.control;
    g.pGamepad[p] = 0;
    g.padLeft[0] = c.key == kLeft;
    g.padRight[0] = c.key == kRight;
    g.padUp[0] = c.key == kUp;
    g.padDown[0] = c.key == kDown;
    // The targets the button control sets for those keys.
    g.pTX[p] = g.pX[p] + (c.key == kLeft ? -90 : c.key == kRight ? 90 : c.targetDX);
    const double feet = c.control == 0 && c.targetFeet != 0 ? c.targetFeet : g.pY[p];
    g.pTY[p] = feet - g.optOffsetY + (c.key == kUp ? -90 : c.key == kDown ? 90 : 0);
    const double x = g.pX[p], y = g.pY[p];
    Step(p);
    EXPECT_DOUBLE_EQ(g.pY[p] - y, c.wantDY);
    EXPECT_DOUBLE_EQ(g.pX[p] - x, c.wantDX);
  }
}

// Over the top the climber either gets its body over, six frames on the top before it perches,
// or slips back onto the same face and hangs again from the thirteenth frame on the way down.
TEST_F(PlatformStatesTest, OverTheTopEndsPerchedOrSlipsBackOntoTheFace) {
  bool perched = false, slipped = false;
  for (int trial = 0; trial < 60 && !(perched && slipped); ++trial) {
    Hang(11, 30);
    g.pDir[p] = -1;
    g.pX[p] = 330;
    g.blockX[1][1] = 378, g.blockY[1][1] = 234;
    g.blockX[1][2] = 286, g.blockY[1][2] = 515;
    ChangeAnim(g, p, kAnimCageOver);
    g.pPlatformX[p] = 300;
    g.pPlatformY[p] = 310;
    int onTop = 0, down = 0, frames = 0;
    while (g.pAnim[p] == 36 && frames < 400) {
      Step(p);
      ClearLayer(p);
      ++frames;
      if (g.pAnimTim[p] > 100 || g.pAnim[p] == 31) ++onTop;
    }
    if (g.pAnim[p] == 31) {
      perched = true;
      EXPECT_EQ(onTop, 6) << "timers 100 to 105";
      EXPECT_LT(g.pY[p], 400 - 150) << "crouched high on the top";
    } else {
      ASSERT_EQ(g.pAnim[p], 37);
      slipped = true;
      EXPECT_EQ(g.pPlatform[p], 11);
      EXPECT_EQ(g.pAnimTim[p], 7) << "it comes down from timer 6";
      while (g.pAnim[p] == 37 && down < 20) {
        Step(p);
        ++down;
      }
      EXPECT_EQ(g.pAnim[p], 35);
      EXPECT_EQ(down, 6) << "timers 7 to 12";
      EXPECT_EQ(g.pY[p], 370) << "at the top of the face";
    }
  }
  EXPECT_TRUE(perched);
  EXPECT_TRUE(slipped);
}

// High on the cage a climber loses its grip 1 time in 2000 a frame; the guards hit an inmate
// climbing out 1 time in 102 and miss, audibly, 2.5 times in 102.
TEST_F(PlatformStatesTest, GripLossAndGuardFireHaveTheirOdds) {
  constexpr int kFrames = 100000;
  const auto run = [&](int role) {
    int lost = 0, hits = 0;
    platform.sounds.clear();
    for (int f = 0; f < kFrames; ++f) {
      Hang(11, 25);
      g.pRole[p] = role;
      g.pHealth[p] = 5000;
      g.pHP[p] = 1000;
      PlatformStates(g, p);
      if (g.pHealth[p] < 5000) {
        ++hits;
      } else if (g.pHP[p] == 0) {
        ++lost;
      }
    }
    return std::pair{lost, hits};
  };
  const auto [lost, wardenHits] = run(3);
  EXPECT_EQ(wardenHits, 0) << "wardens are never fired at";
  EXPECT_NEAR(lost, kFrames / 2000.0, 25);
  EXPECT_EQ(Sounds("GunShot"), 0);
  const auto [lostToo, hits] = run(1);
  EXPECT_NEAR(hits, kFrames / 102.0, 120);
  EXPECT_NEAR(Sounds("GunShot") - hits, kFrames * 2.5 / 102, 200);
  (void)lostToo;
}

// Who is fired at: climbers high on the cage, but never wardens, inmates on the outside, civilians
// on the inside, anyone low on a face, nor anyone while a conversation runs.
TEST_F(PlatformStatesTest, GuardsFireOnlyAtEscapersAndIntruders) {
  struct Case {
    const char* what;
    int role, face, anim;
    double height;
    int promo;
    bool fired;
  } cases[] = {
      {"inmate inside", 1, 11, 35, 25, 0, true},   {"inmate perched", 1, 13, 31, 150, 0, true},
      {"civilian outside", 2, 21, 35, 25, 0, true}, {"inmate outside", 1, 21, 35, 25, 0, false},
      {"civilian inside", 2, 12, 35, 25, 0, false}, {"warden", 3, 11, 35, 25, 0, false},
      {"low on the face", 1, 11, 35, 10, 0, false}, {"in a conversation", 1, 11, 35, 25, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform.sounds.clear();
    g.matchPromo = c.promo;
    for (int f = 0; f < 1000; ++f) {
      Hang(c.face, c.height);
      if (c.anim != 35) ChangeAnim(g, p, c.anim);
      g.pRole[p] = c.role;
      PlatformStates(g, p);
    }
    EXPECT_EQ(Sounds("GunShot") > 0, c.fired);
  }
  g.matchPromo = 0;
}

}  // namespace
