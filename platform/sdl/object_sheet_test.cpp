// Contact sheets of the object pictures drawn by the real SDL backend: every item in each of its
// frames, facing both ways, and every hand-held object lying loose and in the hand, facing both
// ways. Each sheet goes to a picture for looking at (in the shots folder's object_sheets/ strip),
// and every picture must paint something, its wrecked frames something else than its whole one.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "objects/art/object_art.h"
#include "platform/canvas.h"
#include "platform/sdl/sdl_platform.h"
#include "shell/display_objects.h"
#include "shell/game.h"
#include "tools/testing/test_files.h"

namespace {

constexpr uint32_t kBackdrop = 0xFFB8C4CC;

void PaintBackdrop(PixelCanvas& c, const AssetEntry&, int) {
  ClearCanvas(c, kBackdrop);
  for (int y = 0; y < c.height; y += static_cast<int>(c.scale * 100)) FillRect(c, 0, y / c.scale + 99, 600, 1, Rgb(0x8A969E));
}

struct ObjectSheetTest : ::testing::Test {
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    root_ = MakeScratchFolder("objects");
    ASSERT_FALSE(root_.empty());
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  // A backend and game of the sheet's size, with the object art and a backdrop.
  Game& Open(int w, int h) {
    SdlSettings s;
    s.stageWidth = w;
    s.stageHeight = h;
    s.prefPath = root_ + "/pref";
    s.assetDirs = {root_ + "/assets"};
    s.dataDirs = {root_ + "/data"};
    platform_ = std::make_unique<SdlPlatform>(s);
    EXPECT_TRUE(platform_->Ok());
    game_ = std::make_unique<Game>(*platform_);
    Game& g = *game_;
    g.screenWidth = w;
    g.screenHeight = h;
    RegisterItemArt(g.assets);
    RegisterWeaponArt(g.assets);
    RegisterAsset(g.assets, PictureAsset("SheetBackdrop", AssetKind::Bitmap, 1, 600, 400, 0, 0, PaintBackdrop));
    const int back = AddSprite(g, "SheetBackdrop");
    SetScale(g, back, w / 600.0, h / 400.0);
    return g;
  }

  // Shows the sheet and reads it back.
  void Present(const std::string& name) {
    platform_->Present(game_->display, game_->assets);
    ASSERT_TRUE(platform_->SaveScreenshot(ShotPath("object_sheets", name + ".png")));
    ASSERT_TRUE(platform_->ReadStagePixels(px_, w_, h_));
  }

  // The pixels of a box that are not the backdrop, and a digest of them.
  int Painted(int x0, int y0, int x1, int y1, uint64_t& digest) const {
    int n = 0;
    digest = 1469598103934665603ull;
    for (int y = std::max(0, y0); y < std::min(h_, y1); ++y) {
      for (int x = std::max(0, x0); x < std::min(w_, x1); ++x) {
        const uint32_t c = px_[static_cast<size_t>(y) * w_ + x] & 0xFFFFFF;
        if (c == (kBackdrop & 0xFFFFFF) || c == 0x8A969E) continue;
        ++n;
        digest = (digest ^ (c + x * 7 + y * 131)) * 1099511628211ull;
      }
    }
    return n;
  }

