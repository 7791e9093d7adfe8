/*
 * Answers questions about a player's posture, reach and surroundings from the shared game state,
 * and starts falls, taunt poses and paired moves by changing that state. The queries build on one
 * another: the posture class decides whether a strike state may collapse, the vending and prayer
 * tests steer the gesture command, and the weapon range test filters the nearest-weapon search.
 * Where a move needs its own start time, the timer is written after the animation change.
 */
#include "players/input/neighbour_standins.h"

#include <array>
#include <cmath>

#include "animation/animation_step.h"
#include "animation/family_standins.h"
#include "players/input/command_slots.h"
#include "players/input/commands.h"
#include "players/player_cycle.h"
#include "shell/helpers.h"
#include "world/cells.h"

namespace standin {

namespace {

// The taunt pools the gesture command draws from.
constexpr std::array<int, 13> kDisappoint = {92, 95, 137, 142, 199, -16, -6, -12, -8, -5, 480, 481, 743};
constexpr std::array<int, 21> kReferee = {-6, 137, -4, -2, -3, 142, 147, -8, 186, -10, 190,
                                          -12, 195, -13, 198, -16, 480, 481, 483, 484, -21};

bool Between(int a, int lo, int hi) { return a >= lo && a <= hi; }

// One entry of a pool: a random fraction times (length - 1), rounded.
template <size_t N>
int DrawFrom(Game& g, const std::array<int, N>& pool) {
  // Rounding gives the first and last entries half the chance of the others: with 13 entries the
  // fraction is scaled to 0..12, and index 0 gets only 0 to 0.5 while index 1 gets 0.5 to 1.5.
  const int i = static_cast<int>(Round(RandomDecimal(g, 0, 1) * (N - 1)));
  return pool[static_cast<size_t>(i < 0 ? 0 : (i >= static_cast<int>(N) ? N - 1 : i))];
}

}  // namespace

// The class starts at standing and each later test that matches overwrites it, so the order of the
// tests matters: the general rule for strikes comes before the ones for single codes and timer
// windows.
int AttackViable(Game& g, int p) {
  p = SafePlayer(p);
  const int a = g.pAnim[p];
  const int t = g.pAnimTim[p];
  int c = 1;
  if (a == 95 || a == 96) c = 2;
  if (Between(a, 106, 108)) c = 2;
  if (a == 112 || a == 113) c = 2;
  if (a > 1000 && a < 1200 && g.pLowerFrame[p] == 10) c = 2;
  if (a == 1019) c = 2;
  if (a == 92 || a == 93 || a == 94 || a == 98) c = 3;
  if (a == 79) c = 3;
  if (a == 1020) c = 3;
  if (Between(a, 50, 59)) c = 4;
  if (a == 68 || a == 69) c = 4;
  if (a == 77) c = 4;
  if (a == 90 || a == 91) c = 4;
  if (a == 100 || a == 101) c = 4;
  // By timer: lying up to 4, not hittable from 5 to 11, bent low from 12 to 14, standing from 15.
  if (a == 99) {
    c = 0;
    if (t <= 4) c = 4;
    if (t >= 12) c = 2;
    if (t >= 15) c = 1;
  }
  if (a == 103) {
    c = 2;
    if (t >= 4) c = 3;
    if (t >= 8) c = 4;
  }
  if (a == 104) c = 4;
  if (a == 105) {
    c = 3;
    if (t >= 4) c = 2;
    if (t >= 8) c = 1;
  }
  if (a == 1101 || a == 1110) {
    if (Between(t, 101, 999)) c = 0;
    if (t > 1000) c = 2;
  }
  if (a == 1106 || a == 1107) {
    if (Between(t, 101, 999)) c = 0;
    if (t > 1000) c = 4;
  }
  if ((a == 1108 || a == 1114 || a == 1118) && t > 100) c = 0;
  if (Between(a, 1201, 1299) && a != 1201 && a != 1203 && a != 1207 && Between(t, 101, 1000)) c = 0;
  if (Between(a, 1301, 1399)) c = 0;
  const int victim = SafePlayer(g.pGrappling[p]);
  if (Between(a, 209, 399)) c = victim > 0 && g.pStretched[victim] != 0 ? 1 : 0;
  if (Between(a, 410, 499)) {
    c = 0;
    if (victim > 0 && g.pStretched[victim] != 0)
      c = (a == 413 || a == 416 || Between(a, 426, 429)) ? 4 : 2;
  }
  // ExecuteMove puts the held partner in state -1, which says nothing about its posture, so the
  // class comes from the grappler's animation.
  if (a == -1) {
    c = 0;
    const int ga = g.pAnim[SafePlayer(g.pGrappler[p])];
    const bool stretched = g.pStretched[p] != 0;
    if (Between(ga, 400, 403)) c = 4;
    if (Between(ga, 201, 204)) c = 1;
    if (Between(ga, 209, 399) && stretched) c = 1;
    if (Between(ga, 410, 499) && stretched) c = 4;
  }
  if (a == 30 || a == 32 || a == 33) c = 0;
  if (Between(a, 70, 73) || Between(a, 80, 83)) c = 0;
  if (a == 102) c = 0;
  return c;
}

int CollapseViable(Game& g, int p) {
  p = SafePlayer(p);
  const int a = g.pAnim[p];
  switch (a) {
    case 0: case 4: case 6: case 10: case 31: case 33: case 35: case 36: case 37: case 41:
    case 60: case 96: case 97: case 132: case 200: case 404: case 405:
      return 1;
    default:
      break;
  }
  if (a == 201) return g.pAnimTim[p] > 3 ? 1 : 0;
  if (a == 400) return g.pGrappling[p] == 0 ? 1 : 0;
  if (Between(a, 1001, 1299)) return AttackViable(g, p) == 1 ? 1 : 0;
  return 0;
}

int PrayerViable(Game& g, int p) {
  p = SafePlayer(p);
  int pos = 0;
  if (g.charGang[CharOf(g, p)] == 1 && g.pHolding[p] == 0) pos = 3;
  // The place overrides the gang rule: a gang 1 member with empty hands at x 300 here gets 1, not
  // 3.
  if (g.gamLocation == 9 && g.pGround[p] < 280) {
    pos = 2;
    if (g.pX[p] < 375) pos = 1;
    if (g.pX[p] > 625) pos = 3;
  }
  return pos;
}

void TriggerTaunt(Game& g, int p) {
  p = SafePlayer(p);
  const int a = g.pAnim[p];
  const int held = SceneWeapon(g, g.pHolding[p]);
  const int type = HeldType(g, p);
  // At most one of these actions starts, in this order of priority. The random draw in the second
  // is made only when pControl is 0, since a controlled player passes before it.
  if (a == 0 || a == 10 || (a == 96 && g.pDT[p] <= 0)) {
    const int vend = VendingVicinity(g, p);
    const int prayer = PrayerViable(g, p);
    if (vend > 0) {
      FaceTarget(g, p, g.iX[vend]);
      ChangeAnim(g, p, 139);
    } else if ((type == 30 || type == 37) && (g.pControl[p] > 0 || Rnd(g, 0, 10) == 0)) {
      ChangeAnim(g, p, 133);
    } else if (g.pControl[p] == 1 && type == 49) {
      ChangeAnim(g, p, 110);
    } else if ((held == 0 || g.weapTaunt[type] == 0) && prayer > 0) {
      ChangeAnim(g, p, 105 + prayer);
    }
  }
  // This is tested after any animation change above, so the new state decides whether a pose may
  // follow. A pTaunt above 2 blocks a new pose.
  if (TauntViable(g, p) > 0 && g.pTaunt[p] <= 2) {
    g.pTaunt[p] = 30;
    g.pTauntFrame[p] = Rnd(g, 0, 1) == 0 ? DrawFrom(g, kReferee) : DrawFrom(g, kDisappoint);
    if (held > 0 && g.weapTaunt[type] != 0) g.pTauntFrame[p] = g.weapTaunt[type];
    if (held > 0 && type == 6 && g.weapWear[held] == 0) {
      g.weapWear[held] = 1;
      ChangeAnim(g, p, 130);
    }
  }
}

int GetDT(Game& g, int p, double pain) {
  // Lower health lengthens the result: health 5000 gives h 50, so pain 100 makes a base of 200 / 5
  // = 40, which the random factor spreads over 30 to 50.
  const double h = g.pHealth[SafePlayer(p)] / 100;
  const int base = TruncInt(pain / 100 * (250 - h) / 5);
  return TruncInt(base * RandomDecimal(g, 0.75, 1.25));
}

void TriggerFall(Game& g, int p) {
  p = SafePlayer(p);
  const int plat = g.pPlatform[p];
  const int side = g.pStagger[p] >= g.pX[p] ? 1 : -1;
  // Platform numbers above 100 name an item, so 105 means item 5.
  const int under = plat > 100 ? SceneItem(g, plat - 100) : 0;
  const bool face = plat >= 11 && plat <= 24;
  const bool brokenItem = under > 0 && g.iBroken[under] > 0;
  // Partners let go first, so the fall leaves nobody paired.
  const int victim = SafePlayer(g.pGrappling[p]);
  if (victim > 0) {
    ChangeAnim(g, victim, 0);
    g.pAnimTim[victim] = -5;
    g.pGrappler[victim] = 0;
    g.pGrappling[p] = 0;
  }
  const int holder = SafePlayer(g.pGrappler[p]);
  if (holder > 0) {
    ChangeAnim(g, holder, 0);
    g.pAnimTim[holder] = -5;
    g.pGrappling[holder] = 0;
    g.pGrappler[p] = 0;
  }
  const int seat = SceneItem(g, g.pSeat[p]);
  if (seat > 0) g.iRider[seat] = 0;
  g.pSeat[p] = 0;
  // Platforms 11 to 24 and broken items always send the player down this branch; any other
  // platform does so on a roll of 0, and from the floor it cannot run.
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
  // A longer down time already running is kept. The new balance is a tenth of health but at least
  // 100: health 5000 gives 500, health 600 gives 100.
  if (g.pDT[p] < dt) g.pDT[p] = dt;
  g.pHP[p] = g.pHealth[p] / 10 < 100 ? 100 : g.pHealth[p] / 10;
  ::ResetStings(g, p);
}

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

int RisingImmunity(Game& g, int p) {
  p = SafePlayer(p);
  if (g.pDT[p] > 0) return 0;
  const int a = g.pAnim[p];
  // With pControl 0 the whole range 90 to 98 is covered, but a controlled player has to be
  // pressing something; in states 93, 94 and 98 that must be an action, a direction is not enough.
  if (g.pControl[p] == 0) return Between(a, 90, 98) ? 1 : 0;
  if (Between(a, 90, 92) || Between(a, 95, 97)) return DirPressed(g, p) || ActionPressed(g, p) ? 1 : 0;
  if (a == 93 || a == 94 || a == 98) return ActionPressed(g, p) ? 1 : 0;
  return 0;
}

bool InLine(Game& g, int a, int b, int rangeY) {
  a = SafePlayer(a);
  b = SafePlayer(b);
  const int pa = g.pPlatform[a], pb = g.pPlatform[b];
  // The test is not symmetric: a player on a platform never lines up with one on the floor, but
  // from the floor a player on a platform is judged by depth, with 20 or 25 in place of the
  // caller's range.
  if (pa > 0 && pb == 0) return false;
  if (pa > 0 && pa == pb) return true;
  int range = rangeY;
  if ((pb >= 11 && pb <= 13) || (pb >= 21 && pb <= 23)) {
    range = 20;
  } else if (pb > 0 && pb != pa) {
    range = 25;
  }
  if (!Reached(g.pGround[a], g.pGround[b], range)) return false;
  // A locked cell front stands between a player inside a cell and one outside it.
  const int ca = InsideCell(g, g.pX[a], g.pGround[a]);
  const int cb = InsideCell(g, g.pX[b], g.pGround[b]);
  if (ca != cb && (g.cellLocked[static_cast<size_t>(ca)] > 50 || g.cellLocked[static_cast<size_t>(cb)] > 50)) return false;
  return true;
}

int NearestItem(Game& g, int p, double x, double y, int offset) {
  p = SafePlayer(p);
  if (g.no_items <= 0 || g.pPlatform[p] > 0 || g.pCarrying[p] > 0) return 0;
  int best = 0;
  int bestD = 999999;
  for (int i = 1; i <= g.no_items && i <= kMaxItems; ++i) {
    const int t = ItemTypeOf(g, i);
    if (t == 0 || g.iCarrier[i] > 0 || g.iStacked[i] > 0) continue;
    const double reach = g.iWidth[t] * (t == 3 && g.iBroken[i] > 0 ? 2 : 1) + offset;
    if (std::fabs(x - g.iX[i]) > reach) continue;
    // Under touch control an unbroken item counts over its height rather than its floor depth, so
    // a point on its upper part finds it.
    const int depth = (g.pControl[p] == 2 && g.iBroken[i] == 0) ? g.iHeight[t] : g.iDepth[t];
    if (y < g.iGround[i] - depth - offset / 2.0 || y > g.iGround[i] + offset) continue;
    const double d = std::fabs(x - g.iX[i]) + std::fabs(y - g.iGround[i]);
    if (d < bestD) {
      best = i;
      bestD = TruncInt(d);
    }
  }
  return best;
}

int WeaponRange(Game& g, int p, int w, double x, double y, int offset) {
  p = SafePlayer(p);
  w = SceneWeapon(g, w);
  if (w == 0 || g.weapY[w] < 0) return 0;
  const int t = WeaponTypeOf(g, w);
  const int plat = g.pPlatform[p];
  if (plat > 100 && g.weapStacked[w] != plat - 100) return 0;
  double reach = g.weapWidth[t] + 5.0 * offset;
  // Width 10 with offset 2 gives 20, raised to 30; a held weapon, or one resting on an item when
  // the player is on the floor, gets at least 100.
  if (reach < 30) reach = 30;
  if ((g.weapHolder[w] > 0 || (g.weapStacked[w] != 0 && plat == 0)) && reach < 100) reach = 100;
  double floor = g.weapGround[w];
  const int under = g.weapStacked[w] > 0 ? SceneItem(g, g.weapStacked[w]) : 0;
  if (under > 0) floor = g.iGround[under];
  if (std::fabs(x - g.weapX[w]) > reach) return 0;
  return y >= floor - g.weapDepth[t] - offset && y <= floor + 10 + offset ? 1 : 0;
}

int NearestWeapon(Game& g, int p, double x, double y, int offset) {
  p = SafePlayer(p);
  if (g.no_weaps <= 0 || g.pHolding[p] > 0) return 0;
  int best = 0;
  int bestD = 999999;
  for (int w = 1; w <= g.no_weaps && w <= kMaxWeapons; ++w) {
    if (!WeaponRange(g, p, w, x, y, offset)) continue;
    double d = std::fabs(x - g.weapX[w]) + std::fabs(y - g.weapY[w]);
    // Doubling makes a weapon on the ground win over a held or raised one: 60 away beats a held
    // one 40 away, which counts as 80.
    if (g.weapHolder[w] > 0 || g.weapY[w] < g.weapGround[w]) d *= 2;
    if (d < bestD) {
      best = w;
      bestD = TruncInt(d);
    }
  }
  return best;
}

int FindActor(Game& g, int p) {
  if (g.matchPromo <= 0 || p <= 0) return 0;
  if (g.promoActor[1] == p) return 1;
  if (g.promoActor[2] == p) return 2;
  return 0;
}

int GiveViable(Game& g, int p, int v, int rangeX) {
  p = SafePlayer(p);
  if (g.pHolding[p] <= 0 || p == v || !ScenePlayer(g, v)) return 0;
  if (!(TauntViable(g, p) > 0 || g.pAnim[p] == 45) || TauntViable(g, v) <= 0) return 0;
  if (std::fabs(g.pX[p] - g.pX[v]) >= rangeX) return 0;
  const bool talking = g.matchPromo > 0;
  if (std::fabs(g.pGround[p] - g.pGround[v]) > (talking ? 25 : 10)) return 0;
  // Inside a conversation facing does not matter; only an actor handing to someone who is not an
  // actor is refused.
  if (talking) return FindActor(g, p) > 0 && FindActor(g, v) == 0 ? 0 : 1;
  return Facing(g, p, g.pX[v]) && Facing(g, v, g.pX[p]) ? 1 : 0;
}

int StackItem(Game& g, int item, double x, double y) {
  item = SceneItem(g, item);
  if (item == 0) return 0;
  for (int j = 1; j <= g.no_items && j <= kMaxItems; ++j) {
    const int t = ItemTypeOf(g, j);
    // The supporter must not itself rest on something, so nothing is set on an item that is
    // already stacked.
    if (j == item || t == 0 || g.iBroken[j] > 0 || g.iCarrier[j] > 0 || g.iStacked[j] > 0) continue;
    if (std::fabs(x - g.iX[j]) > g.iWidth[t]) continue;
    if (y < g.iGround[j] - g.iDepth[t] || y > g.iGround[j]) continue;
    g.iStacked[item] = j;
    return j;
  }
  return 0;
}

int VendingVicinity(Game& g, int p) {
  p = SafePlayer(p);
  int found = 0;
  for (int i = 1; i <= g.no_items && i <= kMaxItems; ++i) {
    if (ItemTypeOf(g, i) != 19 || g.iBroken[i] > 0) continue;
    if (std::fabs(g.pX[p] - g.iX[i]) > 50 || std::fabs(g.pY[p] - g.iY[i]) > 25) continue;
    if (g.pGround[p] < g.iGround[i] || g.pGround[p] > g.iGround[i] + 20) continue;
    // There is no early exit, so the last matching machine wins. A machine with its ground at 200
    // serves players standing from 200 to 220.
    found = i;
  }
  return found;
}

}  // namespace standin
