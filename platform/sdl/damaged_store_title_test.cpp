// The real game started on a user folder as a crash leaves one: the career's store holds its
// header alone beside a whole last good copy, and the player's own Characters.txt is rubbish.
// The career goes on from the copy, the game's own cast stands in for the file, and the title
// says both in the game's words. The picture goes to the shots folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/file_io.h"
#include "platform/sdl/real_game_fixture.h"
#include "platform/store.h"

namespace {

struct DamagedStoreTitleTest : RealGameTest {
  DamagedStoreTitleTest() : RealGameTest(600, 400) {}
};

TEST_F(DamagedStoreTitleTest, TheTitleTellsWhichStoreAndFileWerePassedOverAndTheCareerGoesOn) {
  const std::string pref = root_ + "/pref/";
  const StoreData career = {{"gamActive", "1"}, {"gamChar", "5"}, {"gamDay", "40"}, {"gamSentence", "92"}};
  ASSERT_TRUE(WriteFileAtomic(pref + "Progress.store.bak", SerialiseStore(career)));
  ASSERT_TRUE(WriteFileAtomic(pref + "Progress.store", "CELLBLOCK STORE 2\n"));
  ASSERT_TRUE(WriteFileAtomic(pref + "Characters.txt", "rubbish\n"));
  Game& g = *game_;
  OpenTitle(2031);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(g.gamActive, 1);
  EXPECT_EQ(g.gamDay, 40);
  EXPECT_TRUE(std::filesystem::exists(pref + "Progress.store.damaged"));
  const std::string told[] = {
      "Your career was damaged on disk: the last good copy was used.",
      "Your own Characters.txt could not be read: the game's was used (yours is kept at " + pref + "Characters.txt).",
  };
  for (const std::string& line : told) {
    bool shown = false;
    for (size_t i = 0; i < g.display.text.size(); ++i) shown = shown || (g.display.visible[i] && g.display.text[i] == line);
    EXPECT_TRUE(shown) << line;
  }
  Shot(ShotsFolder("damaged_store_title"), "title");

  // Told once: left and opened again, the title says nothing more.
  g.screen = kScreenOptions;
  Run(2);
  EXPECT_TRUE(g.troublesTold);
  g.screen = kScreenTitles;
  DetachHandler(g);
  Redirect(g);
  Run(15);
  EXPECT_TRUE(g.troubleNotice.empty());
}

}  // namespace
