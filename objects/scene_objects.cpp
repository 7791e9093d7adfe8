#include "objects/scene_objects.h"

#include <algorithm>

#include "shell/game.h"
#include "shell/display_objects.h"
#include "shell/helpers.h"
#include "shell/trace.h"

int WeaponLegal(Game& g, int type) {
  // Weapons proper are forbidden; drink, drugs and (outside the yard) smoking are contraband.
  static constexpr int kForbidden[] = {kWeapKnife, kWeapNightstick, kWeapExplosive, kWeapGun,
                                       kWeapSword, kWeapMachineGun, kWeapRifle,     kWeapRevolver};
  for (int t : kForbidden) {
    if (type == t) return -1;
  }
  if (type == kWeapBeerBottle || type == kWeapSyringe) return 0;
  if (type == kWeapCigarette && g.gamLocation != kYard) return 0;
  return 1;
}

