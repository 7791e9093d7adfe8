/*
 * Turns finger positions, pinches and swipes into orders for one player: a point to walk to, a
 * focus, an attack, a grab, a pick-up or a run. Each frame the walking target is written in
 * stages, first from the finger, then from the focused opponent, then from a requested object, so
 * the later stage wins and their order matters. Touches are stored in screen coordinates and have
 * the camera offset subtracted before they are compared with the world. Swipes are judged after
 * the finger lifts, and one that starts a run is then used up so that it acts once.
 */
#include "players/input/touch_input.h"

#include <algorithm>
#include <cmath>

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "animation/posture.h"
#include "animation/taunts.h"
#include "objects/item_use.h"
#include "objects/weapon_handling.h"
#include "players/input/commands.h"
#include "players/input/targets.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/location_tables.h"
#include "strikes/impacts.h"

namespace {

// An offset from the centre, with y growing downwards, so point 1 at -100 is above it.
struct Point {
  int number;
  double dx, dy;
};

// The points in the order they are tried: a later one wins only when strictly nearer.
constexpr Point kPoints[] = {{1, 0, -100}, {3, 100, 0},  {5, 0, 100},  {7, -100, 0},
                             {2, 100, -100}, {4, 100, 100}, {6, -100, 100}, {8, -100, -100}};

constexpr int kLimbFoot = 5;
// The hoop is given in world coordinates, so touches are compared with it after the camera offset
// is removed.
constexpr double kHoopX = 624, kHoopY = 60;

// The world x (or y) of a limb sprite as last drawn; the player's own x (or feet) when undrawn.
double LimbWorldX(const Game& g, int v, int limb) {
  const int sprite = g.pLimb[v][limb];
  return ValidHandle(g.display, sprite) ? g.display.x[sprite] - g.camX : g.pX[v];
}
double LimbWorldY(const Game& g, int v, int limb) {
  const int sprite = g.pLimb[v][limb];
  return ValidHandle(g.display, sprite) ? g.display.y[sprite] - g.camY : g.pY[v];
}

bool HoldsGun(const Game& g, int p) { return HeldWeapon(g, p) > 0 && g.weapGun[HeldType(g, p)] > 0; }
// True when v is running towards p's side; standing at the same x counts as being in front.
bool Charging(const Game& g, int v, int p) {
  const bool facing = g.pDir[v] > 0 ? g.pX[p] >= g.pX[v] : g.pX[p] <= g.pX[v];
  return g.pRunUp[v] > 0 && g.pRun[v] > 1 && facing;
}
bool InBox(const Game& g, int v, double x, double y, double halfWidth) {
  return x > g.pX[v] - halfWidth && x < g.pX[v] + halfWidth && y > g.pY[v] - 200 && y < g.pY[v] + 50;
}
// The fraction is dropped, so bodies whose ground lines differ by less than a unit can tie, and
// the callers then keep the lower slot.
int GroundGap(const Game& g, int p, int v) { return TruncInt(std::fabs(g.pGround[p] - g.pGround[v])); }

// A finger on a body: the nearest-lined opponent under it becomes the focus and is struck in reach.
void TouchOnBody(Game& g, int p, double x, double y) {
  int best = 9999;
  const double width = HoldsGun(g, p) ? g.screenWidth / 2.0 : 100;
  for (int v = 1; v <= std::min(g.no_plays, kMaxPlayers); ++v) {
    // The team test also rules out p itself.
    if (g.pTeam[v] == g.pTeam[p] || !InBox(g, v, x, y, width) || GroundGap(g, p, v) >= best) continue;
    const int zone = TouchingBody(g, v, x, y, g.pRunUp[v] > 0 ? 50 : 20);
    if (zone == 0) continue;
    // The focus is set before the line and reach tests, so a touched opponent too far away to hit
    // still becomes the one to walk to.
    g.pFoc[p] = v;
    best = GroundGap(g, p, v);
    if (!InLine(g, p, v, g.pRunUp[p] > 0 ? 20 : 10)) continue;
    const double gap = std::fabs(g.pX[p] - g.pX[v]);
    if (zone == 1 || zone == 2) {
      // At scale 100 the reach is 90, or 120 with a held grip; p's run-up doubles that to 240 and
      // a charging opponent makes it 1200. A gun replaces the first two steps, but the multipliers
      // still apply.
      double reach = 0.9 * g.pScale[p];
      if (HeldGrip(g, p) > 0) reach += reach / 3;
      if (HoldsGun(g, p)) reach = g.screenWidth / 2.0;
      if (g.pRunUp[p] > 0) reach *= 2;
      if (Charging(g, v, p)) reach *= 5;
      if (gap <= reach) {
        const bool nearSide = (g.pX[p] < g.pX[v] && x < g.pX[v]) || (g.pX[p] > g.pX[v] && x > g.pX[v]);
        // Touching the upper body on the side nearer p gives attack 6: with p at 500 and v at 560,
        // x 550 gives 6 while x 570 gives 1.
        g.pAttack[p] = zone == 1 && nearSide ? 6 : zone;
      }
    } else {
      double reach = 0.75 * g.pScale[p];
      if (g.pRunUp[p] > 0) reach *= 2;
      if (Charging(g, v, p)) reach *= 5;
      const double centre = AttackViable(g, v) == 3 ? g.pX[v] + 30 * g.pDir[v] : g.pX[v];
      if (Reached(g.pX[p], centre, reach)) g.pAttack[p] = 12;
    }
  }
}

// A pinch on a body grabs it or, on a coin flip, snatches what it holds; true for a snatch.
bool PinchOnBody(Game& g, int p, double x, double y) {
  int best = 9999;
  bool snatch = false;
  for (int v = 1; v <= std::min(g.no_plays, kMaxPlayers); ++v) {
    if (g.pTeam[v] == g.pTeam[p] || !InBox(g, v, x, y, 100) || GroundGap(g, p, v) >= best) continue;
    if (TouchingBody(g, v, x, y, g.pRunUp[v] > 0 ? 60 : 30) == 0) continue;
    best = GroundGap(g, p, v);
    g.pGrapple[p] = v;
    snatch = false;
    const int w = HeldWeapon(g, v);
    // The coin is tossed anew for each body that becomes the best so far, and a snatch withdraws
    // the grab just requested.
    if (g.rng.Coin() && w > 0) {
      g.pGrapple[p] = 0;
      g.pPickUp[p] = 100 + w;
      snatch = true;
    }
  }
  // The caller needs this flag because PinchElsewhere begins by clearing pPickUp, which would
  // erase the snatch.
  return snatch;
}

// A pinch on no body asks for the nearest object: a weapon close by first, then an item.
void PinchElsewhere(Game& g, int p, double x, double y) {
  g.pPickUp[p] = 0;
  const bool emptyHands = g.pHolding[p] == 0, carrying = g.pCarrying[p] != 0;
  // The searches widen in turn: weapon at 20, item at 40, weapon at 100, item at 100. A weapon
  // needs empty hands and an item needs nothing carried, and the first find ends the search.
  if (emptyHands) {
    const int w = NearestWeapon(g, p, x, y, 20);
    if (w > 0) g.pPickUp[p] = 100 + w;
  }
  if (g.pPickUp[p] == 0 && !carrying) g.pPickUp[p] = NearestItem(g, p, x, y, 40);
  if (g.pPickUp[p] == 0 && emptyHands) {
    const int w = NearestWeapon(g, p, x, y, 100);
    if (w > 0) g.pPickUp[p] = 100 + w;
  }
  if (g.pPickUp[p] == 0 && !carrying) g.pPickUp[p] = NearestItem(g, p, x, y, 100);
}

// A quick swipe from one's own body dives off a platform or runs to the stroke's end.
void Swipe(Game& g, int p) {
  const double sx = g.cTouchSX[1] - g.camX, sy = g.cTouchSY[1] - g.camY;
  const double ex = g.cTouchX[1] - g.camX, ey = g.cTouchY[1] - g.camY;
  // Only a finished stroke counts: finger 1 must be up, with its timer below 10 and no pinch in
  // progress.
  if (g.cTouch[1] > 0 || g.cTouchTim[1] >= 10 || g.cPinch != 0 || g.pRun[p] > 1 || g.pDizzy[p] > 0 ||
      g.pBlind[p] > 0)
    return;
  if (!ReachedCord(sx, sy, g.pX[p], g.pY[p] - 40, 100) || GetDistance(sx, sy, ex, ey) <= 100 * g.resX) return;
  const int a = g.pAnim[p];
  const bool steady = a == 0 || a == 10 || a == 35 || ((a == 96 || a == 97) && g.pDT[p] <= 0);
  if (g.pPlatform[p] != 0 && steady) {
    // The opponent is sought around the stroke's end, not around the player. If there is none, or
    // TakeOff refuses, the swipe may still become a run below.
    const int target = NearestOpponent(g, p, ex, ey, 1);
    if (target > 0 && TakeOff(g, p, target)) {
      g.pLandX[p] = g.pLandY[p] = 0;
      return;
    }
  }
  // An attack may be abandoned for a run only while its timer is below 100.
  const bool windUp = a >= 1001 && a <= 1299 && g.pAnimTim[p] < 100;
  if (a == 0 || a == 10 || windUp) {
    g.pRunX[p] = ex;
    g.pRunY[p] = ey;
    // Moving the start onto the end gives the stroke zero length, so the next frame does not run
    // again.
    g.cTouchSX[1] = g.cTouchX[1];
    g.cTouchSY[1] = g.cTouchY[1];
    if (windUp) {
      g.pAttack[p] = 0;
      ChangeAnim(g, p, kAnimWalking);
    }
  }
}

}  // namespace

