// The shoulder-carry family, which hoists the victim onto the grappler's shoulder and then
// drops it, knees it or hands it to another move's finish, and the drag that pulls a victim
// down off a raised place to the grappler's footing.
#pragma once

struct Game;

// The shoulder-carry family's codes.
inline constexpr int kShoulderCarryCodes[] = {212, 213, 214, 215, 238, 239, 260, 278, 279, 287, 288, 304, 305, 320, 325};

// One frame of the shoulder-carry family: 212-215, 238, 239, 260, 278, 279, 287, 288, 304, 305,
// 320 and 325.
void ShoulderCarries(Game& g, int G, int V);
// One frame of the Drag 216.
void Drag(Game& g, int G, int V);
