// The suplex family, which shares one lift of the victim upside down over the grappler's head
// (with a team-mate helping in the double-team suplexes) before its own finish or another
// move's, and the German suplex thrown from behind.
#pragma once

struct Game;

// The suplex family's codes, which share its lift.
inline constexpr int kSuplexCodes[] = {218, 219, 220, 221, 222, 233, 234, 235, 236, 237,
                                       240, 243, 257, 258, 259, 277, 322, 327, 349};

// One frame of the suplex family's lift and its two finishes: 218-222, 233-237, 240, 243,
// 257-259, 277, 322, 327 and 349.
void Suplexes(Game& g, int G, int V);
// One frame of the German Suplex 223.
void GermanSuplex(Game& g, int G, int V);
