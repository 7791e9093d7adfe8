// The SDL backend against the offscreen video driver, the software renderer and the dummy audio
// driver: what reaches the stage, the mixer, the disk and the event list.
// Sections, in order: the fixture; drawing (transforms, order, runs and draw calls, large and
// small pictures, clips, clearing, read-back, the atlas, picture files, tints and blends); text;
// pointer, keys, gamepads and text input; stores and requested files; web answers; sound
// (channels, long sounds, sounds not made yet, no audio device); device settings; the text
// placement and renderer choice checks.
#include "platform/sdl/sdl_platform.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "platform/file_io.h"
#include "platform/headless/headless_platform.h"
#include "platform/keys.h"
#include "platform/web/local_http_server.h"
#include "tools/testing/test_files.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;

// The channels of an 0xAARRGGBB pixel.
uint32_t Red(uint32_t c) { return (c >> 16) & 255; }
uint32_t Green(uint32_t c) { return (c >> 8) & 255; }
uint32_t Blue(uint32_t c) { return c & 255; }

// Fills the canvas pixels whose centres fall in a rectangle of asset units.
void Fill(PixelCanvas& c, double x, double y, double w, double h, uint32_t colour) {
  for (int py = 0; py < c.height; ++py) {
    for (int px = 0; px < c.width; ++px) {
      const double ux = (px + 0.5) / c.scale, uy = (py + 0.5) / c.scale;
      if (ux >= x && ux < x + w && uy >= y && uy < y + h) c.pixels[static_cast<size_t>(py) * c.width + px] = colour;
    }
  }
}

// 80 x 40: the left half solid, and in the right half only a block in its top-left corner.
void PaintFlag(PixelCanvas& c, const AssetEntry&, int) {
  Fill(c, 0, 0, 40, 40, kWhite);
  Fill(c, 40, 0, 20, 20, kWhite);
}

// The whole entry in param[0] (RGB) at opacity param[1].
void PaintSolid(PixelCanvas& c, const AssetEntry& e, int) {
  Fill(c, 0, 0, e.width, e.height, (static_cast<uint32_t>(e.param[1]) << 24) | static_cast<uint32_t>(e.param[0]));
}

// Each frame its own colour: red, green, blue.
void PaintFrames(PixelCanvas& c, const AssetEntry& e, int frame) {
  const uint32_t colours[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
  Fill(c, 0, 0, e.width, e.height, colours[(frame - 1) % 3]);
}

// A second of a quiet tone.
void SynthTone(SoundBuffer& s, const AssetEntry&) {
  s.samples.resize(static_cast<size_t>(s.rate));
  for (size_t i = 0; i < s.samples.size(); ++i) s.samples[i] = 0.3f * std::sin(static_cast<float>(i) * 0.05f);
}

// Twelve seconds of a steady tone, longer than the mixer keeps whole; counts its syntheses.
int longSyntheses = 0;
void SynthLongTone(SoundBuffer& s, const AssetEntry&) {
  ++longSyntheses;
  s.samples.resize(static_cast<size_t>(s.rate) * 12);
  for (size_t i = 0; i < s.samples.size(); ++i) s.samples[i] = 0.5f * std::sin(static_cast<float>(i) * 0.05f);
}

// A catalogue entry of the given kind and size painted by a recipe.
AssetEntry Entry(const std::string& name, AssetKind kind, int w, int h, DrawRecipe draw) {
  AssetEntry e;
  e.name = name;
  e.kind = kind;
  e.width = w;
  e.height = h;
  e.draw = draw;
  return e;
}

// Registers a picture of one colour; returns its index.
int AddSolid(AssetCatalogue& cat, const std::string& name, int w, int h, uint32_t rgb, int alpha = 255) {
  AssetEntry e = Entry(name, AssetKind::Bitmap, w, h, PaintSolid);
  e.param[0] = static_cast<int>(rgb);
  e.param[1] = alpha;
  return RegisterAsset(cat, e);
}

// The only window the platform opened.
SDL_Window* PlatformWindow() {
  for (Uint32 id = 1; id < 64; ++id) {
    if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
  }
  return nullptr;
}

class SdlPlatformTest : public ::testing::Test {
 protected:
  // A 200 x 200 stage with its folders in a fresh temporary folder.
  void SetUp() override {
    // However the binary is started, it needs no display and no sound card.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    root_ = MakeScratchFolder("sdl_test");
    ASSERT_FALSE(root_.empty());
    std::filesystem::create_directories(root_ + "/data");
    settings_.stageWidth = 200;
    settings_.stageHeight = 200;
    settings_.prefPath = root_ + "/pref";
    settings_.assetDirs = {root_ + "/assets"};
    settings_.dataDirs = {root_ + "/data"};
    platform_ = std::make_unique<SdlPlatform>(settings_);
    ASSERT_TRUE(platform_->Ok());
    InitDisplayList(display_, 64);
  }

  // Closes the platform before its folders go.
  void TearDown() override {
    platform_.reset();
    std::filesystem::remove_all(root_);
  }

  // Presents the display and reads the stage back.
  void Draw() {
    platform_->Present(display_, cat_);
    int w = 0, h = 0;
    ASSERT_TRUE(platform_->ReadStagePixels(pixels_, w, h));
    ASSERT_EQ(w, 200);
    ASSERT_EQ(h, 200);
  }

  // A pixel of the last read stage.
  uint32_t At(int x, int y) const { return pixels_[static_cast<size_t>(y) * 200 + x]; }

  // The events of one poll.
  std::vector<PlatformEvent> Poll() {
    std::vector<PlatformEvent> out;
    platform_->PollEvents(out);
    return out;
  }

  std::string root_;
  SdlSettings settings_;
  std::unique_ptr<SdlPlatform> platform_;
  AssetCatalogue cat_;
  DisplayList display_;
  std::vector<uint32_t> pixels_;
};

TEST_F(SdlPlatformTest, DrawsRotatedMirroredTintedPicture) {
  const int flag = RegisterAsset(cat_, Entry("Flag", AssetKind::Bitmap, 80, 40, PaintFlag));
  const int h = DisplayAdd(display_, cat_, flag);
  display_.x[h] = display_.y[h] = 150;
  display_.rotation[h] = 90;
  display_.scaleX[h] = -1;
  display_.green[h] = display_.blue[h] = 0;
  Draw();
  // Asset point (x, y) lands on the stage at (150 - y, 150 - x).
  struct Probe {
    int x, y;
    bool lit;
  };
  const Probe probes[] = {
      {130, 130, true},   // the solid half
      {145, 115, true},
      {140, 100, true},   // the corner block
      {120, 100, false},  // beside the block
      {140, 80, false},   // the empty far end
      {50, 50, false},    // nowhere near
      {170, 130, false},  // where an unmirrored picture would fall
      {130, 170, false},
  };
  for (const Probe& p : probes) {
    const uint32_t c = At(p.x, p.y);
    SCOPED_TRACE(::testing::Message() << "at " << p.x << "," << p.y << " colour " << std::hex << c);
    if (p.lit) {
      EXPECT_GT(Red(c), 240u);
      EXPECT_LT(Green(c), 16u);
      EXPECT_LT(Blue(c), 16u);
    } else {
      EXPECT_EQ(c & 0xFFFFFF, 0u);
    }
  }

  const std::string shot = root_ + "/shot.png";
  ASSERT_TRUE(platform_->SaveScreenshot(shot));
  SDL_Surface* saved = IMG_Load(shot.c_str());
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->w, 200);
  EXPECT_EQ(saved->h, 200);
  SDL_FreeSurface(saved);
}

TEST_F(SdlPlatformTest, EveryQuarterTurnAndMirrorFollowsTheTransform) {
  const int flag = RegisterAsset(cat_, Entry("Flag", AssetKind::Bitmap, 80, 40, PaintFlag));
  const int h = DisplayAdd(display_, cat_, flag);
  display_.x[h] = display_.y[h] = 100;
  const auto lit = [](double x, double y) {
    return (x >= 0 && x < 40 && y >= 0 && y < 40) || (x >= 40 && x < 60 && y >= 0 && y < 20);
  };
  for (double rotation : {0.0, 90.0, 180.0, 270.0, 30.0}) {
    for (double sx : {1.0, -1.0}) {
      for (double sy : {1.0, -1.0}) {
        SCOPED_TRACE(::testing::Message() << "rotation " << rotation << " scale " << sx << "," << sy);
        display_.rotation[h] = rotation;
        display_.scaleX[h] = sx;
        display_.scaleY[h] = sy;
        Draw();
        // Each stage pixel mapped back into the picture says whether it should be lit; pixels
        // within a unit and a half of an edge may go either way.
        const DrawTransform t = DisplayWorldTransform(display_, h);
        const double det = t.a * t.d - t.b * t.c;
        int wrong = 0;
        for (int y = 0; y < 200; ++y) {
          for (int x = 0; x < 200; ++x) {
            const double px = x + 0.5 - t.tx, py = y + 0.5 - t.ty;
            const double lx = (t.d * px - t.c * py) / det, ly = (-t.b * px + t.a * py) / det;
            const bool want = lit(lx, ly);
            bool edge = false;
            for (double dx : {-1.5, 1.5}) {
              for (double dy : {-1.5, 1.5}) edge = edge || lit(lx + dx, ly + dy) != want;
            }
            if (!edge && want != (Red(At(x, y)) > 128)) ++wrong;
          }
        }
        EXPECT_EQ(wrong, 0);
      }
    }
  }
}

