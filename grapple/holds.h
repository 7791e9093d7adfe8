// Holds: one frame of a submission hold (the victim's crawl, the rocking, damage, sounds, the
// submission roll, tapping out and the release check), the hold's release, the chance of a
// standing move carrying on into a ground hold, and the pin hooks of the moves with a pin.
#pragma once

struct Game;

// One frame of grappler G holding victim V: V crawls `travel` a frame toward its walk target,
// both ease over `transition` (also the rocking's unit), `power` hurts and risks an escape,
// `tapper` is the side V taps to, and a non-zero `weapon` lets G's held object add to the power.
void HoldEffects(Game& g, int G, int V, double travel, int transition, int power, int tapper, int weapon);
// Ends the hold this frame when G lets go, V escapes (by `risk`), the arrest is settled or the
// hold has gone on too long: both take their release codes.
void ReleaseHold(Game& g, int G, int V, int risk);
// May carry G's move on into code newAnim at tick newTim with G's own victim: likelier when G
// has the move, certain for chance 0 once the switch applies.
void SeamlessHold(Game& g, int G, int victim, int newAnim, int newTim, int chance);
// Whether character c has move `code` in its standing or ground move slots; the basic codes
// every character has.
bool MoveInArsenal(const Game& g, int c, int code);
// The pin hooks: no pin ever holds, so a pin phase ends on its first tick.
void ApplyMovePin(Game& g, int G, int V, int guaranteed);
int ReleasePin(Game& g, int G, int V);
