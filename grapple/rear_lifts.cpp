/*
 * Plays throws from behind and the snapmare, each as a function that checks its code, fixes the
 * tick, runs PlayRows on its own tables and then ends the move at a set tick. The full nelson
 * suplex and the skull crusher share their rows up to tick 12 and part at 13. The two suplexes end
 * in PinAndPart; the skull crusher and the snapmare release the victim and put the grappler down
 * directly. The tick is read before PlayRows, and the endings are reached just when PlayRows
 * returns true.
 */
#include "grapple/rear_lifts.h"

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "characters/figure_renderer.h"
#include "grapple/holds.h"
#include "grapple/move_rows.h"
#include "grapple/move_steps.h"
#include "shell/game.h"

namespace {

// The same numbers stand in kRearLiftCodes in the header, so a change to one has to be made in
// both.
constexpr int kFullNelsonSuplex = 307, kSkullCrusher = 309, kTigerSuplex = 310;

// From 13 the code decides. The suplex takes the victim from 10 through -25 to -50, which carries
// it across to the grappler's other side, while the skull crusher keeps it in front at 20 and then
// 15. The rows ending in kLastTick hold the landed poses until FullNelsonThrows ends the move.
constexpr Phase kNelsonPhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 2, .gPose = 137, .vPose = 234, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = 30},
    {.code = kAnyCode, .first = 3, .last = 7, .gPose = 609, .vPose = 610, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = 20},
    {.code = kAnyCode, .first = 8, .last = 12, .gPose = 613, .vPose = 614, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = 25},
    // The suplex bridges the victim backward over the grappler's head.
    {.code = kFullNelsonSuplex, .first = 13, .last = 16, .gPose = 615, .vPose = 616, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = 10, .lift = kVGapped, .k = 0.2},
    {.code = kFullNelsonSuplex, .first = 17, .last = 19, .gPose = 619, .vPose = 620, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = -25, .lift = kVGapped, .k = 0.3},
    {.code = kFullNelsonSuplex, .first = 20, .last = kLastTick, .gPose = 617, .vPose = 618, .gEase = 3,
     .vEase = 3, .facing = kAway, .place = kVAt, .at = -50},
    // The skull crusher jumps and drops the victim on its face.
    {.code = kSkullCrusher, .first = 13, .last = 16, .gPose = 625, .vPose = 626, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = 20, .lift = kVGapped, .k = 0},
    {.code = kSkullCrusher, .first = 17, .last = 20, .gPose = 627, .vPose = 628, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = 15, .lift = kVGapped, .k = 0},
    {.code = kSkullCrusher, .first = 21, .last = kLastTick, .gPose = 629, .vPose = 630, .gEase = 3,
     .vEase = 3, .facing = kAway, .place = kVAt, .at = 15},
};
// At tick 8 the separate arm rows give way to one row for both right arms, in step with the third
// phase, which starts there.
constexpr Layer kNelsonLayers[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 7, .victim = 1, .who = kG, .mask = Limb(9) | Limb(10),
     .z = 2000},
    {.code = kAnyCode, .first = kFirstTick, .last = 7, .victim = 1, .who = kV, .mask = kLeftArmMask,
     .z = -2000},
    {.code = kAnyCode, .first = kFirstTick, .last = 7, .victim = 1, .who = kV, .mask = Limb(3), .z = 2000},
    {.code = kAnyCode, .first = 8, .last = kLastTick, .victim = 1, .who = kBoth, .mask = kRightArmMask,
     .z = 2000},
};
// Rows may overlap and then add up: on ticks 16 and 17 both raises match and give 40, against 20
// on 15 and 18, so the jump is 120 in all. Rows marked beforePlacing shift the pair before the
// victim is put in its place, so the placing starts from the moved grappler.
constexpr Motion kNelsonMotions[] = {
    {.code = kFullNelsonSuplex, .first = 19, .last = 19, .who = kBoth, .shift = kAlongG, .n = -5},
    {.code = kFullNelsonSuplex, .first = 20, .last = 23, .who = kBoth, .shift = kAlongG, .n = -5,
     .beforePlacing = true},
    {.code = kSkullCrusher, .first = 13, .last = 25, .who = kBoth, .shift = kAlongG, .n = 5,
     .beforePlacing = true},
    {.code = kSkullCrusher, .first = 15, .last = 18, .who = kBoth, .shift = kRaise, .n = 20},
    {.code = kSkullCrusher, .first = 16, .last = 17, .who = kBoth, .shift = kRaise, .n = 20},
};
// The suplex's throw-out has -1 where the press slam has 1, in keeping with a victim that lands at
// -50 instead of in front. Its bounce on 23 is the tick before FullNelsonThrows parts the two; the
// skull crusher's on 25 falls on the release tick itself, and comes first because PlayRows runs
// before the release.
constexpr Event kNelsonEvents[] = {
    {.code = kAnyCode, .first = 3, .last = 3, .kind = kStep, .a = 0.5},
    {.code = kAnyCode, .first = 8, .last = 8, .kind = kStep, .a = 0.5},
    {.code = kAnyCode, .first = 12, .last = 12, .kind = kStep, .a = 0.5},
    {.code = kAnyCode, .first = 7, .last = 7, .kind = kRear},
    {.code = kFullNelsonSuplex, .first = 15, .last = 15, .kind = kReversal, .a = 2},
    {.code = kFullNelsonSuplex, .first = 15, .last = 15, .kind = kBreak, .a = 0, .b = 2},
    {.code = kFullNelsonSuplex, .first = 16, .last = 16, .kind = kCounter, .a = 1, .b = 268, .c = 4},
    {.code = kFullNelsonSuplex, .first = 16, .last = 16, .kind = kCounter, .a = 0, .b = 231, .c = 6},
    {.code = kFullNelsonSuplex, .first = 19, .last = 19, .kind = kThrowOut, .a = -1, .b = 80, .c = 1},
    {.code = kFullNelsonSuplex, .first = 19, .last = 23, .kind = kSmash, .a = 3, .b = 0},
    {.code = kFullNelsonSuplex, .first = 22, .last = 22, .kind = kImpact, .a = 2, .b = 8, .c = 2},
    {.code = kFullNelsonSuplex, .first = 23, .last = 23, .kind = kBounce, .a = 5, .b = 10},
    {.code = kSkullCrusher, .first = 15, .last = 15, .kind = kReversal, .a = 3},
    {.code = kSkullCrusher, .first = 15, .last = 15, .kind = kBreak, .a = 0, .b = 3},
    {.code = kSkullCrusher, .first = 17, .last = 25, .kind = kSmash, .a = 3, .b = -1},
    {.code = kSkullCrusher, .first = 22, .last = 22, .kind = kImpact, .a = 2, .b = 8, .c = 2},
    {.code = kSkullCrusher, .first = 25, .last = 25, .kind = kBounce, .a = 5, .b = 10},
};
// The groups go by position: phases, layers, bends, motions, events. These throws have no bends,
// and the empty third place keeps the motions from being taken for them.
constexpr MoveRows kNelsonRows{kNelsonPhases, kNelsonLayers, {}, kNelsonMotions, kNelsonEvents};

