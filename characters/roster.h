// The roster's vocabularies and the routines that copy and bound a character record.
#pragma once

struct Game;

// StatIndex: the four stats of a character.
enum StatIndex : int { kStatReputation = 1, kStatStrength = 2, kStatIntelligence = 3, kStatAgility = 4 };

constexpr int kStatMin = 50, kStatMax = 99;
constexpr int kHealthMax = 10000;  // also the top of the mind's range

// Sets the roster-wide fields as the start-up step leaves them: the full roster, the first
// character chosen for editing and the rotors that hand out homes and cells.
void ResetRoster(Game& g);
// Copies the editable part of character `source` onto `target`: identity, stats, sizes, the three
// costumes whole and the moves.
void CopyCharacter(Game& g, int source, int target);
// Copies the move slots of character `source` onto `target`.
void CopyMoves(Game& g, int source, int target);
// Brings a character's stats, health and mind back into their ranges.
void CheckStatLimits(Game& g, int chr);
