/*
 * Plays whole hearings through the court screen and checks what they leave behind in the career.
 * The fixture picks a user and a warden and sets a known clock and sentence; its helper enters the
 * screen, steps it frame by frame with a chosen verdict and returns once the map has taken over.
 * The game state carries over from one hearing to the next, so tests that loop over cases first
 * set again the fields their checks depend on.
 */
#include "career/court_screen.h"

#include <gtest/gtest.h>

#include <cmath>

#include "characters/new_career.h"
#include "characters/started_cast_fixture.h"
#include "shell/display_objects.h"

namespace {

// The sign is what counts: LeaveCourt applies a verdict to a topic above 0 and places the escort
// for one below 0.
constexpr int kFirstSentencing = -1;

struct CourtTest : StartedCastTest {
  void SetUp() override {
    StartedCastTest::SetUp();
    user = 5;
    warden = 0;
    // Skips the user because his role is still whatever the roster gave him; he is made an inmate
    // further down.
    for (int c = 1; c <= g.no_chars && warden == 0; ++c) {
      if (g.charRole[c] == kRoleWarden && c != user) warden = c;
    }
    ASSERT_GT(warden, 0);
    g.gamChar = user;
    g.charDead[user] = 0;
    g.charRole[user] = kRoleInmate;
    g.gamDay = 6;
    g.gamSentence = 20;
    g.gamHours = 15;
    g.gamMins = 40;
  }

