/*
 * Checks the conversation engine by playing it frame by frame: a test starts a number with
 * TriggerPromo, sets inputs on the shared Game state g, calls ManagePromos and reads back the
 * timer, page, stage, answer and colours. Further tests call the helpers around it directly, for
 * pending conversations, relationships, names, charges, gangs and the speech bubble. The fixture
 * is built anew for each test, but the rows of a table inside one test share g, so those loops set
 * or clear what a previous row could leave behind. Frame counts are exact, so a change to the page
 * clock's constants shows up here as a different number.
 */
#include "characters/roster_store.h"
#include "conversations/conversations.h"

#include <gtest/gtest.h>

#include <cmath>

#include "characters/crime_words.h"
#include "characters/gang_looks.h"
#include "characters/limb_table.h"
#include "characters/pose_library.h"
#include "characters/relationships.h"
#include "conversations/conversation_test_cast.h"
#include "conversations/speech.h"
#include "objects/object_tables.h"
#include "players/status_test_fixture.h"
#include "shell/display_objects.h"
#include "shell/screens.h"

namespace {

// 199 lies inside the valid range of numbers, so it starts and is stamped like a written one; it
// has no script to run.
constexpr int kBadCompany = 162, kArrest = 310, kUnwritten = 199;

// Player 1 the user, player 2 a computer inmate who speaks to it, player 3 an onlooker.
struct ConversationTest : StatusTest {
  // The base fixture goes first because the cast is written into the game it prepares. The bubble
  // is not loaded here, so promoY is set by hand: TakeAnswer measures the two click bands from it.
  void SetUp() override {
    StatusTest::SetUp();
    CastSixInmates(g);
    g.promoY = static_cast<int>(355 * g.resY);
  }

  // Runs frames until the conversation ends or `limit` frames pass; the frames run.
  int RunToEnd(int limit = 2000) {
    // The limit keeps a conversation that never ends from hanging the test; the count returned
    // then equals the limit.
    int frames = 0;
    while (g.matchPromo != 0 && frames < limit) {
      ManagePromos(g);
      ++frames;
    }
    return frames;
  }

