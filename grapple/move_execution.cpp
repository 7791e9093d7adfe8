/*
 * Pairs two players for a move and applies what happens to that pair while it runs. Starting a
 * move clears both players' earlier links and writes pGrappling and pGrappler as a mirrored pair.
 * The landing, throw-out and turning events then look the victim up through pGrappling and ignore
 * their victim argument, so they do nothing once the pairing has gone. A throw-out is the one
 * event here that ends the pairing; a landing leaves it standing, and a turn only mirrors it.
 */
#include "grapple/move_execution.h"

#include <algorithm>
#include <string>

#include "animation/animation_step.h"
#include "animation/object_calls.h"
#include "animation/player_calls.h"
#include "shell/status_draws.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/screen_codes.h"
#include "shell/sound.h"
#include "shell/status_draws.h"
#include "shell/trace.h"
#include "strikes/impacts.h"
#include "strikes/stat_effects.h"
#include "world/world_tables.h"

namespace {

constexpr int kStatStrength = 2;
constexpr int kHighestLevel = 8;

// Cuts every pairing link that leads to or from player p.
void LetGoOf(Game& g, int p) {
  // The partner's link is cut only if it still points back at p. A partner that has since been
  // paired with somebody else keeps that newer pairing.
  const int victim = ScenePlayer(g, g.pGrappling[p]);
  if (victim > 0 && g.pGrappler[victim] == p) g.pGrappler[victim] = 0;
  const int holder = ScenePlayer(g, g.pGrappler[p]);
  if (holder > 0 && g.pGrappling[holder] == p) g.pGrappling[holder] = 0;
  g.pGrappling[p] = g.pGrappler[p] = 0;
}

// The victim grappler g holds in a scene on the game screen; 0 otherwise.
int GrappledVictim(const Game& g, int grappler) {
  grappler = ScenePlayer(g, grappler);
  return grappler > 0 ? ScenePlayer(g, g.pGrappling[grappler]) : 0;
}

// A player with pMental above 0 counts as computer driven even when pControl names an input
// device.
bool ComputerDriven(const Game& g, int p) { return g.pControl[p] == 0 || g.pMental[p] > 0; }

// A landing whose level depends on where the victim came from.
void LevelOverrides(const Game& g, int grappler, int victim, int& style, int& level) {
  // Runs before the sounds and the pain, so both use the adjusted style and level. The cap comes
  // last: a level of 10 passed in counts as 8, which also keeps the volume of level / 8.0 at 1 or
  // less.
  if (g.pAnim[grappler] == kAnimSittingFacebuster && g.pOldAnim[grappler] != kAnimTieUp) level = 5;
  const int before = g.pOldAnim[victim];
  if (g.pAnim[grappler] == kAnimHurricanranna &&
      (before == 347 || before == 403 || before == 412 || before == 415 || before == 422 || before == 423)) {
    level = 5;
    style = 1;
  }
  level = std::min(level, kHighestLevel);
}

// Styles share sounds: 2 plays the high impact and the hard fall, 3 the low impact, the hard fall
// and the bend. A level 5 landing arrives here with a volume of 0.625.
void ImpactSounds(Game& g, int v, int style, double vol) {
  if (style == 0 || style == 2) ProduceSound(g, g.sHighImpact[5], g.pX[v], g.pY[v], vol);
  if (style == 1 || style == 3) ProduceSound(g, g.sLowImpact[5], g.pX[v], g.pY[v], vol);
  if (style != 0) ProduceSound(g, g.sHardFall, g.pX[v], g.pY[v], vol);
  if (style == 3) ProduceSound(g, g.sBend, g.pX[v], g.pY[v], vol);
  PainSound(g, v, vol);
}

void Breathless(Game& g, int p) { g.pBreatheSpeed[p] = 10 + TruncInt(RandomDecimal(g, 0, 10)); }

}  // namespace

// Refuses a missing player or a player paired with itself before touching any state. Both sides
// are released first, because either may be holding or held by a third player whose link would
// otherwise still point at them. startTim is written after the animation change so that it is the
// value that stands.
void ExecuteMove(Game& g, int p, int v, int code, int startTim) {
  p = ScenePlayer(g, p);
  v = ScenePlayer(g, v);
  if (p == 0 || v == 0 || p == v) return;
  LetGoOf(g, p);
  LetGoOf(g, v);
  g.pGrappling[p] = v;
  g.pGrappler[v] = p;
  g.pStretched[v] = 0;
  ChangeAnim(g, p, code);
  g.pAnimTim[p] = startTim;
  ChangeAnim(g, v, kAnimHeld);
}

