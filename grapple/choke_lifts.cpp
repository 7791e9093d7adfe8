/*
 * Plays two throws one frame at a time from tables of tick windows: phases pose and place the
 * pair, layers order the limbs, motions shift the bodies, and events fire sounds, counters,
 * impacts and hand-overs. Each entry function checks the grappler's code, holds the feet, lets
 * PlayRows act on the current tick, and releases the victim once the tick passes the last row. The
 * tables and the release tests share the same tick numbers, so a change of timing in one has to be
 * carried into the other. The two functions split the family between them: 294 is played by the
 * first, and the second turns it away although the shared code list contains it.
 */
#include "grapple/choke_lifts.h"

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "grapple/move_rows.h"
#include "shell/game.h"
#include "shell/helpers.h"

namespace {

constexpr int kCollarBoneSlam = 294, kChokeSlam = 295;
// The sell pose of a body held flat on its back in the air, drawn lower when it is shown.
constexpr int kHeldFlat = 53;

// The windows join without a gap, and the last stays open, so the frame at tick 25 that releases
// the victim still has a pose. The sign of the place carries the swing: 50 and 30 in front, -15
// and -30 on the other side, then 10 for the slam.
constexpr Phase kCollarBonePhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 2, .gPose = 513, .vPose = 514, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 50},
    {.code = kAnyCode, .first = 3, .last = 7, .gPose = 554, .vPose = 555, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 30},
    {.code = kAnyCode, .first = 8, .last = 11, .gPose = 558, .vPose = 559, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = -15, .lift = kNoLift, .k = 0, .ease = 2},
    {.code = kAnyCode, .first = 12, .last = 15, .gPose = 556, .vPose = 557, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = -30, .lift = kVGapped, .k = 0},
    {.code = kAnyCode, .first = 16, .last = 19, .gPose = 560, .vPose = 561, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 10, .lift = kVGapped, .k = 0, .ease = 2},
    {.code = kAnyCode, .first = 20, .last = kLastTick, .gPose = 562, .vPose = 563, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 10},
};
// The first row covers the whole move with no limbs named, and the later rows add limbs to it. The
// right arm is in front up to tick 7 and again from 16, limbs 12 and 13 take over for 8 to 11, and
// 12 to 15 has the base row alone.
constexpr Layer kCollarBoneLayers[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = kLastTick, .victim = 1, .who = kG, .mask = 0, .z = 0},
    {.code = kAnyCode, .first = 8, .last = 11, .victim = 1, .who = kG, .mask = Limb(12) | Limb(13),
     .z = 2000},
    {.code = kAnyCode, .first = kFirstTick, .last = 7, .victim = 1, .who = kG, .mask = kRightArmMask,
     .z = 2000},
    {.code = kAnyCode, .first = 16, .last = kLastTick, .victim = 1, .who = kG, .mask = kRightArmMask,
     .z = 2000},
};
// The pair rises in ticks 15 and 16, then travels forward together over ticks 17 to 24, eight
// ticks of 5 or 40 in all. The travel stops one tick before the release at 25.
constexpr Motion kCollarBoneMotions[] = {
    {.code = kAnyCode, .first = 17, .last = 24, .who = kBoth, .shift = kAlongG, .n = 5,
     .beforePlacing = true},
    {.code = kAnyCode, .first = 15, .last = 16, .who = kBoth, .shift = kRaise, .n = 20},
};
// The counter, reversal and break rows all fall by tick 14. Code 296 of the choke lifts joins this
// move at tick 15, behind them, so it goes straight to the swing and slam with those chances
// already past.
constexpr Event kCollarBoneEvents[] = {
    {.code = kAnyCode, .first = 5, .last = 5, .kind = kStep, .a = 0.5},
    {.code = kAnyCode, .first = 10, .last = 10, .kind = kStep, .a = 0.5},
    {.code = kAnyCode, .first = 8, .last = 8, .kind = kSteer, .a = 1},
    {.code = kAnyCode, .first = 11, .last = 11, .kind = kCounter, .a = 1, .b = 264, .c = 6},
    {.code = kAnyCode, .first = 11, .last = 11, .kind = kReversal, .a = 3},
    {.code = kAnyCode, .first = 14, .last = 14, .kind = kBreak, .a = 1, .b = 3},
    {.code = kAnyCode, .first = 20, .last = 24, .kind = kSmash, .a = 1, .b = 1},
    {.code = kAnyCode, .first = 22, .last = 22, .kind = kImpact, .a = 1, .b = 10, .c = 2},
    {.code = kAnyCode, .first = 24, .last = 24, .kind = kBounce, .a = 5, .b = 10},
};
constexpr MoveRows kCollarBoneRows{kCollarBonePhases, kCollarBoneLayers, {}, kCollarBoneMotions,
                                   kCollarBoneEvents};