// TigerSuplex checks the code before it plays these rows, so kAnyCode is enough here. The victim
// goes from 35 in front to -65 behind, and the lift ends at 16, when it is down.
constexpr Phase kTigerPhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 2, .gPose = 137, .vPose = 29, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = 35},
    {.code = kAnyCode, .first = 3, .last = 7, .gPose = 631, .vPose = 632, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = 35},
    {.code = kAnyCode, .first = 8, .last = 11, .gPose = 633, .vPose = 634, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = 20, .lift = kVGapped, .k = 0.3},
    {.code = kAnyCode, .first = 12, .last = 15, .gPose = 635, .vPose = 636, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = -45, .lift = kVGapped, .k = 0.35},
    {.code = kAnyCode, .first = 16, .last = kLastTick, .gPose = 637, .vPose = 638, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = -65},
};
// The first row has an empty mask, so it moves no limb and just gives the victim's order from the
// first tick on. The limb row joins it at tick 3.
constexpr Layer kTigerLayers[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = kLastTick, .victim = 1, .who = kG, .mask = 0, .z = 0},
    {.code = kAnyCode, .first = 3, .last = kLastTick, .victim = 1, .who = kG, .mask = Limb(8) | Limb(9),
     .z = 2000},
};
// Six ticks of -5 carry the pair 30 backward, starting on the last airborne tick, 15, and going on
// through the landing until the move ends at 20.
constexpr Motion kTigerMotions[] = {{.code = kAnyCode, .first = 15, .last = 20, .who = kBoth,
                                     .shift = kAlongG, .n = -5, .beforePlacing = true}};
