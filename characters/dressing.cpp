/*
 * Turns a character's costume into the look of a player's limb sprites. ReplaceLimb swaps in the
 * sprite of another graphic; ApplyCostume sizes and tints a limb and passes each sub-part it may
 * carry to RenderAccessory, which shows, frames and tints it or hides it. Figure scale, limb
 * widths and fades are left in the player's arrays in Game. ChangeLimbZ stands apart: it edits a
 * pose's draw order, not a sprite.
 */
#include "characters/dressing.h"

#include <algorithm>
#include <string>

#include "characters/costume.h"
#include "characters/limb_table.h"
#include "characters/pose_library.h"
#include "shell/display_objects.h"
#include "shell/game.h"
#include "shell/screen_codes.h"

namespace {

// A limb's colour of 0 would make its parts' tint endless.
constexpr double kLeastLimbColour = 0.05;
constexpr double kFadeStep = 0.1;

const std::string kPattern = "Pattern", kShirt = "Shirt", kHair = "Hair", kHat = "Hat",
                  kBeard = "Beard", kSleeve = "Sleeve", kGlove = "Glove", kShorts = "Shorts",
                  kShoe = "Shoe";

struct SubPart {
  const std::string* name;
  int slot;
};
struct LimbParts {
  int count;
  SubPart part[3];
};

// The sub-parts each limb graphic may carry, with the appearance slot that governs each; the
// head's are dressed hair first, then headwear, then beard.
const LimbParts kLimbParts[kLimbRows] = {
    {0, {}},
    {1, {{&kPattern, kSlotPattern}}},
    {1, {{&kShirt, kSlotShirt}}},
    {3, {{&kHair, kSlotHair}, {&kHat, kSlotHeadwear}, {&kBeard, kSlotBeard}}},
    {1, {{&kShorts, kSlotShorts}}},
    {1, {{&kShoe, kSlotShoe}}},
    {1, {{&kShorts, kSlotShorts}}},
    {1, {{&kShoe, kSlotShoe}}},
    {1, {{&kSleeve, kSlotSleeve}}},
    {1, {{&kSleeve, kSlotCuff}}},
    {1, {{&kGlove, kSlotGlove}}},
    {1, {{&kSleeve, kSlotSleeve}}},
    {1, {{&kSleeve, kSlotCuff}}},
    {1, {{&kGlove, kSlotGlove}}},
};

// A part is drawn under its limb's tint as well as its own, so the slot's colour is divided by the
// limb's: 0.5 on a limb of 0.25 needs 2, and 2 x 0.25 is 0.5 again.
double Tint(double slotColour, double limbColour) { return slotColour / std::max(limbColour, kLeastLimbColour); }

}  // namespace

double FigureScale(const Game& g, int chr) {
  const double size = g.charScale[chr][0];
  switch (g.screen) {
    case kScreenGame:
      return size;
    case kScreenEditor:
      // The move pages show the whole figure in motion; the others show it close up.
      return g.screenPage >= 32 && g.screenPage <= 34 ? size * g.resY : size * g.resY * 2;
    case kScreenEditSelect:
      return size * g.resY * 0.75;
    case kScreenFramer:
      return 100;
    default:
      return size * g.resY;
  }
}

int AccessoryFrame(int slot, int value, int headFrame) {
  const bool backView = headFrame == 1;
  switch (slot) {
    case kSlotHair:
      return backView ? 200 + value : value;
    case kSlotHeadwear:
      return backView ? 100 + value : value;
    case kSlotBeard:
      return backView ? 100 : value;
    default:
      return 0;
  }
}

