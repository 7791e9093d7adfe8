// The climbing states: onto and off items, perched on the yard cage, and on its faces.
#pragma once

struct Game;

// Platforms and cage faces (30..37): climbing onto an item and down from it, the landing, hanging
// on and climbing a cage face, over its top, perched there and down onto a face; then the two
// dangers of every climber high on the cage, a lost grip and the guards' fire.
void PlatformStates(Game& g, int p);
