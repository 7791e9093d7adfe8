/*
 * Checks that a roster written to the "Characters" store comes back unchanged, and that absent or
 * unusable entries leave the loading game's values alone. The store is filled either by
 * SaveDeviceChars on a second Game or by a hand-made StoreData put into platform.storeFiles.
 * LoadDeviceChars or a full start then lays it over a roster that already has values. The games of
 * a test share one platform, so what one writes the other reads.
 */
#include "characters/roster_store.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "characters/cast_file.h"
#include "characters/costume.h"
#include "characters/limb_table.h"
#include "objects/weapon_stock.h"
#include "platform/file_io.h"
#include "platform/headless/game_fixture.h"
#include "shell/stores.h"

namespace {

// A shipped data file's text.
std::string Shipped(const std::string& path) {
  std::string text;
  // EXPECT rather than ASSERT, which needs a void function: a failed read is reported with its
  // path and the text goes back as it stands.
  EXPECT_TRUE(ReadWholeFile(std::string(CELLBLOCK_SOURCE_DIR) + "/data/" + path, text)) << path;
  return text;
}

// A slot's entry holding `value` at row `row`, cell `col` of a nested field (both from 1).
std::string Entry(int row, int col, const std::string& value) {
  // Semicolons part the rows and colons the cells, so row 2, cell 3 with 103 gives ;::103. Both
  // numbers must be at least 1: a 0 would make the repeat count -1, which turns into a huge
  // size_t.
  return std::string(static_cast<size_t>(row - 1), ';') + std::string(static_cast<size_t>(col - 1), ':') + value;
}

// Expects every field the store keeps to agree between two rosters for characters 1..150.
void ExpectSameRoster(const Game& a, const Game& b) {
  for (int c = 1; c <= kMaxChars; ++c) {
    SCOPED_TRACE("character " + std::to_string(c));
    EXPECT_EQ(a.charName[c], b.charName[c]);
    EXPECT_EQ(a.charGender[c], b.charGender[c]);
    EXPECT_EQ(a.charAge[c], b.charAge[c]);
    EXPECT_EQ(a.charRole[c], b.charRole[c]);
    EXPECT_EQ(a.charHome[c], b.charHome[c]);
    EXPECT_EQ(a.charCell[c], b.charCell[c]);
    EXPECT_EQ(a.charCrime[c], b.charCrime[c]);
    EXPECT_EQ(a.charStat[c], b.charStat[c]);
    EXPECT_EQ(a.charScale[c], b.charScale[c]);
    for (int coz = 1; coz < kCostumes; ++coz) {
      // Only the kept slots are compared: the store leaves removed ones empty, so what a game
      // holds there does not survive a save.
      for (int slot : kKeptSlots) {
        EXPECT_EQ(a.charLimb[c][coz][slot], b.charLimb[c][coz][slot]);
        // Colours are compared exactly, so the stored text must carry enough digits to read back
        // as the same double.
        EXPECT_EQ(a.charR[c][coz][slot], b.charR[c][coz][slot]);
        EXPECT_EQ(a.charG[c][coz][slot], b.charG[c][coz][slot]);
        EXPECT_EQ(a.charB[c][coz][slot], b.charB[c][coz][slot]);
      }
    }
    EXPECT_EQ(a.charStance[c], b.charStance[c]);
    EXPECT_EQ(a.charWalk[c], b.charWalk[c]);
    EXPECT_EQ(a.charMove[c], b.charMove[c]);
    EXPECT_EQ(a.charGroundMove[c], b.charGroundMove[c]);
    EXPECT_EQ(a.charAttack[c], b.charAttack[c]);
    EXPECT_EQ(a.charCrush[c], b.charCrush[c]);
    EXPECT_EQ(a.charLocation[c], b.charLocation[c]);
    EXPECT_EQ(a.charX[c], b.charX[c]);
    EXPECT_EQ(a.charY[c], b.charY[c]);
    EXPECT_EQ(a.charDir[c], b.charDir[c]);
    EXPECT_EQ(a.charAnim[c], b.charAnim[c]);
    EXPECT_EQ(a.charAnimFrame[c], b.charAnimFrame[c]);
    EXPECT_EQ(a.charHolding[c], b.charHolding[c]);
    EXPECT_EQ(a.charCarrying[c], b.charCarrying[c]);
    EXPECT_EQ(a.charPlatform[c], b.charPlatform[c]);
    EXPECT_EQ(a.charSeat[c], b.charSeat[c]);
    EXPECT_EQ(a.charHealth[c], b.charHealth[c]);
    EXPECT_EQ(a.charHP[c], b.charHP[c]);
    EXPECT_EQ(a.charDT[c], b.charDT[c]);
    EXPECT_EQ(a.charBlind[c], b.charBlind[c]);
    EXPECT_EQ(a.charDizzy[c], b.charDizzy[c]);
    EXPECT_EQ(a.charBlood[c], b.charBlood[c]);
    EXPECT_EQ(a.charInjured[c], b.charInjured[c]);
    EXPECT_EQ(a.charDead[c], b.charDead[c]);
    EXPECT_EQ(a.charMind[c], b.charMind[c]);
    EXPECT_EQ(a.charMental[c], b.charMental[c]);
    EXPECT_EQ(a.charToiletTim[c], b.charToiletTim[c]);
    EXPECT_EQ(a.charGang[c], b.charGang[c]);
    for (int v = 1; v <= kMaxChars; ++v) EXPECT_EQ(a.charRelationship[c][v], b.charRelationship[c][v]);
    EXPECT_EQ(a.charAttacker[c], b.charAttacker[c]);
    EXPECT_EQ(a.charPromo[c], b.charPromo[c]);
    EXPECT_EQ(a.charPromoVariable[c], b.charPromoVariable[c]);
  }
}

// Cast takes its target as a parameter so that a test can fill a second Game from the same source
// and then differ from g only by its own edits.
struct RosterStoreTest : GameTest {
  void SetUp() override { Cast(g); }