TEST_F(SdlPlatformTest, HighResolutionFullScreenDrawsAtTheOutputSizeWithinTheStage) {
  const int box = DisplayAdd(display_, cat_, AddSolid(cat_, "Box", 100, 100, 0xFFFFFF));
  display_.x[box] = -50;  // half off the stage
  platform_->SetScaleMode(1);
  platform_->SetFullscreenSourceStage(false);
  platform_->SetFullscreen(true);
  Poll();
  ASSERT_TRUE(platform_->Fullscreen());
  int outW = 0, outH = 0;
  SDL_GetWindowSize(PlatformWindow(), &outW, &outH);
  platform_->Present(display_, cat_);
  int w = 0, h = 0;
  ASSERT_TRUE(platform_->ReadStagePixels(pixels_, w, h));
  ASSERT_EQ(w, outW);
  ASSERT_EQ(h, outH);
  ASSERT_GT(w, 200);
  // The stage fits the output proportionately, centred.
  const double scale = std::min(w / 200.0, h / 200.0);
  const double left = (w - 200 * scale) / 2, top = (h - 200 * scale) / 2;
  const auto at = [&](double sx, double sy) {
    const int x = static_cast<int>(left + sx * scale), y = static_cast<int>(top + sy * scale);
    return pixels_[static_cast<size_t>(y) * w + x] & 0xFFFFFF;
  };
  EXPECT_EQ(at(25, 50), 0xFFFFFFu);
  EXPECT_EQ(at(48, 98), 0xFFFFFFu);
  EXPECT_EQ(at(52, 50), 0u);
  EXPECT_EQ(at(25, 102), 0u);
  if (left >= 2) {
    EXPECT_EQ(pixels_[static_cast<size_t>(top + 50 * scale) * w + static_cast<size_t>(left / 2)] & 0xFFFFFF, 0u)
        << "what lies off the stage stays hidden in the border";
  }
  SDL_Event ev{};
  ev.type = SDL_MOUSEBUTTONUP;
  ev.button.button = SDL_BUTTON_LEFT;
  ev.button.x = static_cast<int>(std::lround(left + 50 * scale));
  ev.button.y = static_cast<int>(std::lround(top + 100 * scale));
  SDL_PushEvent(&ev);
  bool seen = false;
  for (const PlatformEvent& e : Poll()) {
    if (e.kind != EventKind::MouseUp) continue;
    seen = true;
    EXPECT_NEAR(e.x, 50, 0.5);
    EXPECT_NEAR(e.y, 100, 0.5);
  }
  EXPECT_TRUE(seen);

  platform_->SetFullscreenSourceStage(true);
  Draw();
  EXPECT_EQ(At(25, 50) & 0xFFFFFF, 0xFFFFFFu);
  platform_->SetFullscreen(false);
  Poll();
  EXPECT_FALSE(platform_->Fullscreen());
}

TEST_F(SdlPlatformTest, DrawsInOrderWithChildPartsFramesAndHiding) {
  AddSolid(cat_, "Cap", 20, 20, 0xFF0000);
  AssetEntry base = Entry("Base", AssetKind::Bitmap, 40, 40, PaintSolid);
  base.param = {0x00FF00, 255};
  base.parts.push_back(AssetPart{"Hole", "NoSuchPicture", 0, 0});  // a plain sprite: draws nothing
  base.parts.push_back(AssetPart{"Cap", "Cap", 10, 10});
  const int baseIndex = RegisterAsset(cat_, base);
  AssetEntry clip = Entry("Lights", AssetKind::Clip, 20, 20, PaintFrames);
  clip.frames = 3;
  clip.originX = clip.originY = 10;  // drawn centred on its position
  const int clipIndex = RegisterAsset(cat_, clip);

  const int b = DisplayAdd(display_, cat_, baseIndex);
  display_.x[b] = display_.y[b] = 20;
  ASSERT_EQ(display_.kind[DisplayChild(display_, cat_, b, "Hole")], DisplayKind::Sprite);
  const int under = DisplayAdd(display_, cat_, clipIndex);
  const int over = DisplayAdd(display_, cat_, clipIndex);
  display_.x[under] = display_.x[over] = 120;
  display_.y[under] = display_.y[over] = 120;
  display_.frame[under] = 2;
  display_.frame[over] = 7;  // past the last frame
  Draw();
  EXPECT_EQ(At(25, 25) & 0xFFFFFF, 0x00FF00u) << "the parent";
  EXPECT_EQ(At(40, 40) & 0xFFFFFF, 0xFF0000u) << "its part, drawn above it";
  EXPECT_EQ(At(120, 120) & 0xFFFFFF, 0x0000FFu) << "the top clip at its last frame";
  EXPECT_EQ(At(112, 112) & 0xFFFFFF, 0x0000FFu) << "the origin centres the clip";
  EXPECT_EQ(At(135, 135) & 0xFFFFFF, 0u);

  display_.visible[b] = 0;
  DisplaySetStackIndex(display_, over, 0);
  Draw();
  EXPECT_EQ(At(25, 25) & 0xFFFFFF, 0u);
  EXPECT_EQ(At(40, 40) & 0xFFFFFF, 0u) << "a hidden parent hides its parts";
  EXPECT_EQ(At(120, 120) & 0xFFFFFF, 0x00FF00u) << "frame 2 is on top now";
}

// 1000 x 100: red up to x 500, green beyond.
void PaintHalves(PixelCanvas& c, const AssetEntry&, int) {
  Fill(c, 0, 0, 500, 100, 0xFFFF0000);
  Fill(c, 500, 0, 500, 100, 0xFF00FF00);
}

