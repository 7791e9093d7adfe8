// The rows a lifting move is written in, and the one walker that plays them: phases of poses and
// placement, draw-order layers, bends, hip raises and steps, and the events fired at their
// ticks. A family is a handful of these tables; only what a move truly does differently is code.
#pragma once

#include <climits>
#include <span>

struct Game;

constexpr int kFirstTick = INT_MIN, kLastTick = INT_MAX;
// A row for every code of its family, or for the codes of the family's group.
constexpr int kAnyCode = 0, kGroup = -1;

// Who a row writes.
enum Who { kG, kV, kBoth };

// Which way V faces G, or G faces V, in a phase.
enum Facing {
  kFacingKept,
  kFacingG,   // V faces the grappler
  kAway,      // V faces the way the grappler faces
  kTakesV,    // the grappler takes V's facing
  kGFacesV,   // the grappler faces V (V keeps its facing)
};

// Where a phase puts the pair.
enum Place {
  kUnplaced,
  kVAt,       // V eased toward `at` ahead of G along G's facing
  kVAtScale,  // the same, `at` times G's scale
  kGFromV,    // G eased toward `at` ahead of V along V's facing, over G's easing
  kGWalksUp,  // G eased toward `at` behind V along G's facing, over V's easing (V stays)
  kCentre,    // both eased toward `at` along their own facings from the midpoint between them
};

// How a phase lifts.
enum Lift {
  kNoLift,
  kVByRatio,  // V by k times G's scale times G's scale over V's
  kVByG,      // V by k times G's scale
  kVSized,    // V by k times G's scale, and by the size difference while G is the bigger
  kGByV,      // G by k times V's scale
  kVGapped,   // V by k times G's scale, and by the size difference whichever is the bigger
};

// Ticks first..last of a phase: both poses (0 leaves one) with their easings, facing, placement
// (eased over `ease` when above 0, else over the placed body's own easing) and lift.
struct Phase {
  int code, first, last;
  int gPose, vPose, gEase, vEase;
  enum Facing facing = kFacingKept;  // "enum": the facing test of animation/facing.h has the name too
  Place place = kUnplaced;
  double at = 0;
  Lift lift = kNoLift;
  double k = 0;
  int ease = 0;
};

// Ticks first..last: V drawn `victim` depth units from G (0 leaves it), and the limbs of `mask`
// (bit n for limb n) of `who` drawn at depth z.
struct Layer {
  int code, first, last;
  int victim;
  Who who;
  int mask;
  double z;
};

// Limb masks.
constexpr int Limb(int n) { return 1 << n; }
constexpr int kRightLegMask = Limb(4) | Limb(5), kLeftLegMask = Limb(6) | Limb(7);
constexpr int kRightArmMask = Limb(8) | Limb(9) | Limb(10), kLeftArmMask = Limb(11) | Limb(12) | Limb(13);

// Ticks first..last: the limb of `who` bent by `angle` degrees (set to it when `set`).
struct Bend {
  int code, first, last;
  Who who;
  int limb;
  double angle;
  bool set = false;
};

// Ticks first..last: `who` raised by n (lowered for n below 0), or moved n a frame: along G's
// facing, along its own facing, or before the placement.
enum Shift { kRaise, kAlongG, kAlongOwn };
struct Motion {
  int code, first, last;
  Who who;
  Shift shift;
  double n;
  bool beforePlacing = false;
};

// What fires at a tick.
enum MoveEventKind {
  kStep,          // StepSound at the grappler, random volume below a
  kStepAt,        // StepSound at the grappler at volume a
  kLowHead,       // the fixed counter lists
  kBuriedHead,
  kRear,
  kBack,
  kLeap,          // a: the leap's direction
  kReversal,      // a: risk
  kBreak,         // a: style, b: risk
  kCounter,       // a: risk, b: code, c: tick
  kImpact,        // a: style, b: level, c: weapon
  kThrowOut,      // a: +1 along G's facing, -1 against it; b: code (c: 1 adds a coin to it)
  kSteer,         // a: +1 toward, -1 away
  kSmash,         // a: limb, b: landing (every tick of first..last); c: 1 the grappler too, 2 it alone
  kBounce,        // a: G's bounce, b: V's (0 none)
  kHold,          // a: code, b: tick, c: chance
  kTurn,          // G turns about
  kTakeFacing,    // G takes V's facing
  kStepG,         // G moves a along its facing
  kRestLift,      // V's lift of this frame dropped
  kBranch,        // ChangeAnim(G, a), tick b; c: 1 lets the rest of the tick's events still roll
  kSwing,         // a swing sound at the grappler, volume a / 100
  kFallSound,     // a fall sound at the grappler, volume a / 100
  kPain,          // a pain cry of the held victim, volume a / 100
  kCounterDraw,   // a: risk, the code drawn from b..c, d: tick
};
struct Event {
  int code, first, last;
  MoveEventKind kind;
  double a = 0;
  int b = 0, c = 0, d = 0;
};

// The family as tables; `events` run in their order, each at the ticks it names.
struct MoveRows {
  std::span<const Phase> phases;
  std::span<const Layer> layers;
  std::span<const Bend> bends;
  std::span<const Motion> motions;
  std::span<const Event> events;
  // Which codes the kGroup rows are for.
  bool (*group)(int code) = nullptr;
};

// Whether `code` is one of `codes`.
bool OneOf(std::span<const int> codes, int code);
// V's feet kept on G's line and V clear of what is underfoot (G too when `grapplerToo`).
void HoldFeet(Game& g, int G, int V, bool grapplerToo);
// A running victim is taken straight on to `tick` (never while it rewinds the move).
void SkipWhenRunning(Game& g, int G, int V, int tick);

// The move plays from `tick` at the earliest, and from `running` (when above 0) for a victim with
// running momentum; a move being rewound is left to run back.
void EnterAt(Game& g, int G, int V, int tick, int running = 0);

// The V a release or event may still touch: 0 once the pair has parted.
int HeldVictim(const Game& g, int G, int V);
// Whether V is playing the move backwards.
bool Reversing(const Game& g, int V);
// Whether V has running momentum and is not rewinding.
bool RunningIn(const Game& g, int V);

// One frame of the rows for G's code at its tick: moves before placing, phases, the rest of the
// motions, layers and bends, then the events. Returns false when G's code changed on the way
// (a counter, a branch, a hold), when nothing more of this family may run this frame.
bool PlayRows(Game& g, int G, int V, int code, const MoveRows& rows);

// How V falls when released: onto the back, onto the front, or straight into a code.
constexpr int kBackFall = -1, kFrontFall = -2;
// Where a release puts V's stagger point: along G's facing, along V's own, or a random nudge.
enum Stagger { kAlongGFacing, kAlongVFacing, kNudge, kStaggerKept };
struct Release {
  double gDy, vDy;
  Stagger stagger;
  double d;
  int vCode, vTick = 0;
};
// Parts the pair: feet lines moved, V's stagger point set, V's fall or code taken. A victim
// already let go is left alone; G's feet still move.
void ReleaseVictim(Game& g, int G, int V, const Release& r);
// A pin, which never holds: both are told how they come out of it (V only while still held).
void PinReleases(Game& g, int G, int V, int gCode, int vCode);
// A standing hold whose victim has been taken from it lets go: G takes its release code where it
// stands, as a released hold leaves it, rather than holding nobody for ever.
void LetGoEmptyHold(Game& g, int G);
// G takes `code` at `tick`, its stagger point `d` along its facing (hurt time kept below 0).
void GrapplerDown(Game& g, int G, int code, int tick, double d, int hurt = -1);
