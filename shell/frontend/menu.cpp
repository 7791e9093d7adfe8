#include "shell/frontend/menu.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "players/input/pad_browse.h"
#include "shell/display_objects.h"
#include "shell/art/menu_art.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/screen_codes.h"
#include "shell/sound.h"
#include "shell/text.h"
#include "shell/trace.h"

namespace {

constexpr int kProfilePage = 21;  // the character editor's profile page, whose box 1 is the name
constexpr int kLimbPages = 13;    // the character editor's pages 1..13 edit one limb each
constexpr int kLimbSliders = 3;   // colour sliders that follow the boxes on a limb page
// Box units kept clear between a box text and the box's rounded end, stepper or divider.
constexpr double kTextInset = 12;

// A MenuTint's red, green and blue multipliers.
void ApplyTint(Game& g, int box, int tint) {
  switch (tint) {
    case 1: ChangeColour(g, box, 1, 1, 1); break;
    case 2: ChangeColour(g, box, 1, 0.5, 0.5); break;
    case -2: ChangeColour(g, box, 0.5, 0.25, 0.25); break;
    default: ChangeColour(g, box, 0.5, 0.5, 0.5); break;
  }
}

// The tint a box should show this frame.
int WantedTint(const Game& g, int i) {
  const bool active = g.menuActive[i] > 0;
  if (g.optGamepad > 0) {
    const bool focused = g.foc == i;
    if (active) return focused ? 1 : -1;
    return focused ? 2 : -2;
  }
  return active ? 1 : -1;
}

// The box's extent on screen in stage pixels: its frame's design size through its scale and
// tilt, as the bounding box of the turned rectangle.
void BoxExtent(const Game& g, int i, double& w, double& h) {
  const int box = g.menuBox[i];
  const double design = g.display.frame[box] == 3 ? kMenuOptionWidth : kMenuButtonWidth;
  const double bw = design * std::abs(g.display.scaleX[box]);
  const double bh = kMenuBoxHeight * std::abs(g.display.scaleY[box]);
  const double a = g.display.rotation[box] * std::numbers::pi / 180;
  const double c = std::abs(std::cos(a)), s = std::abs(std::sin(a));
  w = bw * c + bh * s;
  h = bw * s + bh * c;
}

// Which side of box i the pointer presses this frame: -1, +1, or 0 when it misses.
int PointerHit(const Game& g, int i, double X, double Y, double w, double h) {
  if (g.cClick <= 0) return 0;
  const double px = g.cPointerX, py = g.cPointerY;
  const double margin = 15 * g.resX;
  if (px < X - w / 2 - margin || px > X + w / 2 + margin) return 0;
  if (py < Y - h / 2 || py > Y + h / 2) return 0;
  // The name box of the profile page takes the keyboard on its right half only.
  if (g.screen == kScreenEditor && g.screenPage == kProfilePage && i == 1 && px < X) return 0;
  return px >= X ? 1 : -1;
}

// Eases a tilt back toward upright by `step` degrees.
double Untilt(double rotation, double step) {
  if (rotation > 0) return std::max(0.0, rotation - step);
  if (rotation < 0) return std::min(0.0, rotation + step);
  return 0;
}

// Writes a number as the box's value text, without allocating for the short texts values make.
void WriteValue(std::string& out, double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.10g", value);
  out.assign(buffer);
}

}  // namespace

