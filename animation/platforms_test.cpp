#include "animation/platforms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "animation/animation_step.h"
#include "characters/started_cast_fixture.h"
#include "platform/keys.h"
#include "players/collision.h"
#include "shell/helpers.h"
#include "strikes/impacts.h"
#include "world/cells.h"

namespace {

constexpr int kUser = 40;
constexpr int kWarden = 3;

// The user's character alone in the exercise yard, walked by the arrow keys. It plays a warden,
// whom the guards never fire at, so that only the climbing itself decides where it goes.
struct CageClimbTest : StartedCastTest {
  void SetUp() override {
    StartedCastTest::SetUp();
    PlayAsInmate(kUser);
    EnterSceneAlone(kUser, kYard);
    RunFrames(g, 11);
    user = g.matchPlayer;
    ASSERT_GT(user, 0);
    g.pRole[user] = kWarden;
  }
  // Holds `key` for up to `frames` frames, noting each animation code and platform the user
  // passes through, and stops early once `done` holds. A steady climber never loses its grip.
  template <typename Done>
  void Hold(int key, int frames, Done done) {
    platform.PressKey(key);
    for (int f = 0; f < frames && !done(); ++f) {
      g.pHP[user] = 1000;
      RunFrames(g, 1);
      codes.insert(g.pAnim[user]);
      faces.push_back(g.pPlatform[user]);
    }
    platform.ReleaseKey(key);
  }
  void Hold(int key, int frames) {
    Hold(key, frames, [] { return false; });
  }
  // Puts the user on `face` in animation `anim`, `height` above its floor line `ground`.
  void PutOn(int face, int anim, double x, double ground, double height) {
    g.pX[user] = g.pOldX[user] = x;
    g.pGround[user] = ground;
    g.pY[user] = g.pOldY[user] = ground - height;
    g.pPlatform[user] = face;
    ChangeAnim(g, user, anim);
    g.pAnimTim[user] = 20;
    g.pFrictionX[user] = g.pFrictionY[user] = 0;
  }
  int user = 0;
  std::set<int> codes;
  std::vector<int> faces;
};

// Holding left into the left side takes the user up its inside, over the top onto a perch, down
// the outside and off at its foot, outside the yard, where it walks on.
TEST_F(CageClimbTest, HoldingAwayFromTheYardClimbsOverTheSideAndDownTheOutside) {
  g.pX[user] = g.pOldX[user] = g.blockX[1][1] + 40;
  g.pY[user] = g.pOldY[user] = g.pGround[user] = 400;
  Hold(kKeyLeft, 800, [&] { return codes.count(33) > 0 && g.pAnim[user] != 33; });
  for (int code : {35, 36, 31, 37, 33}) EXPECT_TRUE(codes.count(code)) << "passes through " << code;
  ASSERT_FALSE(faces.empty());
  EXPECT_NE(std::find(faces.begin(), faces.end(), 11), faces.end()) << "up the inside";
  EXPECT_NE(std::find(faces.begin(), faces.end(), 21), faces.end()) << "down the outside";
  EXPECT_EQ(g.pPlatform[user], 0);
  EXPECT_EQ(g.pY[user], g.pGround[user]);
  EXPECT_EQ(BeyondWalls(g, g.pX[user], g.pGround[user]), 1) << "it came down outside";
  const double x = g.pX[user];
  Hold(kKeyLeft, 30);
  EXPECT_LT(g.pX[user], x - 30) << "and walks on";
}

// A walker pushing into the cage takes hold of the face it pushes against, from either side of
// each of the three pieces, facing the fence on a side.
TEST_F(CageClimbTest, PushingIntoEachFaceTakesHoldOfIt) {
  const auto edgeAt = [&](int block, int a, int b, double y) {
    return AngleEdgeX(g.blockX[block][a], g.blockY[block][a], g.blockX[block][b], g.blockY[block][b], y);
  };
  const double fence = g.cageY[3];
  struct Case {
    int face;
    double x, y;
    int key, dir;
  } cases[] = {
      {11, edgeAt(1, 2, 1, 400) + 30, 400, kKeyLeft, -1},  {12, edgeAt(2, 3, 4, 400) - 30, 400, kKeyRight, 1},
      {21, edgeAt(1, 3, 4, 400) - 30, 400, kKeyRight, 1},  {22, edgeAt(2, 2, 1, 400) + 30, 400, kKeyLeft, -1},
      {13, 800, fence - 30, kKeyDown, 0},                  {23, 800, fence + 45, kKeyUp, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "face " << c.face);
    g.pPlatform[user] = 0;
    ChangeAnim(g, user, kAnimIdle);
    g.pX[user] = g.pOldX[user] = c.x;
    g.pY[user] = g.pOldY[user] = g.pGround[user] = c.y;
    g.pFrictionX[user] = g.pFrictionY[user] = 0;
    Hold(c.key, 90, [&] { return g.pPlatform[user] != 0; });
    EXPECT_EQ(g.pPlatform[user], c.face);
    EXPECT_EQ(g.pAnim[user], 35);
    if (c.dir != 0) {
      EXPECT_EQ(g.pDir[user], c.dir);
    }
  }
}

// Whoever hangs on a face or perches on the top gets down by holding a direction: nobody is left
// stuck on the cage.
TEST_F(CageClimbTest, AClimberOrAPercherGetsDownByHoldingADirection) {
  const double ground = 400;
  struct Case {
    int face, anim, key;
    double height;
    bool outside;  // comes down beyond the fence
  } cases[] = {
      {11, 35, kKeyRight, 20, false},   // down the inside of the left side
      {22, 35, kKeyRight, 20, true},    // down the outside of the right side
      {13, 35, kKeyUp, 20, false},      // from inside the front fence, away from it is down
      {23, 35, kKeyDown, 40, true},     // from outside it, toward the viewer is down
      {11, 31, kKeyRight, 175, false},  // perched on the left side, toward the yard
      {13, 31, kKeyDown, 190, true},    // perched on the front fence, toward the viewer
      {12, 31, kKeyRight, 175, true},   // perched on the right side, away from the yard
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "face " << c.face << " anim " << c.anim);
    const bool front = c.face % 10 == 3;
    const bool right = c.face % 10 == 2;
    const double x = front ? 800 : (right ? g.blockX[2][4] : g.blockX[1][1]);
    const double floorLine = c.face == 23 ? g.cageY[3] + 15 : (c.face == 13 ? g.cageY[3] : ground);
    PutOn(c.face, c.anim, x, floorLine, c.height);
    Hold(c.key, 600, [&] { return g.pPlatform[user] == 0 && g.pAnim[user] == 0; });
    EXPECT_EQ(g.pPlatform[user], 0);
    EXPECT_EQ(g.pAnim[user], 0);
    const bool beyond = BeyondWalls(g, g.pX[user], g.pGround[user]) != 0 || g.pGround[user] > g.cageY[3];
    EXPECT_EQ(beyond, c.outside) << "x " << g.pX[user] << " ground " << g.pGround[user];
  }
}

