// Building a plausible character from nothing into a roster slot, and giving a character a fresh
// background and lasting state.
#pragma once

struct Game;

constexpr int kNoHeads = 103;
// The most draws a drawing loop makes before it picks among the values that pass.
constexpr int kDrawLimit = 100;

// Builds character `chr` afresh: role (`role` 1..3, or 0 for the role of its slot), gender,
// name, age, head, skin, hair, sizes, three costumes, stats, stance and walk, moves, background.
void GenerateCharacter(Game& g, int chr, int role);
// Draws the idle stance and the walk of `chr`.
void GenerateGimmick(Game& g, int chr);
// Copies the strike slots and the crush slots of `chr` from two characters of the roster.
void GenerateAttacks(Game& g, int chr);
// Copies the standing move slots and both ground move sides of `chr` from characters of the
// roster, with the fixed slots cleared and one move drawn.
void GenerateMoves(Game& g, int chr);
// Gives `chr` a fresh background and lasting scene state; with `generation` > 0 (a new
// character) it also hands out a home and cell by the rotors and clears the gang.
void ResetCharacter(Game& g, int chr, int generation);
