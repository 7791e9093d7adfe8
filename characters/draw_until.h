// The drawing loop that character generation and the population share: draw until a value
// passes, at most kDrawLimit times, then pick evenly among the values that pass.
#pragma once

#include <vector>

#include "characters/character_generation.h"
#include "shell/game.h"

// Draws `draw()` until `passes` accepts it, at most kDrawLimit times; then picks evenly among
// `firstCandidate`..`lastCandidate` that pass, and failing those gives `fallback`.
template <typename Draw, typename Passes>
int DrawUntil(Game& g, Draw draw, Passes passes, int firstCandidate, int lastCandidate, int fallback) {
  for (int n = 0; n < kDrawLimit; ++n) {
    const int value = draw();
    if (passes(value)) return value;
  }
  std::vector<int> eligible;
  for (int value = firstCandidate; value <= lastCandidate; ++value) {
    if (passes(value)) eligible.push_back(value);
  }
  if (eligible.empty()) return fallback;
  return eligible[g.rng.Below(static_cast<int>(eligible.size()))];
}
