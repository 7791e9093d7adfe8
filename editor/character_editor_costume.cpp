// The editor's costumes page, limb list, limb pages and colour sliders.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "characters/compatibility.h"
#include "characters/costume.h"
#include "characters/dressing.h"
#include "characters/garment_colours.h"
#include "characters/skin_and_shape.h"
#include "editor/character_editor.h"
#include "editor/character_editor_pages.h"
#include "players/input/pad_browse.h"
#include "shell/display_objects.h"
#include "shell/frontend/menu.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/sound.h"
#include "shell/text.h"

namespace {

// A limb page: box 1's title, the graphic count, the width range, and its sub-part boxes.
struct SubPartBox {
  const char* title;
  int slot;          // the slot it focuses, 0 for "Copy To Legs"
  const char* part;  // the child part it needs
};
// Rows of kLimbPages are looked up by limb number, so a page's number is also its row. The count
// is the highest graphic a limb may take, and the widths are percentages.
struct LimbPageRow {
  const char* title;
  int count;
  int widthLo, widthHi;
  SubPartBox extra[3];
  int extras;
};
// Row 0 is a placeholder, as limbs count from 1. Limbs that Twin pairs, such as 4 and 6 or 8 and
// 11, need equal counts, since a graphic chosen on one is copied to the other. The head's extras
// must stay in this order: HeadPage treats boxes 3, 4 and 5 as hair, beard and headwear.
const LimbPageRow kLimbPages[kNoLimbs + 1] = {
    {"", 0, 0, 0, {}, 0},
    {"Hips", 17, 70, 150, {{"Pattern", kSlotPattern, "Pattern"}, {"Copy To Legs", 0, ""}}, 2},
    {"Body", 58, 70, 150, {{"Shirt", kSlotShirt, "Shirt"}}, 1},
    {"Head", 103, 90, 110, {{"Hair", kSlotHair, "Hair"}, {"Beard", kSlotBeard, "Beard"}, {"Headwear", kSlotHeadwear, "Hat"}}, 3},
    {"Thighs", 22, 70, 150, {{"Pattern", kSlotShorts, "Shorts"}}, 1},
    {"Feet", 34, 70, 150, {{"Footwear", kSlotShoe, "Shoe"}}, 1},
    {"Thighs", 22, 70, 150, {{"Pattern", kSlotShorts, "Shorts"}}, 1},
    {"Feet", 34, 70, 150, {{"Footwear", kSlotShoe, "Shoe"}}, 1},
    {"Shoulders", 17, 60, 150, {{"Sleeve", kSlotSleeve, "Sleeve"}}, 1},
    {"Forearms", 17, 60, 150, {{"Sleeve", kSlotCuff, "Sleeve"}}, 1},
    {"Hands", 6, 60, 150, {{"Glove", kSlotGlove, "Glove"}}, 1},
    {"Shoulders", 17, 60, 150, {{"Sleeve", kSlotSleeve, "Sleeve"}}, 1},
    {"Forearms", 17, 60, 150, {{"Sleeve", kSlotCuff, "Sleeve"}}, 1},
    {"Hands", 6, 60, 150, {{"Glove", kSlotGlove, "Glove"}}, 1},
};

constexpr double kSliderY[4] = {0, 45, 90, 135};
constexpr double kSliderW = 200, kSliderH = 24;  // design size of a slider's track
constexpr int kSliderReach = 15;                 // stage pixels beyond each end that still hold it
constexpr int kSliderLabel[4] = {0, 0xFF6666, 0x99FF99, 0x9999FF};
constexpr int kFocusedLabel = 0xFFEE00;
constexpr int kSliderLabelSize = 24;
constexpr double kSliderLabelInset = 4;  // design units kept between a label and the bar's ends
const char* const kSliderName[4] = {"", "SliderR", "SliderG", "SliderB"};

// The limb that mirrors `limb`, 0 for the hips, body and head.
int Twin(int limb) {
  // The pairs work both ways: 8 gives 11 and 11 gives 8, 4 gives 6 and 6 gives 4.
  if (limb >= 8 && limb <= 10) return limb + 3;
  if (limb >= 11 && limb <= 13) return limb - 3;
  if (limb == 4 || limb == 5) return limb + 2;
  if (limb == 6 || limb == 7) return limb - 2;
  return 0;
}

// A graphic may stay when the rules for the wearer and what it hangs from all allow it; the
// role's rules bind the prison clothes and civilian clothes only.
bool GraphicAllowed(Game& g, int coz, int slot) {
  // The police uniform, costume 3, skips this test. Here just a result of exactly 0 refuses the
  // graphic, while the rules below must each give more than 0.
  if (coz <= 2 && RoleCompatible(g, 0, coz, slot) == 0) return false;
  return GenderCompatible(g, 0, coz, slot) > 0 && AgeCompatible(g, 0, coz, slot) > 0 &&
         CostumeCompatible(g, 0, coz, slot) > 0;
}

// Unlike GraphicAllowed, this asks the role's rules for all three costumes and leaves the wearer's
// age out.
bool HeadwearAllowed(Game& g, int coz) {
  return RoleCompatible(g, 0, coz, kSlotHeadwear) > 0 && GenderCompatible(g, 0, coz, kSlotHeadwear) > 0 &&
         CostumeCompatible(g, 0, coz, kSlotHeadwear) > 0;
}

// Whether the preview figure's sprite of `limb` carries the named child part.
bool PartThere(Game& g, int limb, const char* part) {
  return ChildPart(g, g.pLimb[1][limb], part) != 0;
}

// Gives the new width of `limb` to the limbs that share it.
void SpreadWidth(Game& g, int limb) {
  auto& scale = g.charScale[0];
  const int w = scale[limb];
  if (limb == kHips || limb == kRightThigh || limb == kLeftThigh) {
    for (int l = kRightThigh; l <= kLeftFoot; ++l) scale[l] = w;
  }
  if (limb == kBody || limb == kRightBicep || limb == kLeftBicep) {
    for (int l = kRightBicep; l <= kLeftHand; ++l) scale[l] = w;
  }
  if (limb >= kRightThigh && limb <= kLeftFoot) scale[Twin(limb)] = w;
  if (limb >= kRightBicep && limb <= kLeftHand) scale[Twin(limb)] = w;
  if (limb == kRightForearm || limb == kLeftForearm) scale[kRightHand] = scale[kLeftHand] = w;
}

// Steps the graphic of `limb` to the next one the rules allow, or back to where it began.
void BrowseGraphic(Game& g, int coz, int limb, int count) {
  // A reference, because GraphicAllowed takes no candidate: each number tried has to be in the
  // character's own slot before the rules are asked about it.
  int& value = g.charLimb[0][coz][limb];
  const int before = value;
  const int step = g.menuClicked[1] < 0 ? -1 : 1;
  // With a count of 17, a step up from 17 wraps to 1 and a step down from 1 wraps to 17. The loop
  // allows one step more than a full lap, so a start within 1..count is met again and ends it. A
  // start outside that range may never be met, and is put back below for LimbPage to clamp.
  for (int tries = 0; tries <= count; ++tries) {
    value += step;
    if (value < 1) value = count;
    if (value > count) value = 1;
    if (value == before || GraphicAllowed(g, coz, limb)) return;
  }
  value = before;
}

// A value shown as "n / count" while it is worn and the box active, else "None".
void CountOrNone(Game& g, int box, int value, int count, bool active) {
  if (value > 0 && active) {
    char text[24];
    std::snprintf(text, sizeof text, "%d / %d", value, count);
    if (g.menuVariable[box] != text) g.menuVariable[box].assign(text);
  } else if (g.menuVariable[box] != "None") {
    g.menuVariable[box].assign("None");
  }
}

// A press on a sub-part box moves the sliders to that sub-part when it is there.
void FocusPress(Game& g, int box, int slot) {
  if (!BoxPressed(g, box) || g.limbFoc == slot) return;
  if (g.menuActive[box] > 0) {
    g.limbFoc = slot;
    ProduceSound(g, g.sProceed, 0, 0, 1);
  } else {
    ProduceSound(g, g.sBlock, 0, 0, 1);
  }
  g.keytim = 10;
}

void HeadPage(Game& g, int coz, bool headPressed) {
  auto& limbs = g.charLimb[0][coz];
  // The raw click is read rather than BoxPressed, so a press counts for the copying at the end
  // even in a frame where keytim holds input off.
  const bool hairPressed = g.menuClicked[3] != 0;
  const bool beardPressed = g.menuClicked[4] != 0;

  g.menuActive[3] = PartThere(g, kHead, "Hair") ? 1 : 0;
  FocusPress(g, 3, kSlotHair);
  limbs[kSlotHair] = static_cast<int>(BrowseOption(g, limbs[kSlotHair], 3, 1, 1, 0, kNoHairstyles, 1));
  CountOrNone(g, 3, limbs[kSlotHair], kNoHairstyles, g.menuActive[3] > 0);

  // An age of 18 still counts as beardless; 19 does not, unless the gender rules it out.
  const bool beardless = g.charGender[0] == 1 || g.charAge[0] <= 18;
  g.menuActive[4] = PartThere(g, kHead, "Beard") && !beardless ? 1 : 0;
  if (beardless) limbs[kSlotBeard] = 0;
  FocusPress(g, 4, kSlotBeard);
  limbs[kSlotBeard] = static_cast<int>(BrowseOption(g, limbs[kSlotBeard], 4, 1, 2, 0, kNoBeards, 1));
  // Cleared a second time because the browse just above may have stepped the number up from 0,
  // which would otherwise show and be copied to the other costumes.
  if (beardless) limbs[kSlotBeard] = 0;
  CountOrNone(g, 4, limbs[kSlotBeard], kNoBeards, g.menuActive[4] > 0);

  g.menuActive[5] = PartThere(g, kHead, "Hat") ? 1 : 0;
  FocusPress(g, 5, kSlotHeadwear);
  // When the press has just moved the sliders here, FocusPress has set keytim, so that press does
  // not also change the hat. A further press, with the focus already in place, browses.
  if (BoxPressed(g, 5)) {
    if (g.menuActive[5] > 0) {
      ProduceSound(g, g.sClick, 0, 0, 1);
      g.keytim = 2;
      int& hat = limbs[kSlotHeadwear];
      const int step = g.menuClicked[5] < 0 ? -1 : 1;
      // Zero is a bare head and is accepted without asking the rules. The numbers 0..kNoHeadwear
      // make kNoHeadwear + 1 steps, exactly one lap, so the search reaches an allowed hat or 0
      // before it runs out.
      for (int tries = 0; tries <= kNoHeadwear; ++tries) {
        hat += step;
        if (hat < 0) hat = kNoHeadwear;
        if (hat > kNoHeadwear) hat = 0;
        if (hat == 0 || HeadwearAllowed(g, coz)) break;
      }
    } else {
      ProduceSound(g, g.sBlock, 0, 0, 1);
      g.keytim = 10;
    }
  }
  limbs[kSlotHeadwear] = std::clamp(limbs[kSlotHeadwear], 0, kNoHeadwear);
  CountOrNone(g, 5, limbs[kSlotHeadwear], kNoHeadwear, g.menuActive[5] > 0);

  // Head, skin, beard and hair colour are one across the costumes; a hairstyle chosen on the
  // prison clothes is worn with all three.
  for (int other = 1; other <= 3; ++other) {
    if (other == coz) continue;
    auto& theirs = g.charLimb[0][other];
    if (headPressed) theirs[kHead] = limbs[kHead];
    if (coz == 1 && hairPressed) theirs[kSlotHair] = limbs[kSlotHair];
    if (beardPressed) theirs[kSlotBeard] = limbs[kSlotBeard];
    // Colours are copied in every frame, unlike the graphics, because a slider changes them
    // without any press on a box of this page.
    for (int slot : {static_cast<int>(kHead), kSlotHair, kSlotBeard}) {
      g.charR[0][other][slot] = g.charR[0][coz][slot];
      g.charG[0][other][slot] = g.charG[0][coz][slot];
      g.charB[0][other][slot] = g.charB[0][coz][slot];
    }
    if (headPressed) ConsistentSkin(g, 0, other);
  }
}

// The multiplier slider i edits.
double& SliderValue(Game& g, int coz, int i) {
  const int slot = std::clamp(g.limbFoc, 1, kCostumeSlots - 1);
  if (i == 1) return g.charR[0][coz][slot];
  if (i == 2) return g.charG[0][coz][slot];
  return g.charB[0][coz][slot];
}

// The colour a held slider set spreads to what wears the same colour.
void SpreadSliderColour(Game& g, int coz) {
  const int slot = g.limbFoc;
  if (slot == kHead) ConsistentSkin(g, 0, coz);
  if (slot >= kRightThigh && slot <= kLeftHand && Twin(slot) > 0) CopyLimb(g, 0, coz, slot, coz, Twin(slot), 0, 1);
  if (slot == kSlotShirt) CopyColour(g, 0, coz, kSlotShirt, kSlotSleeve);
}

}  // namespace

