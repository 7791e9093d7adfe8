// The scene's pooled effects: blasts and splashes, spurts and puffs, and the puddles they leave.
// Every pool is a fixed set of sprites made when the scene opens and taken round robin.
#include <algorithm>
#include <cmath>

#include "animation/animation_step.h"
#include "animation/player_calls.h"
#include "animation/posture.h"
#include "characters/depth_sort.h"
#include "animation/career_calls.h"
#include "objects/effects.h"
#include "objects/item_use.h"
#include "objects/scene_objects.h"
#include "objects/scene_weapons.h"
#include "objects/weapon_cycle.h"
#include "animation/player_calls.h"
#include "shell/display_objects.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/screen_codes.h"
#include "shell/sound.h"
#include "shell/trace.h"
#include "strikes/ground_impacts.h"
#include "strikes/impacts.h"
#include "world/cells.h"
#include "world/tunnels.h"

namespace {

constexpr int kStyleFire = 1, kStyleWhite = 2, kStyleWater = 3, kStyleBrown = 4, kStyleBlood = 5;
// Styles from kStyleFlame upward are puffs drawn with the smoke sprites. Lower ones are liquids,
// and the spurt code tells the two apart by this boundary.
constexpr int kStyleYellow = 6, kStylePurple = 9, kStyleFlame = 10, kStyleSmoke = 11;
constexpr int kCrimeTerrorism = 15;
constexpr int kRoleWarden = 3;
// Unused explosions, spurts and puddles wait here until their slot is first taken.
constexpr double kParkedX = -1000, kParkedY = 1000;

struct Tint {
  double r, g, b;
};
// The look of each liquid style, by code 0..9 (0 and 1 untinted).
constexpr Tint kTints[] = {{1, 1, 1},       {1, 1, 1},          {1, 1, 1},      {0.75, 0.85, 1},
                           {0.65, 0.4, 0.15}, {0.85, 0, 0},     {0.9, 0.8, 0},  {0, 0.7, 0},
                           {0.05, 0.05, 0.05}, {0.9, 0.5, 1}};

// The counts come from outside, so each is limited to the size of the fixed arrays before it is
// used as a loop bound. Slots are numbered from 1.
int Explosions(const Game& g) { return std::clamp(g.no_explosions, 0, kMaxEffects); }
int Spurts(const Game& g) { return std::clamp(g.no_spurts, 0, kMaxEffects); }
int Pools(const Game& g) { return std::clamp(g.no_pools, 0, kMaxEffects); }

// The bound kStylePurple is also the last index of kTints, so the two must change together. Styles
// outside the table leave the sprite's colour as it is.
void Tinted(Game& g, int sprite, int style) {
  if (style < 0 || style > kStylePurple) return;
  ChangeColour(g, sprite, kTints[style].r, kTints[style].g, kTints[style].b);
}

// Ids are the entity count noted right after LogEntity when a pool was loaded. An id outside the
// list is ignored.
void SetDepthKey(Game& g, int id, double key) {
  if (id > 0 && id < static_cast<int>(g.unsortedEntities.size())) g.unsortedEntities[id].displayZ = key;
}

// Where limb `limb` of player p is drawn, in world units.
bool LimbPoint(Game& g, int p, int limb, double& x, double& y) {
  // On failure x and y are left untouched, which lets SpurtCycle keep a puff at its last position
  // when the limb has no sprite.
  const int s = g.pLimb[SafePlayer(p)][std::clamp(limb, 0, kNoLimbs)];
  if (!ValidHandle(g.display, s)) return false;
  x = g.display.x[s] - g.camX;
  y = g.display.y[s] - g.camY;
  return true;
}

// The mirror sign of limb `limb` in the pose player p shows.
int LimbMirror(const Game& g, int p, int limb) {
  if (g.frameD.empty()) return 1;
  const int frame = std::clamp(g.pAnimFrame[p], 0, static_cast<int>(g.frameD.size()) - 1);
  return g.frameD[frame][limb] < 0 ? -1 : 1;
}

// The depth a sprite sorts at on floor line z: far beyond the yard fences it sorts behind them.
double FenceDepth(Game& g, double x, double z) { return BeyondWalls(g, x, z) != 0 ? 100 + z / 10 : z; }

// The blast's effect on the players, items and loose objects in its reach.
void Blast(Game& g, int e) {
  const int style = g.exType[e];
  // Width scales the sideways reach and the strength of the blast; height scales the reach in
  // depth and in y. At sx 1.2 a player is caught within 120 sideways.
  const double sx = g.exSizeX[e], sy = g.exSizeY[e];
  const bool fire = style == kStyleFire;
  const int cause = ScenePlayer(g, g.exCause[e]);
  for (int v = 1; v <= std::min(g.no_plays, kMaxPlayers); ++v) {
    if (g.pActive[v] <= 0) continue;
    if (!Reached(g.pX[v], g.exX[e], TruncInt(100 * sx)) || !Reached(g.pGround[v], g.exGround[e], TruncInt(30 * sy)) ||
        !Reached(g.pY[v], g.exY[e], TruncInt(130 * sy))) {
      continue;
    }
    // Taken before the damage below changes the victim, since it decides later between freeing a
    // grapple, a reaction on the ground and one on foot.
    const int k = AttackViable(g, v);
    PainSound(g, v, 1);
    if (fire) {
      RiskHeadDamage(g, v, 1);
      RiskInjury(g, v, 0, 1);
    }
    g.pBlind[v] = Rnd(g, 0, 200);
    // A roll of 10 at sx 1.2 costs 1200 health in a fire blast and 400 in the others. The pain
    // option is not applied.
    int pain = TruncInt(100 * Rnd(g, 5, 15) * sx);
    if (!fire) pain /= 3;
    g.pHealth[v] -= pain;
    g.pHP[v] = 0;
    g.pDT[v] = GetDT(g, v, pain);
    g.pMind[v] -= 50;
    ImpactChecks(g, cause, v);
    // A victim in state 0 may be one half of a grapple. The partner is sent back to idle and its
    // side of the link cleared, so it does not go on holding somebody the blast has thrown away.
    if (k == 0) {
      const int holder = ScenePlayer(g, g.pGrappler[v]);
      if (holder > 0) {
        ChangeAnim(g, holder, kAnimIdle);
        g.pGrappling[holder] = 0;
      }
      const int held = ScenePlayer(g, g.pGrappling[v]);
      if (held > 0) {
        ChangeAnim(g, held, kAnimIdle);
        g.pGrappler[held] = 0;
      }
    }
    if (k >= 3) {
      ChangeAnim(g, v, GroundReaction(g, v));
      g.pHurtTim[v] = 4;
    } else {
      ChangeAnim(g, v, kAnimHurt);
      g.pSell[v] = 29;
    }
    // Made last so that it can replace the reaction just chosen. Fire uses the narrower roll and
    // so throws people into the air more often.
    if (Rnd(g, 0, fire ? 1 : 2) == 0) ChangeAnim(g, v, Rnd(g, kAnimAirborneBack, kAnimAirborneLast));
    const double drive = Rnd(g, 50, 150) * sx;
    g.pStagger[v] = g.pX[v] > g.exX[e] ? g.pX[v] + drive : g.pX[v] - drive;
    // The landing point matches the stagger target, so a thrown victim comes down where the push
    // was taking it.
    g.pLandX[v] = g.pStagger[v];
    g.pLandY[v] = 0;
  }
  for (int i = 1; i <= std::min(g.no_items, kMaxItems); ++i) {
    const int t = ItemTypeOf(g, i);
    // Wider items are caught from further off: width 40 at sx 1.2 gives a reach of 144.
    if (!Reached(g.iX[i], g.exX[e], TruncInt((80 + g.iWidth[t]) * sx)) ||
        !Reached(g.iGround[i], g.exGround[e], TruncInt(30 * sy)) || !Reached(g.iY[i], g.exY[e], TruncInt(130 * sy))) {
      continue;
    }
    if (fire || Rnd(g, 0, 1) == 0) {
      if (g.iBroken[i] > 0) {
        ProduceSound(g, g.iSound[t], g.iX[i], g.iY[i], 0.25 + RandomDecimal(g, 0, 1) / 2);
        // Codes 11 and 10 are the crunch of a wreck and the smash of an intact item, the same pair
        // SmashItems and Smash use.
        g.iAnim[i] = 11;
      } else {
        ProduceSound(g, g.iSound[t], g.iX[i], g.iY[i], 0.5 + RandomDecimal(g, 0, 1) / 2);
        g.iAnim[i] = 10;
        g.iBroken[i] = 1;
      }
      g.iAnimTim[i] = 0;
      if (fire && Rnd(g, 0, 1) == 0) IgniteItem(g, i);
      // Stacked, carried or burning items are not pushed. The test follows the ignition above, so
      // it sees the item's fire as that call left it.
      if (g.iStacked[i] == 0 && g.iCarrier[i] == 0 && g.iFire[i] <= 0) {
        const double px = Rnd(g, 0, 100) * sx, py = Rnd(g, 0, 30) * sx;
        g.iPushX[i] = g.iX[i] > g.exX[e] ? g.iX[i] + px : g.iX[i] - px;
        // The side is chosen by comparing ground lines, but the distance is applied to the item's
        // y.
        g.iPushY[i] = g.iGround[i] > g.exGround[e] ? g.iY[i] + py : g.iY[i] - py;
        ItemPushLimits(g, i);
        g.iPushTim[i] = 5;
      }
      const int carrier = ScenePlayer(g, g.iCarrier[i]);
      if (carrier > 0) g.pCarrying[carrier] = 0;
      g.iCarrier[i] = 0;
    }
    // Outside the roll above, so a white or water blast cuts the fire of any item in reach even
    // when it does not shake it. The value drops to 1, not to 0.
    if ((style == kStyleWhite || style == kStyleWater) && g.iFire[i] > 1) g.iFire[i] = 1;
  }
  for (int w = 1; w <= std::min(g.no_weaps, kMaxWeapons); ++w) {
    if (!Reached(g.weapX[w], g.exX[e], TruncInt(90 * sx)) || !Reached(g.weapGround[w], g.exGround[e], TruncInt(30 * sy)) ||
        !Reached(g.weapY[w], g.exY[e], TruncInt(130 * sy))) {
      continue;
    }
    const int t = WeaponTypeOf(g, w);
    if (g.weapHolder[w] == 0 && (fire || Rnd(g, 0, 1) == 0)) {
      ProduceSound(g, g.weapSound[t], g.weapX[w], g.weapY[w], 0.25 + RandomDecimal(g, 0, 1) / 2);
      g.weapAnim[w] = g.weapAnimTim[w] = 0;
      // Negative gravity lifts the weapon, because y grows downward.
      g.weapGravity[w] = -(Rnd(g, 10, 20) * sx);
      const double away = Rnd(g, 5, 15) * sx;
      g.weapFlight[w] = g.weapX[w] > g.exX[e] ? away : -away;
      // Clears the flag for every player, so a weapon tossed by the blast does not count as
      // hitting a body it passes until that player's flags are re-armed.
      for (int p = 0; p <= kMaxPlayers; ++p) g.pWeapSting[p][w] = 0;
    }
    // Held weapons are not tossed, but they can still catch fire here or be doused below.
    if (fire && g.weapFlammable[t] > 0 && g.weapFire[w] <= 0 && Rnd(g, 0, 1) == 0) IgniteWeapon(g, w);
    if ((style == kStyleWhite || style == kStyleWater) && g.weapFire[w] > 1) g.weapFire[w] = 1;
  }
  if (!fire) return;
  CreateTunnel(g, TruncInt(g.exX[e]), TruncInt(g.exGround[e]), Rnd(g, 1, 7));
  // A blast with no recorded cause, or one caused by somebody else, never puts the user at risk. A
  // witness of the warden role is needed as well.
  if (cause > 0 && cause == g.matchPlayer && FindWitness(g, g.matchPlayer, 0, kRoleWarden) > 0) {
    RiskArrest(g, kCrimeTerrorism, 0, 5);
  }
}

}  // namespace

