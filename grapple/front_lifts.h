// The front lifts: the grappler bends the victim forward, hooks it round the waist and lifts it.
// The gutwrench suplex throws it over from there; the others hold it up behind the head first
// and then drop it across a knee, slam it, bomb it down or hand it to another finish.
#pragma once

struct Game;

inline constexpr int kFrontLiftCodes[] = {363, 364, 365, 366, 372, 374};

// One frame of a front lift: 363 Gutwrench Suplex, 364 Reverse Shoulder Breaker, 365 Dominator,
// 366 Crucifix Powerbomb, 372 Shoulder Neckbreaker or 374 Crucifix Sitting Powerbomb.
void FrontLifts(Game& g, int G, int V);