TEST_F(SdlPlatformTest, RunsOfQuadsShareADrawCallAndBreakWhereTheTextureOrBlendChanges) {
  const int red = AddSolid(cat_, "Red", 30, 30, 0xFF0000);
  const int green = AddSolid(cat_, "Green", 30, 30, 0x00FF00);
  const int band = AddSolid(cat_, "Band", 500, 10, 0x0000FF);  // too large for an atlas page
  const int clear = AddSolid(cat_, "Clear", 30, 30, 0x0000FF, 0);
  for (int i = 0; i < 20; ++i) {
    const int h = DisplayAdd(display_, cat_, i % 2 ? red : green);
    display_.x[h] = 100 + i;
    display_.y[h] = 150;
  }
  DisplayAdd(display_, cat_, clear);
  // A tint brighter than the picture rides in the run too.
  const int grey = DisplayAdd(display_, cat_, AddSolid(cat_, "Grey", 30, 30, 0x808080));
  display_.x[grey] = display_.y[grey] = 10;
  display_.red[grey] = 1.5;
  Draw();
  EXPECT_EQ(platform_->DrawCalls(), 1) << "twenty-one small pictures on one page, and a clear one not drawn";
  EXPECT_EQ(At(15, 15) & 0xFFFFFF, 0xC08080u);

  // Red, the band over it, green over the band: the band's own texture splits the run in two.
  // The software renderer lays each quad of its own fills on by itself, so their run goes on
  // across textures and blends, in depth order still.
  const bool ownFills = platform_->RendererName() == "software";
  InitDisplayList(display_, 64);
  const int under = DisplayAdd(display_, cat_, red);
  display_.x[under] = display_.y[under] = 10;
  const int across = DisplayAdd(display_, cat_, band);
  display_.x[across] = -100;
  display_.y[across] = 20;
  const int over = DisplayAdd(display_, cat_, green);
  display_.x[over] = 30;
  display_.y[over] = 15;
  Draw();
  EXPECT_EQ(platform_->DrawCalls(), ownFills ? 1 : 3);
  EXPECT_EQ(At(15, 12) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(At(15, 25) & 0xFFFFFF, 0x0000FFu) << "the band lies over the first";
  EXPECT_EQ(At(35, 25) & 0xFFFFFF, 0x00FF00u) << "and under the last";
  EXPECT_EQ(At(150, 25) & 0xFFFFFF, 0x0000FFu);

  // A change of blend on the same page splits a run too.
  display_.blend[under] = BlendMode::Multiply;
  DisplayRemove(display_, across);
  Draw();
  EXPECT_EQ(platform_->DrawCalls(), ownFills ? 1 : 2);
  EXPECT_EQ(At(15, 12) & 0xFFFFFF, 0u) << "red multiplied over black leaves black";
  EXPECT_EQ(At(35, 25) & 0xFFFFFF, 0x00FF00u);
}

// 10 x 10: red up to x 5, green beyond.
void PaintSplit(PixelCanvas& c, const AssetEntry&, int) {
  Fill(c, 0, 0, 5, 10, 0xFFFF0000);
  Fill(c, 5, 0, 5, 10, 0xFF00FF00);
}

TEST_F(SdlPlatformTest, ASmallPictureShownMuchLargerIsPaintedAtTheSizeItIsShown) {
  const int split = RegisterAsset(cat_, Entry("Split", AssetKind::Bitmap, 10, 10, PaintSplit));
  const int small = DisplayAdd(display_, cat_, split);
  display_.x[small] = display_.y[small] = 10;
  const int big = DisplayAdd(display_, cat_, split);
  display_.x[big] = display_.y[big] = 60;
  display_.scaleX[big] = display_.scaleY[big] = 8;  // 80 x 80 pixels, as a portrait is blown up
  Draw();
  // Blown up from its ten pixels, the edge between the halves would smear over several pixels.
  int smeared = 0;
  for (int x = 62; x < 138; ++x) {
    const uint32_t c = At(x, 100) & 0xFFFFFF;
    smeared += c != 0xFF0000u && c != 0x00FF00u;
  }
  EXPECT_LE(smeared, 2) << "the edge stays sharp";
  EXPECT_EQ(At(70, 100) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(At(130, 100) & 0xFFFFFF, 0x00FF00u);
  EXPECT_EQ(At(12, 15) & 0xFFFFFF, 0xFF0000u) << "the same picture at its own size beside it";
  EXPECT_EQ(At(18, 15) & 0xFFFFFF, 0x00FF00u);
}

TEST_F(SdlPlatformTest, ALargePictureShowsTheRightPartWhereverItStandsAndComesBackAfterAnAbsence) {
  const int halves = RegisterAsset(cat_, Entry("Halves", AssetKind::Bitmap, 1000, 100, PaintHalves));
  const int h = DisplayAdd(display_, cat_, halves);
  struct Case {
    double x, scaleX;
    int redFrom, redTo;  // stage columns that show red; the rest of the row shows green
  } cases[] = {
      {-450, 1, 0, 50},     // only its last half and a strip of red show
      {650, -1, 150, 200},  // mirrored: the red half lies to the right of x 150
      {-100, 0.5, 0, 150},  // drawn at half size: red up to x 150
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "x " << c.x << " scale " << c.scaleX);
    display_.x[h] = c.x;
    display_.y[h] = 50;
    display_.scaleX[h] = c.scaleX;
    Draw();
    for (int px : {0, 49, 52, 140, 148, 153, 160, 199}) {
      const bool red = px >= c.redFrom && px < c.redTo;
      EXPECT_EQ(At(px, 60) & 0xFFFFFF, red ? 0xFF0000u : 0x00FF00u) << "column " << px;
    }
  }

  // Hidden long enough to be let go, then shown again: painted afresh.
  display_.visible[h] = 0;
  for (int i = 0; i < 80; ++i) platform_->Present(display_, cat_);
  display_.visible[h] = 1;
  Draw();
  EXPECT_EQ(At(100, 60) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(At(199, 60) & 0xFFFFFF, 0x00FF00u);
}

TEST_F(SdlPlatformTest, AClippedObjectAndItsPartsDrawOnlyInsideTheClip) {
  AddSolid(cat_, "Cap", 20, 20, 0xFF0000);
  AssetEntry base = Entry("Base", AssetKind::Bitmap, 60, 60, PaintSolid);
  base.param = {0x00FF00, 255};
  base.parts.push_back(AssetPart{"Cap", "Cap", 50, 50});  // hangs past the base's corner
  const int baseIndex = RegisterAsset(cat_, base);
  const int halves = RegisterAsset(cat_, Entry("Halves", AssetKind::Bitmap, 1000, 100, PaintHalves));
  const int bar = AddSolid(cat_, "Bar", 200, 10, 0x0000FF);

  const int b = DisplayAdd(display_, cat_, baseIndex);
  DisplaySetClip(display_, b, 75, 75, 30, 30);  // corners either way round
  // A large picture, cut by its own clip; then a bar with none, which draws wherever it lies.
  const int big = DisplayAdd(display_, cat_, halves);
  display_.x[big] = -450;
  display_.y[big] = 100;
  DisplaySetClip(display_, big, 0, 120, 100, 160);
  const int after = DisplayAdd(display_, cat_, bar);
  display_.y[after] = 190;
  struct Case {
    double x, rotation;
    int capX;  // a column and row where the cap shows inside the clip
  } cases[] = {{20, 0, 72}, {90, 180, 35}};  // upright, and turned over (filled as triangles)
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rotation " << c.rotation);
    display_.x[b] = display_.y[b] = c.x;
    display_.rotation[b] = c.rotation;
    Draw();
    EXPECT_EQ(At(50, 50) & 0xFFFFFF, 0x00FF00u) << "the base inside the clip";
    EXPECT_EQ(At(c.capX, c.capX) & 0xFFFFFF, 0xFF0000u) << "its part inside the clip";
    for (int at : {25, 80, 85}) EXPECT_EQ(At(at, at) & 0xFFFFFF, 0u) << "outside the clip at " << at;
    EXPECT_EQ(At(40, 130) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(At(60, 130) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(At(150, 130) & 0xFFFFFF, 0u) << "the large picture beyond its clip";
    EXPECT_EQ(At(40, 110) & 0xFFFFFF, 0u);
    EXPECT_EQ(At(150, 195) & 0xFFFFFF, 0x0000FFu) << "the clips end with their objects";
  }

  // A handle given out again comes without the clip of the object it was.
  DisplayRemove(display_, b);
  const int again = DisplayAdd(display_, cat_, baseIndex);
  display_.x[again] = display_.y[again] = 20;
  Draw();
  EXPECT_EQ(At(25, 25) & 0xFFFFFF, 0x00FF00u);
  EXPECT_EQ(At(85, 85) & 0xFFFFFF, 0xFF0000u);
}

TEST_F(SdlPlatformTest, WhatAFramesFirstSolidPictureLeavesUncoveredIsClearedToBlack) {
  const int wall = DisplayAdd(display_, cat_, AddSolid(cat_, "Wall", 1000, 1000, 0xFF0000));
  struct Case {
    double x;
    bool visible;
    int redTo;  // stage columns below this show the wall; the rest is black
  } cases[] = {
      {-10, true, 200},
      {-900, true, 100},
      {-900.5, true, 99},  // cut to whole pixels, it leaves column 99, red a frame ago, to the clear
      {-10, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "x " << c.x << (c.visible ? "" : " hidden"));
    display_.x[wall] = c.x;
    display_.y[wall] = -10;
    display_.visible[wall] = c.visible ? 1 : 0;
    Draw();
    for (int px : {0, 98, 99, 100, 101, 150, 199}) {
      EXPECT_EQ(At(px, 100) & 0xFFFFFF, px < c.redTo ? 0xFF0000u : 0u) << "column " << px;
    }
  }
}

// A wall whose columns step through the shades, so a column taken from its neighbour shows, with
// a see-through strip down its right-hand end.
void PaintWallWithGap(PixelCanvas& c, const AssetEntry&, int) {
  for (int py = 0; py < c.height; ++py) {
    for (int px = 0; px < c.width; ++px) {
      const uint32_t shade = static_cast<uint32_t>(px * 7 % 256);
      const bool gap = px >= c.width - 60;
      c.pixels[static_cast<size_t>(py) * c.width + px] = (gap ? 0x80000000u : 0xFF000000u) | shade << 16 | (255 - shade) << 8 | 0x40;
    }
  }
}

TEST_F(SdlPlatformTest, AWallThatLetsSomethingShowThroughDrawsAsItWouldBlendedWhole) {
  const int wall = RegisterAsset(cat_, Entry("Wall", AssetKind::Bitmap, 500, 100, PaintWallWithGap));
  const int h = DisplayAdd(display_, cat_, wall);
  display_.y[h] = 50;
  // The strip half shown and wholly shown, on and off the pixel grid (wider than the stage and
  // not), and off the stage.
  for (const double x : {-330.0, -381.0, -260.0, -260.37, -330.37, -380.61, -120.25}) {
    SCOPED_TRACE(testing::Message() << "x " << x);
    display_.x[h] = x;
    display_.alpha[h] = 1;
    Draw();
    const std::vector<uint32_t> solid = pixels_;
    // Just short of opaque, the whole wall is blended: the same picture but for the last bit.
    display_.alpha[h] = 254.0 / 255.0;
    Draw();
    int worst = 0;
    for (size_t i = 0; i < solid.size(); ++i) {
      for (int shift : {0, 8, 16}) {
        worst = std::max(worst, std::abs(static_cast<int>((solid[i] >> shift) & 255) - static_cast<int>((pixels_[i] >> shift) & 255)));
      }
    }
    EXPECT_LE(worst, 2);
  }
}

// Two sizes of one large picture in one frame: the second makes the first's texture give way.
TEST_F(SdlPlatformTest, AFrameReadBackAsItWasDrawnEvenWhenItsPicturesWereReplacedWhileItWasDrawn) {
  const int halves = RegisterAsset(cat_, Entry("Halves", AssetKind::Bitmap, 1000, 100, PaintHalves));
  const int small = DisplayAdd(display_, cat_, halves);
  const int large = DisplayAdd(display_, cat_, halves);
  display_.scaleX[small] = display_.scaleY[small] = 0.1;
  display_.y[small] = 20;
  display_.x[large] = -450;
  display_.y[large] = 100;
  DisplaySetText(display_, DisplayAddText(display_), "Score");
  Draw();
  const std::vector<uint32_t> straight = pixels_;
  EXPECT_EQ(At(20, 25) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(At(80, 25) & 0xFFFFFF, 0x00FF00u);
  EXPECT_EQ(At(20, 150) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(At(100, 150) & 0xFFFFFF, 0x00FF00u);

  // In a window larger than the stage the frame is drawn into the stage picture and scaled up:
  // the stage reads back alike.
  SDL_SetWindowSize(PlatformWindow(), 400, 400);
  Poll();
  platform_->SetScaleMode(1);
  int w = 0, h = 0;
  SDL_GetWindowSizeInPixels(PlatformWindow(), &w, &h);
  ASSERT_EQ(w, 400);
  Draw();
  EXPECT_EQ(pixels_, straight);
}

TEST_F(SdlPlatformTest, ASceneOfManySmallPicturesFitsOnePageAndGoesOutInOneDrawCall) {
  // Eight pictures as large as a page takes, about a million pixels of page between them: on
  // pages that hold fewer, a run would break wherever the next picture is on another page.
  for (int i = 0; i < 8; ++i) {
    const int h = DisplayAdd(display_, cat_, AddSolid(cat_, "Tile" + std::to_string(i), 380, 380, 0x102030u * (i + 1)));
    display_.x[h] = 20 * i;
  }
  Draw();
  Draw();
  EXPECT_EQ(platform_->DrawCalls(), 1);
}

TEST_F(SdlPlatformTest, WhenEveryAtlasPageIsFullTheAtlasStartsAgainAndEveryPictureStillShows) {
  // Pictures as large as a page takes, each its own colour, drawn one a frame: far more than
  // the pages hold.
  std::vector<int> pictures;
  for (int i = 0; i < 40; ++i) {
    pictures.push_back(AddSolid(cat_, "Big" + std::to_string(i), 380, 380, 0x010203u * static_cast<uint32_t>(i + 1)));
  }
  const int h = DisplayAdd(display_, cat_, pictures[0]);
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 40; ++i) {
      display_.asset[h] = pictures[i];
      Draw();
      ASSERT_EQ(At(100, 100) & 0xFFFFFF, 0x010203u * static_cast<uint32_t>(i + 1)) << "picture " << i;
    }
  }
}

// A clip of two frames, the first solid red and the second clear; counts its paintings.
int clipPaintings = 0;
void PaintRedThenClear(PixelCanvas& c, const AssetEntry& e, int frame) {
  ++clipPaintings;
  if (frame == 1) Fill(c, 0, 0, e.width, e.height, 0xFFFF0000);
}

TEST_F(SdlPlatformTest, EachFrameIsPaintedOnceWhetherOrNotItShowsAnything) {
  AssetEntry clip = Entry("Blush", AssetKind::Clip, 20, 20, PaintRedThenClear);
  clip.frames = 2;
  const int shown = DisplayAdd(display_, cat_, RegisterAsset(cat_, clip));
  const int clear = DisplayAdd(display_, cat_, FindAsset(cat_, "Blush"));
  display_.x[shown] = display_.y[shown] = 20;
  display_.x[clear] = display_.y[clear] = 120;
  display_.frame[shown] = 1;
  display_.frame[clear] = 2;
  clipPaintings = 0;
  for (int i = 0; i < 5; ++i) Draw();
  EXPECT_EQ(clipPaintings, 2) << "a frame is painted on first use and kept, a clear one too";
  EXPECT_EQ(At(30, 30) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(At(130, 130) & 0xFFFFFF, 0u) << "the clear frame still draws nothing";
}

TEST_F(SdlPlatformTest, PictureFilesReplaceRecipesFrameByFrame) {
  // Two frames of 20 x 20 units side by side at 2 pixels a unit: red, then blue.
  std::filesystem::create_directories(root_ + "/assets");
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, 80, 40, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(sheet, nullptr);
  const SDL_Rect first{0, 0, 40, 40}, second{40, 0, 40, 40};
  SDL_FillRect(sheet, &first, 0xFFFF0000);
  SDL_FillRect(sheet, &second, 0xFF0000FF);
  ASSERT_EQ(IMG_SavePNG(sheet, (root_ + "/assets/Lamp.png").c_str()), 0);
  SDL_FreeSurface(sheet);

  AssetEntry lamp = Entry("Lamp", AssetKind::Clip, 20, 20, PaintFrames);  // the recipe paints green at frame 2
  lamp.frames = 2;
  const int lampIndex = RegisterAsset(cat_, lamp);
  AssetEntry plain = Entry("Plain", AssetKind::Clip, 20, 20, PaintFrames);
  plain.frames = 2;
  const int plainIndex = RegisterAsset(cat_, plain);
  const int a = DisplayAdd(display_, cat_, lampIndex);
  const int b = DisplayAdd(display_, cat_, lampIndex);
  const int c = DisplayAdd(display_, cat_, plainIndex);
  display_.x[b] = 50;
  display_.x[c] = 100;
  display_.frame[b] = display_.frame[c] = 2;
  Draw();
  EXPECT_EQ(At(10, 10) & 0xFFFFFF, 0xFF0000u) << "frame 1 from the file";
  EXPECT_EQ(At(60, 10) & 0xFFFFFF, 0x0000FFu) << "frame 2 from the file";
  EXPECT_EQ(At(110, 10) & 0xFFFFFF, 0x00FF00u) << "no file: the recipe";
  EXPECT_EQ(At(25, 10) & 0xFFFFFF, 0u) << "a frame covers the entry's size, whatever the file's";
  EXPECT_TRUE(ValidHandle(display_, a));
}

TEST_F(SdlPlatformTest, TintsAndBlendModesColourWhatIsBeneath) {
  struct Case {
    const char* name;
    uint32_t under;  // 0 for nothing beneath
    uint32_t rgb;
    int textureAlpha;
    double alpha, red, green, blue;
    BlendMode blend;
    uint32_t expected;
  };
  const Case cases[] = {
      {"plain", 0, 0x808080, 255, 1, 1, 1, 1, BlendMode::Normal, 0x808080},
      {"darkening tint", 0, 0xFFFFFF, 255, 1, 0.5, 1, 0.25, BlendMode::Normal, 0x80FF40},
      {"brightening tint", 0, 0x808080, 255, 1, 1.5, 1, 1, BlendMode::Normal, 0xC08080},
      {"brightening red", 0, 0xC81E1E, 255, 1, 1.25, 0.1, 0.1, BlendMode::Normal, 0xFA0303},
      {"half alpha", 0xFFFFFF, 0x000000, 255, 0.5, 1, 1, 1, BlendMode::Normal, 0x808080},
      {"half-transparent multiply", 0xFFFFFF, 0xC0C0C0, 255, 0.5, 1, 1, 1, BlendMode::Multiply, 0xE0E0E0},
      {"faint texture multiply", 0x808080, 0x808080, 128, 1, 1, 1, 1, BlendMode::Multiply, 0x606060},
      {"opaque multiply", 0x80FF80, 0x808080, 255, 1, 1, 1, 1, BlendMode::Multiply, 0x408040},
      {"half screen", 0x808080, 0x808080, 255, 0.5, 1, 1, 1, BlendMode::Screen, 0xA0A0A0},
      {"faint texture screen", 0x808080, 0x808080, 128, 1, 1, 1, 1, BlendMode::Screen, 0xA0A0A0},
      {"opaque screen", 0x204080, 0x808080, 255, 1, 1, 1, 1, BlendMode::Screen, 0x90A0C0},
      // Difference is laid on by the software renderer's own fills; the GPU renderers, whose
      // blend factors cannot make it, blend such a picture normally.
      {"difference", 0x336699, 0xFFFFFF, 255, 1, 1, 1, 1, BlendMode::Difference, 0xCC9966},
      {"half difference", 0x000000, 0xFFFFFF, 255, 0.5, 1, 1, 1, BlendMode::Difference, 0x808080},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InitDisplayList(display_, 8);
    cat_ = AssetCatalogue{};
    if (c.under) DisplayAdd(display_, cat_, AddSolid(cat_, "Under", 200, 200, c.under));
    const int h = DisplayAdd(display_, cat_, AddSolid(cat_, std::string("Over") + c.name, 100, 100, c.rgb, c.textureAlpha));
    display_.alpha[h] = c.alpha;
    display_.red[h] = c.red;
    display_.green[h] = c.green;
    display_.blue[h] = c.blue;
    display_.blend[h] = c.blend;
    Draw();
    const uint32_t got = At(50, 50);
    const bool normally = c.blend == BlendMode::Difference && platform_->RendererName() != "software";
    const auto mixed = [&](int shift) {
      const double u = (c.under >> shift) & 255, o = (c.rgb >> shift) & 255;
      return static_cast<uint32_t>(std::lround(u + (o - u) * c.alpha)) << shift;
    };
    const uint32_t expected = normally ? mixed(16) | mixed(8) | mixed(0) : c.expected;
    EXPECT_NEAR(Red(got), Red(expected), 6.0);
    EXPECT_NEAR(Green(got), Green(expected), 6.0);
    EXPECT_NEAR(Blue(got), Blue(expected), 6.0);
    EXPECT_EQ(At(150, 50), c.under ? (c.under | 0xFF000000) : 0xFF000000) << "beside the overlay";
  }
}

TEST_F(SdlPlatformTest, TextIsMeasuredAndPlacedByItsAnchor) {
  const double small = platform_->TextWidth(0, 12, false, "Lockdown");
  const double large = platform_->TextWidth(0, 36, false, "Lockdown");
  EXPECT_GT(small, 10);
  EXPECT_NEAR(large / small, 3.0, 0.5);
  EXPECT_GT(platform_->TextWidth(1, 20, true, "0123"), 0);
  EXPECT_EQ(platform_->TextWidth(0, 20, false, ""), 0);

  const int t = DisplayAddText(display_);
  DisplaySetText(display_, t, "HHHH");
  display_.x[t] = display_.y[t] = 100;
  display_.textSize[t] = 40;
  display_.colour[t] = 0x00FF00;
  const auto litColumns = [&](int from, int to) {
    int lit = 0;
    for (int x = from; x < to; ++x) {
      for (int y = 80; y < 120; ++y) lit += Green(At(x, y)) > 128 ? 1 : 0;
    }
    return lit;
  };
  Draw();
  EXPECT_EQ(litColumns(0, 100), 0) << "left-aligned text starts at its x";
  EXPECT_GT(litColumns(100, 200), 0);
  EXPECT_EQ(Red(At(100, 20)) + Green(At(100, 20)), 0u) << "nothing far above its middle";

  display_.centred[t] = 1;
  Draw();
  EXPECT_GT(litColumns(0, 100), 0) << "centred text straddles its x";
  EXPECT_GT(litColumns(100, 200), 0);

  DisplaySetText(display_, t, "");
  Draw();
  EXPECT_EQ(litColumns(0, 200), 0);
}

TEST_F(SdlPlatformTest, ATextMeasuresAlikeHeadlessAndDrawsWithinItsMeasure) {
  HeadlessPlatform headless;
  struct Case {
    int font;
    double size;
    bool bold;
    const char* text;
  } cases[] = {{0, 36, true, "Double Axe-Handle"}, {0, 28, false, "'Wireless 360 Controller'"},
               {1, 64, true, "12:05"}, {0, 48, true, "200%"}, {0, 22.6, true, "Running Attack"}};
  for (const Case& c : cases) {
    EXPECT_EQ(headless.TextWidth(c.font, c.size, c.bold, c.text), platform_->TextWidth(c.font, c.size, c.bold, c.text))
        << c.text;
  }

  // Drawn centred on the stage, the text's pixels lie within its measured width, and fill it.
  const char* text = "Axe-Handle";
  const double w = headless.TextWidth(0, 30, true, text);
  ASSERT_GT(w, 100);
  ASSERT_LT(w, 200);
  const int t = DisplayAddText(display_);
  DisplaySetText(display_, t, text);
  display_.x[t] = display_.y[t] = 100;
  display_.textSize[t] = 30;
  display_.bold[t] = 1;
  display_.centred[t] = 1;
  display_.colour[t] = 0xFFFFFF;
  Draw();
  int first = 200, last = -1;
  for (int x = 0; x < 200; ++x) {
    for (int y = 70; y < 130; ++y) {
      if (Green(At(x, y)) > 60) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
  }
  EXPECT_GE(first, std::floor(100 - w / 2));
  EXPECT_LE(last + 1, std::ceil(100 + w / 2));
  EXPECT_GT(last + 1 - first, w * 0.85) << "the measure is the text's own width, not a loose guess";
}

TEST_F(SdlPlatformTest, PointerPositionsMapToTheStageUnderEveryScaleMode) {
  SDL_Window* window = PlatformWindow();
  ASSERT_NE(window, nullptr);
  SDL_SetWindowSize(window, 400, 100);
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  ASSERT_EQ(w, 400);
  ASSERT_EQ(h, 100);
  struct Case {
    int mode;
    double x, y;
  };
  // The window point (250, 25) under each fit of a 200 x 200 stage into 400 x 100.
  const Case cases[] = {{0, 125, 50}, {1, 200, 50}, {2, 125, 87.5}, {3, 150, 75}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    platform_->SetScaleMode(c.mode);
    platform_->SetScaleMode(7);  // not a mode: ignored
    Poll();
    SDL_Event ev{};
    ev.type = SDL_MOUSEBUTTONDOWN;
    ev.button.button = SDL_BUTTON_LEFT;
    ev.button.x = 250;
    ev.button.y = 25;
    SDL_PushEvent(&ev);
    ev.type = SDL_MOUSEBUTTONDOWN;
    ev.button.button = SDL_BUTTON_RIGHT;
    SDL_PushEvent(&ev);
    int downs = 0;
    for (const PlatformEvent& e : Poll()) {
      if (e.kind != EventKind::MouseDown) continue;
      ++downs;
      EXPECT_DOUBLE_EQ(e.x, c.x);
      EXPECT_DOUBLE_EQ(e.y, c.y);
    }
    EXPECT_EQ(downs, 1) << "only the left button";
  }
  EXPECT_EQ(platform_->Stage().stageWidth, 200) << "the stage keeps its size";
  EXPECT_EQ(platform_->Stage().stageHeight, 200);
}

TEST_F(SdlPlatformTest, KeysArriveAsGameKeyCodes) {
  struct Case {
    SDL_Keycode sym;
    int code;  // -1: the game never sees it
  };
  const Case cases[] = {
      {SDLK_a, 65},          {SDLK_z, 90},         {SDLK_7, 55},           {SDLK_LEFT, kKeyLeft},
      {SDLK_UP, kKeyUp},     {SDLK_DOWN, kKeyDown}, {SDLK_SPACE, kKeySpace}, {SDLK_RETURN, kKeyEnter},
      {SDLK_ESCAPE, 27},     {SDLK_BACKSPACE, 8},  {SDLK_DELETE, kKeyDelete}, {SDLK_TAB, 9},
      {SDLK_RSHIFT, 16},     {SDLK_LCTRL, 17},     {SDLK_MINUS, kKeyMinus}, {SDLK_EQUALS, kKeyEquals},
      {SDLK_AC_BACK, kKeyBack}, {SDLK_APPLICATION, kKeyMenu}, {SDLK_AC_SEARCH, kKeySearch},
      {SDLK_PERIOD, 190},    {SDLK_QUOTE, 222},    {SDLK_HASH, '#'},       {SDLK_PERCENT, -1},
      {SDLK_F5, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sym);
    SDL_Event ev{};
    ev.type = SDL_KEYDOWN;
    ev.key.keysym.sym = c.sym;
    SDL_PushEvent(&ev);
    ev.key.repeat = 1;
    SDL_PushEvent(&ev);
    ev.type = SDL_KEYUP;
    ev.key.repeat = 0;
    SDL_PushEvent(&ev);
    std::vector<PlatformEvent> keys;
    for (const PlatformEvent& e : Poll()) {
      if (e.kind == EventKind::KeyDown || e.kind == EventKind::KeyUp) keys.push_back(e);
    }
    if (c.code < 0) {
      EXPECT_TRUE(keys.empty());
      continue;
    }
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[0].kind, EventKind::KeyDown);
    EXPECT_EQ(keys[1].kind, EventKind::KeyDown) << "a repeat presses again";
    EXPECT_EQ(keys[2].kind, EventKind::KeyUp);
    for (const PlatformEvent& e : keys) EXPECT_EQ(e.code, c.code);
  }
}

TEST_F(SdlPlatformTest, GamepadsReportTheirControlsByControlId) {
  // An offscreen window never has the focus SDL otherwise wants before it reports pad input.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  Poll();
  const int padIndex = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1, 0);
  ASSERT_GE(padIndex, 0);
  ASSERT_TRUE(SDL_IsGameController(padIndex));
  const int stickIndex = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_ARCADE_STICK, 2, 4, 1);
  ASSERT_GE(stickIndex, 0);
  ASSERT_FALSE(SDL_IsGameController(stickIndex));
  std::vector<int> added;
  for (const PlatformEvent& e : Poll()) {
    if (e.kind == EventKind::PadAdded) added.push_back(e.id);
  }
  ASSERT_EQ(added.size(), 2u);
  const std::vector<PadDevice> pads = platform_->Gamepads();
  ASSERT_EQ(pads.size(), 2u);
  EXPECT_EQ(pads[0].id, added[0]);
  EXPECT_EQ(pads[1].id, added[1]);

  // The test's own handles on the devices set what their controls read.
  SDL_Joystick* pad = SDL_JoystickOpen(padIndex);
  SDL_Joystick* stick = SDL_JoystickOpen(stickIndex);
  ASSERT_NE(pad, nullptr);
  ASSERT_NE(stick, nullptr);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTY, -32768);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  SDL_JoystickSetVirtualButton(stick, 3, 1);
  SDL_JoystickSetVirtualAxis(stick, 1, 16384);
  SDL_JoystickSetVirtualHat(stick, 0, SDL_HAT_LEFTUP);
  std::map<std::pair<int, std::string>, double> got;
  for (const PlatformEvent& e : Poll()) {
    if (e.kind == EventKind::PadControl) got[{e.id, e.text}] = e.value;
  }
  const std::map<std::pair<int, std::string>, double> want = {
      {{added[0], "BUTTON_96"}, 1},  {{added[0], "BUTTON_21"}, 1}, {{added[0], "AXIS_14"}, -1},
      {{added[0], "AXIS_18"}, 1},    {{added[1], "BUTTON_3"}, 1},  {{added[1], "AXIS_1"}, 16384 / 32767.0},
      {{added[1], "AXIS_15"}, -1},   {{added[1], "AXIS_16"}, -1},
  };
  EXPECT_EQ(got, want);

  SDL_JoystickClose(pad);
  SDL_JoystickClose(stick);
  SDL_JoystickDetachVirtual(padIndex);
  std::vector<int> removed;
  for (const PlatformEvent& e : Poll()) {
    if (e.kind == EventKind::PadRemoved) removed.push_back(e.id);
  }
  EXPECT_EQ(removed, std::vector<int>{added[0]});
  ASSERT_EQ(platform_->Gamepads().size(), 1u);
  EXPECT_EQ(platform_->Gamepads()[0].id, added[1]);
  EXPECT_TRUE(platform_->GamepadsSupported());
}

TEST_F(SdlPlatformTest, TextInputEditsThenConfirmsOrKeepsTheOriginal) {
  const auto type = [](const char* text) {
    SDL_Event ev{};
    ev.type = SDL_TEXTINPUT;
    SDL_strlcpy(ev.text.text, text, sizeof ev.text.text);
    SDL_PushEvent(&ev);
  };
  const auto press = [](SDL_Keycode sym) {
    SDL_Event ev{};
    ev.type = SDL_KEYDOWN;
    ev.key.keysym.sym = sym;
    SDL_PushEvent(&ev);
  };
  Poll();
  type("ignored");
  for (const PlatformEvent& e : Poll()) {
    EXPECT_NE(e.kind, EventKind::TextInput) << "typing means nothing until the game asks for text";
  }

  platform_->StartTextInput("Ed", 24);
  type("dy");
  type("\xC3\xA9");  // a two-byte character
  press(SDLK_x);      // swallowed: the text box has the keyboard
  press(SDLK_BACKSPACE);
  press(SDLK_RETURN);
  type("late");
  std::vector<std::pair<std::string, bool>> got;
  for (const PlatformEvent& e : Poll()) {
    EXPECT_NE(e.kind, EventKind::KeyDown);
    if (e.kind == EventKind::TextInput) got.emplace_back(e.text, e.ok);
  }
  const std::vector<std::pair<std::string, bool>> want = {
      {"Eddy", false}, {"Eddy\xC3\xA9", false}, {"Eddy", false}, {"Eddy", true}};
  EXPECT_EQ(got, want);

  // The typed text stops at its cap, so that each Backspace takes off a character that shows.
  platform_->StartTextInput("", 5);
  for (int i = 0; i < 40; ++i) type("ab");
  type("\xC2\x85");  // a C1 control never joins the text
  press(SDLK_BACKSPACE);
  got.clear();
  for (const PlatformEvent& e : Poll()) {
    if (e.kind == EventKind::TextInput) got.emplace_back(e.text, e.ok);
  }
  ASSERT_FALSE(got.empty());
  EXPECT_EQ(got.back().first, "abab");
  press(SDLK_RETURN);
  Poll();

  platform_->StartTextInput("Ed", 24);
  type("x");
  press(SDLK_ESCAPE);
  got.clear();
  for (const PlatformEvent& e : Poll()) {
    if (e.kind == EventKind::TextInput) got.emplace_back(e.text, e.ok);
  }
  ASSERT_FALSE(got.empty());
  EXPECT_EQ(got.back(), std::make_pair(std::string("Ed"), true));
}

TEST_F(SdlPlatformTest, StoresRoundTripOnDiskAndRejectForeignNames) {
  const StoreData data = {{"musicVol", "70"}, {"name", "Tab\there\nand a line"}, {"empty", ""}};
  ASSERT_TRUE(platform_->FlushStore("Options", data));
  EXPECT_TRUE(FileExists(root_ + "/pref/Options.store"));
  StoreData back = {{"stale", "1"}};
  ASSERT_TRUE(platform_->ReadStore("Options", back));
  EXPECT_EQ(back, data);

  ASSERT_TRUE(platform_->FlushStore("Options", {{"musicVol", "20"}}));
  ASSERT_TRUE(platform_->ReadStore("Options", back));
  EXPECT_EQ(back, (StoreData{{"musicVol", "20"}}));

  back = {{"stale", "1"}};
  EXPECT_FALSE(platform_->ReadStore("System", back));
  EXPECT_TRUE(back.empty());
  for (const char* bad : {"", "../Options", "a.b", "sub/name", "two words"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(platform_->FlushStore(bad, data));
    EXPECT_FALSE(platform_->ReadStore(bad, back));
  }
  EXPECT_FALSE(std::filesystem::exists(root_ + "/Options.store"));

  // The next start clears the temporary file a saver killed mid-write left behind.
  const std::string stale = root_ + "/pref/Options.store.tmp999999999";
  std::ofstream(stale) << "half a store";
  platform_.reset();
  platform_ = std::make_unique<SdlPlatform>(settings_);
  EXPECT_FALSE(std::filesystem::exists(stale));
  ASSERT_TRUE(platform_->ReadStore("Options", back));
  EXPECT_EQ(back, (StoreData{{"musicVol", "20"}}));
}

TEST_F(SdlPlatformTest, RequestedFilesArriveOnTheNextPollUserCopyFirst) {
  std::ofstream(root_ + "/data/cells.txt") << "shipped";
  std::ofstream(root_ + "/secret.txt") << "outside";
  std::vector<PlatformEvent> out(1);
  out[0].kind = EventKind::Activate;
  platform_->RequestFile("cells.txt");
  platform_->RequestFile("missing.txt");
  platform_->RequestFile("../secret.txt");
  platform_->PollEvents(out);
  std::vector<PlatformEvent> reads;
  for (const PlatformEvent& e : out) {
    if (e.kind == EventKind::FileRead) reads.push_back(e);
  }
  EXPECT_EQ(out[0].kind, EventKind::Activate) << "the caller's events stay";
  ASSERT_EQ(reads.size(), 3u);
  EXPECT_EQ(reads[0].text, "cells.txt");
  EXPECT_TRUE(reads[0].ok);
  EXPECT_EQ(reads[0].data, "shipped");
  EXPECT_EQ(reads[1].text, "missing.txt");
  EXPECT_FALSE(reads[1].ok);
  EXPECT_FALSE(reads[2].ok);
  EXPECT_TRUE(reads[2].data.empty());

  EXPECT_FALSE(platform_->WriteUserFile("../escape.txt", "x"));
  ASSERT_TRUE(platform_->WriteUserFile("cells.txt", "mine"));
  platform_->RequestFile("cells.txt");
  bool seen = false;
  for (const PlatformEvent& e : Poll()) {
    if (e.kind != EventKind::FileRead) continue;
    seen = true;
    EXPECT_TRUE(e.ok);
    EXPECT_EQ(e.data, "mine");
  }
  EXPECT_TRUE(seen);
  for (const PlatformEvent& e : Poll()) EXPECT_NE(e.kind, EventKind::FileRead) << "each read once";
}

TEST_F(SdlPlatformTest, WebAnswersArriveWithThePollsOfEvents) {
  LocalHttpServer server({LocalHttpServer::Reply("1|2|3")});
  platform_->RequestWeb(server.Url(), 100);
  platform_->RequestWeb("file:///etc/passwd", 100);
  std::vector<PlatformEvent> answers;
  for (int i = 0; i < 2000 && answers.size() < 2; ++i) {
    for (const PlatformEvent& e : Poll()) {
      if (e.kind == EventKind::WebRead) answers.push_back(e);
    }
    usleep(2000);
  }
  ASSERT_EQ(answers.size(), 2u);
  // The refused address is answered at the first poll, the server's file when it has come.
  EXPECT_EQ(answers[0].text, "file:///etc/passwd");
  EXPECT_FALSE(answers[0].ok);
  EXPECT_EQ(answers[1].text, server.Url());
  EXPECT_TRUE(answers[1].ok);
  EXPECT_EQ(answers[1].data, "1|2|3");
}

TEST_F(SdlPlatformTest, ChannelHandlesNeverReachALaterSound) {
  AssetEntry tone = Entry("Tone", AssetKind::Sound, 1, 1, nullptr);
  tone.synth = SynthTone;
  RegisterAsset(cat_, tone);
  platform_->UseCatalogue(cat_);
  platform_->AwaitSounds();

  const int first = platform_->PlayChannel("Tone", 0, 999, 0.5);
  ASSERT_GT(first, 0);
  EXPECT_EQ(Mix_Playing(-1), 1);
  platform_->StopChannel(first);
  EXPECT_EQ(Mix_Playing(-1), 0);

  const int second = platform_->PlayChannel("Tone", 500, 2, 1.0);
  ASSERT_GT(second, 0);
  EXPECT_NE(second, first);
  platform_->StopChannel(first);
  platform_->SetChannelVolume(first, 0);
  platform_->StopChannel(0);
  EXPECT_EQ(Mix_Playing(-1), 1) << "a stale handle leaves the new sound alone";

  // A sound file replaces the catalogue entry of its name, which has no recipe of its own.
  std::filesystem::create_directories(root_ + "/assets/sounds");
  {
    std::ofstream wav(root_ + "/assets/sounds/Door.wav", std::ios::binary);
    const auto u32 = [&](uint32_t v) { wav.put(char(v)).put(char(v >> 8)).put(char(v >> 16)).put(char(v >> 24)); };
    const auto u16 = [&](uint16_t v) { wav.put(char(v)).put(char(v >> 8)); };
    const uint32_t samples = 22050;
    wav << "RIFF";
    u32(36 + samples * 2);
    wav << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(22050);
    u32(44100);
    u16(2);
    u16(16);
    wav << "data";
    u32(samples * 2);
    for (uint32_t i = 0; i < samples; ++i) u16(static_cast<uint16_t>((i % 50) * 300));
  }
  RegisterAsset(cat_, Entry("Door", AssetKind::Sound, 1, 1, nullptr));
  platform_->UseCatalogue(cat_);
  platform_->AwaitSounds();
  const int door = platform_->PlayChannel("Door", 0, 1, 1);
  EXPECT_GT(door, 0);
  platform_->StopChannel(door);

  EXPECT_EQ(platform_->PlayChannel("Tone", 5000, 1, 1), 0) << "starting past the end";
  EXPECT_EQ(platform_->PlayChannel("Nothing", 0, 1, 1), 0);
  for (int i = 0; i < 40; ++i) platform_->PlaySound("Tone", 0.2);
  EXPECT_EQ(Mix_Playing(-1), 32) << "extra one-shots are dropped";
  EXPECT_EQ(platform_->PlayChannel("Tone", 0, 1, 1), 0) << "no channel free";
  platform_->StopAllSounds();
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_GT(platform_->PlayChannel("Tone", 0, 1, 1), 0);
}

// The mixer's output, added up as it plays.
std::atomic<int> loudestOut{0};
void HearOutput(void*, Uint8* stream, int len) {
  int loudest = 0;
  const auto* samples = reinterpret_cast<const int16_t*>(stream);
  for (int i = 0; i < len / 2; ++i) loudest = std::max(loudest, std::abs(static_cast<int>(samples[i])));
  loudestOut = std::max(loudestOut.load(), loudest);
}

TEST_F(SdlPlatformTest, ALongSoundPlaysAsItIsConvertedAndStopsWhenAsked) {
  AssetEntry theme = Entry("Theme", AssetKind::Sound, 1, 1, nullptr);
  theme.synth = SynthLongTone;
  longSyntheses = 0;
  RegisterAsset(cat_, theme);
  platform_->UseCatalogue(cat_);
  platform_->AwaitSounds();
  int rate = 0, channels = 0;
  Uint16 format = 0;
  ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
  ASSERT_EQ(format, AUDIO_S16SYS) << "the check below reads 16-bit samples";
  Mix_SetPostMix(HearOutput, nullptr);
  const auto listen = [](int ms) {
    loudestOut = 0;
    SDL_Delay(static_cast<Uint32>(ms));
    return loudestOut.load();
  };

  const int first = platform_->PlayChannel("Theme", 0, 999, 1.0);
  ASSERT_GT(first, 0);
  EXPECT_EQ(Mix_Playing(-1), 1);
  // The tone peaks at half the full scale: the channel plays it, not the silence beneath it.
  EXPECT_NEAR(listen(200), 16384, 1200);
  platform_->SetChannelVolume(first, 0.25);
  listen(100);  // the buffer already mixed at the old volume
  EXPECT_NEAR(listen(200), 4096, 600);
  platform_->StopChannel(first);
  EXPECT_EQ(Mix_Playing(-1), 0);
  listen(100);
  EXPECT_EQ(listen(100), 0);

  // Stopped, it stays made: it is never made again in a frame. From a point past its end it
  // never starts.
  EXPECT_EQ(platform_->PlayChannel("Theme", 20000, 1, 1), 0);
  EXPECT_EQ(longSyntheses, 1);
  // Played once from a moment before its end, it stops by itself.
  const int tail = platform_->PlayChannel("Theme", 11900, 1, 1);
  ASSERT_GT(tail, 0);
  std::vector<PlatformEvent> events;
  for (int i = 0; i < 50 && Mix_Playing(-1) > 0; ++i) {
    SDL_Delay(20);
    platform_->PollEvents(events);
  }
  EXPECT_EQ(Mix_Playing(-1), 0);
  const int again = platform_->PlayChannel("Theme", 0, 1, 1);
  EXPECT_GT(again, 0);
  EXPECT_NE(again, tail);
  platform_->StopAllSounds();
  EXPECT_EQ(Mix_Playing(-1), 0);
  Mix_SetPostMix(nullptr, nullptr);
}

// A recipe that takes its time, until the test lets it finish.
std::atomic<bool> slowMayFinish{false};
void SynthSlowTone(SoundBuffer& s, const AssetEntry& e) {
  while (!slowMayFinish) SDL_Delay(1);
  SynthTone(s, e);
}

TEST_F(SdlPlatformTest, ASoundNotMadeYetIsSkippedNeverWaitedFor) {
  slowMayFinish = false;
  AssetEntry slow = Entry("Slow", AssetKind::Sound, 1, 1, nullptr);
  slow.synth = SynthSlowTone;
  RegisterAsset(cat_, slow);
  AssetEntry tone = Entry("Tone", AssetKind::Sound, 1, 1, nullptr);
  tone.synth = SynthTone;
  RegisterAsset(cat_, tone);
  platform_->UseCatalogue(cat_);
  int made = 0, queued = 0;
  EXPECT_FALSE(platform_->SoundsMade(made, queued));
  EXPECT_EQ(queued, 2);
  // The sound under way holds nothing up: both are asked for and skipped at once.
  const auto t0 = std::chrono::steady_clock::now();
  platform_->PlaySound("Slow", 1);
  EXPECT_EQ(platform_->PlayChannel("Tone", 0, 1, 1), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(50));
  EXPECT_EQ(Mix_Playing(-1), 0);
  slowMayFinish = true;
  platform_->AwaitSounds();
  EXPECT_TRUE(platform_->SoundsMade(made, queued));
  EXPECT_EQ(made, 2);
  EXPECT_GT(platform_->PlayChannel("Slow", 0, 1, 1), 0);
  EXPECT_GT(platform_->PlayChannel("Tone", 0, 1, 1), 0);
  EXPECT_EQ(platform_->PlayChannel("Unheard", 0, 1, 1), 0) << "a name the catalogue lacks";
  platform_->StopAllSounds();
}

TEST_F(SdlPlatformTest, RunsSilentWithoutAnAudioDevice) {
  platform_.reset();
  const char* driver = SDL_getenv("SDL_AUDIODRIVER");
  const std::string saved = driver ? driver : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  platform_ = std::make_unique<SdlPlatform>(settings_);
  if (saved.empty()) {
    unsetenv("SDL_AUDIODRIVER");
  } else {
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  }
  ASSERT_TRUE(platform_->Ok());
  AssetEntry tone = Entry("Tone", AssetKind::Sound, 1, 1, nullptr);
  tone.synth = SynthTone;
  RegisterAsset(cat_, tone);
  platform_->UseCatalogue(cat_);
  platform_->PlaySound("Tone", 1);
  EXPECT_EQ(platform_->PlayChannel("Tone", 0, 999, 1), 0);
  platform_->SetChannelVolume(1, 1);
  platform_->StopChannel(1);
  platform_->StopAllSounds();
  Draw();
}

TEST_F(SdlPlatformTest, DeviceSettingsKeepToTheirRanges) {
  platform_->SetFrameRate(0);
  EXPECT_EQ(platform_->FrameRate(), 1);
  platform_->SetFrameRate(1000);
  EXPECT_EQ(platform_->FrameRate(), 240);
  platform_->SetFrameRate(120);
  EXPECT_EQ(platform_->FrameRate(), 120);
  const uint64_t start = SDL_GetPerformanceCounter();
  for (int i = 0; i < 7; ++i) platform_->WaitForNextFrame();
  const double seconds = static_cast<double>(SDL_GetPerformanceCounter() - start) / SDL_GetPerformanceFrequency();
  EXPECT_GT(seconds, 0.035) << "six frame periods at least";
  EXPECT_LT(seconds, 0.5);

  const StageInfo s = platform_->Stage();
  EXPECT_EQ(s.stageWidth, 200);
  EXPECT_GT(s.screenWidth, 0);
  EXPECT_GT(s.dpi, 0);
  EXPECT_EQ(s.os, "Linux");
  EXPECT_FALSE(platform_->QuitRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  bool sawQuit = false;
  for (const PlatformEvent& e : Poll()) sawQuit = sawQuit || e.kind == EventKind::Quit;
  EXPECT_TRUE(sawQuit);
  EXPECT_TRUE(platform_->QuitRequested());
}

// Draws the same text twice on one renderer, once with its corner on a whole pixel and once half
// a pixel off, and compares the two copies pixel by pixel: each must show every column and row of
// the glyphs, wherever the corner fell.
void ExpectTextDrawsWholeOffThePixelGrid(const char* videoDriver, const char* renderDriver) {
  // The drivers asked for here are put back afterwards (unset where they were unset), and the
  // folder goes, however the check ends.
  struct Scratch {
    const char* names[2] = {"SDL_VIDEODRIVER", "SDL_RENDER_DRIVER"};
    std::string before[2];
    bool wasSet[2] = {};
    std::string root;
    ~Scratch() {
      for (int i = 0; i < 2; ++i) wasSet[i] ? setenv(names[i], before[i].c_str(), 1) : unsetenv(names[i]);
      if (!root.empty()) std::filesystem::remove_all(root);
    }
  } scratch;
  for (int i = 0; i < 2; ++i) {
    const char* v = getenv(scratch.names[i]);
    scratch.wasSet[i] = v != nullptr;
    scratch.before[i] = v ? v : "";
  }
  setenv("SDL_VIDEODRIVER", videoDriver, 1);
  setenv("SDL_RENDER_DRIVER", renderDriver, 1);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const std::string root = scratch.root = MakeScratchFolder("sdl_text");
  ASSERT_FALSE(root.empty());
  std::filesystem::create_directories(root + "/data");
  SdlSettings settings;
  settings.stageWidth = 200;
  settings.stageHeight = 200;
  settings.prefPath = root + "/pref";
  settings.assetDirs = {root + "/assets"};
  settings.dataDirs = {root + "/data"};
  {
    SdlPlatform platform(settings);
    if (!platform.Ok() || platform.RendererName() != renderDriver) {
      GTEST_SKIP() << "no " << renderDriver << " renderer here";
    }
    AssetCatalogue cat;
    DisplayList display;
    InitDisplayList(display, 8);
    // The floor the text stands on, so the black outline shows.
    DisplayAdd(display, cat, AddSolid(cat, "Floor", 200, 200, 0x808080));
    // White over a black outline, as the game's labels are drawn: a column taken from the wrong
    // texel shows as the two copies meeting.
    struct Copy {
      double x, y;
      int centred;
    } copies[] = {{100, 40, 0}, {100.5, 140.5, 0}, {100, 90, 1}};
    for (const Copy& c : copies) {
      const int outline = DisplayAddText(display), text = DisplayAddText(display);
      for (int h : {outline, text}) {
        DisplaySetText(display, h, "Day 1 / 56");
        display.textSize[h] = 14;
        display.centred[h] = c.centred;
        display.x[h] = c.x + (h == outline ? 1 : 0);
        display.y[h] = c.y + (h == outline ? 1 : 0);
      }
      display.colour[outline] = 0x000000;
      display.colour[text] = 0xFFFFFF;
      display.alpha[text] = 0.5;
    }
    platform.Present(display, cat);
    std::vector<uint32_t> pixels;
    int w = 0, h = 0;
    ASSERT_TRUE(platform.ReadStagePixels(pixels, w, h));
    ASSERT_EQ(w, 200);
    // The box of what differs from the floor in each band of rows, and the box's pixels.
    struct Box {
      int x0 = 200, y0 = 200, x1 = -1, y1 = -1;
    };
    const auto boxOf = [&](int from, int to) {
      Box b;
      for (int y = from; y < to; ++y) {
        for (int x = 0; x < 200; ++x) {
          if ((pixels[static_cast<size_t>(y) * 200 + x] & 0xFFFFFF) != 0x808080) {
            b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x), b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y);
          }
        }
      }
      return b;
    };
    const Box bands[] = {boxOf(20, 70), boxOf(120, 170), boxOf(70, 120)};
    const Box& whole = bands[0];
    ASSERT_GT(whole.x1 - whole.x0, 40) << "the text is drawn";
    const char* copyNames[] = {"", "half a pixel off", "centred"};
    for (int i = 1; i < 3; ++i) {
      const Box& b = bands[i];
      ASSERT_EQ(b.x1 - b.x0, whole.x1 - whole.x0) << copyNames[i];
      ASSERT_EQ(b.y1 - b.y0, whole.y1 - whole.y0) << copyNames[i];
      int differing = 0;
      for (int y = 0; y <= b.y1 - b.y0; ++y) {
        for (int x = 0; x <= b.x1 - b.x0; ++x) {
          const uint32_t p = pixels[static_cast<size_t>(b.y0 + y) * 200 + b.x0 + x];
          const uint32_t q = pixels[static_cast<size_t>(whole.y0 + y) * 200 + whole.x0 + x];
          differing += std::abs(static_cast<int>(Green(p)) - static_cast<int>(Green(q))) > 8 ? 1 : 0;
        }
      }
      EXPECT_EQ(differing, 0) << copyNames[i] << ": the copy differs from the one on whole pixels";
    }
  }
}

TEST(SdlTextPlacement, TextDrawsWholeOffThePixelGridInSoftware) {
  ExpectTextDrawsWholeOffThePixelGrid("offscreen", "software");
}

// Needs a display (xvfb-run -a, or a desktop); skipped without one.
TEST(SdlTextPlacement, TextDrawsWholeOffThePixelGridInOpenGl) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no display for an OpenGL window";
  ExpectTextDrawsWholeOffThePixelGrid("x11", "opengl");
}