void LoadExplosions(Game& g) {
  Trace(g, "Loading explosions");
  g.no_explosions = Explosions(g);
  g.exRotor = 0;
  for (int e = 1; e <= g.no_explosions; ++e) {
    // The first half of the pool holds splashes and the rest blasts: with 5 slots, 1 and 2 are
    // splashes and 3 to 5 are blasts. The kind is fixed here, and CreateExplosion searches by it.
    g.exSpriteType[e] = e <= g.no_explosions / 2 ? 1 : 0;
    g.exSprite[e] = AddSprite(g, g.exSpriteType[e] == 1 ? "SplashFX" : "ExplosionFX");
    SetFrame(g, g.exSprite[e], 12);
    SetVisible(g, g.exSprite[e], false);
    g.exX[e] = kParkedX;
    g.exY[e] = g.exGround[e] = kParkedY;
    g.exZ[e] = FenceDepth(g, g.exX[e], g.exGround[e]);
    LogEntity(g, g.exSprite[e], g.exZ[e] * 1000);
    // LogEntity has just added this sprite, so the count is its id. It must be read before another
    // sprite is logged.
    g.exLogID[e] = g.no_entities;
    g.exSizeX[e] = g.exSizeY[e] = 1;
    g.exType[e] = g.exState[e] = g.exTim[e] = g.exCause[e] = 0;
  }
}

