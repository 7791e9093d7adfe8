#include "animation/animation_step.h"

#include "shell/game.h"

void ManageAnimations(Game& g, int p) { (void)g; (void)p; }
void ChangeAnim(Game& g, int p, int anim) {
  g.pOldAnim[p] = g.pAnim[p];
  g.pAnim[p] = anim;
  g.pAnimTim[p] = 0;
}
