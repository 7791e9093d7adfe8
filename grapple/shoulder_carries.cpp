/*
 * Carries a victim across the shoulders into one of several finishes, and also plays the drag, a
 * separate short throw. ShoulderCarries shares its rows up to tick 19, where branch rows pass some
 * codes to other moves and the rest go on with finishes of their own. The tables give poses,
 * places and events through PlayRows, while the switch after it does the releases and the
 * grappler's recovery. The release ticks in the code and the ticks where the tables stop posing
 * the victim have to agree. Drag has its own tables and manages the victim's footing as well.
 */
#include "grapple/shoulder_carries.h"

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "characters/figure_renderer.h"
#include "grapple/move_execution.h"
#include "grapple/move_rows.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/sound.h"
#include "world/world_tables.h"

namespace {

// These four have a case in the switch of ShoulderCarries, which ends them.
constexpr int kBoulder = 212, kFaceDrop = 213, kKneeStrike = 214, kSamoanDrop = 215;
// 278 needs no case there: it shares the opening, then branches to 264 at tick 23.
constexpr int kShoulderDdt = 278;
// The boulder's victim lands with the knees up, so the jolt of the landing bends them higher
// rather than down through the floor.
constexpr int kPoseBoulderLanded = 1375;

constexpr Phase kCarryPhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 4, .gPose = 163, .vPose = 165, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 50},
    {.code = kAnyCode, .first = 5, .last = 13, .gPose = 164, .vPose = 166, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 10, .lift = kVByRatio, .k = 0.5},
    {.code = kAnyCode, .first = 14, .last = 17, .gPose = 167, .vPose = 166, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 20, .lift = kVByRatio, .k = 0.25},
    {.code = kAnyCode, .first = 18, .last = 19, .gPose = 164, .vPose = 166, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 10, .lift = kVByRatio, .k = 0.5},
    // The boulder turns and throws the victim down off the shoulder onto its back.
    {.code = kBoulder, .first = 20, .last = 23, .gPose = 168, .vPose = 169, .gEase = 2, .vEase = 2,
     .facing = kAway, .place = kVAt, .at = 20, .lift = kVByRatio, .k = 0.8},
    {.code = kBoulder, .first = 24, .last = 26, .gPose = 1351, .vPose = 53, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = 110},
    {.code = kBoulder, .first = 27, .last = 28, .gPose = 8, .vPose = 53, .gEase = 4, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = 110},
    {.code = kBoulder, .first = 29, .last = 32, .gPose = 8, .vPose = kPoseBoulderLanded, .gEase = 4, .vEase = 2},
    {.code = kBoulder, .first = 33, .last = kLastTick, .gPose = 1, .vPose = 0, .gEase = 3, .vEase = 3},
    // The face drop swings the victim round and falls with it face first.
    {.code = kFaceDrop, .first = 20, .last = 22, .gPose = 168, .vPose = 169, .gEase = 3, .vEase = 3,
     .facing = kAway, .place = kVAt, .at = 20, .lift = kVByRatio, .k = 0.85},
    {.code = kFaceDrop, .first = 23, .last = 25, .gPose = 168, .vPose = 169, .gEase = 2, .vEase = 2,
     .facing = kFacingG, .place = kVAt, .at = 65, .lift = kVByRatio, .k = 0.75},
    {.code = kFaceDrop, .first = 26, .last = 29, .gPose = 170, .vPose = 87, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 65},
    {.code = kFaceDrop, .first = 30, .last = 33, .gPose = 171, .vPose = 57, .gEase = 3, .vEase = 2,
     .facing = kFacingG, .place = kVAt, .at = 75},
    {.code = kFaceDrop, .first = 34, .last = kLastTick, .gPose = 54, .vPose = 0, .gEase = 3, .vEase = 3},
    // The knee strike drops the victim's middle onto a raised knee.
    {.code = kKneeStrike, .first = 20, .last = 23, .gPose = 168, .vPose = 165, .gEase = 2, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 50, .lift = kVByRatio, .k = 0.65},
    {.code = kKneeStrike, .first = 24, .last = 26, .gPose = 173, .vPose = 166, .gEase = 2, .vEase = 2,
     .facing = kFacingG, .place = kVAt, .at = 60},
    {.code = kKneeStrike, .first = 29, .last = kLastTick, .gPose = 1, .vPose = 0, .gEase = 3, .vEase = 3},
    {.code = kShoulderDdt, .first = 20, .last = 23, .gPose = 168, .vPose = 165, .gEase = 2, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 50, .lift = kVByRatio, .k = 0.65},
    // The Samoan drop falls back with the victim across the shoulders.
    {.code = kSamoanDrop, .first = 20, .last = 23, .gPose = 174, .vPose = 166, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = -55, .lift = kVByRatio, .k = 0.4},
    {.code = kSamoanDrop, .first = 24, .last = 28, .gPose = 175, .vPose = 166, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = -70},
    {.code = kSamoanDrop, .first = 29, .last = 31, .gPose = 1354, .vPose = 54, .gEase = 3, .vEase = 2},
    {.code = kSamoanDrop, .first = 32, .last = 32, .gPose = 1354, .vPose = 0, .gEase = 3, .vEase = 3},
    {.code = kSamoanDrop, .first = 33, .last = kLastTick, .gPose = 1352, .vPose = 0, .gEase = 2, .vEase = 2},
};
// The head and the right limbs are moved together in the carry, so the rows below share one mask.
constexpr int kCarried = Limb(kHead) | kRightLegMask | kRightArmMask;
// The knee strike changes over at 24: the victim's order goes from -1 to 1, and the grappler's
// right arm and leg take the 2000 that the victim's limbs had. That is the tick on which the
// raised knee pose begins.
constexpr Layer kCarryLayers[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 19, .victim = -1, .who = kV, .mask = kCarried, .z = 2000},
    {.code = kBoulder, .first = 20, .last = 29, .victim = -1, .who = kV, .mask = kCarried, .z = 2000},
    {.code = kFaceDrop, .first = 23, .last = kLastTick, .victim = -1, .who = kG, .mask = kLeftArmMask,
     .z = -2000},
    {.code = kKneeStrike, .first = 20, .last = 23, .victim = -1, .who = kV, .mask = kCarried, .z = 2000},
    {.code = kShoulderDdt, .first = 20, .last = 23, .victim = -1, .who = kV, .mask = kCarried, .z = 2000},
    {.code = kKneeStrike, .first = 24, .last = kLastTick, .victim = 1, .who = kG,
     .mask = kRightArmMask | kRightLegMask, .z = 2000},
    {.code = kSamoanDrop, .first = 20, .last = kLastTick, .victim = -1, .who = kV, .mask = kCarried,
     .z = 2000},
};
// Bends alter a pose without needing a new one. The Samoan drop keeps the victim in pose 166 from
// 20 to 28, so its turn comes from the hips' 70 and then 150. The five rows on 14 to 17 likewise
// make the dip out of the pose already in use. The boulder's foot rows are marked .set, giving the
// angle itself.
constexpr Bend kCarryBends[] = {
    {.code = kAnyCode, .first = 14, .last = 17, .who = kV, .limb = kHips, .angle = -10},
    {.code = kAnyCode, .first = 14, .last = 17, .who = kV, .limb = kHead, .angle = 40},
    {.code = kAnyCode, .first = 14, .last = 17, .who = kV, .limb = kRightThigh, .angle = -30},
    {.code = kAnyCode, .first = 14, .last = 17, .who = kV, .limb = kLeftThigh, .angle = -30},
    {.code = kAnyCode, .first = 14, .last = 17, .who = kV, .limb = kRightBicep, .angle = -20},
    {.code = kBoulder, .first = 30, .last = 31, .who = kV, .limb = kRightFoot, .angle = 90, .set = true},
    {.code = kBoulder, .first = 30, .last = 31, .who = kV, .limb = kLeftFoot, .angle = 90, .set = true},
    {.code = kFaceDrop, .first = 26, .last = 29, .who = kV, .limb = kHips, .angle = 50},
    {.code = kFaceDrop, .first = 30, .last = 31, .who = kG, .limb = kHead, .angle = -60},
    {.code = kKneeStrike, .first = 20, .last = 23, .who = kV, .limb = kHips, .angle = -5},
    {.code = kShoulderDdt, .first = 20, .last = 23, .who = kV, .limb = kHips, .angle = -5},
    {.code = kKneeStrike, .first = 24, .last = 26, .who = kV, .limb = kHips, .angle = -30},
    {.code = kSamoanDrop, .first = 20, .last = 23, .who = kV, .limb = kHips, .angle = 70},
    {.code = kSamoanDrop, .first = 24, .last = 28, .who = kV, .limb = kHips, .angle = 150},
};
// The Samoan drop moves the grappler -5 on nine ticks, 45 backward in all, and does so before
// placing, so the victim is placed from the moved body. Once the boulder's and the Samoan drop's
// placing ends at 29, the victim slides along its own facing instead, 5 or 3 a tick.
constexpr Motion kCarryMotions[] = {
    {.code = kBoulder, .first = 24, .last = 28, .who = kV, .shift = kRaise, .n = 20},
    {.code = kBoulder, .first = 29, .last = 32, .who = kV, .shift = kAlongOwn, .n = 5},
    {.code = kFaceDrop, .first = 26, .last = 29, .who = kV, .shift = kRaise, .n = -15},
    {.code = kFaceDrop, .first = 30, .last = 33, .who = kG, .shift = kAlongG, .n = 1, .beforePlacing = true},
    {.code = kSamoanDrop, .first = 20, .last = 28, .who = kG, .shift = kAlongG, .n = -5,
     .beforePlacing = true},
    {.code = kSamoanDrop, .first = 20, .last = 23, .who = kBoth, .shift = kRaise, .n = 45},
    {.code = kSamoanDrop, .first = 24, .last = 28, .who = kV, .shift = kRaise, .n = -55},
    {.code = kSamoanDrop, .first = 29, .last = 31, .who = kV, .shift = kAlongOwn, .n = 3},
};
// On tick 19 the branch codes leave for other moves, entering them partway. Thus 239 turns and
// enters 228, the press slam, at 21, the tick where the overhead phase of the press lifts starts,
// and 320 enters the snapmare at 6, after its set-up. The Samoan drop's hold row is on 31, the
// tick before ShoulderCarries releases the victim.
constexpr Event kCarryEvents[] = {
    {.code = kAnyCode, .first = 4, .last = 4, .kind = kStep, .a = 0.5},
    {.code = kAnyCode, .first = 4, .last = 4, .kind = kLowHead},
    {.code = kAnyCode, .first = 14, .last = 14, .kind = kStep, .a = 0.5},
    {.code = kAnyCode, .first = 17, .last = 17, .kind = kReversal, .a = 2},
    {.code = kAnyCode, .first = 17, .last = 17, .kind = kBreak, .a = 1, .b = 2},
    {.code = kAnyCode, .first = 19, .last = 19, .kind = kCounter, .a = 1, .b = 265, .c = 8},
    {.code = kAnyCode, .first = 19, .last = 19, .kind = kCounter, .a = 0, .b = 281, .c = 8},
    {.code = kAnyCode, .first = 19, .last = 19, .kind = kCounter, .a = 1, .b = 344, .c = 1},
    {.code = kAnyCode, .first = 19, .last = 19, .kind = kCounter, .a = 1, .b = 345, .c = 11},
    {.code = 238, .first = 19, .last = 19, .kind = kTurn},
    {.code = 238, .first = 19, .last = 19, .kind = kStepG, .a = 30},
    {.code = 238, .first = 19, .last = 19, .kind = kBranch, .a = 231, .b = 3},
    {.code = 239, .first = 19, .last = 19, .kind = kTurn},
    {.code = 239, .first = 19, .last = 19, .kind = kBranch, .a = 228, .b = 21},
    {.code = 260, .first = 19, .last = 19, .kind = kBranch, .a = 218, .b = 100},
    {.code = 279, .first = 19, .last = 19, .kind = kBranch, .a = 268, .b = 4},
    {.code = 287, .first = 19, .last = 19, .kind = kBranch, .a = 285, .b = 6},
    {.code = 288, .first = 19, .last = 19, .kind = kBranch, .a = 286, .b = 10},
    {.code = 304, .first = 19, .last = 19, .kind = kBranch, .a = 295, .b = 8},
    {.code = 305, .first = 19, .last = 19, .kind = kBranch, .a = 294, .b = 12},
    {.code = 320, .first = 19, .last = 19, .kind = kTakeFacing},
    {.code = 320, .first = 19, .last = 19, .kind = kBranch, .a = 319, .b = 6},
    {.code = 325, .first = 19, .last = 19, .kind = kTakeFacing},
    {.code = 325, .first = 19, .last = 19, .kind = kBranch, .a = 324, .b = 19},
    {.code = kKneeStrike, .first = 20, .last = 20, .kind = kSteer, .a = 1},
    {.code = kSamoanDrop, .first = 20, .last = 20, .kind = kSteer, .a = -1},
    {.code = kShoulderDdt, .first = 20, .last = 20, .kind = kSteer, .a = -1},
    {.code = kShoulderDdt, .first = 23, .last = 23, .kind = kBranch, .a = 264, .b = 6},
    {.code = kBoulder, .first = 25, .last = 25, .kind = kThrowOut, .a = 1, .b = 80},
    {.code = kBoulder, .first = 25, .last = 30, .kind = kSmash, .a = 1, .b = 1},
    {.code = kBoulder, .first = 29, .last = 29, .kind = kImpact, .a = 1, .b = 10, .c = 1},
    {.code = kBoulder, .first = 32, .last = 32, .kind = kBounce, .a = 0, .b = 12},
    {.code = kFaceDrop, .first = 24, .last = 24, .kind = kThrowOut, .a = 1, .b = 82},
    {.code = kFaceDrop, .first = 25, .last = 31, .kind = kSmash, .a = 1, .b = -1},
    {.code = kFaceDrop, .first = 30, .last = 30, .kind = kImpact, .a = 2, .b = 10, .c = 1},
    {.code = kFaceDrop, .first = 34, .last = 34, .kind = kBounce, .a = 0, .b = 10},
    {.code = kKneeStrike, .first = 25, .last = 25, .kind = kImpact, .a = 0, .b = 10, .c = 1},
    {.code = kSamoanDrop, .first = 23, .last = 23, .kind = kThrowOut, .a = -1, .b = 83},
    {.code = kSamoanDrop, .first = 26, .last = 29, .kind = kSmash, .a = 1, .b = 1},
    {.code = kSamoanDrop, .first = 27, .last = 27, .kind = kImpact, .a = 1, .b = 7, .c = 2},
    {.code = kSamoanDrop, .first = 29, .last = 29, .kind = kBounce, .a = 10, .b = 10},
    {.code = kSamoanDrop, .first = 31, .last = 31, .kind = kHold, .a = 429, .b = 4, .c = 1},
};
constexpr MoveRows kCarryRows{kCarryPhases, kCarryLayers, kCarryBends, kCarryMotions, kCarryEvents};

