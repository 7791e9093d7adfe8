// A player at the end of its strength or its day: dying and its outcome, the crying fit, lying
// down to sleep, sleeping and waking, praying, digging with a shovel, and crawling into and out
// of a tunnel.
#pragma once

struct Game;

// One frame of codes 100-113, each block seeing the code the ones before left.
void LifeStates(Game& g, int p);
