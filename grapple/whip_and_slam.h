// The Irish Whip, which swings the victim round and sends it running off, and the Body Slam
// block: the scoop and turn shared by the Body Slam and two lifts that finish elsewhere.
#pragma once

struct Game;

// One frame of the Irish Whip 210.
void IrishWhip(Game& g, int G, int V);
// One frame of the Body Slam 211, the Scoop Tombstone 328 and the Michinoku Driver 333.
void BodySlam(Game& g, int G, int V);
