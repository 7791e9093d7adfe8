// The status meter of the user's player: health and mind bars easing toward the true values,
// the four stats and the cash flashing when they change, and the toilet-urge bar.
#include <algorithm>
#include <cmath>
#include <string>

#include "characters/roster.h"
#include "players/status.h"
#include "shell/display_objects.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/text.h"

namespace {

// None of the flash or rest colours may be 0, because Flash returns 0 to say that no flash is
// running.
constexpr uint32_t kFlashUp = 0x00FF00, kFlashDown = 0xFF0000, kStatRest = 0xFFFFFF, kCashRest = 0xA0CB9A;
constexpr uint32_t kOutline = 0x000000;
constexpr double kStatTextSize = 12, kCashTextSize = 12;

const std::string kHealthBase = "HealthBase", kHealthBar = "HealthMeter", kMindBase = "MindBase",
                  kMindBar = "MindMeter", kCash = "Cash", kCashOutline = "CashOutline",
                  kToiletIcon = "ToiletIcon", kToiletBar = "ToiletMeter";
// Indexed by stat number, 1 to 4, so slot 0 is blank; in meterStatTim slot 0 belongs to the cash.
const std::string kStatParts[5] = {"", "Stat01", "Stat02", "Stat03", "Stat04"};
const std::string kOutlineParts[5] = {"", "StatOutline01", "StatOutline02", "StatOutline03", "StatOutline04"};

int Part(Game& g, const std::string& name) { return ChildPart(g, g.meterClip, name); }

// Makes a meter part a bold text field of the comic face.
void StyleNumber(Game& g, int h, double size, uint32_t colour) {
  DisplayList& d = g.display;
  if (!ValidHandle(d, h)) return;
  d.kind[h] = DisplayKind::Text;
  d.asset[h] = -1;
  d.font[h] = fontComic;
  d.textSize[h] = size;
  d.bold[h] = 1;
  d.centred[h] = 0;
  d.colour[h] = colour;
  // A new serial marks the part as changed.
  d.version[h] = ++d.serial;
}

// Leaves the version alone when the colour is the same, so a steady number is not marked as
// changed on every frame.
void SetNumberColour(Game& g, int h, uint32_t colour) {
  DisplayList& d = g.display;
  if (!ValidHandle(d, h) || d.colour[h] == colour) return;
  d.colour[h] = colour;
  d.version[h] = ++d.serial;
}

void SetNumberText(Game& g, int h, const std::string& text) { DisplaySetText(g.display, h, text); }

// Eases a shown value toward the true one: a tenth of the gap a frame, at least 10, landing on it.
void EaseShown(double& shown, double real) {
  // From 8000 toward 5000 the first step is 300 and the next 270, giving 7700 and 7430. Below a
  // gap of 110 the step stays at 10, so the end is reached instead of being approached forever.
  const double step = std::max(10.0, std::floor(std::fabs(shown - real) / 10));
  if (std::fabs(shown - real) <= step) shown = real;
  else shown += shown < real ? step : -step;
}

// Runs one flash timer: the colour for this frame, or `rest` in the frame the flash ends; 0 when
// no flash runs (the number keeps its colour).
uint32_t Flash(int& tim, uint32_t rest) {
  // Each call uses up one frame of the timer, so call it once per number per update. A timer of 50
  // gives 49 coloured frames and then the rest colour on the 50th.
  if (tim == 0) return 0;
  if (tim < 0) ++tim;
  else --tim;
  if (tim == 0) return rest;
  return tim < 0 ? kFlashDown : kFlashUp;
}

void ShowBars(Game& g, int p) {
  SetScale(g, Part(g, kHealthBar), g.pShowHealth[p] / kHealthMax, 1);
  SetScale(g, Part(g, kMindBar), g.pShowMind[p] / kHealthMax, 1);
}

}  // namespace

// Puts back the normal tints. UpdateHealthMeter reddens the bar during an injury but does not
// restore it when pInjured reaches zero, so this has to be called then.
void ColourHealthMeter(Game& g) {
  if (g.meterClip == 0) return;
  ChangeColour(g, Part(g, kHealthBase), 1, 0, 0);
  ChangeColour(g, Part(g, kHealthBar), 0, 1.25, 0);
}

void ColourMindMeter(Game& g) {
  if (g.meterClip == 0) return;
  ChangeColour(g, Part(g, kMindBase), 0.75, 0.55, 0.3);
  ChangeColour(g, Part(g, kMindBar), 1.4, 1.1, 0);
}

