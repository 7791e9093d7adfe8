/*
 * Tests a player's body against the items, loose weapons and other players near it, and deals the
 * damage both ways. FindSmashes reduces the body to one point, then runs SmashItems, KnockWeapons
 * and KnockPlayers on it in that order. Flags per body and target, armed by ResetStings or
 * ResetItemStings and cleared by a hit, keep one move from striking the same target in every
 * frame. ShakePlatform handles the item a body already stands on, which SmashItems skips. Screen y
 * grows downward here, so a smaller y is higher up.
 */
#include "animation/object_calls.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "animation/falls.h"
#include "animation/player_calls.h"
#include "animation/posture.h"
#include "characters/character_tables.h"
#include "characters/pose_tables.h"
#include "objects/item_use.h"
#include "objects/scene_objects.h"
#include "objects/scene_weapons.h"
#include "animation/player_calls.h"
#include "shell/display_objects.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/sound.h"
#include "shell/trace.h"
#include "strikes/ground_impacts.h"
#include "strikes/impacts.h"

namespace {

// Landing code that ignores the hit flags. It reaches only items that are already broken, halves
// the damage and leaves other players alone.
constexpr int kSlam = -2;
constexpr int kItemSmashed = 10, kItemCrunched = 11;  // item animation codes
constexpr int kStyleBlood = 5, kStyleFire = 1;

bool Airborne(int a) { return a >= kAnimAirborneBack && a <= kAnimAirborneLast; }

void WobbleIfIdle(Game& g, int i) {
  if (g.iAnim[i] == 0) WobbleItem(g, i);
}

// Who is blamed for what a body does to an object: whoever threw or knocked it there, except
// that the user's own body answers for itself. So a player the user threw breaks things in the
// user's name, and the user thrown by another still answers for what it broke.
int Doer(const Game& g, int body) {
  const int a = ScenePlayer(g, g.pAttacker[body]);
  return a > 0 && body != g.matchPlayer ? a : body;
}

// The two calls differ in the third argument: the body is named there only when somebody else is
// blamed for what it did.
void ReportDeed(Game& g, int body, int object) {
  const int doer = Doer(g, body);
  if (doer != body) {
    AlertToItem(g, doer, body, object);
  } else {
    AlertToItem(g, body, 0, object);
  }
}

// Leaves the carrier link alone, so callers follow it with Drop. Otherwise a player would go on
// carrying a broken item.
void Smash(Game& g, int i, double loudness) {
  ProduceSound(g, g.iSound[ItemTypeOf(g, i)], g.iX[i], g.iY[i], loudness);
  g.iAnim[i] = kItemSmashed;
  g.iAnimTim[i] = 0;
  g.iBroken[i] = 1;
}

// The link is stored on both sides. The carrier's side is cleared first because iCarrier is the
// only way to find that player.
void Drop(Game& g, int i) {
  const int carrier = ScenePlayer(g, g.iCarrier[i]);
  if (carrier > 0) g.pCarrying[carrier] = 0;
  g.iCarrier[i] = 0;
}

// Health loss is scaled by the pain option but the loss of pMind is not: with p 100 and optPain 2,
// health falls by 200 and pMind by 50.
void Hurt(Game& g, int body, double p) {
  g.pHealth[body] -= p * g.optPain;
  g.pMind[body] -= p / 2;
  if (AttackViable(g, body) <= 2) g.pDT[body] += AddDT(g, p);
}

// The body comes down on item v and lies on its top.
void LayOn(Game& g, int body, int v, int landing, double y) {
  const int t = ItemTypeOf(g, v);
  if (Tracing(g)) {
    Trace(g, "Placed on table at ground " + std::to_string(TruncInt(g.iGround[v])) + " from impactY of " +
               std::to_string(TruncInt(y)));
  }
  ProduceSound(g, g.sItem, g.pX[body], g.pY[body], 1);
  ProduceSound(g, g.sThud, g.pX[body], g.pY[body], 1);
  WobbleIfIdle(g, v);
  // Platforms that are items are coded as 100 plus the item number. SmashItems, KnockWeapons and
  // ShakePlatform rely on this same offset.
  g.pPlatform[body] = 100 + v;
  // The top of the item is its y less its height, so an item at y 400 with height 60 holds the
  // body at 340.
  g.pPlatformY[body] = g.iY[v] - g.iHeight[t];
  g.pPlatformZ[body] = g.iGround[v] + 2;
  g.pY[body] = g.pPlatformY[body];
  // The stagger target and the old position move to the item's centre together with the body's new
  // height, so that none of them still refers to the spot it fell from.
  g.pStagger[body] = g.iX[v];
  g.pOldX[body] = g.iX[v];
  g.pOldY[body] = g.pPlatformY[body];
  const int pose = landing == 1 ? kPoseLyingBack : kPoseFaceDownArmsAlong;
  g.pAnimFrame[body] = pose;
  g.pOffsetY[body] = -85;
  // With no frames loaded the upper bound would be -1, below the lower one, which std::clamp does
  // not permit. The hips get the same -85 as pOffsetY.
  if (!g.frameY.empty()) {
    const int frame = std::clamp(pose, 0, static_cast<int>(g.frameY.size()) - 1);
    g.pLimbY[body][kHips] = g.frameY[frame][kHips] - 85;
  }
  if (landing == 1) {
    SellBackFall(g, body);
  } else {
    SellFrontFall(g, body);
  }
  g.pBounceTarget[body] = 10;
  g.pBounceState[body] = 1;
  // Only the holder's side of the grapple and the body's pGrappler need clearing, since SmashItems
  // comes here only when the body's own pGrappling is 0.
  const int holder = ScenePlayer(g, g.pGrappler[body]);
  if (holder > 0) g.pGrappling[holder] = 0;
  g.pGrappler[body] = 0;
}

// The point x, y, gl is passed by value and stays fixed for the whole loop, even when a hit moves
// the body. Later items are therefore tested against the place where it came down.
void SmashItems(Game& g, int body, double x, double y, double gl, int landing) {
  // Read once, before the loop, so an animation change caused by one item does not alter the
  // margin or the riding test for the next.
  const int a = g.pAnim[body];
  const double m = Airborne(a) ? 20 : 0;
  for (int v = 1; v <= std::min(g.no_items, kMaxItems); ++v) {
    if (!(g.pItemSting[body][v] > 0 || landing == kSlam)) continue;
    // The item the body lies or sits on is in reach all the time and would otherwise strike it on
    // every call.
    if (g.pPlatform[body] == 100 + v || g.pSeat[body] == v) continue;
    const int t = ItemTypeOf(g, v);
    const bool broken = g.iBroken[v] > 0;
    // Reach to either side is one and a half widths, so width 40 gives 60. A broken item is
    // measured by its depth instead of its height: depth 10 gives a vertical reach of 30, while an
    // intact item of height 60 gives 70.
    double rx = 1.5 * g.iWidth[t];
    if (broken && t == kItemLadder) rx *= 2;
    const double ry = broken ? 2.0 * (g.iDepth[t] + 5) : g.iHeight[t] + 10;
    if (!(x > g.iX[v] - rx && x < g.iX[v] + rx)) continue;
    if (!(y > g.iY[v] - ry - m && y < g.iY[v] + 20 + m)) continue;
    if (!(gl > g.iGround[v] - (g.iDepth[t] + 10) - m && gl < g.iGround[v] + 20 + m)) continue;
    if (!broken && landing == kSlam) continue;
    if (broken && a == kAnimRiding) continue;
    double p = 0;
    bool handled = false;
    if (broken) {
      ProduceSound(g, g.iSound[t], g.iX[v], g.iY[v], 0.25 + RandomDecimal(g, 0, 1) / 2);
      g.iAnim[v] = kItemCrunched;
      g.iAnimTim[v] = 0;
      p = g.iDamage[t];
      handled = true;
    } else if (landing == 1 || landing == -1) {
      const bool clear = g.pGrappling[body] == 0 && g.iStacked[v] == 0;
      const bool fair = Rnd(g, 0, 1) == 0;
      // Landing on top needs a tighter fit than a plain hit. With ry 70 the body must be between
      // 35 and 105 above the item's ground line, and within half of rx from its centre.
      const bool onTop = y > g.iGround[v] - 1.5 * ry && y < g.iGround[v] - 0.5 * ry && x > g.iX[v] - rx / 2 &&
                         x < g.iX[v] + rx / 2;
      if (fair && clear && onTop) {
        LayOn(g, body, v, landing, y);
        p = g.iDamage[t];
        handled = true;
      }
    }
    if (!handled) {
      // An intact item that did not catch the body either holds and is shoved aside, or breaks for
      // double damage.
      if (Rnd(g, 0, 1) == 0) {
        ProduceSound(g, g.sItem, g.iX[v], g.iY[v], 1);
        ProduceSound(g, g.sThud, g.iX[v], g.iY[v], 1);
        WobbleIfIdle(g, v);
        p = g.iDamage[t];
        if (g.iStacked[v] == 0 && g.iCarrier[v] == 0 && g.iRider[v] == 0) {
          const double d = std::fabs(g.iX[v] - g.pX[body]);
          // The push clears the overlap and adds 30. With the item at 500, rx 60 and the body at
          // 460, the distance is 40 and the target becomes 500 + 30 + 20 = 550.
          g.iPushX[v] = g.pX[body] < g.iX[v] ? g.iX[v] + 30 + (rx - d) : g.iX[v] - 30 - (rx - d);
          const double e = std::fabs(g.iGround[v] - g.pGround[body]);
          // The same idea in depth, away from the body: with item depth 20 and a gap of 5, an item
          // nearer the viewer than the body moves 15 further on.
          g.iPushY[v] = g.pGround[body] < g.iGround[v] ? g.iY[v] + (g.iDepth[t] - e) : g.iY[v] - (20 - e);
          ItemPushLimits(g, v);
          g.iPushTim[v] = 5;
        }
      } else {
        DisturbTV(g, Doer(g, body), v);
        Smash(g, v, 0.5 + RandomDecimal(g, 0, 1) / 2);
        p = 2.0 * g.iDamage[t];
        ReportDeed(g, body, v);
      }
    }
    Drop(g, v);
    // A body above the wreck sinks by 10 while the wreck rises by 10, which closes 20 of the gap.
    // An item that held is not shifted.
    if (g.iBroken[v] > 0 && g.pY[body] < g.iY[v]) {
      g.pY[body] += 10;
      g.iY[v] -= 10;
      g.iGround[v] -= 10;
    }
    PainSound(g, body, 1);
    // The cast drops the fraction before an integer halving, so 25 becomes 12. The doubling for
    // fire or glass comes afterwards and makes that 24.
    if (landing == kSlam) p = static_cast<int>(p) / 2;
    if (g.iFire[v] > 0) ProduceSound(g, g.sIgnite, g.pX[body], g.pY[body], 1);
    if (g.iFire[v] > 0 || (g.iBroken[v] > 0 && t == kItemGlassPane)) {
      p *= 2;
      PainSound(g, body, 1);
      RiskInjury(g, body, 0, 1);
      RiskHeadDamage(g, body, 0);
      CreateSpurt(g, kStyleBlood, RandomDecimal(g, 0, 1), 0, Rnd(g, -90, 0), g.iX[v], g.iY[v], g.iGround[v]);
    }
    Hurt(g, body, p);
    g.pHP[body] = 0;
    RiskInjury(g, body, 0, 1);
    RiskHeadDamage(g, body, 0);
    // Spends the flag, so this item cannot hit the body again until it is re-armed, except in a
    // slam.
    g.pItemSting[body][v] = 0;
    const int seat = SceneItem(g, g.pSeat[body]);
    if (g.pAnim[body] == kAnimRiding && seat > 0) {
      WobbleIfIdle(g, seat);
      if (Rnd(g, 0, 1) == 0) ChangeAnim(g, body, kAnimSeated);
    }
  }
}

void KnockWeapons(Game& g, int body, double x, double y, double gl, int landing) {
  if (g.pAnim[body] == kAnimRiding) return;
  for (int w = 1; w <= std::min(g.no_weaps, kMaxWeapons); ++w) {
    if (g.weapHolder[w] != 0 || !(g.pWeapSting[body][w] > 0 || landing == kSlam)) continue;
    if (g.weapY[w] <= -1000) continue;
    const int t = WeaponTypeOf(g, w);
    const double rx = g.weapWidth[t] + 30, ry = g.weapDepth[t];
    // A weapon stacked on an item is tested at that item's ground line, for depth and height
    // alike. A body lying on the same item passes the depth test wherever its own ground line is.
    const int under = g.weapStacked[w] > 0 ? SceneItem(g, g.weapStacked[w]) : 0;
    const double f = under > 0 ? g.iGround[under] : g.weapGround[w];
    const bool depth = (gl > f - ry && gl < f + 20) || (under > 0 && g.pPlatform[body] == 100 + under);
    const double h = under > 0 ? g.iGround[under] : g.weapY[w];
    if (!depth || !(x > g.weapX[w] - rx && x < g.weapX[w] + rx) || !(y > h - ry && y < h + 20)) continue;
    ProduceSound(g, g.weapSound[t], g.weapX[w], g.weapY[w], 1);
    if (g.weapAnim[w] == 0) {
      g.weapAnim[w] = 1;
      g.weapAnimTim[w] = 0;
    }
    // The cast applies to the product before the 10 is taken off: a draw of 0.5 leaves x unchanged
    // and a draw of 0 moves it 10 to the left.
    g.weapX[w] += static_cast<int>(g.rng.Next() * 20) - 10;
    g.weapY[w] += static_cast<int>(g.rng.Next() * 10) - 5;
    g.weapGround[w] = g.weapY[w];
    double p = g.weapDamage[t];
    if (g.weapFire[w] > 0) ProduceSound(g, g.sIgnite, g.weapX[w], g.weapY[w], 0.75);
    if (g.weapFire[w] > 0 || t == kWeapBagOfCoins) {
      p *= 2;
      PainSound(g, body, 1);
      RiskInjury(g, body, 0, 1);
      RiskHeadDamage(g, body, 0);
      CreateSpurt(g, kStyleBlood, RandomDecimal(g, 0, 1) / 2, 0, Rnd(g, -90, 0), g.weapX[w], g.weapY[w],
                  g.weapGround[w]);
    }
    if (landing == kSlam) p = static_cast<int>(p) / 2;
    Hurt(g, body, p);
    PainSound(g, body, 1);
    g.pHP[body] = 0;
    RiskInjury(g, body, 0, 1);
    RiskHeadDamage(g, body, 0);
    g.pWeapSting[body][w] = 0;
    const int style = g.weapExplode[t];
    if (style > 0 && g.no_explosions > 0) {
      // Fire weapons other than kWeapExplosive roll up to 10 instead of 1, so they go off far less
      // often.
      const int c = style == kStyleFire && t != kWeapExplosive ? 10 : 1;
      if (Rnd(g, 0, c) == 0) {
        if (under > 0) {
          // Height and floor differ for a weapon on an item, so the floor goes in as z. On the
          // ground z is 0 and CreateExplosion takes y as the floor.
          CreateExplosion(g, style, 1, 1, g.weapX[w], g.weapY[w], g.iGround[under]);
        } else {
          CreateExplosion(g, style, 1, 1, g.weapX[w], g.weapGround[w], 0);
        }
        // Must follow CreateExplosion, which resets the cause to 0 and leaves the rotor on the
        // slot it used. Blast reads the cause some frames later.
        if (g.exRotor >= 1 && g.exRotor <= kMaxEffects) g.exCause[g.exRotor] = Doer(g, body);
        RemoveWeapon(g, w);
      }
    }
  }
}

void KnockPlayers(Game& g, int body, double x, double y) {
  for (int v = 1; v <= std::min(g.no_plays, kMaxPlayers); ++v) {
    if (v == body || g.pMultiSting[body][v] <= 0 || g.pActive[v] <= 0) continue;
    // The pair of a grapple move together cannot knock each other over.
    if (g.pGrappler[body] == v || g.pGrappling[body] == v) continue;
    // This sets only the lower limit in y. The upper one depends on the victim's state and is
    // checked next: 20 above the head for states 1 and 2, 50 above pY for higher ones.
    if (!(x > g.pX[v] - 50 && x < g.pX[v] + 50) || !(y < g.pY[v] + 20) || !InLine(g, body, v, 10)) continue;
    const int k = AttackViable(g, v);
    if (k == 0) continue;
    if (k <= 2) {
      const int head = g.pLimb[v][kHead];
      const double headY = ValidHandle(g.display, head) ? g.display.y[head] - g.camY : g.pY[v];
      if (y < headY - 20) continue;
    } else if (y < g.pY[v] - 50) {
      continue;
    }
    // A lucky escape also spends the flag, so the roll is made once per move and not repeated in
    // each frame of contact.
    if (Rnd(g, 0, 1) == 0) {
      g.pMultiSting[body][v] = 0;
      continue;
    }
    const int level = 3 + Rnd(g, 0, 1);
    ProduceSound(g, k >= 3 ? g.sLowImpact[level] : g.sHighImpact[level], g.pX[v], g.pY[v], 1);
    PainSound(g, v, 1);
    // Both are hurt by the other's scale, so the heavier one does more harm than it takes.
    g.pHealth[body] -= g.pScale[v] * g.optPain;
    g.pHealth[v] -= g.pScale[body] * g.optPain;
    g.pHP[v] = 0;
    g.pMind[v] -= 100;
    if (AttackViable(g, body) <= 2) g.pDT[body] += AddDT(g, g.pScale[v] / 2);
    const int seat = SceneItem(g, g.pSeat[body]);
    if (g.pAnim[body] == kAnimRiding && seat > 0) {
      WobbleIfIdle(g, seat);
      // The roll widens with the victim's state: up to 2 for state 1, up to 6 for state 3. A rider
      // is thus less likely to lose pHP over a victim in a higher state.
      if (Rnd(g, 0, 2 * k) == 0) g.pHP[body] = 0;
    }
    ImpactChecks(g, 0, v);
    g.pStagger[v] = g.pX[v] + static_cast<int>(g.rng.Next() * 100) - 50;
    if (k >= 3) {
      ChangeAnim(g, v, GroundReaction(g, v));
      g.pHurtTim[v] = 5;
      if (g.pY[body] < g.pY[v]) {
        g.pY[body] += 5;
        g.pY[v] -= 5;
      }
    } else {
      ChangeAnim(g, v, kAnimHurt);
    }
    g.pMultiSting[body][v] = 0;
  }
}

}  // namespace

