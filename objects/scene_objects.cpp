#include "objects/scene_objects.h"

#include <algorithm>

#include "shell/game.h"
#include "shell/display_objects.h"
#include "shell/helpers.h"
#include "shell/trace.h"

int WeaponLegal(Game& g, int type) {
  constexpr int kCigarette = 3, kBeerBottle = 16, kSyringe = 53, kYard = 7;
  static constexpr int kForbidden[] = {18, 26, 28, 33, 38, 39, 51, 52};
  for (int t : kForbidden) {
    if (type == t) return -1;
  }
  if (type == kBeerBottle || type == kSyringe) return 0;
  if (type == kCigarette && g.gamLocation != kYard) return 0;
  return 1;
}

