// Small stand-ins for the routines of the platforms, the strikes and the objects that the
// collision pass calls before those routines exist. Each comment names what replaces it.
#pragma once

struct Game;

namespace collision_standin {

// Puts the player (and its grapple victim) on platform `code`, climbing toward (x, y) drawn at
// `depth` (replaced by the platforms and cage climbing).
void MountPlatform(Game& g, int p, int code, int x, int y, int depth);
// Takes the player off its platform toward x, landing on floor line `ground` drawn at `depth`
// (replaced by the platforms and cage climbing).
void DismountPlatform(Game& g, int p, int code, int x, int ground, int depth);
// Holds a cage climber on its face: the climb range, the fence line, the climb over the top and
// the step off at the bottom (replaced by the platforms and cage climbing).
void CageFaceStep(Game& g, int p);
// What a blow from no one does to the victim: grapples end, the taunt ends, the seat is left
// (replaced by the strikes' impact rules).
void ImpactChecks(Game& g, int victim, int attacker);
// Seats an idle or walking player on a free seat item (replaced by the objects subsystem).
void FindSeat(Game& g, int p, int item);

}  // namespace collision_standin