  // Starts 162 about character 4 and runs it to its choice, with the options up past the
  // frames that take no answer.
  void ReachChoice() {
    // The parameter must be in place before TriggerPromo, which reads it once, while filling the
    // actors, to find the third party.
    g.charPromoVariable[2] = 4;
    TriggerPromo(g, 2, 1, kBadCompany);
    for (int f = 0; f < 400 && g.negStage != 1; ++f) ManagePromos(g);
    ASSERT_EQ(g.negStage, 1);
    // NextStage puts the timer at -10, so twenty frames bring it to 10. TakeAnswer is called only
    // above 10, which makes the caller's next frame, at 11, the first that counts. A failed ASSERT
    // leaves this helper only; the calling test goes on.
    for (int f = 0; f < 20; ++f) ManagePromos(g);
    ASSERT_EQ(g.promoTim, 10) << "the next frame is the first to take an answer";
  }
};

TEST_F(ConversationTest, AOnePageStatementLasts122FramesAndMostOfThemShowItsLine) {
  g.gamWarrant = 1;
  TriggerPromo(g, 2, 1, kArrest);
  EXPECT_EQ(g.promoTim, -10);
  int shown = 0, frames = 0;
  while (g.matchPromo != 0 && frames < 500) {
    ManagePromos(g);
    ++frames;
    if (!g.promoLineA.empty()) ++shown;
  }
  // The timer climbs from -10 and passes 100 on frame 111, which turns the page and sets it back
  // to -10. Eleven more frames bring page two to timer 1, where the conversation ends: 111 + 11 =
  // 122. The line shows while the timer is 1 to 100, hence the 100 frames below.
  EXPECT_EQ(frames, 122);
  EXPECT_EQ(shown, 100);
  EXPECT_EQ(g.go, 99);
  // The quiet time is set at the start and stands still while a number runs. The frame that ends
  // the conversation does not count it down either, since ManagePromos looks for a running number
  // at its beginning.
  EXPECT_EQ(g.promoDelay, 100);
  ManagePromos(g);
  EXPECT_EQ(g.promoDelay, 99) << "the quiet time counts down once none runs";
}

TEST_F(ConversationTest, ANumberWithoutAScriptEndsOnItsFirstFrame) {
  TriggerPromo(g, 2, 1, kUnwritten);
  // RunScript clears the number when it gets no script, and the end of the same ManagePromos call
  // then resets the speaker, so one frame does both.
  EXPECT_EQ(RunToEnd(), 1);
  EXPECT_EQ(g.promoFoc, 0);
}

TEST_F(ConversationTest, SkipsAddHalfAPageButNeverTurnMoreThanOne) {
  struct Case {
    const char* what;
    int page, tim, keytim;
    int click, exit, keys;
    int expectTim, expectPage;
  };
  // A skip adds 50 per input, but the sum is capped at 100 up to timer 50 and at 101 beyond it,
  // and only 101 turns the page. So 1 + 100 stops at 100 and the page stays, while 51 + 100 stops
  // at 101 and turns it, leaving the timer at -10. The cap also means that three inputs at 60
  // cannot carry over into the next page.
  const Case cases[] = {
      {"exit counts as soon as the text shows", 1, 1, 0, 0, 1, 0, 51, 1},
      {"a click is held back on the first line", 1, 10, 0, -1, 0, 0, 10, 1},
      {"a click counts once the line has been up", 1, 30, 0, -1, 0, 0, 80, 1},
      {"on a later page a click counts at once", 2, 1, 0, -1, 0, 0, 51, 2},
      {"the debounce holds a skip back", 1, 30, 3, 0, 1, 0, 30, 1},
      {"three inputs turn one page only", 1, 60, 0, -1, 1, 1, -10, 2},
      {"two inputs on a first text frame leave the page up", 2, 1, 0, -1, 1, 0, 100, 2},
      {"three inputs before the half-page mark leave it up", 1, 50, 0, -1, 1, 1, 100, 1},
      {"past the mark two inputs turn it", 1, 51, 0, -1, 1, 0, -10, 2},
  };
  for (const Case& c : cases) {
    TriggerPromo(g, 2, 1, kBadCompany);
    g.promoPage = c.page;
    // ManagePromos advances the timer before it looks at skips, so starting one lower makes the
    // inputs meet exactly the timer the row names.
    g.promoTim = c.tim - 1;
    // A counted skip leaves keytim at 5, which would block the next row's inputs if it were not
    // set again here.
    g.keytim = c.keytim;
    // A skip is a click value of -1, whereas the choice answers to a positive one.
    g.cClick = c.click;
    g.cExit = c.exit;
    g.keyA = c.keys;
    ManagePromos(g);
    EXPECT_EQ(g.promoTim, c.expectTim) << c.what;
    EXPECT_EQ(g.promoPage, c.expectPage) << c.what;
    g.cExit = g.keyA = g.cClick = 0;
  }
}

// Each frame's inputs give one answer, the last that applies, with one sound.
TEST_F(ConversationTest, TheChoiceTakesItsAnswerFromEachInput) {
  struct Case {
    const char* what;
    int pointerY;  // design units of the bubble, 0 no click
    int exit, mental, pad, padDown, padB;
    int expect;
    const char* sound;
  };
  // In design units the lines are centred at 339 and 371 and answer 23 either way, so their bands
  // are 316 to 362 and 348 to 394. Between 348 and 362 both would match and the lower line is
  // tested first: 360 and 349 both say no, although 349 is nearer the upper line.
  const Case cases[] = {
      {"a click on the upper line says yes", 355 - 16, 0, 0, 0, 0, 0, 1, "BrowseSound"},
      {"a click on the lower line says no", 355 + 16, 0, 0, 0, 0, 0, -1, "BrowseSound"},
      {"where the lines' bands overlap the lower wins, once", 355 + 5, 0, 0, 0, 0, 0, -1, "BrowseSound"},
      {"the overlap's upper edge answers once too", 355 - 6, 0, 0, 0, 0, 0, -1, "BrowseSound"},
      {"exit says no", 0, 1, 0, 0, 0, 0, -1, "BackSound"},
      {"a mental break says no", 0, 0, 1, 0, 0, 0, -1, "BrowseSound"},
      {"the pad's cursor on the lower line says no", 0, 0, 0, 1, 1, 0, -1, "BrowseSound"},
      {"the pad confirms the upper line by default", 0, 0, 0, 1, 0, 0, 1, "BrowseSound"},
      {"the pad's B says no on the upper line", 0, 0, 0, 0, 0, 1, -1, "BackSound"},
      {"the pad's B overrides its A", 0, 0, 0, 1, 0, 1, -1, "BackSound"},
      {"a click then exit: exit stands", 355 - 16, 1, 0, 0, 0, 0, -1, "BackSound"},
  };
  // The back sound gets a name of its own so that the test can tell which input's sound was
  // played.
  g.sBack = "BackSound";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.optGamepad = c.pad || c.padB ? 1 : -1;
    // The inputs are set only after the choice is reached. Exit or a pad button held during the
    // opening pages would count as a skip and change the run up to it.
    ReachChoice();
    g.pMental[1] = c.mental;
    g.cExit = c.exit;
    if (c.pointerY > 0) {
      g.cClick = 1;
      g.cPointerX = g.screenWidth / 2;
      g.cPointerY = static_cast<int>(c.pointerY * g.resY);
    }
    g.padDown[1] = c.padDown;
    g.padButtonA[1] = c.pad;
    g.padButtonX[1] = c.padB;
    // Just the two answer sounds are counted, because moving the pad's cursor plays a click as
    // well. A rise of exactly one shows that two inputs in one frame still give a single answer.
    const int before = platform.soundsPlayed("BrowseSound") + platform.soundsPlayed("BackSound");
    ManagePromos(g);
    EXPECT_EQ(g.negVerdict, c.expect);
    EXPECT_EQ(platform.soundsPlayed("BrowseSound") + platform.soundsPlayed("BackSound"), before + 1);
    EXPECT_EQ(platform.sounds.back().first, c.sound);
    // Inputs left set would skip through the opening pages of the next row's conversation.
    g.cExit = g.cClick = g.pMental[1] = 0;
    g.padDown[1] = g.padButtonA[1] = g.padButtonX[1] = 0;
    g.matchPromo = 0;
  }
}