void CreateExplosion(Game& g, int style, double sizeX, double sizeY, double x, double y, double z) {
  const int n = Explosions(g);
  const int wanted = style == kStyleFire ? 0 : 1;
  // One full turn of the rotor at most: a pool without a slot of the kind makes nothing.
  int e = 0;
  for (int step = 0; step < n && e == 0; ++step) {
    // Steps round 1 to n: with 4 slots, 4 is followed by 1. A rotor outside the range also
    // restarts at 1. A slot still playing is taken over.
    g.exRotor = g.exRotor >= n || g.exRotor < 1 ? 1 : g.exRotor + 1;
    if (g.exSpriteType[g.exRotor] == wanted) e = g.exRotor;
  }
  if (e == 0) return;
  // The floor line, which sets depth and reach. A z of 0 or less means the effect happens on the
  // ground, where y is the floor.
  const double f = z > 0 ? z : y;
  g.exType[e] = style;
  if (style == kStyleFire) {
    ProduceSound(g, g.sExplode, x, y, 1);
    AlertToLocation(g, 0, x, f, 1);
  }
  if (style == kStyleWhite) ProduceSound(g, g.sExplode, x, y, 0.5);
  if (style == kStyleWater || style == kStyleBrown) ProduceSound(g, g.sGlass, x, y, 1);
  if (style >= kStyleWhite && style <= kStyleBrown) ProduceSound(g, g.sSplash, x, y, 1);
  if (style == kStyleFire || style == kStyleWhite) {
    for (int k = 0; k < 5; ++k) {
      CreateSpurt(g, Rnd(g, 10, 11), RandomDecimal(g, 0, 1) * 2, 0, Rnd(g, -45, 45), x, y, f + Rnd(g, -1, 1));
    }
  }
  // The size is at least 0.5, above the limit of 0.1 at which CreateSpurt refuses.
  if ((style >= kStyleWhite && style <= kStyleBrown) || style == kStylePurple) {
    CreateSpurt(g, style, 0.5 + RandomDecimal(g, 0, 1), 0, Rnd(g, -90, 0), x, y, f + Rnd(g, -1, 1));
  }
  const int s = g.exSprite[e];
  SetVisible(g, s, true);
  Tinted(g, s, std::clamp(style, 0, kStylePurple));
  if (g.exSpriteType[e] == 1) SetAlpha(g, s, 0.8);
  // Varies each side between 0.75 and 1.25 of the requested size, independently.
  g.exSizeX[e] = sizeX * (0.75 + RandomDecimal(g, 0, 1) / 2);
  g.exSizeY[e] = sizeY * (0.75 + RandomDecimal(g, 0, 1) / 2);
  // The random mirroring goes only into the drawn scale. exSizeX stays positive because Blast
  // multiplies reach and damage by it.
  SetScale(g, s, Rnd(g, 0, 1) == 0 ? -g.exSizeX[e] : g.exSizeX[e], g.exSizeY[e]);
  g.exState[e] = 1;
  g.exTim[e] = 0;
  // A reused slot must not keep the previous culprit. A caller who knows who is to blame sets this
  // after the call.
  g.exCause[e] = 0;
  g.exX[e] = x;
  g.exY[e] = y;
  g.exGround[e] = g.exZ[e] = f;
  SetDepthKey(g, g.exLogID[e], f * 1000);
  SetFrame(g, s, 1);
  SetPosition(g, s, g.camX + x, g.camY + y);
}

