#include "characters/figure_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "characters/costume.h"
#include "characters/dressing.h"
#include "characters/limb_table.h"
#include "characters/pose_library.h"
#include "characters/pose_tables.h"
#include "shell/display_objects.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/screen_codes.h"

namespace {

constexpr double kDegrees = std::numbers::pi / 180;
constexpr double kRestOffsetY = -85;
constexpr double kBreathDepth = 0.5;
constexpr int kLongestBreath = 30;
constexpr double kLimbFadeStep = 0.05;
constexpr double kBaggyDepth = 100;
constexpr double kArmBehindDepth = 1000;
constexpr int kOpenGrip = 5;  // balls and most food: the hand stays open round them

const std::string kPattern = "Pattern", kShirt = "Shirt", kShorts = "Shorts", kShoe = "Shoe",
                  kSleeve = "Sleeve", kGlove = "Glove", kHair = "Hair", kHat = "Hat", kBeard = "Beard",
                  kEyebrows = "Eyebrows", kMouth = "Mouth", kBlood = "Blood";

// The sub-part of each limb graphic that turns its view with the limb; the forearms have only
// one view and the head's parts follow its view instead.
const std::string* const kFramePart[kLimbRows] = {
    nullptr, &kPattern, &kShirt, nullptr, &kShorts, &kShoe, &kShorts, &kShoe,
    &kSleeve, nullptr,  &kGlove, &kSleeve, nullptr, &kGlove,
};

struct HeadPart {
  const std::string* name;
  int slot;
};
const HeadPart kHeadParts[3] = {{&kHair, kSlotHair}, {&kBeard, kSlotBeard}, {&kHat, kSlotHeadwear}};

bool LowerBodyLimb(int limb) { return UpperBodyLimb(limb) == 0; }

// Moves the breathing offset one step toward the target of the cycle.
void Breathe(Game& g, int v) {
  double target = 0;
  if (g.pDead[v] == 0) {
    ++g.pBreatheTim[v];
    if (g.pBreatheTim[v] > g.pBreatheSpeed[v] / 2.0) target = kBreathDepth;
    if (g.pBreatheTim[v] > g.pBreatheSpeed[v]) {
      if (g.pBreatheSpeed[v] < kLongestBreath) g.pBreatheSpeed[v] += Rnd(g, 0, 1);
      g.pBreatheTim[v] = 0;
    }
  }
  // A cycle of a frame or two still breathes by whole half-breaths, never by a division by zero.
  const double step = kBreathDepth / std::max(g.pBreatheSpeed[v] / 2.0, 1.0);
  if (g.pBreathe[v] < target) g.pBreathe[v] += step;
  if (g.pBreathe[v] > target) g.pBreathe[v] -= step;
}

// Eases one limb toward row `f` of the pose tables, turning the shorter way round.
void EaseLimb(Game& g, int v, int limb, int f, int transition) {
  double& a = g.pLimbA[v][limb];
  if (a >= 360) {
    a -= 360;
  } else if (a <= -360) {
    a += 360;
  }
  double target = g.frameA[f][limb] + g.pLimbOffsetA[v][limb];
  if (a < target - 180) {
    target -= 360;
  } else if (a >= target + 180) {
    target += 360;
  }
  a = SmoothTransition(a, target, transition);
  g.pLimbX[v][limb] = SmoothTransition(g.pLimbX[v][limb], g.frameX[f][limb], transition);
  const double y = g.frameY[f][limb] + (limb == kHips ? g.pOffsetY[v] : 0);
  g.pLimbY[v][limb] = SmoothTransition(g.pLimbY[v][limb], y, transition);
  g.pLimbS[v][limb] = SmoothTransition(g.pLimbS[v][limb], g.frameS[f][limb], transition);
}

// The clip frame a limb shows for pose value `frame`: the right hand closes round a weapon held
// in it, and the face shuts its eyes during a blink.
int ClipFrame(const Game& g, int v, int limb, int frame) {
  if (limb == kRightHand) {
    const int w = g.pHolding[v];
    if (w > 0 && w <= kMaxWeapons && g.weapWear[w] == 0) {
      if (frame == 1 || frame == 8) frame = 6;
      if (frame == 6 && g.weapHold[std::clamp(g.weapType[w], 0, kWeaponTypes)] == kOpenGrip) frame = 1;
      if (frame == 2) frame = 7;
    }
  } else if (limb == kHead && frame == 2 && g.pBlinkTim[v] > 0) {
    frame = 3;
  }
  return frame;
}

// Shows a new clip frame on a limb and keeps its sub-parts in step with it.
void ShowClipFrame(Game& g, int v, int limb, int frame) {
  const int sprite = g.pLimb[v][limb];
  const int old = g.pLimbOldFrame[v][limb];
  SetFrame(g, sprite, frame);
  if (const std::string* part = kFramePart[limb]) SetFrame(g, ChildPart(g, sprite, *part), frame);
  if (limb == kHead && (old < 1 || (old == 1) != (frame == 1))) {
    const int chr = g.pChar[v], coz = g.pCostume[v];
    for (const HeadPart& p : kHeadParts) {
      const int value = g.charLimb[chr][coz][p.slot];
      if (value <= 0) continue;
      SetFrame(g, ChildPart(g, sprite, *p.name), AccessoryFrame(p.slot, value, frame));
    }
    // The face is painted as parts over the head, so the back view hides them.
    for (const std::string* face : {&kEyebrows, &kMouth, &kBlood}) {
      SetVisible(g, ChildPart(g, sprite, *face), frame != 1);
    }
  }
  g.pLimbOldFrame[v][limb] = frame;
}

// The direction (cos, sin) of bind heading `heading` of a limb, worked out again only when the
// heading changed: a figure holding a pose keeps its headings however it breathes or walks.
void BindDirection(Game& g, int v, int limb, double heading, double& c, double& s) {
  double& cs = g.pBindCos[v][limb];
  double& sn = g.pBindSin[v][limb];
  // A direction has length 1, so the zeros a slot starts with are never taken for one.
  if (g.pBindHeading[v][limb] != heading || cs * cs + sn * sn < 0.5) {
    cs = std::cos((heading - 90) * kDegrees);
    sn = std::sin((heading - 90) * kDegrees);
    g.pBindHeading[v][limb] = heading;
  }
  c = cs;
  s = sn;
}

// What a figure's placing depends on, with where its limb sprites stand now: when both are as
// they were after the last placing, placing again would change nothing.
void PlacingKey(const Game& g, int v, const std::array<int, kLimbRows>& shown, int dir, double scale,
                std::array<double, kPoseKeyFields>& key) {
  const double figure[kPoseFigureFields] = {g.camX, g.camY, g.pX[v], g.pY[v], g.pBounce[v], g.pBreathe[v],
                                            g.pA[v], static_cast<double>(dir), scale, g.pLimbScale[v][kBody]};
  std::copy(std::begin(figure), std::end(figure), key.begin());
  const DisplayList& d = g.display;
  for (int limb = 1; limb <= kNoLimbs; ++limb) {
    const int sprite = g.pLimb[v][limb];
    const bool valid = ValidHandle(d, sprite);
    double* k = key.data() + kPoseFigureFields + kPoseLimbFields * (limb - 1);
    k[0] = shown[limb];
    k[1] = g.pLimbA[v][limb];
    k[2] = g.pLimbX[v][limb];
    k[3] = g.pLimbY[v][limb];
    k[4] = g.pLimbS[v][limb];
    k[5] = g.pLimbWidth[v][limb];
    k[6] = sprite;
    // A sprite made again under the same handle has a new version, and one that dressing
    // resized or anything else moved no longer stands as it was placed.
    k[7] = valid ? d.version[sprite] : -1.0;
    k[8] = valid ? d.x[sprite] : 0;
    k[9] = valid ? d.y[sprite] : 0;
    k[10] = valid ? d.rotation[sprite] : 0;
    k[11] = valid ? d.scaleX[sprite] : 0;
    k[12] = valid ? d.scaleY[sprite] : 0;
  }
}

// Hangs every limb on its parent from the hips down and sets each limb sprite's position,
// rotation and size.
void PlaceLimbs(Game& g, int v, const std::array<int, kLimbRows>& shown, int dir, double scale) {
  // Where each limb was placed in this call, for its children to hang from.
  std::array<double, kLimbRows> placedX{}, placedY{}, placedRotation{};
  for (int limb = 1; limb <= kNoLimbs; ++limb) {
    const int sprite = g.pLimb[v][limb];
    const int f = shown[limb];
    double x, y, base;
    if (limb == kHips) {
      x = g.camX + g.pX[v];
      y = g.camY + g.pY[v] - g.pBounce[v] + g.pBreathe[v];
      base = g.pA[v] * dir;
    } else {
      const int p = g.limbParent[limb];
      const int variant = BindVariant(g, f, limb);
      double heading = g.limbBindAngle[limb][variant] * dir;
      if (g.frameD[f][p] == -1) heading = -heading;
      heading += placedRotation[p];
      const double distance = g.limbBindDistance[limb][variant] + g.pBreathe[v] * g.limbBreathe[limb];
      const double reach = distance * (scale / 100) * (g.pLimbS[v][p] / 100);
      double c, s;
      BindDirection(g, v, limb, heading, c, s);
      double dx = c * reach;
      if (limb == kRightBicep || limb == kLeftBicep) dx *= (100 + g.pLimbScale[v][kBody]) / 200;
      const double dy = s * reach;
      x = placedX[p] + dx;
      y = placedY[p] + dy;
      base = placedRotation[p];
    }
    const int d = g.frameD[f][limb] == -1 ? -1 : 1;
    x += g.pLimbX[v][limb] * dir;
    y += g.pLimbY[v][limb] / 100 * scale;
    const double rotation = base + g.pLimbA[v][limb] * dir * d;
    placedX[limb] = x;
    placedY[limb] = y;
    placedRotation[limb] = rotation;

    const double size = g.pLimbS[v][limb] / 100;
    const double across = (limb == kHead ? scale / 100 : g.pLimbWidth[v][limb]) * size * dir * d;
    if (ValidHandle(g.display, sprite)) {
      g.display.x[sprite] = x;
      g.display.y[sprite] = y;
      g.display.rotation[sprite] = rotation;
      g.display.scaleX[sprite] = across;
      // The head keeps the height dressing gave it: its size changes only its width.
      if (limb != kHead) g.display.scaleY[sprite] = scale / 100 * size;
    }
  }
}

}  // namespace