TEST_F(ConversationTest, AMouseAnswerStandsFifteenFramesBlackBesideGreyThenTheReplyRuns) {
  ReachChoice();
  EXPECT_EQ(g.promoLineA, g.optionA);
  EXPECT_EQ(g.promoLineB, g.optionB);
  EXPECT_EQ(g.promoColourA, 0x999999) << "both options grey until answered";
  EXPECT_EQ(g.promoColourB, 0x999999);
  EXPECT_EQ(g.promoFoc, 1) << "the choice falls to the user";
  g.cClick = 1;
  g.cPointerX = g.screenWidth / 2;
  g.cPointerY = static_cast<int>((355 - 16) * g.resY);
  ManagePromos(g);
  g.cClick = 0;
  EXPECT_EQ(g.negVerdict, 1);
  EXPECT_EQ(g.promoColourA, 0);
  EXPECT_EQ(g.promoColourB, 0x999999);
  int frames = 0;
  while (g.negStage == 1 && frames < 100) {
    ManagePromos(g);
    ++frames;
  }
  // The answer sets the timer back to 1 on its own frame, and the stage moves on once the timer is
  // above 15. Fifteen further frames take it from 1 to 16.
  EXPECT_EQ(frames, 15);
  // The friendship is set just before the reply runs, so the -1 found afterwards can only come
  // from the reply.
  g.charRelationship[1][4] = g.charRelationship[4][1] = 1;
  RunToEnd();
  EXPECT_EQ(g.charRelationship[1][4], -1) << "the yes reply's effects follow";
}

