// The grapple floor's entry points that the floors below it call back up: the animation step
// hands it the grapple codes, and an item given, a strike caught or a flyer caught starts a move,
// a grab or the stat effects of a won exchange. The grapple folder defines them.
#pragma once

struct Game;

// One frame of the grappler's standing grapple code (200-399): the attempt, the tie-up, the
// move blocks in their order, then the assistant's mirroring and the rewinding of a reversal.
void StandingMoves(Game& g, int grappler);
// One frame of the grappler's ground code (400-499), driving both bodies of the pair.
void GroundMoves(Game& g, int grappler);
// Pairs grappler p with victim v and starts move `code` at state timer startTim; v is held.
// Whatever either of them held or was held by before is let go first.
void ExecuteMove(Game& g, int p, int v, int code, int startTim);
// A grab's lunge has reached player v: the two are paired (contact 4, a body kneeling or lying
// on a raised surface, is dragged), helpers on either side are searched, and the victim is
// pulled in to the grappler.
void GrabVictim(Game& g, int grappler, int v, int contact);
// The loser of an exchange loses mind and may lose standing, the winner gains.
void CounterStatEffects(Game& g, int loser, int winner);
