/*
 * Rebuilds the cast from its text source before each test, then holds the result against the
 * shipped data file and against the expected layout of roles, homes and names. Both tests read the
 * game state and the count that SetUp fills, and neither body runs if an assertion there fails.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "characters/cast_file.h"
#include "characters/limb_table.h"
#include "characters/roster.h"
#include "platform/file_io.h"
#include "platform/headless/game_fixture.h"

namespace {

struct BuildCastTest : GameTest {
  int count = 0;
  void SetUp() override {
    LoadLimbs(g);
    std::string source, errors;
    ASSERT_TRUE(ReadWholeFile(std::string(CELLBLOCK_SOURCE_DIR) + "/data/src/cast.txt", source));
    count = BuildCastFromSource(g, source, errors);
    ASSERT_EQ(count, kMaxChars) << errors;
  }
};

TEST_F(BuildCastTest, ShippedCastFileIsWhatItsSourceBuilds) {
  std::string shipped;
  ASSERT_TRUE(ReadWholeFile(std::string(CELLBLOCK_SOURCE_DIR) + "/data/Characters.txt", shipped));
  EXPECT_TRUE(CastText(g, count) == shipped) << "data/Characters.txt is stale: run build_cast";
}

TEST_F(BuildCastTest, ShippedCastIsLaidOutAsGenerationLaysOutItsRoles) {
  std::set<std::string> names;
  int perBlock[5] = {}, women = 0, members = 0;
  for (int c = 1; c <= kMaxChars; ++c) {
    SCOPED_TRACE("character " + std::to_string(c));
    // Characters 1..96 are inmates, 97..122 wardens and the rest civilians, so the 96 inmates make
    // four blocks of 24, as checked after the loop.
    const int role = c <= 96 ? kRoleInmate : c <= 122 ? kRoleWarden : kRoleCivilian;
    EXPECT_EQ(g.charRole[c], role);
    if (role == kRoleInmate) ++perBlock[g.charHome[c]];
    EXPECT_TRUE(names.insert(g.charName[c]).second) << g.charName[c] << " comes twice";
    women += g.charGender[c];
    members += g.charGang[c] > 0;
  }
  for (int block = 1; block <= 4; ++block) EXPECT_EQ(perBlock[block], 24) << "block " << block;
  EXPECT_GE(women, 5);
  EXPECT_GE(members, 5);
}

}  // namespace
