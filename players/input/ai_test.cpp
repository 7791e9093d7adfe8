/*
 * Runs AI and LeaveArea on a small scene and checks the fields they write: agenda, focus, walking
 * target, conversation, attack and pick-up. Where a choice falls by chance, a test runs hundreds
 * or thousands of frames and judges which agendas turned up or what share of the time one was
 * held; rules that act at once are checked after a single call. The scene carries over between the
 * cases of a loop, so each loop either calls SetUp again or resets the fields its cases depend on.
 */
#include "players/input/ai.h"

#include <gtest/gtest.h>

#include <set>

#include "objects/object_tables.h"
#include "players/status_test_fixture.h"
#include "shell/location_tables.h"

namespace {

// Player 1 is the user's; 2 and 3 are computer players 300 apart on one ground line.
struct AiTest : StatusTest {
  // Runs the computer's steering of player p for `frames` frames, keeping the agendas it visited.
  std::set<int> Steer(int p, int frames) {
    std::set<int> seen;
    for (int f = 0; f < frames; ++f) {
      // Commands are cleared before each frame, so an attack or grapple from one call is not still
      // standing in the next.
      g.pAttack[p] = 0;
      g.pGrapple[p] = 0;
      AI(g, p);
      seen.insert(g.pAgenda[p]);
    }
    return seen;
  }
  int AddWeapon(int type, double x, double ground) {
    // Numbering starts at 1, because 0 in pHolding and pPickUp means no object.
    const int w = ++g.no_weaps;
    g.weapType[w] = type;
    g.weapX[w] = x;
    g.weapY[w] = g.weapGround[w] = ground;
    return w;
  }
  int AddItem(double x, double ground) {
    const int i = ++g.no_items;
    g.iType[i] = kItemTelevision;
    g.iX[i] = x;
    g.iY[i] = g.iGround[i] = ground;
    return i;
  }
};

TEST_F(AiTest, AgendasFollowWhatTheSceneOffers) {
  struct Case {
    const char* what;
    int items, weaps, focus;
    std::set<int> reachable, never;
  };
  const Case cases[] = {
      {"an empty room: wander or follow a focus", 0, 0, 3, {0, 1}, {3, 4}},
      {"items to fetch", 3, 0, 0, {0, 3}, {4}},
      {"weapons to fetch", 0, 3, 0, {0, 4}, {3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without a new scene, the three items of the second case would still lie there in the third,
    // where agenda 3 must not occur.
    SetUp();
    for (int k = 0; k < c.items; ++k) AddItem(200.0 + 50 * k, 400);
    for (int k = 0; k < c.weaps; ++k) AddWeapon(kWeapBaseballBat, 200.0 + 50 * k, 400);
    g.pFoc[2] = c.focus;
    g.pAgenda[2] = g.pOldAgenda[2] = 0;
    // The long run serves both lists: every reachable agenda needs time to be drawn at least once,
    // and a forbidden one gets ample chance to show itself.
    const std::set<int> seen = Steer(2, 30000);
    for (int a : c.reachable) EXPECT_TRUE(seen.count(a)) << "agenda " << a << " never chosen";
    for (int a : c.never) EXPECT_FALSE(seen.count(a)) << "agenda " << a << " chosen";
  }
}

TEST_F(AiTest, AWardenTurnsOnAWantedUser) {
  g.pRole[2] = g.charRole[2] = kRoleWarden;
  g.pTeam[2] = 100;
  // The user is serving a sentence, so the warden has no release to come over for.
  g.gamSentence = g.gamDay + 30;
  for (const int warrant : {0, 1}) {
    SCOPED_TRACE(warrant);
    g.gamWarrant = warrant;
    g.pFoc[2] = 0;
    g.pAgenda[2] = 0;
    // Once the warden has the user in its sights, a warrant keeps bringing it back there.
    int first = -1, held = 0;
    for (int f = 0; f < 6000; ++f) {
      AI(g, 2);
      const bool chasing = g.pFoc[2] == 1 && g.pAgenda[2] == 1;
      if (chasing && first < 0) first = f;
      held += first >= 0 && chasing;
    }
    ASSERT_GE(first, 0);
    // Only frames from the first chase onward count, so a late start does not lower the share. A
    // first chase at frame 1000 with 4750 chasing frames gives 4750 / 5000 = 0.95.
    const double share = static_cast<double>(held) / (6000 - first);
    if (warrant > 0) {
      EXPECT_GT(share, 0.9);
    } else {
      EXPECT_LT(share, 0.5);
    }
  }
  // Once it chases, it walks at the user.
  g.pX[1] = 900;
  // The scene is still as the warrant case left it. Only the user has moved, and one call must
  // already aim at the new x.
  AI(g, 2);
  EXPECT_DOUBLE_EQ(g.pTX[2], 900);
}

TEST_F(AiTest, APendingConversationSeeksTheUserOnlyOutsideTheQuietTime) {
  // 551 is far beyond reach (300 away) and is no number that the quiet time drops.
  for (const int delay : {0, 50}) {
    SCOPED_TRACE(delay);
    g.charPromo[2] = 551;
    g.pFoc[2] = 0;
    g.pAgenda[2] = 0;
    int first = -1, held = 0;
    for (int f = 0; f < 6000; ++f) {
      // Set again on every frame, so the quiet time stays at 0 or 50 for the whole run whatever a
      // call does to it.
      g.promoDelay = delay;
      AI(g, 2);
      const bool seeking = g.pFoc[2] == 1 && g.pAgenda[2] == 1;
      if (seeking && first < 0) first = f;
      held += first >= 0 && seeking;
    }
    // Had the conversation started or been dropped along the way, the share below would no longer
    // measure how a pending one steers the player.
    ASSERT_EQ(g.charPromo[2], 551) << "still pending, out of reach";
    ASSERT_EQ(g.matchPromo, 0);
    // Unlike the warden, this player may never seek the user at all. That counts as a share of 0,
    // which passes during the quiet time and fails outside it.
    const double share = first < 0 ? 0 : static_cast<double>(held) / (6000 - first);
    if (delay == 0) {
      EXPECT_GT(share, 0.9);
    } else {
      EXPECT_LT(share, 0.5);
    }
  }
}

TEST_F(AiTest, APendingConversationIsRevisedBeforeItStarts) {
  // A started conversation moves from charPromo to matchPromo. Both at 0 means it was dropped, and
  // a different number in charPromo means it was replaced and still waits.
  struct Case {
    const char* what;
    int promo, delay, role, warrant;
    int started, pending;
  };
  const Case cases[] = {
      {"an apology starts at any distance", 101, 0, kRoleInmate, 0, 101, 0},
      {"in the quiet after a conversation it is dropped", 101, 40, kRoleInmate, 0, 0, 0},
      {"the release follow-up survives the quiet and starts", 317, 40, kRoleWarden, 0, 317, 0},
      {"a warden says nothing to a wanted user", 317, 0, kRoleWarden, 1, 0, 0},
      {"a weapon rebuke with the weapon put away asks after the hands instead", 303, 0, kRoleWarden, 0, 0, 304},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    g.pRole[2] = g.charRole[2] = c.role;
    g.gamWarrant = c.warrant;
    g.matchPromo = 0;
    g.promoDelay = c.delay;
    g.charPromo[2] = c.promo;
    AI(g, 2);
    EXPECT_EQ(g.matchPromo, c.started);
    EXPECT_EQ(g.charPromo[2], c.pending);
  }
}

TEST_F(AiTest, FetchesWalkToTheObjectAndEndWhenItIsGone) {
  const int item = AddItem(700, 420);
  g.pAgenda[2] = 3;
  g.pPickUp[2] = item;
  AI(g, 2);
  EXPECT_DOUBLE_EQ(g.pTX[2], 700);
  // The target is the ground line less optOffsetY, the same shift GamepadInput applies to its own
  // targets.
  EXPECT_DOUBLE_EQ(g.pTY[2], 420 - g.optOffsetY);
  g.iCarrier[item] = 3;
  AI(g, 2);
  EXPECT_EQ(g.pAgenda[2], 0) << "someone else has it";
  EXPECT_EQ(g.pPickUp[2], 0);

  const int w = AddWeapon(kWeapBaseballBat, 150, 380);
  g.pAgenda[2] = 4;
  // Items are stored under their own number and weapons as 100 plus theirs, so weapon 1 is 101 and
  // cannot be mistaken for item 1.
  g.pPickUp[2] = 100 + w;
  AI(g, 2);
  EXPECT_DOUBLE_EQ(g.pTX[2], 150);
  EXPECT_DOUBLE_EQ(g.pTY[2], 380 - g.optOffsetY);
  g.weapY[w] = -1;
  AI(g, 2);
  EXPECT_EQ(g.pAgenda[2], 0) << "the weapon left the scene";
  EXPECT_EQ(g.pPickUp[2], 0);
}

TEST_F(AiTest, AWardenKeepsItsArms) {
  g.pRole[2] = kRoleWarden;
  const int w = AddWeapon(kWeapNightstick, g.pX[2], 400);
  // The link is kept on both sides, so player and weapon must name each other.
  g.pHolding[2] = w;
  g.weapHolder[w] = 2;
  for (int f = 0; f < 20000; ++f) {
    AI(g, 2);
    // Negative values put down or throw an object, as in GamepadInput, so a single one would mean
    // the warden is giving up its nightstick.
    ASSERT_GE(g.pPickUp[2], 0) << "frame " << f;
  }
}

TEST_F(AiTest, AnAngryPlayerInReachStrikesOrGrabsAndOneOutOfReachDoesNot) {
  for (const double gap : {60.0, 400.0}) {
    SCOPED_TRACE(gap);
    SetUp();
    g.pX[3] = g.pX[2] + gap;
    g.pDir[2] = 1;
    // Grudge and focus both point at player 3, so distance is the only thing that differs between
    // the two runs.
    g.pAnger[2] = g.pFoc[2] = 3;
    g.charRelationship[2][3] = g.charRelationship[3][2] = -1;
    int acts = 0;
    for (int f = 0; f < 400; ++f) {
      g.pAttack[2] = g.pGrapple[2] = 0;
      g.pX[2] = g.pX[3] - gap;  // held in place: only the decision is under test
      AI(g, 2);
      // Any attack counts, but a grapple counts only with the value 3.
      acts += g.pAttack[2] > 0 || g.pGrapple[2] == 3;
    }
    // The gaps of 60 and 400 lie well to either side of 100, so the exact reach is not pinned down
    // here.
    if (gap <= 100) {
      EXPECT_GT(acts, 0);
    } else {
      EXPECT_EQ(acts, 0);
    }
  }
}

TEST_F(AiTest, NoHealthLeftLiesDownAtOnce) {
  g.pHealth[2] = 0;
  g.pAnim[2] = 0;
  AI(g, 2);
  // 103 is the same lying-down animation that a trigger sets in GamepadInput.
  EXPECT_EQ(g.pAnim[2], 103);
}

TEST_F(AiTest, AloneInTheSceneTheFocusStaysEmpty) {
  g.no_plays = 1;
  // Player 1 is normally the user's, so control is taken away to let the computer steer it.
  g.pControl[1] = 0;
  Steer(1, 5000);
  EXPECT_EQ(g.pFoc[1], 0);
}

TEST_F(AiTest, LeaveAreaHeadsForTheNearestWayOut) {
  struct Case {
    const char* what;
    int location;
    double x;
    double targetX;  // the previous target x is 555
    double targetY;  // 0: a drawn ground line, checked for its range
  };
  // With a width of 2400 the middle is 1200, and the side targets of -200 and 2600 lie 200 outside
  // the edges. The front target of 850 is beyond the height of 600.
  g.arenaWidth = 2400;
  g.arenaHeight = 600;
  const Case cases[] = {
      {"left half of the hall: off the left", kCafeteria, 300, -200, 0},
      {"right half of the hall: off the right", kCafeteria, 2100, 2600, 0},
      {"the East Block always leaves left", kEastBlock, 2100, -200, 0},
      {"the West Block always leaves right", kWestBlock, 300, 2600, 0},
      {"the exact middle keeps its x and leaves by the front", kCafeteria, 1200, 555, 850},
      {"the yard is left alone", kYard, 300, 555, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.gamLocation = c.location;
    g.pX[2] = c.x;
    // Both targets start at marker values, so one that LeaveArea does not write can be recognised.
    // The yard case expects 555 and -1 to survive.
    g.pTX[2] = 555;
    g.pTY[2] = -1;
    LeaveArea(g, 2);
    EXPECT_DOUBLE_EQ(g.pTX[2], c.targetX);
    if (c.targetY != 0) {
      EXPECT_DOUBLE_EQ(g.pTY[2], c.targetY);
    } else {
      // The stored target has the offset taken off, so it is added back before comparing with the
      // ground line. Locations up to kWestBlock allow lines from 270, later ones from 300.
      EXPECT_GE(g.pTY[2] + g.optOffsetY, c.location <= kWestBlock ? 270 : 300);
    }
  }
  g.gamLocation = kCafeteria;
  g.pControl[2] = 1;
  g.pTX[2] = 555;
  LeaveArea(g, 2);
  EXPECT_DOUBLE_EQ(g.pTX[2], 555) << "a human player is not sent away";
}

}  // namespace