// The rows of tick 20 are still played before TigerSuplex ends the move, since it acts after
// PlayRows on that same tick.
constexpr Event kTigerEvents[] = {
    {.code = kAnyCode, .first = 3, .last = 3, .kind = kStep, .a = 0.5},
    {.code = kAnyCode, .first = 8, .last = 8, .kind = kStep, .a = 0.5},
    {.code = kAnyCode, .first = 7, .last = 7, .kind = kRear},
    {.code = kAnyCode, .first = 10, .last = 10, .kind = kReversal, .a = 2},
    {.code = kAnyCode, .first = 10, .last = 10, .kind = kBreak, .a = 0, .b = 2},
    {.code = kAnyCode, .first = 11, .last = 11, .kind = kCounter, .a = 1, .b = 268, .c = 4},
    {.code = kAnyCode, .first = 11, .last = 11, .kind = kCounter, .a = 0, .b = 231, .c = 6},
    {.code = kAnyCode, .first = 15, .last = 15, .kind = kThrowOut, .a = -1, .b = 80, .c = 1},
    {.code = kAnyCode, .first = 16, .last = 20, .kind = kSmash, .a = 3, .b = 1},
    {.code = kAnyCode, .first = 17, .last = 17, .kind = kImpact, .a = 1, .b = 8, .c = 2},
    {.code = kAnyCode, .first = 20, .last = 20, .kind = kBounce, .a = 5, .b = 10},
};
constexpr MoveRows kTigerRows{kTigerPhases, kTigerLayers, {}, kTigerMotions, kTigerEvents};

// The snapmare's set-up, up to tick 5, is played before the rows: its easing depends on where
// the move came from.
constexpr Phase kSnapmarePhases[] = {
    {.code = kAnyCode, .first = 6, .last = 9, .gPose = 658, .vPose = 659, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = -25},
    {.code = kAnyCode, .first = 10, .last = 12, .gPose = 660, .vPose = 661, .gEase = 2, .vEase = 2,
     .facing = kAway, .place = kVAt, .at = 55},
    {.code = kAnyCode, .first = 13, .last = kLastTick, .gPose = 662, .vPose = 663, .gEase = 2, .vEase = 2,
     .facing = kAway, .place = kVAt, .at = 85},
};
// The first two rows belong to the set-up. They take effect although that part has no phase here,
// because Snapmare calls PlayRows on the set-up ticks as well.
constexpr Layer kSnapmareLayers[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 5, .victim = -1, .who = kV, .mask = Limb(3), .z = 2000},
    {.code = kAnyCode, .first = kFirstTick, .last = 5, .victim = -1, .who = kG, .mask = kLeftArmMask,
     .z = -2000},
    {.code = kAnyCode, .first = 6, .last = 9, .victim = -1, .who = kV, .mask = Limb(9) | Limb(10), .z = 2000},
    {.code = kAnyCode, .first = 6, .last = kLastTick, .victim = -1, .who = kG,
     .mask = kLeftArmMask | kLeftLegMask, .z = -2000},
};
constexpr Motion kSnapmareMotions[] = {{.code = kAnyCode, .first = 16, .last = 16, .who = kV, .shift = kRaise,
                                        .n = -20}};
// Other moves branch into 319 at tick 6, such as 323 from the press lifts and 320 from the
// shoulder carries, so they skip the set-up and start with the step here. The hold row is on 16,
// one tick before Snapmare would let the victim go.
constexpr Event kSnapmareEvents[] = {
    {.code = kAnyCode, .first = 6, .last = 6, .kind = kStep, .a = 0.5},
    {.code = kAnyCode, .first = 6, .last = 6, .kind = kBack},
    {.code = kAnyCode, .first = 7, .last = 7, .kind = kReversal, .a = 1},
    {.code = kAnyCode, .first = 9, .last = 9, .kind = kCounter, .a = 1, .b = 436, .c = 4},
    {.code = kAnyCode, .first = 10, .last = 10, .kind = kBreak, .a = 0, .b = 1},
    {.code = kAnyCode, .first = 13, .last = 16, .kind = kSmash, .a = 1, .b = 0},
    {.code = kAnyCode, .first = 14, .last = 14, .kind = kImpact, .a = 1, .b = 5, .c = 2},
    {.code = kAnyCode, .first = 16, .last = 16, .kind = kBounce, .a = 5, .b = 10},
    {.code = kAnyCode, .first = 16, .last = 16, .kind = kHold, .a = kAnimAtHead, .b = 0, .c = 0},
};
constexpr MoveRows kSnapmareRows{kSnapmarePhases, kSnapmareLayers, {}, kSnapmareMotions, kSnapmareEvents};

