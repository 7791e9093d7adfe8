/*
 * Drives the game scene through whole frames and checks what each leaves in the shared state `g`
 * and on the recording platform: sounds, traces and frame rate. A test first enters a scene, which
 * fills the player slots and sets `g.matchPlayer`, then writes the clock, role or conversation it
 * needs and runs frames. The schedule tests instead call ScheduledEvents directly, so no frame
 * moves the clock under them. Sound and trace counts run on through a test, so checks on them
 * compare with a count taken just before.
 */
#include "shell/game_scene.h"

#include <gtest/gtest.h>

#include <vector>

#include "characters/started_cast_fixture.h"
#include "shell/art/game_scene_art.h"
#include "shell/screens.h"
#include "shell/stores.h"

namespace {

// Higher than every inmate number used in the population cases, so the user is never among the
// first characters the share picks and has to be added on its own.
constexpr int kUser = 40;

// Enter a scene before touching anything indexed by `g.matchPlayer`: set-up is what finds the
// user's slot.
struct GameSceneTest : StartedCastTest {
  void SetUp() override {
    StartedCastTest::SetUp();
    PlayAsInmate(kUser);
  }

  // Opens a scene in `location` holding the user's character alone.
  void EnterScene(int location) {
    // A failed ASSERT here returns from this helper only; the calling test goes on.
    EnterSceneAlone(kUser, location);
    ASSERT_EQ(g.screenHandler, &GameScreen);
  }

  // Opens a scene and runs its first frames, after which the scene takes presses.
  void EnterAndSettle(int location) {
    EnterScene(location);
    RunFrames(g, 11);
  }

  int Blackout() const { return g.gBlackout; }
  bool Shown(int h) const { return ValidHandle(g.display, h) && g.display.visible[h]; }
  // What MenuCycle reports for a press on a pause entry; the screen acts on it next frame.
  void PressEntry(int box) { g.menuClicked[box] = 1; }
  // A tap of the pause key for one frame.
  void TapPause() {
    // The key goes up after its single frame, so the frames that follow do not see it held and
    // toggle the pause again.
    g.keyP = 1;
    RunFrames(g, 1);
    g.keyP = 0;
  }
  // The clock text sits in the slot just after the menu's texts and the day text in the one after
  // that. Both are worked out at each call because `menuTextCount` belongs to the current screen.
  int ClockSlot() const { return g.textMessage[g.menuTextCount + 1]; }
  int DaySlot() const { return g.textMessage[g.menuTextCount + 2]; }
};

// --- Set-up ---

TEST_F(GameSceneTest, PopulationShareAlwaysTakesTheUserAndTheFirstWarden) {
  // The share admits one character for every five points of the option, in ascending number: 25
  // gives five, 100 gives twenty. The user and the first warden come on top of it. Where warden 5
  // already falls within the first five, warden 100 is not added.
  struct Case {
    const char* name;
    int population;
    std::vector<int> inmates, wardens;
    std::vector<int> expected;
  } cases[] = {
      {"a quarter", 25, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {100, 101}, {1, 2, 3, 4, 5, kUser, 100}},
      {"everyone the share allows", 100,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23},
       {100, 101},
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, kUser, 100}},
      {"an early warden counts in the share", 25, {1, 2, 3, 4, 6, 7}, {5, 100}, {1, 2, 3, 4, 5, kUser}},
      {"the user alone", 25, {}, {}, {kUser}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Empties every location first, so neither the started cast nor the previous case adds anyone
    // to the yard.
    for (int ch = 1; ch <= kMaxChars; ++ch) g.charLocation[ch] = 0;
    for (int ch : c.inmates) {
      g.charLocation[ch] = kYard;
      g.charRole[ch] = 1;
    }
    for (int ch : c.wardens) {
      g.charLocation[ch] = kYard;
      g.charRole[ch] = 3;
    }
    g.charLocation[kUser] = kYard;
    g.optPopulation = c.population;
    g.matchPlayer = 9;  // left over from an earlier scene
    GoTo(kScreenGame, 0, 0);
    // Checked before the slots, because with a wrong count the loop would compare slots this
    // set-up never filled.
    ASSERT_EQ(g.no_plays, static_cast<int>(c.expected.size()));
    for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_EQ(g.pChar[i + 1], c.expected[i]) << "slot " << i + 1;
    ASSERT_GT(g.matchPlayer, 0);
    // `matchPlayer` is a slot, not a character number. In the first case the user, character 40,
    // stands in slot 6.
    EXPECT_EQ(g.pChar[g.matchPlayer], kUser);
    EXPECT_EQ(g.camFoc, g.matchPlayer);
    EXPECT_EQ(g.gamLocation, kYard);
  }
}

