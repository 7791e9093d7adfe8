/*
 * Places, draws and reads the on-screen arrow pad and the five round buttons. LoadVirtualControls
 * works out the scale and the indent, stores them in the game state and creates the sprites;
 * VirtualInput then tests the touch slots against places computed from those same values and
 * raises the direction and key flags. MapKeysToGamepad copies the flags to a pad port, so it has
 * to run after the read to pass on the current frame.
 */
#include "players/input/onscreen_controls.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/canvas.h"
#include "shell/game.h"
#include "players/input/commands.h"
#include "shell/display_objects.h"
#include "shell/helpers.h"

namespace {

// A computed stage position cut to a whole pixel; the nudge keeps 547.9999... from becoming 547.
int Pixel(double v) { return TruncInt(v + (v >= 0 ? 1e-7 : -1e-7)); }

// The x and y of buttons 1..5 before cutting to pixels.
void ButtonPlace(const Game& g, int button, double& x, double& y) {
  const double bx = g.buttonResX, by = g.buttonResY;
  // Button 5 anchors the set in the bottom right corner. On an 800 by 600 stage at scale 1 without
  // indent it sits at (745, 547), with 4 and 3 beside it at x 670 and 595, and the upper row is
  // shifted about half a step to x 708 and 633 at y 472.
  const double x5 = g.screenWidth - (55 + g.buttonIndent) * bx;
  const double y5 = g.screenHeight - 53 * by;
  const double x2 = x5 - 37 * bx, y2 = y5 - 75 * by;
  switch (button) {
    case 1: x = x2 - 75 * bx; y = y2; break;
    case 2: x = x2; y = y2; break;
    case 3: x = x5 - 150 * bx; y = y5; break;
    case 4: x = x5 - 75 * bx; y = y5; break;
    default: x = x5; y = y5; break;
  }
}

// Presses button i: lights it and raises its key flag.
void PressButton(Game& g, int i) {
  SetAlpha(g, g.gButton[static_cast<size_t>(i)], 1);
  switch (i) {
    case 1: g.keyA = 1; break;
    case 2: g.keyS = 1; break;
    case 3: g.keyZ = 1; break;
    case 4: g.keyX = 1; break;
    default: g.keySpace = 1; break;
  }
}

constexpr int kArrowW = 70, kArrowH = 108;
constexpr double kArrowOriginX = 35, kArrowOriginY = 104;  // the pad centre, below the arrow
constexpr int kButtonSize = 84;

// One arrow of the pad, pointing up from a stem 15 units above the centre to a tip at 100.
void DrawDPad(PixelCanvas& c, const AssetEntry&, int) {
  const double cx = kArrowOriginX, base = kArrowOriginY - 15, tip = kArrowOriginY - 100;
  const double shoulder = kArrowOriginY - 62;
  const double outline[] = {cx, tip, cx + 31, shoulder, cx + 15, shoulder, cx + 15, base,
                            cx - 15, base, cx - 15, shoulder, cx - 31, shoulder};
  const double inner[] = {cx, tip + 7, cx + 23, shoulder - 3, cx + 11, shoulder - 3, cx + 11, base - 4,
                          cx - 11, base - 4, cx - 11, shoulder - 3, cx - 23, shoulder - 3};
  FillPolygon(c, outline, 7, Rgb(0x202830, 200));
  FillPolygon(c, inner, 7, Rgb(0xE8EEF4, 190));
  StrokeLine(c, cx, tip + 14, cx, base - 10, 3, Rgb(0xFFFFFF, 120));
}

// One of the five round buttons, tinted by its job and lettered with its key.
void DrawButtons(PixelCanvas& c, const AssetEntry&, int frame) {
  static constexpr std::array<uint32_t, 6> kTint = {0x808080, 0xC8343A, 0x2F6FD0, 0x3AA052, 0xE0B030, 0x8A4FC0};
  static constexpr std::array<const char*, 6> kLetter = {"", "A", "S", "Z", "X", "SPACE"};
  const int i = frame >= 1 && frame <= 5 ? frame : 1;
  const double mid = kButtonSize / 2.0;
  FillEllipse(c, mid, mid + 2, 39, 39, Rgb(0x000000, 90));
  FillEllipse(c, mid, mid, 38, 38, Rgb(kTint[static_cast<size_t>(i)], 205));
  FillEllipse(c, mid, mid - 8, 28, 22, Rgb(0xFFFFFF, 45));
  StrokeEllipse(c, mid, mid, 37, 37, 3, Rgb(0xFFFFFF, 170));
  // SPACE has five letters and is drawn smaller so that it fits the same disc.
  const double h = i == 5 ? 11 : 30;
  const double w = BlockTextWidth(kLetter[static_cast<size_t>(i)], h, h / 6);
  DrawBlockText(c, kLetter[static_cast<size_t>(i)], mid - w / 2, mid - h / 2, h, h / 6, Rgb(0xFFFFFF, 235));
}

}  // namespace

