// Moves from a waist lock behind the victim: the dragon sleeper, a standing hold that rocks
// until it is let go; the reverse suplex, thrown down behind onto the front; the reverse DDT,
// dropped onto the head. And the side slams from the victim held across the back: the side slam,
// and the side backbreaker, which hands the lift on to the backbreaker's finish.
#pragma once

struct Game;

inline constexpr int kWaistLockCodes[] = {350, 351, 352, 354, 355};

// One frame of the Dragon Sleeper 350, the Reverse Suplex 351 or the Reverse DDT 352.
void RearWaistLocks(Game& g, int G, int V);
// One frame of the Side Slam 354 or the Side Backbreaker 355.
void SideSlams(Game& g, int G, int V);