void MoveImpact(Game& g, int grappler, int, int style, int level, int weapon) {
  const int v = GrappledVictim(g, grappler);
  if (v == 0) return;
  const int G = grappler;
  LevelOverrides(g, G, v, style, level);
  ImpactSounds(g, v, style, level / 8.0);

  // Strength 50 at level 8 gives (50 + 25) * 8 = 600. The bonuses compound: a running victim makes
  // it 660, and an assistant then adds a fifth of 660, for 792.
  int pain = TruncInt((50 + g.pStat[G][kStatStrength] / 2) * level);
  if (g.pRunUp[v] > 0) pain += pain / 10;
  if (ScenePlayer(g, g.pGrappleAssist[G]) > 0) pain += pain / 5;
  // The pain option scales the loss of health and mind, while down time and the grappler's gain in
  // mind use the unscaled pain.
  g.pHealth[v] -= pain * g.optPain;
  g.pDT[v] += GetDT(g, v, pain);
  Trace(g, "Pain=" + std::to_string(pain));
  g.pMind[v] -= pain * g.optPain;
  g.pMind[G] += pain / 2.0;
  AttackStatEffects(g, G, v);

  // Integer division: a level 5 landing on the head passes 2, a level 8 landing 4.
  if (style == 2) RiskHeadDamage(g, v, level / 2);
  if (weapon > 0) WeaponImpact(g, G, v, style == 2 ? 1 : 0, weapon);
  RiskInjury(g, v, 0, -1);
  Breathless(g, G);
  Breathless(g, v);

  // A victim's pGrappleAssist names the second victim, a grappler's names the helper. The second
  // victim takes the same pain as the first and loses all balance, but no mind.
  const int second = ScenePlayer(g, g.pGrappleAssist[v]);
  if (second > 0) {
    g.pHealth[second] -= pain * g.optPain;
    g.pHP[second] = 0;
    g.pDT[second] += GetDT(g, second, pain);
    PainSound(g, second, level / 10.0);
    ProduceSound(g, g.sLowImpact[5], g.pX[second], g.pY[second], 1);
    ProduceSound(g, g.sHardFall, g.pX[second], g.pY[second], 1);
  }
  // A throw can take the thrower off its own feet.
  if (DrawBelow(g, g.pStat[G][kStatStrength]) <= 1) {
    g.pHP[G] = 0;
    g.pStagger[G] = g.pX[G] + Rnd(g, -50, 50);
  }
  ShakePlatform(g, v, 1);
  // A platform value above kItemPlatform encodes an item as kItemPlatform plus its index. The type
  // is clamped so that an odd value cannot read outside the damage table.
  const int item = g.pPlatform[G] > kItemPlatform ? SceneItem(g, g.pPlatform[G] - kItemPlatform) : 0;
  if (item > 0) {
    const int damage = g.iDamage[std::clamp(g.iType[item], 0, kItemTypes)];
    g.pHealth[v] -= damage * g.optPain;
    g.pDT[v] += damage;
    g.pItemSting[G][item] = g.pItemSting[v][item] = 0;
  }
  AlertOthers(g, G, v);
}

// Two even draws must both succeed, hence one in four. pLandY doubles as the result: it is zeroed
// first, and a value still 0 means no throw, so the pairing is left alone.
void MoveThrowOuts(Game& g, int grappler, int, int dir, int code) {
  const int v = GrappledVictim(g, grappler);
  if (v == 0 || g.screen != kScreenGame || Rnd(g, 0, 1) != 0) return;
  g.pLandX[v] = g.pX[v] + dir * 200;
  g.pLandY[v] = 0;
  const bool fromItem = g.pPlatform[grappler] > kItemPlatform;
  if (Rnd(g, 0, 1) == 0 && fromItem) {
    double line = g.pGround[v] + TruncInt(RandomDecimal(g, 0, 1) * 100 - 50);
    // Keeps the landing line from falling behind the horizon: a line above it on screen is redrawn
    // from the horizon to 50 units past it.
    if (line < g.arenaHorizon) line = g.arenaHorizon + TruncInt(RandomDecimal(g, 0, 50));
    g.pLandY[v] = line;
    const int item = SceneItem(g, g.pPlatform[grappler] - kItemPlatform);
    if (item > 0) g.pItemSting[v][item] = -1;
  }
  if (g.pLandY[v] == 0) return;
  ChangeAnim(g, v, code);
  g.pPlatform[v] = 0;
  g.pGrappling[grappler] = 0;
  g.pGrappler[v] = 0;
}

// The computer's draw rounds a number from 0 to 3, and 0 gets only half a share of that range,
// hence one in six.
void DirectMove(Game& g, int grappler, int, int dir) {
  const int v = GrappledVictim(g, grappler);
  if (v == 0 || g.screen != kScreenGame || g.pReverse[v] > 0 || g.pGrappleAssist[grappler] > 0) return;
  if (ComputerDriven(g, grappler) && RoundedDraw(g, 3) != 0) return;
  const int G = grappler, was = g.pDir[G];
  // A target within one unit of the grappler gives no direction, which stops the pair flipping
  // back and forth on arrival.
  const int toward = g.pTX[G] < g.pX[G] - 1 ? -1 : (g.pTX[G] > g.pX[G] + 1 ? 1 : 0);
  if (toward != 0) g.pDir[G] = dir > 0 ? toward : -toward;
  if (g.pDir[G] == was) return;
  ProduceSound(g, g.sSwing, g.pX[G], g.pY[G], 0.25);
  g.pDir[v] = -g.pDir[v];
  // Reflects the victim through the grappler: with the grappler at 100, a victim at 150 moves to
  // 50, keeping its distance.
  g.pX[v] = 2 * g.pX[G] - g.pX[v];
}
