// What a grappler does next in the tie-up, and who joins a grab: an assistant on the
// grappler's side, a second victim beside the victim.
#pragma once

struct Game;

// Every tie-up frame: a move chosen by input, by the computer's draw or by a rule that
// overrides both, a release, or the victim's counter-strike that breaks the tie-up.
void TriggerMoves(Game& g, int grappler, int victim);
// The choice TriggerMoves acts on: above 0 a move code, 0 nothing this frame, -1 let go,
// -2, -3, -4 the victim's upper strike, lower strike or shove.
int ChooseMove(Game& g, int grappler, int victim);
// The player who joins the grab on the grappler's side, 0 none.
int FindAssistance(Game& g, int grappler, int victim);
// A second opponent grabbed together with the victim, 0 none.
int FindDoubleVictim(Game& g, int grappler, int victim);