TEST(SdlRendererChoice, TheRendererStringNamesTheSoftwareRasterisers) {
  struct Case {
    const char* renderer;
    const char* rasteriser;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", "llvmpipe"}, {"softpipe", "softpipe"}, {"Software Rasterizer swrast", "swrast"},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", ""},  {"AMD Radeon RX 6600 (radeonsi, navi23)", ""}, {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(RasteriserIn(c.renderer), c.rasteriser) << c.renderer;
}

// What OpenGL runs on here, by a window of its own: empty when it cannot be told.
std::string OpenGlRenderer() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return "";
  std::string name;
  if (SDL_Window* w = SDL_CreateWindow("probe", 0, 0, 8, 8, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN)) {
    if (SDL_GLContext gl = SDL_GL_CreateContext(w)) {
      using GetString = const unsigned char* (*)(unsigned);
      const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
      const unsigned char* text = getString ? getString(0x1F01) : nullptr;
      if (text) name = reinterpret_cast<const char*>(text);
      SDL_GL_DeleteContext(gl);
    }
    SDL_DestroyWindow(w);
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return name;
}

// Needs a display (xvfb-run -a, or a desktop); skipped without one. With no renderer asked for,
// an OpenGL that the processor draws gives way to SDL's software renderer and our own fills; a
// graphics card's is kept.
TEST(SdlRendererChoice, NoRendererAskedForTakesTheFasterOne) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no display for an OpenGL window";
  struct Restore {
    const char* names[2] = {"SDL_VIDEODRIVER", "SDL_RENDER_DRIVER"};
    std::string before[2];
    bool wasSet[2] = {};
    ~Restore() {
      for (int i = 0; i < 2; ++i) wasSet[i] ? setenv(names[i], before[i].c_str(), 1) : unsetenv(names[i]);
    }
  } restore;
  for (int i = 0; i < 2; ++i) {
    const char* v = getenv(restore.names[i]);
    restore.wasSet[i] = v != nullptr;
    restore.before[i] = v ? v : "";
  }
  setenv("SDL_VIDEODRIVER", "x11", 1);
  unsetenv("SDL_RENDER_DRIVER");
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::string chosen;
  {
    const ScratchFolder scratch("renderer_choice");
    SdlPlatform platform(ScratchSettings(scratch.path, 200, 200));
    if (!platform.Ok()) GTEST_SKIP() << "no window on the display";
    chosen = platform.RendererName();
  }
  const std::string gl = OpenGlRenderer();
  if (gl.empty()) GTEST_SKIP() << "no OpenGL here";
  if (RasteriserIn(gl).empty()) {
    EXPECT_NE(chosen, "software") << gl;
  } else {
    EXPECT_EQ(chosen, "software") << gl;
  }
}

}  // namespace
