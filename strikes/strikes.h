// Strikes played frame by frame: the held wind-up every strike shares, the handler of the
// strikes, guns and swings, the handler of the crushes and the handler of the leaps.
#pragma once

#include "animation/strike_calls.h"

struct Game;

// One wind-up frame of p's strike: faces the target, sets the slide point `travel` units ahead
// (behind for the strikes behind the back), arms the hit, and releases the strike (tick 100)
// once more than `minTim` ticks have passed and the striker lets go. A human may switch to its
// big attack or its crush here.
void CockAttack(Game& g, int p, int minTim, int travel);
// The handlers of the strikes, the crushes and the leaps (`AttackAnims`, `CrushAnims`,
// `FlyingAnims`) are declared in animation/strike_calls.h, where the animation step reaches them.