TEST_F(ConversationTest, StampsCoverLinkedNumbersAndHoldTwelveGameHours) {
  g.gamHours = 10;
  TriggerPromo(g, 2, 1, 172);
  // 171 to 174 and 181 to 184 form one group, so starting 172 stamps all eight with 3 * 24 + 10 =
  // 82. 175 lies just outside the first run and stays unstamped.
  for (int n : {171, 172, 173, 174, 181, 182, 183, 184}) EXPECT_EQ(g.promoUsed[n], 3 * 24 + 10) << n;
  EXPECT_EQ(g.promoUsed[175], kPromoNeverUsed);
  g.matchPromo = 0;
  TriggerPromo(g, 2, 1, 327);
  EXPECT_EQ(g.promoUsed[322], 3 * 24 + 10);
  g.matchPromo = 0;

  // Hour 21 encodes to 93, still below 82 + 12 = 94. At hour 22 the time is 94, which is no longer
  // below it, so the window closes exactly twelve hours on.
  g.gamHours = 21;
  RiskPromo(g, 5, 171, 0, 0);
  EXPECT_EQ(g.charPromo[5], 0) << "eleven hours on, the tip is still too fresh";
  g.gamHours = 22;
  RiskPromo(g, 5, 171, 0, 0);
  EXPECT_EQ(g.charPromo[5], 171);

  // Day 1 at hour 22 encodes to 46, earlier than the clock last seen, so the stamps are wiped.
  // Without that, 172 would stay blocked until hour 94 came round again.
  g.gamDay = 1;  // a new career sets the clock back
  g.charPromo[5] = 0;
  RiskPromo(g, 5, 172, 0, 0);
  EXPECT_EQ(g.charPromo[5], 172) << "stamps from a later day are forgotten";
}

TEST_F(ConversationTest, CourtConversationsStampNothingAndKeepTheQuietTime) {
  g.screen = kScreenCourt;
  g.promoDelay = 7;
  // Outside the game scene TriggerPromo resets the page and stage but returns before stamping the
  // number or setting the quiet time.
  TriggerPromo(g, 0, 0, 9);
  EXPECT_EQ(g.promoUsed[9], kPromoNeverUsed);
  EXPECT_EQ(g.promoDelay, 7);
}

TEST_F(ConversationTest, RiskPromoSparesTheSpeakersAndAnyoneAlreadyWaiting) {
  TriggerPromo(g, 2, 1, kBadCompany);
  // Characters 2 and 1 are the speaker and addressee of the running conversation, so neither may
  // be given another; character 4 takes no part and can be.
  RiskPromo(g, 2, 120, 0, 0);
  RiskPromo(g, 1, 120, 0, 0);
  RiskPromo(g, 4, 120, 6, 0);
  EXPECT_EQ(g.charPromo[2], 0);
  EXPECT_EQ(g.charPromo[1], 0);
  EXPECT_EQ(g.charPromo[4], 120);
  EXPECT_EQ(g.charPromoVariable[4], 6);
  RiskPromo(g, 4, 121, 0, 0);
  EXPECT_EQ(g.charPromo[4], 120) << "one pending conversation at a time";
}

TEST_F(ConversationTest, RiskPromoTakesOneTimeInTwiceTheChance) {
  for (const int chance : {1, 2, 10, 100}) {
    SCOPED_TRACE(chance);
    constexpr int kTries = 40000;
    int taken = 0;
    for (int t = 0; t < kTries; ++t) {
      // A character with a conversation already waiting takes no new one, so the slot is emptied
      // before each try to keep the tries independent.
      g.charPromo[4] = 0;
      RiskPromo(g, 4, 120, 0, chance);
      taken += g.charPromo[4] == 120;
    }
    // One in twice the chance gives 20000 takings for chance 1 and 200 for chance 100. The square
    // root of the expected count is at least the standard deviation, so four of them leave room
    // for ordinary luck: about 57 either way around 200.
    const double expected = kTries / (2.0 * chance);
    EXPECT_NEAR(taken, expected, 4 * std::sqrt(expected) + 1);
  }
}

TEST_F(ConversationTest, AThirdPartyIsNamedOnlyWhenTheParameterIsACharacter) {
  g.charPromoVariable[2] = 4;
  TriggerPromo(g, 2, 1, kBadCompany);
  EXPECT_EQ(g.promoChar[3], 4);
  EXPECT_FALSE(g.promoName[3].empty());
  EXPECT_TRUE(platform.HasTrace("3rd pary=4"));
  g.matchPromo = 0;
  // 1005 is beyond the six characters, so it names nobody. The earlier run left character 4 as
  // third party, which makes this second start prove that the leftover is cleared.
  g.charPromoVariable[2] = 1005;
  TriggerPromo(g, 2, 1, kBadCompany);
  EXPECT_EQ(g.promoChar[3], 0);
  EXPECT_EQ(g.promoActor[3], 0);
  EXPECT_TRUE(g.promoName[3].empty());
}

