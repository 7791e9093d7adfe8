#include "shell/frontend/controls_screen.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/assets.h"
#include "platform/canvas.h"
#include "platform/display_list.h"
#include "players/input/calibration.h"
#include "players/input/gamepads.h"
#include "shell/display_objects.h"
#include "shell/frontend/menu.h"
#include "shell/game.h"
#include "shell/go_codes.h"
#include "shell/screens.h"
#include "shell/sound.h"
#include "shell/stores.h"
#include "shell/text.h"

namespace {

constexpr int kDiagramWidth = 600, kDiagramHeight = 400;
constexpr int kDiagramFrames = 22;

// Where each asked control sits on the painted pad, and what the diagram says for it.
struct DiagramStep {
  double x, y;
  const char* prompt;
};
constexpr DiagramStep kSteps[kDiagramFrames + 1] = {
    {0, 0, ""},
    {190, 180, "PRESS UP"},
    {190, 240, "PRESS DOWN"},
    {160, 210, "PRESS LEFT"},
    {220, 210, "PRESS RIGHT"},
    {410, 240, "PRESS RUN"},
    {440, 210, "PRESS PICK UP"},
    {380, 210, "PRESS ATTACK"},
    {410, 180, "PRESS GRAPPLE"},
    {180, 110, "PRESS LEFT SHOULDER"},
    {420, 110, "PRESS RIGHT SHOULDER"},
    {180, 85, "PULL LEFT TRIGGER"},
    {420, 85, "PULL RIGHT TRIGGER"},
    {240, 280, "PUSH LEFT STICK LEFT"},
    {240, 280, "PUSH LEFT STICK UP"},
    {240, 280, ""},
    {360, 280, "PUSH RIGHT STICK LEFT"},
    {360, 280, "PUSH RIGHT STICK UP"},
    {360, 280, ""},
    {270, 200, "PRESS SELECT"},
    {330, 200, "PRESS START"},
    {300, 240, ""},
    {300, 200, "PRESS ANY CONTROL TO CONFIRM"},
};

// Frame N of the diagram: a pad outline with the control of step N lit and its prompt below.
void DrawCalibrator(PixelCanvas& c, const AssetEntry&, int frame) {
  ClearCanvas(c, Rgb(0x101418));
  FillRoundRect(c, 120, 90, 360, 230, 80, Rgb(0x3A4048));
  StrokeRoundRect(c, 120, 90, 360, 230, 80, 4, Rgb(0x8A929C));
  // Triggers stand above the body's top edge, the shoulder buttons just inside it.
  for (int f : {11, 12}) {
    FillRoundRect(c, kSteps[f].x - 35, kSteps[f].y - 11, 70, 22, 8, Rgb(0x2A3038));
  }
  for (int f : {9, 10}) {
    FillRoundRect(c, kSteps[f].x - 30, kSteps[f].y - 8, 60, 16, 6, Rgb(0x22262C));
  }
  for (int f : {19, 20}) {
    FillRoundRect(c, kSteps[f].x - 14, kSteps[f].y - 6, 28, 12, 6, Rgb(0x22262C));
  }
  // The d-pad's arms reach under the rings of its four directions.
  const double reachY = kSteps[2].y - kSteps[1].y + 30, reachX = kSteps[4].x - kSteps[3].x + 30;
  FillRect(c, kSteps[1].x - 15, kSteps[1].y - 15, 30, reachY, Rgb(0x22262C));
  FillRect(c, kSteps[3].x - 15, kSteps[3].y - 15, reachX, 30, Rgb(0x22262C));
  for (int f : {5, 6, 7, 8}) FillEllipse(c, kSteps[f].x, kSteps[f].y, 13, 13, Rgb(0x22262C));
  for (int f : {13, 16}) FillEllipse(c, kSteps[f].x, kSteps[f].y, 26, 26, Rgb(0x22262C));
  const bool asking = frame >= 1 && frame <= kDiagramFrames;
  if (asking && frame < kDiagramFrames) {
    StrokeEllipse(c, kSteps[frame].x, kSteps[frame].y, 20, 20, 5, Rgb(0xFFD040));
  }
  const std::string prompt = asking ? kSteps[frame].prompt : "";
  const double w = BlockTextWidth(prompt, 18, 3);
  DrawBlockText(c, prompt, (kDiagramWidth - w) / 2, 340, 18, 3, Rgb(0xFFFFFF));
}

constexpr int kInputBox = 1, kMultiplayerBox = 2, kThirdBox = 3, kCalibrationBox = 4;
constexpr int kTvDevice = 5;

// Desktop builds: the keyboard and a pad are the input methods.
bool Desktop(const Game& g) { return g.optDevice <= 1; }

// Shows `text` in a box's string, copying only when it differs: the boxes run every frame, and
// a string that already holds the text keeps its storage.
void ShowText(std::string& box, std::string_view text) {
  if (box != text) box.assign(text);
}

// Puts a box of the column in the tables before the boxes are built.
void PlaceBox(Game& g, int box, int type, double y, const std::string& title) {
  g.menuType[box] = type;
  g.menuX[box] = 325;
  g.menuY[box] = y;
  g.menuTitle[box] = title;
  g.menuVariable[box].clear();
}

// The Input box: its range for this kind of device, then its label.
void RunInputBox(Game& g) {
  const bool known = g.optGamepad >= 0;
  const int lowest = g.optDevice == kTvDevice ? 2 : 1;
  const int highest = g.optDevice != kTvDevice && Desktop(g) && !known ? 1 : 2;
  g.optControl = static_cast<int>(
      std::lround(BrowseOption(g, g.optControl, kInputBox, 1, 3, lowest, highest, 1)));
  std::string_view label;
  if (g.optControl >= 0 && g.optControl <= 2) label = g.textControl[g.optControl];
  if (g.optControl == 1 && Desktop(g)) label = "Keyboard";
  if (g.optControl == 2 && (known || g.optDevice == kTvDevice)) label = "Gamepad";
  ShowText(g.menuVariable[kInputBox], label);
}

// The Multiplayer box: open only on desktop once pad support is known.
void RunMultiplayerBox(Game& g) {
  const bool open = Desktop(g) && g.optGamepad >= 0;
  if (!open) g.optMultiplayer = 0;
  g.menuActive[kMultiplayerBox] = open ? 1 : 0;
  g.optMultiplayer = static_cast<int>(
      std::lround(BrowseOption(g, g.optMultiplayer, kMultiplayerBox, 1, 3, 0, 2, 1)));
  std::string_view label;
  if (g.optMultiplayer >= 0 && g.optMultiplayer <= 2) label = g.textMultiplayer[g.optMultiplayer];
  ShowText(g.menuVariable[kMultiplayerBox], label);
}

// The third box edits the key prompts where keys or a pad play, else the on-screen button size.
void RunThirdBox(Game& g) {
  if (Desktop(g) || (g.optGamepad >= 0 && g.optControl == 2)) {
    ShowText(g.menuTitle[kThirdBox], "Prompts");
    g.optKeyPrompts = static_cast<int>(
        std::lround(BrowseOption(g, g.optKeyPrompts, kThirdBox, 1, 5, 0, 1, 1)));
    ShowText(g.menuVariable[kThirdBox], g.optKeyPrompts == 1 ? g.textOnOff[1] : g.textOnOff[0]);
  } else {
    ShowText(g.menuTitle[kThirdBox], "Button Size");
    g.optButtonSize = BrowseOption(g, g.optButtonSize, kThirdBox, 0.05, 2, 0.7, 1.2, 0);
    char percent[24];
    std::snprintf(percent, sizeof percent, "%ld%%", std::lround(g.optButtonSize * 100));
    ShowText(g.menuVariable[kThirdBox], percent);
  }
}

// The calibration link: open while a pad is on port 1, following it in and out.
void RunCalibrationBox(Game& g) {
  g.menuActive[kCalibrationBox] = g.padConnected[1] > 0 ? 1 : 0;
  if (g.menuClicked[kCalibrationBox] == 0) return;
  if (g.menuActive[kCalibrationBox] > 0) {
    ProduceSound(g, g.sProceed, 0, 0, 1);
    g.screen = kScreenCalibration;
  } else if (g.keytim == 0) {
    ProduceSound(g, g.sBlock, 0, 0, 1);
    g.keytim = 10;
  }
}

// Removes the screen's objects and goes back to the controls screen.
void LeaveCalibration(Game& g) {
  RemoveSprite(g, g.gControlDiagram);
  RemoveSprite(g, g.gControllerName);
  g.gControlDiagram = g.gControllerName = 0;
  const bool completed = g.go > 0;
  g.screen = kScreenControls;
  DetachHandler(g);
  Redirect(g);
  // A finished calibration comes back to the calibration link.
  if (completed && g.screen == kScreenControls) g.foc = g.oldFoc = kCalibrationBox;
}

}  // namespace

