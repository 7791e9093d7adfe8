/*
 * Loads and saves the three stores against a headless platform whose storeFiles map plays the
 * disk. Tests plant serialised text there or save from the game, then load and compare the fields
 * of Game. A store once opened stays in g.stores, and later opens are served from it, so a test
 * that wants the planted or saved text read again must clear g.stores first. Tests of a round trip
 * also put the defaults back before loading, so that a matching value can only have come from the
 * store.
 */
#include "shell/stores.h"

#include <gtest/gtest.h>

#include "platform/headless/game_fixture.h"
#include "shell/startup.h"

#include <memory>

namespace {

// Starts from known defaults, so that a test can tell a field the load left alone from one it set.
struct StoresTest : GameTest {
  void SetUp() override {
    SetBuildConstants(g, 0);
    SetScreenState(g);
    SetOptionDefaults(g);
    SetGameStateDefaults(g);
  }
  // Puts a store on the "disk" as a previous run would have left it.
  void Stored(const std::string& name, const StoreData& s) { platform.storeFiles[name] = SerialiseStore(s); }
  // Indexing adds an empty entry for a store never written, so tests that a store is absent ask
  // storeFiles.count instead.
  StoreData OnDisk(const std::string& name) { return ParseStore(platform.storeFiles[name]); }
};

// LoadSystem both reads and writes: no save is called here, yet the new count is on the disk after
// each load.
TEST_F(StoresTest, SystemCountsStarts) {
  LoadSystem(g);
  EXPECT_EQ(g.gamBootCount, 1);
  EXPECT_EQ(OnDisk("System").at("gamBootCount"), "1");
  EXPECT_EQ(OnDisk("System").at("gamVersion"), "1.45");
  EXPECT_TRUE(platform.HasTrace("Loading system"));
  g.stores.clear();  // a second run
  LoadSystem(g);
  EXPECT_EQ(g.gamBootCount, 2);
  EXPECT_EQ(OnDisk("System").at("gamBootCount"), "2");
}

// Values a fuzzer finds: each once overflowed an int while it was read or at its first use.
TEST_F(StoresTest, HugeNumbersStopAtTheirEnds) {
  // The field is a pointer to member: tables that are bases of Game give members that convert to
  // `int Game::*`, so one loop can check fields of different tables. A boot count already at
  // 2147483647 must stay there, since counting this start would overflow. The bank may use the
  // whole int range, while days and the frame rate stop at narrower limits.
  struct Case {
    const char* store;
    const char* key;
    const char* text;
    int Game::*field;
    int expected;
  } cases[] = {
      {"System", "gamBootCount", "2147483647", &ShellTables::gamBootCount, 2147483647},
      {"System", "gamBootCount", "99999999999999999999999", &ShellTables::gamBootCount, 2147483647},
      {"System", "gamBootCount", "1e300", &ShellTables::gamBootCount, 2147483647},
      {"System", "gamBootCount", "-1e300", &ShellTables::gamBootCount, 1},
      {"Progress", "gamDay", "2147483647", &CareerTables::gamDay, kMaxDay},
      {"Progress", "gamDay", "-99999999999999999999999", &CareerTables::gamDay, 1},
      {"Progress", "gamSentence", "4e9", &CareerTables::gamSentence, kMaxDay},
      {"Progress", "gamBank", "1e300", &CareerTables::gamBank, 2147483647},
      {"Progress", "gamBank", "-1e300", &CareerTables::gamBank, -2147483647 - 1},
      {"Options", "optFrameRate", "99999999999999999999999", &ShellTables::optFrameRate, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.text);
    // Several rows use the same store; without this a later row would get the store opened for an
    // earlier one and not its own text.
    g.stores.clear();
    Stored(c.store, {{c.key, c.text}});
    const std::string store = c.store;
    if (store == "System") LoadSystem(g);
    if (store == "Progress") LoadProgress(g);
    if (store == "Options") LoadOptions(g);
    EXPECT_EQ(g.*c.field, c.expected);
  }
}

// Unlike LoadSystem, loading options or progress with nothing stored must not create the store.
TEST_F(StoresTest, FirstStartLeavesEveryDefault) {
  LoadOptions(g);
  LoadProgress(g);
  EXPECT_EQ(g.optFrameRate, 20);
  EXPECT_EQ(g.optFX, 3);
  EXPECT_EQ(g.gamBank, 10000);
  EXPECT_EQ(platform.storeFiles.count("Options"), 0u);
  EXPECT_EQ(platform.storeFiles.count("Progress"), 0u);
  EXPECT_TRUE(platform.HasTrace("Loading options"));
  EXPECT_TRUE(platform.HasTrace("Loading progress"));
}

// The first half proves that values in range return unchanged, the second that values out of range
// are pulled to the nearest end.
TEST_F(StoresTest, OptionsRoundTripAndOutOfRangeValuesAreClamped) {
  g.optFrameRate = 27;
  g.optButtonSize = 0.85;
  g.optUniforms = 6;
  g.optKeyPrompts = 0;
  SaveOptions(g);
  EXPECT_EQ(OnDisk("Options").size(), 16u);
  EXPECT_TRUE(platform.HasTrace("Saving options"));
  // Without the reset, 27 would still be in the field from above and the check would pass with
  // nothing loaded.
  SetOptionDefaults(g);
  g.stores.clear();
  LoadOptions(g);
  EXPECT_EQ(g.optFrameRate, 27);
  EXPECT_DOUBLE_EQ(g.optButtonSize, 0.85);
  EXPECT_EQ(g.optUniforms, 6);
  EXPECT_EQ(g.optKeyPrompts, 0);

  // Each entry is out of range or no number. A frame rate of 0 rises to 15, a control of 7 drops
  // to 2, and a population of 3.9e9, too large for an int, ends at 100.
  Stored("Options", {{"optFrameRate", "0"}, {"optFX", "9"}, {"optMusicVol", "-40"}, {"optControl", "7"},
                     {"optButtonSize", "0"}, {"optResolution", "12"}, {"optPopulation", "3.9e9"},
                     {"optShadows", "junk"}});
  g.stores.clear();
  SetOptionDefaults(g);
  LoadOptions(g);
  EXPECT_EQ(g.optFrameRate, 15);
  EXPECT_EQ(g.optFX, 3);
  EXPECT_EQ(g.optMusicVol, 0);
  EXPECT_EQ(g.optControl, 2);
  EXPECT_DOUBLE_EQ(g.optButtonSize, 1);  // a stored 0 reads back as 1
  EXPECT_EQ(g.optResolution, 3);
  EXPECT_EQ(g.optPopulation, 100);
  EXPECT_EQ(g.optShadows, 1);
}

// Loading options also sets the window up: mode 2 turns fullscreen on, while mode 0 leaves it off
// and sets fullscreenSourceStage.
TEST_F(StoresTest, StoredWindowModeAppliesOnTheDesktop) {
  Stored("Options", {{"optFullscreen", "2"}, {"optResolution", "1"}});
  LoadOptions(g);
  EXPECT_TRUE(platform.fullscreen);
  EXPECT_FALSE(platform.fullscreenSourceStage);
  EXPECT_EQ(platform.scaleMode, 1);

  Stored("Options", {{"optFullscreen", "0"}});
  g.stores.clear();
  g.optFullscreen = 0;
  // The first load left this true; it is put back so that the checks below show what the second
  // load does.
  platform.fullscreen = false;
  platform.fullscreenSourceStage = false;
  LoadOptions(g);
  EXPECT_FALSE(platform.fullscreen);
  EXPECT_TRUE(platform.fullscreenSourceStage);
}

// A key missing from the store leaves its field at the default, so a store with one line is still
// a valid one.
TEST_F(StoresTest, ProgressHoldingOnlyTheCharacter) {
  Stored("Progress", {{"gamChar", "17"}});
  LoadProgress(g);
  EXPECT_EQ(g.gamChar, 17);
  EXPECT_EQ(g.gamBank, 10000);
  EXPECT_EQ(g.gamDay, 1);
  EXPECT_EQ(g.gamActive, 0);
  for (int t = 1; t <= 20; ++t) EXPECT_EQ(g.gamTutorial[t], 0);
}

// Array entries are separated by commas and count from 1, so ",,,4" has three empty entries and
// puts 4 in the fourth, and ",1" fills the second.
TEST_F(StoresTest, TutorialArrayWithOneEntry) {
  Stored("Progress", {{"gamTutorial", ",,,4"}, {"gamRights", ",1"}});
  // Entry 7 lies past the end of the stored text; the load must bring it to 0 and not leave the 9.
  g.gamTutorial[7] = 9;
  LoadProgress(g);
  for (int t = 1; t <= 20; ++t) EXPECT_EQ(g.gamTutorial[t], t == 4 ? 4 : 0) << t;
  EXPECT_EQ(g.gamRights[1], 0);
  EXPECT_EQ(g.gamRights[2], 1);
}

// A character that is off the roster is ignored and also switches off the stored gamActive of 1,
// while the other fields are still read and clamped: hour 31 becomes 23, day -2 becomes 1.
TEST_F(StoresTest, CharacterOffTheRosterMeansNoCareer) {
  const int drawn = g.gamChar;
  for (const char* bad : {"0", "151", "-3", "99999"}) {
    Stored("Progress", {{"gamChar", bad}, {"gamActive", "1"}, {"gamHours", "31"}, {"gamDay", "-2"}});
    g.stores.clear();
    g.gamChar = drawn;
    LoadProgress(g);
    EXPECT_EQ(g.gamChar, drawn) << bad;
    EXPECT_EQ(g.gamActive, 0) << bad;
    EXPECT_EQ(g.gamHours, 23);
    EXPECT_EQ(g.gamDay, 1);
  }
}

// Negative money and camera positions are legal and must come back with their sign; the last
// tutorial entry, 20, guards the end of the array.
TEST_F(StoresTest, ProgressRoundTripsAndTracesTheCamera) {
  g.gamActive = 1;
  g.gamChar = 42;
  g.gamBank = -350;
  g.gamCamX = -120;
  g.gamCamY = 85;
  g.gamMission = 3;
  g.missionTarget = 77;
  g.gamRights[2] = 1;
  g.gamTutorial[20] = 2;
  SaveProgress(g);
  EXPECT_TRUE(platform.HasTrace("Saving gamCamX=-120"));
  EXPECT_TRUE(platform.HasTrace("Saving gamCamY=85"));
  SetGameStateDefaults(g);
  g.stores.clear();
  LoadProgress(g);
  EXPECT_EQ(g.gamActive, 1);
  EXPECT_EQ(g.gamChar, 42);
  EXPECT_EQ(g.gamBank, -350);
  EXPECT_EQ(g.missionTarget, 77);
  EXPECT_EQ(g.gamRights[1], 0);
  EXPECT_EQ(g.gamRights[2], 1);
  EXPECT_EQ(g.gamTutorial[20], 2);
  EXPECT_TRUE(platform.HasTrace("Loading gamCamX=-120"));
}

TEST_F(StoresTest, DamagedStoreReadsWhatItCan) {
  g.gamBank = 123;
  g.gamDay = 9;
  SaveProgress(g);
  // A reference, so that the cut is made in the stored text itself. Keeping four letters of the
  // key leaves "gamD" with no value after it.
  std::string& file = platform.storeFiles["Progress"];
  file.resize(file.find("gamDay") + 4);  // cut short in the middle of a line
  SetGameStateDefaults(g);
  g.stores.clear();
  LoadProgress(g);
  EXPECT_EQ(g.gamBank, 123);  // an earlier line survives
  EXPECT_EQ(g.gamDay, 1);     // the cut line falls back to its default
}

// Damages the value on `key`'s line, which then fails its check.
void DamageLine(std::string& file, const std::string& key) { file[file.find(key + "\t") + key.size() + 1] ^= 0x21; }

TEST_F(StoresTest, DamagedCareerLinesComeBackFromTheLastGoodCopyAtTheNextStart) {
  // In the first row day 6 is expected although the day line of the newer store, 7, is intact: the
  // copy replaces the store whole, and lines of the two are not mixed. A character of -1 means
  // that the value is not checked.
  struct Case {
    bool copyDamaged;
    int active, character, day;
    const char* trace;
  } cases[] = {
      {false, 1, 42, 6, "Store Progress was damaged: read its last good copy"},
      // With the copy damaged too, what the store still holds is read, and the career is lost.
      {true, 0, -1, 7, "Store Progress was damaged and has no good copy: read what could be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.copyDamaged);
    g.gamActive = 1;
    g.gamChar = 42;
    g.gamDay = 6;
    SaveProgress(g);
    g.gamDay = 7;
    SaveProgress(g);  // keeps day 6 as the last good copy
    DamageLine(platform.storeFiles["Progress"], "gamActive");
    DamageLine(platform.storeFiles["Progress"], "gamChar");
    // One bad line is enough to rule out the whole copy; the day then comes from the intact line
    // in the store, which holds 7.
    if (c.copyDamaged) DamageLine(platform.storeCopies["Progress"], "gamActive");
    // Drops the traces of the saves and of the earlier row, so that the expected one must come
    // from this start.
    platform.traces.clear();
    // A new Game on the same platform keeps the disk but none of the opened stores, so nothing has
    // to be cleared.
    auto next = std::make_unique<Game>(platform);
    StartGame(*next, 5);
    EXPECT_EQ(next->gamActive, c.active);
    if (c.character > 0) {
      EXPECT_EQ(next->gamChar, c.character);
    }
    EXPECT_EQ(next->gamDay, c.day);
    EXPECT_TRUE(platform.HasTrace(c.trace));
  }
}

// A put changes only the store in memory. The second open must return that same store, and the
// count of 0 shows that nothing was written in between.
TEST_F(StoresTest, OpeningTwiceGivesUnflushedChanges) {
  StorePutInt(OpenStore(g, "Progress"), "gamBank", 5);
  int bank = 0;
  EXPECT_TRUE(StoreGetInt(OpenStore(g, "Progress"), "gamBank", bank));
  EXPECT_EQ(bank, 5);
  EXPECT_EQ(platform.storeFiles.count("Progress"), 0u);
}

}  // namespace
