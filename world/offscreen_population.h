// The population away from the user's scene: between scenes random characters move on by the
// hour and their role, their health, mind and stats drift, the dead leave the world, and the
// head counts are held to the population option with now and then a recruit.
#pragma once

struct Game;

// Makes `chunk` random draws of the roster and moves each drawn character on, then holds the
// head counts with ManagePopulation.
void RelocateChars(Game& g, int chunk);
// Takes surplus inmates out of the world and recruits at most one inmate, warden or civilian
// while that role is below its cap.
void ManagePopulation(Game& g);
// The cap on the characters of `role` in the world at the present population option.
int PopulationCap(const Game& g, int role);
