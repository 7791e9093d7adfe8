// Which way a scene player faces: turning it toward a point, testing that it faces one, and the
// other of the first two slots. Rules of every floor that moves a body use them.
#pragma once

struct Game;

// Turns the player toward x; a point within a unit of it leaves the facing as it was.
void FaceTarget(Game& g, int slot, double x);
// Whether the player faces x; never the point it stands on.
bool Facing(Game& g, int slot, double x);
// The other of the first two slots.
int Counterpart(int slot);
