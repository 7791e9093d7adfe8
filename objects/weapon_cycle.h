// The hand-held objects in motion: bounces off walls and floors, and the flame point of a
// burning one. The frame itself is WeaponCycle (scene_objects.h).
#pragma once

struct Game;

// Turns object w back from an obstacle met going sideways; it may burst.
void WeaponWallBounce(Game& g, int w);
// Lands object w on a surface at height surfaceY: its speeds halve, it stops when slow, and it
// may burst.
void WeaponGroundBounce(Game& g, int w, double surfaceY);
// Where the flame of object w burns, in world units: along the hand that holds it, or on the
// object where it lies.
void FlamePoint(Game& g, int w, double& x, double& y);
