#include "shell/frontend/save_screen.h"

#include <gtest/gtest.h>

#include "characters/started_cast_fixture.h"
#include "shell/frontend/title_screen.h"

namespace {

struct SaveScreenTest : StartedCastTest {
  void SetUp() override {
    StartedCastTest::SetUp();
    // The menus' pictures, for counting them on the display, should their art not be in yet.
    for (const char* name : {"MenuBG", "GameLogo"}) {
      if (FindAsset(g.assets, name) < 0) RegisterAsset(g.assets, PictureAsset(name, AssetKind::Clip, 2, 600, 400, 0, 0, nullptr));
    }
  }
};

const std::vector<std::string> kEveryStore = {"Saving characters to device", "Saving item stock",
                                              "Saving weapon stock", "Saving tunnel stock", "Saving progress"};
const std::vector<std::string> kWorldStores = {"Saving characters to device", "Saving item stock",
                                               "Saving weapon stock", "Saving tunnel stock"};

// The text shown in a slot this frame, empty when it is hidden.
std::string SlotText(const Game& g, int slot) {
  const int h = g.textMessage[slot];
  return ValidHandle(g.display, h) && g.display.visible[h] ? g.display.text[h] : "";
}

// How many pictures of the named asset are on the display.
int CountSprites(const Game& g, const std::string& name) {
  const int asset = FindAsset(g.assets, name);
  int n = 0;
  for (size_t h = 1; h < g.display.kind.size(); ++h) {
    const DisplayKind k = g.display.kind[h];
    if (k != DisplayKind::None && k != DisplayKind::Text && g.display.asset[h] == asset) ++n;
  }
  return n;
}

TEST_F(SaveScreenTest, SavesOnTheSixthFrameThenOpensTheTitle) {
  struct Case { int mode, restore; std::vector<std::string> stores; } cases[] = {
      {1, 1, kEveryStore},   // leaving a career
      {0, 1, kWorldStores},  // cast editing keeps "Progress" as it is
      {1, 0, {}},            // stores not in use
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode * 10 + c.restore);
    g.gamMode = c.mode;
    g.optRestore = c.restore;
    const size_t from = platform.traces.size();
    // The title that is up keeps its own pictures; the counts are of the save screen's.
    const int titleBG = CountSprites(g, "MenuBG"), titleLogo = CountSprites(g, "GameLogo");
    GoTo(kScreenSave, kScreenTitles, 0);
    ASSERT_EQ(CountSprites(g, "MenuBG"), titleBG + 1);
    for (int frame = 1; frame <= 5; ++frame) {
      RunFrames(g, 1);
      ASSERT_EQ(g.screenHandler, &SaveScreen) << "frame " << frame;
      EXPECT_EQ(SlotText(g, 1), "Saving Progress");
    }
    EXPECT_TRUE(StoresSaved(from).empty());
    RunFrames(g, 1);
    EXPECT_EQ(g.screen, kScreenTitles);
    EXPECT_EQ(g.screenHandler, &TitleScreen);
    EXPECT_EQ(StoresSaved(from), c.stores);
    // The save screen's pictures are gone and the title opened has added one of each.
    EXPECT_EQ(CountSprites(g, "MenuBG"), titleBG + 1);
    EXPECT_EQ(CountSprites(g, "GameLogo"), titleLogo + 1);
  }
}

TEST_F(SaveScreenTest, SetUpRestartsTheHomeRotorsButNotTheCiviliansOne) {
  g.blockRotor = 3;
  g.patrolRotor = 20;
  g.cellRotor = {0, 12, 9, 4, 7};
  g.outsideRotor = 6;
  GoTo(kScreenSave, kScreenTitles, 0);
  EXPECT_GE(g.blockRotor, 1);
  EXPECT_LE(g.blockRotor, 4);
  EXPECT_EQ(g.patrolRotor, 0);
  for (int block = 1; block <= 4; ++block) EXPECT_EQ(g.cellRotor[block], 0);
  EXPECT_EQ(g.outsideRotor, 6);
  EXPECT_EQ(g.oldScreen, kScreenTitles);  // the save screen does not record itself
}

TEST_F(SaveScreenTest, StandsStillInTheBackground) {
  GoTo(kScreenSave, kScreenTitles, 0);
  g.screenPaused = 1;
  RunFrames(g, 20);
  EXPECT_EQ(g.gotim, 0);
  EXPECT_EQ(g.screenHandler, &SaveScreen);
  g.screenPaused = 0;
  RunFrames(g, 6);
  EXPECT_EQ(g.screen, kScreenTitles);
}

}  // namespace