// A climber whose grip goes falls off through the air and lands on the floor line it climbed from.
TEST_F(CageClimbTest, ALostGripDropsTheClimberToTheFloor) {
  PutOn(11, 35, g.blockX[1][1], 400, 25);
  g.pHP[user] = 0;
  bool flew = false;
  for (int f = 0; f < 200 && !(flew && g.pAnim[user] >= 90); ++f) {
    RunFrames(g, 1);
    flew = flew || (g.pAnim[user] >= 80 && g.pAnim[user] <= 83);
  }
  EXPECT_TRUE(flew);
  EXPECT_EQ(g.pPlatform[user], 0);
  EXPECT_GE(g.pAnim[user], 90) << "lying on the floor";
  EXPECT_NEAR(g.pY[user], g.pGround[user], 1);
}

// From the top a push along the cage chooses the face to climb down: away from the yard the
// outside one, toward it the inside one; on the front fence north is the inside.
TEST_F(CageClimbTest, PerchDismountsFollowThePushAlongTheCage) {
  g.pControl[user] = 0;
  struct Case {
    int face;
    double dx, dy;  // the target from the perch, the target's y as feet
    int want;       // the face climbed down, 0 none
  } cases[] = {
      {11, -50, 0, 21}, {21, 50, 0, 11}, {12, -50, 0, 12}, {22, 50, 0, 22},
      {13, 0, -100, 13}, {23, 0, 100, 23}, {11, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "face " << c.face << " dx " << c.dx << " dy " << c.dy);
    const bool front = c.face % 10 == 3;
    const double x = front ? 800 : (c.face % 10 == 2 ? 1350 : 330);
    PutOn(c.face, 31, x, front ? g.cageY[3] : 400, 175);
    // A computer on the front fence weighs its target against the fence's outer foot line.
    const double ref = front ? g.cageY[3] + 15 : g.pY[user];
    g.pTX[user] = x + c.dx;
    g.pTY[user] = ref + c.dy - g.optOffsetY;
    int frames = 0;
    for (; frames < 10 && g.pAnim[user] == 31; ++frames) {
      FindPerchDismounts(g, user);
      g.pFrictionX[user] = std::max(0.0, g.pFrictionX[user] - 1);
      g.pFrictionY[user] = std::max(0.0, g.pFrictionY[user] - 1);
    }
    if (c.want == 0) {
      EXPECT_EQ(g.pAnim[user], 31);
      continue;
    }
    EXPECT_EQ(frames, 5) << "a push from rest leaves the top on its fifth frame";
    EXPECT_EQ(g.pAnim[user], 37);
    EXPECT_EQ(g.pPlatform[user], c.want);
  }
}