void ExplosionCycle(Game& g) {
  for (int e = 1; e <= Explosions(g); ++e) {
    if (g.exState[e] != 1) continue;
    const int s = g.exSprite[e];
    ++g.exTim[e];
    if (g.exSpriteType[e] == 1 && ValidHandle(g.display, s)) SetAlpha(g, s, g.display.alpha[s] - 0.02);
    // Frames 1 to 12 are shown on successive ticks, and the 13th tick frees the slot and hides the
    // sprite.
    if (g.exTim[e] <= 12) {
      SetFrame(g, s, g.exTim[e]);
    } else {
      g.exState[e] = 0;
      SetVisible(g, s, false);
    }
    SetPosition(g, s, g.camX + g.exX[e], g.camY + g.exY[e]);
    // A splash leaves up to two puddles, one on each side of its centre. CreatePool drops those
    // whose random size is 0.1 or less.
    if (g.exTim[e] == 8 && g.exSpriteType[e] == 1) {
      CreatePool(g, g.exType[e], RandomDecimal(g, 0, 1), g.exX[e] - Rnd(g, 0, 50), g.exGround[e]);
      CreatePool(g, g.exType[e], RandomDecimal(g, 0, 1), g.exX[e] + Rnd(g, 0, 50), g.exGround[e]);
    }
    // The test for exactly 2 makes the blast strike once, and late enough for the caller to have
    // filled in exCause. Styles above brown are only for show.
    if (g.exTim[e] == 2 && g.exType[e] >= kStyleFire && g.exType[e] <= kStyleBrown) Blast(g, e);
  }
}

