// The exit zones of the current place, through which the user's character leaves it.
#pragma once

struct Game;

// Builds the exit zones of gamLocation: edges, destination, arrival point, facing and sound,
// widened onto the floor when the user steers by touch.
void MeasureDoors(Game& g);
// Checks player p against the exit zones and sets go to the zone it leaves by, then lets it
// crawl into a finished tunnel it walks into.
void FindExits(Game& g, int p);
// 1 when the user steers by touch gestures on a phone or tablet with no gamepad ever seen.
int TouchExits(const Game& g);
