// Where the real game finds its shipped data: the first folder of those it looks in that is there.
// Without one the loading screen says that the data folder is missing; with the folder there but a
// file gone from it, it names the file.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/sdl/sdl_platform.h"
#include "shell/frame.h"
#include "shell/game.h"
#include "shell/screens.h"
#include "tools/testing/test_files.h"

namespace {

TEST(DataFoldersTest, TheFirstFolderThatIsThereIsUsed) {
  const ScratchFolder scratch("folders");
  ASSERT_FALSE(scratch.path.empty());
  std::filesystem::create_directories(scratch.File("second"));
  std::filesystem::create_directories(scratch.File("third"));
  std::ofstream(scratch.File("first")) << "a file, not a folder";
  EXPECT_EQ(FirstFolder({scratch.File("none"), scratch.File("first"), scratch.File("second"), scratch.File("third")}),
            scratch.File("second"));
  EXPECT_EQ(FirstFolder({scratch.File("none"), scratch.File("first")}), "");
  EXPECT_EQ(FirstFolder({}), "");
  // By default the folder beside the program comes first, the source tree's last.
  const std::vector<std::string> dirs = DefaultSdlFolders("data");
  ASSERT_GE(dirs.size(), 2u);
  EXPECT_EQ(std::filesystem::path(dirs.back()), std::filesystem::path(CELLBLOCK_SOURCE_DIR) / "data");
}

TEST(DataFoldersTest, TheLoadingScreenSaysWhetherTheFolderOrAFileIsMissing) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const ScratchFolder scratch("folders");
  ASSERT_FALSE(scratch.path.empty());
  std::filesystem::create_directories(scratch.File("empty_data"));
  struct Case { std::vector<std::string> dataDirs; const char* says; } cases[] = {
      {{scratch.File("no_data"), scratch.File("nor_here")}, "data folder"},
      {{scratch.File("no_data"), scratch.File("empty_data")}, "Characters.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    SdlSettings s = ScratchSettings(scratch.File("user"), 600, 400);
    s.dataDirs = c.dataDirs;
    SdlPlatform platform(s);
    ASSERT_TRUE(platform.Ok());
    auto game = std::make_unique<Game>(platform);
    Game& g = *game;
    StartGame(g, 7);
    for (int i = 0; i < 60; ++i) {
      StepFrame(g);
      platform.Present(g.display, g.assets);
    }
    EXPECT_EQ(g.screen, kScreenLoading) << "loading cannot finish";
    EXPECT_NE(g.loaderMessage.find(c.says), std::string::npos) << g.loaderMessage;
    // The message is on the screen, whole.
    const int slot = g.textMessage[1];
    ASSERT_TRUE(ValidHandle(g.display, slot));
    EXPECT_EQ(g.display.text[slot], g.loaderMessage);
    const double width = platform.TextWidth(g.display.font[slot], g.display.textSize[slot], g.display.bold[slot] != 0,
                                            g.display.text[slot]);
    EXPECT_GT(width, 0);
    EXPECT_LE(width, g.screenWidth) << "the message fits the stage";
  }
}

}  // namespace