void LoadSpurts(Game& g) {
  Trace(g, "Loading spurts");
  g.no_spurts = Spurts(g);
  g.spurtRotor = 0;
  for (int s = 1; s <= g.no_spurts; ++s) {
    // The first third are liquid sprites and the rest smoke: 10 slots give 3 and 7. Smoke gets the
    // larger share.
    g.spurtSpriteType[s] = s > g.no_spurts / 3 ? 1 : 0;
    g.spurtSprite[s] = AddSprite(g, g.spurtSpriteType[s] == 1 ? "SmokeFX" : "SpurtFX");
    SetVisible(g, g.spurtSprite[s], false);
    SetAlpha(g, g.spurtSprite[s], 0);
    g.spurtX[s] = kParkedX;
    g.spurtY[s] = kParkedY;
    g.spurtZ[s] = FenceDepth(g, kParkedX, kParkedY);
    LogEntity(g, g.spurtSprite[s], g.spurtZ[s] * 1000);
    g.spurtLogID[s] = g.no_entities;
    g.spurtType[s] = g.spurtState[s] = g.spurtTim[s] = 0;
    g.spurtSpeed[s] = 2;
    g.spurtDir[s] = 0;
    g.spurtAngle[s] = 0;
    g.spurtSize[s] = 1;
    g.spurtParent[s] = g.spurtParentID[s] = 0;
  }
}

void CreateSpurt(Game& g, int style, double size, int dir, double angle, double x, double y, double z) {
  const int n = Spurts(g);
  // Random sizes from callers often fall to 0.1 or below, and this is where such spurts are
  // dropped.
  if (g.screen != kScreenGame || n <= 0 || size <= 0.1) return;
  if (style == kStyleBlood && g.optGore <= 0) return;
  const int wanted = style >= kStyleFlame ? 1 : 0;
  int s = 0;
  const int start = g.spurtRotor;
  for (int step = 0; step < n && s == 0; ++step) {
    g.spurtRotor = g.spurtRotor >= n || g.spurtRotor < 1 ? 1 : g.spurtRotor + 1;
    if (g.spurtSpriteType[g.spurtRotor] == wanted) s = g.spurtRotor;
  }
  if (s == 0) {
    // SpurtFromLimb compares the rotor before and after to see whether a spurt was made, so a
    // failed search must put it back.
    g.spurtRotor = start;
    return;
  }
  const int sprite = g.spurtSprite[s];
  if (style < kStyleFlame) ProduceSound(g, g.sBleed, x, y, RandomDecimal(g, 0, 0.2));
  g.spurtType[s] = style;
  SetVisible(g, sprite, true);
  if (style < kStyleFlame) {
    Tinted(g, sprite, std::clamp(style, 0, kStylePurple));
    g.spurtAlpha[s] = style == kStyleWhite || style == kStyleYellow ? 0.5 : 0.75;
  } else {
    ChangeColour(g, sprite, 1, 1, 1);
    g.spurtAlpha[s] = 0.25 + RandomDecimal(g, 0, 1) / 2;
  }
  // A puff's sprite serves flames and smoke alike, each with its own blend.
  if (ValidHandle(g.display, sprite)) {
    g.display.blend[sprite] = style == kStyleFlame   ? BlendMode::Screen
                              : style == kStyleSmoke ? BlendMode::Difference
                                                     : BlendMode::Normal;
  }
  SetAlpha(g, sprite, g.spurtAlpha[s]);
  // A direction of 0 picks a side at random. The stored sign mirrors the sprite and later decides
  // on which side the puddle falls.
  if (dir == 0) dir = Rnd(g, 0, 1) == 0 ? -1 : 1;
  g.spurtDir[s] = dir < 0 ? -1 : 1;
  g.spurtSize[s] = size;
  SetScale(g, sprite, size * g.spurtDir[s], size);
  g.spurtAngle[s] = angle;
  if (ValidHandle(g.display, sprite)) g.display.rotation[sprite] = angle;
  g.spurtState[s] = 1;
  g.spurtTim[s] = 0;
  g.spurtSpeed[s] = 2;
  g.spurtX[s] = x;
  g.spurtY[s] = y;
  g.spurtZ[s] = z > 0 ? z : y;
  SetDepthKey(g, g.spurtLogID[s], g.spurtZ[s] * 1000);
  // The slot may have followed a limb or weapon before. Without this the new spurt would jump to
  // the old source on its next tick.
  g.spurtParent[s] = g.spurtParentID[s] = 0;
  SetFrame(g, sprite, 1);
  SetPosition(g, sprite, g.camX + x, g.camY + y);
}