  // Holds a hearing of `topic` with the verdict forced (0 leaves it to the draw) and runs the
  // court until it leaves; `during` is called on every court frame.
  template <typename During>
  void Court(int topic, int verdict, During during) {
    g.negTopic = topic;
    g.negChar = warden;
    // ApplyVerdict records a warrant above 0 as the crime in preference to the topic, so the two
    // are set alike.
    if (topic > 0) g.gamWarrant = topic;
    GoTo(kScreenCourt, 0, 0);
    ASSERT_EQ(g.screen, kScreenCourt);
    // The bound turns a hearing that doesn't end into a failed assertion below instead of a test
    // that hangs.
    for (int f = 0; f < 4000 && g.screen == kScreenCourt; ++f) {
      // Rewritten before each frame that matches, ahead of that frame's ManagePromos. LeaveCourt
      // reads the sign alone: above 0 acquits, the rest convicts.
      if (verdict != 0 && g.negStage == 2 && g.promoPage == 2 && g.promoTim <= 0) g.negVerdict = verdict;
      during();
      RunFrames(g, 1);
    }
    ASSERT_EQ(g.screen, kScreenMap) << "the court leaves by the map";
    EXPECT_EQ(g.newScreen, kScreenGame);
  }
  void Court(int topic, int verdict) {
    Court(topic, verdict, [] {});
  }
  int user = 0, warden = 0;
};

TEST_F(CourtTest, AFirstSentencingPassesNoTimeAndLeavesTheEscortBesideTheNewInmate) {
  // Values a verdict would visibly change: halving would leave 3000 and 3500.
  g.charHealth[user] = 6000;
  g.charMind[user] = 7000;
  g.gamWarrant = 0;
  const int rep = g.charStat[user][1];
  Court(kFirstSentencing, 0);
  EXPECT_EQ(g.gamHours, 15);
  EXPECT_EQ(g.gamMins, 40);
  EXPECT_EQ(g.gamDay, 6);
  EXPECT_EQ(g.charHealth[user], 6000);
  EXPECT_EQ(g.charMind[user], 7000);
  EXPECT_EQ(g.charStat[user][1], rep);
  EXPECT_EQ(g.gamSentence, 20);
  EXPECT_EQ(g.charLocation[user], kMainHall);
  EXPECT_EQ(g.charX[user], 1022);
  EXPECT_EQ(g.charY[user], 220);
  EXPECT_EQ(g.gamOldLocation, 0);
  EXPECT_EQ(g.charLocation[warden], kMainHall);
  // The escort's side is drawn, so the distance is checked without its sign: he stands at 947 or
  // 1097, 75 from the user's 1022.
  EXPECT_EQ(std::abs(g.charX[warden] - g.charX[user]), 75);
  EXPECT_EQ(g.charY[warden], 245);
  EXPECT_EQ(g.charDir[warden], g.charX[warden] < g.charX[user] ? 1 : -1) << "the escort faces the user";
  EXPECT_EQ(g.charPromo[warden], 300);
  RunFrames(g, 12);
  EXPECT_EQ(g.screen, kScreenGame) << "the map hands over to the game scene";
  EXPECT_EQ(g.pChar[g.matchPlayer], user);
}

TEST_F(CourtTest, ATrialTakesTwelveHoursHighlightingTheClockAndAnyNewDay) {
  struct Case { int day, hours, minutes; int day2, hours2; bool dayLit; } cases[] = {
      {6, 15, 40, 7, 3, true}, {6, 9, 5, 6, 21, false}};
  // From 15 the twelve hours pass midnight and end at 3 on day 7; from 9 they end at 21 on the
  // same day. Minutes are untouched because time moves in whole hours.
  for (const Case& c : cases) {
    g.gamDay = c.day;
    g.gamHours = c.hours;
    g.gamMins = c.minutes;
    // Cleared for each case, or the day highlight lit by the first would still be on in the
    // second.
    g.gamClockHighlight = g.gamDayHighlight = 0;
    Court(1, 1);
    EXPECT_EQ(g.gamDay, c.day2);
    EXPECT_EQ(g.gamHours, c.hours2);
    EXPECT_EQ(g.gamMins, c.minutes);
    EXPECT_EQ(g.gamClockHighlight, 25);
    EXPECT_EQ(g.gamDayHighlight, c.dayLit ? 25 : 0);
  }
}

TEST_F(CourtTest, AMissionRunsOutDuringTheTwelveHoursOnlyIfItsDeadlineFallsInThem) {
  // PassHour steps the clock before comparing, so from 9 it tests hours 10 to 21. Deadlines at 21
  // and 14 are met and end the mission; 22 lies one hour past the hearing.
  struct Case { int ahead; int missionAfter; } cases[] = {{12, 0}, {5, 0}, {13, 3}};
  for (const Case& c : cases) {
    g.gamHours = 9;
    g.gamMission = 3;
    g.missionDeadline = (9 + c.ahead) % 24;
    Court(1, -1);
    EXPECT_EQ(g.gamMission, c.missionAfter) << c.ahead;
  }
}

TEST_F(CourtTest, TheVerdictDecidesWhereAndAsWhatTheUserComesBack) {
  struct Case {
    const char* what;
    int role, verdict;
    int place, roleAfter;
    bool newDayCount;
  };
  const Case cases[] = {
      {"an acquitted civilian goes to the yard", kRoleCivilian, 1, kYard, kRoleCivilian, false},
      {"an acquitted warden stays a warden", kRoleWarden, 1, kMainHall, kRoleWarden, false},
      {"an acquitted inmate", kRoleInmate, 1, kMainHall, kRoleInmate, false},
      {"a convicted civilian becomes an inmate", kRoleCivilian, -1, kMainHall, kRoleInmate, true},
      {"a convicted warden becomes an inmate", kRoleWarden, -1, kMainHall, kRoleInmate, true},
      {"a convicted inmate keeps his cell", kRoleInmate, -1, kMainHall, kRoleInmate, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.charRole[user] = c.role;
    g.charHome[user] = 3;
    g.charCell[user] = 7;
    g.gamDay = 6;
    // Twelve hours on is 20, short of midnight, so the day changes only if a new sentence resets
    // it to 1.
    g.gamHours = 8;
    g.gamSentence = c.role == kRoleInmate ? 20 : 0;
    g.charHealth[user] = 8000;
    g.charMind[user] = 4000;
    g.charStat[user][1] = 70;
    // The verdict gives the warden a conversation on a coin toss, so the checks below accept 0 as
    // well as the code.
    g.charPromo[warden] = 0;
    g.charHolding[user] = g.charSeat[user] = g.charPlatform[user] = 0;
    Court(9, c.verdict);
    EXPECT_EQ(g.charLocation[user], c.place);
    EXPECT_EQ(g.charRole[user], c.roleAfter);
    if (c.place == kYard) EXPECT_TRUE(g.charX[user] == 160 || g.charX[user] == 1525) << g.charX[user];
    else EXPECT_EQ(g.charX[user], 1022);
    EXPECT_EQ(g.charHealth[user], 4000);
    // Mind is halved to 2000 for both verdicts, and an acquittal then adds 2500.
    EXPECT_EQ(g.charMind[user], c.verdict > 0 ? 4500 : 2000);
    EXPECT_EQ(g.charStat[user][1], c.verdict > 0 ? 69 : 71);
    EXPECT_EQ(g.gamWarrant, 0);
    if (c.verdict < 0) {
      EXPECT_EQ(g.gamSentence, g.gamNewSentence);
      EXPECT_EQ(g.charCrime[user], 9) << "the charge becomes the user's crime";
      EXPECT_TRUE(g.charPromo[warden] == 0 || g.charPromo[warden] == 329);
    } else {
      EXPECT_TRUE(g.charPromo[warden] == 0 || g.charPromo[warden] == 330);
    }
    if (c.newDayCount) {
      EXPECT_EQ(g.gamDay, 1);
      EXPECT_TRUE(g.charHome[user] >= 1 && g.charHome[user] <= 4);
      EXPECT_TRUE(g.charCell[user] >= 1 && g.charCell[user] <= 12);
      EXPECT_GE(g.gamSentence, 2) << "the sentence runs on from day 1";
    } else {
      EXPECT_EQ(g.gamDay, 6);
      EXPECT_EQ(g.charHome[user], 3);
      EXPECT_EQ(g.charCell[user], 7);
    }
  }
}

TEST_F(CourtTest, TheUserStandsEitherSideAndTheJudgeTurnsToWhoeverHeAddresses) {
  int left = 0, right = 0, judgeLeft = 0, judgeRight = 0;
  for (int run = 0; run < 8; ++run) {
    // Fixed seeds make the eight draws repeatable while varying who stands where and which way the
    // judge first faces.
    g.rng.Seed(900 + run);
    bool turnedBothWays = false;
    int firstDir = 0;
    Court(1, 1, [&] {
      // Set-up places the judge 11 to the side and the first frame moves him to 8, so earlier
      // calls would fail the checks below.
      if (g.screen != kScreenCourt || g.gotim < 2) return;
      const int me = g.matchPlayer;
      EXPECT_EQ(g.pChar[me], user);
      EXPECT_EQ(g.pChar[g.negVisitor], warden);
      EXPECT_EQ(g.pChar[3], g.no_chars);
      // Holds while optTV is 0 or less; otherwise both parties stand 25 further in.
      EXPECT_DOUBLE_EQ(g.pX[me], (me == 1 ? 50 : 550) * g.resX);
      // The judge and his chair sit to the side he faced as the frame began.
      const double judge = g.pX[3] / g.resX - 300, chair = g.display.x[g.gChair[3]] / g.resX - 300;
      EXPECT_DOUBLE_EQ(std::abs(judge), 8);
      // Dividing by 8 leaves the judge's direction, 1 or -1, which must also be the chair's.
      EXPECT_DOUBLE_EQ(chair, judge / 8 * 11);
      // The frame counter passes 2 once in a hearing, so each run is counted once.
      if (g.gotim == 2) {
        (me == 1 ? left : right)++;
        firstDir = g.pDir[3];
      }
      if (g.pDir[3] != firstDir) turnedBothWays = true;
    });
    (firstDir > 0 ? judgeRight : judgeLeft)++;
    EXPECT_TRUE(turnedBothWays) << "the judge turns from one party to the other";
  }
  EXPECT_GT(left, 0);
  EXPECT_GT(right, 0);
  EXPECT_GT(judgeLeft, 0);
  EXPECT_GT(judgeRight, 0);
}

TEST_F(CourtTest, AUserArrestedHoldingOrSeatedArrivesEmptyHandedOnTheFloor) {
  // All start above 0, so the zeros expected afterwards show that PlaceUser cleared them.
  g.charHolding[user] = 3;
  g.charCarrying[user] = 2;
  g.charSeat[user] = 4;
  g.charPlatform[user] = 1004;
  g.charAnim[user] = 4;
  Court(3, 1);
  EXPECT_EQ(g.charHolding[user], 0);
  EXPECT_EQ(g.charCarrying[user], 0);
  EXPECT_EQ(g.charSeat[user], 0);
  EXPECT_EQ(g.charPlatform[user], 0);
  EXPECT_EQ(g.charAnim[user], 0);
}

}  // namespace
