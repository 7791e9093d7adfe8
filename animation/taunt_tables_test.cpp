#include "animation/taunt_tables.h"

#include <gtest/gtest.h>

#include "platform/headless/game_fixture.h"

namespace {

using TauntTables = GameTest;

// Every animated taunt a pool names must be a row of the table, or the overlay would show nothing.
template <size_t N>
void ExpectKnownTaunts(const Game& g, const std::array<int, N>& pool) {
  for (int frame : pool) {
    SCOPED_TRACE(frame);
    EXPECT_NE(frame, 0);
    if (frame < 0) {
      ASSERT_LE(-frame, kNoTaunts);
      EXPECT_GT(g.tauntAnimA[-frame], 0);
    }
  }
}

TEST_F(TauntTables, EveryTauntHasTwoPosesAndEveryPoolNamesKnownTaunts) {
  LoadTaunts(g);
  for (int k = 1; k <= kNoTaunts; ++k) {
    SCOPED_TRACE(k);
    EXPECT_GT(g.tauntAnimA[k], 0);
    EXPECT_GT(g.tauntAnimB[k], 0);
    EXPECT_GE(g.tauntSpeed[k], 3);
    EXPECT_EQ(g.tauntLoop[k], 1);
  }
  EXPECT_EQ(g.tauntAnimA[1], 131);
  EXPECT_EQ(g.tauntAnimB[54], 1340);
  ExpectKnownTaunts(g, g.libDisappoint);
  ExpectKnownTaunts(g, g.libReferee);
  ExpectKnownTaunts(g, g.libAssault);
  ExpectKnownTaunts(g, g.libCelebrate);
  ExpectKnownTaunts(g, g.libGesture);
}

}  // namespace