void SpurtFromLimb(Game& g, int p, int limb, int direction, int style, double size) {
  if (Spurts(g) <= 0 || p < 1 || !ScenePlayer(g, p) || limb < 1 || limb > kNoLimbs) return;
  int side = 1;
  double angleOff = 0, xOff = 0;
  if (direction == 0) {
    side = Rnd(g, 0, 1) == 0 ? -1 : 1;
    angleOff = Rnd(g, -45, 45);
  } else {
    const int mirror = LimbMirror(g, p, limb);
    // Three signs multiply: the limb's mirror in the pose, the way the player faces and the
    // requested direction. A mirrored limb on a player facing left with a positive direction gives
    // +1.
    side = mirror * (g.pDir[p] < 0 ? -1 : 1) * (direction < 0 ? -1 : 1);
    angleOff = 10 * side;
    xOff = 10 * side;
  }
  // One unit in front of the player's floor line draws the spurt over the body. A backward spurt
  // from the hips goes 10 behind instead.
  double depthOff = 1;
  if (limb == kHips) {
    if (direction < 0) {
      depthOff = -10;
      angleOff += 15 * side;
    }
    angleOff += Rnd(g, 0, 35) * side;
  }
  double x = 0, y = 0;
  if (!LimbPoint(g, p, limb, x, y)) return;
  const int before = g.spurtRotor;
  const bool puff = style >= kStyleFlame;
  const int limbSprite = g.pLimb[p][limb];
  const double rotation = ValidHandle(g.display, limbSprite) ? g.display.rotation[limbSprite] : 0;
  CreateSpurt(g, style, size, side, puff ? 0 : rotation + angleOff, x + xOff, y, g.pGround[p] + depthOff);
  const int s = g.spurtRotor;
  // The parent is attached only to a spurt made just now: the rotor has moved, and the slot is
  // active, of this style and still at tick 0.
  if (s == before || s < 1 || g.spurtState[s] != 1 || g.spurtType[s] != style || g.spurtTim[s] != 0) return;
  // Liquids follow the limb's sprite handle, while puffs store the player number and follow that
  // player's head. SpurtCycle reads the field that fits the sprite type.
  if (puff) {
    g.spurtParentID[s] = p;
  } else {
    g.spurtParent[s] = limbSprite;
  }
  // SpurtCycle rolls its frame step between 1 and this speed, so an aimed liquid advances one
  // frame at a time and lasts longer.
  if (direction != 0) g.spurtSpeed[s] = 1;
}

void ImpactSpurt(Game& g, int p, int limb) {
  if (!ScenePlayer(g, p)) return;
  if (Rnd(g, 0, 1) == 0) SpurtFromLimb(g, p, limb, 0, Rnd(g, 2, 6), RandomDecimal(g, 0, 1) / 2);
  // The chance grows with pBlood: at 2 the rolls 1 and 2 pass while 3 and 4 fail, and from 4
  // upward every roll passes.
  if (g.pBlood[p] > 0 && g.optGore > 0 && Rnd(g, 1, 4) <= g.pBlood[p]) {
    SpurtFromLimb(g, p, limb, 0, kStyleBlood, RandomDecimal(g, 0, 1) / 2);
  }
}

