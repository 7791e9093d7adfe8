// The climbing states: onto and off items, perched on the yard cage, and on its faces.
#pragma once

struct Game;

// Platforms and cage faces (30..37). A climber on a cage face climbs down it until the cage-face
// step of collision steps it off at the foot; a player perched on the cage takes hold of the face
// below. The item climbs and the climb over the top go back to idle for now.
void PlatformStates(Game& g, int p);
