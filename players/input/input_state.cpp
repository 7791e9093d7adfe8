#include "players/input/input_state.h"

#include "players/input/ai.h"
#include "players/input/button_control.h"
#include "players/input/onscreen_controls.h"
#include "players/input/touch_input.h"
#include "shell/game.h"
#include "shell/helpers.h"

namespace {

constexpr int kAgendaFetchItem = 3, kAgendaFetchWeapon = 4;

// Whether the player is in one of the states that is picking something up.
bool PickingUp(const Game& g, int p) {
  const int a = g.pAnim[p];
  return a == kAnimPickUp || a == kAnimTaking || a == kAnimSnatching;
}

// The swipe reading after the main finger passed one of the four limits.
void ReadSwipe(Game& g, double x, double y, double sx, double sy) {
  if (x < sx - 100 && g.cZigZag != -2) g.cZigZag = g.cZigZag == 1 ? -2 : -1;
  if (x > sx + 100 && g.cZigZag != 2) g.cZigZag = g.cZigZag == -1 ? 2 : 1;
  if (y < sy - 50 && g.cZigZag != -12) g.cZigZag = g.cZigZag == 11 ? -12 : -11;
  if (y > sy + 50 && g.cZigZag != 12) g.cZigZag = g.cZigZag == -11 ? 12 : 11;
}

}  // namespace

void GetInput(Game& g, int p) {
  if (p < 0 || p > kMaxPlayers) return;
  const bool mental = g.pMental[p] > 0;
  const bool touch = g.pControl[p] == 2;
  const bool buttons = g.pControl[p] == 1;
  const bool computer = g.pControl[p] <= 0;
  g.pAttack[p] = 0;
  // A touch player's grapple request waits while no finger is down.
  if (!touch || mental) g.pGrapple[p] = 0;
  if (touch && (g.cTouch[1] > 0 || g.cTouch[2] > 0)) {
    g.pGrapple[p] = 0;
    if (!PickingUp(g, p)) g.pPickUp[p] = 0;
  }
  if (!PickingUp(g, p)) {
    const bool fetching = g.pAgenda[p] == kAgendaFetchItem || g.pAgenda[p] == kAgendaFetchWeapon;
    if ((computer || mental) && !fetching) g.pPickUp[p] = 0;
    if (buttons && !mental) g.pPickUp[p] = 0;
  }
  if (g.pPickUp[p] < 0) g.pPickUp[p] = 0;
  if (g.pSetFire[p] > 0) --g.pSetFire[p];
  if (g.pRun[p] > 0) --g.pRun[p];
  // Running momentum holds through a strike's wind-up and through a grapple.
  const bool windingUp = g.pAnim[p] >= 1000 && g.pAnimTim[p] <= 100;
  const bool grappling = g.pGrappling[p] != 0 || g.pGrappler[p] != 0;
  if (g.pRunUp[p] > 1 || (!windingUp && !grappling)) --g.pRunUp[p];
  if (buttons && g.optDevice >= 2 && g.optGamepad <= 0) VirtualInput(g, p);
  if (buttons && !mental) GamepadInput(g, p, g.pGamepad[p]);
  if (touch && !mental) TouchInput(g, p);
  if (computer || mental) AI(g, p);
}

void FindGestures(Game& g) {
  for (int slot = 1; slot <= 2; ++slot) g.cTouchTim[slot] += g.cTouch[slot] > 0 ? 1 : -1;
  const bool bothHeld = g.cTouch[1] > 0 && g.cTouch[2] > 0;
  if (g.cPinch >= -1 && g.cPinch <= 1 && bothHeld) {
    const double d0 = GetDistance(g.cTouchSX[1], g.cTouchSY[1], g.cTouchSX[2], g.cTouchSY[2]);
    const double d1 = GetDistance(g.cTouchX[1], g.cTouchY[1], g.cTouchX[2], g.cTouchY[2]);
    if (d1 < d0 * 0.6) g.cPinch = 1;
    if (d1 > d0 * 2) g.cPinch = -1;
    // Once a pinch is seen each further frame compares with the one before.
    if (g.cPinch != 0) {
      for (int slot = 1; slot <= 2; ++slot) {
        g.cTouchSX[slot] = g.cTouchX[slot];
        g.cTouchSY[slot] = g.cTouchY[slot];
      }
    }
  }
  if (g.cPinch > 1) ++g.cPinch;
  if (g.cPinch < -1) --g.cPinch;
  if (g.cPinch > 10 || g.cPinch < -10) g.cPinch = 0;
  if (g.cTouch[1] <= 0 || g.cTouch[2] <= 0) {
    if (g.cPinch == 1) g.cPinch = 2;
    if (g.cPinch == -1) g.cPinch = -2;
  }
  const int main = g.cTouch[2] > 0 && g.cTouch[1] <= 0 ? 2 : 1;
  if (g.cTouch[main] > 0) ReadSwipe(g, g.cTouchX[main], g.cTouchY[main], g.cTouchSX[main], g.cTouchSY[main]);
}
