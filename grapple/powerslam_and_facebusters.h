// The powerslam, which turns the victim across the grappler's body onto its back, and the two
// facebusters, in which both jump and the victim's face meets the floor.
#pragma once

struct Game;

// One frame of the Powerslam 229.
void Powerslam(Game& g, int G, int V);
// One frame of the Sitting Facebuster 230.
void SittingFacebuster(Game& g, int G, int V);
// One frame of the Falling Facebuster 231.
void FallingFacebuster(Game& g, int G, int V);
