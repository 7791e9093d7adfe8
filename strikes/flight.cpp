#include "strikes/flight.h"

#include <cmath>

#include "objects/weapon_handling.h"
#include "shell/game.h"
#include "shell/screens.h"
#include "shell/sound.h"

namespace {

constexpr int kLanded = 1000;
constexpr double kFallPull = 4;    // gravity added each frame above the ground
constexpr double kLineEase = 5;    // the ground line closes a fifth of the way to the landing line

}  // namespace

void FlightPhysics(Game& g, int p) {
  p = SafePlayer(p);
  g.pX[p] += g.pFlight[p];
  if (g.pAnimTim[p] >= kLanded) return;
  if (g.screen == kScreenEditor) {
    if (g.pAnimTim[p] > 10) g.pAnimTim[p] = kLanded;
    return;
  }
  g.pGround[p] += (g.pLandY[p] - g.pGround[p]) / kLineEase;
  if (g.pY[p] < g.pGround[p]) g.pGravity[p] += kFallPull;
  g.pY[p] += g.pGravity[p];
  const int a = g.pAnim[p];
  const bool early = (a == 81 || a == 83) && g.pAnimTim[p] < 11;
  if (g.pY[p] < g.pGround[p]) return;
  g.pY[p] = g.pGround[p];
  g.pGravity[p] = 0;
  if (early) return;  // these falls show their flight poses even off a short drop
  ProduceSound(g, g.sHardFall, g.pX[p], g.pY[p], 1);
  if (std::fabs(g.pFlight[p]) > 2) g.pFlight[p] /= 2;
  g.pBounceTarget[p] = 16;
  g.pBounceState[p] = 1;
  g.pAnimTim[p] = kLanded;
  DropWeapon(g, p, 100);
}
