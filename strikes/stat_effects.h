// What a landed attack does to the stats of the user's character, win or lose.
#pragma once

struct Game;

// A landed attack may raise the attacking user's Reputation or Strength (or cost a striker
// Intelligence), and may cost a user who is hit Reputation or Strength.
void AttackStatEffects(Game& g, int attacker, int target);
