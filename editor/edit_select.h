// The edit-select screen (61): the roster browsed one character at a time, shown in its three
// costumes, a census of the world, and the doors to the character editor and to a new or
// restored cast.
#pragma once

struct Game;

// The census groups, in the order of their lines.
enum CensusGroup : int {
  kCensusNorth = 1, kCensusEast = 2, kCensusSouth = 3, kCensusWest = 4,
  kCensusWardens = 5, kCensusCivilians = 6, kCensusDeceased = 7,
};
constexpr int kCensusGroups = 7;

// The census line roster character `chr` counts in: its home block if it is a living inmate,
// the wardens or civilians if it is a living warden or civilian, otherwise the deceased.
int CensusGroupOf(const Game& g, int chr);

// Builds the edit-select screen and attaches its handler.
void OpenEditSelectScreen(Game& g);
void EditSelectScreen(Game& g);
