// Strikes played frame by frame: the held wind-up every strike shares, the handler of the
// strikes, guns and swings, the handler of the crushes and the handler of the leaps.
#pragma once

struct Game;

// One wind-up frame of p's strike: faces the target, sets the slide point `travel` units ahead
// (behind for the strikes behind the back), arms the hit, and releases the strike (tick 100)
// once more than `minTim` ticks have passed and the striker lets go. A human may switch to its
// big attack or its crush here.
void CockAttack(Game& g, int p, int minTim, int travel);
// One frame of a strike 1001-1199: the standing strikes, the big and running attacks, the gun
// shots and the swings. Wind-up, strike poses, the hit window, the slide, landings and the
// hand-over; a code with no script returns the player to standing.
void AttackAnims(Game& g, int p);
// One frame of an attack on a downed opponent 1201-1299: wind-up, flight, the blow at the floor,
// the landing, and the crash of a jumping drop that finds nobody.
void CrushAnims(Game& g, int p);
// One frame of a leap 1300-1399: the crouched take-off on a platform, which aims and launches,
// and the dives with their flight, hit test and landing.
void FlyingAnims(Game& g, int p);
