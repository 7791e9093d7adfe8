// The twenty standing strikes as rows of one table, played by one routine: the eighteen punches,
// chops and kicks a character picks for its upper and lower slots, and the two strikes behind
// the back out of the groggy crouch and from all fours.
#include <array>

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "animation/idle.h"
#include "characters/figure_renderer.h"
#include "characters/pose_tables.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/screen_codes.h"
#include "shell/sound.h"
#include "strikes/impacts.h"
#include "strikes/strike_script.h"
#include "strikes/strikes.h"

namespace {

// Limb numbers index the per-limb arrays and also appear bare in the table below: a snap of {8, 9}
// moves the right bicep and forearm, {11, 12} the left ones.
constexpr int kLimbBody = 2, kLimbRightThigh = 4, kLimbRightFoot = 5, kLimbLeftThigh = 6, kLimbLeftFoot = 7;
constexpr int kLimbRightBicep = 8, kLimbRightForearm = 9, kLimbRightHand = 10;
constexpr int kLimbLeftBicep = 11, kLimbLeftForearm = 12, kLimbLeftHand = 13;
// Depth values written to pLimbZ, far enough apart to settle the drawing order of an arm or leg
// against the rest of the figure.
constexpr double kInFront = 5000, kBehind = -1000;

// What the legs do when the strike comes out of the groggy crouch.
enum class Legs { Standing, Crouched, CrouchedWindUp };
// How the striker leans toward a smaller (or any) focus.
enum class Lean { None, BodyWhenLarger, BodyEither, LeftThighWhenLarger, RightBicepEither };
// How the strike ends: standing (with the standing pose or not), back into the crouch when it
// came from there, always into the crouch, or back onto all fours.
enum class End { Stand, StandPose, CrouchOrStandPose, CrouchOrStand, Groggy, AllFours };

// Ticks from..to search for a victim within range percent of the striker's size.
struct Window {
  // The defaults describe an unused slot: a range of 0 is skipped by HitWindow, and from 0 to -1
  // holds no tick. Both ends are included, so 103 to 105 searches on three ticks.
  int from = 0, to = -1, range = 0;
};
// At tick, limbs (0 for none) snap to the strike pose.
struct Snap {
  // Tick 0 marks an unused slot, as snaps are looked up only from tick 100 on.
  int tick = 0;
  std::array<int, 2> limbs{};
};

// One strike as data. Ticks below 100 are the wind-up, and the action is scripted from 101. A new
// strike needs a row here with its bands, windows, step and end tick agreeing with each other,
// since nothing checks them.
struct StandingStrike {
  // Compared with the player's pAnim to find the row, so each code may stand in the table once; a
  // second row would never be reached.
  int code;
  // The first two shape the wind-up pose, minTim and travel go to CockAttack, and slide is a
  // divisor: a larger value moves the striker more slowly toward its target.
  int windPose, windEasing, minTim, travel, slide;
  Legs legs;
  Lean lean;
  // Each band gives first tick, last tick, pose and easing. Code 1002 fills all eight places, so a
  // longer script needs a larger array.
  std::array<Band, 8> bands;
  // Two windows let the reach change during a strike. Code 1020 searches at 55 percent of the
  // striker's size on tick 101 and at 85 percent on ticks 102 to 104.
  std::array<Window, 2> windows;
  int point;       // the striking limb, or 0 for a height of 125 above the feet
  // dir is 1 for a search ahead and -1 for one behind the back. weapon is 1 in exactly those rows
  // whose striking limb is the right hand. pain is the value before the striker's strength and any
  // critical roll change it.
  int dir, pain, weapon;
  // The step is compared for equality, so it sounds on one tick. It may equal the end tick, as in
  // code 1002, because the action runs before the hand-over.
  int stepTick;
  double stepVol;  // a step at a random volume below this
  // The first tick at which the strike hands over. It may fall on the last band, as in code 1017,
  // where the pose of tick 104 is shown and the strike ends in the same call.
  int endTick;
  End end;
  // Both ends are included. A frontFrom of 0 switches the rule off, whatever frontTo holds.
  int frontFrom, frontTo;  // ticks the right arm shows in front, 0 none
  bool leftSideBehind;     // the left leg and arm stay behind the body
  // Snaps skip the easing of the bands for the named limbs. Code 1009 lists its left foot on three
  // ticks running so that it stays on the pose throughout the hit window.
  std::array<Snap, 3> snaps;
};

// Zero is free for this meaning because the limbs used here are numbered from 1.
constexpr int kAbove = 0;  // the point 125 above the striker's feet

// Code 1001 shows how a row plays: pose 24 below tick 100, pose 25 on 101 and 102, then pose 26 on
// 103 to 105 with a search at 80 percent of the striker's size on each tick until one lands. Pose
// 27 follows at 106, with the right bicep and forearm snapping to it, and at 108 the strike hands
// over.
constexpr StandingStrike kStrikes[] = {
    {.code = 1001, .windPose = 24, .windEasing = 3, .minTim = 0, .travel = 20, .slide = 7,
     .legs = Legs::Crouched, .lean = Lean::BodyEither,
     .bands = {{{101, 102, 25, 2}, {103, 105, 26, 2}, {106, 107, 27, 2}}}, .windows = {{{103, 105, 80}}},
     .point = kLimbRightHand, .dir = 1, .pain = 100, .weapon = 1,
     .stepTick = 105, .stepVol = 0.25, .endTick = 108, .end = End::CrouchOrStandPose, .frontFrom = 103,
     .frontTo = 105, .leftSideBehind = false, .snaps = {{{106, {8, 9}}}}},
    {.code = 1002, .windPose = 118, .windEasing = 3, .minTim = 0, .travel = 10, .slide = 8,
     .legs = Legs::Standing, .lean = Lean::None,
     .bands = {{{101, 101, 120, 3}, {102, 102, 120, 2}, {103, 103, 120, 1}, {104, 104, 119, 3}, {105, 105, 119, 2},
       {106, 106, 119, 1}, {107, 108, 118, 4}, {109, 109, 1, 2}}},
     .windows = {{{104, 106, 90}}}, .point = kLimbLeftFoot, .dir = 1, .pain = 150, .weapon = 0,
     .stepTick = 110, .stepVol = 0.25, .endTick = 110, .end = End::Stand, .frontFrom = 0, .frontTo = 0,
     .leftSideBehind = true, .snaps = {}},
    {.code = 1003, .windPose = 309, .windEasing = 3, .minTim = 0, .travel = 20, .slide = 8,
     .legs = Legs::Crouched, .lean = Lean::BodyWhenLarger,
     .bands = {{{101, 102, 310, 2}, {103, 105, 311, 2}, {106, 107, 27, 2}}}, .windows = {{{103, 105, 80}}},
     .point = kLimbRightHand, .dir = 1, .pain = 150, .weapon = 1,
     .stepTick = 103, .stepVol = 0.25, .endTick = 108, .end = End::CrouchOrStandPose, .frontFrom = 103,
     .frontTo = 105, .leftSideBehind = false, .snaps = {{{101, {9, 12}}, {106, {8, 9}}}}},
    {.code = 1004, .windPose = 302, .windEasing = 3, .minTim = 1, .travel = 20, .slide = 8,
     .legs = Legs::Crouched, .lean = Lean::BodyWhenLarger,
     .bands = {{{101, 102, 303, 2}, {103, 105, 304, 2}, {106, 107, 27, 2}}}, .windows = {{{103, 105, 80}}},
     .point = kLimbRightHand, .dir = 1, .pain = 100, .weapon = 1,
     .stepTick = 103, .stepVol = 0.25, .endTick = 108, .end = End::CrouchOrStandPose, .frontFrom = 103,
     .frontTo = 105, .leftSideBehind = false, .snaps = {{{106, {8, 9}}}}},
    {.code = 1005, .windPose = 313, .windEasing = 3, .minTim = 0, .travel = 10, .slide = 6,
     .legs = Legs::Crouched, .lean = Lean::BodyWhenLarger, .bands = {{{101, 103, 314, 2}, {104, 105, 2, 2}}},
     .windows = {{{101, 103, 90}}}, .point = kLimbLeftHand, .dir = 1, .pain = 100, .weapon = 0,
     .stepTick = 103, .stepVol = 0.25, .endTick = 106, .end = End::CrouchOrStandPose, .frontFrom = 0,
     .frontTo = 0, .leftSideBehind = false, .snaps = {}},
    {.code = 1006, .windPose = 312, .windEasing = 3, .minTim = 0, .travel = 20, .slide = 7,
     .legs = Legs::Crouched, .lean = Lean::BodyWhenLarger, .bands = {{{101, 104, 26, 2}, {105, 106, 2, 2}}},
     .windows = {{{101, 104, 80}}}, .point = kLimbRightHand, .dir = 1, .pain = 100, .weapon = 1,
     .stepTick = 103, .stepVol = 0.25, .endTick = 107, .end = End::CrouchOrStandPose, .frontFrom = 0,
     .frontTo = 0, .leftSideBehind = false, .snaps = {}},
    {.code = 1007, .windPose = 317, .windEasing = 3, .minTim = 1, .travel = 20, .slide = 10,
     .legs = Legs::Crouched, .lean = Lean::BodyWhenLarger,
     .bands = {{{101, 101, 318, 2}, {102, 104, 319, 2}, {105, 107, 320, 2}, {108, 109, 1, 2}}},
     .windows = {{{102, 104, 80}}}, .point = 3, .dir = 1,
     .pain = 100, .weapon = 0, .stepTick = 103, .stepVol = 0.25, .endTick = 110,
     .end = End::CrouchOrStandPose, .frontFrom = 0, .frontTo = 0, .leftSideBehind = false,
     .snaps = {{{101, {11, 12}}, {108, {11, 12}}}}},
    {.code = 1008, .windPose = 322, .windEasing = 3, .minTim = 1, .travel = 20, .slide = 9,
     .legs = Legs::Standing, .lean = Lean::LeftThighWhenLarger,
     .bands = {{{101, 103, 321, 2}, {104, 106, 322, 2}, {107, 108, 2, 2}}}, .windows = {{{101, 103, 80}}},
     .point = kAbove, .dir = 1, .pain = 150, .weapon = 0, .stepTick = 107, .stepVol = 0.25,
     .endTick = 109, .end = End::Stand, .frontFrom = 0, .frontTo = 0, .leftSideBehind = false, .snaps = {}},
    {.code = 1009, .windPose = 322, .windEasing = 3, .minTim = 1, .travel = 20, .slide = 7,
     .legs = Legs::Standing, .lean = Lean::None,
     .bands = {{{101, 103, 323, 2}, {104, 105, 322, 2}, {106, 106, 2, 2}}}, .windows = {{{101, 103, 80}}},
     .point = kLimbLeftFoot, .dir = 1, .pain = 100, .weapon = 0,
     .stepTick = 106, .stepVol = 0.25, .endTick = 107, .end = End::Stand, .frontFrom = 0, .frontTo = 0,
     .leftSideBehind = true, .snaps = {{{101, {7, 0}}, {102, {7, 0}}, {103, {7, 0}}}}},
    {.code = 1010, .windPose = 654, .windEasing = 3, .minTim = 1, .travel = 10, .slide = 8,
     .legs = Legs::Standing, .lean = Lean::RightBicepEither,
     .bands = {{{101, 102, 655, 2}, {103, 105, 656, 2}, {106, 107, 27, 2}}}, .windows = {{{103, 105, 90}}},
     .point = kLimbRightHand, .dir = 1, .pain = 150, .weapon = 1,
     .stepTick = 103, .stepVol = 0.25, .endTick = 108, .end = End::CrouchOrStandPose, .frontFrom = 103,
     .frontTo = 105, .leftSideBehind = false, .snaps = {{{106, {8, 9}}}}},
    {.code = 1011, .windPose = 664, .windEasing = 3, .minTim = 0, .travel = 15, .slide = 7,
     .legs = Legs::Crouched, .lean = Lean::BodyWhenLarger,
     .bands = {{{101, 103, 665, 2}, {104, 106, 666, 2}}},
     .windows = {{{101, 103, 90}}}, .point = kLimbLeftHand, .dir = 1, .pain = 100, .weapon = 0,
     .stepTick = 103, .stepVol = 0.25, .endTick = 107, .end = End::CrouchOrStandPose, .frontFrom = 0,
     .frontTo = 0, .leftSideBehind = false, .snaps = {}},
    {.code = 1012, .windPose = 727, .windEasing = 3, .minTim = 1, .travel = 20, .slide = 7,
     .legs = Legs::Standing, .lean = Lean::None,
     .bands = {{{101, 103, 730, 2}, {104, 106, 727, 2}, {107, 108, 1366, 2}}}, .windows = {{{101, 103, 80}}},
     .point = kLimbRightFoot, .dir = 1, .pain = 150, .weapon = 0,
     .stepTick = 107, .stepVol = 0.25, .endTick = 109, .end = End::StandPose, .frontFrom = 0, .frontTo = 0,
     .leftSideBehind = false, .snaps = {}},
    {.code = 1013, .windPose = 935, .windEasing = 2, .minTim = 0, .travel = 20, .slide = 8,
     .legs = Legs::CrouchedWindUp, .lean = Lean::None, .bands = {{{101, 105, 936, 3}, {106, 106, 27, 2}}},
     .windows = {{{102, 105, 75}}}, .point = kLimbRightHand, .dir = 1, .pain = 150, .weapon = 1,
     .stepTick = 102, .stepVol = 0.25, .endTick = 107, .end = End::Stand, .frontFrom = 0, .frontTo = 0,
     .leftSideBehind = false, .snaps = {{{106, {8, 9}}}}},
    {.code = 1014, .windPose = 933, .windEasing = 2, .minTim = 0, .travel = 20, .slide = 7,
     .legs = Legs::CrouchedWindUp, .lean = Lean::None, .bands = {{{101, 105, 934, 2}, {106, 106, 2, 2}}},
     .windows = {{{102, 105, 80}}}, .point = kLimbLeftHand, .dir = 1, .pain = 150, .weapon = 0,
     .stepTick = 102, .stepVol = 0.25, .endTick = 107, .end = End::Stand, .frontFrom = 0, .frontTo = 0,
     .leftSideBehind = false, .snaps = {}},
    {.code = 1015, .windPose = 938, .windEasing = 2, .minTim = 0, .travel = 10, .slide = 6,
     .legs = Legs::Crouched, .lean = Lean::None, .bands = {{{101, 104, 937, 3}, {105, 105, 133, 2}}},
     .windows = {{{101, 104, 80}}}, .point = kLimbLeftHand, .dir = 1, .pain = 150, .weapon = 0,
     .stepTick = 102, .stepVol = 0.25, .endTick = 106, .end = End::CrouchOrStand, .frontFrom = 0,
     .frontTo = 0, .leftSideBehind = false, .snaps = {}},
    {.code = 1016, .windPose = 973, .windEasing = 2, .minTim = 0, .travel = 20, .slide = 6,
     .legs = Legs::Crouched, .lean = Lean::None, .bands = {{{101, 104, 974, 2}, {105, 105, 245, 2}}},
     .windows = {{{102, 104, 80}}}, .point = kLimbRightHand, .dir = 1, .pain = 150, .weapon = 1,
     .stepTick = 104, .stepVol = 0.5, .endTick = 106, .end = End::CrouchOrStand, .frontFrom = 0, .frontTo = 0,
     .leftSideBehind = false, .snaps = {}},
    {.code = 1017, .windPose = 303, .windEasing = 2, .minTim = 0, .travel = 10, .slide = 4,
     .legs = Legs::Crouched, .lean = Lean::BodyWhenLarger,
     .bands = {{{101, 103, 305, 2}, {104, 104, 962, 3}}},
     .windows = {{{101, 103, 80}}}, .point = kLimbRightHand, .dir = 1, .pain = 75, .weapon = 1,
     .stepTick = 103, .stepVol = 0.25, .endTick = 104, .end = End::CrouchOrStand, .frontFrom = 101,
     .frontTo = 103, .leftSideBehind = false, .snaps = {}},
    {.code = 1018, .windPose = 971, .windEasing = 2, .minTim = 0, .travel = 10, .slide = 4,
     .legs = Legs::Crouched, .lean = Lean::BodyWhenLarger,
     .bands = {{{101, 103, 972, 2}, {104, 104, 962, 3}}},
     .windows = {{{101, 103, 80}}}, .point = kLimbLeftHand, .dir = 1, .pain = 75, .weapon = 0,
     .stepTick = 103, .stepVol = 0.25, .endTick = 104, .end = End::CrouchOrStand, .frontFrom = 0,
     .frontTo = 0, .leftSideBehind = false, .snaps = {}},
    {.code = 1019, .windPose = 980, .windEasing = 2, .minTim = 1, .travel = 10, .slide = 7,
     .legs = Legs::Standing, .lean = Lean::None, .bands = {{{101, 104, 981, 2}, {105, 106, 10, 3}}},
     .windows = {{{102, 104, 70}}}, .point = kLimbRightBicep, .dir = -1, .pain = 100, .weapon = 0,
     .stepTick = 105, .stepVol = 0.25, .endTick = 107, .end = End::Groggy, .frontFrom = 0, .frontTo = 0,
     .leftSideBehind = false, .snaps = {}},
    {.code = 1020, .windPose = 982, .windEasing = 2, .minTim = 2, .travel = 10, .slide = 7,
     .legs = Legs::Standing, .lean = Lean::None, .bands = {{{101, 104, 983, 2}, {105, 107, 78, 3}}},
     .windows = {{{101, 101, 55}, {102, 104, 85}}}, .point = kLimbRightThigh, .dir = -1, .pain = 150,
     .weapon = 0, .stepTick = 105, .stepVol = 0.5, .endTick = 108, .end = End::AllFours, .frontFrom = 0,
     .frontTo = 0, .leftSideBehind = false,
     .snaps = {}},
};

// The row of code, or nullptr.
const StandingStrike* StrikeRow(int code) {
  // The pointer refers to the constant table, so it stays valid for the whole run. Codes outside
  // the table, such as 1104, yield nullptr and go to the other attack routines.
  for (const StandingStrike& s : kStrikes) {
    if (s.code == code) return &s;
  }
  return nullptr;
}

// The striker's impact height: its striking limb as last drawn, or a fixed height.
double ImpactHeight(const Game& g, int p, int point) {
  // y shrinks upward, so subtracting 125 gives a point above the feet. Code 1008 is the one row
  // that uses it; the others follow a limb, and their height therefore depends on the pose and the
  // player's size.
  return point == kAbove ? g.pY[p] - 125 : LimbHeight(g, p, point);
}

// The strike's poses and limb adjustments at tick t of its action.
void ActionPoses(Game& g, int p, const StandingStrike& s, int t) {
  // The bands come first because the snaps copy whatever pose is then in pAnimFrame. At tick 106
  // of code 1001 that has to be pose 27, not the punch that came before it.
  ShowBands(g, p, s.bands, t, false);
  for (const Snap& snap : s.snaps) {
    if (snap.tick != t) continue;
    for (int limb : snap.limbs) {
      // A 0 fills the second place when a single limb snaps, as in {7, 0}, and must not reach the
      // call as a limb number.
      if (limb > 0) SharpTransition(g, p, limb, g.pAnimFrame[p]);
    }
  }
  if (s.frontFrom > 0 && t >= s.frontFrom && t <= s.frontTo) {
    // Only the right arm has this rule, so a left-handed row leaves frontFrom at 0.
    for (int limb : {kLimbRightBicep, kLimbRightForearm, kLimbRightHand}) g.pLimbZ[p][limb] = kInFront;
  }
  // The uppercut's fist curls back in as the arm drops.
  if (s.code == 1013 && t >= 106) g.pLimbOffsetA[p][kLimbRightForearm] -= 60;
}

// The searches of the strike's hit window at tick t.
void HitWindow(Game& g, int p, const StandingStrike& s, int t) {
  for (const Window& w : s.windows) {
    // The sting is read again for each window and tick, because FindImpacts sets it to 0 on a hit.
    // A punch that lands on tick 103 therefore does not strike again on 104 or 105.
    if (w.range > 0 && t >= w.from && t <= w.to && g.pSting[p] > 0)
      FindImpacts(g, p, s.dir, w.range, ImpactHeight(g, p, s.point), s.pain, s.weapon);
  }
}

// A bigger striker leans over a smaller focus; some strikes lean whichever is bigger.
void LeanIn(Game& g, int p, const StandingStrike& s) {
  // ScenePlayer gives 0 when there is no usable focus, and there is then no size to compare with.
  const int foc = ScenePlayer(g, g.pFoc[p]);
  if (foc == 0 || g.screen == kScreenEditor || s.lean == Lean::None) return;
  // The size difference is added directly as an angle: a striker of 110 facing a focus of 100
  // leans by 10. With a larger focus the value is negative, which the two Either cases let through
  // to lean the other way.
  const double diff = g.pScale[p] - g.pScale[foc];
  // A crouched striker is already bent, so the body cases leave it alone. This reads the legs set
  // earlier in the same frame, so LeanIn has to run after AttackAnims has chosen them.
  const bool crouched = g.pLowerFrame[p] == kPoseCrouched;
  switch (s.lean) {
    case Lean::BodyWhenLarger:
      if (diff > 0 && !crouched) g.pLimbOffsetA[p][kLimbBody] += diff;
      break;
    case Lean::BodyEither:
      if (!crouched) g.pLimbOffsetA[p][kLimbBody] += diff;
      break;
    case Lean::LeftThighWhenLarger:
      // There is no crouch test here or for the bicep, as the rows using these two cases keep
      // standing legs.
      if (diff > 0) g.pLimbOffsetA[p][kLimbLeftThigh] += diff;
      break;
    case Lean::RightBicepEither:
      g.pLimbOffsetA[p][kLimbRightBicep] += diff;
      break;
    case Lean::None:
      break;
  }
}

// The hand-over at the strike's last tick.
void EndStrike(Game& g, int p, const StandingStrike& s, bool fromCrouch) {
  // The focus is read before ChangeAnim runs, so the hook at the end gets the one the strike was
  // aimed at.
  const int focus = g.pFoc[p];
  switch (s.end) {
    case End::Stand:
      ChangeAnim(g, p, kAnimIdle);
      break;
    case End::StandPose:
      // The pose is set before the change to idle and uses the player's current transition value,
      // here and in the other cases that set one.
      Pose(g, p, kPoseStanding, g.pTransition[p]);
      ChangeAnim(g, p, kAnimIdle);
      break;
    case End::CrouchOrStandPose:
    case End::CrouchOrStand:
      // The player goes back to the state it struck from. A strike begun in the groggy crouch must
      // not stand it up, or attacking would be a way to recover at once.
      if (fromCrouch) {
        Pose(g, p, kPoseCrouched, g.pTransition[p]);
        ChangeAnim(g, p, kAnimGroggy);
      } else {
        // The two crouch endings differ only here: CrouchOrStand goes to idle without first
        // setting the standing pose.
        if (s.end == End::CrouchOrStandPose) Pose(g, p, kPoseStanding, g.pTransition[p]);
        ChangeAnim(g, p, kAnimIdle);
      }
      break;
    case End::Groggy:
      // Used by code 1019, which returns to the crouch wherever it began, so fromCrouch is not
      // asked.
      ChangeAnim(g, p, kAnimGroggy);
      break;
    case End::AllFours:
      Pose(g, p, kPoseAllFours, g.pTransition[p]);
      ChangeAnim(g, p, kAnimAllFours);
      break;
  }
  // Runs after the hand-over, when pAnim no longer holds 1002, so the row's own code is tested
  // instead.
  if (s.code == 1002) KickInFinisher(g, p, focus);
}

}  // namespace