void FindSmashes(Game& g, int p, int limb, int landing) {
  p = ScenePlayer(g, p);
  if (p == 0) return;
  const double x = TruncInt(g.pX[p]);
  double y = TruncInt(g.pY[p]);
  // A valid limb sprite replaces the body's y. Taking off the camera turns screen y into world y:
  // a sprite at 300 with camY 100 gives 225 after the added 25. Without a sprite the body's own y
  // stands.
  if (limb > 0 && limb <= kNoLimbs) {
    const int s = g.pLimb[p][limb];
    if (ValidHandle(g.display, s)) y = TruncInt(g.display.y[s] - g.camY + 25);
  }
  const double gl = TruncInt(g.pGround[p]);
  SmashItems(g, p, x, y, gl, landing);
  KnockWeapons(g, p, x, y, gl, landing);
  // KnockViable is asked after the item and weapon passes because those may have changed the
  // body's state.
  if (KnockViable(g, p) && landing != kSlam) KnockPlayers(g, p, x, y);
}

void ResetStings(Game& g, int p) {
  if (p < 0 || p > kMaxPlayers) return;
  ResetItemStings(g, p);
  g.pMultiSting[p].fill(1);
}

void ResetItemStings(Game& g, int p) {
  if (p < 0 || p > kMaxPlayers) return;
  g.pSting[p] = 1;
  g.pItemSting[p].fill(1);
  g.pWeapSting[p].fill(1);
}

