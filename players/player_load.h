// Loading a scene player from its roster character.
#pragma once

struct Game;

// Fills player `slot` from roster character pChar[slot] (slot 0 from the editor's character, as
// data only): costume, place, pose and the resting figure state; above slot 0 it also makes the
// 13 dressed limb sprites and enters them in the depth list.
void LoadPlayer(Game& g, int slot);
// Writes the lasting part of player `slot` back to its roster character as the scene ends:
// place, facing, lasting animation and pose, holdings as stock ids, and status.
void PreservePlayer(Game& g, int slot);
