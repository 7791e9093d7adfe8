// Holes dug into the floor or the back wall: each is one end of a pair whose far end lies in
// another place, and a pair dug through (stage 7) carries the user from one end to the other.
#pragma once

struct Game;

// Collects the current place's tunnel ends into scene slots and makes their sprites.
void LoadTunnels(Game& g);
// Makes the sprite of scene end `cyc` from its stock record.
void LoadTunnel(Game& g, int cyc);
// Digs at a point of the current place: unfinished ends near it deepen by `chunk` stages, or,
// with none near, a new pair opens there at stage `chunk`.
void CreateTunnel(Game& g, int createX, int createY, int chunk);
// Adds `newProgress` stages to scene end `cyc` and its far end.
void DevelopTunnel(Game& g, int cyc, int newProgress);
// Keeps the holes on their world positions as the camera moves.
void TunnelCycle(Game& g);
// 1 where a hole may be dug at (createX, createY) of location `area`, else 0.
int TunnelViable(Game& g, int area, int createX, int createY);
// Starts the user's player crawling into a finished tunnel it walks into or pushes against.
void TunnelEntry(Game& g, int p);