// The lead-in every member shares, then the choke slam's own finish.
constexpr Phase kChokePhases[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = 3, .gPose = 599, .vPose = 600, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 50},
    {.code = kAnyCode, .first = 4, .last = 7, .gPose = 601, .vPose = 602, .gEase = 2, .vEase = 2,
     .facing = kFacingG, .place = kVAt, .at = 35},
    {.code = kAnyCode, .first = 8, .last = 12, .gPose = 603, .vPose = 604, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAtScale, .at = 0.15, .lift = kVGapped, .k = 0.35},
    {.code = kChokeSlam, .first = 13, .last = 16, .gPose = 605, .vPose = 606, .gEase = 3, .vEase = 3,
     .facing = kFacingG, .place = kVAt, .at = 15, .lift = kVGapped, .k = 0},
    {.code = kChokeSlam, .first = 17, .last = kLastTick, .gPose = 607, .vPose = 0, .gEase = 3, .vEase = 3,
     .facing = kFacingG},
};
// The throttling hand and the victim's grabbing hands in front, its far arm behind.
constexpr Layer kChokeLayers[] = {
    {.code = kAnyCode, .first = kFirstTick, .last = kLastTick, .victim = 1, .who = kG, .mask = kRightArmMask,
     .z = 2000},
    {.code = kAnyCode, .first = kFirstTick, .last = kLastTick, .victim = 1, .who = kV, .mask = kLeftArmMask,
     .z = -2000},
    {.code = kAnyCode, .first = kFirstTick, .last = kLastTick, .victim = 1, .who = kV,
     .mask = kRightArmMask | Limb(3), .z = 2000},
};
// The phase from tick 17 names no place for the victim, so this row is what carries it forward:
// five ticks of 5, or 25 in all. The grappler stays where it is.
constexpr Motion kChokeMotions[] = {{.code = kChokeSlam, .first = 17, .last = 21, .who = kV, .shift = kAlongG,
                                     .n = 5}};
// Tick 12 is the parting of the ways. Each code except the choke slam has a kBranch row there
// naming the move and tick to go on from, for example 296 to the collar bone slam at 15. Those
// codes have no phase after 12 and no release in ChokeLifts, so a new member needs its own branch
// row. Codes 301 to 303 list a kTurn ahead of the branch, and the counters stand before both.
constexpr Event kChokeEvents[] = {
    {.code = kAnyCode, .first = 4, .last = 4, .kind = kStep, .a = 0.5},
    {.code = kAnyCode, .first = 8, .last = 8, .kind = kStep, .a = 0.5},
    {.code = kAnyCode, .first = 7, .last = 7, .kind = kReversal, .a = 2},
    {.code = kAnyCode, .first = 10, .last = 10, .kind = kBreak, .a = 1, .b = 2},
    {.code = kAnyCode, .first = 10, .last = 10, .kind = kSteer, .a = 1},
    {.code = kAnyCode, .first = 12, .last = 12, .kind = kCounter, .a = 1, .b = 265, .c = 8},
    {.code = kAnyCode, .first = 12, .last = 12, .kind = kCounter, .a = 0, .b = 281, .c = 14},
    {.code = kAnyCode, .first = 12, .last = 12, .kind = kCounter, .a = 1, .b = 343, .c = 14},
    {.code = kAnyCode, .first = 12, .last = 12, .kind = kCounter, .a = 1, .b = 344, .c = 1},
    {.code = kAnyCode, .first = 12, .last = 12, .kind = kCounter, .a = 0, .b = 345, .c = 8},
    {.code = kAnyCode, .first = 12, .last = 12, .kind = kCounter, .a = 1, .b = 370, .c = 0},
    {.code = 296, .first = 12, .last = 12, .kind = kBranch, .a = kCollarBoneSlam, .b = 15},
    {.code = 297, .first = 12, .last = 12, .kind = kBranch, .a = 226, .b = 17},
    {.code = 298, .first = 12, .last = 12, .kind = kBranch, .a = 264, .b = 6},
    {.code = 299, .first = 12, .last = 12, .kind = kBranch, .a = 215, .b = 14},
    {.code = 300, .first = 12, .last = 12, .kind = kBranch, .a = 285, .b = 5},
    {.code = 301, .first = 12, .last = 12, .kind = kTurn},
    {.code = 301, .first = 12, .last = 12, .kind = kBranch, .a = 228, .b = 19},
    {.code = 302, .first = 12, .last = 12, .kind = kTurn},
    {.code = 302, .first = 12, .last = 12, .kind = kBranch, .a = 229, .b = 6},
    {.code = 303, .first = 12, .last = 12, .kind = kTurn},
    {.code = 303, .first = 12, .last = 12, .kind = kBranch, .a = 230, .b = 3},
    {.code = 334, .first = 12, .last = 12, .kind = kBranch, .a = 332, .b = 100},
    {.code = kChokeSlam, .first = 14, .last = 14, .kind = kThrowOut, .a = 1, .b = 80},
    {.code = kChokeSlam, .first = 17, .last = 17, .kind = kThrowOut, .a = 1, .b = 81},
    {.code = kChokeSlam, .first = 14, .last = 20, .kind = kSmash, .a = 1, .b = 1},
    {.code = kChokeSlam, .first = 19, .last = 19, .kind = kImpact, .a = 1, .b = 8, .c = 2},
    {.code = kChokeSlam, .first = 20, .last = 20, .kind = kHold, .a = kAnimChokeHold, .b = 6, .c = 1},
    {.code = kChokeSlam, .first = 21, .last = 21, .kind = kBounce, .a = 5, .b = 10},
};
constexpr MoveRows kChokeRows{kChokePhases, kChokeLayers, {}, kChokeMotions, kChokeEvents};

