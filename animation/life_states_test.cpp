#include "animation/life_states.h"

#include <gtest/gtest.h>

#include "animation/animation_test_fixture.h"
#include "characters/started_cast_fixture.h"
#include "platform/keys.h"
#include "players/input/input_events.h"
#include "world/art/tunnel_art.h"
#include "world/tunnels.h"

namespace {

struct LifeTest : AnimTest {
  void SetUp() override {
    AnimTest::SetUp();
    g.screenWidth = 600;
    g.screenHeight = 400;
    g.camX = g.camY = 0;
    g.no_chars = 3;
    for (int p = 1; p <= 2; ++p) g.pControl[p] = 0;
  }
  // Runs player p until its code leaves `code`, at most `limit` frames; gives the frames run.
  int RunWhile(int p, int code, int limit = 5000) {
    int n = 0;
    while (g.pAnim[p] == code && n < limit) {
      Step(p);
      ClearLayer(p);
      ++n;
    }
    return n;
  }
};

// How often the dying die when their time comes: by who hurt them and whether the user sees it.
TEST_F(LifeTest, DyingOdds) {
  g.matchPlayer = 2;
  g.charRelationship[2][1] = -1;  // the user's character dislikes player 1's
  struct Case { const char* who; double x; int attacker; bool actor; double odds; } cases[] = {
      {"off screen, nobody's doing", 5000, 0, false, 1 / 20.0},
      {"in sight, nobody's doing", 300, 0, false, 1 / 10.0},
      {"hurt by the user, who dislikes it", 5000, 2, false, 1 / 2.0},
      {"in a conversation", 300, 2, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    g.matchPromo = c.actor ? 5 : 0;
    g.promoActor[1] = c.actor ? 1 : 0;
    int deaths = 0;
    const int n = 1500;
    for (int k = 0; k < n; ++k) {
      g.pX[1] = c.x;
      g.pDead[1] = 0;
      g.pAttacker[1] = c.attacker;
      g.pHealth[1] = 0;
      ChangeAnim(g, 1, k % 2 == 0 ? 100 : 101);
      ASSERT_LT(RunWhile(1, g.pAnim[1]), 5000);
      ASSERT_EQ(g.pAnim[1], k % 2 == 0 ? 90 : 91);
      if (g.pDead[1] > 0) {
        ++deaths;
        continue;
      }
      // A survivor lies again, hurt but alive, for the full lying time.
      EXPECT_EQ(g.pHealth[1], 1000);
      EXPECT_EQ(g.pDT[1], g.optLieTim);
      EXPECT_EQ(g.pSell[1], k % 2 == 0 ? 58 : 56);
    }
    EXPECT_NEAR(deaths / double(n), c.odds, 0.04 + c.odds * 0.15);
  }
}

TEST_F(LifeTest, AKillByTheUserReachesThoseWhoKnewTheDead) {
  g.matchPlayer = 2;
  g.gamChar = 2;
  g.no_chars = 150;
  for (int c = 3; c <= 150; ++c) {
    g.charPromo[c] = 0;
    g.charRelationship[c][1] = c % 2 == 0 ? 1 : -1;
  }
  g.pMind[2] = 8000;
  do {
    g.pDead[1] = 0;
    g.pAttacker[1] = 2;
    ChangeAnim(g, 1, kAnimDyingBack);
    RunWhile(1, 100);
  } while (g.pDead[1] == 0);
  EXPECT_EQ(g.pMind[2], 4000);
  int accuse = 0, thank = 0;
  for (int c = 3; c <= 150; ++c) {
    accuse += g.charPromo[c] == 153;
    thank += g.charPromo[c] == 154;
    if (g.charPromo[c] == 153) { EXPECT_EQ(c % 2, 0); }
    if (g.charPromo[c] == 154) { EXPECT_EQ(c % 2, 1); }
  }
  EXPECT_GT(accuse, 10);
  EXPECT_GT(thank, 10);
}

// A computer sleeper wakes by chance, sooner by day, at full health and with the clock sped up;
// a human only by pressing, and nobody with too little health.
TEST_F(LifeTest, SleepersRestAndWake) {
  // Each run is short enough that resting does not carry the health across a threshold.
  struct Case { int speed, hours; double health; int control, frames; double perFrame; } cases[] = {
      {0, 23, 2000, 0, 1000, 1 / 2000.0},
      {1, 12, 10000, 0, 3000, 1 / 124.0},
      {2, 12, 10000, 0, 3000, 1 / 500.0},
      {0, 12, 900, 0, 30, 0},
      {0, 12, 5000, 1, 1000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.speed << " at " << c.hours << " with " << c.health);
    g.gamSpeedUp = c.speed;
    g.gamHours = c.hours;
    g.pControl[1] = c.control;
    int frames = 0, wakes = 0;
    for (int k = 0; k < 200; ++k) {
      ChangeAnim(g, 1, kAnimAsleep);
      g.pAnimTim[1] = 5;
      g.pHealth[1] = c.health;
      const int n = RunWhile(1, 104, c.frames);
      frames += n;
      wakes += g.pAnim[1] == 105;
      if (c.perFrame == 0) break;
    }
    if (c.perFrame == 0) {
      EXPECT_EQ(wakes, 0);
      // Resting all the while: in a bed it would be faster still.
      EXPECT_EQ(g.pHealth[1], c.health + 3 * c.frames);
    } else {
      EXPECT_NEAR(wakes / double(frames), c.perFrame, c.perFrame * 0.3);
    }
  }
  // A human wakes when it presses, not during a conversation.
  g.pControl[1] = 1;
  g.pHealth[1] = 5000;
  ChangeAnim(g, 1, kAnimAsleep);
  g.pAnimTim[1] = 6;
  g.padRight[0] = 1;
  g.matchPromo = 3;
  Step(1);
  EXPECT_EQ(g.pAnim[1], 104);
  g.matchPromo = 0;
  Step(1);
  EXPECT_EQ(g.pAnim[1], 105);
  EXPECT_EQ(RunWhile(1, 105), 11);
  EXPECT_EQ(g.pAnim[1], 0);
}

TEST_F(LifeTest, LyingDownBesideASleeperWakesItUnlessTheyArePartners) {
  PlaceItem(1, kItemBed, 400, 300, -1);
  for (const int partner : {0, 2}) {
    SCOPED_TRACE(partner);
    g.charRelationship[1][2] = partner;
    g.pPlatform[1] = g.pPlatform[2] = kItemPlatform + 1;
    ChangeAnim(g, 2, kAnimAsleep);
    ChangeAnim(g, 1, kAnimLyingDown);
    g.pAnimTim[1] = 4;  // reached the top of the bed
    RunWhile(1, 103);
    EXPECT_EQ(g.pAnim[1], 104);
    EXPECT_NEAR(g.pX[1], 400, 60) << "settled along the bed";
    EXPECT_EQ(g.pAnim[2], partner == 2 ? 104 : 105);
  }
}

TEST_F(LifeTest, LyingDownToSleepAtABedGetsOntoItAndElsewhereOnTheFloor) {
  PlaceItem(1, kItemBed, 400, 300, -1, 50, 30);
  struct Case { double x, ground; int broken; bool onTheBed; } cases[] = {
      {420, 350, 0, true},    // a step in front of it, along its length
      {380, 285, 0, true},    // beside it, within its depth
      {480, 300, 0, false},   // past its end
      {400, 380, 0, false},   // well in front of it
      {420, 300, 1, false},   // broken
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.ground);
    g.iBroken[1] = c.broken;
    g.pPlatform[1] = 0;
    g.pX[1] = g.pTX[1] = c.x;
    g.pY[1] = g.pGround[1] = c.ground;
    ChangeAnim(g, 1, 103);
    for (int n = 0; n < 300 && g.pAnim[1] != 104; ++n) {
      Step(1);
      ClearLayer(1);
    }
    EXPECT_EQ(g.pAnim[1], 104) << "asleep";
    EXPECT_EQ(g.pPlatform[1], c.onTheBed ? kItemPlatform + 1 : 0);
    if (c.onTheBed) {
      EXPECT_NEAR(g.pX[1], 400, 50) << "lying along the bed";
    }
    ChangeAnim(g, 1, 0);
  }
}

TEST_F(LifeTest, TimedStatesEndWhereTheyShould) {
  // Crying rises at tick 55, dizzy on the feet.
  ChangeAnim(g, 1, kAnimCrying);
  EXPECT_EQ(RunWhile(1, 102), 56);
  EXPECT_EQ(g.pAnim[1], 95);
  EXPECT_EQ(g.pDT[1], g.optCrawlTim - 1);
  EXPECT_EQ(g.pSell[1], 92);
  // Lying down to sleep is asleep from tick 12, the same frame.
  ChangeAnim(g, 1, kAnimLyingDown);
  EXPECT_EQ(RunWhile(1, 103), 13);
  // Climbing out of a tunnel ends groggy.
  ChangeAnim(g, 1, kAnimOutOfTunnel);
  EXPECT_EQ(RunWhile(1, 113), 8);
  EXPECT_EQ(g.pAnim[1], 96);
  // A human's prayer ends on a press only from its end tick, then the body straightens.
  g.pControl[1] = 1;
  g.padUp[0] = 1;
  for (const int code : {106, 108}) {
    ChangeAnim(g, 1, code);
    const double mind = g.pMind[1];
    const int n = RunWhile(1, code);
    EXPECT_EQ(n, (code == 108 ? 20 : 10) + 11) << code;
    EXPECT_EQ(g.pAnim[1], 97);
    EXPECT_GT(g.pMind[1], mind);
  }
  g.padUp[0] = 0;
  // Unpressed, the deep bow of the third position rises and bows again every 100 frames.
  ChangeAnim(g, 1, kAnimPrayingLast);
  for (int k = 0; k < 130; ++k) Step(1);
  EXPECT_EQ(g.pAnim[1], 108);
  EXPECT_EQ(g.pAnimTim[1], 30);
  EXPECT_EQ(g.pAnimFrame[1], 1077);
}

struct DigTest : LifeTest {
  void SetUp() override {
    LifeTest::SetUp();
    RegisterTunnelArt(g.assets);
    g.gamLocation = 1;
    g.mapHorizon[1] = g.arenaHorizon = 165;
    for (int l = 1; l <= 19; ++l) {
      g.mapWidth[l] = 1200;
      g.mapHeight[l] = 400;
      if (l > 1) g.mapHorizon[l] = 200;
    }
    g.no_weaps = 1;
    Hold(1, kWeapShovel);
  }
};

TEST_F(DigTest, StrokesOfTheShovelDigAheadAndCostHealth) {
  int strokes = 0;
  while (g.tunnelStock == 0 || g.stock_tunnelStage[1] < 7) {
    ASSERT_LT(++strokes, 200);
    const double health = g.pHealth[1];
    ChangeAnim(g, 1, kAnimDigging);
    EXPECT_EQ(RunWhile(1, 110), 11);
    EXPECT_EQ(g.pHealth[1], health - 11);
  }
  EXPECT_EQ(g.tunnelStock, 2);
  EXPECT_EQ(g.stock_tunnelX[1], 460);
  EXPECT_GT(strokes, 7) << "an unburnt shovel bites on one stroke in two";
  // A burning shovel bites on every stroke.
  g.pX[1] = 900;
  g.weapFire[1] = 100;
  for (int k = 0; k < 6; ++k) {
    ChangeAnim(g, 1, kAnimDigging);
    RunWhile(1, 110);
  }
  EXPECT_EQ(g.stock_tunnelStage[3], 6);
}

TEST_F(DigTest, LyingDownToSleepSetsTheShovelDownWhereTheSleeperLies) {
  ASSERT_EQ(g.pHolding[1], 1);
  const double x = g.pX[1];
  ChangeAnim(g, 1, 103);
  RunWhile(1, 103);
  EXPECT_EQ(g.pAnim[1], 104) << "asleep";
  EXPECT_EQ(g.pHolding[1], 0) << "nobody sleeps with a shovel in hand";
  EXPECT_EQ(g.weapHolder[1], 0);
  EXPECT_EQ(g.weapFlight[1], 0) << "set down, not thrown";
  EXPECT_EQ(g.pPickUp[1], 0) << "and nobody goes to fetch it";
  EXPECT_NEAR(g.pX[1], x, 1);
}

TEST_F(DigTest, TheCrawlIntoAFinishedTunnelLeavesTheSceneAtItsEighthFrame) {
  CreateTunnel(g, 500, 300, 7);
  g.matchPlayer = 1;
  g.gotim = 30;
  g.pX[1] = 480;
  ChangeAnim(g, 1, kAnimWalking);
  TunnelEntry(g, 1);
  ASSERT_EQ(g.pAnim[1], 112);
  for (int tick = 0; tick < 7; ++tick) {
    Step(1);
    EXPECT_EQ(g.go, 0) << tick;
  }
  Step(1);
  EXPECT_EQ(g.go, 102);
}

// The user lies down through the pause menu at night and sleeps through it, the clock sped up,
// until a press in the morning wakes it.
struct NightTest : StartedCastTest {};

TEST_F(NightTest, SleepSpeedsTheClockThroughTheNight) {
  constexpr int kUser = 40;
  PlayAsInmate(kUser);
  g.optSpeedUp = 1;
  g.gamHours = 22;
  g.gamMins = 30;
  g.charAnim[kUser] = 0;
  g.charHealth[kUser] = 3000;
  EnterSceneAlone(kUser, 1);
  RunFrames(g, 5);
  const int u = g.matchPlayer;
  ASSERT_GT(u, 0);
  ChangeAnim(g, u, kAnimLyingDown);  // what the pause menu's "Sleep" starts
  RunFrames(g, 13);
  EXPECT_EQ(g.pAnim[u], 104);
  EXPECT_EQ(g.gamSpeedUp, 0) << "not before ten frames asleep";
  RunFrames(g, 12);
  EXPECT_EQ(g.gamSpeedUp, 1);
  const int before = g.gamHours * 60 + g.gamMins;
  RunFrames(g, 30);
  // Two minutes a frame; the turn of an hour starts it afresh at minute 0.
  EXPECT_NEAR(g.gamHours * 60 + g.gamMins - before, 60, 2);
  int frames = 0;
  while (g.gamHours != 7 && frames < 1000) {
    RunFrames(g, 1);
    ++frames;
  }
  EXPECT_LT(frames, 300) << "the night passes in a few hundred frames";
  // The morning call may hold the scene for a page; the user wakes once it is over.
  for (int f = 0; f < 300 && g.matchPromo != 0; ++f) RunFrames(g, 1);
  EXPECT_EQ(g.pAnim[u], 104) << "asleep until the user wakes";
  EXPECT_GT(g.pHealth[u], 3000);
  KeyPress(g, kKeyRight);
  RunFrames(g, 2);
  KeyRelease(g, kKeyRight);
  EXPECT_EQ(g.pAnim[u], 105);
  EXPECT_EQ(g.gamSpeedUp, 0);
  RunFrames(g, 15);
  EXPECT_EQ(g.pAnim[u], 0);
}

}  // namespace
