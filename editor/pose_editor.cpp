#include "editor/pose_editor.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "characters/depth_sort.h"
#include "characters/dressing.h"
#include "characters/figure_renderer.h"
#include "characters/limb_table.h"
#include "characters/pose_library.h"
#include "editor/edit_select.h"
#include "platform/canvas.h"
#include "players/player_load.h"
#include "players/status.h"
#include "shell/display_objects.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/screens.h"
#include "shell/sound.h"
#include "shell/text.h"

namespace {

constexpr int kFigures = 3;
constexpr int kFrameMode = 0, kPositionMode = 1;
constexpr double kHighlight = 0.1;  // the fade-in opacity a newly selected limb starts from
constexpr double kTurnStep = 5, kMoveStep = 5, kTiltStep = 5;
constexpr double kPickReach = 5;    // how near the pointer must be to a limb's origin
constexpr int kTextSize = 12, kButtonSize = 36;
constexpr int kWhite = 0xFFFFFF, kBlack = 0x000000, kGreen = 0x00FF00, kRed = 0xFF0000;
constexpr double kLineX = 10;       // the left edge of the value lines
constexpr int kFramerTexts = 10;    // the title's text slots this screen writes
// The preview figure's timer: the first frame up to this, the next one after it.
constexpr int kPreviewSwap = 10, kPreviewCycle = 20;
constexpr int kLeadEase = 5, kPreviewEase = 10;

bool Held(double key) { return key > 0; }

// The mode label's centre, 100 design units in from the right edge.
double FramerModeX(const Game& g) { return g.screenWidth - kFramerModeInset * g.resX; }

// The selected figure's frame, kept inside the library.
int CurrentFrame(Game& g) {
  int& f = g.pAnimFrame[g.cycFoc];
  f = std::clamp(f, 0, g.no_frames);
  return f;
}

// Starts the fade-in that marks a limb as just selected.
void Highlight(Game& g, int v, int limb) { g.pLimbAlpha[v][limb] = kHighlight; }

void Click(Game& g) { ProduceSound(g, g.sClick, 0, 0, 1); }

// The texts of one number as the lines show it: whole numbers without a point, no "-0".
void AppendNumber(char* buf, size_t size, size_t& used, double v) {
  if (used >= size) return;
  const int n = std::snprintf(buf + used, size - used, "%.10g", v + 0.0);
  if (n > 0) used = std::min(size - 1, used + static_cast<size_t>(n));
}

void AppendWords(char* buf, size_t size, size_t& used, const char* words) {
  if (used >= size) return;
  const int n = std::snprintf(buf + used, size - used, "%s", words);
  if (n > 0) used = std::min(size - 1, used + static_cast<size_t>(n));
}

// Shows slot `slot` with `text`, rebuilding the slot's kept string only when the text changed.
void ShowLine(Game& g, int slot, const char* text, double x, double y, int centred, int size,
              int colour) {
  std::string& kept = g.framerText[slot];
  if (kept != text) kept.assign(text);
  DisplayText(g, slot, kept, TruncInt(x), TruncInt(y), centred, fontComic, size, 1, colour, kBlack, 100);
}

// A value line: a run of words and numbers in turn, starting with words.
struct Line {
  char buf[160];
  size_t used = 0;
  Line& Words(const char* w) { AppendWords(buf, sizeof buf, used, w); return *this; }
  Line& Number(double v) { AppendNumber(buf, sizeof buf, used, v); return *this; }
  Line() { buf[0] = 0; }
};

// Minus and plus step the selected figure's frame, wrapping round the library.
void StepFrames(Game& g) {
  const int step = Held(g.keySpace) ? 10 : 1;
  int& f = g.pAnimFrame[g.cycFoc];
  if (Held(g.keyMinus) && g.keytim == 0) {
    f -= step;
    g.keytim = 2;
  }
  if (Held(g.keyPlus) && g.keytim == 0) {
    f += step;
    g.keytim = 2;
  }
  if (f < 0) f = g.no_frames;
  if (f > g.no_frames) f = 0;
}

// Keys 1 to 4: copy the frame, and paste the clipboard whole, its upper or its lower body.
void CopyAndPaste(Game& g, int f) {
  for (int key = 1; key <= 4; ++key) {
    if (!Held(g.keyNum[key]) || g.keytim != 0) continue;
    if (key == 1) {
      g.frameClipboard = f;
    } else {
      CopyFrame(g, std::clamp(g.frameClipboard, 0, g.no_frames), f, key - 2);
    }
    Click(g);
    g.keytim = 10;
  }
}

// A with Left or Right tilts the whole selected figure.
void TiltFigure(Game& g) {
  if (!Held(g.keyA)) return;
  if (Held(g.cLeft)) g.pA[g.cycFoc] -= kTiltStep;
  if (Held(g.cRight)) g.pA[g.cycFoc] += kTiltStep;
}

// FRAME mode: the keys that change the selected limb of frame f.
void EditLimb(Game& g, int f) {
  const int limb = std::clamp(g.foc, 1, kNoLimbs);
  g.foc = limb;
  const bool left = Held(g.cLeft), right = Held(g.cRight), up = Held(g.cUp), down = Held(g.cDown);
  if (Held(g.keyDelete)) {
    g.frameX[f][limb] = 0;
    g.frameY[f][limb] = 0;
    g.frameA[f][limb] = 0;
    g.frameS[f][limb] = 100;
  }
  if (Held(g.keyP)) {
    if (left) g.frameX[f][limb] -= 1;
    if (right) g.frameX[f][limb] += 1;
    if (up) g.frameY[f][limb] -= 1;
    if (down) g.frameY[f][limb] += 1;
  }
  if (!Held(g.keyS) && !Held(g.keyP) && !Held(g.keyZ) && !Held(g.keyA)) {
    // The trunk turns with the keys, the arms and legs the other way, so each swings as it looks.
    const double sense = limb <= kHead ? 1 : -1;
    if (left) g.frameA[f][limb] -= sense * kTurnStep;
    if (right) g.frameA[f][limb] += sense * kTurnStep;
    if ((up || down) && g.keytim == 0) {
      g.foc = up ? (limb == 1 ? kNoLimbs : limb - 1) : (limb == kNoLimbs ? 1 : limb + 1);
      g.keytim = 5;
      Highlight(g, g.cycFoc, g.foc);
    }
  }
  if (Held(g.keyD) && g.keytim == 0) {
    FlipLimbTree(g, f, g.foc);
    Click(g);
    g.keytim = 10;
  }
  if (Held(g.keyF) && g.keytim == 0) {
    StepLimbView(g, f, g.foc);
    Click(g);
    g.keytim = g.foc == kRightHand || g.foc == kLeftHand ? 2 : 5;
  }
  if (Held(g.keyS)) {
    if (left || down) g.frameS[f][g.foc] -= 1;
    if (right || up) g.frameS[f][g.foc] += 1;
  }
  if (Held(g.keyZ) && (left || right || up || down) && g.keytim == 0) {
    ChangeLimbZ(g, f, g.foc, left || down ? -1 : 1);
    Click(g);
    g.keytim = 5;
  }
}

// POSITION mode: the keys that place, turn and sort the selected figure.
void PlaceFigure(Game& g) {
  const int v = g.cycFoc;
  const bool left = Held(g.cLeft), right = Held(g.cRight), up = Held(g.cUp), down = Held(g.cDown);
  if (Held(g.keyDelete)) {
    g.pX[1] = g.screenWidth / 2.0;
    g.pY[1] = g.screenHeight / 2.0 + 100;
    g.pX[3] = g.screenWidth / 2.0 + 50;
    g.pY[3] = g.screenHeight / 2.0 + 100;
  }
  if (!Held(g.keyZ) && !Held(g.keyA)) {
    if (left) g.pX[v] -= kMoveStep;
    if (right) g.pX[v] += kMoveStep;
    if (up) g.pY[v] -= kMoveStep;
    if (down) g.pY[v] += kMoveStep;
  }
  if (Held(g.keyD) && g.keytim == 0) {
    g.pDir[v] = g.pDir[v] < 0 ? 1 : -1;
    Click(g);
    g.keytim = 10;
  }
  if (Held(g.keyZ) && g.keytim == 0) {
    if (left || down) g.pZ[v] -= 1;
    if (right || up) g.pZ[v] += 1;
  }
}

// While the button is held: a press on another figure's hips selects that figure, then a press on
// one of the selected figure's limbs selects that limb.
void PickWithMouse(Game& g) {
  if (g.cClick <= 0) return;
  const double px = g.cPointerX, py = g.cPointerY;
  const int was = g.cycFoc;
  for (int v = 1; v <= kFigures; ++v) {
    if (v == was) continue;
    const int hips = g.pLimb[v][kHips];
    if (!ValidHandle(g.display, hips)) continue;
    if (ReachedCord(px, py, g.display.x[hips], g.display.y[hips], kPickReach)) g.cycFoc = v;
  }
  if (g.cycFoc != was) {
    for (int limb = 1; limb <= kNoLimbs; ++limb) Highlight(g, g.cycFoc, limb);
  }
  g.oldFoc = g.foc;
  for (int limb = 1; limb <= kNoLimbs; ++limb) {
    const int sprite = g.pLimb[g.cycFoc][limb];
    if (!ValidHandle(g.display, sprite)) continue;
    if (ReachedCord(px, py, g.display.x[sprite], g.display.y[sprite], kPickReach)) g.foc = limb;
  }
  if (g.foc != g.oldFoc) {
    Highlight(g, g.cycFoc, g.foc);
    if (g.keytim == 0) {
      Click(g);
      g.keytim = 5;
    }
  }
}

// The mode label and "SAVE" answer a press near them.
void PressButtons(Game& g) {
  if (g.cClick <= 0 || g.keytim != 0) return;
  const double px = g.cPointerX, py = g.cPointerY;
  const double reach = kFramerButtonReach * g.resX;
  if (ReachedCord(px, py, FramerModeX(g), kFramerModeY * g.resY, reach)) {
    Click(g);
    g.keytim = 10;
    g.optEditMode = g.optEditMode == kFrameMode ? kPositionMode : kFrameMode;
  } else if (ReachedCord(px, py, g.screenWidth / 2.0, kFramerSaveY * g.resY, reach)) {
    Click(g);
    g.keytim = 50;
    SaveFrames(g);
  }
}

// The value lines of the selected limb and figure, the mode label and "SAVE".
void WriteTexts(Game& g, int f) {
  g.foc = std::clamp(g.foc, 1, kNoLimbs);
  const int limb = g.foc, v = g.cycFoc;
  // The lines are laid out on the design space like every other screen's, so that their scaled
  // type keeps its spacing on any stage.
  const double x = kLineX * g.resX, y = g.resY;
  ShowLine(g, 1, Line().Words("Frame: ").Number(f).buf, x, 10 * y, 0, kTextSize, kWhite);
  ShowLine(g, 2, Line().Words("Limb: ").Words(g.limbName[limb].c_str()).Words(" (").Number(g.frameF[f][limb])
                     .Words(")").buf, x, 30 * y, 0, kTextSize, kWhite);
  ShowLine(g, 3, Line().Words("X: ").Number(g.frameX[f][limb]).Words(" Y: ").Number(g.frameY[f][limb]).buf,
           x, 50 * y, 0, kTextSize, kWhite);
  ShowLine(g, 4, Line().Words("Angle: ").Number(g.frameA[f][limb]).Words(" Dir: ").Number(g.frameD[f][limb]).buf,
           x, 70 * y, 0, kTextSize, kWhite);
  ShowLine(g, 5, Line().Words("Scale: ").Number(g.frameS[f][limb]).Words("% Z: ").Number(g.frameZ[f][limb]).buf,
           x, 90 * y, 0, kTextSize, kWhite);
  if (g.optEditMode == kPositionMode) {
    ShowLine(g, 7, Line().Words("Angle: ").Number(g.pA[v]).Words(" Z: ").Number(g.pZ[v]).buf, x, 130 * y, 0,
             kTextSize, kWhite);
    ShowLine(g, 6, Line().Words("EnemyX: ").Number(g.pX[3] - g.pX[1]).Words(" EnemyY: ").Number(g.pY[3] - g.pY[1])
                       .buf, x, 170 * y, 0, kTextSize, kWhite);
  }
  ShowLine(g, 9, g.optEditMode == kPositionMode ? "POSITION" : "FRAME", FramerModeX(g), kFramerModeY * y, 1,
           kButtonSize, kGreen);
  ShowLine(g, 10, "SAVE", g.screenWidth / 2.0, kFramerSaveY * g.resY, 1, kButtonSize, kRed);
}

// The three figures: the lead and its partner in their own frames, the middle one previewing the
// lead's frame and the one after it in turn.
void DrawFigures(Game& g) {
  for (int v = 1; v <= kFigures; ++v) {
    g.pTransition[v] = kLeadEase;
    if (v == 2) {
      const int lead = std::clamp(g.pAnimFrame[1], 0, g.no_frames);
      g.pTransition[v] = kPreviewEase;
      g.pAnimFrame[v] = g.pAnimTim[v] <= kPreviewSwap ? lead : (lead >= g.no_frames ? 0 : lead + 1);
      if (g.pAnimTim[v] > kPreviewCycle) g.pAnimTim[v] = 0;
      ++g.pAnimTim[v];
    }
    g.pAnimFrame[v] = std::clamp(g.pAnimFrame[v], 0, g.no_frames);
    g.pFilterZ[v] = g.pZ[v];
    RenderFrame(g, v);
    FacialExpressions(g, v);
  }
}

// Takes the screen's sprites down and opens the next screen.
void LeaveFramer(Game& g) {
  RemoveSprite(g, g.gGrid);
  g.gGrid = 0;
  for (int v = 1; v <= kFigures; ++v) {
    for (int limb = 1; limb <= kNoLimbs; ++limb) {
      RemoveSprite(g, g.pLimb[v][limb]);
      g.pLimb[v][limb] = 0;
    }
  }
  DetachHandler(g);
  Redirect(g);
}

// The backdrop: a dark board ruled every 20 units, every 100 a brighter line.
void PaintGrid(PixelCanvas& c, const AssetEntry& e, int) {
  ClearCanvas(c, Rgb(0x1C2026));
  for (int x = 0; x <= e.width; x += 20) {
    const bool major = x % 100 == 0;
    FillRect(c, x - (major ? 0.75 : 0.4), 0, major ? 1.5 : 0.8, e.height, Rgb(major ? 0x4E5866 : 0x2E343D));
  }
  for (int y = 0; y <= e.height; y += 20) {
    const bool major = y % 100 == 0;
    FillRect(c, 0, y - (major ? 0.75 : 0.4), e.width, major ? 1.5 : 0.8, Rgb(major ? 0x4E5866 : 0x2E343D));
  }
}

}  // namespace

