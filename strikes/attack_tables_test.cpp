/*
 * Checks the filled strike and crush tables against the list lengths in the header, and the names
 * against the codes. The fixture loads the tables before each test; ExpectList then walks a whole
 * list, and a second test pins single positions and names.
 */
#include "strikes/attack_tables.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/headless/game_fixture.h"

namespace {

struct AttackTablesTest : GameTest {
  void SetUp() override { LoadAttacks(g); }
};

// Every position from 1 to the list's length less one holds a named code, and nothing lies past it.
void ExpectList(const Game& g, const std::array<int, kAttackListLength>& list, int length) {
  EXPECT_EQ(list[0], 0);
  for (int p = 1; p < kAttackListLength; ++p) {
    SCOPED_TRACE(p);
    // The tail must be 0, which catches a list longer than its declared length.
    if (p >= length) {
      EXPECT_EQ(list[p], 0);
      continue;
    }
    EXPECT_GT(list[p], 1000);
    EXPECT_FALSE(g.textAttack[list[p] - kFirstAttackName].empty());
  }
}

TEST_F(AttackTablesTest, ListsHaveTheirLengthsAndAliases) {
  // These count the codes alone; the declared lengths add one for the placeholder.
  const int attackCodes[] = {14, 14, 4, 19, 19, 11};
  const int crushCodes[] = {0, 3, 3, 12, 12, 13};
  for (int slot = 0; slot <= 5; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(kAttackCount[slot], attackCodes[slot] + 1);
    ExpectList(g, g.libAttack[slot], kAttackCount[slot]);
    // Crush slot 0 has length 0, without even a placeholder, so the plus-one rule does not hold
    // for it.
    if (slot == 0) continue;
    EXPECT_EQ(kCrushCount[slot], crushCodes[slot] + 1);
    ExpectList(g, g.libCrush[slot], kCrushCount[slot]);
  }
  EXPECT_EQ(g.libAttack[0], g.libAttack[1]);
  EXPECT_EQ(g.libAttack[4], g.libAttack[3]);
  EXPECT_EQ(g.libCrush[1], g.libCrush[2]);
  EXPECT_EQ(g.libCrush[4], g.libCrush[3]);
}

TEST_F(AttackTablesTest, KnownPositionsAndNames) {
  EXPECT_EQ(g.libAttack[1][1], 1001);
  EXPECT_EQ(g.libAttack[2][4], 1012);
  EXPECT_EQ(g.libAttack[3][17], 1206);  // a crush among the big attacks
  EXPECT_EQ(g.libAttack[5][11], 1319);
  EXPECT_EQ(g.libCrush[2][2], 1203);
  // 1208 stands after 1210 in this list, so sorting it by code would change what stored positions
  // mean.
  EXPECT_EQ(g.libCrush[3][6], 1209);
  EXPECT_EQ(g.libCrush[3][8], 1208);
  EXPECT_EQ(g.libCrush[5][13], 1316);
  struct Case { int code; const char* name; } cases[] = {
      {1001, "Punch"}, {1018, "Left Palm"}, {1117, "Spit"}, {1201, "Stomp"}, {1214, "Frog Splash"},
      {1301, "Leg Drop"}, {1319, "Front Dropkick"}, {1019, ""}, {1300, ""}, {1181, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(g.textAttack[c.code - kFirstAttackName], c.name) << c.code;
  // The four runs hold 18 + 18 + 14 + 19 = 69 names, so a name lost or written outside its run
  // shows up here.
  EXPECT_EQ(std::count_if(g.textAttack.begin(), g.textAttack.end(), [](const std::string& s) { return !s.empty(); }),
            69);
}

}  // namespace
