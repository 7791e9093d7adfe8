// The dragon screw, which twists the victim down by a caught leg; the headlock takedown; the back
// body drop, which tips a charging victim over the back; and the two body presses, the plancha
// off the leap and the leaping body press, which land on the victim and pin it.
#pragma once

struct Game;

inline constexpr int kBodyDropCodes[] = {340, 341, 342, 343, 344};

// One frame of the Dragon Screw 340.
void DragonScrew(Game& g, int G, int V);
// One frame of the Headlock Takedown 341.
void HeadlockTakedown(Game& g, int G, int V);
// One frame of the Back Body Drop 342.
void BackBodyDrop(Game& g, int G, int V);
// One frame of the Plancha 343 once the leap has carried it up (tick 14 on).
void Plancha(Game& g, int G, int V);
// One frame of the Leaping Body Press 344.
void LeapingBodyPress(Game& g, int G, int V);