// The box number is the costume number: CostumesPage stores the pressed box straight into
// pCostume, so the titles must keep this order.
int BuildCostumeBoxes(Game& g) {
  const char* titles[] = {"Prison Clothes", "Civilian Clothes", "Police Uniform"};
  for (int box = 1; box <= 3; ++box) SetBox(g, box, kMenuButton, kEditorBoxX, 100 + 60 * box, titles[box - 1]);
  return 3;
}

int BuildLimbListBoxes(Game& g) {
  const char* titles[] = {"", "Head", "Body", "Shoulders", "Forearms", "Hands", "Hips", "Thighs", "Feet"};
  for (int i = 1; i <= 8; ++i) {
    // limbMap gives the limb behind each row, and LimbListPage opens that same limb, so the titles
    // here must follow the map's order.
    const int limb = g.limbMap[i];
    // The head, body and hips are named as the limb table names them.
    const bool named = (limb == kHead || limb == kBody || limb == kHips) && !g.limbName[limb].empty();
    SetBox(g, i, kMenuButton, kEditorBoxX, 20 + 43 * i, named ? g.limbName[limb].c_str() : titles[i]);
  }
  return 8;
}

int BuildLimbBoxes(Game& g, int limb) {
  const LimbPageRow& row = kLimbPages[std::clamp(limb, 1, kNoLimbs)];
  SetBox(g, 1, kMenuOption, kEditorBoxX, 185, row.title);
  SetBox(g, 2, kMenuOption, kEditorBoxX, 228, "Size");
  for (int i = 0; i < row.extras; ++i) {
    const bool head = limb == kHead;
    // The head's extras are option boxes because HeadPage browses a number in each. On other limbs
    // a press just moves the focus or copies colours, so plain buttons serve.
    SetBox(g, 3 + i, head ? kMenuOption : kMenuButton, kEditorBoxX, 271 + 43 * i, row.extra[i].title);
  }
  return 2 + row.extras;
}

