#include "grapple/move_choice.h"

#include <gtest/gtest.h>

#include <map>

#include "grapple/grapple_test_fixture.h"
#include "grapple/move_rolls.h"
#include "strikes/attack_tables.h"

namespace {

struct MoveChoiceTest : GrappleTest {
  void SetUp() override {
    GrappleTest::SetUp();
    Pair(201, 5);
  }
  // The tie-up's choice with no counter-strike roll in the way.
  int Quiet() {
    const int screen = g.screen;
    g.screen = kScreenEditor;
    const int choice = ChooseMove(g, 1, 2);
    g.screen = screen;
    return choice;
  }
};

TEST_F(MoveChoiceTest, TheComputersDrawLetsGoMovesWhipsArrestsOrWaitsAtItsOdds) {
  g.pAnger[1] = 2;  // a reason to hurt the victim
  constexpr int kDraws = 40000;
  std::map<int, int> seen;
  for (int i = 0; i < kDraws; ++i) ++seen[Quiet()];
  const auto share = [&](int choice) { return static_cast<double>(seen[choice]) / kDraws; };
  EXPECT_NEAR(share(-1), 1.0 / 100, 0.003);
  EXPECT_NEAR(share(0), 63.0 / 100, 0.01);
  EXPECT_NEAR(share(210), 3.0 / 50, 0.006);
  // Slots 1..12 hold indexes 1..12: codes 211-216 and 218-223; 224 is also an arrest hold.
  for (int code : {211, 216, 218, 223}) EXPECT_NEAR(share(code), 1.0 / 50, 0.004) << code;
  const int arrests = seen[267] + seen[269] + seen[306] + seen[308] + seen[317] + seen[318];
  EXPECT_NEAR(static_cast<double>(arrests) / kDraws, 3.0 / 50 * 15 / 16, 0.006);

  // With no reason to hurt a stranger, nearly every chosen move becomes letting go.
  g.pAnger[1] = 0;
  seen.clear();
  for (int i = 0; i < 5000; ++i) ++seen[Quiet()];
  EXPECT_NEAR(seen[-1] / 5000.0, 0.37, 0.03);
  EXPECT_LT(seen[210] + seen[211], 20);
}

TEST_F(MoveChoiceTest, ButtonsPickSlotsByCommandAndDirection) {
  g.pControl[1] = 1;
  struct Case { int grapple, attack, run, pickUp, taunt; bool left, up, down; int choice; } cases[] = {
      {0, 1, 0, 0, 0, false, false, false, SlotMove(g, 1, 2)},
      {0, 1, 0, 0, 0, true, false, false, SlotMove(g, 1, 3)},
      {0, 1, 0, 0, 0, false, true, true, SlotMove(g, 1, 4)},  // down wins over up
      {0, 0, 1, 0, 0, false, false, false, SlotMove(g, 1, 16)},
      {0, 0, 1, 0, 0, false, true, false, SlotMove(g, 1, 8)},
      {0, 0, 0, 1, 0, true, false, false, SlotMove(g, 1, 12)},
      {0, 0, 0, 1, 0, false, false, true, SlotMove(g, 1, 11)},
      {1, 0, 0, 0, 0, false, false, false, -1},
      {1, 0, 0, 0, 0, true, false, false, 210},
      {1, 1, 0, 0, 0, false, false, false, SlotMove(g, 1, 2)},  // the later command wins
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    g.pGrapple[1] = c.grapple;
    g.pAttack[1] = c.attack;
    g.pRun[1] = c.run;
    g.pPickUp[1] = c.pickUp;
    g.padTaunt[0] = c.taunt;
    g.padLeft[0] = c.left ? 1 : 0;
    g.padUp[0] = c.up ? 1 : 0;
    g.padDown[0] = c.down ? 1 : 0;
    EXPECT_EQ(Quiet(), c.choice);
  }
  g.pAttack[1] = 1;
  g.pAnimTim[1] = 4;
  EXPECT_EQ(Quiet(), 0) << "input waits for the tie-up's fifth frame";
}

TEST_F(MoveChoiceTest, ASwipeStraightBackFacingRightTakesSlotSeven) {
  g.pControl[1] = 2;
  g.charMove[1][7] = 0;  // the whip, as every generated character has it
  g.cTouch[1] = 0;
  g.cTouchTim[1] = 3;
  g.cTouchSX[1] = g.pX[1];
  g.cTouchSY[1] = g.pY[1] - 75;
  g.cTouchX[1] = g.pX[1] - 150;
  g.cTouchY[1] = g.pY[1] - 75;
  EXPECT_EQ(Quiet(), 210);
  EXPECT_EQ(g.cTouchSX[1], g.cTouchX[1]) << "a swipe acts once";
  EXPECT_EQ(Quiet(), 0);
  g.cPinch = 3;
  EXPECT_EQ(StandingHold(Quiet()), true) << "pinching in arrests";
  EXPECT_EQ(g.cPinch, 0);
}

TEST_F(MoveChoiceTest, RulesOverrideWhatWasChosen) {
  g.pControl[1] = 1;
  g.pAttack[1] = 1;
  // A warden arrests the wanted user with a hold, whatever its buttons say.
  g.pRole[1] = 3;
  g.matchPlayer = 2;
  g.gamWarrant = 4;
  EXPECT_TRUE(StandingHold(Quiet()));
  g.pRole[1] = 1;
  g.gamWarrant = 0;
  // A victim caught running takes the momentum move.
  g.pRunUp[2] = 1;
  EXPECT_EQ(Quiet(), SlotMove(g, 1, 16));
  g.pRunUp[2] = 0;
  // A victim up on a table is dragged off it.
  g.pPlatform[2] = 101;
  EXPECT_EQ(Quiet(), 216);
  g.pPlatform[2] = 0;
  // With a second victim the whip, the holds and the leg grab never come.
  g.charMove[1][1] = 0;                        // 210
  g.charMove[1][2] = 14;                       // 224, a hold
  g.charMove[1][3] = 129;                      // 339, the leg grab
  g.pGrappleAssist[2] = 3;
  for (int i = 0; i < 300; ++i) {
    const int choice = Quiet();
    EXPECT_TRUE(choice != 210 && choice != 224 && choice != 339) << choice;
  }
}

TEST_F(MoveChoiceTest, TheVictimsCounterStrikeBreaksTheTieUpAndLandsWithoutAWindUp) {
  LoadAttacks(g);
  g.charAttack[2] = {1, 1, 1, 1, 1, 1};
  g.pStat[1][2] = 50;
  g.pStat[2][2] = 99;
  g.pAnimTim[1] = 2;  // the roll is three times as likely here
  const double mind = g.pMind[1];
  int frames = 0;
  while (g.pGrappling[1] == 2 && frames < 2000) {
    TriggerMoves(g, 1, 2);
    ++frames;
  }
  ASSERT_EQ(g.pGrappling[1], 0);
  EXPECT_EQ(g.pGrappler[2], 0);
  EXPECT_EQ(g.pAnim[1], 60);
  EXPECT_GT(g.pAnim[2], 1000) << "the victim strikes";
  EXPECT_EQ(g.pOldAnim[2], -1);
  EXPECT_EQ(g.pFoc[2], 1);
  EXPECT_EQ(g.pSting[2], 1);
  EXPECT_EQ(g.pHurtTim[1], 3);
  EXPECT_EQ(g.pMind[1], mind - 100);
}

TEST_F(MoveChoiceTest, ASecondVictimIsFoundByAStrongGrapplerAndAScaleOfNothingIsNoFault) {
  g.no_plays = 3;
  g.pChar[3] = 3;
  g.pTeam[3] = 3;
  g.pX[3] = g.pX[2] + 30;
  g.pY[3] = g.pGround[3] = 300;
  g.pAnger[1] = 3;
  g.pStat[1][2] = 99;
  int found = 0;
  for (int i = 0; i < 400; ++i) found += FindDoubleVictim(g, 1, 2) == 3;
  EXPECT_NEAR(found / 400.0, 0.5, 0.1);
  g.pScale[1] = 0;
  found = 0;
  for (int i = 0; i < 400; ++i) found += FindDoubleVictim(g, 1, 2) == 3;
  EXPECT_NEAR(found / 400.0, 0.5, 0.1) << "a grappler of no size counts as of equal size";
  g.pScale[1] = 100;
  g.pRole[1] = 3;
  EXPECT_EQ(FindDoubleVictim(g, 1, 2), 0) << "wardens grab one at a time";
}

TEST_F(MoveChoiceTest, AnAssistantIsAnotherGrabberFacingTheVictimOnTheGrapplersSide) {
  g.no_plays = 3;
  g.pChar[3] = 3;
  g.pTeam[3] = 3;
  g.pX[3] = g.pX[2] + 40;
  g.pDir[3] = -1;
  g.pY[3] = g.pGround[3] = 300;
  ChangeAnim(g, 3, kAnimGrab);
  EXPECT_EQ(FindAssistance(g, 1, 2), 3);
  g.pTeam[3] = 2;
  EXPECT_EQ(FindAssistance(g, 1, 2), 0) << "the victim's team-mate does not help";
  g.pTeam[3] = 3;
  g.pDir[3] = 1;
  EXPECT_EQ(FindAssistance(g, 1, 2), 0) << "it must face the victim";
}

}  // namespace