void FlipLimbTree(Game& g, int frame, int limb) {
  if (frame < 0 || frame > g.no_frames || limb < 1 || limb > kNoLimbs) return;
  std::array<bool, kLimbRows> below{};
  below[limb] = true;
  // Parents come before their children, so one pass in limb order finds the whole subtree.
  for (int l = limb; l <= kNoLimbs; ++l) {
    const int parent = g.limbParent[l];
    if (l != limb && (parent < 1 || parent > kNoLimbs || !below[parent])) continue;
    below[l] = true;
    int& d = g.frameD[frame][l];
    d = d < 0 ? 1 : -1;
  }
}

void StepLimbView(Game& g, int frame, int limb) {
  if (frame < 0 || frame > g.no_frames || limb < 1 || limb > kNoLimbs) return;
  const int top = std::max(1, g.limbFrames[limb]);
  int& f = g.frameF[frame][limb];
  f = f + 1 > top || f < 1 ? 1 : f + 1;
}

void OpenFramerScreen(Game& g) {
  ScreenPrologue(g, kScreenFramer);
  g.gotim = 0;
  g.keytim = 10;
  PlayTheme(g, 0, 0, 0);
  ClearDepthList(g);
  g.optEditMode = kFrameMode;
  g.cycFoc = 1;
  g.foc = g.oldFoc = 1;
  g.no_plays = kFigures;
  for (int v = 1; v <= kFigures; ++v) {
    g.pChar[v] = v;
    LoadPlayer(g, v);
  }
  // The partner faces the lead from close by, where Backspace returns it.
  g.pX[3] = g.pOldX[3] = g.pTX[3] = g.pStagger[3] = g.screenWidth / 2.0 + 50;
  g.camX = g.camY = 0;
  g.gGrid = AddSprite(g, "Grid");
  SetScale(g, g.gGrid, g.resX, g.resY);
  LogEntity(g, g.gGrid, 1);
  if (g.no_textfields < kFramerTexts) LoadTextFields(g, kFramerTexts);
  for (std::string& text : g.framerText) text.clear();
  AttachHandler(g, FramerScreen);
}

void FramerScreen(Game& g) {
  ResetText(g);
  if (g.keytim > 0) --g.keytim;
  StepFrames(g);
  const int f = CurrentFrame(g);
  CopyAndPaste(g, f);
  TiltFigure(g);
  if (g.optEditMode == kFrameMode) {
    EditLimb(g, f);
  } else {
    PlaceFigure(g);
  }
  PickWithMouse(g);
  PressButtons(g);
  WriteTexts(g, CurrentFrame(g));
  DrawFigures(g);
  DepthSorting(g);
  ++g.gotim;
  if (g.cClick < 0) g.cClick = 0;
  if (g.cExit > 0) {
    ProduceSound(g, g.sBack, 0, 0, 1);
    g.screen = kScreenTitles;
  }
  if (g.screen != kScreenFramer) LeaveFramer(g);
}

void RegisterPoseEditorScreens(Game& g) {
  RegisterScreen(g, kScreenFramer, OpenFramerScreen);
  RegisterScreen(g, kScreenEditSelect, OpenEditSelectScreen);
}

void RegisterPoseEditorArt(AssetCatalogue& cat) {
  RegisterAsset(cat, PictureAsset("Grid", AssetKind::Bitmap, 1, 600, 400, 0, 0, PaintGrid));
}