// Uses the formula that places the arrow sprites, so the touch zones stay under the picture; a
// change to one must be made in the other.
ControlSpot PadCentre(const Game& g) {
  return {Pixel((110 + g.buttonIndent) * g.buttonResX), Pixel(g.screenHeight - 105 * g.buttonResY)};
}

ControlSpot ButtonSpot(const Game& g, int button) {
  double x = 0, y = 0;
  ButtonPlace(g, button, x, y);
  return {Pixel(x), Pixel(y)};
}

void LoadVirtualControls(Game& g) {
  const double size = std::clamp(g.optButtonSize, 0.7, 1.2);
  double bx = std::min(g.resX, g.resY) * size;
  double by = bx;
  const double stageRatio = g.screenHeight > 0 ? static_cast<double>(g.screenWidth) / g.screenHeight : 0;
  const int longSide = std::max(g.screenDeviceWidth, g.screenDeviceHeight);
  const int shortSide = std::min(g.screenDeviceWidth, g.screenDeviceHeight);
  // Without a known device size the device is taken to be shaped like the stage.
  const double deviceRatio = shortSide > 0 ? static_cast<double>(longSide) / shortSide : stageRatio;
  // A wide stage on a squarer device flattens the controls to nine tenths of their height, for
  // example stage ratio 1.78 on device ratio 1.33.
  if (g.optDevice >= 2 && g.optDevice <= 4 && g.screenSize >= 5 && stageRatio >= 1.5 && deviceRatio < 1.5)
    by *= 0.9;
  g.buttonIndent = g.optDevice == 3 && stageRatio >= 1.7 && deviceRatio >= 1.7 ? 10 : 0;
  // ButtonPlace reads the indent and scale from the game state, so they are stored before the
  // button sprites are placed.
  g.buttonResX = bx;
  g.buttonResY = by;
  for (int i = 1; i <= 4; ++i) {
    const int s = AddSprite(g, "DPad");
    g.gDirection[static_cast<size_t>(i)] = s;
    SetFrame(g, s, 1);
    SetScale(g, s, bx, by);
    SetPosition(g, s, (110 + g.buttonIndent) * bx, g.screenHeight - 105 * by);
    // Turns of 0, 90, 180 and 270 degrees about the pad centre make up, right, down and left from
    // one picture.
    if (s > 0) g.display.rotation[static_cast<size_t>(s)] = (i - 1) * 90.0;
    SetAlpha(g, s, 0);
  }
  for (int i = 1; i <= 5; ++i) {
    const int s = AddSprite(g, "Buttons");
    g.gButton[static_cast<size_t>(i)] = s;
    double x = 0, y = 0;
    ButtonPlace(g, i, x, y);
    SetFrame(g, s, i);
    SetScale(g, s, bx, by);
    SetPosition(g, s, x, y);
    SetAlpha(g, s, 0);
  }
}

void RemoveVirtualControls(Game& g) {
  // The references let the zeros reach the arrays, so no id of a removed sprite stays behind.
  for (int& s : g.gDirection) {
    RemoveSprite(g, s);
    s = 0;
  }
  for (int& s : g.gButton) {
    RemoveSprite(g, s);
    s = 0;
  }
}

