// The ground grapples: reaching down to a body on the floor, stepping beside it, kneeling at its
// head or its legs, and everything done from there (drag-ups, holds, the mount, ground strikes).
#pragma once

#include "animation/grapple_calls.h"  // GroundMoves, which the animation step calls

struct Game;

// The grappler's choice in a ground position at the head (side 1) or the legs (side 2): a move of
// its ground slots, letting go, or the victim breaking free or countering.
void TriggerGroundMoves(Game& g, int grappler, int victim, int side);
// The grappler kneeling at the body starts ground move `code` on it, the body freed of whatever
// stretch and stings an earlier hold left.
void StartGroundMove(Game& g, int grappler, int victim, int code);
// Lays `victim` on the floor at once as a ground position at the head (side 1) or the legs
// (side 2) holds it, facing `grappler` as that position does, and kneels `grappler` there:
// where a ground move starts from.
void LayDownForGroundMove(Game& g, int grappler, int victim, int side);
// The code in ground slot `slot` of `side` of character c; 0 for a slot or index outside its list.
int GroundSlotMove(const Game& g, int c, int side, int slot);

// The hold and strike blocks 412-438, each run by the handler in ascending order.
// Whether `code` is one of the submission holds run from the hold table.
bool GroundHoldCode(int code);
// One frame of hold `code` (the grappler's code now) for grappler G and victim V.
void GroundHold(Game& g, int G, int V, int code);
// One frame of the mount, the choke, the mount reversal, the slingshot, the groin strikes or the
// head snap.
void GroundStrike(Game& g, int G, int V, int code);
