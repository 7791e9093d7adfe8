// How the computer steers a player: an agenda, a grudge and a focus, moved on by small chances
// every frame, written into the same command fields as the human controls.
#pragma once

struct Game;

// One frame of the computer's steering for player `slot`.
void AI(Game& g, int slot);
// Sends a computer player toward the way out of the location through a side or the front.
void LeaveArea(Game& g, int slot);
