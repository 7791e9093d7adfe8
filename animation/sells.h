// Pain sells: the poses that show how hurt a player is while it staggers, lies, rises or stands
// groggy.
#pragma once

struct Game;

// A sell pose for the player's current state, or 0. For the hurt state `guarantee` is the height
// of the blow (2 low, else high); for the lying and groggy states it widens the draw, 1 always
// giving a pose and 10 one about one time in ten.
int GetSellAnim(Game& g, int p, int guarantee);
// A fresh standing sell overlay: an upper-body sell, or failing that one for each arm, and the
// frames it shows.
void GetSellSet(Game& g, int p);