void LoadMenuBoxes(Game& g, int newMenuBoxes) {
  Trace(g, "Removing " + std::to_string(g.no_boxes) + " existing boxes");
  for (int i = 1; i <= kMaxMenuBoxes; ++i) {
    RemoveSprite(g, g.menuBox[i]);
    g.menuBox[i] = 0;
  }
  g.no_boxes = std::clamp(newMenuBoxes, 0, kMaxMenuBoxes);
  g.menuTextCount = 0;
  Trace(g, "Generating " + std::to_string(g.no_boxes) + " new boxes");
  for (int i = 1; i <= g.no_boxes; ++i) {
    const int type = g.menuType[i];
    const int box = AddSprite(g, "MenuBox");
    g.menuBox[i] = box;
    SetFrame(g, box, type >= 1 && type <= 3 ? type : 1);
    g.menuTitleID[i] = 0;
    g.menuVariableID[i] = 0;
    if (type <= 3) g.menuTitleID[i] = ++g.menuTextCount;
    if (type > 1) g.menuVariableID[i] = ++g.menuTextCount;
    // The editor's option boxes share the screen with the figure, so they are narrower.
    const double narrow = (type == kMenuOption && g.screen == kScreenEditor) ? kEditorOptionNarrow : 1;
    SetScale(g, box, narrow * g.resX, g.resY);
    g.menuX[i] *= g.resX;
    g.menuY[i] *= g.resY;
    SetPosition(g, box, g.menuX[i], g.menuY[i]);
    g.menuActive[i] = 1;
    g.menuColoured[i] = 1;
    g.menuClicked[i] = 0;
    if (g.optGamepad > 0) {
      ApplyTint(g, box, -1);
      g.menuColoured[i] = -1;
    }
    const int glow = ChildPart(g, box, "Highlight");
    ChangeColour(g, glow, 1, 0.7, 0.4);
    SetAlpha(g, glow, 0);
  }
}

double MenuTextRoom(int type, double scaleX) {
  const double face = type == kMenuOption ? kMenuOptionWidth / 2 : kMenuButtonWidth;
  return (face - 2 * kTextInset) * scaleX;
}

void MenuCycle(Game& g) {
  for (int i = 1; i <= g.no_boxes; ++i) {
    g.menuClicked[i] = 0;
    const int box = g.menuBox[i];
    if (g.menuActive[i] < 0 || !ValidHandle(g.display, box)) continue;
    const int type = g.menuType[i];
    const bool option = type == kMenuOption;
    const double X = g.menuX[i], Y = g.menuY[i];
    double w = 0, h = 0;
    BoxExtent(g, i, w, h);
    const int glow = ChildPart(g, box, "Highlight");

    if (g.gotim > 10) {
      const int hit = PointerHit(g, i, X, Y, w, h);
      if (hit != 0) {
        g.menuClicked[i] = hit;
        g.foc = i;
      } else if (g.optGamepad > 0 && g.foc == i) {
        g.menuClicked[i] = ButtonBrowse(g, 1, type > 1 ? 1 : 0);
      }
      const int side = g.menuClicked[i];
      if (side != 0) {
        if (ValidHandle(g.display, glow)) {
          g.display.scaleX[glow] = side;
          if (option) g.display.x[glow] = 100.0 * side;
        }
        g.display.rotation[box] = side * (option ? 1.0 : 2.0);
        SetAlpha(g, glow, 0.4);
      }
    }

    const int tint = WantedTint(g, i);
    if (tint != g.menuColoured[i]) {
      ApplyTint(g, box, tint);
      g.menuColoured[i] = tint;
    }

    if (ValidHandle(g.display, glow) && g.display.alpha[glow] > 0) {
      g.display.alpha[glow] = std::max(0.0, g.display.alpha[glow] - 0.05);
    }
    g.display.rotation[box] = Untilt(g.display.rotation[box], option ? 0.2 : 0.4);

    const bool lit = g.menuColoured[i] > 0;
    const int quarter = option ? TruncInt(w / 4) : 0;
    const int textY = TruncInt(Y - 1);
    // A text longer than its half (or its box) still shrinks until it fits: the room is taken
    // from the box as drawn upright, so the tilt of a press never changes a text's size.
    const double room = MenuTextRoom(type, std::abs(g.display.scaleX[box]));
    if (type == kMenuButton || option) {
      const std::string& title = g.menuTitle[i];
      const int size = FitFont(g, g.menuTitleID[i], title, fontComic, SqueezeFont(title, 22, 14), 1, room);
      DisplayText(g, g.menuTitleID[i], title, TruncInt(X - quarter), textY, 1, fontComic, size, 1,
                  lit ? g.menuActiveColourA : g.menuInactiveColourA, 0, 100);
    }
    if (option || type == kMenuValue) {
      const std::string& value = g.menuVariable[i];
      const int size = FitFont(g, g.menuVariableID[i], value, fontComic, SqueezeFont(value, 22, 14), 1, room);
      DisplayText(g, g.menuVariableID[i], value, TruncInt(X + quarter), textY, 1, fontComic, size, 1,
                  lit ? g.menuActiveColourB : g.menuInactiveColourB, 0, 100);
    }
  }
}

