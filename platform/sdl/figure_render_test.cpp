// Figures drawn by the real SDL backend: three outfits in the neutral pose and in a few made-up
// poses, facing both ways and from behind, to a picture for looking at (figures.png in the shots
// folder's figures/ strip), with the checks a picture of whole people must pass: every figure one
// unbroken shape standing on its feet, and a figure facing left the mirror image of the same
// figure facing right.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include "characters/costume.h"
#include "characters/depth_sort.h"
#include "characters/figure_renderer.h"
#include "characters/art/limb_art.h"
#include "characters/limb_table.h"
#include "characters/pose_library.h"
#include "characters/roster.h"
#include "platform/canvas.h"
#include "platform/sdl/figure_pixels.h"
#include "platform/sdl/sdl_platform.h"
#include "players/player_load.h"
#include "shell/display_objects.h"
#include "shell/game.h"
#include "shell/screens.h"
#include "tools/testing/test_files.h"

namespace {

constexpr int kStageW = 1400, kStageH = 900;
constexpr double kFigureScale = 1.5;  // resY: the figures are drawn at 150 percent
constexpr int kColumns = 7, kRows = 3;
constexpr int kColumnW = kStageW / kColumns, kRowH = kStageH / kRows;
constexpr uint32_t kBackdrop = 0xFFB8C4CC;

// Hand-made poses beyond the neutral one (frame 0).
constexpr int kPoseRaisedArm = 900, kPoseStride = 901, kPoseCrouch = 902, kPosePunch = 903,
              kPoseBack = 904;

// The backdrop: one flat colour over the whole stage.
void PaintBackdrop(PixelCanvas& c, const AssetEntry&, int) { ClearCanvas(c, kBackdrop); }

// One limb's values in a pose.
void Set(Game& g, int frame, int limb, double a, double s = -1, int f = 0) {
  g.frameA[frame][limb] = a;
  if (s > 0) g.frameS[frame][limb] = s;
  if (f > 0) g.frameF[frame][limb] = f;
}

// The made-up poses: the right arm raised overhead, a walking stride, a crouch, a punch and
// the figure seen from behind.
void MakePoses(Game& g) {
  Set(g, kPoseRaisedArm, kRightBicep, -165);
  Set(g, kPoseRaisedArm, kRightForearm, -15);
  Set(g, kPoseRaisedArm, kRightHand, 0, -1, 2);
  Set(g, kPoseRaisedArm, kLeftBicep, -10);

  Set(g, kPoseStride, kRightThigh, -28);
  Set(g, kPoseStride, kRightFoot, 12);
  Set(g, kPoseStride, kLeftThigh, 24);
  Set(g, kPoseStride, kLeftFoot, 18);
  Set(g, kPoseStride, kRightBicep, 22);
  Set(g, kPoseStride, kRightForearm, -18);
  Set(g, kPoseStride, kLeftBicep, 24);  // its D is -1: this swings it forward
  Set(g, kPoseStride, kLeftForearm, 20);
  g.frameY[kPoseStride][kHips] = 4;

  g.frameY[kPoseCrouch][kHips] = 24;
  Set(g, kPoseCrouch, kHips, 0, -1, 2);
  Set(g, kPoseCrouch, kBody, 22);
  Set(g, kPoseCrouch, kHead, -18);
  Set(g, kPoseCrouch, kRightThigh, -78);
  Set(g, kPoseCrouch, kRightFoot, 100);
  Set(g, kPoseCrouch, kLeftThigh, -62);
  Set(g, kPoseCrouch, kLeftFoot, 96);
  Set(g, kPoseCrouch, kRightBicep, -40);
  Set(g, kPoseCrouch, kRightForearm, -50);
  Set(g, kPoseCrouch, kLeftBicep, 30);
  Set(g, kPoseCrouch, kLeftForearm, 50);

  Set(g, kPosePunch, kBody, 8);
  Set(g, kPosePunch, kRightBicep, -88);
  Set(g, kPosePunch, kRightForearm, -2);
  Set(g, kPosePunch, kRightHand, 0, -1, 9);
  Set(g, kPosePunch, kLeftBicep, 50);
  Set(g, kPosePunch, kLeftForearm, 110);
  Set(g, kPosePunch, kLeftHand, 0, -1, 9);
  Set(g, kPosePunch, kRightThigh, -14);
  Set(g, kPosePunch, kRightFoot, 8);
  Set(g, kPosePunch, kLeftThigh, 16);
  Set(g, kPosePunch, kLeftFoot, 6);

  Set(g, kPoseBack, kHips, 0, -1, 3);
  Set(g, kPoseBack, kBody, 0, -1, 3);
  Set(g, kPoseBack, kHead, 0, -1, 1);
  // From behind the left arm is the near one.
  g.frameZ[kPoseBack][kRightBicep] = 2;
  g.frameZ[kPoseBack][kRightForearm] = 1;
  g.frameZ[kPoseBack][kRightHand] = 3;
  g.frameZ[kPoseBack][kLeftBicep] = 12;
  g.frameZ[kPoseBack][kLeftForearm] = 11;
  g.frameZ[kPoseBack][kLeftHand] = 13;
}

// One appearance slot's value and colour.
void Wear(Game& g, int chr, int coz, int slot, int value, double r = 1, double gr = 1, double b = 1) {
  g.charLimb[chr][coz][slot] = value;
  g.charR[chr][coz][slot] = r;
  g.charG[chr][coz][slot] = gr;
  g.charB[chr][coz][slot] = b;
}

// A limb worn alike on both sides.
void WearPair(Game& g, int chr, int coz, int right, int value, double r = 1, double gr = 1, double b = 1) {
  Wear(g, chr, coz, right, value, r, gr, b);
  Wear(g, chr, coz, right + (right <= kRightFoot ? 2 : 3), value, r, gr, b);
}

// A character of the given role, sizes 100 percent, every show flag set and skin of the colour.
void Person(Game& g, int chr, int role, const char* name, double skinR, double skinG, double skinB) {
  g.charName[chr] = name;
  g.charRole[chr] = role;
  g.charScale[chr].fill(100);
  for (int slot = 1; slot < kCostumeSlots; ++slot) Wear(g, chr, role, slot, 1);
  Wear(g, chr, role, kSlotHair, 0);
  Wear(g, chr, role, kSlotHeadwear, 0);
  Wear(g, chr, role, kSlotBeard, 0);
  for (int limb = 1; limb <= kNoLimbs; ++limb) Wear(g, chr, role, limb, 1, skinR, skinG, skinB);
}

// The three outfits: an inmate in an orange jumpsuit, a warden in a blue uniform and cap, and a
// civilian in a t-shirt and jeans with a hairstyle and a beard.
void Dress(Game& g) {
  const double orange[3] = {1, 0.5, 0.05};
  const double skin1[3] = {0.92, 0.8, 0.7};
  Person(g, 1, kRoleInmate, "Inmate", skin1[0], skin1[1], skin1[2]);
  Wear(g, 1, 1, kBody, 21, skin1[0], skin1[1], skin1[2]);  // the jumpsuit
  Wear(g, 1, 1, kSlotShirt, 1, orange[0], orange[1], orange[2]);
  Wear(g, 1, 1, kHips, 3, orange[0], orange[1], orange[2]);
  WearPair(g, 1, 1, kRightThigh, 5, orange[0], orange[1], orange[2]);
  WearPair(g, 1, 1, kRightFoot, 11, orange[0], orange[1], orange[2]);
  WearPair(g, 1, 1, kRightBicep, 4, skin1[0], skin1[1], skin1[2]);  // short sleeves
  Wear(g, 1, 1, kSlotSleeve, 1, orange[0], orange[1], orange[2]);
  Wear(g, 1, 1, kHead, 7, skin1[0], skin1[1], skin1[2]);
  Wear(g, 1, 1, kSlotHair, 3, 0.3, 0.22, 0.15);

  const double skin2[3] = {1, 0.92, 0.85};
  const double blue[3] = {0.55, 0.68, 1};
  Person(g, 2, kRoleWarden, "Warden", skin2[0], skin2[1], skin2[2]);
  Wear(g, 2, 3, kBody, 28, skin2[0], skin2[1], skin2[2]);  // the uniform shirt
  Wear(g, 2, 3, kSlotShirt, 1, blue[0], blue[1], blue[2]);
  WearPair(g, 2, 3, kRightBicep, 6, blue[0], blue[1], blue[2]);  // long sleeves
  WearPair(g, 2, 3, kRightForearm, 5, blue[0], blue[1], blue[2]);
  Wear(g, 2, 3, kHips, 8, 0.8, 0.85, 1.1);  // dark trousers, a belt
  WearPair(g, 2, 3, kRightThigh, 6, 0.8, 0.85, 1.1);
  WearPair(g, 2, 3, kRightFoot, 13, 0.8, 0.85, 1.1);
  Wear(g, 2, 3, kHead, 15, skin2[0], skin2[1], skin2[2]);
  Wear(g, 2, 3, kSlotHair, 2, 0.3, 0.2, 0.1);
  Wear(g, 2, 3, kSlotHeadwear, 3, 0.3, 0.36, 0.7);  // the warden's cap

  const double skin3[3] = {0.62, 0.45, 0.33};
  const double red[3] = {0.9, 0.18, 0.15};
  Person(g, 3, kRoleCivilian, "Civilian", skin3[0], skin3[1], skin3[2]);
  Wear(g, 3, 2, kBody, 22, skin3[0], skin3[1], skin3[2]);  // the t-shirt
  Wear(g, 3, 2, kSlotShirt, 1, red[0], red[1], red[2]);
  WearPair(g, 3, 2, kRightBicep, 4, skin3[0], skin3[1], skin3[2]);
  Wear(g, 3, 2, kSlotSleeve, 1, red[0], red[1], red[2]);
  Wear(g, 3, 2, kHips, 9);  // jeans in their own denim
  WearPair(g, 3, 2, kRightThigh, 9);
  WearPair(g, 3, 2, kRightFoot, 22);
  Wear(g, 3, 2, kHead, 30, skin3[0], skin3[1], skin3[2]);
  Wear(g, 3, 2, kSlotHair, 20, 0.15, 0.1, 0.08);
  Wear(g, 3, 2, kSlotBeard, 4, 0.15, 0.1, 0.08);
}

// The calm, unhurt face the face routine gives a figure at rest.
void NeutralFace(Game& g, int v) {
  const int head = g.pLimb[v][kHead];
  SetFrame(g, ChildPart(g, head, "Eyebrows"), 2);
  SetFrame(g, ChildPart(g, head, "Mouth"), 5);
  SetFrame(g, ChildPart(g, head, "Blood"), 5);
}

class FigureRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    root_ = MakeScratchFolder("figures");
    ASSERT_FALSE(root_.empty());
    SdlSettings s;
    s.stageWidth = kStageW;
    s.stageHeight = kStageH;
    s.prefPath = root_ + "/pref";
    s.assetDirs = {root_ + "/assets"};  // the generated art, never a replacement file
    s.dataDirs = {root_ + "/data"};
    platform_ = std::make_unique<SdlPlatform>(s);
    ASSERT_TRUE(platform_->Ok());
    game_ = std::make_unique<Game>(*platform_);
  }
  void TearDown() override {
    game_.reset();
    platform_.reset();
    std::filesystem::remove_all(root_);
  }

  std::string root_;
  std::unique_ptr<SdlPlatform> platform_;
  std::unique_ptr<Game> game_;
};

