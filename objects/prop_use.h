// Using the object in the hand while its gesture shows: eating, drinking, smoking, injecting, the
// medical kit, reading, the tablet, sweeping, weights, the guitar and showing off.
#pragma once

struct Game;

// The effects of using held object w (0 none) while taunt pose `pose` shows, once a frame from
// the taunt's fourth frame: health, balance and morale, stats, sounds and spurts, consumables
// running out, and the taunt cut short when the hand is empty or the player dizzy.
void PropEffects(Game& g, int p, int pose, int w);
