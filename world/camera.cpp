#include "world/camera.h"

#include <algorithm>
#include <cmath>

#include "characters/pose_tables.h"
#include "shell/display_objects.h"
#include "shell/game.h"
#include "shell/helpers.h"

namespace {

constexpr int kDeadFocus = 100;      // the offset aimed at when the focus is no live player
constexpr double kEyeLine = 85;      // the height above the feet that is centred

// Whether slot f is a player of this scene who is still live.
bool LivePlayer(const Game& g, int f) {
  return ScenePlayer(g, f) && g.pActive[f] > 0;
}

// The step toward a target: a share of the gap, never less than one unit.
int CameraStep(int from, int to, double divisor) {
  const int step = TruncInt(std::abs(from - to) / std::max(divisor, 1.0));
  return std::max(step, 1);
}

// Moves `value` by `step` toward `target`; a step that passes the target is taken back.
int StepToward(int value, int target, int step) {
  if (value < target) value += step;
  if (value > target) value -= step;
  return value;
}

// The divisor of the horizontal step: the view hurries after a rider, a runner, a motorcyclist.
double HorizontalDivisor(const Game& g) {
  const double width = g.screenWidth;
  const int u = g.matchPlayer;
  if (u < 1 || u > kMaxPlayers) return width / 30;
  if (g.pAnim[u] == kAnimRiding) {
    const int seat = g.pSeat[u];
    if (ItemTypeOf(g, seat) == kItemMotorcycle) return width / 120;
    return width / 60;
  }
  if (g.pAnim[u] == kAnimWalking && g.pAnimFrame[u] >= kPoseRunFirst && g.pAnimFrame[u] <= kPoseRunLast) {
    return width / 60;
  }
  return width / 30;
}

// Sets a scenery sprite's x or y when the sprite exists in this scene.
void PlaceX(Game& g, int h, double x) {
  if (ValidHandle(g.display, h)) g.display.x[h] = x;
}
void PlaceY(Game& g, int h, double y) {
  if (ValidHandle(g.display, h)) g.display.y[h] = y;
}

// The overlay's opacity for an hour of the day clock: darker the deeper into the night.
double HourOpacity(int hours) {
  double opacity = 0;
  if (hours >= 18 || hours <= 8) opacity = 0.25;
  if (hours >= 20 || hours <= 6) opacity = 0.5;
  if (hours >= 22 || hours <= 4) opacity = 0.75;
  return opacity;
}

}  // namespace

// One camera step: follow the focus, never showing past the place's edges.
void ManageCamera(Game& g) {
  if (g.matchPromo > 0) {
    if (g.promoFoc > 0) g.camFoc = g.promoFoc;
  } else if (g.camTempTim > 0 && LivePlayer(g, g.camTempFoc)) {
    g.camFoc = g.camTempFoc;
  } else {
    g.camFoc = g.matchPlayer;
  }
  if (g.camTempTim > 0) --g.camTempTim;
  const int f = g.camFoc;
  const bool live = LivePlayer(g, f);

  int camX = TruncInt(g.camX);
  g.camOldX = camX;
  g.camTX = live ? TruncInt(g.screenWidth / 2.0 - g.pX[f]) : kDeadFocus;
  camX = StepToward(camX, g.camTX, CameraStep(camX, g.camTX, HorizontalDivisor(g)));
  if (camX > 0) camX = 0;
  if (camX < g.screenWidth - g.arenaWidth) camX = g.screenWidth - g.arenaWidth;
  g.camX = camX;

  int camY = TruncInt(g.camY);
  g.camOldY = camY;
  if (live) {
    // On a table or stepping off one the view keeps to the floor, not the raised feet.
    const bool raised = g.pPlatform[f] > kItemPlatform || g.pAnim[f] == kAnimClimbOff;
    const double y = raised ? g.pGround[f] : g.pY[f];
    g.camTY = TruncInt(g.screenHeight / 2.0 - (y - kEyeLine));
  } else {
    g.camTY = kDeadFocus;
  }
  camY = StepToward(camY, g.camTY, CameraStep(camY, g.camTY, g.screenHeight / 45.0));
  if (camY > 0) camY = 0;
  if (camY < g.screenHeight - g.arenaHeight) camY = g.screenHeight - g.arenaHeight;
  g.camY = camY;

  if (camX != g.camOldX) {
    PlaceX(g, g.gBGClip, camX);
    PlaceX(g, g.gUpperCells, camX);
    PlaceX(g, g.gLowerCells, camX);
    PlaceX(g, g.gBasket, camX + 624);
    PlaceX(g, g.gShower, camX + 148);
  }
  if (camY != g.camOldY) {
    PlaceY(g, g.gBGClip, camY);
    PlaceY(g, g.gUpperCells, camY);
    PlaceY(g, g.gLowerCells, camY + 302);
    PlaceY(g, g.gBasket, camY + 60);
    PlaceY(g, g.gShower, camY + 190);
  }
}

// Lays the day-night overlay over the whole world, at the darkness carried over from before.
void LoadLighting(Game& g) {
  const int h = AddSprite(g, "LightOverlay");
  g.gLighting = h;
  SetPosition(g, h, 0, 0);
  SetScale(g, h, g.resX, g.resY);
  // The tint resets the opacity, so the opacity comes after it.
  ChangeColour(g, h, g.lightR, g.lightG, g.lightB);
  SetAlpha(g, h, g.lightAlpha);
  if (ValidHandle(g.display, h)) g.display.blend[h] = BlendMode::Multiply;
  if (g.lightAlpha <= 0) SetVisible(g, h, false);
}

// One lighting step: the darkness fades toward the present hour's.
void ManageLighting(Game& g) {
  g.lightTarget = HourOpacity(g.gamHours);
  g.lightSpeed = 0.0025;
  if (g.lightAlpha < g.lightTarget) g.lightAlpha += g.lightSpeed;
  if (g.lightAlpha > g.lightTarget) g.lightAlpha -= g.lightSpeed;
  // Whole steps of the fade, so that it comes to rest on its target and not a hair beside it.
  g.lightAlpha = std::round(g.lightAlpha * 1e6) / 1e6;

  const int h = g.gLighting;
  if (!ValidHandle(g.display, h)) return;
  if (g.lightAlpha > 0) {
    if (!g.display.visible[h]) SetVisible(g, h, true);
    SetAlpha(g, h, g.lightAlpha);
  } else if (g.display.visible[h]) {
    SetVisible(g, h, false);
  }
}

// Sets the darkness of the present hour at once, without a fade.
void InstantLighting(Game& g) { g.lightAlpha = HourOpacity(g.gamHours); }
