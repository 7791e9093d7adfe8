#include "strikes/strikes.h"

#include "animation/animation_step.h"
#include "animation/facing.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/screen_codes.h"
#include "strikes/attack_tables.h"

namespace {

constexpr int kStatAgility = 4;
constexpr int kTick = 100;  // the release tick: the strike shows from the next one
constexpr int kCounterStrike = -1;
constexpr int kWaterBottle = 8, kBeerBottle = 16;
constexpr int kGunAutomatic = 2;

// The strikes behind the back, which neither turn to the target nor switch.
bool StrikesBehind(int code) { return code == 1019 || code == 1020; }

// Whether the striker lets go of the strike this frame.
bool Released(Game& g, int p) {
  const int control = g.pControl[p];
  if (g.pRunUp[p] > 0 || g.screen == kScreenEditor) return true;
  if (control == 0 && Rnd(g, 0, 1) == 0) return true;
  if (control == 1 && g.pAttack[p] == 0) return true;
  if (control == 2 && g.cTouch[1] <= 0 && g.cTouch[2] <= 0) return true;
  return g.weapGun[HeldType(g, p)] == kGunAutomatic;
}

// A human pressing the big attack or the crush during a wind-up starts that one instead.
void SwitchAttack(Game& g, int p) {
  const int ch = CharOf(g, p);
  const int code = g.pAnim[p];
  if (g.pAttack[p] == 3) {
    const int big = AttackCodeOf(g, ch, 3);
    if (code != big && code != kAnimSpit) ChangeAnim(g, p, big);
    const int held = HeldType(g, p);
    if (HeldWeapon(g, p) > 0 && (held == kWaterBottle || held == kBeerBottle) && g.pAnim[p] != kAnimSpit)
      ChangeAnim(g, p, kAnimSpit);
  }
  if (g.pAttack[p] == 13) {
    const int crush = CrushCodeOf(g, ch, 3);
    if (code != crush) ChangeAnim(g, p, crush);
  }
}

}  // namespace

void CockAttack(Game& g, int p, int minTim, int travel) {
  p = SafePlayer(p);
  const int code = g.pAnim[p];
  const bool counter = g.pOldAnim[p] == kCounterStrike;
  if (!counter && !StrikesBehind(code)) FaceTarget(g, p, g.pTX[p]);
  if (g.pOldAnim[p] == kAnimGroggy) travel = TruncInt(travel / 4.0);
  if (g.pRunUp[p] > 0) travel = TruncInt(travel + g.pStat[p][kStatAgility]);
  const int dir = g.pDir[p] < 0 ? -1 : 1;
  g.pStagger[p] = g.pX[p] + (StrikesBehind(code) ? -dir : dir) * travel;
  g.pSting[p] = 1;
  if (g.pAnimTim[p] > minTim && Released(g, p)) g.pAnimTim[p] = kTick;
  if (counter) g.pAnimTim[p] = kTick;
  if (!counter && !StrikesBehind(code) && (g.pControl[p] == 1 || g.pControl[p] == 2)) SwitchAttack(g, p);
}
