/*
 * Applies a scripted strike's rows to player p for one tick. The routines keep no state of their
 * own: the caller passes the tick and the rows, and the results go into the player's pose,
 * offsets, depths and position. A default row, from 0 to -1 or at tick -1, matches no tick from 0
 * up, so a table may hold unfilled entries.
 */
#include "strikes/strike_script.h"

#include "animation/animation_step.h"
#include "animation/object_calls.h"
#include "animation/player_calls.h"
#include "animation/strike_calls.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/sound.h"
#include "strikes/impacts.h"

void ShowBands(Game& g, int p, std::span<const Band> bands, int t, bool late) {
  for (const Band& b : bands) {
    if (b.pose != 0 && b.late == late && t >= b.from && t <= b.to) Pose(g, p, b.pose, b.easing);
  }
}

// Lifts and bends add to what the offsets already hold, while a depth is overwritten, so where
// layers overlap the last row wins.
void ShapeBody(Game& g, int p, std::span<const Lift> lifts, std::span<const Bend> bends,
               std::span<const Layer> layers, int t) {
  for (const Lift& l : lifts) {
    if (t >= l.from && t <= l.to) g.pOffsetY[p] -= l.lift;
  }
  for (const Bend& b : bends) {
    if (b.limb > 0 && t >= b.from && t <= b.to) g.pLimbOffsetA[p][b.limb] += b.angle;
  }
  for (const Layer& z : layers) {
    if (z.first == 0 || t < z.from || t > z.to) continue;
    for (int limb = z.first; limb <= z.last; ++limb) g.pLimbZ[p][limb] = z.z;
  }
}

void PlayCues(Game& g, int p, std::span<const Cued> cues, int t) {
  for (const Cued& c : cues) {
    if (c.cue == Cue::None || c.tick != t) continue;
    const double vol = c.base + (c.spread > 0 ? RandomDecimal(g, 0, c.spread) : 0);
    switch (c.cue) {
      case Cue::Swing: ProduceSound(g, g.sSwing, g.pX[p], g.pY[p], vol); break;
      case Cue::HardFall: ProduceSound(g, g.sHardFall, g.pX[p], g.pY[p], vol); break;
      case Cue::Thud: ProduceSound(g, g.sThud, g.pX[p], g.pY[p], vol); break;
      case Cue::Step: StepSound(g, p, vol); break;
      case Cue::Bleed: ProduceSound(g, g.sBleed, g.pX[p], g.pY[p], vol); break;
      case Cue::Splash: ProduceSound(g, g.sSplash, g.pX[p], g.pY[p], vol); break;
      case Cue::None: break;
    }
  }
}

void SlideOn(Game& g, int p, double divisor) {
  // Each call covers a share of what is left: from 400 toward 420, a divisor of 4 gives 405, then
  // 408.75. A divisor of 0 means no slide.
  if (divisor > 0) g.pX[p] += (g.pStagger[p] - g.pX[p]) / divisor;
}

void CrashLanding(Game& g, int p, int lying) {
  PainSound(g, p, 1);
  RiskInjury(g, p, 0, -1);
  g.pHealth[p] -= 100;
  g.pMind[p] -= 50;
  g.pDT[p] = GetDT(g, p, 100);
  ChangeAnim(g, p, lying);
  g.pHurtTim[p] = 4;
  ShakePlatform(g, p, 1);
  FindSmashes(g, p, 0, 0);
}
