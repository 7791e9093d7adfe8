// The collar bone slam, which draws the victim round behind the grappler and back before
// slamming it down in front, and the choke lifts: the victim taken by the throat and lifted, then
// driven down in the choke slam or handed on to the finish of another move.
#pragma once

struct Game;

// The collar bone slam 294 and the choke lift family's codes, 295-303 and 334.
inline constexpr int kChokeLiftCodes[] = {294, 295, 296, 297, 298, 299, 300, 301, 302, 303, 334};

// One frame of the Collar Bone Slam 294.
void CollarBoneSlam(Game& g, int G, int V);
// One frame of the choke lift family: 295-303 and 334.
void ChokeLifts(Game& g, int G, int V);
