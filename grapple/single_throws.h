// The Burning Hammer, which hoists the victim across the shoulders and drops it on its head, and
// the single throws that hand over to nothing: the jumping facebuster, the arm drag, the flying
// crossbody, the seated roll-up, the monkey flip and the Russian legsweep. Most are a victim's
// answer to another move, a ground hold or a caught dive.
#pragma once

struct Game;

inline constexpr int kSingleThrowCodes[] = {362, 375, 377, 378, 379, 380, 381};

// One frame of the Burning Hammer 362.
void BurningHammer(Game& g, int G, int V);
// One frame of the Jumping Facebuster 375.
void JumpingFacebuster(Game& g, int G, int V);
// One frame of the Arm Drag 377.
void ArmDrag(Game& g, int G, int V);
// One frame of the Flying Crossbody 378.
void FlyingCrossbody(Game& g, int G, int V);
// One frame of the Seated Roll-Up 379.
void SeatedRollUp(Game& g, int G, int V);
// One frame of the Monkey Flip 380.
void MonkeyFlip(Game& g, int G, int V);
// One frame of the Russian Legsweep 381.
void RussianLegsweep(Game& g, int G, int V);