// The new sprite has neither the costume's size nor its colours until ApplyCostume runs. The saved
// frames become -1, which is no frame number, so that nothing remembered of the old sprite passes
// for the state of the new one.
void ReplaceLimb(Game& g, int player, int limb, int graphic) {
  RemoveSprite(g, g.pLimb[player][limb]);
  const int sprite = AddSprite(g, LimbClip(g, limb, graphic));
  g.pLimb[player][limb] = sprite;
  const int id = g.pLimbID[player][limb];
  // The depth entry is pointed at the new sprite rather than added again, which keeps the limb's
  // place in the sort. Entry 0 is a placeholder, so ids start at 1.
  if (id > 0 && id < static_cast<int>(g.unsortedEntities.size())) g.unsortedEntities[id].sprite = sprite;
  g.pLimbOldFrame[player][limb] = -1;
  if (limb == kHead) g.pOldEyes[player] = g.pOldMouth[player] = g.pOldBlood[player] = -1;
}

void ApplyCostume(Game& g, int player, int limb, int chr, int coz) {
  const int pose = g.pAnimFrame[player];
  g.pScale[player] = FigureScale(g, chr);
  g.pLimbScale[player][limb] = g.charScale[chr][limb];
  const double figure = g.pScale[player] / 100;
  const double width = g.pLimbScale[player][limb] / 100;
  const int sprite = g.pLimb[player][limb];
  // The head's own value is its height, not its width.
  const double sx = limb == kHead ? figure : width * figure;
  const double sy = limb == kHead ? width * figure : figure;
  SetScale(g, sprite, sx, sy);
  g.pLimbWidth[player][limb] = sx;
  ChangeColour(g, sprite, g.charR[chr][coz][limb], g.charG[chr][coz][limb], g.charB[chr][coz][limb]);
  const LimbParts& parts = kLimbParts[limb];
  for (int i = 0; i < parts.count; ++i) {
    const SubPart& p = parts.part[i];
    RenderAccessory(g, ChildPart(g, sprite, *p.name), p.slot, chr, coz, limb, pose, player);
  }
}

void RenderAccessory(Game& g, int part, int slot, int chr, int coz, int limb, int pose, int player) {
  if (!ValidHandle(g.display, part)) return;
  const int value = g.charLimb[chr][coz][slot];
  if (value > 0) {
    SetVisible(g, part, true);
    const int frame = AccessoryFrame(slot, value, g.frameF[PoseFrame(g, pose)][kHead]);
    if (frame > 0) SetFrame(g, part, frame);
    ChangeColour(g, part, Tint(g.charR[chr][coz][slot], g.charR[chr][coz][limb]),
                 Tint(g.charG[chr][coz][slot], g.charG[chr][coz][limb]),
                 Tint(g.charB[chr][coz][slot], g.charB[chr][coz][limb]));
  } else {
    SetFrame(g, part, 1);
    SetVisible(g, part, false);
  }
  if (g.screen == kScreenEditor) {
    // Set after the tint, which restores full opacity.
    double& fade = g.pLimbAlpha[player][slot];
    // The fade is stored per player and slot, so it grows by 0.1 with each call, 0.3 to 0.4, until
    // it stops at 1. A slot that two limbs share, such as the glove's, advances for each of them.
    if (fade < 1) fade = std::min(1.0, fade + kFadeStep);
    SetAlpha(g, part, fade);
  }
}

int FindBagginess(const Game& g, int player) {
  const int body = g.charLimb[g.pChar[player]][g.pCostume[player]][kBody];
  const bool baggy = body == 30 || body == 31 || (body >= 50 && body <= 55) || body == 57 || body == 58;
  return baggy ? 2 : 0;
}

// The places of a pose are whole numbers from 1 to kNoLimbs, one limb in each, so a move is a swap
// with the limb in the next place: a head at 5 goes to 6 and the limb there drops to 5. At either
// end, or with dir 0, nothing changes.
void ChangeLimbZ(Game& g, int pose, int limb, int dir) {
  LimbReals& z = g.frameZ[pose];
  const double own = z[limb];
  double sought;
  if (dir > 0 && own < kNoLimbs) {
    sought = own + 1;
  } else if (dir < 0 && own > 1) {
    sought = own - 1;
  } else {
    return;
  }
  for (int other = 1; other <= kNoLimbs; ++other) {
    if (z[other] == sought) {
      z[other] = own;
      z[limb] = sought;
      return;
    }
  }
}