TEST_F(ConversationTest, ACallWithoutASpeakerHangsUpWhenThePhoneIsLetGo) {
  // Slot 0 leaves the call without a speaker, and numbers from 400 up then need the user to hold a
  // mobile or pay phone. The check is made on the first frame too, so one frame is enough to end
  // the call.
  TriggerPromo(g, 0, 1, 450);
  ManagePromos(g);
  EXPECT_EQ(g.matchPromo, 0);
  EXPECT_EQ(g.promoFoc, 0);
}

TEST_F(ConversationTest, RevisePromosTestsTheNumberHeldWhenItStarts) {
  struct Case {
    const char* what;
    int promo, variable;
    int delay, carrying, seat, warrant, wardenSpeaker, hours;
    int expect;
  };
  // An expected 0 means the pending conversation is dropped, the same number that it is kept, and
  // another number that it is turned into that one.
  const Case cases[] = {
      {"the quiet time drops an inmate's talk", 120, 5, 1, 0, 0, 0, 0, 12, 0},
      {"the quiet time spares a release", 317, 0, 1, 0, 0, 0, 0, 12, 317},
      {"a mission reminder is no inmate's talk", 560, 0, 1, 0, 0, 0, 0, 12, 560},
      {"putting the item down turns the warning", 322, 1003, 0, 0, 0, 0, 0, 12, 327},
      {"a dropped warning still comes back by rule ten", 322, 1003, 1, 0, 0, 0, 0, 12, 327},
      {"standing up turns the seat talk", 132, 1003, 0, 0, 0, 0, 0, 12, 327},
      {"still seated keeps it", 132, 1003, 0, 0, 2, 0, 0, 12, 132},
      {"a night round by day is dropped", 309, 0, 0, 0, 0, 0, 1, 12, 0},
      {"a night round at night stays", 309, 0, 0, 0, 0, 0, 1, 23, 309},
      {"a wanted user hears nothing else from a warden", 309, 0, 0, 0, 0, 1, 1, 23, 0},
      {"a grudge about oneself is dropped", 120, 1, 0, 0, 0, 0, 0, 12, 0},
      {"a grudge about someone else stays", 120, 5, 0, 0, 0, 0, 0, 12, 120},
      {"a mourning for the living is dropped", 153, 5, 0, 0, 0, 0, 0, 12, 0},
  };
  for (const Case& c : cases) {
    // Every condition a row names is written again for each row, because RevisePromos changes the
    // pending number and the rows share one game.
    g.promoDelay = c.delay;
    g.pCarrying[1] = c.carrying;
    g.pSeat[1] = c.seat;
    g.no_items = 3;
    g.gamWarrant = c.warrant;
    g.charRole[2] = c.wardenSpeaker ? kRoleWarden : kRoleInmate;
    g.gamHours = c.hours;
    g.charPromo[2] = c.promo;
    g.charPromoVariable[2] = c.variable;
    RevisePromos(g, 2, 1);
    EXPECT_EQ(g.charPromo[2], c.expect) << c.what;
  }
}

TEST_F(ConversationTest, RevisePromosDropsWhatStartedLatelyByItsOwnWindow) {
  g.gamHours = 10;
  // The time now is 82. 190 started at 80, and with a window of one hour 82 is past 81, so it is
  // kept; 150 started at 72, and with twelve hours 82 is still below 84, so it is dropped.
  g.promoUsed[190] = 3 * 24 + 8;
  g.promoUsed[150] = 3 * 24 + 0;
  g.pHolding[1] = 1;
  g.no_weaps = 1;
  g.weapType[1] = 5;
  g.weapStockID[1] = 9;
  g.charPromo[2] = 190;
  g.charPromoVariable[2] = 1009;
  RevisePromos(g, 2, 1);
  EXPECT_EQ(g.charPromo[2], 190) << "the weapon talk waits one hour only";
  g.charPromo[2] = 150;
  RevisePromos(g, 2, 1);
  EXPECT_EQ(g.charPromo[2], 0) << "most talk waits twelve";
}

