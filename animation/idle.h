// Standing idle, sitting on a scene item, getting up from it and riding a vehicle, with the seat
// rules that follow them in every animation step.
#pragma once

struct Game;

// Idle (0): the stance, the injured-leg stand and the sways, and the hand-over to a cage perch.
void IdleState(Game& g, int p);
// Seated (4): rests on the seat, may start riding a vehicle or get up.
void SeatedState(Game& g, int p);
// Getting up from a seat (5): steps forward, pushing furniture underfoot apart from the seat.
void GettingUpState(Game& g, int p);
// Riding (6): drives the vehicle toward the walk target, running people over.
void RidingState(Game& g, int p);
// A seat that is carried off, broken or on fire throws its occupant off.
void SeatChecks(Game& g, int p);
// Frees the seat of a player whose state no longer sits on it.
void SeatRelease(Game& g, int p);
// The row of every state family still to come: the player goes back to idle and lets go of
// anyone it holds.
void ReturnToIdle(Game& g, int p);
