/*
 * Runs the three guns through the fixture and checks when the bang sounds, whom the bullet hits,
 * what is drawn and how the shot ends. Aim stages shooter and target, and Fire steps until the
 * shot's code is left, noting the frames with a bang. Tests that need one moment set pAnimTim
 * straight to it, 101 for the bang and 102 for the bullet. The bullet tests also set pSting by
 * hand, since they skip the aim.
 */
#include <gtest/gtest.h>

#include <vector>

#include "animation/animation_codes.h"
#include "objects/scene_objects.h"
#include "strikes/strike_test_fixture.h"
#include "strikes/strikes.h"

namespace {

constexpr int kPistol = 33, kMachineGun = 39, kRifle = 51;

struct GunShots : StrikeTest {
  void SetUp() override {
    StrikeTest::SetUp();
    g.screenWidth = 1000;
    g.no_weaps = 1;
    // The gun number added to 1180 gives the shot's code in Aim: 1181, 1182 and 1187.
    g.weapGun[kPistol] = 1;
    g.weapGun[kMachineGun] = 2;
    g.weapGun[kRifle] = 7;
  }
  // Player 1 holds a gun of `type` and starts its shot at player 2, `gap` ahead.
  void Aim(int type, int control, double gap) {
    Stand(1, 400, 1);
    Stand(2, 400 + gap, -1);
    Hold(1, type);
    g.pControl[1] = control;
    // No attack is held, so a human lets go as soon as the minimum aim is over.
    g.pAttack[1] = 0;
    g.pFoc[1] = 2;
    g.pTX[1] = g.pX[2];
    ChangeAnim(g, 1, 1180 + g.weapGun[type]);
  }
  // Runs player 1 until its code leaves `code`; the frames at which the bang sounded.
  std::vector<int> Fire(int code, int limit = 400) {
    std::vector<int> bangs;
    for (int f = 1; f <= limit && g.pAnim[1] == code; ++f) {
      // Comparing the sound count before and after the step finds the frame of the bang.
      const int before = platform.soundsPlayed("GunShot");
      Step(1);
      ClearLayer(1);
      if (platform.soundsPlayed("GunShot") > before) bangs.push_back(f);
    }
    return bangs;
  }
};

TEST_F(GunShots, APistolShotSoundsFlashesAndEndsInStandingOrAReload) {
  int reloads = 0;
  for (int run = 0; run < 200; ++run) {
    Aim(kPistol, 1, 300);
    Stand(2, 2000, -1);  // nobody in the way
    const std::vector<int> bangs = Fire(1181);
    ASSERT_EQ(bangs.size(), 1u);
    EXPECT_EQ(bangs[0], 5) << "let go after the minimum: released at tick 3, the bang at 101";
    ASSERT_TRUE(g.pAnim[1] == 0 || g.pAnim[1] == 142) << g.pAnim[1];
    reloads += g.pAnim[1] == 142;
  }
  // At 1 in 10 about 20 of the 200 runs reload, so the bounds leave wide room for chance.
  EXPECT_GT(reloads, 8);  // 1 time in 10
  EXPECT_LT(reloads, 35);
  // The flash is lit on the shot's frame.
  Aim(kPistol, 1, 300);
  g.pAnimTim[1] = 101;
  Step(1);
  EXPECT_EQ(g.weapShoot[1], 3);
  EXPECT_EQ(g.pAnimFrame[1], 1006);
}

TEST_F(GunShots, TheBulletCrossesTheScreenAndPushesTheVictimBack) {
  // The bullet's range is the screen width of 1000, so 990 is inside and 1010 outside, while -300
  // lies behind the shooter.
  struct Case { double gap; bool hit; } cases[] = {{300, true}, {990, true}, {1010, false}, {-300, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gap);
    Aim(kPistol, 0, c.gap);
    g.pAnimTim[1] = 102;
    g.pSting[1] = 1;
    Step(1);
    EXPECT_EQ(g.pAnim[2] == 60, c.hit);
    if (c.hit) { EXPECT_DOUBLE_EQ(g.pStagger[2], g.pX[2] + 50); }
  }
  // A shooter who blinks misses.
  Aim(kPistol, 0, 300);
  g.pBlinkTim[1] = 2;
  g.pAnimTim[1] = 102;
  g.pSting[1] = 1;
  Step(1);
  EXPECT_EQ(g.pAnim[2], 0);
}

// A shot's blood spurts at the height the bullet went in, at any angle.
TEST_F(GunShots, AShotsBloodSpurtsWhereItHitsAtAnyAngle) {
  g.no_spurts = 4;
  LoadSpurts(g);
  struct Case { double hand, expectY; } cases[] = {{230, 230}, {170, 170}};
  bool wide = false, narrow = false;
  for (const Case& c : cases) {
    for (int shot = 0; shot < 20; ++shot) {
      SCOPED_TRACE(c.hand);
      Aim(kPistol, 0, 300);
      PlaceLimb(1, 10, c.hand);  // the right hand
      // Screen y grows downward, so both hand heights are below the head at 150 and the hit height
      // is not clamped to it.
      PlaceLimb(2, kLimbHead, 150);
      g.pAnimTim[1] = 102;
      g.pSting[1] = 1;
      // Starting from 0 lets the rotor name the slot that the new spurt took.
      g.spurtRotor = 0;
      Step(1);
      ASSERT_EQ(g.pAnim[2], 60);
      const int s = g.spurtRotor;
      ASSERT_GT(s, 0);
      EXPECT_EQ(g.spurtType[s], 5);
      EXPECT_DOUBLE_EQ(g.spurtX[s], g.pX[2]);
      EXPECT_DOUBLE_EQ(g.spurtY[s], c.expectY);
      EXPECT_DOUBLE_EQ(g.spurtZ[s], g.pGround[2] + 1);
      EXPECT_GE(g.spurtAngle[s], 1);
      EXPECT_LE(g.spurtAngle[s], 360);
      wide = wide || g.spurtAngle[s] > 270;
      narrow = narrow || g.spurtAngle[s] < 90;
    }
  }
  EXPECT_TRUE(wide && narrow);
}

TEST_F(GunShots, AComputersMachineGunFiresBurstsEveryThirdFrame) {
  int shots = 0, bursts = 0;
  for (int run = 0; run < 60; ++run) {
    Aim(kMachineGun, 0, 300);
    Stand(2, 2000, -1);
    const std::vector<int> bangs = Fire(1182);
    ASSERT_FALSE(bangs.empty());
    EXPECT_EQ(bangs[0], 3) << "released at tick 1, the first bang on the third frame";
    // The bullet frame sets the tick back to 0, the next one releases at 1 and the one after bangs
    // at 101.
    for (size_t i = 1; i < bangs.size(); ++i) EXPECT_EQ(bangs[i] - bangs[i - 1], 3);
    shots += static_cast<int>(bangs.size());
    ++bursts;
  }
  const double mean = static_cast<double>(shots) / bursts;
  // With a 1 in 10 chance of stopping after a shot, a burst averages 10 shots.
  EXPECT_GT(mean, 6);
  EXPECT_LT(mean, 15);
  // A human's shot is one bang, over on its fourth frame.
  Aim(kMachineGun, 1, 300);
  Stand(2, 2000, -1);
  int frames = 0;
  while (g.pAnim[1] == 1182 && frames < 50) {
    Step(1);
    ClearLayer(1);
    ++frames;
  }
  // The frames see ticks 0, 1, 101 and 102, the last being the machine gun's end tick.
  EXPECT_EQ(frames, 4);
}

TEST_F(GunShots, ASeatedPistolShotStaysSeatedAndARifleShotStandsUp) {
  struct Case { int type, code; bool seated; } cases[] = {{kPistol, 1181, true}, {kRifle, 1187, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    bool ended = false;
    for (int run = 0; run < 20 && !ended; ++run) {
      Aim(c.type, 0, 300);
      Stand(2, 2000, -1);
      PlaceItem(1, 2, 400, kFloor, 1);
      g.iGround[1] = kFloor + 3;
      Seat(1, 1);
      ChangeAnim(g, 1, c.code);
      g.pOldAnim[1] = 4;
      int frames = 0;
      while (g.pAnim[1] == c.code && frames < 300) {
        Step(1);
        if (c.seated && g.pAnim[1] == c.code) {
          EXPECT_EQ(g.pLowerFrame[1], 677);
          // The seat's ground is kFloor + 3, and the legs are drawn one beyond it.
          EXPECT_DOUBLE_EQ(g.pOverrideZ[1], kFloor + 4);
        }
        ClearLayer(1);
        ++frames;
      }
      if (g.pAnim[1] == 142) continue;  // a reload: try again for the plain ending
      ended = true;
      EXPECT_EQ(g.pAnim[1], c.seated ? 4 : 0);
      EXPECT_EQ(g.pSeat[1] > 0, c.seated);
    }
    EXPECT_TRUE(ended);
  }
}

TEST_F(GunShots, AShotFromTheGroggyCrouchKeepsTheCrouchedLegs) {
  Aim(kPistol, 1, 300);
  Stand(2, 2000, -1);
  g.pOldAnim[1] = 96;
  Step(1);
  EXPECT_EQ(g.pLowerFrame[1], 10);
  ClearLayer(1);
  // This is the pistol's end tick, so the next step leaves the shot.
  g.pAnimTim[1] = 107;
  Step(1);
  EXPECT_TRUE(g.pAnim[1] == 96 || g.pAnim[1] == 142);
}

}  // namespace
