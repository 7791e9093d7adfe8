/*
 * Links the pair in both directions, then starts the move and its timer, doing nothing when
 * SafePlayer gives 0 for either.
 */
#include "animation/move_execution.h"

#include "animation/animation_step.h"
#include "objects/held_objects.h"
#include "shell/game.h"

void ExecuteMove(Game& g, int p, int v, int code, int startTim) {
  p = SafePlayer(p);
  v = SafePlayer(v);
  if (p == 0 || v == 0) return;
  g.pGrappling[p] = v;
  g.pGrappler[v] = p;
  g.pStretched[v] = 0;
  ChangeAnim(g, p, code);
  g.pAnimTim[p] = startTim;
  ChangeAnim(g, v, -1);
}
