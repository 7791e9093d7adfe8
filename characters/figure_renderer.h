// The figure renderer: each frame it poses, eases and breathes a player's 13 limb sprites, hangs
// them on one another from the hips down, and writes their depth keys.
#pragma once

struct Game;

// Draws player `player`'s figure for this display frame and consumes its pose layers.
void RenderFrame(Game& g, int player);
// Re-dresses a whole figure in costume `coz` of character `chr` and stands it in its pose at once.
void UpdateCostume(Game& g, int player, int chr, int coz);
// Snaps one limb's current values to pose `frame`.
void SharpTransition(Game& g, int player, int limb, int frame);
// Stands the whole figure in pose `frame` at once: its pose set and every limb snapped to it.
void SnapToPose(Game& g, int player, int frame);
// One step of easing from `current` toward `target`: 1/transition of the way, landing on the
// target once within 1 of it.
double SmoothTransition(double current, double target, int transition);
