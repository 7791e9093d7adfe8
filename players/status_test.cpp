/*
 * Checks that a stat or money change moves the stored value, keeps it in range, writes a coloured
 * message and plays a sound, and that the face is redrawn only when its value changes. The fixture
 * gives each sound its own text, so the recorded plays tell them apart. Messages are cleared
 * before every table row, so an expected empty one proves that nothing was written.
 */
#include "players/status.h"

#include <gtest/gtest.h>

#include "characters/figure_test_fixture.h"
#include "characters/names.h"
#include "shell/display_objects.h"

namespace {

struct FaceAndMoneyTest : FigureTest {
  void SetUp() override {
    FigureTest::SetUp();
    LoadNames(g);
    g.gamChar = 1;
    g.matchPlayer = 1;
    g.sClick = "ClickSound";
    g.sBrowse = "BrowseSound";
    g.sCash = "CashSound";
  }
};

TEST_F(FaceAndMoneyTest, StatChangesShowOverTheUserAndStayInRange) {
  // The message gives the change asked for, not the one applied: 98 + 5 stores 99 yet shows +5,
  // and 52 - 5 stops at 50 yet shows -5. A zero change, another character and another screen each
  // leave value, message and sound alone.
  struct Case { int screen, chr, start, change, after; const char* message; int colour; const char* sound; } cases[] = {
      {kScreenGame, 1, 60, 3, 63, "+3 Strength", 65280, "ClickSound"},
      {kScreenGame, 1, 98, 5, 99, "+5 Strength", 65280, "ClickSound"},
      {kScreenGame, 1, 52, -5, 50, "-5 Strength", 16711680, "BrowseSound"},
      {kScreenGame, 1, 60, 0, 60, "", 0, nullptr},
      {kScreenGame, 2, 60, 3, 60, "", 0, nullptr},
      {kScreenCourt, 1, 60, 3, 60, "", 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    g.screen = c.screen;
    g.charStat[c.chr][2] = c.start;
    g.messText.clear();
    g.messColour = 0;
    platform.sounds.clear();
    ChangeStat(g, c.chr, 2, c.change);
    EXPECT_EQ(g.charStat[c.chr][2], c.after);
    EXPECT_EQ(g.messText, c.message);
    EXPECT_EQ(g.messColour, c.colour);
    EXPECT_EQ(platform.sounds.size(), c.sound ? 1u : 0u);
    if (c.sound) {
      EXPECT_EQ(platform.sounds[0], std::make_pair(std::string(c.sound), 0.25));
    }
  }
  ChangeStat(g, 1, 9, 3);  // no such stat
  ChangeStat(g, 1, 0, 3);
}

TEST_F(FaceAndMoneyTest, MoneyChangesShowWithThousandsAndTheCashSound) {
  struct Case { int earnings, bank; const char* message; int colour; } cases[] = {
      {1500, 2500, "+ $1,500", 65280}, {-25000, -24000, "- $25,000", 16711680}, {0, 1000, "", 0}};
  for (const Case& c : cases) {
    g.gamBank = 1000;
    g.messText.clear();
    EarnMoney(g, c.earnings);
    EXPECT_EQ(g.gamBank, c.bank);
    EXPECT_EQ(g.messText, c.message);
    if (c.colour) {
      EXPECT_EQ(g.messColour, c.colour);
    }
  }
  // Sounds are not cleared between rows, so the three rows together give three plays, even though
  // the zero row shows no message.
  EXPECT_EQ(platform.soundsPlayed("CashSound"), 3);
  // 2147483000 + 5000 would be 2147488000, past the largest 32-bit int.
  g.gamBank = 2147483000;
  EarnMoney(g, 5000);
  EXPECT_EQ(g.gamBank, 2147483647) << "the bank stops at its top rather than wrapping";
  g.screen = kScreenCourt;
  EarnMoney(g, 5);
  EXPECT_EQ(g.gamBank, 2147483647);
}

TEST_F(FaceAndMoneyTest, TheFaceChangesOnlyWhatDiffersAndHidesOnTheBackOfTheHead) {
  const int head = Limb(kHead);
  const int mouth = ChildPart(g, head, "Mouth"), brows = ChildPart(g, head, "Eyebrows"), blood = ChildPart(g, head, "Blood");
  g.frameF[g.pAnimFrame[1]][kHead] = 2;
  g.pBlood[1] = 3;
  FacialExpressions(g, 1);
  EXPECT_EQ(g.display.frame[brows], 3);
  EXPECT_EQ(g.display.frame[mouth], 5);
  EXPECT_EQ(g.display.frame[blood], 2);
  g.optGore = 0;
  FacialExpressions(g, 1);
  EXPECT_EQ(g.display.frame[blood], 5) << "no blood with gore off";
  // The part is changed behind the function's back: if it still reads 1 afterwards, the remembered
  // value matched and nothing was drawn.
  SetFrame(g, brows, 1);
  FacialExpressions(g, 1);
  EXPECT_EQ(g.display.frame[brows], 1) << "an unchanged value is not shown again";
  // Head frame 1 hides the face and resets the remembered values to -1, so the next call with
  // frame 2 finds a difference and draws the brows again.
  g.frameF[g.pAnimFrame[1]][kHead] = 1;
  FacialExpressions(g, 1);
  EXPECT_EQ(g.pOldEyes[1], -1);
  EXPECT_EQ(g.pOldMouth[1], -1);
  g.frameF[g.pAnimFrame[1]][kHead] = 2;
  FacialExpressions(g, 1);
  EXPECT_EQ(g.display.frame[brows], 3) << "turning back shows the face afresh";
  g.pDead[1] = 1;
  FacialExpressions(g, 1);
  EXPECT_GE(g.pBlinkTim[1], 2) << "the dead keep their eyes shut";
}

}  // namespace