void ShakePlatform(Game& g, int p, int risk) {
  p = ScenePlayer(g, p);
  const int plat = g.pPlatform[p];
  // Codes of 100 or less are not items, so the call ends without effect for a body standing on
  // anything else.
  const int v = plat > 100 ? SceneItem(g, plat - 100) : 0;
  if (p == 0 || v == 0) return;
  const int t = ItemTypeOf(g, v);
  double pain = 0;
  if (risk > 0 && Rnd(g, 0, 1) == 0) {
    Smash(g, v, 0.5 + RandomDecimal(g, 0, 1) / 2);
    if (g.pY[p] < g.iY[v]) {
      g.pY[p] += 10;
      g.iY[v] -= 10;
      g.iGround[v] -= 10;
    }
    pain = 2.0 * g.iDamage[t];
    RiskInjury(g, p, 0, 1);
  } else {
    ProduceSound(g, g.sItem, g.iX[v], g.iY[v], 1);
    WobbleIfIdle(g, v);
    pain = g.iDamage[t];
    RiskInjury(g, p, 0, 0);
    ReportDeed(g, p, v);
  }
  if (g.iFire[v] > 0) {
    ProduceSound(g, g.sIgnite, g.pX[p], g.pY[p], 1);
    // Fire adds the item's damage once more, which makes three times the damage for an item that
    // broke and twice for one that held.
    pain += g.iDamage[t];
    PainSound(g, p, 1);
    RiskInjury(g, p, 0, 1);
    RiskHeadDamage(g, p, 0);
  }
  Drop(g, v);
  g.pHealth[p] -= pain * g.optPain;
  if (AttackViable(g, p) <= 2) g.pDT[p] += AddDT(g, 2.0 * g.iDamage[t]);
  // Keeps FindSmashes from charging the body again for this item in the same move, unless the
  // landing is a slam.
  g.pItemSting[p][v] = 0;
}
