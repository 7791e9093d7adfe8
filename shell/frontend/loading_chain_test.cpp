/*
 * Runs the loading chain from the start of the game and checks what it leaves in the roster, the
 * trace and the loading screen. The fixture supplies the pose library, and each test adds its own
 * Characters.txt, either the shipped one, one cut from a reference cast, or a bad one. Running
 * frames then delivers the files and sets the chain going. The reference cast is built from the
 * source text in a separate game, so a test can edit it or compare with it without touching the
 * game under test.
 */
#include "shell/frontend/loading_chain.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/cast_file.h"
#include "characters/costume.h"
#include "characters/limb_table.h"
#include "characters/roster.h"
#include "platform/file_io.h"
#include "platform/headless/game_fixture.h"
#include "shell/screens.h"

namespace {

// A shipped data file's text.
std::string Shipped(const std::string& path) {
  std::string text;
  // EXPECT because a function that returns a value cannot use ASSERT; a failed read marks the test
  // failed but lets it run on.
  EXPECT_TRUE(ReadWholeFile(std::string(CELLBLOCK_SOURCE_DIR) + "/data/" + path, text)) << path;
  return text;
}

struct LoadingChainTest : GameTest {
  void SetUp() override { platform.files["Frames.txt"] = Shipped("Frames.txt"); }