TEST_F(ConversationTest, RelationshipsChangeBothWaysAndOnlookersReact) {
  // On the game screen a friendship never lowers a partnership, enmity always applies.
  g.charRelationship[1][2] = g.charRelationship[2][1] = 2;
  ChangeRelationship(g, 1, 2, 1);
  EXPECT_EQ(g.charRelationship[2][1], 2);
  ChangeRelationship(g, 2, 1, -1);
  EXPECT_EQ(g.charRelationship[1][2], -1);
  EXPECT_EQ(g.charRelationship[2][1], -1);

  // Every onlooker hates the subject (2) and likes the user: each is told to take the user's side.
  for (int c = 3; c <= g.no_chars; ++c) {
    g.charRelationship[c][2] = -1;
    g.charRelationship[c][1] = 1;
  }
  platform.traces.clear();
  // Onlookers react by chance, so the change is repeated eight times and the check below asks for
  // at least one reaction instead of a fixed number. Whoever does react must carry 162 about
  // character 2.
  for (int n = 0; n < 8; ++n) ChangeRelationship(g, 1, 2, 1);
  EXPECT_TRUE(platform.HasTrace("Risking relationship responses to char=1 vs v=2 (1)"));
  int askers = 0;
  for (int c = 3; c <= g.no_chars; ++c) {
    if (g.charPromo[c] == 0) continue;
    EXPECT_EQ(g.charPromo[c], 162);
    EXPECT_EQ(g.charPromoVariable[c], 2);
    ++askers;
  }
  EXPECT_GE(askers, 1);

  // Neither party the user's: nobody reacts. Off the game screen any value stands, silently.
  for (int c = 1; c <= g.no_chars; ++c) g.charPromo[c] = 0;
  ChangeRelationship(g, 3, 4, 1);
  g.screen = kScreenSave;
  ChangeRelationship(g, 1, 5, 0);
  for (int c = 1; c <= g.no_chars; ++c) EXPECT_EQ(g.charPromo[c], 0) << c;
}

TEST_F(ConversationTest, NamesFollowWhoIsSpeaking) {
  g.charRole[6] = kRoleWarden;
  // A name can be drawn from several forms, so one call would prove little; the rules must hold on
  // repeated draws.
  for (int n = 0; n < 20; ++n) {
    EXPECT_EQ(GetPromoName(g, 2, 6), "Officer Hale");
    EXPECT_EQ(GetPromoName(g, 0, 3), "Lou Carver") << "nobody speaking: the full name";
    // Character 2 shares character 1's cell for this one check and gets its own back afterwards,
    // so the next round starts from the same cast.
    g.charCell[2] = g.charCell[1];
    EXPECT_NE(GetPromoName(g, 2, 1), "B-01") << "a cell mate never uses the number";
    g.charCell[2] = 2;
  }
}

TEST_F(ConversationTest, BubbleLinesShrinkPastTheirBudgetAndAnEmptyLineKeepsTheDefault) {
  // The results fit 20 * budget / length once a line is over its budget: 20 * 50 / 100 = 10. A
  // line of exactly 50 is still full size, and an empty one must not lead to a division by zero.
  EXPECT_EQ(BubbleLineSize(std::string(100, 'a'), 50), 10);
  EXPECT_EQ(BubbleLineSize(std::string(50, 'a'), 50), 20);
  EXPECT_EQ(BubbleLineSize("", 50), 20);
}

TEST_F(ConversationTest, TheGesturePoolIsDrawnWithinItsLength) {
  for (int n = 0; n < 300; ++n) {
    GetNewPromoGesture(g);
    // 0 is a valid draw, meaning no gesture; anything else has to be in the pool. Many draws are
    // made so that an index past either end would be likely to show.
    bool known = g.promoGesture == 0;
    for (int e : kGesturePool) known = known || e == g.promoGesture;
    EXPECT_TRUE(known) << g.promoGesture;
  }
}

