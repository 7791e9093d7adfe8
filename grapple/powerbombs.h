// The powerbomb family: the grappler walks up, tucks the victim's head between its legs and
// takes hold, then the piledriver and the underhook facebuster lift and drop it their own way,
// and the rest hoist it up high for the powerbomb, the sitting powerbomb or another finish.
#pragma once

struct Game;

// The powerbomb family's codes, which share its lead-in.
inline constexpr int kPowerbombCodes[] = {225, 226, 227, 232, 241, 242, 245, 246, 247, 248, 249, 250,
                                          273, 274, 275, 289, 290, 291, 292, 321, 335, 373, 376};

// One frame of the powerbomb family: 225-227, 232, 241, 242, 245-250, 273-275, 289-292, 321,
// 335, 373 and 376.
void Powerbombs(Game& g, int G, int V);
