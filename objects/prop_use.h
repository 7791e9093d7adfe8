// Using the object in the hand while its gesture shows.
#pragma once

struct Game;

// The effects of using held object w while taunt pose `pose` shows: no prop has an effect yet,
// so eating, drinking, smoking and the rest change nothing.
void PropEffects(Game& g, int p, int pose, int w);