  // Fills the roster with the shipped cast.
  static void Cast(Game& into) {
    LoadLimbs(into);
    std::string errors;
    // A fatal failure leaves only Cast itself. In SetUp that skips the test, but a test body that
    // calls Cast directly runs on.
    ASSERT_EQ(BuildCastFromSource(into, Shipped("src/cast.txt"), errors), kMaxChars) << errors;
  }
};

// A second game edits character 12 and saves that one alone; g then loads the store. Character 12
// must arrive with every edit, while character 11 keeps what g had.
TEST_F(RosterStoreTest, OneSavedCharacterIsAllTheNextOverlayChanges) {
  auto editor = std::make_unique<Game>(platform);
  Cast(*editor);
  Game& e = *editor;
  // The comma is also the mark between slots, so the name comes back whole only if the store keeps
  // the two apart.
  e.charName[12] = "Smith, John \\ Jr";
  e.charCell[12] = 9;
  e.charX[12] = 123.456789;
  e.charDir[12] = -1;
  e.charHolding[12] = 3;
  e.charPlatform[12] = 104;
  e.charToiletTim[12] = -40;
  e.charLimb[12][2][kSlotHair] = 17;
  e.charG[12][3][kSlotShirt] = 0.123456;
  e.charRelationship[12][5] = 2;
  e.charLimb[12][1][16] = 7;  // a removed slot: never stored
  // The 12 limits the save to that character; the restart test below passes 0 and expects the
  // whole roster back.
  SaveDeviceChars(e, 12);
  EXPECT_TRUE(platform.HasTrace("Saving characters to device"));

  const StoreData stored = ParseStore(platform.storeFiles["Characters"]);
  EXPECT_EQ(stored.size(), 46u);  // every key of the roster, and the save's generation
  EXPECT_EQ(stored.count("gamSaveGeneration"), 1u);
  EXPECT_EQ(stored.at("charCell"), ",,,,,,,,,,,9");  // slots 1..12; slot 0 never
  // Character 12's first costume: a cell per appearance slot, the removed ones empty.
  const std::string& limbs = stored.at("charLimb");
  // Character 12 is the last one stored, so its entry is whatever follows the final comma.
  const std::string entry = limbs.substr(limbs.rfind(',') + 1);
  // Cuts out the first costume, which ends at the first semicolon. The added colon closes the last
  // cell, so the loop can treat every cell alike.
  std::string cells = entry.substr(0, entry.find(';')) + ":";
  for (int slot = 1; slot < kCostumeSlots; ++slot) {
    const size_t colon = cells.find(':');
    // Too few cells must stop the test here, as the substr and erase below rely on a real
    // position.
    ASSERT_NE(colon, std::string::npos);
    EXPECT_EQ(cells.substr(0, colon).empty(), RemovedAccessory(slot) == 1) << "slot " << slot;
    cells.erase(0, colon + 1);
  }
  // Nothing may be left over, which rules out cells beyond the last slot.
  EXPECT_TRUE(cells.empty());

  // Character 11's entries in the store are empty, and an empty entry must not overwrite the
  // roster. Its values are noted before the load for comparison.
  const std::string otherName = g.charName[11];
  const int otherCell = g.charCell[11];
  LoadDeviceChars(g);
  EXPECT_TRUE(platform.HasTrace("Loading characters from device"));
  EXPECT_EQ(g.loadedDeviceChars, 1);
  EXPECT_EQ(g.charName[12], "Smith, John \\ Jr");
  EXPECT_EQ(g.charCell[12], 9);
  EXPECT_EQ(g.charX[12], 123.456789);
  EXPECT_EQ(g.charDir[12], -1);
  EXPECT_EQ(g.charHolding[12], 3);
  EXPECT_EQ(g.charPlatform[12], 104);
  EXPECT_EQ(g.charToiletTim[12], -40);
  EXPECT_EQ(g.charLimb[12][2][kSlotHair], 17);
  EXPECT_EQ(g.charG[12][3][kSlotShirt], 0.123456);
  EXPECT_EQ(g.charRelationship[12][5], 2);
  EXPECT_EQ(g.charLimb[12][1][16], 0);
  EXPECT_EQ(g.charName[11], otherName);
  EXPECT_EQ(g.charCell[11], otherCell);
}

TEST_F(RosterStoreTest, MissingKeysAreMadeAndKeepTheRostersValues) {
  StoreData s;
  // Two commas put the name in slot 3; every other roster key is absent.
  StorePutText(s, "charName", ",,Renamed");
  platform.storeFiles["Characters"] = SerialiseStore(s);
  g.charToiletTim[3] = 25;
  LoadDeviceChars(g);
  EXPECT_EQ(g.charName[3], "Renamed");
  EXPECT_EQ(g.charToiletTim[3], 25);
  // One fewer than the 46 keys found after a save, which also writes gamSaveGeneration.
  EXPECT_EQ(OpenStore(g, "Characters").size(), 45u);
  // The key is made empty: the 25 stays in the roster and is not written to the store by loading.
  EXPECT_EQ(OpenStore(g, "Characters").at("charToiletTim"), "");
}

// Each case stores one entry for character 3 and names the value the field must then have. A
// refused entry leaves the base value, so home 21 leaves 2, while home 3 is taken. Limits can
// depend on the place: head 104 is refused but 103 accepted, and cell 2.9 is accepted and cut to
// 2.
TEST_F(RosterStoreTest, ValuesOutsideTheirRangeKeepTheRostersValue) {
  struct Case {
    const char* key;
    std::string entry;
    // Reads the field as a double so that one table serves all types; the name cases return 1 when
    // the name is still "Base".
    std::function<double(const Game&)> field;
    double expected;
  } cases[] = {
      {"charHome", "21", [](const Game& t) { return t.charHome[3]; }, 2},
      {"charHome", "-1", [](const Game& t) { return t.charHome[3]; }, 2},
      {"charHome", "3", [](const Game& t) { return t.charHome[3]; }, 3},
      {"charCell", "13", [](const Game& t) { return t.charCell[3]; }, 4},
      {"charCell", "0", [](const Game& t) { return t.charCell[3]; }, 4},
      {"charCell", "2.9", [](const Game& t) { return t.charCell[3]; }, 2},
      {"charLocation", "99", [](const Game& t) { return t.charLocation[3]; }, 3},
      {"charRole", "0", [](const Game& t) { return t.charRole[3]; }, 1},
      {"charGang", "10", [](const Game& t) { return t.charGang[3]; }, 1},
      {"charAge", "abc", [](const Game& t) { return t.charAge[3]; }, 30},
      {"charStat", "49", [](const Game& t) { return t.charStat[3][1]; }, 60},
      {"charStat", ";;;100", [](const Game& t) { return t.charStat[3][4]; }, 60},
      {"charLimb", Entry(1, 3, "104"), [](const Game& t) { return t.charLimb[3][1][kHead]; }, 10},
      {"charLimb", Entry(2, 3, "103"), [](const Game& t) { return t.charLimb[3][2][kHead]; }, 103},
      {"charLimb", Entry(1, 14, "154"), [](const Game& t) { return t.charLimb[3][1][kSlotHair]; }, 5},
      {"charLimb", Entry(1, 30, "31"), [](const Game& t) { return t.charLimb[3][1][kSlotHeadwear]; }, 0},
      {"charLimb", Entry(1, 16, "3"), [](const Game& t) { return t.charLimb[3][1][16]; }, 1},
      {"charR", Entry(1, 3, "-0.5"), [](const Game& t) { return t.charR[3][1][kHead]; }, 0.8},
      {"charR", Entry(1, 3, "inf"), [](const Game& t) { return t.charR[3][1][kHead]; }, 0.8},
      {"charStance", "7", [](const Game& t) { return t.charStance[3]; }, 2},
      {"charStance", "0", [](const Game& t) { return t.charStance[3]; }, 2},
      {"charWalk", "4", [](const Game& t) { return t.charWalk[3]; }, 1},
      {"charMove", "170", [](const Game& t) { return t.charMove[3][1]; }, 20},
      {"charGroundMove", Entry(2, 2, "12"), [](const Game& t) { return t.charGroundMove[3][2][2]; }, 3},
      {"charGroundMove", Entry(1, 2, "13"), [](const Game& t) { return t.charGroundMove[3][1][2]; }, 13},
      {"charAttack", Entry(3, 1, "5"), [](const Game& t) { return t.charAttack[3][2]; }, 2},
      {"charCrush", "0", [](const Game& t) { return t.charCrush[3][1]; }, 1},
      {"charX", "1e9", [](const Game& t) { return t.charX[3]; }, 100},
      {"charDir", "0", [](const Game& t) { return t.charDir[3]; }, 1},
      {"charDir", "2", [](const Game& t) { return t.charDir[3]; }, 1},
      {"charHolding", "1001", [](const Game& t) { return t.charHolding[3]; }, 7},
      {"charHolding", "-3", [](const Game& t) { return t.charHolding[3]; }, 7},
      {"charCarrying", "401", [](const Game& t) { return t.charCarrying[3]; }, 9},
      {"charPlatform", "50", [](const Game& t) { return t.charPlatform[3]; }, 0},
      {"charPlatform", "24", [](const Game& t) { return t.charPlatform[3]; }, 24},
      {"charSeat", "401", [](const Game& t) { return t.charSeat[3]; }, 0},
      {"charBlood", "5", [](const Game& t) { return t.charBlood[3]; }, 0},
      {"charHealth", "10001", [](const Game& t) { return t.charHealth[3]; }, 5000},
      {"charRelationship", Entry(5, 1, "3"), [](const Game& t) { return t.charRelationship[3][5]; }, 1},
      {"charRelationship", Entry(5, 1, "-2"), [](const Game& t) { return t.charRelationship[3][5]; }, 1},
      {"charAttacker", "151", [](const Game& t) { return t.charAttacker[3]; }, 0},
      {"charName", "", [](const Game& t) { return t.charName[3] == "Base" ? 1 : 0; }, 1},
      {"charName", "\x01\x02", [](const Game& t) { return t.charName[3] == "Base" ? 1 : 0; }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = \"" + c.entry + "\"");
    // Drops the stores opened in the previous pass, so that the load reads the text put in place
    // for this case.
    g.stores.clear();
    // The base values are set again on every pass because an accepted entry overwrites its field
    // and would carry over into later cases.
    g.charName[3] = "Base";
    g.charHome[3] = 2;
    g.charCell[3] = 4;
    g.charLocation[3] = 3;
    g.charRole[3] = 1;
    g.charGang[3] = 1;
    g.charAge[3] = 30;
    g.charStat[3] = {0, 60, 60, 60, 60};
    g.charLimb[3][1][kHead] = 10;
    g.charLimb[3][1][kSlotHair] = 5;
    g.charLimb[3][1][kSlotHeadwear] = 0;
    // Neither 0 nor the 3 offered by the case, so both clearing the removed slot and filling it
    // from the store would show.
    g.charLimb[3][1][16] = 1;
    g.charR[3][1][kHead] = 0.8;
    g.charStance[3] = 2;
    g.charWalk[3] = 1;
    g.charMove[3][1] = 20;
    g.charGroundMove[3][2][2] = 3;
    g.charAttack[3][2] = 2;
    g.charCrush[3][1] = 1;
    g.charX[3] = 100;
    g.charDir[3] = 1;
    g.charHolding[3] = 7;
    g.charCarrying[3] = 9;
    g.charPlatform[3] = 0;
    g.charSeat[3] = 0;
    g.charBlood[3] = 0;
    g.charHealth[3] = 5000;
    g.charRelationship[3][5] = 1;
    g.charAttacker[3] = 0;
    StoreData s;
    StorePutText(s, c.key, ",," + c.entry);
    platform.storeFiles["Characters"] = SerialiseStore(s);
    LoadDeviceChars(g);
    EXPECT_DOUBLE_EQ(c.field(g), c.expected);
  }
}

// The first game starts from the shipped text files, gets some changes of play and saves. The
// second starts on the same platform and must end up with the same roster, changes included.
TEST_F(RosterStoreTest, SecondStartReadsBackWhatTheFirstStored) {
  platform.files["Characters.txt"] = Shipped("Characters.txt");
  platform.files["Frames.txt"] = Shipped("Frames.txt");
  auto first = std::make_unique<Game>(platform);
  StartGame(*first, 21);
  RunFrames(*first, 2);
  ASSERT_EQ(first->loadedFrames, 1);
  // Some lasting state of play, as a scene leaves it.
  first->charX[40] = -12.5;
  first->charAnim[40] = 30;
  first->charPromo[41] = 171;
  // The table has an entry for each direction, so both are set.
  first->charRelationship[5][9] = first->charRelationship[9][5] = 2;
  SaveDeviceChars(*first, 0);
  // charHolding contains weapon numbers, so the stock they point into is saved along with the
  // roster.
  SaveWeaponStock(*first);

  auto second = std::make_unique<Game>(platform);
  StartGame(*second, 22);
  RunFrames(*second, 2);
  // Makes sure the second game did load the stored roster; without that the comparison would prove
  // nothing about the store.
  ASSERT_EQ(second->loadedDeviceChars, 1);
  ExpectSameRoster(*first, *second);
  EXPECT_EQ(second->charRelationship[5][9], 2);
}

}  // namespace
