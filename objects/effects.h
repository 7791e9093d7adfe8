// The puddles that liquid leaves on the floor; the rest of the effect pools is in scene_objects.h.
#pragma once

struct Game;

// Lays a puddle of `style` at (x, floor line y); nothing from an empty pool or at size 0.1 or less.
void CreatePool(Game& g, int style, double size, double x, double y);
// A broom sweeping at (cleanX, cleanY) wears away the puddles there; the user earns by each it
// clears.
void CleanPuddles(Game& g, int p, double cleanX, double cleanY);
