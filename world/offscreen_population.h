// The population away from the user's scene: between scenes random characters move on by the
// hour and their role, their health, mind and stats drift, the dead leave the world, and the
// prison's head count is held to the population option.
#pragma once

struct Game;

// Makes `chunk` random draws of the roster and moves each drawn character on, then holds the
// inmates in the world to the population option.
void RelocateChars(Game& g, int chunk);