// The way down ends at the top of the chosen face: on a side at the fence line where the climber
// stands, 30 above its floor line; an inside face never lies off the yard's floor.
TEST_F(CageClimbTest, DismountCageAimsAtTheTopOfTheFace) {
  struct Case {
    int face;
    double ground;
    int dir;
    double wantX, wantY, wantGround;
  };
  const double westAt400 = std::trunc(AngleEdgeX(g.blockX[1][3], g.blockY[1][3], g.blockX[1][4], g.blockY[1][4], 400));
  const double eastAt400 = std::trunc(AngleEdgeX(g.blockX[1][2], g.blockY[1][2], g.blockX[1][1], g.blockY[1][1], 400));
  const double horizon = g.arenaHorizon, front = YardFloorLine(g), fence = g.cageY[3];
  const Case cases[] = {
      {21, 400, 1, westAt400, 370, 400},
      {11, 400, -1, eastAt400, 370, 400},
      {13, front + 30, 0, 800, fence - 40, front},  // a floor line off the yard comes back onto it
      {23, front, 0, 800, fence - 40, fence + 15},
      {11, horizon - 20, -1, -1, horizon, horizon},  // held at the horizon, target and floor
      {21, horizon - 20, 1, -1, horizon - 50, horizon - 20},  // the outside is not held
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "face " << c.face << " ground " << c.ground);
    PutOn(c.face % 10 == 3 ? 13 : 11, 31, 800, c.ground, 175);
    g.pDir[user] = 1;
    DismountCage(g, user, c.face);
    EXPECT_EQ(g.pAnim[user], 37);
    EXPECT_EQ(g.pPlatform[user], c.face);
    if (c.dir != 0) {
      EXPECT_EQ(g.pDir[user], c.dir);
    }
    if (c.wantX >= 0) {
      EXPECT_EQ(g.pPlatformX[user], c.wantX);
    }
    EXPECT_EQ(g.pPlatformY[user], c.wantY);
    EXPECT_EQ(g.pGround[user], c.wantGround);
  }
}

// The collision pass holds a side climber on the slanting fence at its own depth, lets a climber
// take hold at the foot before it may step off, and starts the climb over at the top.
TEST_F(CageClimbTest, TheCageFaceStepHoldsAClimberOnItsFace) {
  PutOn(11, 35, 500, 400, 10);
  g.pAnimTim[user] = 0;
  CageFaceStep(g, user);
  const double onLine = g.pX[user];
  EXPECT_LT(onLine, 400) << "moved onto the fence line";
  EXPECT_EQ(g.pPlatformZ[user], 400) << "drawn at its floor line";
  g.pY[user] = 405;  // below the foot during its first frames: it holds on
  CageFaceStep(g, user);
  EXPECT_EQ(g.pY[user], 400);
  EXPECT_EQ(g.pAnim[user], 35);
  g.pAnimTim[user] = 3;
  g.pY[user] = 405;
  CageFaceStep(g, user);
  EXPECT_EQ(g.pAnim[user], 33) << "later it steps off";
  EXPECT_EQ(g.pPlatform[user], 0);
  EXPECT_EQ(g.pAnimFrame[user], 688);

  PutOn(11, 35, onLine, 400, 40);  // above the top: held there, over once pushed long enough
  g.pDir[user] = -1;
  for (int f = 0; f < 4 && g.pAnim[user] == 35; ++f) {
    g.pY[user] = 360;
    CageFaceStep(g, user);
    EXPECT_EQ(g.pGround[user], 400) << "the depth never changes";
  }
  EXPECT_EQ(g.pAnim[user], 36);
  EXPECT_EQ(g.pPlatformX[user], onLine - 30);
  EXPECT_EQ(g.pPlatformY[user], 370 - 60);
}

// A player on the floor reaches a climber beside it on the cage; a player on a platform never
// reaches one on the floor.
TEST_F(CageClimbTest, ClimbersAreInLineWithThoseBelowThem) {
  const int other = 2;
  g.no_plays = std::max(g.no_plays, other);
  g.pScale[user] = g.pScale[other] = 100;
  const double fence = g.cageY[3];
  struct Case {
    const char* what;
    int platformA;
    double groundA;
    int platformB;
    double feetB, groundB;
    bool inLine;
  } cases[] = {
      {"floor by an outside side climber", 0, 400, 21, 300, 330, true},
      {"floor far below an outside side climber", 0, 400, 21, 150, 330, false},
      {"floor at the fence by a front climber", 0, fence + 15, 13, fence - 30, fence - 20, true},
      {"floor off the fence's foot", 0, fence + 40, 13, fence - 30, fence - 20, false},
      {"same face", 11, 300, 11, 250, 420, true},
      {"on a platform, the other on the floor", 11, 400, 0, 400, 400, false},
      {"floor to a platform within 25", 0, 400, 101, 350, 420, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.pPlatform[user] = c.platformA;
    g.pGround[user] = g.pY[user] = c.groundA;
    g.pPlatform[other] = c.platformB;
    g.pY[other] = c.feetB;
    g.pGround[other] = c.groundB;
    EXPECT_EQ(InLine(g, user, other, 10), c.inLine);
  }
}

}  // namespace
