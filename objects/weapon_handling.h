// Reaching for, handing over and losing hold of scene weapons. A held object's blow is declared
// in animation/object_calls.h.
#pragma once

#include "animation/object_calls.h"

struct Game;

// 1 when scene weapon w is within reach of (x, y) for player p.
int WeaponRange(Game& g, int p, int w, double x, double y, int offset);
// The scene weapon within reach of (x, y), nearest first; 0 none.
int NearestWeapon(Game& g, int p, double x, double y, int offset);
// 1 when the player can hand its object to player v.
int GiveViable(Game& g, int p, int v, int rangeX);
// The held object slips from the hand with a chance of (risk + 1) in 1000, doubled for a steel
// chair; a computer player then sets out to fetch it again.
void DropWeapon(Game& g, int p, int risk);
// The held object, if any, is set down where the player stands, and nobody goes to fetch it.
void PutWeaponDown(Game& g, int p);
// Player p takes object w, out of player v's hands when v > 0 (a theft), answering a ringing phone.
void SnatchWeapon(Game& g, int p, int v, int w);
// 1 when the player stands placed to shoot at the yard's hoop.
int BasketViable(Game& g, int p);
