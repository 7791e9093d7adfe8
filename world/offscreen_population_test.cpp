#include "world/offscreen_population.h"

#include <gtest/gtest.h>

#include <array>

#include "characters/relocation.h"
#include "characters/started_cast_fixture.h"
#include "shell/helpers.h"

namespace {

struct PopulationTest : StartedCastTest {
  // Inmates in the world.
  int Inmates() const {
    int n = 0;
    for (int c = 1; c <= kMaxChars; ++c) n += g.charRole[c] == kRoleInmate && g.charLocation[c] > 0;
    return n;
  }
};

TEST_F(PopulationTest, AtNightTheLivingGoHomeAndTheDeadLeave) {
  g.screen = kScreenMap;
  g.gamHours = 23;
  g.gamChar = 1;
  g.charLocation[1] = 9;
  g.charPromo[2] = 300;  // waits to escort the user
  g.charLocation[2] = 9;
  for (int c = 3; c <= kMaxChars; ++c) {
    g.charLocation[c] = 9;
    g.charDead[c] = c % 10 == 0;
  }
  RelocateChars(g, 400);
  EXPECT_EQ(g.charLocation[1], 9);
  EXPECT_EQ(g.charLocation[2], 9);
  int moved = 0;
  for (int c = 3; c <= kMaxChars; ++c) {
    if (g.charLocation[c] == 9) continue;  // never drawn, or at home there
    ++moved;
    if (g.charDead[c]) EXPECT_EQ(g.charLocation[c], 0) << c;
    else EXPECT_EQ(g.charLocation[c], g.charHome[c]) << c;
    EXPECT_GE(g.charStat[c][2], 50);
    EXPECT_LE(g.charStat[c][2], 99);
  }
  EXPECT_GT(moved, 50);
  EXPECT_EQ(g.gamFatality % 10, 0);
  EXPECT_GT(g.gamFatality, 0);

  // The victims the user is wanted for are no news.
  g.gamFatality = 0;
  g.gamWarrant = 14;
  for (int c = 3; c <= kMaxChars; ++c) g.charLocation[c] = 9;
  RelocateChars(g, 400);
  EXPECT_EQ(g.gamFatality, 0);
}

TEST_F(PopulationTest, HoldsTheInmatesToThePopulationOption) {
  g.gamChar = 5;
  for (int c = 1; c <= kMaxChars; ++c) {
    if (g.charRole[c] == kRoleInmate) g.charLocation[c] = std::max(1, g.charHome[c]);
  }
  g.optPopulation = 25;
  RelocateChars(g, 0);
  EXPECT_EQ(Inmates(), 24);
  EXPECT_GT(g.charLocation[g.gamChar], 0);
}

}  // namespace

