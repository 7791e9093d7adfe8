// The lifting moves played through the standing move engine, family by family.
// Sections, in order: the fixture and the table every move plays against (ticks, landing and
// release); fighting back, running victims, hand-overs and double teams; the choke lifts; the
// body drops; roll-ups, waist locks, leapfrogs and the test of strength; the front lifts and
// neckbreakers; the single throws; the hand-over targets.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "characters/pose_library.h"
#include "characters/pose_tables.h"
#include "grapple/grapple_test_fixture.h"
#include "grapple/standing_moves.h"
#include "platform/headless/headless_platform.h"

namespace {

// What one move did when played out between the two players.
struct Played {
  int first = -1;                   // the first tick its handler played
  int impactTick = 0, level = 0;    // its own landing, while the grappler still has its code
  int branch = 0, branchTick = -1;  // the move it handed over to, and from what tick
  int vAfter = -99, gAfter = -99;   // the victim's first code of its own, the grappler's at the end
  int fightTick = -1;               // the tick of the victim's first successful fight back
  std::string fight;                // "Countered", "Rewinded" or "Broke"
};

struct LiftingMovesTest : GrappleTest {
  void SetUp() override {
    GrappleTest::SetUp();
    // A pad player pressing nothing never chains into a ground hold.
    g.pControl[1] = 1;
    // No hidden move in slot 15, which is easier to reverse.
    g.charMove[1][15] = 0;
    Outmatch(1, 2);
  }
  // So much wider a player wins every roll against the other.
  void Outmatch(int winner, int loser) {
    g.charScale[winner][2] = 1000000;
    g.charScale[loser][2] = 1;
  }
  void Reset() {
    for (int p = 1; p <= 2; ++p) {
      ChangeAnim(g, p, kAnimIdle);
      g.pGrappling[p] = g.pGrappler[p] = 0;
      g.pY[p] = 300;
      g.pHealth[p] = 5000;
      g.pHP[p] = 1000;
      g.pRunUp[p] = 0;
    }
    g.pX[1] = 400;
    g.pX[2] = 460;
    g.pDir[1] = 1;
  }
  // The first trace at or after `from` that starts with one of `kinds`.
  std::string TraceFrom(size_t from, std::initializer_list<const char*> kinds) {
    for (size_t i = from; i < platform.traces.size(); ++i) {
      for (const char* kind : kinds) {
        if (platform.traces[i].rfind(kind, 0) == 0) return platform.traces[i];
      }
    }
    return "";
  }
  Played Play(int code, int tick) {
    Played r;
    Pair(code, tick);
    for (int frame = 0; frame < 200; ++frame) {
      const int before = g.pAnimTim[1];
      const size_t traces = platform.traces.size();
      Frame();
      const int now = g.pAnim[1];
      const int played = g.pAnimTim[1] - 1;  // the tick this frame's handler saw, its code kept
      if (r.first < 0 && now == code) r.first = played;
      const std::string pain = TraceFrom(traces, {"Pain="});
      if (r.impactTick == 0 && !pain.empty() && now == code) {
        r.impactTick = played;
        // Pain is (50 + Strength / 2) x level.
        r.level = static_cast<int>(std::stoi(pain.substr(5)) / 87.5 + 0.5);
      }
      const std::string fight = TraceFrom(traces, {"Countered", "Rewinded", "Broke"});
      if (r.fightTick < 0 && !fight.empty()) {
        r.fight = fight.substr(0, fight.find(' '));
        r.fightTick = before;
      }
      if (r.branch == 0 && now != code && now >= 210 && now <= 399) {
        r.branch = now;
        r.branchTick = played;
      }
      // A move with no block yet lets the pair go in the frame it is handed to.
      if (r.branch == 0 && now >= 0 && now < 200 && g.pOldAnim[1] >= 210 && g.pOldAnim[1] != code) {
        r.branch = g.pOldAnim[1];
      }
      if (r.vAfter == -99 && g.pAnim[2] != -1) r.vAfter = g.pAnim[2];
      if (now >= 0 && now < 200) {
        r.gAfter = now;
        break;
      }
    }
    return r;
  }
};

// How the victim comes down.
enum Landing {
  kBack, kFront, kOnHandsOrBack, kDdtFall, kPiledriven, kStanding, kBrainbusted, kGerman, kSitOut, kLaidOut,
  kBackOrLaidOut, kOnAllFours, kNone
};
bool LandsAs(Landing l, int code) {
  static const std::set<int> kSets[] = {{50, 51, 52}, {53, 54, 55}, {71, 73}, {53, 54, 55}, {53, 91},
                                        {0},          {52},         {50},     {50, 51},     {90}, {50, 52, 90}, {93}, {0}};
  if (l == kFront) return kSets[kFront].count(code) > 0 || code == 91;
  return kSets[l].count(code) > 0;
}

// A grappler that ends standing idle or groggy, by an even chance.
constexpr int kIdleOrGroggy = -2;

TEST_F(LiftingMovesTest, EveryMovePlaysItsTicksLandingAndRelease) {
  struct Case {
    int code, first, impactTick, level;
    int branch, branchTick;  // -1: the target has no block yet
    Landing landing;
    int grapplerEnd;
  };
  // Levels above 8 land as 8. A branch into a move of another family plays that move's landing.
  const Case cases[] = {
      // carried on the shoulder
      {212, 0, 29, 8, 0, 0, kBack, 0}, {213, 0, 30, 8, 0, 0, kFront, 90}, {214, 0, 25, 8, 0, 0, kOnHandsOrBack, 0},
      {215, 0, 27, 7, 0, 0, kBack, 92}, {216, 0, 11, 3, 0, 0, kNone, 0},
      {238, 0, 0, 0, 231, 3, kFront, 68}, {239, 0, 0, 0, 228, 21, kBack, 0}, {260, 0, 0, 0, 218, 100, kBack, 68},
      {278, 0, 0, 0, 264, 6, kDdtFall, 68}, {279, 0, 0, 0, 268, 4, kFront, 52},
      {287, 0, 0, 0, 285, 6, kBack, 68}, {288, 0, 0, 0, 286, 10, kBack, 90},
      {304, 0, 0, 0, 295, 8, kBack, kIdleOrGroggy}, {305, 0, 0, 0, 294, 12, kBack, 93},
      {320, 0, 0, 0, 319, 6, kBack, 96}, {325, 0, 0, 0, 324, 19, kLaidOut, 93},
      // the suplexes
      {218, 0, 106, 6, 0, 0, kBack, 68}, {219, 0, 106, 6, 0, 0, kBack, 68}, {220, 0, 106, 6, 0, 0, kBack, 68},
      {221, 0, 106, 8, 0, 0, kBrainbusted, 90}, {222, 0, 106, 8, 0, 0, kBrainbusted, 90},
      {223, 3, 18, 8, 0, 0, kGerman, 68},
      {233, 0, 0, 0, 211, 13, kBack, 0}, {234, 0, 0, 0, 225, 14, kPiledriven, 90},
      {235, 0, 0, 0, 226, 21, kBack, 0}, {236, 0, 0, 0, 227, 24, kSitOut, 68}, {237, 0, 0, 0, 215, 19, kBack, 92},
      {240, 0, 0, 0, 231, 6, kFront, 68}, {243, 0, 0, 0, 229, 6, kBack, 96}, {257, 0, 0, 0, 214, 19, kOnHandsOrBack, 0},
      {258, 0, 0, 0, 213, 23, kFront, 90}, {259, 0, 0, 0, 228, 27, kBack, 0}, {277, 0, 0, 0, 264, 6, kDdtFall, 68},
      {322, 0, 0, 0, 319, 6, kBack, 96}, {327, 0, 0, 0, 324, 19, kLaidOut, 93},
      {349, 0, 0, 0, 341, 4, kBack, 93},
      // the powerbombs
      {225, 0, 21, 8, 0, 0, kPiledriven, 90}, {226, 0, 28, 8, 0, 0, kBack, 0}, {227, 0, 30, 8, 0, 0, kSitOut, 68},
      {232, 0, 19, 8, 0, 0, kFront, 93},
      {241, 0, 0, 0, 231, 3, kFront, 68}, {242, 0, 0, 0, 225, 19, kPiledriven, 90},
      {245, 0, 0, 0, 229, 6, kBack, 96}, {246, 0, 0, 0, 232, 14, kFront, 93},
      {247, 0, 0, 0, 214, 19, kOnHandsOrBack, 0}, {248, 0, 0, 0, 228, 21, kBack, 0},
      {249, 0, 0, 0, 213, 20, kFront, 90}, {250, 0, 0, 0, 218, 100, kBack, 68},
      {273, 0, 0, 0, 262, 10, kBack, 68}, {274, 0, 0, 0, 266, 10, kStanding, 96},
      {275, 0, 0, 0, 264, 6, kDdtFall, 68}, {289, 0, 0, 0, 285, 6, kBack, 68}, {290, 0, 0, 0, 286, 10, kBack, 90},
      {291, 0, 0, 0, 295, 8, kBack, kIdleOrGroggy}, {292, 0, 0, 0, 294, 12, kBack, 93},
      {321, 0, 0, 0, 319, 6, kBack, 96}, {335, 0, 0, 0, 332, 100, kFront, 96},
      {373, 0, 0, 0, 366, 27, kSitOut, 93}, {376, 0, 0, 0, 375, 7, kFront, 68},
      // the press lifts, which start at tick 4
      {228, 4, 36, 8, 0, 0, kBack, 0}, {251, 4, 0, 0, 229, 6, kBack, 96}, {252, 4, 0, 0, 231, 3, kFront, 68},
      {253, 4, 0, 0, 214, 19, kOnHandsOrBack, 0}, {254, 4, 0, 0, 215, 20, kBack, 92},
      {255, 4, 0, 0, 213, 20, kFront, 90}, {256, 4, 0, 0, 218, 100, kBack, 68},
      {261, 4, 0, 0, 223, 13, kGerman, 68}, {276, 4, 0, 0, 264, 6, kDdtFall, 68},
      {280, 4, 0, 0, 225, 14, kPiledriven, 90}, {323, 4, 0, 0, 319, 6, kBack, 96},
      {326, 4, 0, 0, 324, 19, kLaidOut, 93}, {336, 4, 0, 0, 332, 96, kFront, 96},
      // the backbreaker's lift hands itself on to its own finish at tick 96
      {332, 4, 102, 6, 0, 0, kFront, 96},
      // slams and facebusters
      {229, 0, 12, 6, 0, 0, kBack, 96}, {230, 1, 7, 5, 0, 0, kOnHandsOrBack, 68}, {231, 2, 9, 8, 0, 0, kFront, 68},
      // back suplexes, DDTs and the bulldog
      {262, 0, 19, 6, 0, 0, kBack, 68}, {263, 0, 0, 0, 223, 13, kGerman, 68}, {264, 0, 11, 7, 0, 0, kDdtFall, 68},
      {265, 0, 0, 0, 264, 5, kDdtFall, 68}, {266, 0, 16, 6, 0, 0, kStanding, 96}, {268, 0, 11, 7, 0, 0, kFront, 52},
      {271, 0, 0, 0, 226, 21, kBack, 0}, {272, 0, 0, 0, 231, 6, kFront, 68},
      // the leaps and the rolling suplexes
      {281, 0, 22, 8, 0, 0, kBack, 93}, {282, 0, 0, 0, 232, 13, kFront, 93}, {283, 0, 0, 0, 265, 7, kDdtFall, 68},
      {284, 0, 0, 0, 268, 4, kFront, 52}, {285, 0, 11, 6, 0, 0, kBack, 68}, {286, 2, 19, 7, 0, 0, kBack, 90},
      {293, 0, 16, 6, 0, 0, kBack, 68}, {316, 0, 0, 0, 264, 6, kDdtFall, 68},
      // the collar bone slam and the choke lifts
      {294, 0, 22, 8, 0, 0, kBack, 93}, {295, 0, 19, 8, 0, 0, kBack, kIdleOrGroggy},
      {296, 0, 0, 0, 294, 15, kBack, 93}, {297, 0, 0, 0, 226, 17, kBack, 0},
      {298, 0, 0, 0, 264, 6, kDdtFall, 68}, {299, 0, 0, 0, 215, 14, kBack, 92},
      {300, 0, 0, 0, 285, 5, kBack, 68}, {301, 0, 0, 0, 228, 19, kBack, 0},
      {302, 0, 0, 0, 229, 6, kBack, 96}, {303, 0, 0, 0, 230, 3, kOnHandsOrBack, 68},
      {334, 0, 0, 0, 332, 100, kFront, 96},
      // the inverted lifts
      {324, 0, 25, 8, 0, 0, kLaidOut, 93}, {329, 0, 25, 6, 324, 28, kLaidOut, 93},
      {331, 0, 25, 8, 0, 0, kLaidOut, 90},
      {244, 0, 0, 0, 229, 5, kBack, 96}, {330, 0, 0, 0, 319, 6, kBack, 96},
      // the throws from behind and the snapmare
      {307, 0, 22, 8, 0, 0, kGerman, 68}, {309, 0, 22, 8, 0, 0, kFront, 93}, {310, 0, 17, 8, 0, 0, kGerman, 68},
      {319, 2, 14, 5, 0, 0, kBack, 96},
      // the underhook lifts; the suplex's own finish lays a plain back fall straight down
      {311, 0, 106, 7, 0, 0, kBackOrLaidOut, 93}, {312, 0, 0, 0, 227, 23, kSitOut, 68},
      {313, 0, 0, 0, 264, 5, kDdtFall, 68}, {314, 0, 0, 0, 225, 13, kPiledriven, 90},
      {315, 0, 0, 0, 232, 17, kFront, 93},
      // the code breaker and the spear
      {337, 0, 14, 8, 0, 0, kOnHandsOrBack, 68}, {338, 0, 6, 4, 0, 0, kLaidOut, 93},
      // the dragon screw, the takedown, the back body drop (its tick 0 plays as 1) and the presses
      {340, 0, 13, 5, 0, 0, kLaidOut, 96}, {341, 0, 10, 5, 0, 0, kBack, 93}, {342, 1, 15, 6, 0, 0, kBack, 0},
      {343, 0, 19, 5, 0, 0, kSitOut, 96}, {344, 0, 10, 5, 0, 0, kSitOut, 93},
      // the lifts of the body slam block that finish as inverted lifts
      {328, 1, 0, 0, 324, 23, kLaidOut, 93}, {333, 1, 0, 0, 331, 23, kLaidOut, 90},
      // the roll-ups: the sunset flip sits down into the sitting powerbomb's pin, the schoolboy
      // roll-up starts at tick 1
      {345, 0, 20, 5, 227, 32, kSitOut, 68}, {346, 0, 0, 0, 225, 19, kPiledriven, 90},
      {347, 1, 11, 4, 0, 0, kSitOut, 96}, {348, 0, 8, 4, 0, 0, kSitOut, 68},
      // the rear waist-lock throws and the side slams
      {351, 0, 28, 7, 0, 0, kFront, 90}, {352, 0, 21, 7, 0, 0, kBack, 90},
      {354, 0, 14, 6, 0, 0, kBack, 68}, {355, 0, 0, 0, 332, 99, kFront, 96},
      // the leapfrogs, the spinebuster and the atomic drop
      {356, 0, 22, 8, 0, 0, kFront, 93}, {357, 0, 22, 5, 0, 0, kBack, 68}, {358, 0, 0, 0, 268, 4, kFront, 52},
      {359, 0, 16, 6, 0, 0, kLaidOut, 96}, {360, 0, 13, 6, 0, 0, kLaidOut, 96},
      // the front lifts, which start at tick 2; the held-up ones jump from 16 to the finish
      {363, 2, 16, 6, 0, 0, kBack, 93}, {364, 2, 23, 7, 0, 0, kOnAllFours, 96}, {365, 2, 27, 7, 0, 0, kFront, 0},
      {366, 2, 42, 8, 0, 0, kSitOut, 93}, {372, 2, 0, 0, 369, 6, kBack, 68}, {374, 2, 0, 0, 227, 24, kSitOut, 68},
      // the backslide, the neckbreakers and the falling clothesline
      {367, 0, 18, 4, 0, 0, kGerman, 93}, {368, 1, 10, 7, 0, 0, kBrainbusted, 68}, {369, 2, 9, 6, 0, 0, kBack, 68},
      {370, 1, 9, 5, 0, 0, kBack, 52}, {371, 1, 0, 0, 369, 6, kBack, 68},
      // the Burning Hammer and the single throws
      {362, 0, 25, 8, 0, 0, kGerman, 90}, {375, 1, 13, 8, 0, 0, kFront, 68}, {377, 1, 14, 5, 0, 0, kBack, 93},
      {378, 1, 6, 5, 0, 0, kSitOut, 96}, {379, 1, 12, 4, 0, 0, kGerman, 96}, {380, 2, 18, 6, 0, 0, kBack, 90},
      {381, 2, 18, 6, 0, 0, kBack, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Reset();
    const Played r = Play(c.code, 0);
    EXPECT_EQ(r.first, c.first);
    EXPECT_EQ(r.impactTick, c.impactTick);
    EXPECT_EQ(r.level, c.level);
    EXPECT_EQ(r.branch, c.branch);
    if (c.branch > 0 && c.branchTick >= 0) {
      EXPECT_EQ(r.branchTick, c.branchTick);
    }
    if (c.landing != kNone) {
      EXPECT_TRUE(LandsAs(c.landing, r.vAfter)) << "victim " << r.vAfter;
    }
    if (c.grapplerEnd == kIdleOrGroggy) {
      EXPECT_TRUE(r.gAfter == 0 || r.gAfter == 96) << "grappler " << r.gAfter;
    } else {
      EXPECT_EQ(r.gAfter, c.grapplerEnd);
    }
    EXPECT_EQ(r.fight, "");
  }
}

TEST_F(LiftingMovesTest, AVictimThatWinsEveryRollFightsBackAtTheFirstChanceOfEachFamily) {
  Outmatch(2, 1);
  struct Case {
    int code, tick;
    const char* fight;
  };
  // The first roll of each: a counter list, a counter window or a reversal.
  const Case cases[] = {{212, 4, "Countered"}, {260, 4, "Countered"}, {218, 10, "Countered"}, {223, 8, "Countered"},
                        {226, 13, "Countered"}, {232, 13, "Countered"}, {228, 8, "Countered"}, {229, 4, "Countered"},
                        {230, 5, "Countered"}, {231, 5, "Countered"}, {262, 8, "Countered"}, {264, 5, "Countered"},
                        {265, 10, "Countered"}, {268, 3, "Countered"}, {281, 6, "Rewinded"}, {285, 5, "Countered"},
                        {286, 5, "Countered"}, {293, 5, "Countered"}, {294, 11, "Countered"},
                        {295, 7, "Rewinded"}, {324, 14, "Rewinded"},
                        {307, 7, "Countered"},  {310, 7, "Countered"},  {319, 6, "Countered"},
                        {340, 6, "Rewinded"},   {341, 3, "Countered"},  {342, 5, "Countered"},
                        {344, 4, "Countered"},  {345, 5, "Rewinded"},   {347, 6, "Rewinded"},
                        {348, 3, "Countered"},  {351, 13, "Rewinded"},  {352, 9, "Rewinded"},
                        {354, 3, "Countered"},  {356, 6, "Rewinded"},   {359, 5, "Countered"},
                        {363, 5, "Countered"},  {366, 5, "Countered"},
                        {367, 7, "Countered"},  {368, 8, "Countered"},  {369, 5, "Countered"},
                        {370, 3, "Rewinded"},   {362, 4, "Countered"},  {375, 5, "Countered"},
                        {377, 5, "Countered"},  {378, 4, "Countered"},  {379, 4, "Countered"},
                        {380, 4, "Rewinded"},   {381, 10, "Rewinded"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Reset();
    const Played r = Play(c.code, 0);
    EXPECT_EQ(r.fightTick, c.tick);
    EXPECT_EQ(r.fight, c.fight);
  }
  // The drag gives its victim no chance at all.
  Reset();
  EXPECT_EQ(Play(216, 0).fightTick, -1);
}

TEST_F(LiftingMovesTest, ARunningVictimIsTakenStraightIntoTheLift) {
  struct Case {
    int code, first;
  };
  const Case cases[] = {{218, 7}, {223, 9}, {226, 9}, {229, 2}, {262, 4}, {264, 5}, {265, 6},
                        {281, 2}, {285, 3}, {286, 4}, {293, 3}, {294, 7}, {295, 5},
                        {345, 2}, {346, 2}, {356, 2}, {357, 2}, {358, 2}, {359, 3}, {360, 3},
                        {375, 2}, {377, 2}, {381, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Reset();
    g.pRunUp[2] = 1;
    EXPECT_EQ(Play(c.code, 0).first, c.first);
  }
  // Carried at a run, the Samoan drop goes from its lift straight to the drop; the press lift to
  // the press overhead; the inverted lift to the victim held upside down; the Burning Hammer
  // hurls its victim without holding it up.
  for (const auto& [code, from, to] : {std::tuple{215, 7, 21}, std::tuple{228, 9, 18}, std::tuple{324, 5, 16},
                                       std::tuple{319, 3, 6}, std::tuple{362, 7, 21}}) {
    SCOPED_TRACE(code);
    Reset();
    Pair(code, from);
    g.pRunUp[2] = 1;
    Frame();
    EXPECT_EQ(g.pAnimTim[1], to);
  }
}

TEST_F(LiftingMovesTest, TheShoulderSnapmareHandsARunningVictimOnWhereTheLiftWouldJumpPastIt) {
  g.pRunUp[2] = 1;
  const Played r = Play(330, 0);
  EXPECT_EQ(r.branch, 319);
  EXPECT_EQ(r.gAfter, 96) << "the move ends";
}

TEST_F(LiftingMovesTest, TheSnapmareTurnsTheGrapplersBackToTheVictimOnlyAtItsStart) {
  for (const auto& [tick, turns] : {std::pair{0, true}, std::pair{3, false}}) {
    SCOPED_TRACE(tick);
    Reset();
    Pair(319, tick);
    g.pDir[2] = -g.pDir[1];
    const int dir = g.pDir[1];
    Frame();
    EXPECT_EQ(g.pAnimTim[1], tick == 0 ? 3 : 4) << "the set-up's first ticks are skipped";
    EXPECT_EQ(g.pDir[1], turns ? -dir : dir);
  }
}

TEST_F(LiftingMovesTest, TheLegGrabHurtsOnceAndGoesDownIntoTheGroundGrappleAtTheLegs) {
  Pair(339, 0);
  const double health = g.pHealth[2];
  for (int f = 0; f < 11; ++f) Frame();
  EXPECT_LT(g.pHealth[2], health);
  EXPECT_EQ(g.pAnim[1], 403);
  EXPECT_EQ(g.pGrappling[1], 2) << "the victim stays held";
}

TEST_F(LiftingMovesTest, AHandOverToALaterBlockPlaysAtOnceToAnEarlierOneNextFrame) {
  // The shoulder facebuster turns and drops at once into the falling facebuster, which comes
  // later; the suplex slam waits a frame for the body slam, which comes earlier.
  Pair(238, 19);
  const int dir = g.pDir[1];
  Frame();
  EXPECT_EQ(g.pAnim[1], 231);
  EXPECT_EQ(g.pAnimTim[1], 4) << "tick 3 played in the branching frame";
  EXPECT_EQ(g.pAnimFrame[1], 416);
  EXPECT_EQ(g.pDir[1], -dir);
  Reset();
  Pair(233, 100);
  Frame();
  EXPECT_EQ(g.pAnim[1], 211);
  EXPECT_EQ(g.pAnimTim[1], 14);
  EXPECT_NE(g.pAnimFrame[1], 52) << "the body slam has not run yet";
  Frame();
  EXPECT_EQ(g.pAnimFrame[1], 52);
}

TEST_F(LiftingMovesTest, ADoubleTeamSuplexLandsHarderAndTheHelperLiesDownToo) {
  g.no_plays = 3;
  g.pChar[3] = 3;
  g.pActive[3] = 1;
  g.pScale[3] = 100;
  g.pX[3] = 380;
  g.pY[3] = g.pGround[3] = 300;
  g.pTeam[3] = 1;
  Pair(218, 0);
  g.pGrappleAssist[1] = 3;
  ChangeAnim(g, 3, kAnimHeld);
  int pain = 0;
  for (int f = 0; f < 120 && g.pAnim[1] == 218; ++f) {
    const size_t traces = platform.traces.size();
    Frame();
    if (g.pAnimTim[1] == 101) {
      EXPECT_EQ(g.pAnimFrame[3], 348) << "the helper has its own pose in the fall";
    }
    const std::string t = TraceFrom(traces, {"Pain="});
    if (!t.empty()) pain = std::stoi(t.substr(5));
  }
  // Level 8 instead of 6, and a fifth more for the helper.
  EXPECT_EQ(pain, 700 + 700 / 5);
  EXPECT_EQ(g.pAnim[1], 68);
  EXPECT_EQ(g.pAnim[3], 68);
  EXPECT_EQ(g.pGrappleAssist[1], 0);
}

}  // namespace

namespace {

TEST_F(LiftingMovesTest, TheChokeLiftsTurnTheGrapplerAboutOnlyForTheFinishesDoneFromBehind) {
  for (const auto& [code, turns] : {std::pair{297, false}, std::pair{298, false}, std::pair{301, true},
                                     std::pair{302, true}, std::pair{303, true}, std::pair{296, false}}) {
    SCOPED_TRACE(code);
    Reset();
    Pair(code, 12);
    const int dir = g.pDir[1];
    Frame();
    EXPECT_NE(g.pAnim[1], code) << "handed over at tick 12";
    EXPECT_EQ(g.pDir[1], turns ? -dir : dir);
  }
}

// How far one frame of `code` at `tick` moves the victim's hips down (the drawing resets them).
double Lowered(LiftingMovesTest& t, int code, int tick) {
  t.Pair(code, tick);
  const double before = t.g.pOffsetY[2];
  t.Frame();
  return t.g.pOffsetY[2] - before;
}

TEST_F(LiftingMovesTest, ALargerVictimIsDrawnLowerByTheSizeGap) {
  // The same frame of each lift, once with even sizes and once with a victim 20 larger.
  for (const auto& [code, tick] : {std::pair{294, 13}, std::pair{295, 9}}) {
    SCOPED_TRACE(code);
    double lowered[2];
    for (int k = 0; k < 2; ++k) {
      Reset();
      g.pScale[1] = 100;
      g.pScale[2] = k == 0 ? 100 : 120;
      lowered[k] = Lowered(*this, code, tick);
    }
    EXPECT_DOUBLE_EQ(lowered[1] - lowered[0], 20) << "lowered by the whole difference";
  }
}

TEST_F(LiftingMovesTest, TheChokeSlamDrivesItsVictimDownHeldFlat) {
  Pair(295, 13);
  Frame();
  EXPECT_EQ(g.pSell[2], 53);
  const double flat = Lowered(*this, 295, 17);
  EXPECT_EQ(g.pAnimFrame[2], 53);
  EXPECT_EQ(g.pAnimFrame[1], 607);
  EXPECT_DOUBLE_EQ(flat, 25);
  // Any other sell pose is shown as it is, not lowered.
  Reset();
  Pair(295, 17);
  g.pSell[2] = 54;
  const double before = g.pOffsetY[2];
  Frame();
  EXPECT_EQ(g.pAnimFrame[2], 54);
  EXPECT_DOUBLE_EQ(g.pOffsetY[2] - before, 0);
}

}  // namespace

namespace {

struct BodyDropsTest : LiftingMovesTest {
  // Frames until the grappler leaves `code`, at most `limit`.
  void PlayOut(int code, int limit = 60) {
    for (int f = 0; f < limit && g.pAnim[1] == code; ++f) Frame();
  }
};

TEST_F(BodyDropsTest, TheDragonScrewTurnsTwiceAndLaysTheVictimDownWhereItStartedFacingTheGrappler) {
  Reset();
  Pair(340, 0);
  PlayOut(340);
  EXPECT_EQ(g.pAnim[1], 96);
  EXPECT_EQ(g.pDir[1], 1) << "turned about twice";
  EXPECT_GT(g.pX[2], g.pX[1]) << "the victim lies on the side it started";
  EXPECT_EQ(g.pDir[2], -1);
  EXPECT_EQ(g.pAnim[2], 90);
  EXPECT_GE(g.pAnimTim[2], 2) << "the victim's lie starts part-way in";
  EXPECT_EQ(g.pSell[2], 61);
  EXPECT_EQ(g.pGrappling[1], 0);
}

TEST_F(BodyDropsTest, TheTakedownGripShowsOnlyWhenEnteredBeforeTheLift) {
  struct Case {
    int tick, gripFrames;
  };
  // From tick -1 the grip plays on ticks -1, 0 and 1; from tick 4 it is skipped.
  for (const Case c : {Case{-1, 3}, Case{4, 0}}) {
    SCOPED_TRACE(c.tick);
    Reset();
    Pair(341, c.tick);
    int grip = 0, eased = 0;
    for (int f = 0; f < 30 && g.pAnim[1] == 341; ++f) {
      Frame();
      if (g.pAnim[1] != 341) break;
      grip += g.pAnimFrame[1] == 29;
      eased += g.pAnimFrame[1] == 463;
    }
    EXPECT_EQ(grip, c.gripFrames);
    if (c.gripFrames == 0) {
      EXPECT_EQ(eased, 0);
    }
  }
}

TEST_F(BodyDropsTest, TheTakedownRollsTheGrapplerOntoItsFrontInTheReleaseFrame) {
  Reset();
  Pair(341, 0);
  int dir = 0;
  for (int f = 0; f < 30 && g.pAnim[1] == 341; ++f) {
    dir = g.pDir[1];
    Frame();
  }
  ASSERT_EQ(g.pAnim[1], 93);
  EXPECT_EQ(g.pDir[1], -dir);
  EXPECT_EQ(g.pAnimFrame[1], 56);
  const int lying = PoseFrame(g, 56);
  EXPECT_DOUBLE_EQ(g.pLimbA[1][1], g.frameA[lying][1]);
  EXPECT_DOUBLE_EQ(g.pLimbA[1][2], g.frameA[lying][2]);
}

TEST_F(BodyDropsTest, TheBodyPressDriftsUnlessItComesOffTheRopesOrAStrike) {
  struct Case {
    int before;
    double drift;  // how far the victim is carried along the grappler's facing
  };
  for (const Case c : {Case{-1, 45}, Case{0, 45}, Case{345, 0}, Case{1000, 0}}) {
    SCOPED_TRACE(c.before);
    Reset();
    Pair(344, 0);
    g.pOldAnim[1] = c.before;
    const double x = g.pX[2];
    PlayOut(344);
    EXPECT_DOUBLE_EQ((g.pX[2] - x) * g.pDir[1], c.drift);
  }
}

}  // namespace

namespace {

struct RollUpsAndLocksTest : LiftingMovesTest {
  // The code and tick a move's frame handed the pair on to, whoever now holds it; 0 when the
  // move carried on or the pair parted.
  std::pair<int, int> HandedOn(int code) {
    for (const int p : {2, 1}) {
      const int a = g.pAnim[p];
      // A test of strength taken over is the same code on the other player.
      if (a >= 200 && a <= 499 && (p == 2 || a != code)) return {a, g.pAnimTim[p]};
    }
    return {0, 0};
  }
};

TEST_F(RollUpsAndLocksTest, EveryCounterBranchAndHoldOfAWindowStartsItsCodeAtItsTick) {
  // A victim that wins about half its rolls, so that every window of a tick is reached, against
  // a computer grappler, which may carry a move on into a hold on the ground.
  for (int p = 1; p <= 2; ++p) g.charScale[p].fill(100);
  g.pControl[1] = 0;
  struct Case {
    int code, tick;
    std::set<std::pair<int, int>> entered;
    int trials = 2000;
  };
  // The backward leap's own counters come before the leapfrog's window of the burning hammer.
  const std::set<std::pair<int, int>> leapBack = {
      {215, 14}, {226, 18}, {228, 17}, {231, 6}, {262, 9}, {266, 9}, {285, 6},
      {286, 10}, {319, 6},  {342, 6},  {359, 6}, {360, 6}, {369, 6}};
  auto with = [](std::set<std::pair<int, int>> s, std::initializer_list<std::pair<int, int>> more) {
    s.insert(more);
    return s;
  };
  const Case cases[] = {
      {345, 18, {{424, 3}, {425, 3}, {281, 22}, {343, 17}}},
      {346, 18, {{424, 3}, {425, 3}, {281, 22}, {343, 17}, {225, 19}}},
      {345, 23, {{227, 32}}},
      {352, 24, {{430, 3}}},
      {355, 12, {{332, 99}}},
      {356, 13, with(leapBack, {{362, 5}})},
      {358, 13, with(leapBack, {{362, 5}, {268, 4}})},
      {356, 26, {{418, 4}}},
      {357, 15, {{211, 8}, {229, 5}, {324, 15}, {329, 15}, {331, 15}}},
      {357, 19, {{402, 0}}},
      {359, 10, {{265, 8}, {337, 4}, {344, 1}, {345, 8}}},
      {360, 10, {{265, 8}, {337, 4}, {344, 1}, {345, 8}}},
      {359, 18, {{428, 0}}},
      {359, 22, {{403, 0}}},
      {361, 111, {{361, 0}, {285, 0}, {286, 0}, {317, 0}, {318, 0}, {311, 0}, {338, 0}, {380, 0}}, 4000},
      // The dragon sleeper's hold on the ground carries on from the hold's own tick.
      {350, 111, {{430, 111}, {230, 2}, {231, 2}, {319, 2}, {268, -1}, {267, -1}, {341, -1}, {354, 0}, {377, 0},
                  {381, 1}}, 8000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " at " << c.tick);
    std::set<std::pair<int, int>> seen;
    for (int t = 0; t < c.trials; ++t) {
      Reset();
      for (int s = 1; s <= 4; ++s) g.pStat[2][s] = 148;
      g.pStretchTim[2] = 0;
      Pair(c.code, c.tick);
      StandingMoves(g, 1);
      const auto handed = HandedOn(c.code);
      if (handed.first > 0) seen.insert(handed);
    }
    EXPECT_EQ(seen, c.entered);
  }
}

TEST_F(RollUpsAndLocksTest, MovesEnteredPartWayJumpToTheTicksTheyPlay) {
  struct Case {
    int code, tick;
    bool running;
    int played;
  };
  // The roll and the bulldog go on from the shoulders at once; a victim running into the
  // spinebuster's lift is taken straight to its top; the reverse DDT drops from the grip.
  const Case cases[] = {{357, 8, false, 9},  {358, 8, false, 11}, {358, 9, false, 11}, {359, 8, true, 10},
                        {360, 9, true, 10},  {359, 8, false, 8},  {352, 9, false, 18}, {352, 17, false, 18},
                        {350, 9, false, 100}, {361, 6, false, 110}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " at " << c.tick);
    Reset();
    Pair(c.code, c.tick);
    g.pRunUp[2] = c.running ? 1 : 0;
    Step(1);
    EXPECT_EQ(g.pAnimTim[1] - 1, c.played);
  }
}

TEST_F(RollUpsAndLocksTest, TheLeapfrogBulldogNeverStepsAtTenAndTheDropsTickEightBreakIsSkippedAtARun) {
  Outmatch(2, 1);
  Pair(358, 8);
  const size_t sounds = platform.sounds.size();
  Step(1);
  Step(1);
  EXPECT_EQ(g.pAnimTim[1], 13);
  EXPECT_EQ(platform.sounds.size(), sounds);
  // A victim that wins every roll breaks a walking-in drop at tick 8, never one running in,
  // which is countered at tick 10 instead.
  for (const bool running : {false, true}) {
    Reset();
    Pair(360, 8);
    g.pRunUp[2] = running ? 1 : 0;
    const size_t traces = platform.traces.size();
    Step(1);
    EXPECT_EQ(TraceFrom(traces, {"Countered", "Broke"}).substr(0, 5), running ? "Count" : "Broke");
  }
}

TEST_F(RollUpsAndLocksTest, TheSunsetFlipSlidesItsGrapplerToAVictimAgainstAWall) {
  // Its last tick, which hands over to the sitting powerbomb, places the pair as well.
  for (const auto& [wall, tick] : {std::pair{false, 19}, std::pair{true, 19}, std::pair{false, 23}, std::pair{true, 23}}) {
    SCOPED_TRACE(testing::Message() << wall << " at " << tick);
    Reset();
    Pair(345, tick);
    g.pDir[2] = -1;
    g.pFrictionX[2] = wall ? 1 : 0;
    const double gx = g.pX[1], vx = g.pX[2];
    Step(1);
    EXPECT_EQ(g.pAnimFrame[1], 393);
    if (wall) {
      EXPECT_DOUBLE_EQ(g.pX[2], vx);
      EXPECT_NE(g.pX[1], gx);
    } else {
      EXPECT_DOUBLE_EQ(g.pX[1], gx);
      EXPECT_NE(g.pX[2], vx);
    }
  }
}

TEST_F(RollUpsAndLocksTest, TheRollUpsPinsLetGoOnTheirFirstTickWithBothReleaseCodes) {
  struct Case {
    int code, pinTick, gCode, vCode, gRelease, vRelease;
  };
  for (const Case& c : {Case{347, 13, 96, 50, 96, 50}, Case{348, 15, 68, 51, 68, 51}}) {
    SCOPED_TRACE(c.code);
    Reset();
    Pair(c.code, c.pinTick);
    Step(1);
    EXPECT_EQ(g.pAnim[1], c.gCode);
    EXPECT_EQ(g.pAnim[2], c.vCode);
    EXPECT_EQ(g.pReleaseAnim[1], c.gRelease);
    EXPECT_EQ(g.pReleaseAnim[2], c.vRelease);
    EXPECT_EQ(g.pGrappling[1], 0);
    EXPECT_EQ(g.pGrappler[2], 0);
  }
}

TEST_F(RollUpsAndLocksTest, TheDragonSleeperGoesIntoItsHoldAndRocksWithoutEnd) {
  g.pControl[1] = 0;
  Pair(350, 8);
  Step(1);
  const int grip = g.pAnimFrame[1];
  Step(1);
  EXPECT_EQ(g.pAnimFrame[1], grip) << "no pose in the frame that goes into the hold";
  EXPECT_EQ(g.pAnimTim[1], 101);
  EXPECT_EQ(g.pStretched[2], -1);
  EXPECT_EQ(g.pReleaseAnim[1], 0);
  EXPECT_EQ(g.pReleaseAnim[2], 71);
  Step(1);
  EXPECT_EQ(g.pAnimFrame[1], 829);
  EXPECT_EQ(g.pAnimFrame[2], 830);
  std::set<std::pair<int, int>> poses;
  for (int f = 0; f < 60 && g.pAnim[1] == 350; ++f) {
    g.pStretchTim[2] = 0;  // never held long enough to be let go
    Step(1);
    poses.insert({g.pAnimFrame[1], g.pAnimFrame[2]});
  }
  EXPECT_EQ(g.pAnim[1], 350);
  EXPECT_EQ(poses, (std::set<std::pair<int, int>>{{829, 830}, {827, 828}}));
}

TEST_F(RollUpsAndLocksTest, TheThrowsPlaceTheirVictimsWhereTheGrapplerCarriesThem) {
  // The reverse suplex throws a body's length behind; the side slams carry the victim's hips
  // on the grappler's own, up on its toes.
  Pair(351, 27);
  g.pX[2] = g.pX[1] - g.pDir[1] * 100;
  Step(1);
  EXPECT_NEAR((g.pX[2] - g.pX[1]) * g.pDir[1], -100, 1e-9);
  for (const int code : {354, 355}) {
    SCOPED_TRACE(code);
    Reset();
    Pair(code, 10);
    g.pScale[1] = 120;
    Step(1);
    EXPECT_DOUBLE_EQ(g.pOffsetY[2], g.pOffsetY[1] - 24);
  }
}

TEST_F(RollUpsAndLocksTest, TheTestOfStrengthLocksOnThenChangesHandsByHowItBegan) {
  Pair(361, 0);
  for (int f = 0; f < 6; ++f) {
    Step(1);
    EXPECT_EQ(g.pAnimFrame[1], 880);
    EXPECT_EQ(g.pAnimFrame[2], 880);
  }
  Step(1);
  EXPECT_EQ(g.pAnimTim[1], 111) << "the loop's first tick";
  // A victim that wins every roll takes the test over on every hold tick, unless it began in
  // the tie-up, when only on about one draw in nine.
  Outmatch(2, 1);
  for (const int before : {0, 201}) {
    SCOPED_TRACE(before);
    int takeovers = 0;
    for (int t = 0; t < 400; ++t) {
      Reset();
      Pair(361, 111);
      g.pStretchTim[2] = 0;
      g.pOldAnim[1] = before;
      Step(1);
      if (g.pAnim[2] == 361) {
        ++takeovers;
        EXPECT_EQ(g.pAnimTim[2], 0);
      }
    }
    if (before == 201) {
      EXPECT_NEAR(takeovers, 44, 20);
    } else {
      EXPECT_EQ(takeovers, 400);
    }
  }
  // The new grappler locks on afresh.
  Reset();
  Pair(361, 111);
  Step(1);
  ASSERT_EQ(g.pAnim[2], 361);
  Step(2);
  EXPECT_EQ(g.pStretched[1], -1);
  EXPECT_EQ(g.pStretchTim[1], 0);
  EXPECT_EQ(g.pAnimFrame[2], 880);
}

TEST_F(RollUpsAndLocksTest, TheTestOfStrengthBendsTheBodiesOnlyBetweenDifferentSizes) {
  struct Case {
    double gScale;
    int tick;  // 0 pushing (880), 111 with the stretch turned giving (881)
    double gBody, vBody, rightBicep;
  };
  const Case cases[] = {{100, 0, 0, 0, 0},       {110, 0, 10, -10, -10}, {90, 0, -10, 10, -10},
                        {110, 111, 10, 10, 0},   {90, 111, -10, 20, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.gScale << " at " << c.tick);
    Reset();
    Pair(361, c.tick);
    g.pScale[1] = c.gScale;
    g.pScale[2] = 100;
    g.pStretched[2] = -1;
    for (int p = 1; p <= 2; ++p) g.pLimbOffsetA[p].fill(0);
    Step(1);
    EXPECT_EQ(g.pAnimFrame[1], c.tick == 0 ? 880 : 881);
    EXPECT_DOUBLE_EQ(g.pLimbOffsetA[1][2], c.gBody);
    EXPECT_DOUBLE_EQ(g.pLimbOffsetA[2][2], c.vBody);
    EXPECT_DOUBLE_EQ(g.pLimbOffsetA[2][8], c.rightBicep);
  }
}

}  // namespace

namespace {

TEST_F(RollUpsAndLocksTest, AStandingHoldWhoseVictimIsTakenFromItLetsGo) {
  // Another move that grabs the held player cuts it loose; the grappler must not hold the air.
  for (const int code : {224, 267, 269, 270, 306, 308, 317, 318, 350, 361}) {
    SCOPED_TRACE(code);
    Reset();
    Pair(code, 111);
    g.pReleaseAnim[1] = 0;
    g.pGrappling[1] = g.pGrappler[2] = 0;
    Step(1);
    EXPECT_EQ(g.pAnim[1], 0);
    EXPECT_LT(g.pAnimTim[1], 0) << "a short lock-out, as a released hold leaves it";
  }
}

struct FrontLiftsTest : LiftingMovesTest {};

TEST_F(FrontLiftsTest, TheHeldUpLiftsJumpFromTick16ToTheirFinishButTheReverseShoulderBreakerHolds) {
  struct Case {
    int code;
    int tickAfter, gPose, vPose;  // after the frame whose timer read 16
  };
  // The shoulder neckbreaker lands in the falling neckbreaker's tick 6 in that same frame.
  const Case cases[] = {{364, 17, 897, 898}, {365, 22, 903, 904}, {366, 22, 906, 907},
                        {374, 22, 906, 907}, {372, 7, 424, 922}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Reset();
    Pair(c.code, 16);
    const double hips = g.pOffsetY[2];
    Frame();
    EXPECT_EQ(g.pAnimTim[1], c.tickAfter);
    EXPECT_EQ(g.pAnimFrame[1], c.gPose);
    EXPECT_EQ(g.pAnimFrame[2], c.vPose);
    if (c.code == 364) {
      EXPECT_DOUBLE_EQ(hips - g.pOffsetY[2], 55) << "still held up";
    }
  }
}

TEST_F(FrontLiftsTest, AnEntryBeforeTick2PlaysFromTick2AndTheGutwrenchTurnsItsBackAtTick10) {
  Pair(363, 0);
  Frame();
  EXPECT_EQ(g.pAnimTim[1], 3);
  EXPECT_EQ(g.pAnimFrame[1], 889);
  Reset();
  Pair(363, 10);
  Frame();
  EXPECT_EQ(g.pDir[1], -1);
  EXPECT_EQ(g.pDir[2], -1) << "the victim is swung round facing the same way";
  EXPECT_EQ(g.pAnimFrame[1], 893);
}

TEST_F(FrontLiftsTest, TheNeckbreakersTurnTheirBackOnlyOutOfATieUpOrParryAndEaseFasterOutOfATieUp) {
  struct Case {
    int code, tick, before;
    bool turns;
    int easing;
  };
  const Case cases[] = {{368, 0, 201, true, 2}, {368, 0, 209, true, 3}, {368, 0, -1, false, 3},
                        {369, 0, 201, true, 2}, {369, 0, 372, false, 3}, {367, 1, 201, true, 3},
                        {367, 4, 201, false, 3}, {367, 1, -1, false, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " after " << c.before);
    Reset();
    g.pDir[2] = -1;
    Pair(c.code, c.tick);
    g.pOldAnim[1] = c.before;
    Frame();
    EXPECT_EQ(g.pDir[1], c.turns ? -1 : 1);
    EXPECT_EQ(g.pTransition[1], c.easing);
  }
}

TEST_F(FrontLiftsTest, ABackslideAgainstAWallRollsTheGrapplerOntoTheVictim) {
  for (const bool wall : {false, true}) {
    SCOPED_TRACE(wall);
    Reset();
    Pair(367, 16);
    g.pFrictionX[2] = wall ? 1 : 0;
    const double gx = g.pX[1], vx = g.pX[2];
    Frame();
    EXPECT_EQ(g.pX[1] != gx, wall);
    EXPECT_EQ(g.pX[2] != vx, !wall);
  }
}

TEST_F(FrontLiftsTest, TheFallingNeckbreakerLetsGoOnLandingAndTheGrapplerLiesOnAlone) {
  Pair(369, 12);
  Frame();
  EXPECT_EQ(g.pGrappling[1], 2);
  Frame();
  EXPECT_EQ(g.pGrappling[1], 0);
  EXPECT_TRUE(g.pAnim[2] == 51 || g.pAnim[2] == 52) << g.pAnim[2];
  for (int tick = 14; tick <= 17; ++tick) {
    EXPECT_EQ(g.pAnim[1], 369);
    EXPECT_EQ(g.pAnimFrame[1], kPoseRolledOntoSeat);
    Frame();
  }
  EXPECT_EQ(g.pAnim[1], 68);
  EXPECT_EQ(g.pHurtTim[1], 4);
}

}  // namespace

namespace {

struct SingleThrowsTest : LiftingMovesTest {};

TEST_F(SingleThrowsTest, TheJumpingFacebusterIsCarriedBackwardOnlyOutOfTheTieUp) {
  for (const auto& [before, carried] : {std::pair{201, true}, std::pair{-1, false}, std::pair{376, false}}) {
    SCOPED_TRACE(before);
    Reset();
    Pair(375, 6);
    g.pOldAnim[1] = before;
    const double mid = (g.pX[1] + g.pX[2]) / 2;
    for (int f = 0; f < 3; ++f) Frame();
    const double moved = ((g.pX[1] + g.pX[2]) / 2 - mid) * g.pDir[1];
    if (carried) {
      EXPECT_LT(moved, -10);
    } else {
      EXPECT_NEAR(moved, 0, 1e-9);
    }
  }
}

TEST_F(SingleThrowsTest, TheCrossbodyBringsTheFlyerToTheVictimsLine) {
  g.pY[2] = 340;
  Pair(378, 0);
  for (int f = 0; f < 3; ++f) {
    Frame();
    EXPECT_EQ(g.pY[1], 340);
    EXPECT_EQ(g.pY[2], 340);
  }
}

TEST_F(SingleThrowsTest, TheRollUpAndTheCrossbodyTellBothPartnersHowTheyComeOutOfThePin) {
  struct Case {
    int code, from, gRelease, vRelease;
  };
  for (const Case c : {Case{379, 20, 96, 50}, Case{378, 11, 96, 68}}) {
    SCOPED_TRACE(c.code);
    Reset();
    Pair(c.code, c.from);
    Frame();
    EXPECT_EQ(g.pReleaseAnim[1], c.gRelease);
    EXPECT_EQ(g.pReleaseAnim[2], c.vRelease);
    EXPECT_EQ(g.pGrappling[1], 0);
  }
}

// A victim running into the hammer is hurled at once: the frame keeps its own tick's pose and
// takes nothing else of that tick, neither its bends nor its swing.
TEST_F(SingleThrowsTest, TheBurningHammerHurlsARunningVictimWithoutReplayingItsTick) {
  for (int tick : {10, 19}) {
    SCOPED_TRACE(tick);
    Reset();
    Pair(362, tick);
    g.pRunUp[2] = 1;
    for (int p = 1; p <= 2; ++p) g.pLimbOffsetA[p].fill(0);
    const int swings = platform.soundsPlayed(g.sSwing);
    Frame();
    EXPECT_EQ(g.pAnimTim[1], 21);
    EXPECT_EQ(g.pAnimFrame[1], 164);
    EXPECT_EQ(platform.soundsPlayed(g.sSwing), swings);
    EXPECT_DOUBLE_EQ(g.pLimbOffsetA[1][9], 0) << "the held phase's bend of the forearm";
    EXPECT_DOUBLE_EQ(g.pLimbOffsetA[1][11], 0);
  }
}

TEST_F(SingleThrowsTest, TheBurningHammerLetsGoAt29AndTheGrapplerLiesBackUntil33) {
  Pair(362, 24);
  for (int tick = 24; tick < 29; ++tick) Frame();
  EXPECT_EQ(g.pGrappling[1], 2);
  Frame();
  EXPECT_EQ(g.pGrappling[1], 0);
  EXPECT_EQ(g.pAnim[2], 50);
  EXPECT_EQ(g.pAnimTim[2], 6) << "its fall ran tick 5 in the release frame";
  EXPECT_LT((g.pStagger[2] - g.pX[1]) * g.pDir[1], -50) << "hurled back over the head";
  for (int f = 0; f < 3; ++f) {
    Frame();
    EXPECT_EQ(g.pAnim[1], 362);
    EXPECT_EQ(g.pAnimFrame[1], 84);
  }
  Frame();
  EXPECT_EQ(g.pAnim[1], 90);
}

}  // namespace

namespace {

// Every move a branch, a counter window, a counter list or a hold roll of the grapple and
// ground code, a caught dive or a parried blow hands a pair over to, entered at the tick it names: the target's own block plays
// that tick in the first frame and keeps the pair. A few start their set-up a tick or two on, or
// go straight to a loop; those say where they first play.
struct HandOverTargetsTest : LiftingMovesTest {};

TEST_F(HandOverTargetsTest, EveryTargetHasItsBlockAndIsEnteredAtItsTick) {
  struct Case {
    int code, tick;
    int plays = -1000;  // the first tick its block plays, when not `tick`
  };
  const Case cases[] = {
      {210, 0}, {211, 0, 1}, {211, 13}, {213, 20}, {213, 23}, {214, 19}, {215, 1}, {215, 14}, {215, 19},
      {215, 20}, {218, 5}, {218, 100}, {223, 6}, {223, 13}, {224, 0}, {225, 9}, {225, 13}, {225, 14},
      {225, 19}, {226, 9}, {226, 17}, {226, 18}, {226, 20}, {226, 21}, {227, 23}, {227, 24}, {228, 9},
      {228, 17}, {228, 19}, {228, 21}, {228, 27}, {229, 5}, {229, 6}, {230, 0, 1}, {230, 2}, {230, 3},
      {231, 2}, {231, 3}, {231, 6}, {232, 13}, {232, 14}, {232, 17}, {262, 4}, {262, 9}, {262, 10}, {264, 5},
      {264, 6}, {265, 7}, {265, 8}, {266, 4}, {266, 9}, {266, 10}, {267, -1}, {267, 3}, {268, -1}, {268, 4},
      {269, 0}, {281, 8}, {281, 13}, {281, 14}, {281, 18}, {285, 0}, {285, 1}, {285, 5}, {285, 6}, {286, 4},
      {286, 7}, {286, 10}, {294, 6}, {294, 12}, {294, 15}, {295, 8}, {306, 0}, {307, 0}, {308, 0}, {309, 0},
      {310, 3}, {311, 3}, {317, 0}, {318, 0}, {319, 2}, {319, 3}, {319, 6}, {324, 19}, {324, 28}, {329, 5},
      {332, 9}, {332, 96}, {332, 100}, {337, 8}, {338, 0}, {339, 3}, {340, 4}, {341, -1}, {341, 4}, {342, 1},
      {342, 6}, {343, 14}, {344, 1}, {344, 5}, {362, 0}, {363, 0, 2}, {364, 0, 2}, {364, 10}, {365, 0, 2},
      {365, 10}, {366, 10}, {366, 21}, {366, 27}, {367, 4}, {368, 0, 1}, {368, 3}, {369, 0, 2}, {369, 3},
      {369, 6}, {370, 0, 1}, {370, 1}, {370, 2}, {370, 4}, {375, 0, 1}, {375, 7}, {377, 0, 1}, {377, 5},
      {378, 0, 1}, {379, 0, 1}, {380, 5}, {381, 1, 2}, {402, 0}, {403, 0}, {403, 3}, {415, 0}, {416, 0, 1},
      {417, 4}, {418, 4}, {424, 6, 100}, {425, 6}, {426, 4}, {427, 0}, {428, 0}, {428, 4}, {429, 4}, {433, 0},
      {433, 5}, {436, 4}, {438, 0, 5},
      // the roll-ups, waist locks, leapfrogs and spinebusters
      {345, 8}, {345, 11}, {345, 15}, {347, 0, 1}, {348, 0}, {348, 10}, {350, 0}, {351, 0}, {352, 0}, {354, 0},
      {356, 8}, {357, 8, 9}, {357, 14}, {359, 0}, {359, 6}, {360, 0}, {360, 6},
      // a dive caught standing or flat, a blow parried
      {212, 14}, {213, 14}, {214, 14}, {219, 11}, {228, 13}, {295, 4}, {324, 9}, {337, 13}, {362, 14}, {375, 6},
      {378, 0, 1}, {338, 0}, {317, 0}, {318, 0}, {209, 0}, {420, 4}
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " from " << c.tick);
    Reset();
    Pair(c.code, c.tick);
    Frame();
    ASSERT_EQ(g.pAnim[1], c.code) << "the block took the pair";
    EXPECT_EQ(g.pGrappling[1], 2);
    EXPECT_EQ(g.pAnimTim[1] - 1, c.plays == -1000 ? c.tick : c.plays);
  }
}

}  // namespace
