// Lifts from behind (the back suplex and the atomic drop, and three that finish elsewhere), the
// DDT and the tornado DDT that drive the victim's head down, and the running bulldog.
#pragma once

struct Game;

// The back suplex family's codes.
inline constexpr int kBackSuplexCodes[] = {262, 263, 266, 271, 272};

// One frame of the back suplex family: 262, 263, 266, 271 and 272.
void BackSuplexes(Game& g, int G, int V);
// One frame of the DDT 264.
void Ddt(Game& g, int G, int V);
// One frame of the Tornado DDT 265.
void TornadoDdt(Game& g, int G, int V);
// One frame of the Bulldog 268.
void Bulldog(Game& g, int G, int V);
