// The real game on the real SDL backend: the user throws an inmate with one move of each lifting
// family (the shoulder carry, the suplexes, the powerbomb, the press lift, the powerslam and the
// facebuster, the back suplex, the DDT and the bulldog, the leaps and the rolling suplexes), each
// pictured step by step to the shots folder's moves1/ strip for looking at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "animation/animation_step.h"
#include "grapple/move_execution.h"
#include "platform/sdl/real_game_fixture.h"
#include "shell/game.h"
#include "shell/screens.h"

namespace {

// The strip this file's pictures go to.
const char* const kStrip = "moves1";

// One move pictured: its code, how far ahead the inmate stands, and the ticks to picture.
struct Strip {
  const char* name;
  int code;
  double gap;
  std::vector<int> ticks;
  const char* strip = kStrip;  // the pictures' strip
};

struct LiftShotsTest : RealGameTest {
  LiftShotsTest() : RealGameTest(900, 600) {}
  // A new career with the user mid-floor and an inmate just ahead of it, facing it. The inmate
  // is made dull and clumsy, so it seldom fights back, and the user too clever to be caught out.
  void SetUpPair() {
    std::tie(me_, inmate_) = CareerWithInmate(2031);
    ASSERT_GT(inmate_, 0) << "an inmate shares the user's place";
    Game& g = *game_;
    // Whatever the tannoy has to say on arrival is said first, and the rest of the room waits on
    // an idle pad, so that nobody walks up to talk in the middle of a throw.
    ASSERT_TRUE(RunUntil(600, [&] { return g.gotim > 20 && g.matchPromo == 0; })) << "conversation " << g.matchPromo;
    for (int v = 1; v <= g.no_plays; ++v) {
      if (v == me_ || v == inmate_) continue;
      g.pControl[v] = 1;
      g.pGamepad[v] = 3;
    }
    FaceOff(me_, inmate_, 60);
    for (int stat = 1; stat <= 4; ++stat) SetStat(inmate_, stat, 30);
    SetStat(me_, 3, 99);
    Run(40);  // the camera follows the user over
  }
  // Plays the move, picturing it at each of its ticks; a move the inmate reverses, counters or
  // breaks is tried again. Returns whether one went through.
  bool Play(const Strip& s) {
    Game& g = *game_;
    for (int tries = 0; tries < 6; ++tries) {
      StandBoth();
      FaceOff(me_, inmate_, s.gap);
      g.pHealth[inmate_] = g.pHealth[me_] = 8000;
      ExecuteMove(g, me_, inmate_, s.code, 0);
      bool whole = true;
      for (size_t k = 0; k < s.ticks.size() && whole; ++k) {
        const int tick = s.ticks[k];
        RunUntil(60, [&] { return g.pAnim[me_] != s.code || g.pAnimTim[me_] > tick || g.pReverse[inmate_] > 0; });
        whole = g.pAnim[me_] == s.code && g.pReverse[inmate_] == 0;
        RealGameTest::Shot(ShotsFolder(s.strip), std::string(s.name) + std::to_string(k + 1) + "_t" + std::to_string(tick));
      }
      RunUntil(120, [&] { return g.pAnim[me_] >= 0 && g.pAnim[me_] < 200; });
      if (whole) {
        Run(8);
        RealGameTest::Shot(ShotsFolder(s.strip), std::string(s.name) + "_after");
        return true;
      }
    }
    return false;
  }
  // Both back on their feet and apart, whatever the last move left them doing.
  void StandBoth() {
    Game& g = *game_;
    for (int p : {me_, inmate_}) {
      if (g.pGrappling[p] > 0) g.pGrappler[g.pGrappling[p]] = 0;
      if (g.pGrappler[p] > 0) g.pGrappling[g.pGrappler[p]] = 0;
      g.pGrappling[p] = g.pGrappler[p] = 0;
      ChangeAnim(g, p, kAnimIdle);
      g.pHP[p] = 1000;
      g.pDT[p] = 0;
      g.pReverse[p] = 0;
      g.pRunUp[p] = 0;
    }
    Run(6);
  }
  int me_ = 0, inmate_ = 0;
};

TEST_F(LiftShotsTest, TheUserThrowsAnInmateWithAMoveOfEachLiftingFamily) {
  SetUpPair();
  const Strip strips[] = {
      {"carry_boulder", 212, 50, {2, 8, 15, 21, 25, 30, 34}},
      {"suplex", 218, 60, {3, 8, 12, 16, 101, 104, 107}},
      {"german", 223, 35, {4, 10, 14, 18, 21}},
      {"powerbomb", 226, 70, {2, 6, 11, 16, 21, 25, 28, 30}},
      {"piledriver", 225, 70, {6, 11, 16, 22, 28}},
      {"press_slam", 228, 40, {6, 11, 15, 19, 24, 29, 33, 37}},
      {"powerslam", 229, 40, {3, 7, 10, 13, 15}},
      {"falling_facebuster", 231, 40, {3, 7, 10, 12}},
      {"back_suplex", 262, 35, {2, 6, 11, 15, 19, 22}},
      {"ddt", 264, 45, {3, 7, 9, 12, 14}},
      {"bulldog", 268, 45, {2, 6, 10, 13}},
      {"hurricanranna", 281, 50, {2, 6, 10, 15, 19, 23, 26}},
      {"northern_lights", 285, 50, {3, 7, 11, 14}},
      {"belly_to_belly", 286, 30, {4, 8, 11, 15, 19}},
      {"fishermans", 293, 55, {3, 7, 11, 16}},
  };
  for (const Strip& s : strips) {
    SCOPED_TRACE(s.name);
    EXPECT_TRUE(Play(s)) << "the move went through";
  }
}

}  // namespace

