// The hand-held objects of a scene: built from the weapon stock when the scene opens, added as
// new objects while it runs, taken out of play, written back when it ends, and the prop sprite
// the editor keeps beside each figure.
#pragma once

struct Game;

// Makes scene weapon slot `slot` from stock slot `id`.
void LoadWeapon(Game& g, int slot, int id, int replace);
// Adds a new object of `specificType` (0 draws one) to the scene and the stock, tossed up from
// height `spawnY` at x `spawnX` onto floor line `spawnZ`, facing `dir`. Its scene slot, or 0 when
// none is made (the stock or the scene is full; the trace says which).
int CreateWeapon(Game& g, int specificType, int replace, double spawnX, double spawnY, double spawnZ, int dir);
// Takes scene weapon w out of play: it is let go and parked out of view, and its stock slot
// becomes free when the scene ends.
void RemoveWeapon(Game& g, int w);
// The scene slot of the object with stock id `stockID` (the last one when two share it), 0 none.
int FindWeapon(Game& g, int stockID);

// The prop sprite of figure p on the editor and court screens, kept in weapon slot p.
void LoadPortraitProp(Game& g, int p);
void UpdatePortraitProp(Game& g, int p);
void HoldPortraitProp(Game& g, int p);
