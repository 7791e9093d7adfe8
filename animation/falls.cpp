#include "animation/falls.h"

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "objects/body_collisions.h"
#include "objects/held_objects.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "strikes/impacts.h"

void TriggerFall(Game& g, int p) {
  p = SafePlayer(p);
  const int plat = g.pPlatform[p];
  const int side = g.pStagger[p] >= g.pX[p] ? 1 : -1;
  const int under = plat > kItemPlatform ? SceneItem(g, plat - kItemPlatform) : 0;
  const bool face = CageFace(plat);
  const bool brokenItem = under > 0 && g.iBroken[under] > 0;
  // Partners let go first, so the fall leaves nobody paired; each waits out a short lock-out.
  const int victim = SafePlayer(g.pGrappling[p]), holder = SafePlayer(g.pGrappler[p]);
  for (const int partner : {victim, holder}) {
    if (partner == 0) continue;
    ChangeAnim(g, partner, kAnimIdle);
    g.pAnimTim[partner] = -5;
  }
  if (victim > 0) g.pGrappler[victim] = g.pGrappling[p] = 0;
  if (holder > 0) g.pGrappling[holder] = g.pGrappler[p] = 0;
  const int seat = SceneItem(g, g.pSeat[p]);
  if (seat > 0) g.iRider[seat] = 0;
  g.pSeat[p] = 0;
  if (face || brokenItem || (plat > 0 && Rnd(g, 0, 1) == 0)) {
    const int code = Rnd(g, 80, 83);
    g.pLandX[p] = g.pStagger[p];
    g.pLandY[p] = g.pGround[p];
    ChangeAnim(g, p, code);
  } else {
    int code = Rnd(g, 70, 73);
    const int was = g.pAnim[p];
    if (code == 70 && (was == 96 || was == 97 || was == 100 || was == 101)) code = Rnd(g, 71, 73);
    if (side < 0 && (code == 71 || code == 72)) code = code == 71 ? 72 : 71;
    g.pSellA[p] = Rnd(g, 10, 50) * side;
    ChangeAnim(g, p, code);
  }
  const int dt = GetDT(g, p, 100);
  if (g.pDT[p] < dt) g.pDT[p] = dt;
  g.pHP[p] = g.pHealth[p] / 10 < 100 ? 100 : g.pHealth[p] / 10;
  ResetStings(g, p);
}