void CostumesPage(Game& g) {
  for (int coz = 1; coz <= 3; ++coz) {
    if (!BoxPressed(g, coz)) continue;
    g.pCostume[1] = coz;
    // With a gamepad the limb is picked from a list next, and LimbListPage sets the focus. Without
    // one the head page opens at once, so the focus has to be set here for the sliders to edit the
    // head.
    if (g.optGamepad > 0) {
      ProduceSound(g, g.sBrowse, 0, 0, 1);
      ChangePage(g, kEditorLimbList, true);
    } else {
      ProduceSound(g, g.sProceed, 0, 0, 1);
      g.limbFoc = g.limbOldFoc = kHead;
      ChangePage(g, kHead, true);
    }
    return;
  }
}

void LimbListPage(Game& g) {
  for (int i = 1; i <= 8; ++i) {
    if (!BoxPressed(g, i)) continue;
    ProduceSound(g, g.sProceed, 0, 0, 1);
    g.limbFoc = g.limbOldFoc = g.limbMap[i];
    // A limb's number doubles as its page number.
    ChangePage(g, g.limbMap[i], true);
    return;
  }
}

// The limb must lie in 1..kNoLimbs: the row is read without a clamp, and row 0 has a count of 0,
// which would give the graphic's clamp below an upper bound under its lower one.
void LimbPage(Game& g, int limb) {
  const LimbPageRow& row = kLimbPages[limb];
  const int coz = EditedCostume(g);
  auto& limbs = g.charLimb[0][coz];
  const bool graphicPressed = g.menuClicked[1] != 0;

  // A press on the graphic or size box takes the sliders back from a sub-part. Setting keytim
  // makes BoxPressed refuse the same press below, so it changes the focus without also stepping
  // the graphic.
  if ((g.menuClicked[1] != 0 || g.menuClicked[2] != 0) && g.limbFoc != limb) {
    g.limbFoc = limb;
    if (g.keytim <= 0) {
      ProduceSound(g, g.sProceed, 0, 0, 1);
      g.keytim = 10;
    }
  }

  // Taken ahead of both the browse and the clamp, so a stored number that was out of range also
  // counts as a change and has its sprite replaced.
  const int before = limbs[limb];
  if (BoxPressed(g, 1)) {
    ProduceSound(g, g.sClick, 0, 0, 1);
    // A short hold, so a button kept down runs through the graphics quickly; the focus and copy
    // presses use 10.
    g.keytim = 2;
    BrowseGraphic(g, coz, limb, row.count);
  }
  limbs[limb] = std::clamp(limbs[limb], 1, row.count);
  if (limbs[limb] != before) {
    ReplaceLimb(g, 1, limb, limbs[limb]);
    if (Twin(limb) > 0) CopyLimb(g, 0, coz, limb, coz, Twin(limb), 1, 1);
  }
  char text[24];
  std::snprintf(text, sizeof text, "%d / %d", limbs[limb], row.count);
  if (g.menuVariable[1] != text) g.menuVariable[1].assign(text);

  const int width = g.charScale[0][limb];
  g.charScale[0][limb] = static_cast<int>(BrowseOption(g, width, 2, 1, 1, row.widthLo, row.widthHi, 0));
  if (g.charScale[0][limb] != width) SpreadWidth(g, limb);
  SetValueText(g, 2, "%d%%", g.charScale[0][limb]);

  if (limb == kHead) {
    HeadPage(g, coz, graphicPressed);
  } else {
    for (int i = 0; i < row.extras; ++i) {
      const SubPartBox& sub = row.extra[i];
      const int box = 3 + i;
      // Slot 0 marks the copy button, which has no sub-part to focus. It gives the hips' colour to
      // both thighs and feet, and the pattern's colour to the two shorts slots, which lie next to
      // each other.
      if (sub.slot == 0) {
        if (BoxPressed(g, box)) {
          ProduceSound(g, g.sSwing, 0, 0, 1);
          g.keytim = 10;
          for (int leg = kRightThigh; leg <= kLeftFoot; ++leg) CopyColour(g, 0, coz, kHips, leg);
          CopyColour(g, 0, coz, kSlotPattern, kSlotShorts);
          CopyColour(g, 0, coz, kSlotPattern, kSlotShorts + 1);
        }
        continue;
      }
      g.menuActive[box] = PartThere(g, limb, sub.part) ? 1 : 0;
      FocusPress(g, box, sub.slot);
    }
  }
  // Runs after the boxes so that it sees this frame's changes. Civilian clothes, costume 2, are
  // left out and may mix their colours.
  if (coz != 2) ConsistentCostumeColours(g, 0, coz);
  if (graphicPressed) ConsistentSkin(g, 0, coz);
}