TEST_F(ConversationTest, MakeSpeechNeverCutsALongerTauntShort) {
  g.promoGesture = 0;
  MakeSpeech(g, 2, 1, 3, 0);
  EXPECT_EQ(g.pTaunt[2], 0) << "no gesture with none drawn";
  EXPECT_EQ(g.pEyes[2], 3);
  EXPECT_EQ(g.pFoc[1], 2);
  // With 30 frames left the taunt under way keeps its own frame, -7, and the requested -4 is
  // ignored. With 1 left it is as good as over, and -4 takes its place.
  g.pTaunt[2] = 30;
  g.pTauntFrame[2] = -7;
  MakeSpeech(g, 2, 1, 1, -4);
  EXPECT_EQ(g.pTauntFrame[2], -7);
  g.pTaunt[2] = 1;
  MakeSpeech(g, 2, 1, 1, -4);
  EXPECT_EQ(g.pTauntFrame[2], -4);
}

TEST_F(ConversationTest, StoredPendingConversationsAreCheckedWhenReadBack) {
  struct Case {
    int promo, variable, expectPromo, expectVariable;
  };
  // A number in the unused 200s, above 699 or below 0 is dropped together with its parameter. A
  // valid number survives a bad parameter, which alone becomes 0: 99 is beyond the cast of six and
  // -6 is negative, while 1017 is kept for 103.
  const Case cases[] = {{250, 3, 0, 0}, {5000, 0, 0, 0}, {-4, 2, 0, 0}, {120, 99, 120, 0},
                        {103, 1017, 103, 1017}, {103, -6, 103, 0}, {159, 4, 159, 4}};
  for (const Case& c : cases) {
    g.charPromo[3] = c.promo;
    g.charPromoVariable[3] = c.variable;
    ValidatePendingPromo(g, 3);
    EXPECT_EQ(g.charPromo[3], c.expectPromo) << c.promo;
    EXPECT_EQ(g.charPromoVariable[3], c.expectVariable) << c.promo;
  }
}

TEST_F(ConversationTest, ChargesNameWhatTheyAreAbout) {
  LoadCrimeWords(g);
  LoadGangNames(g);
  g.charRole[6] = kRoleWarden;
  // What the second argument refers to depends on the charge: a character for 9 and 13, a gang for
  // 2, and nothing for 5, where the 3 is ignored. An unknown charge such as 120 gives an empty
  // text.
  EXPECT_EQ(ChargeWords(g, 9, 3), "assault on Lou Carver");
  EXPECT_EQ(ChargeWords(g, 13, 6), "murder of Officer Hale");
  EXPECT_EQ(ChargeWords(g, 2, 4), "conspiracy with One Eye Open");
  EXPECT_EQ(ChargeWords(g, 9, 500), "assault") << "a victim out of range names nobody";
  EXPECT_EQ(ChargeWords(g, 5, 3), "escaping");
  EXPECT_EQ(ChargeWords(g, 120, 0), "");
}

TEST_F(ConversationTest, JoiningAndLeavingAGangInTheScene) {
  // The user's player is redressed as it joins, so its figure needs the limbs and poses.
  LoadLimbs(g);
  SizeFrames(g, 2000);
  LoadGangNames(g);
  for (int c = 2; c <= 3; ++c) g.charGang[c] = 4;
  g.charGang[5] = 6;
  // Morale is held both on the roster character and on the player in the scene. Both start at
  // 9500, near the top, so that the gain from joining has to be cut off at 10000 in each.
  g.charMind[1] = 9500;
  g.pMind[1] = 9500;
  const int rep = g.charStat[1][1];
  JoinGang(g, 1, 4);
  EXPECT_EQ(g.charGang[1], 4);
  EXPECT_EQ(g.charRelationship[2][1], 1);
  EXPECT_EQ(g.charRelationship[1][3], 1);
  EXPECT_EQ(g.charStat[1][1], rep + 1);
  EXPECT_EQ(g.charMind[1], 10000) << "morale tops out";
  EXPECT_EQ(g.pMind[1], 10000) << "and the player in the scene feels it";

  // Switching: the old gang's members turn on the user and come to have a word.
  g.charPromo[3] = 141;
  // Character 1 moves straight from gang 4 to gang 6. The members left behind change their view of
  // the deserter, but not the reverse, so the two directions of one relationship differ
  // afterwards.
  JoinGang(g, 1, 6);
  EXPECT_EQ(g.charRelationship[2][1], -1);
  EXPECT_EQ(g.charRelationship[1][2], 1) << "the deserter's own view stands";
  EXPECT_EQ(g.charPromo[2], 129);
  EXPECT_EQ(g.charPromo[3], 141) << "one already waiting keeps its own";
  EXPECT_EQ(g.pAnger[2], 1);
  EXPECT_EQ(g.pAnger[3], 1);

  // Expelled during the gang's own conversation: nobody is sent to confront.
  g.charPromo[5] = 0;
  // Gang 0 means leaving without joining another. With 130 running, the old gang's member still
  // turns hostile but gets no pending conversation, unlike character 2 after the switch above.
  g.matchPromo = 130;
  JoinGang(g, 1, 0);
  EXPECT_EQ(g.charGang[1], 0);
  EXPECT_EQ(g.charRelationship[5][1], -1);
  EXPECT_EQ(g.charPromo[5], 0);
}

}  // namespace