  std::string root_;
  std::unique_ptr<SdlPlatform> platform_;
  std::unique_ptr<Game> game_;
  std::vector<uint32_t> px_;
  int w_ = 0, h_ = 0;
};

const char* const kItems[] = {"Table", "SnookerTable", "Ladder", "Steps", "Crate", "Trashcan", "CardboardBox",
                              "Coffin", "ChristmasTree", "Stretcher", "GlassPane", "FoldChair", "OfficeChair",
                              "Motorcycle", "Wheelchair", "Bed", "Toilet", "TVSet", "VendingMachine", "Barrel"};

TEST_F(ObjectSheetTest, EveryItemWholeAndWreckedFacingBothWays) {
  // A row per item: frames 1..5 facing +x, then the same facing -x.
  constexpr int kCellW = 200, kCellH = 200, kCols = 10;
  constexpr int kRows = 20;
  Game& g = Open(kCellW * kCols, kCellH * kRows);
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < kCols; ++col) {
      const int frame = col % 5 + 1;
      const std::string name = kItems[row];
      if (frame == 5 && name != "Ladder") continue;
      const int s = AddSprite(g, name);
      SetFrame(g, s, frame);
      SetPosition(g, s, col * kCellW + kCellW / 2.0, row * kCellH + kCellH - 12);
      const double size = (name == "Ladder" || name == "VendingMachine" ? 0.9 : 1) * kItemArtScale;
      SetScale(g, s, (col < 5 ? 1 : -1) * size, size);
      SetVisible(g, ChildPart(g, s, "Flame"), row % 3 == 0 && col == 0);
      SetFrame(g, ChildPart(g, s, "VideoScreen"), col + 1);
      SetVisible(g, ChildPart(g, s, "VideoScreen"), frame == 1);
    }
  }
  Present("items");
  for (int row = 0; row < kRows; ++row) {
    SCOPED_TRACE(kItems[row]);
    uint64_t whole = 0, broken = 0;
    EXPECT_GT(Painted(0, row * kCellH, kCellW, (row + 1) * kCellH, whole), 800);
    EXPECT_GT(Painted(2 * kCellW, row * kCellH, 3 * kCellW, (row + 1) * kCellH, broken), 600);
    EXPECT_NE(whole, broken) << "a broken item looks broken";
  }
}

TEST_F(ObjectSheetTest, EveryHandHeldObjectLooseAndInTheHandFacingBothWays) {
  // Four cells per object: loose and in the hand facing +x, the same facing -x.
  constexpr int kCellW = 110, kCellH = 110, kPerRow = 4;
  const int count = 54;
  const int rows = (count + kPerRow - 1) / kPerRow;
  Game& g = Open(kCellW * 4 * kPerRow, kCellH * rows);
  std::vector<std::string> names;
  for (const AssetEntry& e : g.assets.entries) {
    if (e.draw != nullptr && e.frames == 3 && e.parts.size() <= 2 && e.name.rfind("Flame", 0) != 0) names.push_back(e.name);
  }
  ASSERT_EQ(static_cast<int>(names.size()), count) << "one picture a class";
  for (size_t n = 0; n < names.size(); ++n) {
    for (int k = 0; k < 4; ++k) {
      const int cell = static_cast<int>(n) * 4 + k;
      const double x = (cell % (4 * kPerRow)) * kCellW + kCellW / 2.0, y = (cell / (4 * kPerRow)) * kCellH;
      const int s = AddSprite(g, names[n]);
      const int frame = k % 2 == 0 ? 1 : 2;
      SetFrame(g, s, frame);
      // Loose on a floor line near the cell's foot; held at a wrist in the cell's upper part.
      SetPosition(g, s, x, frame == 1 ? y + kCellH - 30 : y + 30);
      SetScale(g, s, k < 2 ? 1.6 : -1.6, 1.6);
      SetVisible(g, ChildPart(g, s, "Flame"), false);
      SetVisible(g, ChildPart(g, s, "GunFire"), frame == 2);
    }
  }
  Present("weapons");
  for (size_t n = 0; n < names.size(); ++n) {
    SCOPED_TRACE(names[n]);
    const int cell = static_cast<int>(n) * 4;
    const int x0 = (cell % (4 * kPerRow)) * kCellW, y0 = (cell / (4 * kPerRow)) * kCellH;
    uint64_t d = 0;
    EXPECT_GT(Painted(x0, y0, x0 + kCellW, y0 + kCellH, d), 40);
    EXPECT_GT(Painted(x0 + kCellW, y0, x0 + 2 * kCellW, y0 + kCellH, d), 40);
  }
}

}  // namespace