void VirtualInput(Game& g, int p) {
  p = SafePlayer(p);
  const bool mental = g.pMental[p] > 0;
  const double rest = mental ? 0 : 0.5;
  const double bx = g.buttonResX, by = g.buttonResY;
  // Everything is cleared before the touches are read, so a lifted finger lets go at the next
  // call, and while pMental is above 0 all flags stay 0.
  g.cUp = g.cDown = g.cLeft = g.cRight = 0;
  g.keyA = g.keyS = g.keyZ = g.keyX = g.keySpace = 0;
  for (int i = 1; i <= 4; ++i) SetAlpha(g, g.gDirection[static_cast<size_t>(i)], rest);
  if (g.cTouch[1] > 0 && !mental) {
    const int tx = Pixel(g.cTouchX[1]), ty = Pixel(g.cTouchY[1]);
    const ControlSpot c = PadCentre(g);
    bool up = false, down = false, left = false, right = false;
    // The straight zones run from 15 to 100 units out and 30 to each side, which leaves the centre
    // neutral.
    if (std::abs(tx - c.x) <= 30 * bx) {
      if (c.y - 100 * by <= ty && ty <= c.y - 15 * by) up = true;
      if (c.y + 15 * by <= ty && ty <= c.y + 100 * by) down = true;
    }
    if (std::abs(ty - c.y) <= 30 * by) {
      if (c.x + 15 * bx <= tx && tx <= c.x + 100 * bx) right = true;
      if (c.x - 100 * bx <= tx && tx <= c.x - 15 * bx) left = true;
    }
    // The corner zones press two arrows: with scale 1 and the centre at (110, 495), a touch at
    // (155, 450) is too far aside for either straight zone but hits up and right.
    const int d = Pixel(45 * bx), r = Pixel(32 * by);
    if (ReachedCord(tx, ty, c.x + d, c.y - d, r)) up = right = true;
    if (ReachedCord(tx, ty, c.x + d, c.y + d, r)) right = down = true;
    if (ReachedCord(tx, ty, c.x - d, c.y + d, r)) left = down = true;
    if (ReachedCord(tx, ty, c.x - d, c.y - d, r)) up = left = true;
    const std::array<bool, 5> lit = {false, up, right, down, left};
    for (int i = 1; i <= 4; ++i) {
      if (lit[static_cast<size_t>(i)]) SetAlpha(g, g.gDirection[static_cast<size_t>(i)], 1);
    }
    if (up) g.cUp = 1;
    if (down) g.cDown = 1;
    if (left) g.cLeft = 1;
    if (right) g.cRight = 1;
  }
  const int half = Pixel(40 * bx);
  for (int slot = 2; slot <= 3; ++slot) {
    // The resting alpha is set once, ahead of the touch test, so the buttons rest even with no
    // finger down and slot 3 does not dim what slot 2 has lit.
    if (slot == 2) {
      for (int i = 1; i <= 5; ++i) SetAlpha(g, g.gButton[static_cast<size_t>(i)], rest);
    }
    if (g.cTouch[static_cast<size_t>(slot)] <= 0 || mental) continue;
    const int tx = Pixel(g.cTouchX[static_cast<size_t>(slot)]), ty = Pixel(g.cTouchY[static_cast<size_t>(slot)]);
    for (int i = 1; i <= 5; ++i) {
      const ControlSpot b = ButtonSpot(g, i);
      // Neighbours in a row are 75 units apart and each reaches 40, so a finger midway between two
      // presses both.
      if (ReachedCord(tx, ty, b.x, b.y, half)) PressButton(g, i);
    }
  }
  if (g.cTouch[2] > 0 && !mental) {
    // One thumb between attack and run presses both: the big attack.
    const ControlSpot b1 = ButtonSpot(g, 1), b3 = ButtonSpot(g, 3);
    const int tx = Pixel(g.cTouchX[2]), ty = Pixel(g.cTouchY[2]);
    if (ReachedCord(tx, ty, (b1.x + b3.x) / 2.0, (b1.y + b3.y) / 2.0, Pixel(15 * bx))) {
      PressButton(g, 1);
      PressButton(g, 3);
    }
  }
}

void MapKeysToGamepad(Game& g, int port) {
  if (port < 0 || port > 4) return;
  const auto i = static_cast<size_t>(port);
  // Zeros are copied as well, so a released control also lets go on the pad.
  g.padUp[i] = g.cUp;
  g.padDown[i] = g.cDown;
  g.padLeft[i] = g.cLeft;
  g.padRight[i] = g.cRight;
  g.padButtonA[i] = g.keyA;
  g.padButtonS[i] = g.keyS;
  g.padButtonZ[i] = g.keyZ;
  g.padButtonX[i] = g.keyX;
  // Space, or the fifth button, acts like a push of the right stick: the gesture control.
  g.padRightStickX[i] = g.keySpace;
}

void RegisterOnscreenControlsArt(AssetCatalogue& cat) {
  RegisterAsset(cat, PictureAsset("DPad", AssetKind::Clip, 1, kArrowW, kArrowH, kArrowOriginX, kArrowOriginY,
                                  DrawDPad));
  // The frame number picks the button, so the five frames follow the order of buttons 1 to 5.
  RegisterAsset(cat, PictureAsset("Buttons", AssetKind::Clip, 5, kButtonSize, kButtonSize, kButtonSize / 2.0,
                                  kButtonSize / 2.0, DrawButtons));
}