// Whether a stage pixel is part of a figure.
bool Figure(uint32_t c) { return (c & 0xFFFFFF) != (kBackdrop & 0xFFFFFF); }

// The separate shapes of figure pixels in a box of the stage (touching diagonally counts as
// joined; a speck of a few pixels of edge smoothing is no shape).
int Pieces(const std::vector<uint32_t>& px, int w, int x0, int y0, int bw, int bh) {
  std::vector<uint8_t> seen(static_cast<size_t>(bw) * bh, 0);
  std::vector<int> stack;
  int pieces = 0;
  for (int start = 0; start < bw * bh; ++start) {
    const auto figure = [&](int i) { return Figure(px[static_cast<size_t>(y0 + i / bw) * w + x0 + i % bw]); };
    if (seen[start] || !figure(start)) continue;
    const int size = FillShape(start, bw, bh, seen, stack, figure);
    if (size > 4) ++pieces;
  }
  return pieces;
}

TEST_F(FigureRenderTest, ThreeOutfitsInSixPosesFacingBothWays) {
  Game& g = *game_;
  g.screenWidth = kStageW;
  g.screenHeight = kStageH;
  g.resY = kFigureScale;
  g.screen = kScreenCourt;  // a screen that draws figures at resY
  LoadLimbs(g);
  SizeFrames(g, kStartFrames);
  RegisterLimbArt(g.assets);
  AssetEntry backdrop;
  backdrop.name = "FigureBackdrop";
  backdrop.width = 600;
  backdrop.height = 400;
  backdrop.draw = PaintBackdrop;
  RegisterAsset(g.assets, backdrop);
  MakePoses(g);
  Dress(g);

  ClearDepthList(g);
  const int back = AddSprite(g, "FigureBackdrop");
  g.display.scaleX[back] = kStageW / 600.0;
  g.display.scaleY[back] = kStageH / 400.0;
  LogEntity(g, back, 1);

  struct Column { int pose, dir; } columns[kColumns] = {
      {0, 1}, {0, -1}, {kPoseRaisedArm, 1}, {kPoseStride, 1}, {kPoseCrouch, -1}, {kPosePunch, 1}, {kPoseBack, 1},
  };
  const int feetY = kRowH - 22;
  g.no_plays = kColumns * kRows;
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < kColumns; ++col) {
      const int v = row * kColumns + col + 1;
      const int chr = row + 1;
      g.charX[chr] = kColumnW * col + kColumnW / 2.0;
      g.charY[chr] = kRowH * row + feetY;
      g.charDir[chr] = columns[col].dir;
      g.charAnimFrame[chr] = columns[col].pose;
      g.pChar[v] = chr;
      LoadPlayer(g, v);
      g.pFilterZ[v] = g.pZ[v];
      RenderFrame(g, v);
      NeutralFace(g, v);
    }
  }
  DepthSorting(g);
  platform_->Present(g.display, g.assets);
  ASSERT_TRUE(platform_->SaveScreenshot(ShotPath("figures", "figures.png")));

  std::vector<uint32_t> px;
  int w = 0, h = 0;
  ASSERT_TRUE(platform_->ReadStagePixels(px, w, h));
  ASSERT_EQ(w, kStageW);
  const auto at = [&](int x, int y) { return px[static_cast<size_t>(y) * w + x]; };

  for (int row = 0; row < kRows; ++row) {
    std::array<int, kColumns> area{};
    for (int col = 0; col < kColumns; ++col) {
      SCOPED_TRACE(testing::Message() << "row " << row << " column " << col);
      const int x0 = kColumnW * col, y0 = kRowH * row;
      int top = -1, bottom = -1;
      for (int y = y0; y < y0 + kRowH; ++y) {
        for (int x = x0; x < x0 + kColumnW; ++x) {
          if (!Figure(at(x, y))) continue;
          ++area[col];
          if (top < 0) top = y;
          bottom = y;
        }
      }
      EXPECT_EQ(Pieces(px, w, x0, y0, kColumnW, kRowH), 1) << "one figure, every limb joined on";
      EXPECT_NEAR(bottom, y0 + feetY, 8) << "the feet stand on the ground";
      if (columns[col].pose != kPoseCrouch) {
        EXPECT_GT(bottom - top, 230) << "a whole figure's height";
      }
      // Nothing reaches the cell's sides: no limb flew off.
      int edge = 0;
      for (int y = y0; y < y0 + kRowH; ++y) edge += Figure(at(x0, y)) || Figure(at(x0 + kColumnW - 1, y));
      EXPECT_EQ(edge, 0);
    }
    // Facing left draws the same figure mirrored: the same amount of it.
    EXPECT_NEAR(area[1], area[0], area[0] * 0.03) << "row " << row;
  }
}

}  // namespace