// The pin after a backward throw ends on its first tick: the victim falls onto its back, the
// grappler lies where it is.
void PinAndPart(Game& g, int G, int V, double stagger) {
  // The pin is dealt with first, while the victim is still held. A negative stagger sends the
  // victim behind the grappler, and its fall starts at tick 4 instead of at the beginning.
  PinReleases(g, G, V, kAnimHurtOnBack, kAnimBackFallBehind);
  ReleaseVictim(g, G, V, {.gDy = -1, .vDy = 1, .stagger = kAlongGFacing, .d = stagger,
                          .vCode = kAnimBackFallBehind, .vTick = 4});
  // The grappler's own animation changes last, once both calls that deal with it as the thrower
  // are done.
  GrapplerDown(g, G, kAnimHurtOnBack, 0, 0);
}

}  // namespace

// One function serves both codes, as their opening rows are the same; they differ again in how
// they end. After the suplex both figures lie on their backs, while the skull crusher leaves the
// victim in a front fall and the grappler on all fours.
void FullNelsonThrows(Game& g, int G, int V) {
  const int code = g.pAnim[G];
  if (code != kFullNelsonSuplex && code != kSkullCrusher) return;
  HoldFeet(g, G, V, false);
  const int tick = g.pAnimTim[G];
  // A false result ends the frame here, so neither ending below runs.
  if (!PlayRows(g, G, V, code, kNelsonRows)) return;
  // The test is for 24 or later, so the move still ends if the tick steps past 24.
  if (code == kFullNelsonSuplex && tick >= 24) PinAndPart(g, G, V, -75);
  if (code == kSkullCrusher && tick >= 25) {
    ReleaseVictim(g, G, V, {.gDy = -1, .vDy = 1, .stagger = kAlongGFacing, .d = 20, .vCode = kFrontFall});
    GrapplerDown(g, G, kAnimAllFours, -5, 0);
  }
}

void TigerSuplex(Game& g, int G, int V) {
  if (g.pAnim[G] != kTigerSuplex) return;
  HoldFeet(g, G, V, false);
  const int tick = g.pAnimTim[G];
  // PlayRows has to stay first in this condition, because it plays the frame. With the tick tested
  // first, nothing before 20 would be shown.
  if (PlayRows(g, G, V, kTigerSuplex, kTigerRows) && tick >= 20) PinAndPart(g, G, V, -50);
}

// Up to tick 5 the function poses and places the pair itself; from 6 the rows do it, and from 17
// it ends the move. The skips below are left out while the move is being reversed, or they would
// push the tick up again.
void Snapmare(Game& g, int G, int V) {
  if (g.pAnim[G] != kAnimSnapmare) return;
  HoldFeet(g, G, V, true);
  if (!Reversing(g, V)) {
    if (g.pAnimTim[G] < 2) g.pAnimTim[G] = 2;
    // The grappler turns its back to the victim to take it over its shoulder.
    if (g.pAnimTim[G] == 2 && V > 0 && g.pDir[G] != g.pDir[V]) g.pDir[G] = -g.pDir[G];
    // With a running victim the set-up is cut from 3 or 4 to its last tick, 5, so the throw itself
    // starts sooner.
    if (RunningIn(g, V) && (g.pAnimTim[G] == 3 || g.pAnimTim[G] == 4)) g.pAnimTim[G] = 5;
  }
  const int tick = g.pAnimTim[G];
  if (tick <= 5) {
    // Out of the tie-up both figures use easing 2, and otherwise 3. A phase row has one fixed
    // easing, which is why this part is not in the table.
    const int easing = g.pOldAnim[G] == kAnimTieUp ? 2 : 3;
    Pose(g, G, 657, easing);
    // The grappler is posed even without a victim; the index 0 must not reach the victim's calls.
    if (V > 0) {
      Pose(g, V, 417, easing);
      FaceAway(g, G, V);
      PlaceVictim(g, G, V, -40);
    }
  }
  // This follows Pose so that the body goes straight to 657 on the tick the move opens with, while
  // the rest is eased.
  if (tick == 2) SharpTransition(g, G, kLimbBody, 657);
  // PlayRows comes first so that it runs on each tick, the set-up included. Before 17 the frame is
  // then complete.
  if (!PlayRows(g, G, V, kAnimSnapmare, kSnapmareRows) || tick < 17) return;
  ReleaseVictim(g, G, V, {.gDy = 1, .vDy = -1, .stagger = kAlongGFacing, .d = 30, .vCode = kBackFall});
  GrapplerDown(g, G, kAnimGroggy, -5, 0);
}
