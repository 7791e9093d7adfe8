// The press lift family: the grappler stoops under the victim, hoists it across the shoulders and
// presses it overhead, then throws it forward in the press slam or hands it to another finish.
#pragma once

struct Game;

// The press lift family's codes (the backbreaker only for the lift's first half).
inline constexpr int kPressLiftCodes[] = {228, 251, 252, 253, 254, 255, 256, 261, 276, 280, 323, 326, 332, 336};

// One frame of the press lift family: 228, 251-256, 261, 276, 280, 323, 326, 336, and the first
// half of 332.
void PressLifts(Game& g, int G, int V);
