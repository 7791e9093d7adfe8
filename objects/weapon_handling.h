// Reaching for, handing over and losing hold of scene weapons.
#pragma once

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
// The held weapon's own blow inside a move or strike, at its damage and sound divided by
// `divisor`; bodyPart 1 strikes the head. Nothing without an unworn weapon in the attacker's hand.
void WeaponImpact(Game& g, int attacker, int victim, int bodyPart, int divisor);
