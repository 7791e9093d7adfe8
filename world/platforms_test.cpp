#include "world/platforms.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "characters/started_cast_fixture.h"

namespace {

constexpr int kUser = 40;

// The user's character alone in the exercise yard, walked by the arrow keys.
struct CageClimbTest : StartedCastTest {
  void SetUp() override {
    StartedCastTest::SetUp();
    PlayAsInmate(kUser);
    EnterSceneAlone(kUser, kYard);
    RunFrames(g, 11);
    user = g.matchPlayer;
    ASSERT_GT(user, 0);
  }
  // Holds `key` for `frames` frames, noting whether the user went onto a cage face meanwhile.
  void Walk(int key, int frames) {
    platform.PressKey(key);
    for (int f = 0; f < frames; ++f) {
      RunFrames(g, 1);
      if (CageFace(g.pPlatform[user])) climbed = true;
    }
    platform.ReleaseKey(key);
  }
  int user = 0;
  bool climbed = false;
};

// A walker pushing into the yard cage takes hold of it, comes back down and walks on.
TEST_F(CageClimbTest, AWalkerIntoTheCageSideStepsOffAndWalksAway) {
  g.pX[user] = g.pOldX[user] = g.blockX[1][1] + 60;
  g.pY[user] = g.pOldY[user] = g.pGround[user] = 400;
  Walk(kKeyLeft, 120);
  ASSERT_TRUE(climbed);
  RunFrames(g, 30);
  EXPECT_EQ(g.pPlatform[user], 0);
  EXPECT_NE(g.pAnim[user], 35);
  EXPECT_NE(g.pAnim[user], 31);
  const double x = g.pX[user];
  Walk(kKeyRight, 40);
  EXPECT_GT(g.pX[user], x + 50);
}

// A player left perched on a cage piece or hanging on a face comes down to the floor.
TEST_F(CageClimbTest, APlayerLeftOnTheCageComesDown) {
  struct Case { int face, anim; double height; } cases[] = {{11, 31, 85}, {13, 35, 20}, {23, 31, 85}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.face);
    g.pX[user] = g.pOldX[user] = g.blockX[1][1] + 200;
    g.pGround[user] = c.face == 23 ? g.cageY[3] + 15 : c.face == 13 ? g.cageY[3] - 5 : 400;
    g.pY[user] = g.pOldY[user] = g.pGround[user] - c.height;
    g.pPlatform[user] = c.face;
    g.pAnim[user] = c.anim;
    RunFrames(g, 300);
    EXPECT_EQ(g.pPlatform[user], 0);
    EXPECT_LE(g.pAnim[user], 10);
  }
}

}  // namespace
