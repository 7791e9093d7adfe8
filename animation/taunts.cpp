#include "animation/taunts.h"

#include <array>

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "animation/conversation_calls.h"
#include "animation/facing.h"
#include "animation/posture.h"
#include "animation/object_calls.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/screen_codes.h"
#include "shell/sound.h"

namespace {

// One entry of a pool: a random fraction times (length - 1), rounded.
template <size_t N>
int DrawFrom(Game& g, const std::array<int, N>& pool) {
  const int i = static_cast<int>(Round(RandomDecimal(g, 0, 1) * (N - 1)));
  return pool[static_cast<size_t>(i < 0 ? 0 : (i >= static_cast<int>(N) ? N - 1 : i))];
}

// The objects a touch player uses by itself: smoking, singing, playing, drinking, lifting, snapping,
// reading, sweeping (standing still), phoning and eating.
bool SelfTaunting(int kind, bool worn, bool idle) {
  switch (kind) {
    case kWeapGuitar:
      return worn;
    case kWeapBroom:
      return idle;
    case kWeapCigarette: case kWeapMicrophone: case kWeapWaterBottle: case kWeapDumbbell:
    case kWeapBeerBottle: case kWeapCamera: case kWeapBook: case kWeapMobilePhone:
      return true;
    default:
      return kind >= kWeapSandwich && kind <= kWeapSoda;
  }
}

}  // namespace

void TriggerTaunt(Game& g, int p) {
  p = SafePlayer(p);
  const int a = g.pAnim[p];
  const int held = SceneWeapon(g, g.pHolding[p]);
  const int type = HeldType(g, p);
  if (a == 0 || a == 10 || (a == 96 && g.pDT[p] <= 0)) {
    const int vend = VendingVicinity(g, p);
    const int prayer = PrayerViable(g, p);
    // Every rule that applies starts its code in turn, so the last of them stands: at a vending
    // machine the money in hand is pocketed, the shovel digs and the gang's own prayer wins.
    if (vend > 0) {
      FaceTarget(g, p, g.iX[vend]);
      ChangeAnim(g, p, kAnimVending);
    }
    if ((type == kWeapBagOfCoins || type == kWeapCash) && (g.pControl[p] > 0 || Rnd(g, 0, 10) == 0)) {
      ChangeAnim(g, p, kAnimCountMoney);
    }
    if (g.pControl[p] == 1 && type == kWeapShovel) ChangeAnim(g, p, kAnimDigging);
    if ((held == 0 || g.weapTaunt[type] == 0) && prayer > 0) ChangeAnim(g, p, kAnimPrayingFirst - 1 + prayer);
  }
  if (TauntViable(g, p) > 0 && g.pTaunt[p] <= 2) {
    g.pTaunt[p] = 30;
    g.pTauntFrame[p] = Rnd(g, 0, 1) == 0 ? DrawFrom(g, g.libReferee) : DrawFrom(g, g.libDisappoint);
    if (held > 0) {
      const bool unwornGuitar = type == kWeapGuitar && g.weapWear[held] == 0;
      if (!unwornGuitar && g.weapTaunt[type] != 0) g.pTauntFrame[p] = g.weapTaunt[type];
      if (unwornGuitar) {
        g.weapWear[held] = 1;
        ChangeAnim(g, p, kAnimStrapOn);
      }
      // A ringing phone in hand rings out once more and is answered.
      if (g.weapRinging[held] > 0) {
        ProduceSound(g, g.weapSound[kWeapPayPhone], g.pX[p], g.pGround[p], 0.25);
        AnswerPhone(g, p, held);
      }
    }
  }
}

void AutomaticTaunts(Game& g, int p, int triggerTim) {
  const int w = HeldWeapon(g, p);
  if (g.screen != kScreenGame || g.pAnimTim[p] <= triggerTim || g.pTaunt[p] >= 2 || w == 0) return;
  const int kind = WeaponTypeOf(g, w);
  if (kind == kWeapGuitar && g.weapWear[w] == 0 && g.pAnim[p] == kAnimIdle) {
    g.weapWear[w] = 1;
    ChangeAnim(g, p, kAnimStrapOn);
    return;
  }
  if (g.pControl[p] != 2 || g.matchPromo != 0) return;
  if (kind == kWeapBagOfCoins || kind == kWeapCash) {
    ChangeAnim(g, p, kAnimCountMoney);
  } else if (kind == kWeapShovel) {
    if (g.pAnim[p] == kAnimIdle) ChangeAnim(g, p, kAnimDigging);
  } else if (g.weapTaunt[kind] != 0 && SelfTaunting(kind, g.weapWear[w] > 0, g.pAnim[p] == kAnimIdle)) {
    g.pTaunt[p] = 30;
    g.pTauntFrame[p] = g.weapTaunt[kind];
  }
}
