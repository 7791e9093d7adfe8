/*
 * Turns the pose a player is showing and the object he holds into one frame's worth of
 * consequences. PropEffects is the way in: it checks the player, the frame of the taunt and the
 * weapon slot, then picks a routine by weapon type and pose. Each routine applies its steady gains
 * first and then rolls for rarer events such as stat changes, sounds, spurts and the object
 * running out. All state lives in Game, and the order matters: overfilling is judged after the
 * gain, and the hand is examined after a possible removal so that the taunt can be cut short.
 */
#include "animation/object_calls.h"

#include <algorithm>

#include "animation/animation_codes.h"
#include "career/mission_tables.h"
#include "characters/roster.h"
#include "characters/scene_calls.h"
#include "characters/uniforms.h"
#include "objects/effects.h"
#include "objects/scene_objects.h"
#include "objects/scene_weapons.h"
#include "animation/player_calls.h"
#include "characters/scene_calls.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/sound.h"

namespace {

// Limbs the effects come from.
constexpr int kHead = 3, kLeftFoot = 7, kRightUpperArm = 8, kRightForearm = 9, kRightHand = 10, kLeftHand = 13;

// Spurt styles: foam, water, brown liquid, the syringe's drops, and the glowing puff of a cigarette.
constexpr int kStyleWhite = 2, kStyleWater = 3, kStyleBrown = 4, kStylePurple = 9, kStyleFlamePuff = 10;


double Random(Game& g) { return RandomDecimal(g, 0, 1); }

// Health and mind stay within 0..10000; balance only stays above 0 (the status upkeep caps it).
void Gain(Game& g, int p, double health, double balance, double mind) {
  // The upper clamp matters to RiskOverfilling, which treats exactly 10000 as full: 9995 plus 10
  // is stored as 10000, not 10005.
  g.pHealth[p] = std::clamp(g.pHealth[p] + health, 0.0, 10000.0);
  g.pHP[p] = std::max(0.0, g.pHP[p] + balance);
  g.pMind[p] = std::clamp(g.pMind[p] + mind, 0.0, 10000.0);
}

// Stats belong to the roster character, not the scene player, so p is translated first. Callers
// may pass a rolled change of 0, which is dropped here.
void Stat(Game& g, int p, int stat, int change) {
  if (change != 0) ChangeStat(g, CharOf(g, p), stat, change);
}

// Smoking and Drinking test pDizzy after their rolls, so setting it here also ends the gesture on
// the same frame.
void Dizzy(Game& g, int p) {
  ChokeVoice(g, p, 0.5);
  Stat(g, p, kStatIntelligence, -1);
  g.pDizzy[p] = Rnd(g, 50, 200);
}

// Filling up to full health on food or drink brings it all back up.
void RiskOverfilling(Game& g, int p) {
  // Halving takes health from 10000 to 5000, well below the threshold, so the next mouthful does
  // not trigger this again.
  if (g.pHealth[p] < 10000) return;
  ChokeVoice(g, p, 1);
  g.pPukeTim[p] = 10;
  g.pHealth[p] /= 2;
  g.pMind[p] /= 2;
  Stat(g, p, kStatReputation, -1);
}

// The first sound is certain on taunt frame 4, the earliest frame PropEffects lets through, and a
// matter of chance afterwards. Gulps wait until frame 8. Volume falls between 0.25 and 0.5.
void Swallowing(Game& g, int p, const Sound& first) {
  const double vol = 0.25 + Random(g) / 4;
  if (g.pTauntTim[p] == 4 || Rnd(g, 0, 15) == 0) ProduceSound(g, first, g.pX[p], g.pGround[p], vol);
  if (g.pTauntTim[p] >= 8 && Rnd(g, 0, 15) == 0) ProduceSound(g, g.sGulp, g.pX[p], g.pGround[p], vol);
}

// Indexes the sound table directly, so type must be a valid weapon type; PropEffects gets it from
// WeaponTypeOf, which guarantees that.
void ObjectSound(Game& g, int p, int type) { ProduceSound(g, g.weapSound[type], g.pX[p], g.pGround[p], Random(g) / 4); }

void Eating(Game& g, int p, int w, int type) {
  if (type == kWeapSandwich || type == kWeapMeat || type == kWeapPizza) Gain(g, p, 10, 5, 6);
  if (type == kWeapApple || type == kWeapBanana || type == kWeapCarrot) Gain(g, p, 10, 5, 3);
  if (type == kWeapChocolate) Gain(g, p, 5, 2, 10);
  RiskOverfilling(g, p);
  Swallowing(g, p, g.sEat);
  // One roll serves twice: 2, 4 and 6 both allow a spurt and are passed on as its style. Food can
  // run out only on such a frame.
  const int r = Rnd(g, 0, 10);
  if (r == 2 || r == 4 || r == 6) {
    SpurtFromLimb(g, p, kHead, 0, r, Random(g) / 2);
    if (Rnd(g, 0, 15) == 0) {
      RemoveWeapon(g, w);
      // The type was read before the object was removed, so the tests below still know what was
      // eaten.
      const int chr = CharOf(g, p);
      // This range relies on apple, banana and carrot having consecutive codes, 43 to 45. They add
      // weight and cost Agility less often than other food.
      if (type >= kWeapApple && type <= kWeapCarrot) {
        if (Rnd(g, 0, 2) == 0) ChangeWeight(g, chr, 1, 0);
        if (Rnd(g, 0, 10) == 0) Stat(g, p, kStatAgility, -1);
      } else {
        ChangeWeight(g, chr, 1, 0);
        if (Rnd(g, 0, 5) == 0) Stat(g, p, kStatAgility, -1);
      }
      if (type == kWeapMeat && Rnd(g, 0, 2) == 0) Stat(g, p, kStatStrength, 1);
    }
  }
  // Zero ends the taunt at once, unlike the cures, which leave one frame.
  if (g.pHolding[p] == 0) g.pTaunt[p] = 0;
}

void Drinking(Game& g, int p, int w, int type) {
  if (type == kWeapWaterBottle) Gain(g, p, 10, 5, 3);
  if (type == kWeapBeerBottle) Gain(g, p, -5, -1, 15);
  if (type == kWeapSoda) {
    Gain(g, p, 5, 5, 10);
    g.pLimbOffsetA[p][kRightUpperArm] -= 5;
    g.pLimbOffsetA[p][kRightForearm] -= 20;
  }
  Swallowing(g, p, g.sSip);
  if (Rnd(g, 0, 10) == 0) ObjectSound(g, p, type);
  if (Rnd(g, 0, 3) == 0) {
    SpurtFromLimb(g, p, kHead, 0, type == kWeapWaterBottle ? kStyleWater : kStyleBrown, Random(g) / 2);
    if (Rnd(g, 0, 15) == 0) {
      RemoveWeapon(g, w);
      if (type == kWeapSoda) ChangeWeight(g, CharOf(g, p), Rnd(g, 0, 1), 0);
    }
  }
  if (type == kWeapBeerBottle) {
    // A single roll decides, so a frame brings at most one of these outcomes, and usually none.
    switch (Rnd(g, 0, 300)) {
      case 0: Dizzy(g, p); break;
      case 1: Stat(g, p, kStatReputation, 1); break;
      case 2: Stat(g, p, kStatStrength, -1); break;
      case 3:
        Stat(g, p, kStatAgility, -1);
        ChangeWeight(g, CharOf(g, p), Rnd(g, 0, 1), 0);
        break;
      default: break;
    }
  }
  // Beer has already taken 5 off by now, so a drinker at 10000 arrives here with 9995 and keeps it
  // down.
  RiskOverfilling(g, p);
  if (g.pHolding[p] == 0 || g.pDizzy[p] > 0) g.pTaunt[p] = 0;
}

void Smoking(Game& g, int p, int w) {
  Gain(g, p, -5, 0, 15);
  if (Rnd(g, 0, 2) == 0) {
    SpurtFromLimb(g, p, kHead, 0, kStyleFlamePuff, Random(g) / 2);
    if (Rnd(g, 0, 30) == 0) RemoveWeapon(g, w);
  }
  // Rolled even on the frame the cigarette is used up. Case 4 needs a second roll, which makes
  // dizziness rarer than the other outcomes.
  switch (Rnd(g, 0, 300)) {
    case 0: Stat(g, p, kStatReputation, 1); break;
    case 2: Stat(g, p, kStatAgility, -1); break;
    case 4:
      if (Rnd(g, 0, 1) == 0) Dizzy(g, p);
      break;
    case 5: Stat(g, p, kStatStrength, -1); break;
    default: break;
  }
  if (g.pHolding[p] == 0 || g.pDizzy[p] > 0) g.pTaunt[p] = 0;
}

// The syringe and the medical kit heal an injury on the frame they are used up.
void UsedUp(Game& g, int p, int w) {
  RemoveWeapon(g, w);
  g.pInjured[p] = 0;
  ReliefVoice(g, p, 0.5);
}

// A cure put away or dropped mid-use ends the gesture after this frame.
void EndCure(Game& g, int p, int w) {
  // Asks the weapon for its holder rather than the player for his object. The test for more than 1
  // keeps an empty hand from lengthening a taunt already at 0 or 1.
  if ((g.weapHolder[w] == 0 && g.pTaunt[p] > 1) || g.pDizzy[p] > 0) g.pTaunt[p] = 1;
}

void Injecting(Game& g, int p, int w, int pose, int type) {
  Gain(g, p, 25, 5, 25);
  const double vol = 0.25 + Random(g) / 4;
  if (Rnd(g, 0, 15) == 0) ProduceSound(g, g.sSip, g.pX[p], g.pGround[p], vol);
  if (Rnd(g, 0, 10) == 0) ObjectSound(g, p, type);
  if (Rnd(g, 0, 15) == 0) ObjectSound(g, p, kWeapWaterBottle);
  if (Rnd(g, 0, 3) == 0) {
    // Poses 1337 and 1338 drip from the left hand, 1339 and 1340 from the left foot.
    SpurtFromLimb(g, p, pose <= 1338 ? kLeftHand : kLeftFoot, 0, kStylePurple, Random(g) * 0.75);
    if (Rnd(g, 0, 15) == 0) UsedUp(g, p, w);
  }
  EndCure(g, p, w);
}

void MedicalKit(Game& g, int p, int w) {
  Gain(g, p, 100, 10, 1);
  if (Rnd(g, 0, 3) == 0) {
    SpurtFromLimb(g, p, static_cast<int>(RndOr(g, kRightHand, kLeftHand)), 0, kStyleWhite, Random(g) * 0.75);
    if (Rnd(g, 0, 10) == 0) UsedUp(g, p, w);
  }
  EndCure(g, p, w);
}

// Reading and the tablet: morale that grows with the comfort of the reader, and now and then a
// point of Intelligence (more often seated) or a change of standing.
void Studying(Game& g, int p, int base, int draws, int reputation) {
  const bool idle = g.pAnim[p] == kAnimIdle, seated = g.pAnim[p] == kAnimSeated;
  // The two flags count as 1 when true and cannot both hold: a book with base 2 gives 3 idle or
  // seated, and 2 otherwise. The Intelligence mission removes only this morale; the stat rolls
  // below still run.
  if (g.gamMission != kMissionRaiseIntelligence) Gain(g, p, 0, 0, base + idle + seated);
  const int r = Rnd(g, 0, draws);
  if (r == 0 || (r == 1 && seated)) Stat(g, p, kStatIntelligence, 1);
  // The second roll can make the change 0, which Stat ignores.
  if (r == 3) Stat(g, p, kStatReputation, reputation * Rnd(g, 0, 1));
}

void Sweeping(Game& g, int p) {
  Gain(g, p, -1, 0, -1);
  const bool idle = g.pAnim[p] == kAnimIdle;
  // PropEffects has already turned away player 0, so a user who is not in the scene cannot match
  // here. Standing idle makes pay likelier.
  if (p == ScenePlayer(g, g.matchPlayer) && Rnd(g, 0, idle ? 50 : 200) == 0) EarnMoney(g, 5);
  if (Rnd(g, 0, 300) == 0) Stat(g, p, kStatReputation, -1);
  // Aims 60 ahead in the facing direction: from x 400 facing right, the puddle swept is around
  // 460.
  if (idle) CleanPuddles(g, p, g.pX[p] + 60 * g.pDir[p], g.pGround[p]);
}

void Weights(Game& g, int p) {
  Gain(g, p, -1, 0, g.gamMission == kMissionRaiseStrength ? 0 : 2);
  const bool rested = g.pAnim[p] == kAnimIdle || g.pAnim[p] == kAnimSeated;
  const int r = Rnd(g, 0, 200);
  // A roll of 1 counts only when standing idle or seated, so resting poses build Strength more
  // often.
  if (r == 0 || (r == 1 && rested)) {
    Stat(g, p, kStatStrength, 1);
    ChangeWeight(g, CharOf(g, p), 1, Rnd(g, 1, 2));
  }
  if (r == 4) Stat(g, p, kStatReputation, Rnd(g, 0, 1));
}

void PlayGuitar(Game& g, int p) {
  Gain(g, p, 0, 0, 3);
  if (Rnd(g, 0, 300) == 0) Stat(g, p, kStatIntelligence, 1);
  if (Rnd(g, 0, 6) == 0) ProduceSound(g, g.sGuitar[Rnd(g, 1, 3)], g.pX[p], g.pGround[p], 0.5 + Random(g) / 2);
}

}  // namespace