// With kVAtScale the distance is a fraction such as 0.35, while kVAt takes units such as 50, so
// the two kinds of .at cannot be swapped. From 15 on there is no placing, and the victim moves by
// the motion row alone.
constexpr Phase kDragPhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 3, .gPose = 206, .vPose = 207, .gEase = 2, .vEase = 2,
     .facing = kFacingG, .place = kVAtScale, .at = 0.35, .lift = kVByRatio, .k = 0.25},
    {.code = kAnyCode, .first = 4, .last = 6, .gPose = 206, .vPose = 210, .gEase = 2, .vEase = 2,
     .facing = kFacingG, .place = kVAtScale, .at = 0.45, .lift = kVByRatio, .k = 0.25},
    {.code = kAnyCode, .first = 7, .last = 10, .gPose = 209, .vPose = 208, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAtScale, .at = 0.4},
    {.code = kAnyCode, .first = 11, .last = 14, .gPose = 8, .vPose = 54, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 50},
    {.code = kAnyCode, .first = 15, .last = kLastTick, .gPose = 1, .vPose = 55, .gEase = 3, .vEase = 3},
};
constexpr Layer kDragLayers[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 14, .victim = 1, .who = kBoth, .mask = kRightArmMask,
     .z = 2000},
    {.code = kAnyCode, .first = kFirstTick, .last = 14, .victim = 1, .who = kV,
     .mask = kLeftArmMask | kLeftLegMask, .z = -2000},
};
// The slide begins on 15, just as the placing stops; any earlier, the placing would still be
// fixing the victim at the grappler's side.
constexpr Motion kDragMotions[] = {{.code = kAnyCode, .first = 15, .last = 18, .who = kV, .shift = kAlongOwn,
                                    .n = -3}};