  // The shipped cast, held in a game of its own, for files cut from it.
  std::unique_ptr<Game> cast = [this] {
    auto c = std::make_unique<Game>(platform);
    LoadLimbs(*c);
    std::string errors;
    EXPECT_EQ(BuildCastFromSource(*c, Shipped("src/cast.txt"), errors), kMaxChars) << errors;
    return c;
  }();
};

TEST_F(LoadingChainTest, ChainRunsInOrderThroughToThePoseLibrary) {
  platform.files["Characters.txt"] = Shipped("Characters.txt");
  StartGame(g, 5);
  EXPECT_EQ(g.loadedDefaultChars, 0);  // nothing of the chain runs inside the start-up step
  RunFrames(g, 2);

  const std::vector<std::string> order = {
      "Loading characters.", "File read: Characters.txt", "Loaded 150 characters.", "Generated character #0",
      "Assigning weapons to characters...", "Loading characters from device", "Loading animation.",
      "File read: Frames.txt"};
  int at = 0;
  for (const std::string& line : order) {
    // The search starts at the last line found, so a trace that occurs only earlier counts as
    // missing.
    const int next = platform.TraceIndex(line, at);
    ASSERT_GE(next, at) << "\"" << line << "\" missing or out of order";
    at = next;
  }
  // The file fills slots 1 to 150, which leaves only slot 0 to generate.
  EXPECT_FALSE(platform.HasTrace("Generated character #1"));
  EXPECT_FALSE(platform.HasTrace("Generated character #150"));
  EXPECT_EQ(g.loadedDefaultChars, 1);
  EXPECT_EQ(g.loadedDeviceChars, 1);
  EXPECT_EQ(g.loadedFrames, 1);
  EXPECT_TRUE(g.loaderMessage.empty());
  EXPECT_EQ(g.no_chars, kMaxChars);
  // The expected values come from src/cast.txt, so the shipped Characters.txt has to agree with
  // its source, here at the first and the last character.
  EXPECT_EQ(g.charName[1], cast->charName[1]);
  EXPECT_EQ(g.charLimb[150][2], cast->charLimb[150][2]);
  EXPECT_EQ(g.charRole[0], kRoleInmate);

  int bonds = 0, inWorld = 0;
  for (int a = 1; a <= kMaxChars; ++a) {
    inWorld += g.charLocation[a] > 0;
    for (int b = 1; b <= kMaxChars; ++b) bonds += g.charRelationship[a][b] != 0;
  }
  EXPECT_GT(bonds, 0);
  EXPECT_EQ(inWorld, kMaxChars);
  // With the two frames above this makes 42, past the 34 the bar needs at least.
  RunFrames(g, 40);
  EXPECT_EQ(g.screen, kScreenTitles);
}

TEST_F(LoadingChainTest, ShortCastIsFilledFromItsOwnCharacters) {
  // With 100 characters read, the chain generates 101 to kMaxChars while no_chars is still 100,
  // which keeps the copied moves within the file's characters.
  platform.files["Characters.txt"] = CastText(*cast, 100);
  StartGame(g, 6);
  RunFrames(g, 1);
  ASSERT_EQ(g.loadedDefaultChars, 1);
  EXPECT_TRUE(platform.HasTrace("Loaded 100 characters."));
  EXPECT_EQ(g.charName[100], cast->charName[100]);

  // Whoever a generated character copied a block of moves from is one of the file's characters.
  const auto copiedFromFile = [&](auto same) {
    // Any one match will do, and each check searches afresh, so attacks, crushes and moves may
    // come from different characters.
    for (int idol = 1; idol <= 100; ++idol) {
      if (same(idol)) return true;
    }
    return false;
  };
  for (int c = 101; c <= kMaxChars; ++c) {
    SCOPED_TRACE("character " + std::to_string(c));
    EXPECT_TRUE(platform.HasTrace("Generated character #" + std::to_string(c)));
    EXPECT_EQ(g.charRole[c], c <= 122 ? kRoleWarden : kRoleCivilian);
    EXPECT_TRUE(copiedFromFile([&](int i) { return g.charAttack[c] == g.charAttack[i]; }));
    EXPECT_TRUE(copiedFromFile([&](int i) { return g.charCrush[c] == g.charCrush[i]; }));
    EXPECT_TRUE(copiedFromFile([&](int i) {
      for (int k = 1; k < kMoveSlots; ++k) {
        // Slots 7 and 15 may differ from the character copied.
        if (k != 7 && k != 15 && g.charMove[c][k] != g.charMove[i][k]) return false;
      }
      return true;
    }));
    // Each side is matched by itself, so the two may have different sources.
    for (int side = 1; side <= 2; ++side) {
      EXPECT_TRUE(copiedFromFile([&](int i) {
        for (int k = 2; k < kGroundSlots; ++k) {
          if (g.charGroundMove[c][side][k] != g.charGroundMove[i][side][k]) return false;
        }
        return true;
      }));
    }
  }
}

TEST_F(LoadingChainTest, ReadCharactersKeepTheirHomeAndGangAndTheUserBecomesAnInmate) {
  cast->charRole[1] = kRoleWarden;
  cast->charHome[1] = 12;
  cast->charGang[1] = 4;
  cast->charRole[2] = kRoleWarden;
  cast->charHome[2] = 5;
  platform.files["Characters.txt"] = CastText(*cast, kMaxChars);
  // Holding the files back across StartGame lets gamChar be 2 before the cast is handled;
  // character 2 then turns from warden to inmate but keeps home 5, while character 1 stays a
  // warden.
  platform.deliverFiles = false;
  StartGame(g, 7);
  g.gamChar = 2;
  platform.deliverFiles = true;
  RunFrames(g, 1);
  ASSERT_EQ(g.loadedDefaultChars, 1);
  EXPECT_EQ(g.charRole[1], kRoleWarden);
  EXPECT_EQ(g.charHome[1], 12);
  EXPECT_EQ(g.charGang[1], 4);
  EXPECT_GE(g.charCell[1], 1);
  EXPECT_LE(g.charCell[1], 12);
  EXPECT_EQ(g.charRole[2], kRoleInmate);
  EXPECT_EQ(g.charHome[2], 5);
  for (int slot : {16, 17, 19, 20, 21, 23, 25, 29}) {
    EXPECT_EQ(g.charLimb[1][2][slot], 0);
    // A sum of 0 means three zero colour parts, provided none is negative.
    EXPECT_EQ(g.charR[1][2][slot] + g.charG[1][2][slot] + g.charB[1][2][slot], 0);
  }
}

TEST_F(LoadingChainTest, CastThatCannotBeReadStopsTheChainAndSaysWhy) {
  struct Case { bool present; const char* text; const char* message; } cases[] = {
      {false, "", "Cannot read Characters.txt"},
      {true, "", "Characters.txt holds no characters"},
      {true, "0|", "Characters.txt holds no characters"},
      {true, "nobody|Al|0|", "Characters.txt holds no characters"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message + std::string(" for \"") + c.text + "\"");
    HeadlessPlatform p;
    // The pose library is present in every case, so loadedFrames staying 0 shows that the chain
    // stopped before asking for it.
    p.files["Frames.txt"] = platform.files["Frames.txt"];
    if (c.present) p.files["Characters.txt"] = c.text;
    auto game = std::make_unique<Game>(p);
    Game& h = *game;
    StartGame(h, 8);
    RunFrames(h, 40);
    EXPECT_EQ(h.loadedDefaultChars, 0);
    EXPECT_EQ(h.loadedFrames, 0);
    EXPECT_FALSE(p.HasTrace("Loading animation."));
    // A cast without characters must leave the roster untouched.
    EXPECT_TRUE(h.charName[1].empty());
    EXPECT_EQ(h.screen, kScreenLoading);
    // Forty frames would fill the bar, but without the pose library it stops at 90.
    EXPECT_DOUBLE_EQ(h.loaderPercent, 90);
    EXPECT_NE(h.loaderMessage.find(c.message), std::string::npos) << h.loaderMessage;
    // The longer message, for a file that cannot be read, is exactly 61 characters.
    EXPECT_LE(h.loaderMessage.size(), 61u);
    const int slot = h.textMessage[1];
    ASSERT_TRUE(ValidHandle(h.display, slot));
    EXPECT_NE(h.display.text[slot].find("Characters.txt"), std::string::npos);
  }
}

}  // namespace
