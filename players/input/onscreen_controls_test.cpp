#include "players/input/onscreen_controls.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/assets.h"
#include "platform/headless/game_fixture.h"

namespace {

// An Android build whose stage and device are both `w` x `h`, with the controls built.
struct OnscreenTest : GameTest {
  void Build(int w, int h, double size) {
    g.optDevice = 2;
    g.screenWidth = g.screenDeviceWidth = w;
    g.screenHeight = g.screenDeviceHeight = h;
    g.resX = w / 600.0;
    g.resY = h / 400.0;
    g.screenSize = 6;
    g.optButtonSize = size;
    LoadVirtualControls(g);
  }
  // The flags one left thumb at (dx, dy) from the pad centre sets, as "U", "R", "D", "L" letters.
  std::string PadAt(int dx, int dy) {
    const ControlSpot c = PadCentre(g);
    g.cTouch = {0, 1, 0, 0};
    g.cTouchX[1] = c.x + dx;
    g.cTouchY[1] = c.y + dy;
    VirtualInput(g, 1);
    std::string s;
    if (g.cUp > 0) s += "U";
    if (g.cRight > 0) s += "R";
    if (g.cDown > 0) s += "D";
    if (g.cLeft > 0) s += "L";
    return s;
  }
  double Alpha(int h) { return g.display.alpha[static_cast<size_t>(h)]; }
};

TEST_F(OnscreenTest, ButtonSizeOnePointTwoOnA1200By800Stage) {
  Build(1200, 800, 1.2);
  EXPECT_DOUBLE_EQ(g.buttonResX, 2.4);
  EXPECT_DOUBLE_EQ(g.buttonResY, 2.4);
  EXPECT_EQ(g.buttonIndent, 0);
  EXPECT_EQ(PadCentre(g).x, 264);
  EXPECT_EQ(PadCentre(g).y, 548);
  const int b5 = g.gButton[5];
  EXPECT_NEAR(g.display.x[static_cast<size_t>(b5)], 1068, 1e-9);
  EXPECT_NEAR(g.display.y[static_cast<size_t>(b5)], 672.8, 1e-9);
  EXPECT_EQ(g.display.rotation[static_cast<size_t>(g.gDirection[2])], 90);
  EXPECT_EQ(Alpha(b5), 0);  // hidden until the first reading

  // The arms reach from 15 to 100 design units; at 2.4 that is 36 to 240 pixels.
  struct Case { int dx, dy; const char* flags; } cases[] = {
      {36, 0, "R"},    {35, 0, ""},      {240, 0, "R"},   {241, 0, ""},  {-36, 0, "L"},
      {0, -36, "U"},   {0, 240, "D"},    {48, -48, "UR"},  // inside both arms
      {108, -108, "UR"}, {108, -184, "UR"}, {108, -185, ""},  // diagonal square, half-size 76
      {-108, 108, "DL"}, {0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
    EXPECT_EQ(PadAt(c.dx, c.dy), c.flags);
  }
  // Only the arrows pressed light up; the others rest at half opacity.
  PadAt(-108, 108);
  EXPECT_EQ(Alpha(g.gDirection[3]), 1);
  EXPECT_EQ(Alpha(g.gDirection[4]), 1);
  EXPECT_EQ(Alpha(g.gDirection[1]), 0.5);

  // A button presses within 40 design units (96 pixels) of its centre on both axes.
  const ControlSpot five = ButtonSpot(g, 5);
  g.cTouch = {0, 0, 1, 0};
  g.cTouchX[2] = five.x + 96;
  g.cTouchY[2] = five.y - 96;
  VirtualInput(g, 1);
  EXPECT_EQ(g.keySpace, 1);
  EXPECT_EQ(Alpha(b5), 1);
  g.cTouchX[2] = five.x + 97;
  VirtualInput(g, 1);
  EXPECT_EQ(g.keySpace, 0);
}

TEST_F(OnscreenTest, PadEdgesAtScaleOne) {
  Build(600, 400, 1);
  struct Case { int dx, dy; const char* flags; } cases[] = {
      {15, 0, "R"}, {14, 0, ""}, {101, 0, ""}, {20, -20, "UR"}, {45, -45, "UR"}, {45, -80, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
    EXPECT_EQ(PadAt(c.dx, c.dy), c.flags);
  }
  // The pad answers only the left thumb's slot.
  const ControlSpot c = PadCentre(g);
  g.cTouch = {0, 0, 1, 0};
  g.cTouchX[2] = c.x + 50;
  g.cTouchY[2] = c.y;
  VirtualInput(g, 1);
  EXPECT_EQ(g.cRight, 0);
}

TEST_F(OnscreenTest, TwoThumbsAndTheChordPressAttackAndRun) {
  Build(600, 400, 1);
  const ControlSpot attack = ButtonSpot(g, 1), run = ButtonSpot(g, 3);
  g.cTouch = {0, 0, 1, 2};
  g.cTouchX[2] = attack.x;
  g.cTouchY[2] = attack.y;
  g.cTouchX[3] = run.x;
  g.cTouchY[3] = run.y;
  VirtualInput(g, 1);
  EXPECT_EQ(g.keyA, 1);
  EXPECT_EQ(g.keyZ, 1);
  EXPECT_EQ(g.keyS + g.keyX + g.keySpace, 0);

  g.cTouch = {0, 0, 1, 0};
  g.cTouchX[2] = (attack.x + run.x) / 2.0;
  g.cTouchY[2] = (attack.y + run.y) / 2.0;
  VirtualInput(g, 1);
  EXPECT_EQ(g.keyA, 1);
  EXPECT_EQ(g.keyZ, 1);

  MapKeysToGamepad(g, 0);
  EXPECT_EQ(g.padButtonA[0], 1);
  EXPECT_EQ(g.padButtonZ[0], 1);
  g.keySpace = 1;
  MapKeysToGamepad(g, 0);
  EXPECT_EQ(g.padRightStickX[0], 1);  // Space acts as the gesture control
}

TEST_F(OnscreenTest, AMentalBreakHidesTheControlsAndPressesNothing) {
  Build(600, 400, 1);
  g.pMental[1] = 40;
  const ControlSpot attack = ButtonSpot(g, 1);
  g.cTouch = {0, 1, 2, 0};
  g.cTouchX[1] = PadCentre(g).x + 50;
  g.cTouchY[1] = PadCentre(g).y;
  g.cTouchX[2] = attack.x;
  g.cTouchY[2] = attack.y;
  VirtualInput(g, 1);
  EXPECT_EQ(g.cRight, 0);
  EXPECT_EQ(g.keyA, 0);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(Alpha(g.gDirection[static_cast<size_t>(i)]), 0);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(Alpha(g.gButton[static_cast<size_t>(i)]), 0);
}

TEST_F(OnscreenTest, WideStageOnANarrowerDeviceSquashesTheControls) {
  // A 1280 x 720 phone: the device itself is wide, so nothing is squashed.
  Build(1280, 720, 1);
  EXPECT_DOUBLE_EQ(g.buttonResY, g.buttonResX);
  RemoveVirtualControls(g);
  EXPECT_EQ(g.gButton[5], 0);

  // A wide stage on a 4:3 tablet of 7 inches.
  g.screenDeviceWidth = 1024;
  g.screenDeviceHeight = 768;
  g.screenSize = 7;
  LoadVirtualControls(g);
  EXPECT_DOUBLE_EQ(g.buttonResY, g.buttonResX * 0.9);

  // Very wide iOS screens move both groups 10 units inward.
  RemoveVirtualControls(g);
  g.optDevice = 3;
  g.screenWidth = g.screenDeviceWidth = 1400;
  g.screenHeight = g.screenDeviceHeight = 800;
  LoadVirtualControls(g);
  EXPECT_EQ(g.buttonIndent, 10);

  // A stored Button Size out of range is held to 0.7..1.2.
  RemoveVirtualControls(g);
  g.optButtonSize = 9;
  LoadVirtualControls(g);
  EXPECT_DOUBLE_EQ(g.buttonResX, std::min(g.resX, g.resY) * 1.2);
}

TEST_F(OnscreenTest, ArtIsRegisteredAndPaints) {
  AssetCatalogue cat;
  RegisterOnscreenControlsArt(cat);
  for (const char* name : {"DPad", "Buttons"}) {
    SCOPED_TRACE(name);
    const int i = FindAsset(cat, name);
    ASSERT_GE(i, 0);
    const AssetEntry& e = cat.entries[static_cast<size_t>(i)];
    for (int frame = 1; frame <= e.frames; ++frame) {
      PixelCanvas c;
      PaintAsset(c, e, frame, 1);
      const auto opaque = std::count_if(c.pixels.begin(), c.pixels.end(), [](uint32_t px) { return (px >> 24) > 100; });
      EXPECT_GT(opaque, 500);
    }
  }
  EXPECT_EQ(cat.entries[static_cast<size_t>(FindAsset(cat, "Buttons"))].frames, 5);
}

}  // namespace