// The drag has no reversal, break or counter rows, unlike the carries. Its impact is on 11, the
// tick on which the landing poses begin.
constexpr Event kDragEvents[] = {
    {.code = kAnyCode, .first = 3, .last = 3, .kind = kStep, .a = 0.5},
    {.code = kAnyCode, .first = 9, .last = 12, .kind = kSmash, .a = 1, .b = 0},
    {.code = kAnyCode, .first = 11, .last = 11, .kind = kImpact, .a = 1, .b = 3, .c = 2},
    {.code = kAnyCode, .first = 14, .last = 14, .kind = kBounce, .a = 0, .b = 10},
};
constexpr MoveRows kDragRows{kDragPhases, kDragLayers, {}, kDragMotions, kDragEvents};

// A running victim is hoisted straight on for the Samoan drop, the lift of its frame still on.
void ChargeIntoSamoanDrop(Game& g, int G, int V) {
  const int tick = g.pAnimTim[G];
  // Just a victim with run-up left gets the shortcut, and V is tested first so that index 0 is not
  // read.
  if (g.pAnim[G] != kSamoanDrop || V == 0 || g.pRunUp[V] <= 0) return;
  // These windows lie within the two phases that use poses 164 and 166 at height 0.5. In the dip,
  // 14 to 17, the shortcut waits until 18, when the victim is back at that height.
  if (!((tick >= 7 && tick <= 13) || (tick >= 18 && tick <= 19))) return;
  // Just the phases are passed, so no event, motion or bend of the old tick is played.
  // ShoulderCarries plays the full rows for 20 later in the same frame.
  PlayRows(g, G, V, kSamoanDrop, {kCarryPhases, {}, {}, {}, {}});
  // Going to 20 passes over the counters on 19, and from ticks 7 to 13 also the reversal and break
  // on 17.
  g.pAnimTim[G] = 20;
}

}  // namespace