double SmoothTransition(double current, double target, int transition) {
  const double result = current + (target - current) / std::max(transition, 1);
  return std::fabs(result - target) < 1 ? target : result;
}

void SharpTransition(Game& g, int player, int limb, int frame) {
  const int f = PoseFrame(g, frame);
  g.pLimbA[player][limb] = g.frameA[f][limb] + g.pLimbOffsetA[player][limb];
  g.pLimbX[player][limb] = g.frameX[f][limb];
  g.pLimbY[player][limb] = g.frameY[f][limb] + (limb == kHips ? g.pOffsetY[player] : 0);
  g.pLimbS[player][limb] = g.frameS[f][limb];
}

void SnapToPose(Game& g, int player, int frame) {
  g.pAnimFrame[player] = frame;
  for (int limb = 1; limb <= g.no_limbs; ++limb) SharpTransition(g, player, limb, frame);
}

void RenderFrame(Game& g, int v) {
  Breathe(g, v);

  const int mainFrame = g.pAnimFrame[v];
  const int upper = g.pUpperFrame[v], lower = g.pLowerFrame[v];
  const int dir = g.pDir[v] < 0 ? -1 : 1;
  const int transition = g.pTransition[v];
  const int imitated = g.pImitateZ[v] > 0 ? PoseFrame(g, g.pImitateZ[v]) : -1;
  double scale = g.pScale[v];

  if (upper == kPoseSquatting) {
    g.pLimbZ[v][kRightForearm] -= kArmBehindDepth;
    g.pLimbZ[v][kRightHand] -= kArmBehindDepth;
  }
  const bool baggy = FindBagginess(g, v) == 2;

  // Each limb's pose frame this call, chosen and eased to first, limb by limb.
  std::array<int, kLimbRows> shown{};
  for (int limb = 1; limb <= kNoLimbs; ++limb) {
    const int sprite = g.pLimb[v][limb];
    if (g.screen == kScreenEditor) {
      // The editor's sliders change the costume while it is shown.
      ApplyCostume(g, v, limb, g.pChar[v], g.pCostume[v]);
      scale = g.pScale[v];
      if (v == 2 && g.screenPage > 30) ChangeColour(g, sprite, 0, 1, 0);
    }
    if (g.screen == kScreenEditor || g.screen == kScreenFramer) {
      double& fade = g.pLimbAlpha[v][limb];
      if (fade < 1) fade = std::min(1.0, fade + kLimbFadeStep);
      SetAlpha(g, sprite, fade);
    }

    int frame = mainFrame;
    if (LowerBodyLimb(limb) && lower > 0) frame = lower;
    if (!LowerBodyLimb(limb) && upper > 0) frame = upper;
    if (g.pLimbFrame[v][limb] > 0) frame = g.pLimbFrame[v][limb];
    const int f = PoseFrame(g, frame);
    shown[limb] = f;

    if (transition > 1) {
      EaseLimb(g, v, limb, f, transition);
    } else {
      SharpTransition(g, v, limb, f);
    }
    g.pLimbFrame[v][limb] = 0;
    g.pLimbOffsetA[v][limb] = 0;
  }

  // A figure whose pose, place, size and camera are all as when it was last placed stands where
  // it stood; the editor re-dresses its figure every frame, so there it is always placed.
  std::array<double, kPoseKeyFields> key;
  PlacingKey(g, v, shown, dir, scale, key);
  if (key != g.pPlacedPose[v] || g.screen == kScreenEditor) {
    PlaceLimbs(g, v, shown, dir, scale);
    PlacingKey(g, v, shown, dir, scale, g.pPlacedPose[v]);
  }

  for (int limb = 1; limb <= kNoLimbs; ++limb) {
    const int f = shown[limb];
    const int clip = ClipFrame(g, v, limb, g.frameF[f][limb]);
    if (clip != g.pLimbOldFrame[v][limb]) ShowClipFrame(g, v, limb, clip);

    double adjustment = g.pLimbZ[v][limb];
    if (baggy) {
      const bool leg = limb == kHips || (limb >= kRightThigh && limb <= kLeftFoot);
      const bool armBehind = limb >= kRightBicep && g.frameZ[f][limb] < g.frameZ[f][kLeftThigh] &&
                             g.frameZ[f][limb] < g.frameZ[f][kBody];
      if (leg || armBehind) adjustment -= kBaggyDepth;
    }
    const double order = imitated >= 0 ? g.frameZ[imitated][limb] : g.frameZ[f][limb];
    const int id = g.pLimbID[v][limb];
    if (id > 0 && id < static_cast<int>(g.unsortedEntities.size())) {
      g.unsortedEntities[id].displayZ = std::trunc(g.pFilterZ[v] * 1000 + adjustment) + order;
    }
    g.pLimbZ[v][limb] = 0;
  }

  g.pOldUpperFrame[v] = upper;
  g.pUpperFrame[v] = g.pLowerFrame[v] = 0;
  g.pImitateZ[v] = 0;
  g.pOffsetY[v] = kRestOffsetY;
}

void UpdateCostume(Game& g, int player, int chr, int coz) {
  g.pCostume[player] = coz;
  for (int limb = 1; limb <= kNoLimbs; ++limb) {
    ReplaceLimb(g, player, limb, g.charLimb[chr][coz][limb]);
    ApplyCostume(g, player, limb, chr, coz);
  }
  RenderFrame(g, player);
}
