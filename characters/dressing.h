// Dressing a figure: turning one costume of a character into the limb sprites of a player slot,
// sized, tinted and with the sub-parts of each limb graphic shown, framed and tinted.
#pragma once

struct Game;

// The figure size in percent at which character `chr` is shown on the current screen.
double FigureScale(const Game& g, int chr);
// The display frame of a hair (slot 14), headwear (30) or beard (31) value under a head showing
// clip frame `headFrame` (1 is the back view); 0 for any other slot, whose parts keep their frame.
int AccessoryFrame(int slot, int value, int headFrame);
// Puts a fresh sprite of limb graphic `graphic` in the limb's place, in the same depth entry;
// a graphic outside the limb's list shows the list's first graphic.
void ReplaceLimb(Game& g, int player, int limb, int graphic);
// Sizes and tints the player's limb sprite from costume `coz` of character `chr` and dresses its
// sub-parts.
void ApplyCostume(Game& g, int player, int limb, int chr, int coz);
// Shows or hides one sub-part (display handle `part`, 0 none) of the limb that carries it, by
// appearance slot `slot`, framed for the head view of pose `pose` and tinted so that under the
// limb's own tint it shows the slot's colour.
void RenderAccessory(Game& g, int part, int slot, int chr, int coz, int limb, int pose, int player);
// 2 when the player's costume wears a long garment on the body, else 0.
int FindBagginess(const Game& g, int player);
// Moves a limb one place forward (dir > 0) or back (dir < 0) in a pose's draw order.
void ChangeLimbZ(Game& g, int pose, int limb, int dir);