// The order matters: the charge may move the tick, the turns come before PlayRows so that its rows
// see the new facing, and the switch runs after it to release the victim and end the move.
void ShoulderCarries(Game& g, int G, int V) {
  const int code = g.pAnim[G];
  if (!OneOf(kShoulderCarryCodes, code)) return;
  HoldFeet(g, G, V, true);
  ChargeIntoSamoanDrop(g, G, V);
  // Read after the charge, so a tick moved to 20 is played as 20 in this frame.
  const int tick = g.pAnimTim[G];
  // The finishes that turn the victim round do so once steered.
  if (tick == 20 && (code == kBoulder || code == kFaceDrop)) {
    // These two codes have no steer row in the table, so the steering is done here, before the
    // turn. A move that branches in at tick 20, such as 255 into the face drop, is steered and
    // turned here as well.
    DirectMove(g, G, V, -1);
    g.pDir[G] = -g.pDir[G];
  }
  // One tick after the release the grappler turns over to get up. The hips are set sharply along
  // with the change of facing, so they are not eased through the turn.
  if (tick == 33 && code == kSamoanDrop) {
    SharpTransition(g, G, kHips, 56);
    g.pDir[G] = -g.pDir[G];
  }
  if (!PlayRows(g, G, V, code, kCarryRows)) return;
  switch (code) {
    case kBoulder:
      // The release is tied to the one tick, as the boulder goes on without its victim until 37,
      // when the grappler becomes idle.
      if (tick == 33) ReleaseVictim(g, G, V, {.gDy = 0, .vDy = 0, .stagger = kAlongGFacing, .d = 20,
                                              .vCode = kBackFall});
      if (tick >= 37) ChangeAnim(g, G, kAnimIdle);
      break;
    case kFaceDrop:
      if (tick == 34) ReleaseVictim(g, G, V, {.gDy = 0, .vDy = -1, .stagger = kNudge, .d = 0,
                                              .vCode = kFrontFall});
      // From 34 to 38 this adds 1 on each tick, 5 in all, before the grappler's own getting up
      // takes over.
      if (tick >= 34) g.pY[G] += 1;
      if (tick >= 38) GrapplerDown(g, G, 90, 0, 0);
      break;
    case kKneeStrike:
      // The victim crumples in its own fall while still gripped, its feet kept with the grappler's.
      if (tick == 27 && HeldVictim(g, G, V) > 0) {
        // A draw of 0.4 gives 1.2, rounds to 1 and picks 73; 0.6 gives 1.8, rounds to 2 and picks
        // the small fall. With an even draw each has half the chances.
        ChangeAnim(g, V, Round(RandomDecimal(g, 0, 1) * 3) <= 1 ? 73 : kAnimSmallFall);
        g.pSellA[V] = -30;
      }
      if (tick >= 32) {
        // The grip is cleared by hand on both sides, since the victim has been in its own fall
        // since 27 and ReleaseVictim would be given a new fall code for it. Both fields must go
        // together, or one figure would still count itself in the hold.
        if (HeldVictim(g, G, V) > 0) g.pGrappling[G] = g.pGrappler[V] = 0;
        ChangeAnim(g, G, kAnimIdle);
      }
      break;
    case kSamoanDrop:
      // The victim rolls off 50 away: from 20 its head, sitting up out of the back fall, met the
      // thrower's as that came up onto its hands and knees.
      if (tick == 32) ReleaseVictim(g, G, V, {.gDy = 0, .vDy = -1, .stagger = kAlongGFacing, .d = -50,
                                              .vCode = kBackFall});
      // The grappler moves 1 on each tick from 32 to 35, starting on the tick that lets the victim
      // go.
      if (tick >= 32) g.pY[G] += 1;
      if (tick >= 35) GrapplerDown(g, G, 92, 0, 0);
      break;
  }
}

