// The code breaker, in which the grappler jumps at the victim and falls with its jaw on its
// shoulder; the spear, a charge that takes the victim down; and the leg grab, which pulls the
// victim down into the ground grapple at its legs.
#pragma once

struct Game;

inline constexpr int kBreakerAndSpearCodes[] = {337, 338, 339};

// One frame of the Code Breaker 337.
void CodeBreaker(Game& g, int G, int V);
// One frame of the Spear 338.
void Spear(Game& g, int G, int V);
// One frame of Grab Legs 339.
void GrabLegs(Game& g, int G, int V);