namespace {

struct HeadCountTest : PopulationTest {
  int InWorld(int role) const {
    int n = 0;
    for (int c = 1; c <= kMaxChars; ++c) n += g.charRole[c] == role && g.charLocation[c] > 0;
    return n;
  }
};

TEST_F(HeadCountTest, CapsFollowThePopulationOption) {
  struct Case { int option, inmates, wardens, civilians; } cases[] = {
      {25, 24, 16, 7}, {50, 48, 19, 14}, {75, 72, 23, 21}, {100, 96, 26, 28}};
  for (const Case& c : cases) {
    g.optPopulation = c.option;
    EXPECT_EQ(PopulationCap(g, kRoleInmate), c.inmates) << c.option;
    EXPECT_EQ(PopulationCap(g, kRoleWarden), c.wardens) << c.option;
    EXPECT_EQ(PopulationCap(g, kRoleCivilian), c.civilians) << c.option;
  }
}

// A month of changes of scene, hour by hour, with people dying now and then: no role ever rises
// above its cap, and recruits keep each role near it.
TEST_F(HeadCountTest, HeadCountsHoldAtTheCapsOverAMonthOfScenes) {
  g.screen = kScreenMap;
  g.gamChar = 1;
  for (const int option : {100, 50}) {
    SCOPED_TRACE(option);
    g.optPopulation = option;
    // The cast of a full prison; at a lower option the surplus wardens and civilians stay on.
    for (int c = 1; c <= kMaxChars; ++c) {
      g.charRole[c] = c <= 96 ? kRoleInmate : c <= 122 ? kRoleWarden : kRoleCivilian;
      g.charLocation[c] = std::max(1, g.charHome[c]);
      g.charDead[c] = 0;
    }
    int most[4] = {};
    most[kRoleInmate] = PopulationCap(g, kRoleInmate);
    most[kRoleWarden] = std::max(26, PopulationCap(g, kRoleWarden));
    most[kRoleCivilian] = std::max(28, PopulationCap(g, kRoleCivilian));
    int lowest[4] = {1000, 1000, 1000, 1000};
    for (int change = 0; change < 30 * 24; ++change) {
      g.gamHours = change % 24;
      // Someone in the world dies once a day.
      const int victim = Rnd(g, 2, kMaxChars);
      if (change % 24 == 0 && g.charLocation[victim] > 0) g.charDead[victim] = 1;
      RelocateChars(g, 25);
      for (const int role : {kRoleInmate, kRoleWarden, kRoleCivilian}) {
        ASSERT_LE(InWorld(role), most[role]) << "role " << role << " after change " << change;
        if (change > 24 * 3) lowest[role] = std::min(lowest[role], InWorld(role));
      }
    }
    // Those lost to a death come back one recruit at a time; inmates and wardens are often
    // recruited from the civilians in the world, who are recruited again in their turn.
    EXPECT_GE(lowest[kRoleInmate], PopulationCap(g, kRoleInmate) - 12);
    EXPECT_GE(lowest[kRoleWarden], PopulationCap(g, kRoleWarden) - 6);
    EXPECT_GE(lowest[kRoleCivilian], PopulationCap(g, kRoleCivilian) / 2);
  }
}

// Which character each recruit draw takes and what news it makes.
TEST_F(HeadCountTest, RecruitsByRoleAndNeverTheDeadOfTheWorld) {
  g.screen = kScreenMap;
  g.gamChar = 1;
  g.optPopulation = 100;
  int recruits[4] = {}, robots = 0, fromWorld = 0;
  for (int round = 0; round < 3000; ++round) {
    // The cast of a full prison with one of each role short, and a body nobody has found yet.
    for (int c = 1; c <= kMaxChars; ++c) {
      g.charRole[c] = c <= 96 ? kRoleInmate : c <= 122 ? kRoleWarden : kRoleCivilian;
      g.charLocation[c] = c == 2 || c == 97 || c == 123 ? 0 : 1;
      g.charDead[c] = c == 97;  // a fallen warden, already taken away
    }
    const int body = 3;
    g.charDead[body] = 1;
    g.gamNewcomer = 0;
    const std::array<int, 4> before = {0, InWorld(1), InWorld(2), InWorld(3)};
    ManagePopulation(g);
    const int s = g.gamNewcomer;
    ASSERT_NE(g.charLocation[body], 0);
    ASSERT_EQ(g.charRole[body], kRoleInmate) << "the dead in the world are never recruited";
    for (const int role : {kRoleInmate, kRoleWarden, kRoleCivilian}) {
      if (InWorld(role) <= before[role]) continue;
      ++recruits[role];
      ASSERT_GE(InWorld(role), 1);
      if (s > 0 && g.charRole[s] == role) {
        EXPECT_NE(s, kMaxChars) << "the last slot is never recruited";
        if (role == kRoleWarden && g.gamNewcomerTopic == 2) {
          ++robots;
          EXPECT_EQ(g.charDead[s], 0);
          EXPECT_EQ(g.charStat[s][1], 99);
          EXPECT_EQ(g.charStat[s][4], 50);
          EXPECT_EQ(g.charLocation[s], g.charHome[s]);
        }
        if (role == kRoleCivilian) {
          ++fromWorld;
          EXPECT_EQ(g.charLocation[s], kYard);
        }
      }
    }
  }
  // One draw in ten for each kind: about 300 of each in 3000 calls.
  for (const int role : {kRoleInmate, kRoleWarden, kRoleCivilian}) {
    EXPECT_GT(recruits[role], 220) << role;
    EXPECT_LT(recruits[role], 380) << role;
  }
  EXPECT_GT(robots, 0);
  EXPECT_GT(fromWorld, 0);
}

// Where a character goes by day when it is not sent home: roster slot 2 alone beside the user
// (slot 1), drawn on half the draws, with no home so that going home takes it out of the world.
struct WhereTest : PopulationTest {
  void SetUp() override {
    PopulationTest::SetUp();
    g.screen = kScreenMap;
    g.gamChar = 1;
    g.no_chars = 2;
    g.gamHours = 11;
    g.charRole[1] = kRoleInmate;
    g.charLocation[1] = 3;
  }
  // How often each place is the destination over `moves` moves of a character set up by `ready`.
  template <typename Ready>
  std::array<int, kMaxLocations + 1> Destinations(Ready ready, int moves = 3000) {
    std::array<int, kMaxLocations + 1> seen{};
    for (int n = 0; n < moves;) {
      g.charLocation[2] = 5;
      g.charHome[2] = 0;
      g.charHealth[2] = -1;
      g.charDead[2] = 0;
      ready();
      RelocateChars(g, 1);
      if (g.charHealth[2] < 0) continue;  // the draw named the user
      ++seen[g.charLocation[2]];
      ++n;
    }
    return seen;
  }
};

TEST_F(WhereTest, EachRoleFollowsItsRulesByDay) {
  const auto share = [](const std::array<int, kMaxLocations + 1>& seen, std::initializer_list<int> places) {
    int n = 0;
    for (int l : places) n += seen[static_cast<size_t>(l)];
    return n / 3000.0;
  };
  // An injured inmate: home one time in four, and at least half of the rest in the Hospital.
  auto seen = Destinations([&] {
    g.charRole[2] = kRoleInmate;
    g.charInjured[2] = 2;
  });
  EXPECT_NEAR(share(seen, {0}), 0.25, 0.04);
  EXPECT_GT(share(seen, {kHospital}), 0.38);
  g.charInjured[2] = 0;
  // A member of the first gang goes to the Chapel far more than to any other room.
  seen = Destinations([&] {
    g.charRole[2] = kRoleWarden;
    g.charGang[2] = 1;
    g.charInjured[2] = 0;
  });
  EXPECT_GT(share(seen, {kChapel}), 0.12);
  g.charGang[2] = 0;
  // An inmate at lunch goes to the Cafeteria on top of its usual share.
  g.gamHours = g.optLunchTime;
  seen = Destinations([&] { g.charRole[2] = kRoleInmate; });
  EXPECT_GT(share(seen, {kCafeteria}), 0.16);
  g.gamHours = 11;
  // A warden while the wanted user is outside the prison: the yard or the town, never a room.
  g.charLocation[1] = 16;
  g.gamWarrant = 9;
  seen = Destinations([&] { g.charRole[2] = kRoleWarden; });
  EXPECT_NEAR(share(seen, {kYard, 13, 14, 15, 16, 17, 18, 19}), 0.75, 0.04);
  // A warden with a mission result for the user follows it even outside (the Arena aside).
  seen = Destinations([&] {
    g.charRole[2] = kRoleWarden;
    g.charPromo[2] = 590;
  });
  EXPECT_NEAR(share(seen, {16}), 0.75, 0.04);
  g.gamWarrant = 0;
  // An inmate with a mission result only while the user is in the prison.
  g.charLocation[1] = kLibrary;
  seen = Destinations([&] { g.charRole[2] = kRoleInmate; });
  EXPECT_NEAR(share(seen, {kLibrary}), 0.75, 0.04);
  // A civilian outside with a mission to talk of comes to the yard while the user is an inmate.
  seen = Destinations([&] {
    g.charRole[2] = kRoleCivilian;
    g.charPromo[2] = 520;
    g.charLocation[2] = 14;
  });
  EXPECT_NEAR(share(seen, {kYard}), 0.75, 0.04);
  // Without one, the yard only one time in eight, the rest of the town otherwise.
  seen = Destinations([&] {
    g.charRole[2] = kRoleCivilian;
    g.charPromo[2] = 0;
    g.charLocation[2] = 14;
  });
  EXPECT_NEAR(share(seen, {kYard}), 0.75 / 8, 0.03);
  EXPECT_NEAR(share(seen, {13, 14, 15, 16, 17, 18, 19}), 0.75 * 7 / 8, 0.04);
  // The client of a delivery waits where it stands, but its health is drawn afresh.
  g.gamMission = 12;
  g.missionClient = 2;
  seen = Destinations([&] { g.charRole[2] = kRoleInmate; }, 200);
  EXPECT_EQ(seen[5], 200);
}

}  // namespace
