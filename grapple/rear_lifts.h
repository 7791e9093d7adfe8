// The throws made from behind the victim: the full nelson suplex and the skull crusher, which
// share the full nelson's opening, and the tiger suplex; and the snapmare, in which the grappler
// drags a victim standing at its back over its shoulder to the floor.
#pragma once

struct Game;

// The codes of these throws: 307, 309, 310 and 319.
inline constexpr int kRearLiftCodes[] = {307, 309, 310, 319};

// One frame of the Full Nelson Suplex 307 or the Skull Crusher 309.
void FullNelsonThrows(Game& g, int G, int V);
// One frame of the Tiger Suplex 310.
void TigerSuplex(Game& g, int G, int V);
// One frame of the Snapmare 319.
void Snapmare(Game& g, int G, int V);