// The levels add up: 1 brings six explosions, 2 adds thirty spurts and 3 adds ten pools, each
// level keeping what the lower ones gave.
TEST_F(GameSceneTest, EffectPoolsFollowTheParticleOption) {
  struct Case { int fx, explosions, spurts, pools; } cases[] = {
      {0, 0, 0, 0}, {1, 6, 0, 0}, {2, 6, 30, 0}, {3, 6, 30, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fx);
    g.optFX = c.fx;
    EnterScene(kPark);
    EXPECT_EQ(g.no_explosions, c.explosions);
    EXPECT_EQ(g.no_spurts, c.spurts);
    EXPECT_EQ(g.no_pools, c.pools);
  }
}

TEST_F(GameSceneTest, SetUpLeavesTheSceneQuietAndItsLayersHidden) {
  g.optFrameRate = 25;
  // A leftover 7 would read as a door number, so set-up must clear it or the new scene would be
  // left at once.
  g.go = 7;
  g.tunnelGo = 103;
  g.messAlpha = 60;
  EnterScene(kPark);
  EXPECT_EQ(g.go, 0);
  EXPECT_EQ(g.tunnelGo, 0);
  EXPECT_EQ(g.messAlpha, 0);
  EXPECT_EQ(g.oldScreen, kScreenGame);
  EXPECT_EQ(platform.frameRate, 25);
  ASSERT_TRUE(ValidHandle(g.display, Blackout()));
  EXPECT_FALSE(Shown(Blackout()));
  EXPECT_EQ(g.display.blend[Blackout()], BlendMode::Multiply);
  EXPECT_DOUBLE_EQ(g.display.scaleX[Blackout()], g.resX);
  EXPECT_DOUBLE_EQ(g.display.scaleY[Blackout()], g.resY);
  ASSERT_EQ(g.no_boxes, 3);
  const char* titles[] = {"", "Resume", "Sleep", "<<< Exit <<<"};
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(g.menuTitle[i], titles[i]);
    // -1 marks an entry that is off along with its hidden box. Once the menu opens, 0 means shown
    // but refused and 1 means it can be chosen.
    EXPECT_EQ(g.menuActive[i], -1);
    EXPECT_FALSE(Shown(g.menuBox[i]));
    // The pause entries lie above the blackout.
    EXPECT_GT(DisplayStackIndex(g.display, g.menuBox[i]), DisplayStackIndex(g.display, Blackout()));
  }
}

// --- The day clock ---

