/*
 * Runs GenerateCareer and DrawEscort on the cast that the StartedCastTest fixture sets up. The
 * first test dirties the career fields, seeds the generator, starts a career and checks the state
 * it leaves. Its cases run one after another on the same g with no reset between them, so each
 * also starts from what the career before it left. The second test takes the inmates out of the
 * cast, then narrows the wardens down to one to see whom the escort draw accepts.
 */
#include "characters/new_career.h"

#include <gtest/gtest.h>

#include "characters/started_cast_fixture.h"
#include "shell/helpers.h"

namespace {

using NewCareerTest = StartedCastTest;

TEST_F(NewCareerTest, StartsAFreshInmateOnDayOneWithNoTiesInside) {
  // An oldGang of 0 leaves the inmates' gangs as they stand; lessons is how many of the first
  // lessons count as seen.
  struct Case { uint64_t seed; int oldGang; int lessons; } cases[] = {
      {3, 0, 0}, {11, 4, 20}, {29, 7, 5}, {47, 1, 12}, {83, 0, 20}, {101, 6, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    // A career under way: money, a warrant, a mission, news, tunnels and lessons seen.
    g.gamBank = 5000;
    g.gamRights = {0, 1, 1};
    g.gamWarrant = 3;
    g.gamMission = 4;
    g.gamPhonePromo = 9;
    g.gamNewcomer = g.gamFatality = 8;
    g.gamDay = 30;
    g.tunnelStock = 4;
    for (int n = 1; n <= 20; ++n) g.gamTutorial[n] = n <= c.lessons ? 2 : 0;
    for (int v = 1; v <= kMaxChars; ++v) {
      g.charPromo[v] = 150;
      if (c.oldGang > 0 && g.charRole[v] == kRoleInmate) g.charGang[v] = c.oldGang;
    }
    // Copied before the call, because the check on civilians below compares their ties with the
    // old values.
    const auto before = g.charRelationship;
    g.rng.Seed(c.seed);
    GenerateCareer(g);

    const int u = g.gamChar;
    // Fatal on failure, since u indexes the cast tables from here on.
    ASSERT_GE(u, 1);
    ASSERT_LE(u, kMaxChars);
    EXPECT_EQ(g.charRole[u], kRoleInmate);
    EXPECT_EQ(g.charGang[u], 0);
    EXPECT_EQ(g.gamActive, 1);
    EXPECT_EQ(g.gamBank, 0);
    EXPECT_EQ(g.gamRights[1] + g.gamRights[2], 0);
    EXPECT_GE(g.gamHours, 7);
    EXPECT_LE(g.gamHours, 21);
    EXPECT_GE(g.gamMins, 0);
    EXPECT_LE(g.gamMins, 59);
    EXPECT_EQ(g.gamDay, 1);
    EXPECT_GE(g.gamSentence, 50);
    EXPECT_LE(g.gamSentence, 100);
    EXPECT_EQ(g.gamWarrant + g.gamMission + g.gamPhonePromo + g.gamNewcomer + g.gamFatality, 0);
    EXPECT_GE(g.charCrime[u], 30);
    EXPECT_LE(g.charCrime[u], 98);
    EXPECT_GE(g.charHealth[u], 5000);
    EXPECT_GE(g.charMind[u], 5000);
    EXPECT_EQ(g.charBlood[u] + g.charInjured[u], 0);
    EXPECT_EQ(g.tunnelStock, 0);
    EXPECT_EQ(g.gamLocation, g.charLocation[u]);
    // An inmate at x 500, y 485 gives a camera of 100, 0.
    EXPECT_EQ(g.gamCamX, TruncInt(600 - g.charX[u]));
    EXPECT_EQ(g.gamCamY, TruncInt(400 - (g.charY[u] - 85)));
    // A lesson seen may be forgotten; one never seen stays unseen.
    for (int n = 1; n <= 20; ++n) {
      if (n > c.lessons) EXPECT_EQ(g.gamTutorial[n], 0) << n;
      else EXPECT_TRUE(g.gamTutorial[n] == 0 || g.gamTutorial[n] == 2) << n;
    }

    for (int v = 1; v <= kMaxChars; ++v) {
      // Roles are read after the call, so the new inmate falls in this branch too and its tie to
      // itself must be 0.
      if (g.charRole[v] != kRoleCivilian) {
        EXPECT_EQ(g.charRelationship[u][v], 0) << v;
        EXPECT_EQ(g.charRelationship[v][u], 0) << v;
      } else if (v != u) {
        EXPECT_EQ(g.charRelationship[v][u], before[v][u]) << v;
      }
      const bool cellMate = v != u && g.charRole[v] == kRoleInmate && g.charHome[v] == g.charHome[u] &&
                            g.charCell[v] == g.charCell[u];
      if (cellMate) EXPECT_TRUE(g.charPromo[v] == 146 || g.charPromo[v] == 147) << v;
      else EXPECT_EQ(g.charPromo[v], 0) << v;
    }
  }
}

TEST_F(NewCareerTest, DrawsEndWhenTheCastHoldsNoCandidate) {
  // Even numbers become wardens and odd ones civilians, so the draw finds no inmate to pick and
  // has to end some other way.
  for (int v = 1; v <= kMaxChars; ++v) g.charRole[v] = v % 2 == 0 ? kRoleWarden : kRoleCivilian;
  GenerateCareer(g);
  EXPECT_GE(g.gamChar, 1);
  EXPECT_LE(g.gamChar, kMaxChars);
  EXPECT_EQ(g.charRole[g.gamChar], kRoleInmate);

  // The escort: a living warden in the world, the only one left when all others are unfit.
  for (int v = 1; v <= kMaxChars; ++v) {
    if (g.charRole[v] == kRoleWarden) g.charDead[v] = 1;
  }
  EXPECT_EQ(DrawEscort(g), 0);
  // An odd kMaxChars was made a civilian above; the warden is then the number below it.
  const int last = g.charRole[kMaxChars] == kRoleWarden ? kMaxChars : kMaxChars - 1;
  g.charDead[last] = 0;
  // Being alive is not enough: at location 0 the warden is still refused, and moving it to 12 is
  // what makes it eligible.
  g.charLocation[last] = 0;
  EXPECT_EQ(DrawEscort(g), 0);
  g.charLocation[last] = 12;
  EXPECT_EQ(DrawEscort(g), last);
}

}  // namespace