// Starts the landing bounce by hand, with the same 5 and 10 that the kBounce row of the choke slam
// holds, so the two should change together. A victim of 0 means nobody is held, and then only the
// grappler bounces.
void BouncePair(Game& g, int G, int V) {
  g.pBounceTarget[G] = 5;
  g.pBounceState[G] = 1;
  if (V == 0) return;
  g.pBounceTarget[V] = 10;
  g.pBounceState[V] = 1;
}

}  // namespace

void CollarBoneSlam(Game& g, int G, int V) {
  if (g.pAnim[G] != kCollarBoneSlam) return;
  HoldFeet(g, G, V, false);
  SkipWhenRunning(g, G, V, 7);
  // PlayRows stands first in the test because it has to run on every frame; with the tick tested
  // first, nothing would be drawn before tick 25. A false result ends the frame without a release.
  // Tick 25 is one past the last smash and bounce rows, so both have run by then.
  if (!PlayRows(g, G, V, kCollarBoneSlam, kCollarBoneRows) || g.pAnimTim[G] < 25) return;
  ReleaseVictim(g, G, V, {.gDy = -1, .vDy = 1, .stagger = kAlongGFacing, .d = 20, .vCode = kBackFall});
  GrapplerDown(g, G, kAnimAllFours, -5, 0);
}

void ChokeLifts(Game& g, int G, int V) {
  const int code = g.pAnim[G];
  // The collar bone slam is in the shared list but has its own tables, so it is left out here to
  // keep it from being played twice.
  if (code == kCollarBoneSlam || !OneOf(kChokeLiftCodes, code)) return;
  HoldFeet(g, G, V, false);
  SkipWhenRunning(g, G, V, 5);
  // Taken before PlayRows, which can put the grappler into another code, so the tests below still
  // speak of the tick that was played.
  const int tick = g.pAnimTim[G];
  if (!PlayRows(g, G, V, code, kChokeRows)) {
    // Rolled down into the ground choke: the pair lands as the slam would have.
    if (tick == 20 && g.pAnim[G] == kAnimChokeHold) BouncePair(g, G, HeldVictim(g, G, V));
    // This skips the sell pose and the release, which belong to a slam that is no longer running.
    // The hand-over comes at tick 20 and the slam's own bounce row at 21, which is why the bounce
    // above has to be started by hand.
    return;
  }
  if (code != kChokeSlam) return;
  const int held = HeldVictim(g, G, V);
  // Set on every frame of the lift, so the victim enters the drop at tick 17 with this pose unless
  // something has changed it since.
  if (held > 0 && tick >= 13 && tick <= 16) g.pSell[held] = kHeldFlat;
  if (held > 0 && tick >= 17 && tick <= 21) {
    // The phase from tick 17 gives the victim pose 0, so its picture is taken from the sell pose
    // instead, eased by the same 3 as the row. The extra 25 applies only while that pose is still
    // the flat one.
    g.pAnimFrame[held] = g.pSell[held];
    g.pTransition[held] = 3;
    if (g.pSell[held] == kHeldFlat) g.pOffsetY[held] += 25;
  }
  // The bounce row at 21 is the last timed row, so the release waits for the tick after it.
  if (tick < 22) return;
  ReleaseVictim(g, G, V, {.gDy = -1, .vDy = 1, .stagger = kAlongGFacing, .d = 20, .vCode = kBackFall});
  // Rnd includes both ends, so this is a coin toss between standing idle and being groggy.
  GrapplerDown(g, G, Rnd(g, 0, 1) == 0 ? kAnimIdle : kAnimGroggy, -5, 0);
}
