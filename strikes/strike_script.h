// The pieces a scripted strike is written in: which pose shows on which ticks, how high the hips
// ride, which limbs bend or change depth, and which sounds play. The big and running attacks,
// the swings and the crushes are rows of these, played by the routines below; the gun shots
// share the handler's entry.
#pragma once

#include <array>
#include <span>

#include "animation/animation_step.h"

struct Game;

// Ticks from..to show pose with easing; a late band first shows after that tick's hit search,
// so the search still meets the pose before it.
struct Band {
  int from = 0, to = -1, pose = 0, easing = 1;
  bool late = false;
};
// Ticks from..to raise the hips by `lift` (a negative lift lowers them); overlapping lifts add up.
struct Lift {
  int from = 0, to = -1;
  double lift = 0;
};
// Ticks from..to bend `limb` by `angle` degrees.
struct Bend {
  int from = 0, to = -1, limb = 0;
  double angle = 0;
};
// Ticks from..to draw limbs first..last shifted by z in the figure's drawing order.
struct Layer {
  int from = 0, to = -1, first = 0, last = 0;
  double z = 0;
};
// The sounds a script plays at the striker.
enum class Cue { None, Swing, HardFall, Thud, Step, Bleed, Splash };
// At tick, `cue` at volume base plus a random part below spread.
struct Cued {
  int tick = -1;
  Cue cue = Cue::None;
  double base = 0, spread = 0;
};

constexpr int kLastTick = 1999;  // "from this tick on" in a script

// The bands of tick t: the early ones, or only the late ones.
void ShowBands(Game& g, int p, std::span<const Band> bands, int t, bool late);
// The hips, bends and limb depths of tick t.
void ShapeBody(Game& g, int p, std::span<const Lift> lifts, std::span<const Bend> bends,
               std::span<const Layer> layers, int t);
// The sounds of tick t.
void PlayCues(Game& g, int p, std::span<const Cued> cues, int t);
// The slide toward the travel point, one divisor-th of the way.
void SlideOn(Game& g, int p, double divisor);
// A leaper that found nobody comes down hard and lies hurt a moment in state `lying`: a cry, an
// injury risk, 100 health and 50 mind lost, a down time, and a knock to what it lands on.
void CrashLanding(Game& g, int p, int lying);

// One frame of a big or running attack or a swing; false when the code is none of them.
bool BigAttackAnims(Game& g, int p);
// One frame of a gun shot; false when the code is none.
bool GunShotAnims(Game& g, int p);