void NavigateMenu(Game& g) {
  const int old = g.foc;
  if (g.gotim > 10 && g.keytim <= 0) {
    if (g.padUp[1] > 0.3) g.foc = old - 1;
    if (g.padDown[1] > 0.3) g.foc = old + 1;
    int last = g.no_boxes;
    if (g.screen == kScreenEditor && g.screenPage >= 1 && g.screenPage <= kLimbPages) {
      last += kLimbSliders;
    }
    if (g.foc < 1) g.foc = last;
    if (g.foc > last) g.foc = 1;
  }
  if (g.foc != old) {
    ProduceSound(g, g.sClick, 0, 0, 1);
    g.keytim = 3;
  }
}

double BrowseOption(Game& g, double startValue, int menuID, double increment, int delay,
                    double min, double max, int cycle) {
  double value = startValue;
  const bool known = menuID >= 1 && menuID <= kMaxMenuBoxes;
  if (known && g.menuClicked[menuID] != 0 && g.keytim <= 0) {
    if (g.menuActive[menuID] > 0) {
      value += g.menuClicked[menuID] < 0 ? -increment : increment;
      ProduceSound(g, g.sClick, 0, 0, 1);
      g.keytim = delay;
    } else {
      ProduceSound(g, g.sBlock, 0, 0, 1);
      g.keytim = 10;
    }
  }
  if (cycle > 0) {
    if (value < min) value = max;
    if (value > max) value = min;
  } else {
    value = std::clamp(value, min, std::max(min, max));
  }
  if (known) WriteValue(g.menuVariable[menuID], value);
  return value;
}

void LoadBackArrow(Game& g) {
  const int arrow = AddSprite(g, "BackArrow");
  g.menuArrow[0] = arrow;
  SetPosition(g, arrow, 55 * g.resX, 45 * g.resY);
  SetScale(g, arrow, g.resX, g.resY);
  ChangeColour(g, arrow, 1.25, 0.1, 0.1);
  SetAlpha(g, arrow, 0.05);
}

void FadeInBackArrow(Game& g) {
  const int arrow = g.menuArrow[0];
  // Tenths summed in binary fall just short of 0.75, which must not earn an eighth step.
  if (ValidHandle(g.display, arrow) && g.display.alpha[arrow] < 0.75 - 1e-9) {
    g.display.alpha[arrow] += 0.1;
  }
}

bool BackArrowPressed(Game& g) {
  FadeInBackArrow(g);
  if (g.gotim <= 10 || g.keytim > 0) return false;
  const int arrow = g.menuArrow[0];
  bool pressed = g.cExit > 0;
  if (g.cClick > 0 && ValidHandle(g.display, arrow)) {
    pressed = pressed || ReachedCord(g.cPointerX, g.cPointerY, g.display.x[arrow],
                                     g.display.y[arrow], 40 * g.resX);
  }
  if (!pressed) return false;
  ProduceSound(g, g.sBack, 0, 0, 1);
  g.keytim = 10;
  SetAlpha(g, arrow, 0.05);
  return true;
}

void LoadMenuLabels(Game& g) {
  g.textOnOff = {"Off", "On", "On"};
  g.textSaving = {"On Exit", "Between Scenes"};
  g.textSpeedUp = {"Real Time", "Speed Up Clock", "Speed Up Frame Rate"};
  g.textUniforms = {"Mixed", "Classic Blue", "Brown",    "Black", "Dark Blue",
                    "British", "Military",   "Judges", "Robots"};
  g.textResolution = {"Stretched", "Proportionate", "Cropped", "Contained"};
  g.textControl = {"CPU", "Virtual Buttons", "Touch Screen"};
  g.textMultiplayer = {"Off", "Versus", "Co-op"};
  g.textDisplays = {"Off", "Clock Only", "Clock + Meters"};
  g.textFX = {"None", "Explosions", "+Spurts", "+Puddles"};
}