void SpurtCycle(Game& g) {
  DisplayList& d = g.display;
  for (int s = 1; s <= Spurts(g); ++s) {
    if (g.spurtState[s] != 1) continue;
    const int sprite = g.spurtSprite[s];
    if (g.spurtSpriteType[s] == 0) {
      // The step is random, so the sum is capped at 9. That keeps the frame in range and lets the
      // end test below catch it.
      g.spurtTim[s] = std::min(9, g.spurtTim[s] + Rnd(g, 1, std::max(1.0, g.spurtSpeed[s])));
      SetFrame(g, sprite, g.spurtTim[s]);
      const int parent = g.spurtParent[s];
      if (ValidHandle(d, parent)) {
        g.spurtX[s] = d.x[parent] - g.camX;
        g.spurtY[s] = d.y[parent] - g.camY;
      }
      if (g.spurtTim[s] >= 9) {
        g.spurtState[s] = 0;
        SetVisible(g, sprite, false);
        if (Rnd(g, 0, 1) == 0) {
          // The puddle is a random share of the spurt's size, doubled for blood. It lands up to 50
          // times the spurt's size away on the side the spurt faced, so a size of 0.5 gives at
          // most 25.
          double size = g.spurtSize[s] * RandomDecimal(g, 0, 1);
          if (g.spurtType[s] == kStyleBlood) size *= 2;
          const double x = g.spurtX[s] + Rnd(g, 0, TruncInt(50 * g.spurtSize[s])) * g.spurtDir[s];
          CreatePool(g, g.spurtType[s], size, x, g.spurtZ[s]);
        }
      }
    } else {
      g.spurtTim[s] = std::min(14, g.spurtTim[s] + 1);
      SetFrame(g, sprite, g.spurtTim[s]);
      if (g.spurtTim[s] >= 14) {
        g.spurtState[s] = 0;
        SetVisible(g, sprite, false);
      }
      const int source = g.spurtParentID[s];
      // Sources from 1 to 99 are players and those above 200 are weapons, as 200 plus the weapon
      // number. A puff follows its source for the first 7 ticks, then stays where it was while it
      // fades.
      if (g.spurtTim[s] <= 7 && source >= 1 && source <= 99 && ScenePlayer(g, source)) {
        LimbPoint(g, source, kHead, g.spurtX[s], g.spurtY[s]);
      } else if (g.spurtTim[s] <= 7 && source > 200 && SceneWeapon(g, source - 200)) {
        FlamePoint(g, source - 200, g.spurtX[s], g.spurtY[s]);
      }
      // At 0.05 a tick, a puff that began at 0.25 has faded after about 5 ticks, well before its
      // 14 frames end.
      if (g.spurtAlpha[s] > 0) g.spurtAlpha[s] -= 0.05;
      SetAlpha(g, sprite, std::max(0.0, g.spurtAlpha[s]));
    }
    SetPosition(g, sprite, g.camX + g.spurtX[s], g.camY + g.spurtY[s]);
  }
}

void LoadPools(Game& g) {
  g.no_pools = Pools(g);
  g.poolRotor = 0;
  for (int s = 1; s <= g.no_pools; ++s) {
    g.poolSprite[s] = AddSprite(g, "PuddleFX");
    // Puddles get small fixed keys, where the other effects use their floor line times 1000. They
    // therefore sort beneath things standing on the ground, and CreatePool never changes the key.
    LogEntity(g, g.poolSprite[s], 100 - s);
    g.poolLogID[s] = g.no_entities;
    SetAlpha(g, g.poolSprite[s], 0);
    SetVisible(g, g.poolSprite[s], false);
    g.poolDir[s] = Rnd(g, 0, 1) == 0 ? -1 : 1;
    g.poolX[s] = kParkedX;
    g.poolY[s] = kParkedY;
    g.poolSizeX[s] = g.poolSizeY[s] = 1;
    g.poolAlpha[s] = 0;
    g.poolState[s] = 0;
  }
}