void OpenControlsScreen(Game& g) {
  ScreenPrologue(g, kScreenControls);
  g.gBackground = AddSprite(g, "MenuBG");
  SetScale(g, g.gBackground, g.resX, g.resY);
  LoadBackArrow(g);
  PlaceBox(g, kInputBox, kMenuOption, 75, "Input");
  PlaceBox(g, kMultiplayerBox, kMenuOption, 135, "Multiplayer");
  PlaceBox(g, kThirdBox, kMenuOption, 195, "Prompts");
  PlaceBox(g, kCalibrationBox, kMenuButton, 265, "Calibration");
  LoadMenuBoxes(g, 4);
  LoadTextFields(g, 10);
  g.foc = g.oldFoc = 1;
  AttachHandler(g, ControlsScreen);
}

void ControlsScreen(Game& g) {
  if (g.screenPaused != 0) return;
  ResetText(g);
  if (g.optGamepad > 0) NavigateMenu(g);
  if (BackArrowPressed(g)) {
    g.screen = kScreenOptions;
    g.foc = 1;
    g.gotim = 0;
  }
  if (g.cAccess > 0 && g.gotim > 10 && g.keytim <= 0) {
    ProduceSound(g, g.sProceed, 0, 0, 1);
    g.screen = kScreenDisplay;
  }
  RunInputBox(g);
  RunMultiplayerBox(g);
  RunThirdBox(g);
  RunCalibrationBox(g);
  if (g.keytim > 0) --g.keytim;
  MenuCycle(g);
  ++g.gotim;
  if (g.screen == kScreenControls) return;
  if (g.optGamepad >= 0) g.optGamepad = g.optControl == 2 ? 1 : 0;
  SaveOptions(g);
  RemoveSprite(g, g.gBackground);
  g.gBackground = 0;
  RemoveSprite(g, g.menuArrow[0]);
  g.menuArrow[0] = 0;
  LoadMenuBoxes(g, 0);
  DetachHandler(g);
  Redirect(g);
}