// Plays one frame of the player's attack: wind-up or action by tick, then depth, legs, lean, slide
// and finally the hand-over. The order matters, since the lean reads the legs chosen just before
// it, and the hand-over replaces the code that the earlier steps rely on.
void AttackAnims(Game& g, int p) {
  p = SafePlayer(p);
  const StandingStrike* row = StrikeRow(g.pAnim[p]);
  if (row == nullptr) {
    // A code with no script of its own stands the player up.
    if (!BigAttackAnims(g, p) && !GunShotAnims(g, p)) ReturnToIdle(g, p);
    // Big attacks and gunshots have been played by their own routines by now, so none of the
    // table's steps may follow.
    return;
  }
  const StandingStrike& s = *row;
  // Taken before the hand-over, which changes the animation and could disturb the record of where
  // the strike began.
  const bool fromCrouch = g.pOldAnim[p] == kAnimGroggy;
  // t stays fixed for the frame, while the slide and end tests below read pAnimTim again and so
  // see a change made on the way.
  const int t = g.pAnimTim[p];
  if (t < 100) {
    // Code 1020 holds pose 78 for its first two ticks before winding up, the same pose its last
    // band returns to.
    Pose(g, p, s.code == 1020 && t <= 1 ? 78 : s.windPose, s.windEasing);
    // This must follow the pose and precede the code check, because the wind-up is where the
    // player may switch to another attack.
    CockAttack(g, p, s.minTim, s.travel);
    if (g.pAnim[p] != s.code) return;  // switched to another attack, which starts next frame
  } else {
    // The equality test makes the swing sound once, on the first scripted tick. Tick 100 also
    // takes this branch but has no band, sound or search in the table.
    if (t == 101) ProduceSound(g, g.sSwing, g.pX[p], g.pY[p], 0.25);
    ActionPoses(g, p, s, t);
    // The search can change the striker's own code, for instance when the victim catches the blow,
    // so nothing after it may assume the strike is still running.
    HitWindow(g, p, s, t);
    if (t == s.stepTick) StepSound(g, p, RandomDecimal(g, 0, s.stepVol));
  }
  if (s.leftSideBehind) {
    // Applies on wind-up and action ticks alike, so the far limbs do not jump in depth when the
    // strike begins.
    for (int limb : {kLimbLeftThigh, kLimbLeftFoot, kLimbLeftBicep, kLimbLeftForearm, kLimbLeftHand})
      g.pLimbZ[p][limb] = kBehind;
  }
  // Set after the poses so that the crouch has the last word on the legs. CrouchedWindUp keeps it
  // only below tick 100; codes 1013 and 1014 then rise with the blow.
  if (fromCrouch && (s.legs == Legs::Crouched || (s.legs == Legs::CrouchedWindUp && t < 100)))
    g.pLowerFrame[p] = kPoseCrouched;
  LeanIn(g, p, s);
  // Each frame covers a fraction of the remaining way: with slide 7, a gap of 70 closes by 10,
  // then by 60 / 7, about 8.6. During the wind-up the striker stays put unless it has a run-up.
  if (g.pAnimTim[p] >= 100 || g.pRunUp[p] > 0) g.pX[p] += (g.pStagger[p] - g.pX[p]) / s.slide;
  // The end frame is still leant and slid.
  if (g.pAnim[p] == s.code && g.pAnimTim[p] >= s.endTick) EndStrike(g, p, s, fromCrouch);
}
