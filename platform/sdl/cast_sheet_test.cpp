// A contact sheet of generated characters drawn by the real SDL backend: thirty of the cast in
// their three costumes, to a picture for looking at (cast_sheet.png in the shots folder's cast/
// strip), with the checks every
// generated figure must pass: one joined shape standing on its feet.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "animation/stance_tables.h"
#include "characters/art/limb_art.h"
#include "characters/character_generation.h"
#include "characters/depth_sort.h"
#include "characters/figure_renderer.h"
#include "characters/limb_table.h"
#include "characters/names.h"
#include "characters/pose_library.h"
#include "characters/roster.h"
#include "grapple/ground_move_tables.h"
#include "grapple/move_catalogue.h"
#include "platform/canvas.h"
#include "platform/sdl/sdl_platform.h"
#include "players/player_load.h"
#include "shell/display_objects.h"
#include "shell/game.h"
#include "shell/location_table.h"
#include "shell/screens.h"
#include "strikes/attack_tables.h"
#include "tools/testing/test_files.h"

namespace {

constexpr int kStageW = 1800, kStageH = 1200;
constexpr int kColumns = 15, kRows = 6;
constexpr int kCellW = kStageW / kColumns, kCellH = kStageH / kRows;
constexpr uint32_t kBackdrop = 0xFFB8C4CC;

void PaintBackdrop(PixelCanvas& c, const AssetEntry&, int) { ClearCanvas(c, kBackdrop); }

bool Figure(uint32_t c) { return (c & 0xFFFFFF) != (kBackdrop & 0xFFFFFF); }

TEST(CastSheetTest, ThirtyGeneratedCharactersInTheirThreeCostumes) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const ScratchFolder scratch("cast");
  ASSERT_FALSE(scratch.path.empty());
  const std::string& root = scratch.path;
  SdlSettings s;
  s.stageWidth = kStageW;
  s.stageHeight = kStageH;
  s.prefPath = root + "/pref";
  s.assetDirs = {root + "/assets"};
  s.dataDirs = {root + "/data"};
  auto platform = std::make_unique<SdlPlatform>(s);
  ASSERT_TRUE(platform->Ok());
  auto game = std::make_unique<Game>(*platform);
  Game& g = *game;
  g.rng.Seed(2027);
  g.screenWidth = kStageW;
  g.screenHeight = kStageH;
  g.resX = kStageW / 600.0;
  g.resY = 0.95;  // figures a little under their natural size, so the tallest fit their cell
  g.screen = kScreenCourt;
  LoadNames(g);
  LoadLocations(g);
  LoadLimbs(g);
  SizeFrames(g, kStartFrames);
  LoadStances(g);
  LoadMoves(g);
  LoadGroundMoves(g);
  LoadAttacks(g);
  ResetRoster(g);
  for (int chr = 1; chr <= kMaxChars; ++chr) GenerateCharacter(g, chr, 0);
  RegisterLimbArt(g.assets);
  RegisterAsset(g.assets, PictureAsset("SheetBackdrop", AssetKind::Bitmap, 1, 600, 400, 0, 0, PaintBackdrop));

  // Ten of each role, from across the roster.
  std::vector<int> cast;
  for (int role : {kRoleInmate, kRoleWarden, kRoleCivilian}) {
    int taken = 0;
    for (int chr = 1; chr <= kMaxChars && taken < 10; chr += 3) {
      if (g.charRole[chr] == role) {
        cast.push_back(chr);
        ++taken;
      }
    }
    for (int chr = 1; chr <= kMaxChars && taken < 10; ++chr) {
      if (g.charRole[chr] == role && std::find(cast.begin(), cast.end(), chr) == cast.end()) {
        cast.push_back(chr);
        ++taken;
      }
    }
  }
  ASSERT_EQ(cast.size(), 30u);

  ClearDepthList(g);
  const int back = AddSprite(g, "SheetBackdrop");
  SetScale(g, back, kStageW / 600.0, kStageH / 400.0);
  LogEntity(g, back, 1);
  const int feetY = kCellH - 14;
  g.no_plays = 0;
  for (int i = 0; i < 30; ++i) {
    const int chr = cast[i];
    for (int coz = 1; coz <= 3; ++coz) {
      const int cell = i * 3 + coz - 1;
      // A player slot per character: each costume's figure stays on the display when the slot
      // is loaded again for the next one.
      const int v = i + 1;
      g.no_plays = std::max(g.no_plays, v);
      g.charX[chr] = kCellW * (cell % kColumns) + kCellW / 2.0;
      g.charY[chr] = kCellH * (cell / kColumns) + feetY;
      g.charDir[chr] = 1;
      g.charAnimFrame[chr] = 0;
      g.pChar[v] = chr;
      LoadPlayer(g, v);
      UpdateCostume(g, v, chr, coz);
      g.pFilterZ[v] = g.pZ[v];
      RenderFrame(g, v);
    }
  }
  DepthSorting(g);
  platform->Present(g.display, g.assets);
  ASSERT_TRUE(platform->SaveScreenshot(ShotPath("cast", "cast_sheet.png")));

  std::vector<uint32_t> px;
  int w = 0, h = 0;
  ASSERT_TRUE(platform->ReadStagePixels(px, w, h));
  ASSERT_EQ(w, kStageW);
  for (int cell = 0; cell < 90; ++cell) {
    SCOPED_TRACE(testing::Message() << "character " << cast[cell / 3] << " costume " << cell % 3 + 1);
    const int x0 = kCellW * (cell % kColumns), y0 = kCellH * (cell / kColumns);
    int top = -1, bottom = -1, pixels = 0;
    // The tallest hats of the row below may reach a few pixels into this cell's foot.
    for (int y = y0; y <= y0 + feetY + 4; ++y) {
      for (int x = x0; x < x0 + kCellW; ++x) {
        if (!Figure(px[static_cast<size_t>(y) * w + x])) continue;
        ++pixels;
        if (top < 0) top = y;
        bottom = y;
      }
    }
    EXPECT_GT(pixels, 1500) << "a whole figure is drawn";
    EXPECT_NEAR(bottom, y0 + feetY, 4) << "the feet stand on the ground";
    EXPECT_GT(bottom - top, 110) << "a whole figure's height";
  }
  game.reset();
  platform.reset();
}

}  // namespace