// Both p and w become 0 when they are not in the scene, and the checks below rely on that before
// indexing by them.
void PropEffects(Game& g, int p, int pose, int w) {
  p = ScenePlayer(g, p);
  if (p == 0 || g.pTauntTim[p] < 4) return;
  // Comes before the weapon check because the greeting works with an empty hand.
  if (pose == 1040) Gain(g, p, 0, 0, 5);
  w = SceneWeapon(g, w);
  if (w == 0) return;
  const int type = WeaponTypeOf(g, w);
  // Cures start one frame later than the rest, on taunt frame 5.
  const bool cure = g.pTauntTim[p] >= 5;
  if (type == kWeapMicrophone) Gain(g, p, 0, 0, 2);
  if (type == kWeapGuitar && BetweenInclusive(pose, 494, 495)) PlayGuitar(g, p);
  if (BetweenInclusive(pose, 1070, 1071)) Eating(g, p, w, type);
  if (pose == 979) Drinking(g, p, w, type);
  if (type == kWeapCigarette && pose == 1023) Smoking(g, p, w);
  if (cure && BetweenInclusive(pose, 1337, 1340)) Injecting(g, p, w, pose, type);
  if (cure && type == kWeapMedicalKit && BetweenInclusive(pose, 750, 755)) MedicalKit(g, p, w);
  // The larger the draw count, the rarer the stat changes: 200 for a book, 300 for a screen. A
  // book can cost Reputation, while a screen can raise it.
  if (type == kWeapBook && pose == 1055) Studying(g, p, 2, 200, -1);
  if ((type == kWeapTablet || type == kWeapMobilePhone) && BetweenInclusive(pose, 1083, 1084)) Studying(g, p, 3, 300, 1);
  if (type == kWeapBroom && BetweenInclusive(pose, 1059, 1060)) Sweeping(g, p);
  if (type == kWeapDumbbell && BetweenInclusive(pose, 1061, 1062)) Weights(g, p);
  const bool showing = (type == kWeapSnookerCue && BetweenInclusive(pose, 1057, 1058)) ||
                       (type == kWeapTrophy && BetweenInclusive(pose, 1004, 1005)) || (type == kWeapCamera && pose == 1018);
  if (showing) Gain(g, p, 0, 0, 2);
}