namespace {

TEST_F(ConversationTest, ThePointerFollowsTheTalkerAndStopsAtTheBubblesEnds) {
  RegisterSpeechArt(g.assets);
  g.gSpeech = AddSprite(g, "SpeechBubble");
  const int mouth = ChildPart(g, g.gSpeech, "Mouth");
  struct Case {
    double x;
    double expect;
  };
  // The expected values fit a centre of 600 and a scale of 2: (800 - 600) / 2 = 100. A talker at 5
  // would give -297.5 and one at 1195 would give 297.5, and both are held at 245 from the middle.
  for (const Case& c : {Case{600 + 100 * 2, 100}, Case{5, -245}, Case{1195, 245}}) {
    g.pX[2] = c.x;
    g.camX = 0;
    g.promoFoc = 2;
    g.promoLineA = "Oi.";
    DisplayPromo(g);
    EXPECT_DOUBLE_EQ(g.display.x[mouth], c.expect) << c.x;
  }
}

}  // namespace

namespace {

// The bubble sits at the foot of the 600 x 400 design space, scaled with the stage; only the game
// scene gets the loudspeaker icon.
TEST_F(ConversationTest, TheBubbleSitsAtTheFootOfTheStageAndOnlyTheGameSceneGetsTheIcon) {
  RegisterSpeechArt(g.assets);
  struct Case {
    int width, height, tv, screen;
    double x, y, scaleX;
    bool icon;
  } const cases[] = {
      {600, 400, 0, kScreenGame, 300, 355, 1, true},
      {1200, 800, 0, kScreenGame, 600, 710, 2, true},
      {600, 400, 1, kScreenGame, 300, 350, 0.95, true},
      {600, 400, 0, kScreenCourt, 300, 355, 1, false},
  };
  for (const Case& c : cases) {
    // The stage size and its scale are set together, since the expected places follow both: at
    // 1200 x 800 the scale is 2 and the bubble's height becomes 355 * 2 = 710. The television
    // setting lifts it to 350 and narrows it to 0.95.
    g.screenWidth = c.width;
    g.screenHeight = c.height;
    g.resX = c.width / 600.0;
    g.resY = c.height / 400.0;
    g.optTV = c.tv;
    g.screen = c.screen;
    // Cleared so that the court row, which expects no icon, cannot see the handle left by the game
    // scene before it.
    g.gTanoy = 0;
    LoadSpeechBubble(g);
    const int b = g.gSpeech;
    EXPECT_EQ(g.promoX, c.x) << c.width << " tv " << c.tv;
    EXPECT_EQ(g.promoTX, g.promoX);
    EXPECT_DOUBLE_EQ(g.display.x[b], c.x);
    EXPECT_DOUBLE_EQ(g.display.y[b], c.y);
    EXPECT_DOUBLE_EQ(g.display.scaleX[b], c.scaleX);
    EXPECT_DOUBLE_EQ(g.display.scaleY[b], c.height / 400.0);
    EXPECT_EQ(g.display.frame[b], 1);
    EXPECT_FALSE(g.display.visible[b]) << "hidden until a conversation starts";
    EXPECT_EQ(g.gTanoy > 0, c.icon) << "screen " << c.screen;
    if (c.icon) {
      EXPECT_DOUBLE_EQ(g.display.x[g.gTanoy], -5 * g.resX);
      EXPECT_FALSE(g.display.visible[g.gTanoy]);
    }
  }
}

}  // namespace