void CreatePool(Game& g, int style, double size, double x, double y) {
  const int n = Pools(g);
  if (n <= 0 || size <= 0.1) return;
  if (style == kStyleBlood && g.optGore <= 0) return;
  // Puddles have one kind of sprite, so the next slot is simply taken, even if its old puddle has
  // not dried yet.
  g.poolRotor = g.poolRotor >= n || g.poolRotor < 1 ? 1 : g.poolRotor + 1;
  const int s = g.poolRotor;
  const int sprite = g.poolSprite[s];
  SetVisible(g, sprite, true);
  Tinted(g, sprite, std::clamp(style, 0, kStylePurple));
  g.poolAlpha[s] = style == kStyleWhite || style == kStyleWater || style == kStyleYellow ? 0.5 : 0.75;
  SetAlpha(g, sprite, g.poolAlpha[s]);
  g.poolDir[s] = Rnd(g, 0, 1) == 0 ? -1 : 1;
  g.poolSizeX[s] = size * (0.75 + RandomDecimal(g, 0, 1) / 2);
  g.poolSizeY[s] = size * (0.75 + RandomDecimal(g, 0, 1) / 2);
  SetScale(g, sprite, g.poolSizeX[s] * g.poolDir[s], g.poolSizeY[s]);
  g.poolState[s] = 1;
  g.poolX[s] = x;
  // Keeps the puddle on the floor: with the horizon at 120, a y of 80 becomes 120.
  g.poolY[s] = std::max(y, static_cast<double>(g.arenaHorizon));
  SetPosition(g, sprite, g.camX + g.poolX[s], g.camY + g.poolY[s]);
}

namespace {

// The user sweeping a puddle away earns by it.
void SweptAway(Game& g, int p) {
  // A puddle nobody swept passes 0 here and earns nothing.
  if (p <= 0 || p != g.matchPlayer) return;
  EarnMoney(g, 5);
  g.pMind[p] += 100;
}

// Fades and shrinks puddle s by the amounts given; true when it is gone.
bool Dry(Game& g, int s, double fade, double shrink) {
  if (g.poolAlpha[s] > 0) g.poolAlpha[s] -= fade;
  if (g.poolSizeX[s] > 0) g.poolSizeX[s] -= shrink;
  if (g.poolSizeY[s] > 0) g.poolSizeY[s] -= shrink;
  const int sprite = g.poolSprite[s];
  SetAlpha(g, sprite, std::max(0.0, g.poolAlpha[s]));
  SetScale(g, sprite, g.poolSizeX[s] * g.poolDir[s], g.poolSizeY[s]);
  // The first of the three values to fall below 0.05 ends the puddle. With alpha 0.75 and size 0.5
  // at the natural rates, the size gets there after about 450 ticks, long before the alpha.
  if (g.poolAlpha[s] >= 0.05 && g.poolSizeX[s] >= 0.05 && g.poolSizeY[s] >= 0.05) return false;
  g.poolState[s] = 0;
  SetVisible(g, sprite, false);
  return true;
}

}  // namespace

void PoolCycle(Game& g) {
  // Puddles do not move by themselves, so their sprites are placed again only when the camera has
  // shifted or gotim is 0.
  const bool moved = g.camX != g.camOldX || g.camY != g.camOldY || g.gotim == 0;
  for (int s = 1; s <= Pools(g); ++s) {
    // Read and cleared before the state test, so the credit lasts for one cycle and cannot pass to
    // a later puddle in the same slot.
    const int sweeper = g.poolSweeper[s];
    g.poolSweeper[s] = 0;
    if (g.poolState[s] != 1) continue;
    if (moved) SetPosition(g, g.poolSprite[s], g.camX + g.poolX[s], g.camY + g.poolY[s]);
    // A puddle swept this frame that the drying finishes off was still swept away.
    if (Dry(g, s, 0.00075, 0.001)) SweptAway(g, sweeper);
  }
}

void CleanPuddles(Game& g, int p, double cleanX, double cleanY) {
  for (int s = 1; s <= Pools(g); ++s) {
    if (g.poolState[s] != 1) continue;
    // The puddle's centre must lie less than 25 from the cleaning point on both axes, whatever the
    // puddle's size.
    if (std::fabs(cleanX - g.poolX[s]) >= 25 || std::fabs(cleanY - g.poolY[s]) >= 25) continue;
    g.poolSweeper[s] = p;
    // Sweeping dries ten times as fast as PoolCycle does. A puddle finished here is no longer
    // active, so PoolCycle skips it and the reward is paid once.
    if (Dry(g, s, 0.0075, 0.01)) SweptAway(g, p);
  }
}
