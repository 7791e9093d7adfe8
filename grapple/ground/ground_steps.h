// The small steps the ground moves write each frame, on top of the standing moves' own: where one
// body eases to along either partner's facing, who is drawn over whom, a few limbs' depth or bend,
// and the ways the input of a strike loop is read.
#pragma once

#include <initializer_list>

#include "characters/figure_renderer.h"
#include "characters/limb_table.h"
#include "grapple/move_rolls.h"
#include "grapple/move_steps.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/screen_codes.h"

// Eases mover's x toward d ahead of `from` along the facing of `along`, over `easing` frames.
inline void EaseTo(Game& g, int mover, int from, int along, double d, int easing) {
  g.pX[mover] = SmoothTransition(g.pX[mover], g.pX[from] + g.pDir[along] * d, easing);
}

// The partners' feet on one line: the first takes the second's.
inline void SameLine(Game& g, int to, int from) { g.pY[to] = g.pY[from]; }

// p drawn one depth unit over (units above 0) or under the other this frame.
inline void DrawnOver(Game& g, int p, int other, int units) { g.pOverrideZ[p] = g.pZ[other] + units; }

// Sets these limbs' draw-order adjustment for this frame.
inline void Depth(Game& g, int p, std::initializer_list<int> limbs, double z) {
  for (int limb : limbs) g.pLimbZ[p][limb] = z;
}

// Adds to these limbs' angles for this frame.
inline void Bend(Game& g, int p, std::initializer_list<int> limbs, double degrees) {
  for (int limb : limbs) g.pLimbOffsetA[p][limb] += degrees;
}

// Snaps these limbs of p to a pose at once.
inline void Snap(Game& g, int p, std::initializer_list<int> limbs, int pose) {
  for (int limb : limbs) SharpTransition(g, p, limb, pose);
}

// Snaps p's upper body, the limbs an upper-body pose draws, to a pose at once.
inline void SnapUpperBody(Game& g, int p, int pose) {
  for (int limb = 1; limb <= g.no_limbs; ++limb) {
    if (UpperBodyLimb(limb)) SharpTransition(g, p, limb, pose);
  }
}

inline void FaceWith(Game& g, int p, int other) { g.pDir[p] = g.pDir[other]; }
inline void FaceAgainst(Game& g, int p, int other) { g.pDir[p] = -g.pDir[other]; }

// The one-frame pose of a limb range.
inline void LimbPose(Game& g, int p, int first, int last, int pose) {
  for (int limb = first; limb <= last; ++limb) g.pLimbFrame[p][limb] = pose;
}

// Both bodies land with a small bounce.
inline void BounceBoth(Game& g, int G, int V) {
  for (int p : {G, V}) {
    g.pBounceTarget[p] = 5;
    g.pBounceState[p] = 1;
  }
}

// Who drives a strike loop: the computer's draw (also every preview in the editor), the attack
// button, or a finger on the screen.
enum class LoopDriver { kDraw, kButton, kTouch };

inline LoopDriver DriverOf(const Game& g, int G) {
  if (g.screen == kScreenEditor || g.pControl[G] == 0) return LoopDriver::kDraw;
  return g.pControl[G] == 1 ? LoopDriver::kButton : LoopDriver::kTouch;
}

// Whether a human driver is asking for a blow: the attack command given, or a finger down.
inline bool AskingToStrike(const Game& g, int G) {
  if (DriverOf(g, G) == LoopDriver::kButton) return g.pAttack[G] > 0;
  if (DriverOf(g, G) == LoopDriver::kTouch) return g.cTouch[1] != 0 || g.cTouch[2] != 0;
  return false;
}

// One entry of a ground counter list: a code drawn from first..last (a coin for two), at `tick`.
struct GroundCounter {
  int risk, first, last, tick;
};

// Rolls the listed counters one after another (an entry of code 0 is none); after one wins the
// rest find the pairing gone.
template <typename List>
void RollGroundCounters(Game& g, int G, const List& counters) {
  for (const GroundCounter& c : counters) {
    if (c.first == 0) continue;
    const int code = c.first == c.last ? c.first : Rnd(g, c.first, c.last);
    RiskCounter(g, G, 0, c.risk, code, c.tick);
  }
}