void LoadHealthMeter(Game& g, int p, int displayX, int displayY) {
  g.meterFoc = p;
  // Differs from any real player slot, so the first update sees a new focus and snaps the bars
  // instead of easing them.
  g.meterOldFoc = 0;
  g.meterClip = AddSprite(g, "MeterClip");
  SetFrame(g, g.meterClip, 1);
  SetAlpha(g, g.meterClip, 0.8);
  SetScale(g, g.meterClip, 1.25 * g.resX, 1.25 * g.resY);
  SetPosition(g, g.meterClip, displayX * g.resX, displayY * g.resY);
  ColourHealthMeter(g);
  ColourMindMeter(g);
  for (int s = 1; s <= 4; ++s) {
    StyleNumber(g, Part(g, kOutlineParts[s]), kStatTextSize, kOutline);
    StyleNumber(g, Part(g, kStatParts[s]), kStatTextSize, kStatRest);
  }
  StyleNumber(g, Part(g, kCashOutline), kCashTextSize, kOutline);
  StyleNumber(g, Part(g, kCash), kCashTextSize, kCashRest);
  SetVisible(g, Part(g, kToiletIcon), false);
  SetVisible(g, Part(g, kToiletBar), false);
  SetFrame(g, g.meterClip, 1);
  // Must agree with the two hidden parts above, since the update shows them only when this flag
  // goes from 0 to 1.
  g.meterUrgeShown = 0;
  UpdateHealthMeter(g, g.meterFoc);
}

// Draws one frame of the meter and steps its flash timers. It expects the player in meterFoc: the
// focus check at the end compares meterFoc but copies the values of `p`.
void UpdateHealthMeter(Game& g, int p) {
  if (g.meterClip == 0 || !ScenePlayer(g, p)) return;
  EaseShown(g.pShowHealth[p], g.pHealth[p]);
  EaseShown(g.pShowMind[p], g.pMind[p]);
  ShowBars(g, p);
  if (g.pInjured[p] > 0) ChangeColour(g, Part(g, kHealthBar), 0.75 + RandomDecimal(g, 0, 0.5), 0, 0);
  if (g.pMental[p] > 0) {
    ChangeColour(g, Part(g, kMindBase), 0.25 + RandomDecimal(g, 0, 0.5), 0, 0);
    ChangeColour(g, Part(g, kMindBar), 0.75 + RandomDecimal(g, 0, 0.5), 0, 0);
  }
  const int c = CharOf(g, p);
  for (int s = 1; s <= 4; ++s) {
    const std::string number = std::to_string(g.charStat[c][s]);
    SetNumberText(g, Part(g, kStatParts[s]), number);
    SetNumberText(g, Part(g, kOutlineParts[s]), number);
    // Only the number takes the flash colour; its outline stays as styled.
    if (const uint32_t colour = Flash(g.meterStatTim[s], kStatRest); colour != 0) {
      SetNumberColour(g, Part(g, kStatParts[s]), colour);
    }
  }
  // Held in 64 bits so that negating the lowest possible balance cannot overflow.
  const long long bank = g.gamBank;
  const std::string cash = bank >= 0 ? "$" + DisplayFigure(g.gamBank)
                                     : "-$" + DisplayFigure(static_cast<int>(std::min<long long>(-bank, INT32_MAX)));
  SetNumberText(g, Part(g, kCash), cash);
  SetNumberText(g, Part(g, kCashOutline), cash);
  // Stepped before the debt test, so the timer also runs out while a debt holds the number red.
  const uint32_t cashFlash = Flash(g.meterStatTim[0], kCashRest);
  if (bank < 0) SetNumberColour(g, Part(g, kCash), kFlashDown);
  else if (cashFlash != 0) SetNumberColour(g, Part(g, kCash), cashFlash);
  else if (g.display.colour[Part(g, kCash)] == kFlashDown && g.meterStatTim[0] == 0) SetNumberColour(g, Part(g, kCash), kCashRest);
  const int urge = g.pToiletTim[p];
  if (urge == 0) {
    if (g.meterUrgeShown != 0) {
      SetVisible(g, Part(g, kToiletIcon), false);
      SetVisible(g, Part(g, kToiletBar), false);
      SetFrame(g, g.meterClip, 1);
      g.meterUrgeShown = 0;
    }
  } else {
    if (g.meterUrgeShown == 0) {
      SetVisible(g, Part(g, kToiletIcon), true);
      SetVisible(g, Part(g, kToiletBar), true);
      SetFrame(g, g.meterClip, 2);  // the panel grows round the urge row
      // The sign picks the tint once, as the row appears; later frames change only the bar's
      // width.
      if (urge > 0) ChangeColour(g, Part(g, kToiletBar), 1.1, 1.2, 0.5);
      else ChangeColour(g, Part(g, kToiletBar), 0.8, 0.6, 0.3);
      g.meterUrgeShown = 1;
    }
    // The sign is dropped for the width, so 400 and -400 both fill 0.4 of the bar.
    SetScale(g, Part(g, kToiletBar), std::abs(urge) / 1000.0, 1);
  }
  // Comes last so that the snap overrides the easing done above. Stat flashes belong to the
  // previous player and are cleared, but the cash timer in slot 0 runs on because the money is not
  // tied to a slot.
  if (g.meterFoc != g.meterOldFoc) {
    g.pShowHealth[p] = g.pHealth[p];
    g.pShowMind[p] = g.pMind[p];
    ShowBars(g, p);
    ColourHealthMeter(g);
    ColourMindMeter(g);
    for (int s = 1; s <= 4; ++s) g.meterStatTim[s] = 0;
    g.meterOldFoc = g.meterFoc;
  }
}
