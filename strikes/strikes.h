// Strikes played frame by frame: the held wind-up every strike shares, and the handler of the
// standing strikes.
#pragma once

struct Game;

// One wind-up frame of p's strike: faces the target, sets the slide point `travel` units ahead
// (behind for the strikes behind the back), arms the hit, and releases the strike (tick 100)
// once more than `minTim` ticks have passed and the striker lets go. A human may switch to its
// big attack or its crush here.
void CockAttack(Game& g, int p, int minTim, int travel);
// One frame of the standing strikes 1001-1020: wind-up, strike poses, the hit window, the slide
// and the hand-over to standing, the groggy crouch or all fours.
void AttackAnims(Game& g, int p);