// The victim is pulled into line with the grappler, swung round at tick 4 and let go at 19. The
// footing is handled around PlayRows: flags are set before it and the landing place is settled
// after it.
void Drag(Game& g, int G, int V) {
  if (g.pAnim[G] != kAnimDrag) return;
  const int tick = g.pAnimTim[G];
  if (V > 0) {
    g.pExcusedItems[V] = 1;
    if (CageFace(g.pPlatform[V])) g.pExcusedWorld[V] = 1;
    // For the first three ticks a fifth of the gap is closed each time: 50 becomes 40, then 32.
    // From 4 on the two stand level, which the turn on that tick relies on.
    g.pY[V] = tick <= 3 ? g.pY[V] + (g.pY[G] - g.pY[V]) / 5 : g.pY[G];
  }
  if (tick == 4) {
    if (V > 0) ProduceSound(g, g.sSwing, g.pX[V], g.pY[V], 0.25);
    // The turn comes before PlayRows, so from this tick the victim is placed on the grappler's new
    // front side.
    g.pDir[G] = -g.pDir[G];
  }
  // Down off a raised place the victim may be thrown on past the grappler's footing.
  if (tick == 9 && g.pPlatform[G] > 0 && g.pPlatform[G] != 3) {
    // The reach is 80 or 81, as the rounded draw adds 0 or 1.
    MoveThrowOuts(g, G, V, g.pDir[G], 80 + Round(RandomDecimal(g, 0, 1)));
  }
  if (!PlayRows(g, G, V, kAnimDrag, kDragRows)) return;
  // Asked after PlayRows, which may end the grip, and kept for the release below.
  const int held = HeldVictim(g, G, V);
  // From tick 10 the victim stands on the grappler's platform, with its old position set to the
  // grappler's. The world excuse given at the top of the function is taken back here, so it covers
  // PlayRows and no more.
  if (tick >= 10 && held > 0) {
    g.pPlatform[V] = g.pPlatform[G];
    g.pOldX[V] = g.pX[G];
    g.pOldY[V] = g.pY[G];
    g.pExcusedWorld[V] = 0;
  }
  if (tick < 19) return;
  if (held > 0) ReleaseVictim(g, G, V, {.gDy = 0, .vDy = 0, .stagger = kStaggerKept, .d = 0, .vCode = 90});
  // held still has its value from before the release, so this runs although the grip is gone. The
  // stagger is set to the victim's own position, leaving it no distance to travel.
  if (held > 0) g.pStagger[V] = g.pX[V];
  // The grappler becomes idle even if the victim got loose earlier, so the drag ends either way.
  ChangeAnim(g, G, kAnimIdle);
}
