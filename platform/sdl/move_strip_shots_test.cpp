// The real game on the real SDL backend: the user plays a standing hold or throw on an inmate, or
// throws a strike at it, once facing right and once facing left, and each is pictured as one
// strip: the pair cut out of the stage at evenly spread frames, the right-facing run above the
// left-facing one. The strips are for looking at; the test checks that each move went through
// (each strike landed) in both facings and that the pair is drawn in every frame cut out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "animation/animation_step.h"
#include "grapple/ground/ground_moves.h"
#include "grapple/ground_move_tables.h"
#include "grapple/move_execution.h"
#include "grapple/tie_up_fixture.h"
#include "platform/sdl/real_game_fixture.h"
#include "platform/sdl/strip_sheet.h"
#include "shell/game.h"
#include "tools/testing/test_files.h"

namespace {

constexpr int kCutW = 196, kCutH = 230;  // one frame of a strip, the feet 30 px above its foot
constexpr int kFramesShown = 8;

struct MoveStrip {
  const char* name;
  int code;
  // How far apart the pair stands first; a standing move then locks up at the tie-up's own distance.
  double gap;
  int frames;  // how many frames of the move to spread the strip over (holds never end by themselves)
  int from = 0;  // the tick the strip starts at, for a move whose finish is what tells it apart
  // A ground move: the inmate lies on its back, its head or its feet toward the user as the side that
  // lists the move says, and the user kneels there before the move starts.
  bool onTheFloor = false;
  bool pastTheRelease = false;  // the strip follows the user on after it lets go, to its own landing
};

struct MoveStripShotsTest : RealGameTest {
  MoveStripShotsTest() : RealGameTest(900, 600) {}
  void SetUpPair() {
    std::tie(me_, inmate_) = QuietFightingPair(2031);
    ASSERT_GT(inmate_, 0) << "an inmate shares the user's place";
    hours_ = game_->gamHours;
    mins_ = game_->gamMins;
  }
  // The clock goes back to the hour the pair met in before each try, so the day's timetable never
  // calls the inmate off to another place in the middle of a run of strips.
  void HoldClock() {
    game_->gamHours = hours_;
    game_->gamMins = mins_;
  }
  // The user kneeling at the head or the legs of the inmate lying ahead, as far into the kneel as a
  // ground move waits before it may start. False when the kneel went to the other side (the
  // inmate turned as it was grabbed) or never came.
  bool KneelAtBody(bool atHead) {
    Game& g = *game_;
    g.pGrappling[me_] = inmate_;
    g.pGrappler[inmate_] = me_;
    ChangeAnim(g, me_, kAnimBesideBody);
    const int kneel = atHead ? kAnimAtHead : kAnimAtLegs;
    return RunUntil(40, [&] { return g.pAnim[me_] == kneel && g.pAnimTim[me_] >= 4; });
  }
  // The pair locked in the tie-up a fight makes every standing move from: the inmate half their
  // mean size ahead, the user leaning in, the inmate bent under its grip, settled for a few frames.
  void TieUp() {
    LockInTieUp(*game_, me_, inmate_);
    Run(3);
  }
  // The inmate lying on its back where it stands, its head toward the user (`dir` the user's
  // facing), or its feet toward the user with `dir` reversed.
  void LayDown(int dir) {
    Game& g = *game_;
    for (int i = 0; i < 12; ++i) {
      g.pDir[inmate_] = dir;
      g.pStagger[inmate_] = g.pTX[inmate_] = g.pX[inmate_];
      g.pDT[inmate_] = 1000;
      if (g.pAnim[inmate_] != 90) ChangeAnim(g, inmate_, 90);
      g.pSell[inmate_] = 54;
      Run(1);
    }
  }
  // The pair cut out of the stage as last drawn, centred between the two at the user's feet line.
  StripCut Cut() {
    Game& g = *game_;
    const int cx = static_cast<int>(g.camX + (g.pX[me_] + g.pX[inmate_]) / 2);
    const int feet = static_cast<int>(g.camY + std::max(g.pY[me_], g.pY[inmate_]));
    return CutStage(*platform_, cx, feet, kCutW, kCutH, 30);
  }
  // Plays the move with the user facing `dir`, cutting out every frame of it. A move the inmate
  // reverses, breaks or counters is tried again. Returns the cut frames, empty when none went through.
  std::vector<StripCut> Play(const MoveStrip& s, int dir) {
    Game& g = *game_;
    for (int tries = 0; tries < 6; ++tries) {
      HoldClock();
      StandBoth(me_, inmate_);
      FaceOff(me_, inmate_, s.gap);
      if (dir < 0) {
        g.pDir[me_] = -1;
        g.pDir[inmate_] = 1;
        g.pTX[inmate_] = g.pX[inmate_] = g.pX[me_] - s.gap;
      }
      g.pHealth[inmate_] = g.pHealth[me_] = 8000;
      // A ground move is made from the kneel at the head or at the legs, whichever side lists it,
      // and starts from that kneel as a fight starts it.
      const int side = s.onTheFloor ? GroundMoveSide(g, s.code) : 0;
      const bool atHead = side == 1, atLegs = side == 2;
      if (s.onTheFloor) LayDown(atLegs ? -dir : dir);
      std::vector<StripCut> frames;
      if (atHead || atLegs) {
        if (!KneelAtBody(atHead)) continue;
        frames.push_back(Cut());  // the kneel the move starts from
        StartGroundMove(g, me_, inmate_, s.code);
      } else {
        TieUp();
        if (s.from == 0) frames.push_back(Cut());  // the tie-up the move starts from
        ExecuteMove(g, me_, inmate_, s.code, 0);
      }
      bool whole = true, letGo = false;
      for (int f = 0; f < s.frames && whole; ++f) {
        Run(1);
        // Reversed, or countered so that the user is held before it let go: tried again.
        whole = g.pReverse[inmate_] == 0 && (letGo || g.pAnim[me_] != -1);
        letGo = letGo || g.pGrappling[me_] != inmate_;
        // A move may hand over to another for its finish: the strip follows the grapple on.
        if (!s.pastTheRelease && (g.pAnim[me_] < 200 || g.pGrappling[me_] != inmate_)) break;
        if (g.pAnim[me_] == s.code && g.pAnimTim[me_] < s.from) continue;
        frames.push_back(Cut());
      }
      Run(8);
      frames.push_back(Cut());
      if (whole && frames.size() > 2) return frames;
    }
    return {};
  }
  // Throws strike `code` at the inmate `gap` ahead, with the user facing
  // `dir`, cutting out every frame from the wind-up until a while after the strike ends. A strike
  // the inmate catches, one that turns into a grapple move, or one that misses is thrown again.
  // Returns the cut frames, empty when none landed.
  std::vector<StripCut> Strike(int code, double gap, int dir, bool runUp = false) {
    Game& g = *game_;
    for (int tries = 0; tries < 6; ++tries) {
      HoldClock();
      StandBoth(me_, inmate_);
      FaceOff(me_, inmate_, gap);
      if (dir < 0) {
        // Mid-floor as well, clear of the status meter in the corner.
        g.pDir[me_] = -1;
        g.pDir[inmate_] = 1;
        g.pTX[me_] = g.pX[me_] = g.arenaWidth / 2.0 + 60;
        g.pTX[inmate_] = g.pX[inmate_] = g.pX[me_] - gap;
      }
      g.pStagger[me_] = g.pX[me_];
      g.pStagger[inmate_] = g.pX[inmate_];
      Run(10);  // the camera settles on the pair
      // Both stand idle before the throw: an inmate the last blow knocked down, one still walking
      // back to its place or one grappling the user is stood up again where it belongs.
      for (int settle = 0; settle < 6 && (g.pAnim[inmate_] != 0 || g.pAnim[me_] != 0); ++settle) {
        StandBoth(me_, inmate_);
        g.pTX[inmate_] = g.pX[inmate_] = g.pStagger[inmate_] = g.pX[me_] + dir * gap;
        Run(10);
      }
      g.pTX[inmate_] = g.pX[inmate_] = g.pStagger[inmate_] = g.pX[me_] + dir * gap;
      g.pHealth[inmate_] = g.pHealth[me_] = 8000;
      g.pFoc[me_] = inmate_;
      g.pTX[me_] = g.pX[inmate_];
      // Out of a run: the momentum holds through the wind-up, as it does for a runner who strikes.
      if (runUp) g.pRunUp[me_] = 1;
      ChangeAnim(g, me_, code);
      std::vector<StripCut> frames;
      bool landed = false, caught = false;
      for (int f = 0; f < 40 && g.pAnim[me_] == code; ++f) {
        Run(1);
        // A blow shows on the inmate: it reels (60) or goes off its feet (the falls, lying and
        // kneeling codes). Its health alone is no sign: the user's body bumping into it costs a little.
        landed = landed || g.pAnim[inmate_] == 60 || (g.pAnim[inmate_] >= 50 && g.pAnim[inmate_] < 100);
        // Caught, or a blow that turned into a grapple move (the spear, the falling clothesline).
        caught = caught || g.pAnim[me_] == -1 || g.pGrappler[me_] != 0 || (g.pAnim[me_] >= 200 && g.pAnim[me_] < 1000);
        // The wind-up shows once; the strike itself frame by frame.
        const bool heldWindUp = code != 1103 && code != 1109;
        if (frames.empty() || !heldWindUp || g.pAnimTim[me_] > 100) frames.push_back(Cut());
      }
      for (int f = 0; f < 4; ++f) {
        Run(2);
        frames.push_back(Cut());
      }
      if (landed && !caught) return frames;
    }
    return {};
  }
  int me_ = 0, inmate_ = 0;
  int hours_ = 0, mins_ = 0;
};

// Pixels that are neither the backdrop at the cut's corner nor the sheet's own shade: the pair.
int DrawnPixels(const StripCut& cut) {
  int n = 0;
  for (uint32_t p : cut.px) n += p != cut.px[0] && p != 0xFF000000u;
  return n;
}

void PlayAll(MoveStripShotsTest& t, const std::vector<MoveStrip>& strips) {
  for (const MoveStrip& s : strips) {
    SCOPED_TRACE(s.name);
    std::vector<std::vector<StripCut>> rows;
    for (int dir : {1, -1}) {
      rows.push_back(t.Play(s, dir));
      EXPECT_FALSE(rows.back().empty()) << "the move went through facing " << dir;
      for (const auto& cut : rows.back()) EXPECT_GT(DrawnPixels(cut), 2000) << "the pair is drawn";
    }
    EXPECT_TRUE(SaveStrip(rows, kFramesShown, ShotPath("move_strips", std::string(s.name) + ".png")));
  }
}

// A strike thrown at an inmate standing a step off.
struct StrikeStrip {
  const char* name;
  int code;
};
constexpr double kStrikeGap = 60;

// Throws each strike at the inmate `gap` ahead (out of a run with `runUp`), both facings, and
// saves its strip.
void StrikeAll(MoveStripShotsTest& t, std::span<const StrikeStrip> strikes, double gap, bool runUp) {
  for (const StrikeStrip& s : strikes) {
    SCOPED_TRACE(s.name);
    std::vector<std::vector<StripCut>> rows;
    for (int dir : {1, -1}) {
      rows.push_back(t.Strike(s.code, gap, dir, runUp));
      EXPECT_FALSE(rows.back().empty()) << "the strike landed facing " << dir;
      for (const auto& cut : rows.back()) EXPECT_GT(DrawnPixels(cut), 2000) << "the pair is drawn";
    }
    EXPECT_TRUE(SaveStrip(rows, 8, ShotPath("strike_strips", std::string(s.name) + ".png")));
  }
}

TEST_F(MoveStripShotsTest, StandingStrikesAndBigAttacksMeetTheBodyAndLeaveThePairApart) {
  SetUpPair();
  Game& g = *game_;
  // The inmate waits on an idle pad, so the computer neither fights back nor walks off.
  g.pControl[inmate_] = 1;
  g.pGamepad[inmate_] = 4;
  const StrikeStrip strikes[] = {
      {"punch", 1001},         {"kick", 1002},          {"heavy_punch", 1003},
      {"slap", 1004},          {"left_jab", 1005},      {"right_jab", 1006},
      {"chop", 1007},          {"high_kick", 1008},     {"side_kick", 1009},
      {"low_punch", 1010},     {"left_hook", 1011},     {"rear_kick", 1012},
      {"right_uppercut", 1013}, {"left_uppercut", 1014}, {"left_hammer", 1015},
      {"right_hammer", 1016},  {"right_palm", 1017},    {"left_palm", 1018},
      {"dropkick", 1101},      {"axe_handle", 1102},    {"brogue_kick", 1103},
      {"spinning_punch", 1104}, {"clothesline", 1105},  {"flying_clothesline", 1106},
      {"shoulder_block", 1107}, {"spinning_heel_kick", 1108}, {"super_kick", 1109},
      {"flying_kick", 1110},   {"big_boot", 1111},      {"headbutt", 1113},
      {"high_knee", 1114},     {"palm_strike", 1115},   {"shove", 1116},
      {"front_dropkick", 1118},
  };
  StrikeAll(*this, strikes, kStrikeGap, false);
}

// Out of a run from further off the striker is carried on by its momentum: it stops where its
// chest meets the inmate's, not inside him.
TEST_F(MoveStripShotsTest, StrikesOutOfARunStopAtTheBody) {
  SetUpPair();
  Game& g = *game_;
  g.pControl[inmate_] = 1;
  g.pGamepad[inmate_] = 4;
  const StrikeStrip strikes[] = {{"headbutt_run", 1113}, {"spit_run", 1117}};
  StrikeAll(*this, strikes, 2 * kStrikeGap, true);
}

TEST_F(MoveStripShotsTest, HoldsFromBehindAndUpsideDownEachShowTheirOwnPicture) {
  SetUpPair();
  PlayAll(*this, {
                     {"sleeper", 224, 40, 50},
                     {"cobra_clutch", 308, 40, 50},
                     {"abdominal_stretch", 269, 40, 50},
                     {"dragon_sleeper", 350, 40, 60},
                     {"tombstone", 324, 40, 60, 17},
                     {"shoulder_breaker", 329, 40, 60, 17},
                     {"inverted_piledriver", 331, 40, 60, 17},
                     {"michinoku_driver", 333, 40, 60, 6},
                     {"arm_bar_standing", 317, 35, 50},
                     {"hammer_lock", 318, 30, 50},
                 });
}

TEST_F(MoveStripShotsTest, ThrowsHoldOnUntilTheDrop) {
  SetUpPair();
  PlayAll(*this, {
                     {"body_slam", 211, 50, 60},
                     {"press_slam", 228, 40, 60},
                     {"belly_to_belly", 286, 30, 60},
                     {"back_body_drop", 342, 50, 60},
                     {"snap_suplex", 220, 60, 60},
                     {"shoulder_boulder", 212, 50, 30},
                     {"back_suplex", 262, 35, 60},
                     {"tornado_ddt", 265, 45, 60},
                     {"spear", 338, 60, 60},
                 });
}

TEST_F(MoveStripShotsTest, GroundHoldsAtTheHeadAndTheMountKeepHeadsAndHandsWhereTheyBelong) {
  SetUpPair();
  PlayAll(*this, {
                     {"anaconda_vice", 413, 50, 60, 0, true},
                     {"lying_headlock", 429, 50, 60, 0, true},
                     {"mount", 424, 50, 60, 0, true},
                     {"triangle_hold", 426, 50, 60, 0, true},
                     {"ground_dragon_sleeper", 430, 50, 60, 0, true},
                     {"bow_and_arrow", 432, 50, 60, 0, true},
                     {"head_snap", 436, 50, 30, 0, true, true},
                     {"sleeper", 414, 50, 60, 0, true},
                     {"crossface", 417, 50, 60, 0, true},
                     {"camel_clutch", 418, 50, 60, 0, true},
                     {"drag_up_by_head", 410, 50, 24, 0, true},
                     {"anaconda_vice_opening", 413, 50, 7, 0, true},
                 });
}

TEST_F(MoveStripShotsTest, GroundHoldsAtTheLegsAndTheGroundStrikesKeepEveryLimbOnTheFloor) {
  SetUpPair();
  PlayAll(*this, {
                     {"sharpshooter", 412, 50, 60, 0, true},
                     {"boston_crab", 422, 50, 60, 0, true},
                     {"half_crab", 423, 50, 60, 0, true},
                     {"figure_four", 416, 50, 60, 0, true},
                     {"slingshot", 433, 50, 30, 0, true},
                     {"groin_kick", 435, 50, 40, 0, true},
                     {"groin_stomp", 434, 50, 40, 0, true},
                     {"surfboard", 421, 50, 60, 0, true},
                     {"arm_bar", 427, 50, 60, 0, true},
                     {"chin_lock", 431, 50, 60, 0, true},
                     {"choke_hold", 425, 50, 60, 0, true},
                     {"leg_stretch", 419, 50, 60, 0, true},
                     {"ankle_lock", 420, 50, 60, 0, true},
                     {"elevated_crab", 415, 50, 60, 0, true},
                     {"drag_up_by_feet", 411, 50, 24, 0, true},
                 });
}

TEST_F(MoveStripShotsTest, TieUpMovesMeetAsTheirNamesSay) {
  SetUpPair();
  PlayAll(*this, {
                     {"test_of_strength", 361, 40, 60},
                     {"irish_whip", 210, 80, 30},
                     {"plancha", 343, 50, 60},
                     {"headlock_takedown", 341, -45, 60},
                     {"grab_legs", 339, 50, 40},
                 });
}

// Moves out of the tie-up, from the tie-up into the move's first frames: the grappler ducks in low
// or springs while the partner straightens, heads passing clear of each other and the feet on the
// floor line.
TEST_F(MoveStripShotsTest, MovesOutOfTheTieUpEaseInWithHeadsApart) {
  SetUpPair();
  PlayAll(*this, {
                     {"spear_opening", 338, 50, 6},
                     {"dragon_screw_opening", 340, 50, 6},
                     {"small_package_opening", 348, 50, 6},
                     {"arm_drag_opening", 377, 50, 9},
                     {"flying_crossbody_opening", 378, 50, 6},
                     {"seated_roll_up_opening", 379, 50, 6},
                     {"monkey_flip_opening", 380, 50, 6},
                     // back to back, then hauled up over the grappler's back
                     {"backslide_opening", 367, 50, 14},
                 });
}

// The headlock from the tie-up, and the first frames of it and of the takedown frame by frame,
// where the grappler turns its back and the partner bends in under its arm, head at its hip.
TEST_F(MoveStripShotsTest, HeadlocksClampThePartnersHeadAtTheHip) {
  SetUpPair();
  PlayAll(*this, {
                     {"headlock", 267, 60, 50},
                     {"headlock_opening", 267, 60, 7},
                     {"headlock_takedown_opening", 341, 60, 7},
                 });
}

// The face-lock throws and the duck under the arms, out of the tie-up frame by frame: the partner
// bends in under the grappler's arm, or the grappler ducks under the partner's chest, and the two
// heads pass each other by.
TEST_F(MoveStripShotsTest, FaceLocksAndTheDuckUnderTheArmsLeaveTheTieUpHeadPastHead) {
  SetUpPair();
  PlayAll(*this, {
                     {"ddt_opening", 264, 50, 7},
                     {"tornado_ddt_opening", 265, 50, 7},
                     {"northern_lights_opening", 285, 50, 7},
                     {"back_body_drop_opening", 342, 50, 7},
                     {"fishermans_suplex_opening", 293, 50, 7},
                     {"cradle_ddt_opening", 316, 50, 7},
                     {"spinebuster_opening", 359, 50, 7},
                     {"inverted_atomic_drop_opening", 360, 50, 7},
                     {"spinebuster", 359, 50, 24},
                     {"inverted_atomic_drop", 360, 50, 30},
                 });
}

// The finishes that end on the floor: the landing, the roll or the sit, from the drop on.
TEST_F(MoveStripShotsTest, FloorFinishesLandOnTheFloorLine) {
  SetUpPair();
  PlayAll(*this, {
                     {"falling_facebuster_landing", 231, 40, 24, 8, false, true},
                     {"falling_neckbreaker_landing", 369, 40, 24, 8, false, true},
                     {"shoulder_face_drop_landing", 213, 50, 40, 26, false, true},
                     {"bulldog_landing", 268, 45, 20, 6, false, true},
                     {"leaping_bulldog_landing", 284, 45, 34, 0, false, true},
                     {"suplex_shoulder_drop_landing", 237, 50, 58, 19, false, true},
                     {"press_shoulder_drop_landing", 254, 40, 58, 20, false, true},
                     {"sitting_facebuster_landing", 230, 45, 22, 4, false, true},
                     {"cradle_ddt_landing", 316, 45, 30, 10, false, true},
                     {"sitting_neckbreaker_landing", 368, 40, 24, 8, false, true},
                     {"falling_clothesline_landing", 370, 50, 18, 4, false, true},
                     {"shoulder_boulder_landing", 212, 50, 40, 27, false, true},
                     {"powerbomb_pancake_landing", 246, 50, 44, 20, false, true},
                     {"powerbomb_ddt_landing", 275, 50, 44, 20, false, true},
                     {"suplex_ddt_landing", 277, 50, 50, 24, false, true},
                     {"underhook_ddt_landing", 313, 50, 40, 10, false, true},
                     {"reverse_shoulder_breaker_landing", 364, 50, 44, 27, false, true},
                 });
}

// The finishes that leave the user on the floor: from its last picture of the move it sinks onto
// hands and knees, or into the groggy crouch, every limb above the floor line on the way down.
TEST_F(MoveStripShotsTest, FinishesEaseDownOntoAllFoursOrIntoTheCrouch) {
  SetUpPair();
  PlayAll(*this, {
                     {"underhook_facebuster_onto_all_fours", 232, 50, 38, 16, false, true},
                     {"underhook_pancake_onto_all_fours", 315, 50, 40, 10, false, true},
                     {"collar_bone_slam_onto_all_fours", 294, 50, 40, 18, false, true},
                     {"gutwrench_suplex_onto_all_fours", 363, 50, 34, 12, false, true},
                     {"crucifix_powerbomb_onto_all_fours", 366, 50, 58, 37, false, true},
                     {"backslide_onto_all_fours", 367, 50, 34, 13, false, true},
                     {"choke_slam_into_the_crouch", 295, 50, 36, 15, false, true},
                     {"plancha_into_the_crouch", 343, 50, 36, 16, false, true},
                     {"flying_crossbody_into_the_crouch", 378, 50, 26, 5, false, true},
                     {"schoolboy_into_the_crouch", 347, 50, 28, 8, false, true},
                     {"seated_roll_up_into_the_crouch", 379, 50, 36, 14, false, true},
                     {"skull_crusher_onto_all_fours", 309, 50, 40, 18, false, true},
                     {"underhook_suplex_onto_all_fours", 311, 50, 40, 100, false, true},
                 });
}

// The throws that leave both on their backs: from the drop on, until both lie still, the two
// bodies head to head and apart, not one on top of the other.
TEST_F(MoveStripShotsTest, ThrowsThatLeaveBothOnTheirBacksLayThemApart) {
  SetUpPair();
  // The user far outclasses the inmate, so no lift is broken off before the drop the strip is for;
  // and none of these is the user's special move, whose rolls are even whatever the two are like.
  for (int s = 1; s <= 4; ++s) {
    game_->charStat[game_->pChar[me_]][s] = 100;
    game_->charStat[game_->pChar[inmate_]][s] = 1;
  }
  game_->charMove[game_->pChar[me_]][15] = -1;
  PlayAll(*this, {
                     {"northern_lights_lying", 285, 50, 30, 11, false, true},
                     {"shoulder_northern_lights_lying", 287, 50, 52, 0, false, true},
                     {"choke_northern_lights_lying", 300, 50, 46, 0, false, true},
                     {"small_package_lying", 348, 50, 34, 6, false, true},
                     {"press_ddt", 276, 40, 50, 0, false, true},
                     {"reverse_ddt_lying", 352, 40, 40, 0, false, true},
                 });
}

}  // namespace