void TouchInput(Game& g, int slot) {
  const int p = ScenePlayer(g, slot);
  if (p == 0) return;
  g.pFollowX[p] = 20;
  g.pFollowY[p] = 10;
  const bool anyFinger = g.cTouch[1] > 0 || g.cTouch[2] > 0;
  // With no finger down the target becomes the player's own position, which cancels the last walk;
  // a run in progress or riding keeps its target.
  if (!anyFinger && g.pRun[p] <= 1 && g.pAnim[p] != kAnimRiding) {
    g.pTX[p] = g.pX[p];
    g.pTY[p] = g.pY[p] - g.optOffsetY;
  }
  // The second finger steers only while the first is up.
  const int active = g.cTouch[2] > 0 && g.cTouch[1] <= 0 ? 2 : 1;
  const bool held = g.cTouch[active] > 0;
  const double x = g.cTouchX[active] - g.camX, y = g.cTouchY[active] - g.camY;
  if (held && g.cPinch == 0 && g.pRun[p] <= 1) {
    g.pTX[p] = x;
    g.pTY[p] = y;
    g.pRunX[p] = g.pRunY[p] = 0;
  }
  if (FocViable(g, p) > 0) {
    // Focus is rebuilt every frame while it may change, so lifting the finger drops it; during a
    // locked animation the old one stays.
    g.pFoc[p] = 0;
    if (held && g.cPinch == 0) TouchOnBody(g, p, x, y);
  }
  if (g.cPinch == -2 && g.matchPromo == 0) TriggerTaunt(g, p);
  const double cx = (g.cTouchX[1] + g.cTouchX[2]) / 2 - g.camX, cy = (g.cTouchY[1] + g.cTouchY[2]) / 2 - g.camY;
  bool snatch = false;
  if (g.cPinch == 2 && g.pGrappling[p] == 0) snatch = PinchOnBody(g, p, cx, cy);
  // This must come before the focus is read below, so that the player walks to the one being
  // grabbed in the same frame.
  if (g.pGrapple[p] > 0) g.pFoc[p] = g.pGrapple[p];
  const int f = ScenePlayer(g, g.pFoc[p]);
  if (f > 0 && g.matchPromo == 0) {
    // From the floor, an opponent on platform 5 or above is approached at its ground line instead
    // of at its raised feet.
    const bool raised = g.pPlatform[f] >= 5 && g.pPlatform[p] == 0;
    g.pTX[p] = g.pX[f];
    g.pTY[p] = (raised ? g.pGround[f] : g.pY[f]) - g.optOffsetY;
  }
  if (g.cPinch == -2 && (g.pCarrying[p] != 0 || g.pHolding[p] != 0)) g.pPickUp[p] = -1;
  if (g.cPinch == 2 && g.pGrapple[p] == 0 && !snatch) PinchElsewhere(g, p, cx, cy);
  // pPickUp carries several orders in one number: 1 to 99 is an item, above 100 a weapon (103 is
  // weapon 3), -1 lets go and -2 throws at the hoop.
  const int item = g.pPickUp[p] >= 1 && g.pPickUp[p] <= 99 ? SceneItem(g, g.pPickUp[p]) : 0;
  const int weapon = g.pPickUp[p] > 100 ? SceneWeapon(g, g.pPickUp[p] - 100) : 0;
  if (item > 0 || weapon > 0) {
    g.pTX[p] = item > 0 ? g.iX[item] : g.weapX[weapon];
    g.pTY[p] = (item > 0 ? g.iY[item] : g.weapY[weapon]) - 40;
    g.pFollowX[p] = 10;
    g.pFollowY[p] = 5;
  }
  Swipe(g, p);
  // A finger on the player's own body while perched starts aiming a leap; clearing the landing
  // point discards any earlier aim.
  if (g.pAnim[p] == kAnimPerched && g.pAnimTim[p] > 2 && g.cTouch[1] > 0 &&
      ReachedCord(g.cTouchX[1] - g.camX, g.cTouchY[1] - g.camY, g.pX[p], g.pY[p] - 40, 60)) {
    ChangeAnim(g, p, kAnimLeapAim);
    g.pLandX[p] = g.pLandY[p] = 0;
  }
  // The touch's starting point is tested, so the finger may slide off the hoop afterwards. The
  // order replaces any pick-up set earlier in the frame.
  if (g.gamLocation == kYard && g.pHolding[p] != 0 && g.pCarrying[p] == 0 && g.cTouch[1] > 0 && g.cPinch == 0 &&
      ReachedCord(g.cTouchSX[1] - g.camX, g.cTouchSY[1] - g.camY, kHoopX, kHoopY, 50)) {
    g.pPickUp[p] = -2;
  }
}