// The standing moves taken up after the lifting families: one move of each, pictured in the
// moves2 strip.
TEST_F(LiftShotsTest, TheUserThrowsAnInmateWithAMoveOfEachLaterFamily) {
  SetUpPair();
  const char* const strip = "moves2";
  const Strip strips[] = {
      {"collar_bone_slam", 294, 50, {1, 5, 10, 14, 16, 18, 22, 24}, strip},
      {"choke_slam", 295, 50, {2, 6, 10, 12, 15, 18, 20}, strip},
      {"tombstone", 324, 40, {2, 6, 11, 16, 20, 24, 27, 31}, strip},
      {"tiger_suplex", 310, 35, {2, 5, 9, 13, 17, 19}, strip},
      {"skull_crusher", 309, 30, {2, 5, 10, 14, 17, 19, 23}, strip},
      {"snapmare", 319, -40, {3, 7, 11, 14, 16}, strip},
      {"underhook_suplex", 311, 50, {2, 5, 9, 13, 101, 104, 107}, strip},
      {"backbreaker", 332, 40, {8, 14, 97, 101, 104, 107, 110}, strip},
      {"code_breaker", 337, 50, {2, 5, 9, 12, 14, 16}, strip},
      {"spear", 338, 60, {2, 5, 7, 10, 12}, strip},
      {"dragon_screw", 340, 50, {2, 5, 8, 10, 12, 15}, strip},
      {"headlock_takedown", 341, -45, {1, 3, 5, 8, 10, 12}, strip},
      {"back_body_drop", 342, 50, {3, 7, 11, 14, 17}, strip},
      {"plancha", 343, 50, {6, 12, 15, 18, 21}, strip},
      {"leaping_body_press", 344, 30, {2, 6, 9, 12}, strip},
  };
  for (const Strip& s : strips) {
    SCOPED_TRACE(s.name);
    EXPECT_TRUE(Play(s)) << "the move went through";
  }
}

// The roll-ups, the waist locks and side slams, the leapfrogs and spinebusters and the test of
// strength: one move of each, pictured in the moves3a strip.
TEST_F(LiftShotsTest, TheUserRollsUpSlamsAndLocksHandsWithAnInmate) {
  SetUpPair();
  const char* const strip = "moves3a";
  const Strip strips[] = {
      {"sunset_flip", 345, 50, {2, 6, 9, 12, 16, 20, 22}, strip},
      {"schoolboy", 347, 40, {2, 5, 8, 11, 12}, strip},
      {"reverse_suplex", 351, 30, {2, 6, 11, 15, 20, 24, 28}, strip},
      {"side_slam", 354, -35, {2, 6, 10, 14, 17}, strip},
      {"victory_roll", 357, 35, {2, 6, 10, 15, 19, 23, 26}, strip},
      {"spinebuster", 359, 50, {3, 7, 12, 16, 20}, strip},
      {"test_of_strength", 361, 40, {2, 5, 111, 115, 120}, strip},
  };
  for (const Strip& s : strips) {
    SCOPED_TRACE(s.name);
    EXPECT_TRUE(Play(s)) << "the move went through";
  }
}

// The last standing moves: a move of the front lifts, of the backslide and neckbreakers and of
// the single throws, pictured in the moves3b strip.
TEST_F(LiftShotsTest, TheUserThrowsAnInmateWithAMoveOfEachLastFamily) {
  SetUpPair();
  const char* const strip = "moves3b";
  const Strip strips[] = {
      {"gutwrench_suplex", 363, 30, {3, 7, 11, 14, 16, 18}, strip},
      {"crucifix_powerbomb", 366, 30, {3, 8, 12, 22, 30, 37, 41, 43}, strip},
      {"backslide", 367, 40, {2, 5, 9, 13, 17, 19}, strip},
      {"falling_neckbreaker", 369, 40, {3, 6, 9, 12, 15}, strip},
      {"burning_hammer", 362, 55, {2, 8, 15, 21, 25, 27, 31}, strip},
      {"monkey_flip", 380, 50, {3, 6, 10, 14, 17, 19}, strip},
      {"russian_legsweep", 381, 30, {3, 8, 12, 15, 18, 20}, strip},
  };
  for (const Strip& s : strips) {
    SCOPED_TRACE(s.name);
    EXPECT_TRUE(Play(s)) << "the move went through";
  }
}
