/*
 * Turns one pad port into a player's commands for the frame. Port 0 is filled from the keys first,
 * so keyboard and pad share one path. Steering is settled before the buttons, and the run state
 * set near the top later decides the kind of attack. A released button leaves the attack and
 * grapple fields as they were, so they have to be cleared elsewhere.
 */
#include "players/input/button_control.h"

#include <cmath>

#include "animation/animation_step.h"
#include "animation/taunts.h"
#include "objects/item_use.h"
#include "objects/weapon_handling.h"
#include "shell/game.h"
#include "players/input/commands.h"
#include "players/input/onscreen_controls.h"
#include "players/input/targets.h"

void GamepadInput(Game& g, int p, int port) {
  p = SafePlayer(p);
  if (port < 0 || port > 4) port = 0;
  if (port == 0) MapKeysToGamepad(g, 0);
  // The button controller has no other way of choosing a target than the likeliest opponent.
  g.pFoc[p] = NearestOpponent(g, p, g.pX[p], g.pGround[p], 1);
  g.pFollowX[p] = 20;
  g.pFollowY[p] = 10;
  if (g.padButtonZ[port] > 0 && g.pRun[p] < 1) g.pRun[p] = 1;
  const double step = g.optMoveSpeed;
  const double lift = g.optOffsetY;
  if (g.pRun[p] <= 1) {
    // With no direction held the target is the player's own position, which means standing still;
    // a rider keeps its previous target x.
    if (g.pAnim[p] != kAnimRiding) g.pTX[p] = g.pX[p];
    g.pTY[p] = g.pY[p] - lift;
    if (g.padLeft[port] > 0) g.pTX[p] = g.pX[p] - step * g.padLeft[port];
    if (g.padRight[port] > 0) g.pTX[p] = g.pX[p] + step * g.padRight[port];
    if (g.padUp[port] > 0) g.pTY[p] = g.pY[p] - lift - step * g.padUp[port];
    if (g.padDown[port] > 0) g.pTY[p] = g.pY[p] - lift + step * g.padDown[port];
  }
  const bool direction = DirPressed(g, p) != 0;
  if (g.pRun[p] > 0 && g.pDizzy[p] <= 0 && g.pBlind[p] <= 0 && (g.pAnim[p] == kAnimIdle || g.pAnim[p] == kAnimWalking) &&
      !direction)
    g.pTX[p] = g.pX[p] + g.pDir[p] * step;
  if (g.padButtonA[port] > 0) {
    g.pAttack[p] = direction ? 1 : 2;
    if (g.pRun[p] == 1) g.pAttack[p] = 3;
  }
  if (g.padButtonS[port] > 0) g.pGrapple[p] = 1;
  if (g.padButtonX[port] > 0) {
    if (g.padButtonZ[port] > 0 && g.pCarrying[p] == 0) {
      g.pSetFire[p] = 10;
      g.pPickUp[p] = 0;
    } else if (g.pCarrying[p] > 0) {
      g.pPickUp[p] = -1;
    } else if (g.pHolding[p] > 0 && direction) {
      g.pPickUp[p] = -2;
    } else {
      // A weapon is looked for only with empty hands and wins over an item. Weapon 2 gives 102,
      // item 2 gives 2, and nothing in reach gives -1.
      const int w = g.pHolding[p] == 0 ? NearestWeapon(g, p, g.pX[p], g.pY[p], 10) : 0;
      const int item = w > 0 ? 0 : NearestItem(g, p, g.pX[p], g.pGround[p], 30);
      g.pPickUp[p] = w > 0 ? 100 + w : (item > 0 ? item : -1);
    }
  }
  const bool gesture = g.padLeftShoulder[port] > 0 || g.padRightShoulder[port] > 0 ||
                       std::fabs(g.padRightStickX[port]) > 0.25 || std::fabs(g.padRightStickY[port]) > 0.25;
  g.padTaunt[port] = gesture ? 1 : 0;
  if (gesture && g.matchPromo == 0) TriggerTaunt(g, p);
  if ((g.padLeftTrigger[port] >= 1 || g.padRightTrigger[port] >= 1) && (g.pAnim[p] == kAnimIdle || g.pAnim[p] == kAnimWalking))
    ChangeAnim(g, p, kAnimLyingDown);
}
