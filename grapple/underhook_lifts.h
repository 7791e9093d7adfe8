// The underhook lifts: the grappler hooks the victim's arms and hoists it up at its own x, then
// turns and throws it over in the underhook suplex or hands it to another move's finish.
#pragma once

struct Game;

// The underhook lift family's codes.
inline constexpr int kUnderhookCodes[] = {311, 312, 313, 314, 315};

// One frame of the underhook lift family: 311-315.
void UnderhookLifts(Game& g, int G, int V);