void AddSliders(Game& g) {
  for (int i = 1; i <= 3; ++i) {
    const int h = AddSprite(g, kSliderName[i]);
    g.menuSlider[i] = h;
    SetPosition(g, h, kEditorBoxX * g.resX, kSliderY[i] * g.resY);
    SetScale(g, h, g.resX, g.resY);
    SetVisible(g, h, false);
    g.menuSliderClicked[i] = g.menuSliderWasHeld[i] = 0;
  }
}

void HideSliders(Game& g) {
  for (int i = 1; i <= 3; ++i) SetVisible(g, g.menuSlider[i], false);
}

void RemoveSliders(Game& g) {
  for (int i = 1; i <= 3; ++i) {
    RemoveSprite(g, g.menuSlider[i]);
    g.menuSlider[i] = 0;
  }
}

// Each slider goes through the same steps: last frame's hold is saved, pointer and pad may change
// the multiplier, a held slider spreads its colour, and the label is placed from the result. The
// order matters, as the label and the spreading must use the new value.
void SliderStep(Game& g) {
  const int coz = EditedCostume(g);
  for (int i = 1; i <= 3; ++i) {
    const int h = g.menuSlider[i];
    if (!ValidHandle(g.display, h)) continue;
    SetVisible(g, h, true);
    if (g.display.alpha[h] < 1) g.display.alpha[h] = std::min(1.0, g.display.alpha[h] + 0.1);
    // Saved before the flag is cleared, so the sound below plays when a hold begins and not in
    // each frame of it.
    g.menuSliderWasHeld[i] = g.menuSliderClicked[i];
    g.menuSliderClicked[i] = 0;
    // Measured from the sprite's present scale, so the area that takes the pointer matches the bar
    // as drawn.
    const double width = kSliderW * std::abs(g.display.scaleX[h]);
    const double height = kSliderH * std::abs(g.display.scaleY[h]);
    const double cx = g.display.x[h], cy = g.display.y[h];
    const double left = cx - width / 2, right = cx + width / 2;
    double& multiplier = SliderValue(g, coz, i);
    // The frame count must pass 10 first, so the press that opened the page does not also move a
    // slider lying under the pointer.
    if (g.gotim > 10 && g.cClick > 0 && std::abs(g.cPointerY - cy) <= height / 2) {
      const double px = g.cPointerX;
      double value = 0;
      if (px >= left - kSliderReach && px <= right + kSliderReach) {
        g.menuSliderClicked[i] = 1;
        if (g.menuSliderWasHeld[i] == 0) ProduceSound(g, g.sBrowse, 0, 0, 1);
      }
      // Doubling puts 100% at the middle of the track. On a bar 200 pixels wide, a pointer 68
      // pixels in is 34 percent, doubled to 68, which the rounding below takes to 70 and a
      // multiplier of 0.7.
      if (px >= left && px <= right) value = std::clamp(GetPercent(px - left, right - left) * 2, 5.0, 200.0);
      else if (px >= left - kSliderReach && px < left) value = 5;
      else if (px > right && px <= right + kSliderReach) value = 200;
      value = std::floor(value / 5 + 0.5) * 5;
      // Zero means the pointer was beyond the reach at either end. Real values start at 5, so the
      // stored multiplier is left as it was.
      if (value > 0) multiplier = value / 100;
    }
    // The sliders follow the page's boxes in the focus order: with 5 boxes they are 6, 7 and 8.
    const bool padFocus = g.optGamepad > 0 && g.foc == g.no_boxes + i;
    if (padFocus) {
      const int browse = ButtonBrowse(g, 1, 1);
      if (browse < 0 && multiplier > 0.1) multiplier -= 0.05;
      if (browse > 0 && multiplier < 2) multiplier += 0.05;
      // A focused slider counts as held even when nothing is pressed, so its colour is spread in
      // every frame of focus.
      g.menuSliderClicked[i] = 1;
    }
    if (g.menuSliderClicked[i] > 0) SpreadSliderColour(g, coz);

    char text[16];
    std::snprintf(text, sizeof text, "%d%%", static_cast<int>(Round(multiplier * 100)));
    std::string& label = g.editorText[i];
    if (label != text) label.assign(text);
    // The label rides with the value but stays on the bar: near either end it stops where its
    // own edge meets the bar's end.
    const int slot = g.menuTextCount + i;
    const int size = FitFont(g, slot, label, fontComic, kSliderLabelSize, 1, width - 2 * kSliderLabelInset * g.resX);
    const double half = FittedWidth(g, slot) / 2 + kSliderLabelInset * g.resX;
    // FitFont has to run first, as the half width comes from the fitted slot. The inner max covers
    // a label wider than the bar: its upper limit would fall below the lower one, which std::clamp
    // does not allow, so both become left + half.
    const double ride = std::clamp(left + 5 + (width / 2) * multiplier, left + half, std::max(left + half, right - half));
    DisplayText(g, slot, label, TruncInt(ride), TruncInt(cy), 1, fontComic, size, 1,
                padFocus ? kFocusedLabel : kSliderLabel[i], 0, 100);
  }
}