void OpenCalibrationScreen(Game& g) {
  ScreenPrologue(g, kScreenCalibration);
  g.go = kGoNone;
  g.gotim = 0;
  g.keytim = 10;
  g.gControlDiagram = AddSprite(g, "Calibrator");
  SetScale(g, g.gControlDiagram, g.resX, g.resY);
  g.foc = g.oldFoc = 1;
  SetFrame(g, g.gControlDiagram, 1);
  g.gControllerName = AddTextField(g);
  SetPosition(g, g.gControllerName, 300 * g.resX, 30 * g.resY);
  g.display.centred[g.gControllerName] = 1;
  g.display.colour[g.gControllerName] = 0xFFFFFF;
  const std::string name = g.padConnected[1] > 0 ? "'" + g.padDeviceName[1] + "'" : "No Controller Detected!";
  DisplaySetText(g.display, g.gControllerName, name);
  // A long device name shrinks to the stage's width.
  const int size = FitSize(g, name, fontComic, 18, 0, g.screenWidth - 40 * g.resX);
  g.display.textSize[g.gControllerName] = size * g.resY;
  BeginCalibration(g);
  AttachHandler(g, CalibrationScreen);
}

void CalibrationScreen(Game& g) {
  if (g.screenPaused != 0) return;
  SetFrame(g, g.gControlDiagram, g.foc < kDiagramFrames ? g.foc : kDiagramFrames);
  if (g.foc >= 23 && g.go == kGoNone) {
    CompleteCalibration(g);
    g.go = kGoOn;
  }
  if (g.keytim > 0) --g.keytim;
  ++g.gotim;
  if (g.go == kGoNone) return;
  // Escape abandons the calibration: the pad keeps the map it had when the screen opened.
  if (g.go < 0) CancelCalibration(g);
  LeaveCalibration(g);
}

void RegisterControlsScreens(Game& g) {
  RegisterScreen(g, kScreenControls, OpenControlsScreen);
  RegisterScreen(g, kScreenCalibration, OpenCalibrationScreen);
}

void RegisterControlsAssets(AssetCatalogue& cat) {
  RegisterAsset(cat, PictureAsset("Calibrator", AssetKind::Clip, kDiagramFrames, kDiagramWidth,
                                  kDiagramHeight, 0, 0, DrawCalibrator));
}
