// The standing grapple engine: the grapple attempt, the tie-up, and every standing move block,
// each frame driving both bodies of a pair from the grappler's state.
#pragma once

struct Game;

// One frame of the grappler's standing grapple code (200-399): the attempt, the tie-up, the
// move blocks in their order, then the assistant's mirroring and the rewinding of a reversal.
void StandingMoves(Game& g, int grappler);
// A grab's lunge has reached player v: the two are paired (contact 4, a body kneeling or lying
// on a raised surface, is dragged), helpers on either side are searched, and the victim is
// pulled in to the grappler.
void GrabVictim(Game& g, int grappler, int v, int contact);
