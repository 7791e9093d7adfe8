// The words of the crimes.
#pragma once

struct Game;

// Fills the crime words: the plain crimes 1..19 and the joke crimes 30..98.
void LoadCrimeWords(Game& g);