TEST_F(GameSceneTest, AnHourLastsNineHundredFramesOrLessWhileTheUserSleeps) {
  // A minute takes 15 frames, so an hour takes 60 * 15 = 900. Speed Up Clock passes two minutes a
  // frame, 60 / 2 = 30 frames. Speed Up Frame Rate takes three frames a minute, 60 * 3 = 180, and
  // also raises the rate from 20 to 60: the hour shrinks from 45 seconds to 3. Option 0 leaves a
  // sleeper at the waking pace.
  struct Case { const char* name; int speedUp; bool asleep; int frames; int rate; } cases[] = {
      {"awake", 2, false, 900, 20},
      {"asleep in real time", 0, true, 900, 20},
      {"Speed Up Clock", 1, true, 30, 20},
      {"Speed Up Frame Rate", 2, true, 180, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g.optSpeedUp = c.speedUp;
    g.optFrameRate = 20;
    EnterScene(kPark);
    g.gamHours = 10;
    g.gamMins = 0;
    g.gamClock = 0;
    for (int f = 1; f <= c.frames; ++f) {
      // What the animation would hold: asleep for a while already.
      g.pAnim[g.matchPlayer] = c.asleep ? 104 : 0;
      // Written anew before every frame, since the frame itself may move the animation on and wake
      // the user.
      g.pAnimTim[g.matchPlayer] = 10;
      RunFrames(g, 1);
      // Looking one frame before the end shows that the hour does not turn early, so the frame
      // count is exact and not just an upper limit.
      if (f == c.frames - 1) {
        EXPECT_EQ(g.gamHours, 10);
        EXPECT_EQ(platform.frameRate, c.rate);
      }
    }
    EXPECT_EQ(g.gamHours, 11);
    EXPECT_EQ(g.gamMins, 0);
  }
}

// At two minutes a frame, 59 would step to 61. The hour must still turn to 4:00, not to 4:01, so
// that events tied to minute 0 are not skipped.
TEST_F(GameSceneTest, SpeedUpClockRollsOverFromMinuteFiftyNineToNought) {
  g.optSpeedUp = 1;
  EnterScene(kPark);
  g.gamHours = 3;
  g.gamMins = 59;
  g.pAnim[g.matchPlayer] = 104;
  g.pAnimTim[g.matchPlayer] = 10;
  RunFrames(g, 1);
  EXPECT_EQ(g.gamHours, 4);
  EXPECT_EQ(g.gamMins, 0);
}

TEST_F(GameSceneTest, BuzzerSoundsAtLockUpOnlyInsideThePrison) {
  struct Case { int location; int buzzes; } cases[] = {{kYard, 1}, {kPark, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.location);
    EnterScene(c.location);
    // A civilian hears no lock-down call, so the bubble leaves the clock in sight.
    g.charRole[g.gamChar] = kRoleCivilian;
    const int before = platform.soundsPlayed("BuzzerSound");
    g.gamHours = 21;
    g.gamMins = 59;
    // With the frame count at 14 the next frame is the minute's fifteenth, so a single frame takes
    // 21:59 to 22:00.
    g.gamClock = 14;
    RunFrames(g, 1);
    EXPECT_EQ(g.gamHours, 22);
    EXPECT_EQ(platform.soundsPlayed("BuzzerSound") - before, c.buzzes);
    EXPECT_EQ(g.display.text[ClockSlot()], "22:00");
    // Full opacity for 15 frames, then back to half.
    RunFrames(g, 14);
    EXPECT_DOUBLE_EQ(g.display.alpha[ClockSlot()], c.buzzes ? 1.0 : 0.5);
    RunFrames(g, 1);
    EXPECT_DOUBLE_EQ(g.display.alpha[ClockSlot()], 0.5);
  }
}

// Minutes are padded to two digits and hours are not, hence 7:05. The sentence length shows for an
// inmate only while the day is within it: day 31 of 30 drops it, and so does role 2.
TEST_F(GameSceneTest, ClockAndDayTexts) {
  struct Case { int role, day, sentence; const char* dayText; } cases[] = {
      {1, 3, 30, "Day 3 / 30"}, {1, 31, 30, "Day 31"}, {2, 3, 30, "Day 3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dayText);
    // Set before the scene is entered, so that set-up already works with this role.
    g.charRole[kUser] = c.role;
    EnterScene(kPark);
    g.gamHours = 7;
    g.gamMins = 5;
    g.gamDay = c.day;
    g.gamSentence = c.sentence;
    RunFrames(g, 1);
    EXPECT_EQ(g.display.text[ClockSlot()], "7:05");
    EXPECT_EQ(g.display.text[DaySlot()], c.dayText);
    EXPECT_TRUE(Shown(DaySlot()));
    // Half-lit by day, over an outline that stays solid so it reads on a pale floor.
    const int outline = g.textOutline[g.menuTextCount + 2];
    EXPECT_TRUE(Shown(outline));
    EXPECT_DOUBLE_EQ(g.display.alpha[outline], 1.0);
    EXPECT_LT(g.display.alpha[DaySlot()], 1.0);
  }
}

// The day turns for both roles, so the inmate's row shows that the wage hangs on the role and not
// on the date.
TEST_F(GameSceneTest, AWardenIsPaidAtTheTurnOfTheDay) {
  struct Case { int role, wage; } cases[] = {{3, 100}, {1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.role);
    EnterScene(kPark);
    // Written after EnterScene because set-up fills the slots and would replace it.
    g.pRole[g.matchPlayer] = c.role;  // what loading the player gives it
    g.gamBank = 500;
    g.gamDay = 4;
    g.gamHours = 23;
    g.gamMins = 59;
    g.gamClock = 14;
    RunFrames(g, 1);
    EXPECT_EQ(g.gamDay, 5);
    EXPECT_EQ(g.gamHours, 0);
    EXPECT_EQ(g.gamBank, 500 + c.wage);
  }
}

// A career read back with a day count at an int's end once overflowed at the next day's turn.
TEST_F(GameSceneTest, AHugeStoredDayTurnsWithoutOverflowing) {
  // The first is the largest int, where adding a day would overflow, and the second lies far
  // beyond an int. All three must end at `kMaxDay` after the turn.
  for (const char* day : {"2147483647", "1e300", "1000000"}) {
    SCOPED_TRACE(day);
    g.stores.clear();
    StoreData s;
    StorePutText(s, "gamChar", std::to_string(kUser));
    StorePutText(s, "gamDay", day);
    StorePutText(s, "gamBank", "2147483647");
    platform.storeFiles["Progress"] = SerialiseStore(s);
    LoadProgress(g);
    EnterScene(kPark);
    g.pRole[g.matchPlayer] = 3;
    g.gamHours = 23;
    g.gamMins = 59;
    g.gamClock = 14;
    RunFrames(g, 1);
    EXPECT_EQ(g.gamDay, kMaxDay);
    EXPECT_EQ(g.gamHours, 0);
    // The bank was already at the largest int, so the warden's 100 must leave it there instead of
    // wrapping to a negative sum.
    EXPECT_EQ(g.gamBank, 2147483647);
  }
}

TEST_F(GameSceneTest, AWardenIsNoLongerWantedForEscaping) {
  EnterScene(kPark);
  g.pRole[g.matchPlayer] = 3;
  g.gamWarrant = 5;
  RunFrames(g, 1);
  EXPECT_EQ(g.gamWarrant, 0);
}

// The volume falls by 0.01 a frame: 0.8 lasts 80 frames, and after 79 a last hundredth is still
// sounding.
TEST_F(GameSceneTest, TitleThemeDiesAwayOverEightyFrames) {
  EnterScene(kPark);
  g.chThemePlaying = 1;
  g.chThemeVol = 0.8;
  RunFrames(g, 79);
  EXPECT_EQ(g.chThemePlaying, 1);
  RunFrames(g, 1);
  EXPECT_EQ(g.chThemePlaying, 0);
  EXPECT_DOUBLE_EQ(g.chThemeVol, 0);
}

// --- Scheduled conversations ---

struct ScheduleTest : GameSceneTest {
  void SetUp() override {
    GameSceneTest::SetUp();
    EnterScene(kNorthBlock);
    // Nothing is left to announce on entry, so a conversation that starts comes from the event the
    // test sets up. Day 9 is late enough for the wake-up and lock-down calls to be left to chance.
    g.gamWarrant = g.gamWarrantAnnounced = g.gamFatality = g.gamIntruder = g.gamNewcomer = 0;
    g.matchPromo = 0;
    g.gamDay = 9;
  }
  // Runs the events at the top of hour `hour` and returns the conversation started, 0 none.
  int TopOfHour(int hour) {
    // Cleared so that the value returned can only come from this call, not from the hour tried
    // before.
    g.matchPromo = 0;
    g.gamHours = hour;
    g.gamMins = 0;
    g.gamClock = 0;
    // Well past the twentieth free frame, at which the entry announcements come.
    g.gotim = 100;
    ScheduledEvents(g);
    return g.matchPromo;
  }
};

// The order is wanted notice, death, intruder, newcomer, and one call starts only the first that
// applies. A newcomer's conversation is 10 plus the role: 11 for an inmate, 12 for a civilian, 13
// for a warden. An intruder who has left is forgotten even in a call that announces something
// else.
TEST_F(ScheduleTest, EntryAnnouncementsComeOneAtATimeInTheirOrder) {
  constexpr int kInPrison = 3, kOutside = 15;
  struct Case {
    const char* name;
    int warrant, announced, fatality, intruderPlace, newcomerRole, location, gotim;
    int promo, intruderAfter;
  } cases[] = {
      {"wanted and a death: the wanted notice", 9, 0, 12, 0, 0, kNorthBlock, 20, 1, 0},
      {"already announced: the death", 9, 1, 12, 0, 0, kNorthBlock, 20, 2, 0},
      {"an intruder inside before a newcomer", 0, 0, 0, kInPrison, 1, kNorthBlock, 20, 14, 60},
      {"an intruder gone: the newcomer warden", 0, 0, 0, kOutside, 3, kNorthBlock, 20, 13, 0},
      {"an intruder gone is forgotten even when wanted", 9, 0, 0, kOutside, 0, kNorthBlock, 20, 1, 0},
      {"a new civilian", 0, 0, 0, 0, 2, kNorthBlock, 20, 12, 0},
      {"a new inmate", 0, 0, 0, 0, 1, kNorthBlock, 20, 11, 0},
      {"nothing to tell", 0, 0, 0, 0, 0, kNorthBlock, 20, 0, 0},
      {"not yet the twentieth free frame", 9, 0, 0, 0, 0, kNorthBlock, 19, 0, 0},
      {"outside the prison", 9, 0, 0, 0, 0, kPark, 20, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g.matchPromo = 0;
    // Half past keeps the events at the top of the hour out of the way.
    g.gamMins = 30;
    g.gamWarrant = c.warrant;
    g.gamWarrantAnnounced = c.announced;
    g.gamFatality = c.fatality;
    g.gamIntruder = 0;
    if (c.intruderPlace > 0) {
      g.gamIntruder = 60;
      g.charLocation[60] = c.intruderPlace;
    }
    g.gamNewcomer = 0;
    if (c.newcomerRole > 0) {
      g.gamNewcomer = 70;
      g.charRole[70] = c.newcomerRole;
    }
    g.gamLocation = c.location;
    g.gotim = c.gotim;
    ScheduledEvents(g);
    EXPECT_EQ(g.matchPromo, c.promo);
    // The two rows where the announcements are held back check only that nothing starts, so the
    // intruder is compared in the others alone.
    if (c.location == kNorthBlock && c.gotim == 20) {
      EXPECT_EQ(g.gamIntruder, c.intruderAfter);
    }
  }
}

TEST_F(ScheduleTest, WakeUpAndLockDownAnnounceSurelyEarlyInTheSentence) {
  // Noon is the control: even on day 1 an hour with no event starts nothing.
  struct Case { int hour, day, promo; } cases[] = {{7, 2, 4}, {22, 1, 5}, {13 - 1, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hour);
    g.gamDay = c.day;
    EXPECT_EQ(TopOfHour(c.hour), c.promo);
  }
  // A warden user hears none of it.
  g.charRole[kUser] = 3;
  // On day 1 both calls are certain for an inmate, so silence here is due to the role and not to
  // chance.
  g.gamDay = 1;
  EXPECT_EQ(TopOfHour(7), 0);
  EXPECT_EQ(TopOfHour(22), 0);
}

// At one in four, 200 tries give about 50 calls. The limits of 20 and 90 are wide enough for
// chance, yet rule out a call that comes never or every time.
TEST_F(ScheduleTest, LaterInTheSentenceTheCallsComeOnlySometimes) {
  g.gamDay = 9;
  int wakes = 0, lockDowns = 0;
  for (int i = 0; i < 200; ++i) {
    wakes += TopOfHour(7) == 4;
    lockDowns += TopOfHour(22) == 5;
  }
  // Rnd(0, 2) is 0 one time in four.
  EXPECT_GT(wakes, 20);
  EXPECT_LT(wakes, 90);
  EXPECT_GT(lockDowns, 20);
  EXPECT_LT(lockDowns, 90);
}

// Outside the cafeteria lunch starts conversation 3 when the tables are laid and 6 when they are
// not. Inside it the tables are laid without a word or a chime, and a round may still go without.
TEST_F(ScheduleTest, LunchIsAnnouncedOutsideTheCafeteriaAndOnlyLaidOutInIt) {
  g.gamDay = 1;
  int served = 0, shortages = 0;
  for (int i = 0; i < 120; ++i) {
    // The search for the trace starts at this count, so a laying-out from an earlier round cannot
    // pass for one in this round.
    const size_t traces = platform.traces.size();
    const int promo = TopOfHour(13);
    const bool laidOut = platform.TraceIndex("Laying out dinner tables", static_cast<int>(traces)) >= 0;
    EXPECT_TRUE(promo == 3 || promo == 6) << promo;
    EXPECT_EQ(laidOut, promo == 3);
    EXPECT_EQ(g.gamClockHighlight, 15);
    served += promo == 3;
    shortages += promo == 6;
  }
  EXPECT_GT(served, 90);
  EXPECT_GT(shortages, 0);

  g.gamLocation = kCafeteria;
  const int chimes = platform.soundsPlayed("AnnounceSound");
  int laid = 0;
  for (int i = 0; i < 40; ++i) {
    const size_t traces = platform.traces.size();
    EXPECT_EQ(TopOfHour(13), 0);
    laid += platform.TraceIndex("Laying out dinner tables", static_cast<int>(traces)) >= 0;
  }
  EXPECT_EQ(platform.soundsPlayed("AnnounceSound"), chimes);
  EXPECT_GT(laid, 30);
}

// --- The pause menu ---

TEST_F(GameSceneTest, PauseKeyFreezesTheSceneUnderTheHalfDarkBlackout) {
  // Differs from the 15 of the pause menu, so both the switch and its return show in the frame
  // rate.
  g.optFrameRate = 20;
  EnterAndSettle(kPark);
  const int clicks = platform.soundsPlayed("ClickSound");
  g.gamClock = 0;
  g.gamMins = 10;
  const int gotim = g.gotim;
  TapPause();
  ASSERT_EQ(g.matchPaused, 1);
  EXPECT_EQ(platform.soundsPlayed("ClickSound"), clicks + 1);
  EXPECT_TRUE(Shown(Blackout()));
  EXPECT_DOUBLE_EQ(g.display.alpha[Blackout()], 0.5);
  EXPECT_EQ(platform.frameRate, 15);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_TRUE(Shown(g.menuBox[i]));
    EXPECT_GE(g.menuActive[i], 0);
    EXPECT_GT(DisplayStackIndex(g.display, g.menuBox[i]), DisplayStackIndex(g.display, Blackout()));
  }
  // Forty running frames would pass more than two minutes, so unchanged counters mean the scene
  // really stood still.
  RunFrames(g, 40);
  EXPECT_EQ(g.gamMins, 10);
  EXPECT_EQ(g.gamClock, 0);
  EXPECT_EQ(g.gotim, gotim);

  TapPause();
  EXPECT_EQ(g.matchPaused, 0);
  EXPECT_FALSE(Shown(Blackout()));
  EXPECT_EQ(platform.frameRate, 20);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_FALSE(Shown(g.menuBox[i]));
    EXPECT_EQ(g.menuActive[i], -1);
  }
  EXPECT_EQ(g.gamClock, 1);  // the scene ran again in that frame
}

TEST_F(GameSceneTest, GoingIntoTheBackgroundFreezesTheSceneUntilItReturns) {
  g.optDevice = 2;  // a phone: a desktop window keeps running without the focus
  EnterAndSettle(kPark);
  PlatformEvent e;
  e.kind = EventKind::Deactivate;
  platform.Inject(e);
  RunFrames(g, 1);
  ASSERT_EQ(g.screenPaused, 1);
  // Taken after the frame that handled the event, so only the frames in the background are
  // compared.
  const int clock = g.gamClock, mins = g.gamMins, gotim = g.gotim;
  RunFrames(g, 60);
  EXPECT_EQ(g.gamClock, clock);
  EXPECT_EQ(g.gamMins, mins);
  EXPECT_EQ(g.gotim, gotim);
  EXPECT_EQ(g.matchPaused, 0);  // the pause menu stays shut: the game is only in the background
  e.kind = EventKind::Activate;
  platform.Inject(e);
  RunFrames(g, 1);
  EXPECT_EQ(g.screenPaused, 0);
  RunFrames(g, 30);
  // Thirty frames are two whole minutes, after which `gamClock` alone may be back at its old
  // value. Joining it with the minutes makes the progress show.
  EXPECT_NE(g.gamClock * 100 + g.gamMins, clock * 100 + mins);
}

// The clock's hit window lies around the middle of the screen at height 370 * resY: 25 across is
// inside, 35 outside. A tap during a choice (stage 1) belongs to the choice, while during plain
// lines it pauses.
TEST_F(GameSceneTest, TappingTheClockPausesButResumeUnpauses) {
  EnterAndSettle(kPark);
  const int clockX = g.screenWidth / 2, clockY = static_cast<int>(370 * g.resY);
  struct Case { const char* name; int dx, dy; int promo, stage; int paused; } cases[] = {
      {"on the clock", 25, -15, 0, 0, 1},
      {"beside it", 35, 0, 0, 0, 0},
      {"during a choice", 0, 0, 20, 1, 0},
      {"during a conversation's lines", 0, 0, 20, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g.matchPromo = c.promo;
    g.negStage = c.stage;
    g.cClick = 1;
    g.cMouseSX = clockX + c.dx;
    g.cMouseSY = clockY + c.dy;
    RunFrames(g, 1);
    g.cClick = 0;
    EXPECT_EQ(g.matchPaused, c.paused);
    // The gaps of six frames keep one case's press apart from the next, and a menu the case opened
    // is closed in between so that each starts unpaused.
    RunFrames(g, 6);
    if (g.matchPaused) TapPause();
    ASSERT_EQ(g.matchPaused, 0);
    RunFrames(g, 6);
  }
  TapPause();
  ASSERT_EQ(g.matchPaused, 1);
  RunFrames(g, 6);
  // While paused the clock is no button.
  g.cClick = 1;
  g.cMouseSX = clockX;
  g.cMouseSY = clockY;
  RunFrames(g, 1);
  g.cClick = 0;
  EXPECT_EQ(g.matchPaused, 1);
  PressEntry(1);
  RunFrames(g, 1);
  EXPECT_EQ(g.matchPaused, 0);
}

// The refusal is silent: the click must not sound for a pause that does not happen.
TEST_F(GameSceneTest, NoPausingDuringAnArrestOrOnceDead) {
  struct Case { const char* name; int promo, dead; } cases[] = {{"arrest", 310, 0}, {"dead", 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnterAndSettle(kPark);
    const int clicks = platform.soundsPlayed("ClickSound");
    g.matchPromo = c.promo;
    g.pDead[g.matchPlayer] = c.dead;
    TapPause();
    EXPECT_EQ(g.matchPaused, 0);
    EXPECT_EQ(platform.soundsPlayed("ClickSound"), clicks);
  }
}

TEST_F(GameSceneTest, SleepIsOfferedOnlyToAnIdleUserWithNothingSaid) {
  EnterAndSettle(kPark);
  const int user = g.matchPlayer;
  // Any animation but 0 counts as busy here, so the entry shows but is refused.
  g.pAnim[user] = 10;
  TapPause();
  ASSERT_EQ(g.matchPaused, 1);
  EXPECT_EQ(g.menuActive[2], 0);
  RunFrames(g, 10);
  const int blocks = platform.soundsPlayed("BlockSound");
  PressEntry(2);
  RunFrames(g, 1);
  EXPECT_EQ(platform.soundsPlayed("BlockSound"), blocks + 1);
  EXPECT_EQ(g.matchPaused, 1);
  // Refused again only once the input pause has passed.
  PressEntry(2);
  RunFrames(g, 1);
  EXPECT_EQ(platform.soundsPlayed("BlockSound"), blocks + 1);

  g.pAnim[user] = 0;
  // The user is idle now, so what still refuses the entry is the conversation. Each paused frame
  // works this out again, and the entry opens one frame after the conversation ends.
  g.matchPromo = 20;
  RunFrames(g, 1);
  EXPECT_EQ(g.menuActive[2], 0);
  g.matchPromo = 0;
  RunFrames(g, 1);
  EXPECT_EQ(g.menuActive[2], 1);

  const int proceeds = platform.soundsPlayed("ProceedSound");
  PressEntry(2);
  RunFrames(g, 1);
  EXPECT_EQ(g.matchPaused, 0);
  EXPECT_EQ(platform.soundsPlayed("ProceedSound"), proceeds + 1);
  EXPECT_FALSE(Shown(Blackout()));
  // Choosing an entry starts a new input pause, which keeps the same press from acting on the
  // scene as well.
  EXPECT_EQ(g.keytim, 10);
  // The lie-down was started, though the animation may have moved on within the frame.
  EXPECT_TRUE(g.pAnim[user] == 103 || g.pOldAnim[user] == 103) << g.pAnim[user];
}

TEST_F(GameSceneTest, ExitLeavesForTheTitleThroughTheSaveScreenExceptDuringAnArrest) {
  EnterAndSettle(kPark);
  TapPause();
  ASSERT_EQ(g.matchPaused, 1);
  RunFrames(g, 10);
  // The arrest is set after the menu opened, since the pause key would be refused during one.
  g.matchPromo = 310;
  const int blocks = platform.soundsPlayed("BlockSound");
  PressEntry(3);
  RunFrames(g, 1);
  EXPECT_EQ(g.menuActive[3], 0);
  EXPECT_EQ(platform.soundsPlayed("BlockSound"), blocks + 1);
  EXPECT_EQ(g.matchPaused, 1);
  EXPECT_EQ(g.screen, kScreenGame);

  g.matchPromo = 0;
  // Outlasts the input pause left by the refused press, so this second press is heard.
  RunFrames(g, 11);
  const int backs = platform.soundsPlayed("BackSound");
  PressEntry(3);
  RunFrames(g, 1);
  EXPECT_EQ(platform.soundsPlayed("BackSound"), backs + 1);
  EXPECT_EQ(g.matchPaused, 0);
  // The save screen comes first and `newScreen` carries the title as the place to go on to.
  EXPECT_EQ(g.screen, kScreenSave);
  EXPECT_EQ(g.newScreen, kScreenTitles);
}

// The blackout gains 1/200 a frame, so 199 frames reach 0.995 and the next one ends the scene. It
// must be last in the drawing order here, above everything, unlike in the pause menu, where the
// entries lie over it.
TEST_F(GameSceneTest, DeathFadesTheStageOverTwoHundredFramesThenLeaves) {
  EnterAndSettle(kPark);
  const int user = g.matchPlayer;
  for (int f = 1; f <= 199; ++f) {
    // Set again before each frame, so the count rests on the user being dead in all of them
    // whatever the frame does with the flag.
    g.pDead[user] = 1;
    RunFrames(g, 1);
  }
  ASSERT_EQ(g.screen, kScreenGame);
  EXPECT_EQ(g.go, 0);
  EXPECT_TRUE(Shown(Blackout()));
  EXPECT_NEAR(g.display.alpha[Blackout()], 0.995, 1e-9);
  EXPECT_EQ(DisplayStackIndex(g.display, Blackout()), static_cast<int>(g.display.order.size()) - 1);
  g.pDead[user] = 1;
  RunFrames(g, 1);
  // go -1: out through the save screen to the title.
  EXPECT_EQ(g.screen, kScreenSave);
  EXPECT_EQ(g.newScreen, kScreenTitles);
}

// Five dead frames leave the blackout showing at a faint 5/200. The first living frame must hide
// it, or the running scene would stay dimmed.
TEST_F(GameSceneTest, ABlackoutLeftFromADeathHidesWhenTheUserLives) {
  EnterAndSettle(kPark);
  g.pDead[g.matchPlayer] = 1;
  RunFrames(g, 5);
  ASSERT_TRUE(Shown(Blackout()));
  g.pDead[g.matchPlayer] = 0;
  RunFrames(g, 1);
  EXPECT_FALSE(Shown(Blackout()));
}

}  // namespace
