/*
 * Drives the save screen through generating and restoring a cast, then checks the characters, the
 * stock and the stores written. Each test sets gamMode (1 for a career, 0 for cast editing), notes
 * how many traces exist, enters with GoTo and runs frames until the screen hands over. StoresSaved
 * and TracesSince then look only at what came after that mark, so the order of the writes can be
 * checked as well as their presence.
 */
#include "shell/frontend/cast_generation.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "characters/started_cast_fixture.h"
#include "platform/store.h"
#include "shell/frontend/save_screen.h"

namespace {

struct CastGenerationTest : StartedCastTest {
  // Runs the save screen until it has gone, at most `frames` frames.
  void RunSaveScreen(int frames) {
    // Steps one frame at a time and stops once another handler is attached, so the count is a
    // ceiling and the next screen is not run on by the leftover frames.
    for (int n = 0; n < frames && g.screenHandler == &SaveScreen; ++n) RunFrames(g, 1);
  }
  // The stored whole number of a scalar key in a store as written, -1 when absent.
  int StoredInt(const std::string& store, const std::string& key) {
    StoreData data;
    // An unreadable store gives the same -1 as a missing key, so a check against 0 or a character
    // slot fails in both cases.
    if (!platform.ReadStore(store, data)) return -1;
    int v = -1;
    return StoreGetInt(data, key, v) ? v : -1;
  }
};

TEST_F(CastGenerationTest, GeneratedCareerCastIsStoredWithItsNewCareer) {
  g.gamMode = 1;
  // Taken before GoTo, so the traces of the fixture's start-up stay out of the checks.
  const size_t from = platform.traces.size();
  GoTo(kScreenSave, kScreenEditor, kAgendaGenerateCast);
  RunSaveScreen(5);
  EXPECT_FALSE(platform.HasTrace("Generated character #1"));  // nothing happens before the sixth frame
  RunSaveScreen(1);
  ASSERT_EQ(g.screen, kScreenEditor);
  EXPECT_EQ(g.screenAgenda, 3);
  EXPECT_EQ(g.editChar, g.gamChar);
  EXPECT_EQ(g.charRole[g.gamChar], kRoleInmate);
  EXPECT_TRUE(HoldingsAgree());

  const std::vector<std::string> lines = TracesSince(from);
  const auto at = [&](const std::string& line) {
    // A line that was not traced gives lines.size(), past every real index, so a comparison fails
    // when its left-hand line is missing.
    return std::find(lines.begin(), lines.end(), line) - lines.begin();
  };
  EXPECT_LT(at("Generated character #150"), at("Laying out furniture..."));
  EXPECT_LT(at("Laying out furniture..."), at("Saving characters to device"));
  // The world, then the new career on it, written again so that every store tells one story;
  // each time the career comes last, after the stores it stands on.
  EXPECT_EQ(StoresSaved(from), (std::vector<std::string>{"Saving characters to device", "Saving item stock",
                                                          "Saving weapon stock", "Saving tunnel stock",
                                                          "Saving progress", "Saving characters to device",
                                                          "Saving tunnel stock", "Saving progress"}));
  EXPECT_EQ(StoredInt("Progress", "gamChar"), g.gamChar);
  EXPECT_EQ(StoredInt("Progress", "gamActive"), 1);
  EXPECT_EQ(StoredInt("Tunnels", "tunnelStock"), 0);
}

TEST_F(CastGenerationTest, GeneratingForCastEditingKeepsThePrisonAndTheCareer) {
  g.gamMode = 0;
  // Copied beforehand because with gamMode 0 FurnishCastWorld skips both layouts and only hands
  // weapons out: item types and the weapon count must stay, though holders may change.
  const auto items = g.stock_iType;
  const int weapons = g.weapStock;
  const int career = g.gamChar;
  const size_t from = platform.traces.size();
  GoTo(kScreenSave, kScreenEditSelect, kAgendaGenerateCast);
  RunSaveScreen(10);
  ASSERT_EQ(g.screen, kScreenEditSelect);
  EXPECT_EQ(g.screenAgenda, 1);
  EXPECT_EQ(g.stock_iType, items);
  EXPECT_EQ(g.weapStock, weapons);
  EXPECT_EQ(g.gamChar, career);
  // No "Saving progress" here: the cast and its world are written, but the career is not.
  EXPECT_EQ(StoresSaved(from), (std::vector<std::string>{"Saving characters to device", "Saving item stock",
                                                          "Saving weapon stock", "Saving tunnel stock"}));
  EXPECT_TRUE(HoldingsAgree());

  // Gangs come from the draw alone, and only to inmates they admit.
  int members = 0;
  // DrawGang joins a character only after GangViable agrees, and only inmates reach it, so each
  // member found must pass both checks.
  for (int c = 1; c <= kMaxChars; ++c) {
    if (g.charGang[c] == 0) continue;
    ++members;
    EXPECT_EQ(g.charRole[c], kRoleInmate) << c;
    EXPECT_FALSE(g.charGang[c] == 7 && g.charGender[c] == 1) << c;
  }
  // About one inmate in four is offered a gang and some offers are refused, so the count varies
  // with the draws; the test accepts 6 to 49 members.
  EXPECT_GT(members, 5);
  EXPECT_LT(members, 50);
}

TEST_F(CastGenerationTest, RestoreWaitsForTheReadAndLeavesNoOldHoldings) {
  g.gamMode = 1;
  // Play since start-up: other names, and holdings of the stock about to be replaced.
  for (int c = 1; c <= kFileCast; ++c) g.charName[c] = "Renamed " + std::to_string(c);
  // Holds the file back, so the restore has to wait far longer than the few frames a generation
  // needs.
  platform.deliverFiles = false;
  const size_t from = platform.traces.size();
  GoTo(kScreenSave, kScreenEditor, kAgendaRestoreCast);
  RunSaveScreen(40);
  ASSERT_EQ(g.screenHandler, &SaveScreen);
  EXPECT_EQ(g.display.text[g.textMessage[1]], "Restoring Characters");
  // While the read is pending nothing may be written, or the stores would mix the old cast with
  // the new.
  EXPECT_TRUE(StoresSaved(from).empty());
  platform.deliverFiles = true;
  RunSaveScreen(2);
  ASSERT_EQ(g.screen, kScreenEditor);
  EXPECT_EQ(g.screenAgenda, 3);
  // The search starts and ends at position 0, so npos means the name does not begin with
  // "Renamed".
  for (int c = 1; c <= kFileCast; ++c) EXPECT_EQ(g.charName[c].rfind("Renamed", 0), std::string::npos) << c;
  EXPECT_TRUE(HoldingsAgree());
  // The career is written last, after the stores it relies on.
  EXPECT_EQ(StoresSaved(from).back(), "Saving progress");
  EXPECT_EQ(StoredInt("Progress", "gamChar"), g.gamChar);
}

TEST_F(CastGenerationTest, FailedRestoreSaysSoAndStoresNothing) {
  struct Case { int mode, next, back; } cases[] = {
      {1, kScreenEditor, kScreenTitles},          // from the title's new universe
      {0, kScreenEditSelect, kScreenEditSelect},  // from the edit-select screen
  };
  // With the file gone the read itself fails, in both cases.
  platform.files.erase(kCastFile);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.next);
    g.gamMode = c.mode;
    // Stores, name and career are copied before the attempt, so the checks at the end compare
    // against the state just before this case.
    const auto stores = platform.storeFiles;
    const std::string name = g.charName[1];
    const int career = g.gamChar;
    const size_t from = platform.traces.size();
    GoTo(kScreenSave, c.next, kAgendaRestoreCast);
    // Enough frames for the failure to show, but too few for the message to have run its time.
    RunSaveScreen(8);
    ASSERT_EQ(g.screenHandler, &SaveScreen);
    EXPECT_EQ(g.display.text[g.textMessage[1]], "Restore Failed");
    EXPECT_NE(g.display.text[g.textMessage[0]].find("Characters.txt"), std::string::npos);
    // No input is given: the screen must leave by itself within 60 frames.
    RunSaveScreen(60);
    // A failure goes to the back screen, which in the career case differs from the editor that
    // success would open.
    EXPECT_EQ(g.screen, c.back);
    EXPECT_EQ(g.screenAgenda, 1);
    EXPECT_TRUE(StoresSaved(from).empty());
    EXPECT_EQ(platform.storeFiles, stores);
    EXPECT_EQ(g.charName[1], name);
    EXPECT_EQ(g.gamChar, career);
    // The failure is told on the save screen, so the loading screen's message must stay empty.
    EXPECT_TRUE(g.loaderMessage.empty());
  }
}

}  // namespace
