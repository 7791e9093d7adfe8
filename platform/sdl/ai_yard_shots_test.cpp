// The real game on the real SDL backend: a full yard by day with every player, the user's too,
// steered by the computer. The inmates sent out carry grudges in pairs, as a real yard does, so
// that fights start by the crowd's own choices rather than by one lucky meeting. The run counts
// what the crowd did (walking, striking, falling, rising, picking things up) over at least 2,000
// frames, going on (up to 8,000) until each has been seen, and checks that nobody stood in one
// state the whole time.
// A strip of pictures goes to the shots folder's ai/ strip for looking at.
#include <algorithm>
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "characters/character_tables.h"
#include "characters/relationships.h"
#include "characters/relocation.h"
#include "platform/sdl/real_game_fixture.h"
#include "shell/game.h"
#include "shell/location_tables.h"
#include "shell/screens.h"

namespace {

// The strip this file's pictures go to.
const char* const kStrip = "ai";
constexpr int kMinFrames = 2000;
constexpr int kMaxFrames = 8000;

struct AiYardShotsTest : RealGameTest {
  AiYardShotsTest() : RealGameTest(900, 600) {}
};

TEST_F(AiYardShotsTest, AComputerDrivenCrowdFillsTheYardWithLife) {
  Game& g = *game_;
  OpenTitle(4242);
  StartNewCareer();
  ExitToTitle();

  // Afternoon exercise: the user and more of the roster than a full scene holds go out to the yard.
  g.optPopulation = 100;
  g.gamHours = 14;
  g.gamMins = 0;
  const int u = g.gamChar;
  RelocateChar(g, u, kYard, 800, 350);
  int sent = 0, unpaired = 0;
  for (int c = 1; c <= kMaxChars && sent < 30; ++c) {
    if (c == u || g.charLocation[c] == 0 || g.charRole[c] < 1) continue;
    RelocateChar(g, c, kYard, 0, 0);
    ++sent;
    if (g.charRole[c] != kRoleInmate) continue;
    if (unpaired == 0) {
      unpaired = c;
    } else {
      g.charRelationship[c][unpaired] = g.charRelationship[unpaired][c] = kEnemy;
      unpaired = 0;
    }
  }
  ContinueCareer();
  ASSERT_EQ(g.gamLocation, kYard);
  const int n = g.no_plays;
  ASSERT_GE(n, 15) << "the yard is full";
  for (int p = 1; p <= n; ++p) g.pControl[p] = 0;
  Shot(ShotsFolder(kStrip), "yard0_start");

  std::array<int, kMaxPlayers + 1> first{}, changes{}, last{}, held{};
  for (int p = 1; p <= n; ++p) {
    first[p] = last[p] = g.pAnim[p];
    held[p] = g.pHolding[p] + g.pCarrying[p];
  }
  // Walking and falling count player-frames; strikes, grabs, rises and pick-ups count starts, seen
  // as the state itself or, for a state that ends within its first frame, as the state left.
  int walking = 0, striking = 0, falling = 0, rising = 0, lifting = 0, grappling = 0;
  int frames = 0;
  for (int f = 1; f <= kMaxFrames; ++f) {
    if (f > kMinFrames && walking > 0 && striking > 0 && falling > 0 && rising > 0 && lifting > 0) break;
    frames = f;
    // The clock stays in the yard's hour, so the day's timetable never calls the crowd in before
    // each kind of state has been seen.
    g.gamHours = 14;
    g.gamMins = std::min(g.gamMins, 30);
    // Nobody's hand is on the user's player, so a choice put to it is turned down at once.
    if (g.matchPromo != 0 && g.negStage == 1 && g.negVerdict == 0 && g.promoTim > 10) g.negVerdict = -1;
    Run(1);
    for (int p = 1; p <= n; ++p) {
      const int a = g.pAnim[p];
      if (a != first[p]) ++changes[p];
      walking += a == 10;
      const int left = g.pOldAnim[p];
      striking += (a > 1000 && last[p] != a) || (g.pAnimTim[p] <= 1 && a <= 1000 && left > 1000);
      falling += a >= 50 && a <= 99;
      rising += last[p] >= 50 && last[p] <= 99 && (a == 0 || a == 5 || a == 10);
      const int inHand = g.pHolding[p] + g.pCarrying[p];
      const bool lift = (a >= 40 && a <= 49) || (g.pAnimTim[p] <= 1 && left >= 40 && left <= 49);
      lifting += (lift && (last[p] < 40 || last[p] > 49)) || (inHand != 0 && held[p] == 0);
      grappling += a >= 200 && a <= 499 && (last[p] < 200 || last[p] > 499);
      last[p] = a;
      held[p] = inHand;
    }
    if (f % 250 == 0 && f <= kMinFrames) Shot(ShotsFolder(kStrip), "yard" + std::to_string(f / 250) + "_frame" + std::to_string(f));
  }
  ASSERT_EQ(g.screen, kScreenGame) << "the scene ran to the end";
  for (int p = 1; p <= n; ++p) EXPECT_GT(changes[p], 0) << "player " << p << " stayed in state " << first[p];
  // Player-frames spent in each kind of state over the run.
  std::printf("yard run: %d frames, %d players, walking %d, striking %d, falling %d, rising %d, lifting %d, grappling %d\n",
              frames, n, walking, striking, falling, rising, lifting, grappling);
  EXPECT_GT(walking, 0);
  EXPECT_GT(striking, 0);
  EXPECT_GT(falling, 0);
  EXPECT_GT(rising, 0);
  EXPECT_GT(lifting, 0);
}

}  // namespace
