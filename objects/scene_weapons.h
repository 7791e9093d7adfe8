// The hand-held objects of a scene: built from the weapon stock when the scene opens, added as
// new objects while it runs, taken out of play, written back when it ends, and the prop sprite
// the editor keeps beside each figure.
// What the floors below call of them is declared in animation/object_calls.h.
#pragma once

#include "animation/object_calls.h"

struct Game;

// Makes scene weapon slot `slot` from stock slot `id`.
void LoadWeapon(Game& g, int slot, int id, int replace);
// The scene slot of the object with stock id `stockID` (the last one when two share it), 0 none.
int FindWeapon(Game& g, int stockID);

// The prop sprite of figure p on the editor and court screens, kept in weapon slot p.
void LoadPortraitProp(Game& g, int p);
void UpdatePortraitProp(Game& g, int p);
void HoldPortraitProp(Game& g, int p);