int TouchingBody(Game& g, int v, double x, double y, int range) {
  v = ScenePlayer(g, v);
  if (v == 0) return 0;
  // The scaled range is cut to a whole number before it is doubled for a standing body: 30 at
  // scale 95 gives 28, then 56 to each side.
  int r = TruncInt(range / 100.0 * g.pScale[v]);
  const double headY = LimbWorldY(g, v, kLimbHead);
  if (AttackViable(g, v) >= 3) {
    const double hx = LimbWorldX(g, v, kLimbHead), fx = LimbWorldX(g, v, kLimbFoot);
    const int left = TruncInt(std::min(hx, fx) - r), right = TruncInt(std::max(hx, fx) + r);
    return x >= left && x <= right && y >= headY - r && y <= g.pY[v] + r / 2.0 ? 3 : 0;
  }
  r *= 2;
  if (x < g.pX[v] - r || x > g.pX[v] + r) return 0;
  if (y >= g.pY[v] - 0.6 * g.pScale[v] && y <= g.pY[v]) return 2;
  if (y >= headY - 20 && y <= g.pY[v]) return 1;
  return 0;
}

int NearestPoint(double cx, double cy, double x, double y, int n) {
  int best = 0, bestDistance = 9999;
  for (const Point& p : kPoints) {
    // Up to n = 4 the even-numbered diagonals are skipped. A touch 80 right and 80 above the
    // centre gives 2 with n = 8, but 1 with n = 4, where up and right are equally near and up is
    // tried first.
    if (p.number % 2 == 0 && n <= 4) continue;
    const double d = GetDistance(cx + p.dx, cy + p.dy, x, y);
    if (d < bestDistance) {
      best = p.number;
      bestDistance = TruncInt(d);
    }
  }
  return best;
}

// Returns 0 unless a quick stroke began within 100 of the chest, 75 above the feet. The answer
// depends on where the stroke ended relative to the chest, not on its own direction.
int SwipeFromChest(Game& g, int p, int n) {
  if (g.cTouch[1] != 0 || g.cPinch != 0) return 0;
  const double cx = g.pX[p], cy = g.pY[p] - 75;
  const double sx = g.cTouchSX[1] - g.camX, sy = g.cTouchSY[1] - g.camY;
  const double ex = g.cTouchX[1] - g.camX, ey = g.cTouchY[1] - g.camY;
  if (!ReachedCord(sx, sy, cx, cy, 100) || g.cTouchTim[1] >= 10) return 0;
  if (GetDistance(g.cTouchSX[1], g.cTouchSY[1], g.cTouchX[1], g.cTouchY[1]) <= 100 * g.resX) return 0;
  // This uses the stroke up, so neither a second call nor Swipe acts on it again.
  g.cTouchSX[1] = g.cTouchX[1];
  g.cTouchSY[1] = g.cTouchY[1];
  return NearestPoint(cx, cy, ex, ey, n);
}
