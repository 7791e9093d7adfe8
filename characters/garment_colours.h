// Garment colours: which garment takes its colour from which, the prison colours of the cell
// blocks, and the random colours that new garments are given.
#pragma once

struct Game;

// Styles of GenerateColour.
constexpr int kColourGarment = 1;  // mostly plain or grey, sometimes a colour
constexpr int kColourAny = 2;

// The colour link of limb `limb` in costume `coz`: 0 none, 1 or -1 a plain garment, 2 or -2 a
// garment that takes its parent's colour; above 0 held in the garment part's slot, below 0 in the
// limb's own slot.
int InheritColour(Game& g, int chr, int coz, int limb);
// Makes the garments of costume `coz` agree in colour with the garments they belong to.
void ConsistentCostumeColours(Game& g, int chr, int coz);
// Paints slot `limb` of costume `coz` in the prison colour of the wearer's home block.
void ApplyPrisonColours(Game& g, int chr, int coz, int limb);
// Draws a random colour of the given style into slot `limb` of costume `coz`.
void GenerateColour(Game& g, int chr, int coz, int limb, int style);
