/*
 * Checks the sound code against the headless platform, which records one-shots in a list and loops
 * as channels instead of playing them. The fixture sets a fixed stage, camera and random seed,
 * then fills the sound table, so volumes can be worked out by hand and the random choices repeat.
 * Tests of chance make hundreds or thousands of calls and compare the counts with the expected
 * share. The last two tests leave playback aside: they generate the samples behind each name in
 * the sound and type tables and measure them.
 */
#include "shell/sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "objects/item_stock.h"
#include "objects/weapon_stock.h"
#include "platform/headless/game_fixture.h"
#include "shell/display_objects.h"
#include "shell/screens.h"
#include "shell/art/sound_art.h"

namespace {

// A 1200 x 800 stage looking at the middle of a 3600 x 1200 place: the view's centre is at
// world (1800, 600).
struct SoundTest : GameTest {
  // The view's centre is half the stage less the camera offset: 600 + 1200 = 1800 across and 400 +
  // 200 = 600 down. The expected volumes below rest on these numbers.
  void SetUp() override {
    g.screenWidth = 1200;
    g.screenHeight = 800;
    g.arenaWidth = 3600;
    g.arenaHeight = 1200;
    g.camX = -1200;
    g.camY = -200;
    g.rng.Seed(7);
    LoadSounds(g);
  }
  // The volume of the one one-shot played since the last call, -1 when none or several were.
  double Played(const std::string& name) {
    // Two plays of the same name also give -1, so a sound doubled by mistake fails the test. Other
    // names are not counted, but the whole record is cleared with them.
    double vol = -1;
    int count = 0;
    for (const auto& [sound, v] : platform.sounds) {
      if (sound == name) vol = v, ++count;
    }
    platform.sounds.clear();
    return count == 1 ? vol : -1;
  }
  const HeadlessPlatform::Channel* Loop(const std::string& name) const {
    // Stopped channels stay in the list, so the search runs from the newest back; after a restart
    // it finds the new loop and not the silent old one.
    for (auto it = platform.channels.rbegin(); it != platform.channels.rend(); ++it) {
      if (it->name == name) return &*it;
    }
    return nullptr;
  }
  // Sets the screen and gotim as well, because the overlay only affects volumes on the game screen
  // and after gotim has left 0.
  int Blackout(double alpha, bool visible) {
    g.screen = kScreenGame;
    g.gotim = 5;
    g.gBlackout = AddSprite(g, "Blackout");
    SetAlpha(g, g.gBlackout, alpha);
    SetVisible(g, g.gBlackout, visible);
    return g.gBlackout;
  }
  // A player standing at the view's centre, played by the user.
  void PlacePlayer(int v, int ch) {
    // no_plays only ever rises here, so players can be placed in any order. It must cover each
    // slot, since StepSound draws a bystander from 1 to no_plays.
    g.no_plays = std::max(g.no_plays, v);
    g.pChar[v] = ch;
    g.pCostume[v] = 1;
    g.pX[v] = 1800;
    g.pY[v] = 600;
    g.pControl[v] = 1;
    g.charAge[ch] = 30;
  }
};

TEST_F(SoundTest, VolumeFallsWithDistanceFromTheView) {
  // The fade starts 300 from the centre across and 200 down, and spans 3600 - 1200 = 2400 across
  // and 1200 - 400 = 800 down. At x 2700 that is (900 - 300) / 2400 = 0.25, leaving 0.6 of 0.8; at
  // y 1240 it is (640 - 200) / 800, the 440 / 800 in the table.
  struct Case {
    const char* where;
    int arenaWidth;
    double x, y, expected;
  } cases[] = {
      {"view centre", 3600, 1800, 600, 0.8},
      {"edge of the central quarter", 3600, 2100, 600, 0.8},
      {"a quarter of the way out", 3600, 2700, 600, 0.6},
      {"left edge of the place", 3600, 1, 600, 0.8 * (1 - 1499.0 / 2400)},
      {"far side, past the end", 3600, 6000, 600, 0},
      {"below the view", 3600, 1800, 1240, 0.8 * (1 - 440.0 / 800)},
      {"no place: always full", 3600, 0, 0, 0.8},
      // A place no wider than the stage has nowhere to fade across; a divisor of 0 or less
      // must neither silence a sound beside the view nor raise one above its volume.
      {"stage-wide place, far right", 1200, 2700, 600, 0.8},
      {"narrow place, near the centre", 1000, 1900, 600, 0.8},
      {"narrow place, far right", 1000, 2700, 600, 0.8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    g.arenaWidth = c.arenaWidth;
    ProduceSound(g, g.sThud, c.x, c.y, 0.8);
    EXPECT_NEAR(Played("ThudSound"), c.expected, 1e-9);
  }
  ProduceSound(g, "", 1800, 600, 1);
  EXPECT_TRUE(platform.sounds.empty());
}

TEST_F(SoundTest, BlackoutOverlayDecidesPositionedVolumes) {
  // At opacity 0.5 a volume of 0.8 becomes 0.4, wherever in the world the sound lies.
  const int h = Blackout(0.5, true);
  ProduceSound(g, g.sThud, 1800, 600, 0.8);
  EXPECT_NEAR(Played("ThudSound"), 0.4, 1e-9);
  ProduceSound(g, g.sThud, 6000, 600, 0.8);  // far off, yet only the overlay counts
  EXPECT_NEAR(Played("ThudSound"), 0.4, 1e-9);
  ProduceSound(g, g.sClick, 0, 0, 0.8);  // interface sounds stay at full volume
  EXPECT_NEAR(Played("ClickSound"), 0.8, 1e-9);
  SetAlpha(g, h, 1);
  ProduceSound(g, g.sThud, 1800, 600, 0.8);
  EXPECT_NEAR(Played("ThudSound"), 0, 1e-9);

  struct Case {
    const char* why;
    bool visible;
    int gotim, screen;
  } ignored[] = {{"hidden", false, 5, kScreenGame},
                 {"first frame", true, 0, kScreenGame},
                 {"another screen", true, 5, kScreenCourt}};
  // Each row breaks just one of the three conditions for the overlay to count, so a failure points
  // to the check that was lost.
  for (const Case& c : ignored) {
    SCOPED_TRACE(c.why);
    SetVisible(g, h, c.visible);
    g.gotim = c.gotim;
    g.screen = c.screen;
    ProduceSound(g, g.sThud, 1800, 600, 0.8);
    EXPECT_NEAR(Played("ThudSound"), 0.8, 1e-9);
  }
  RemoveSprite(g, h);
  // The screen is the game's again and gotim is still 5, so only the removal can explain the full
  // volume. gBlackout still holds the old handle, which the handle check must turn down.
  g.screen = kScreenGame;
  ProduceSound(g, g.sThud, 1800, 600, 0.8);
  EXPECT_NEAR(Played("ThudSound"), 0.8, 1e-9) << "a removed overlay counts for nothing";
}

TEST_F(SoundTest, VoicesFollowGenderAndAgeAndNeverComeFromTheDead) {
  // The ages 15, 16 and 17 bracket the limit: a male character of 16 still has the higher voice
  // and one of 17 does not. A null prefix marks the dead player, who must make no sound at all.
  struct Case {
    int gender, age, dead;
    const char* prefix;  // "" for silence
  } cases[] = {
      {0, 30, 0, ""}, {1, 30, 0, "Fem"}, {0, 15, 0, "Fem"}, {0, 16, 0, "Fem"}, {0, 17, 0, ""}, {1, 40, 1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "gender " << c.gender << " age " << c.age << " dead " << c.dead);
    PlacePlayer(1, 5);
    g.charGender[5] = c.gender;
    g.charAge[5] = c.age;
    g.pDead[1] = c.dead;
    const std::string p = c.prefix ? c.prefix : "";
    // The order of these four calls fixes the places 0 to 3 that are checked in the record below.
    ChokeVoice(g, 1, 0.7);
    ReliefVoice(g, 1, 0.7);
    AgonyVoice(g, 1, 2, 0.7);
    PainSound(g, 1, 0.7);
    if (!c.prefix) {
      EXPECT_TRUE(platform.sounds.empty());
      continue;
    }
    ASSERT_EQ(platform.sounds.size(), 4u);
    EXPECT_EQ(platform.sounds[0].first, p.empty() ? "ChokeSound" : "FemChoke");
    EXPECT_EQ(platform.sounds[1].first, p.empty() ? "ReliefSound" : "FemRelief");
    EXPECT_EQ(platform.sounds[2].first, p + "Agony02");
    // The cry's number is random, so only the part of the name before it is compared.
    EXPECT_EQ(platform.sounds[3].first.substr(0, p.size() + 4), p + "Pain");
    EXPECT_DOUBLE_EQ(platform.sounds[3].second, 0.7);
    platform.sounds.clear();
  }
}

TEST_F(SoundTest, PainCriesAreOneToFiveWithTheEndsHalfAsLikely) {
  PlacePlayer(1, 5);
  std::map<std::string, int> count;
  // Of 8000 cries the ends should get about 1000 each and an inner one about 2000, give or take
  // 200.
  constexpr int kDraws = 8000;
  for (int i = 0; i < kDraws; ++i) PainSound(g, 1, 1);
  for (const auto& [name, vol] : platform.sounds) ++count[name];
  ASSERT_EQ(count.size(), 5u);
  EXPECT_NEAR(count["Pain01"], kDraws / 8, kDraws / 40);
  EXPECT_NEAR(count["Pain03"], kDraws / 4, kDraws / 40);
  EXPECT_NEAR(count["Pain05"], kDraws / 8, kDraws / 40);
}

TEST_F(SoundTest, FootstepsPickThePairTheFloorAndTheListener) {
  PlacePlayer(1, 5);
  // On furniture: the furniture's sound and nothing else.
  g.pPlatform[1] = 103;
  StepSound(g, 1, 0.6);
  EXPECT_NEAR(Played("ItemSound"), 0.6, 1e-9);
  g.pPlatform[1] = 0;

  // Ordinary shoes use pairs 3-4 and 5-6; the robot's metal foot 7-8; quiet steps are raised.
  for (int robot = 0; robot <= 1; ++robot) {
    // Index 5 of the limb table is the foot graphic that StepSound compares with the robot's, here
    // for costume 1, which PlacePlayer gave the player.
    g.charLimb[5][1][5] = robot ? 33 : 4;
    std::map<std::string, int> count;
    // The volume of 0.02 lies under the floor, so each step must come out at 0.1. Over 400 steps a
    // name averages 100 plays among four or 200 among two, so more than 40 shows that each one is
    // really in use.
    for (int i = 0; i < 400; ++i) StepSound(g, 1, 0.02);
    for (const auto& [name, vol] : platform.sounds) {
      ++count[name];
      EXPECT_DOUBLE_EQ(vol, 0.1);
    }
    platform.sounds.clear();
    std::vector<std::string> expected = robot ? std::vector<std::string>{"Step07", "Step08"}
                                              : std::vector<std::string>{"Step03", "Step04", "Step05", "Step06"};
    ASSERT_EQ(count.size(), expected.size()) << "robot " << robot;
    for (const std::string& name : expected) EXPECT_GT(count[name], 40) << name;
  }
  g.charLimb[5][1][5] = 4;

  // A crutch knocks on about every other step, quietly, and not during moves (codes 200 up).
  g.pHolding[1] = 3;
  g.weapType[3] = 29;
  g.weapSound[29] = "CrutchKnock";
  int knocks = 0;
  for (int i = 0; i < 400; ++i) StepSound(g, 1, 0.5);
  for (const auto& [name, vol] : platform.sounds) {
    if (name != "CrutchKnock") continue;
    ++knocks;
    EXPECT_GE(vol, 0);
    EXPECT_LT(vol, 1.0 / 6);
  }
  // One chance in two over 400 steps gives about 200 knocks. The steps themselves are recorded
  // too, which is why the loop above skips other names.
  EXPECT_NEAR(knocks, 200, 40);
  platform.sounds.clear();
  g.pAnim[1] = 200;
  for (int i = 0; i < 100; ++i) StepSound(g, 1, 0.5);
  for (const auto& [name, vol] : platform.sounds) EXPECT_NE(name, "CrutchKnock");
  platform.sounds.clear();
}

TEST_F(SoundTest, BystandersStepAudiblyNowAndThen) {
  for (int v = 1; v <= 4; ++v) PlacePlayer(v, v);
  // PlacePlayer marks everyone as played by a human, and a human's steps are always heard, so
  // control is taken away to make bystanders of all four.
  for (int v = 1; v <= 4; ++v) g.pControl[v] = 0;
  constexpr int kSteps = 6000;
  // Slot 1 is an end of the 1..4 draw (1 in 6), slot 2 an inner value (1 in 3).
  const struct {
    int slot;
    double share;
  } bystanders[] = {{1, 1.0 / 6}, {2, 1.0 / 3}};
  for (const auto& b : bystanders) {
    for (int i = 0; i < kSteps; ++i) StepSound(g, b.slot, 0.6);
    // A bystander's step that is heard at all has half the volume asked for: 0.6 becomes 0.3.
    for (const auto& [name, vol] : platform.sounds) EXPECT_DOUBLE_EQ(vol, 0.3);
    EXPECT_NEAR(static_cast<double>(platform.sounds.size()) / kSteps, b.share, 0.03) << "slot " << b.slot;
    platform.sounds.clear();
  }
  // Heard in full: one a human attends to, and the one the user's player attends to.
  g.pControl[1] = 1;
  // Slot 3 is heard because its own focus is the human in slot 1. Slot 4 has no such focus and is
  // heard only because matchPlayer's focus is on it, so each slot tests a different rule.
  g.pFoc[3] = 1;
  g.matchPlayer = 1;
  g.pFoc[1] = 4;
  for (int v : {3, 4}) {
    for (int i = 0; i < 50; ++i) StepSound(g, v, 0.6);
    EXPECT_EQ(platform.sounds.size(), 50u) << "slot " << v;
    for (const auto& [name, vol] : platform.sounds) EXPECT_DOUBLE_EQ(vol, 0.6);
    platform.sounds.clear();
  }
}

TEST_F(SoundTest, AmbienceStartsWithTheSceneLoops) {
  g.screen = kScreenGame;
  g.gamLocation = 5;
  // Any warrant above 0, inside the prison, is what starts the alarm.
  g.gamWarrant = 3;
  LoadAtmos(g, 4);
  EXPECT_EQ(g.arenaAtmos, 4);
  EXPECT_EQ(g.atmosVol, 0);
  EXPECT_GE(g.atmosTarget, 0);
  EXPECT_LT(g.atmosTarget, 1);
  struct Expect {
    const char* name;
    // Fire and phone open at volume 0 and wait for ManageAtmos to raise them, while the alarm
    // sounds at full volume from the start.
    double volume;
  } loops[] = {{"HallAtmos", 0}, {"FireLoop", 0}, {"PhoneLoop", 0}, {"AlarmLoop", 1}};
  for (const Expect& e : loops) {
    const auto* c = Loop(e.name);
    ASSERT_NE(c, nullptr) << e.name;
    EXPECT_TRUE(c->playing) << e.name;
    EXPECT_EQ(c->loops, 99999) << e.name;
    EXPECT_DOUBLE_EQ(c->volume, e.volume) << e.name;
  }
  const int alarm = g.chAlarm;
  // A second call replaces the ambience, but the alarm's handle must stay the same, or the alarm
  // would start over at each change of scene.
  LoadAtmos(g, 2);
  EXPECT_EQ(g.chAlarm, alarm) << "a playing alarm is not started twice";
  EXPECT_FALSE(Loop("HallAtmos")->playing);

  g.gamLocation = 13;  // out of the prison: no alarm
  LoadAtmos(g, 2);
  EXPECT_EQ(g.chAlarm, 0);
  // Handles count from 1 and the channel list from 0, hence the - 1.
  EXPECT_FALSE(platform.channels[alarm - 1].playing);

  const size_t before = platform.channels.size();
  g.screen = kScreenCourt;
  LoadAtmos(g, 4);
  // Just one more channel: a call off the game screen returns before it reaches the fire, phone
  // and alarm loops.
  EXPECT_EQ(platform.channels.size(), before + 1) << "the court has the hall and no scene loops";
  EXPECT_DOUBLE_EQ(g.atmosVol, 0.25);
  EXPECT_DOUBLE_EQ(g.atmosTarget, 0.25);
  EXPECT_DOUBLE_EQ(platform.channels.back().volume, 0.25);
}

TEST_F(SoundTest, AmbienceDriftsAndSceneLoopsFollowEachFrame) {
  g.screen = kScreenGame;
  g.gamLocation = 5;
  g.gamHours = 12;
  LoadAtmos(g, 5);
  // Each frame the ambience moves 0.0025 toward its target, which is drawn afresh 2 times in 500.
  g.atmosVol = 0.5;
  g.atmosTarget = 0.3;
  int redrawn = 0;
  constexpr int kFrames = 50000;
  for (int i = 0; i < kFrames; ++i) {
    const double vol = g.atmosVol, target = g.atmosTarget;
    ManageAtmos(g);
    // A frame that drew a new target is only counted, since its step followed the new target and
    // not the one saved. Within one step of the target the move up and the move down can cancel
    // out, so those frames are left unchecked.
    if (g.atmosTarget != target) {
      ++redrawn;
    } else if (std::fabs(vol - target) > 0.0025) {
      ASSERT_NEAR(g.atmosVol, vol + (target > vol ? 0.0025 : -0.0025), 1e-9) << "frame " << i;
    }
    ASSERT_DOUBLE_EQ(Loop("CafeAtmos")->volume, g.atmosVol);
  }
  // 50000 frames at 2 in 500 should draw about 200 new targets.
  EXPECT_NEAR(redrawn, kFrames * 2 / 500, 45);
  g.atmosVol = 0.4;

  // At 23:00 the cafeteria's chatter is held down to 0.1, even after a fresh target.
  g.gamLocation = 8;
  g.gamHours = 23;
  // The night limit cuts this to 0.1 before the drift, so the volume steps down from 0.4 to 0.3975
  // and not up.
  g.atmosTarget = 0.8;
  ManageAtmos(g);
  EXPECT_LE(g.atmosTarget, 0.1);
  EXPECT_NEAR(g.atmosVol, 0.3975, 1e-9);
  // Going from 0.3975 to 0.1 takes 119 steps, so 2000 frames leave ample time to settle. The extra
  // 0.0025 allowed below is the one step by which the volume may rest above its target.
  for (int i = 0; i < 2000; ++i) ManageAtmos(g);
  EXPECT_LE(g.atmosTarget, 0.1);
  EXPECT_LE(g.atmosVol, 0.1 + 0.0025 + 1e-9);

  // The blackout holds the ambience under it.
  Blackout(0.75, true);
  g.atmosTarget = 0.9;
  g.atmosVol = 0.6;
  g.gamHours = 12;
  ManageAtmos(g);
  // The drift alone would leave about 0.6; the overlay at 0.75 allows no more than 1 - 0.75 =
  // 0.25.
  EXPECT_NEAR(g.atmosVol, 0.25, 1e-9);

  // Three burning items are 1.2, limited to 1; a frame with no fire silences the loop.
  g.arenaFire = 1.2;
  g.phoneVol = 0.7;
  ManageAtmos(g);
  // The overlay is still showing at 0.75, yet the fire is at 1: it limits the ambience, not the
  // fire or the phone.
  EXPECT_DOUBLE_EQ(Loop("FireLoop")->volume, 1);
  EXPECT_DOUBLE_EQ(Loop("PhoneLoop")->volume, 0.7);
  EXPECT_EQ(g.arenaFire, 0);
  EXPECT_EQ(g.phoneVol, 0);
  // Nothing was gathered since the last call, so both loops must drop to 0 at once, without a
  // drift.
  ManageAtmos(g);
  EXPECT_DOUBLE_EQ(Loop("FireLoop")->volume, 0);
  EXPECT_DOUBLE_EQ(Loop("PhoneLoop")->volume, 0);
}

TEST_F(SoundTest, FocusLossSilencesAndReturnBringsTheSceneBack) {
  g.screen = kScreenGame;
  g.gamLocation = 3;
  g.gamWarrant = 1;
  PlayTheme(g, 1, 0, 0.6);
  LoadAtmos(g, 6);
  StopSounds(g);
  for (const auto& c : platform.channels) EXPECT_FALSE(c.playing) << c.name;
  // The alarm's handle has to be 0 here, because LoadAtmos only starts an alarm when it holds
  // none. The theme's number must survive, as RestoreSounds plays the music by it.
  EXPECT_EQ(g.chAlarm, 0);
  EXPECT_EQ(g.chThemePlaying, 1);

  RestoreSounds(g);
  for (const char* name : {"ThemeSong", "BathAtmos", "FireLoop", "PhoneLoop", "AlarmLoop"}) {
    const auto* c = Loop(name);
    ASSERT_NE(c, nullptr) << name;
    EXPECT_TRUE(c->playing) << name;
  }
  EXPECT_EQ(Loop("ThemeSong")->startMs, 0);
  EXPECT_DOUBLE_EQ(Loop("ThemeSong")->volume, 0.6);
  // The ambience comes back silent and drifts up again, while the music returns at once at its old
  // volume.
  EXPECT_EQ(g.atmosVol, 0);

  // Elsewhere (the court too) only the music returns.
  g.screen = kScreenCourt;
  StopSounds(g);
  const size_t before = platform.channels.size();
  RestoreSounds(g);
  ASSERT_EQ(platform.channels.size(), before + 1);
  EXPECT_EQ(platform.channels.back().name, "ThemeSong");
}

TEST_F(SoundTest, ThemeStartsLoopsAndFallsSilent) {
  PlayTheme(g, 1, 500, 0.8);
  const auto* theme = Loop("ThemeSong");
  ASSERT_NE(theme, nullptr);
  EXPECT_EQ(theme->startMs, 500);
  EXPECT_EQ(theme->loops, 999);
  EXPECT_DOUBLE_EQ(theme->volume, 0.8);
  // The new volume must reach the running channel without a restart and also be stored, since
  // RestoreSounds reads the stored one.
  ChangeMusicVol(g, 0.3);
  EXPECT_DOUBLE_EQ(Loop("ThemeSong")->volume, 0.3);
  EXPECT_DOUBLE_EQ(g.chThemeVol, 0.3);

  PlayTheme(g, 0, 0, 1);
  EXPECT_FALSE(Loop("ThemeSong")->playing);
  EXPECT_EQ(g.chThemePlaying, 0);
  EXPECT_EQ(g.chTheme, 0);
  // Theme 0 stops the old channel and opens none, so the list still holds only the first.
  EXPECT_EQ(platform.channels.size(), 1u);
  EXPECT_TRUE(platform.HasTrace("Playing theme #1"));
  EXPECT_TRUE(platform.HasTrace("Playing theme #0"));
  RestoreSounds(g);
  EXPECT_EQ(platform.channels.size(), 1u) << "silence stays silent";
}

// Every field of the sound table, in table order.
std::vector<const Sound*> EverySound(const Game& g) {
  std::vector<const Sound*> all = {
      &g.sTheme[1], &g.sClick, &g.sBrowse, &g.sProceed, &g.sBack, &g.sBlock, &g.sCash, &g.sSignature,
      &g.sThud, &g.sFall, &g.sHardFall, &g.sSwing, &g.sChoke, &g.sRelief, &g.sCry, &g.sFemChoke,
      &g.sFemRelief, &g.sFemCry, &g.sSnore, &g.sBleed, &g.sBend, &g.sItem, &g.sCageSmash, &g.sCageStep,
      &g.sSplash, &g.sGlass, &g.sEngine, &g.sWheels, &g.sGunshot, &g.sReload, &g.sEat, &g.sSip, &g.sGulp,
      &g.sNet, &g.sFireLoop, &g.sIgnite, &g.sExpire, &g.sExplode, &g.sDoor, &g.sCellDoor, &g.sBuzzer,
      &g.sAnnounce, &g.sCheer, &g.sJeer, &g.sScurry, &g.sAlarm, &g.sPhone,
  };
  // Entry 0 of each family is skipped because LoadSounds leaves it empty.
  const auto family = [&](const auto& table, int count) {
    for (int i = 1; i <= count; ++i) all.push_back(&table[i]);
  };
  family(g.sStep, 8);
  family(g.sHighImpact, 5);
  family(g.sLowImpact, 5);
  family(g.sPain, 5);
  family(g.sAgony, 3);
  family(g.sDeath, 3);
  family(g.sFemPain, 5);
  family(g.sFemAgony, 3);
  family(g.sFemDeath, 3);
  family(g.sGuitar, 3);
  family(g.sAtmos, 6);
  return all;
}

// Makes catalogued sound `name` and checks that it is a sound a player can hear: finite, never
// clipping, not too quiet, a one-shot short and a loop joining up without a click.
void ExpectGeneratedWithinRange(const AssetCatalogue& assets, const std::string& name, bool loop) {
  SCOPED_TRACE(name);
  // A failed assertion leaves only this function, so the calling loop goes on and reports every
  // bad sound in one run.
  const int index = FindAsset(assets, name);
  ASSERT_GE(index, 0);
  const AssetEntry& entry = assets.entries[index];
  EXPECT_EQ(entry.kind, AssetKind::Sound);
  ASSERT_NE(entry.synth, nullptr);
  SoundBuffer buffer;
  SynthesiseAsset(buffer, entry);
  const std::vector<float>& s = buffer.samples;
  // More than a fiftieth of a second of samples is required, which also ensures that front() and
  // back() exist for the loop check.
  ASSERT_GT(s.size(), static_cast<size_t>(buffer.rate / 50));
  float peak = 0, step = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    ASSERT_TRUE(std::isfinite(s[i])) << "sample " << i;
    peak = std::max(peak, std::fabs(s[i]));
    // The greatest jump between neighbouring samples is the measure for the loop's join: going
    // from the last sample back to the first may be no larger, or it would click.
    if (i > 0) step = std::max(step, std::fabs(s[i] - s[i - 1]));
  }
  EXPECT_LE(peak, 1.0f);
  EXPECT_GT(peak, 0.05f) << "inaudible";
  if (loop) {
    // Played round, the join is no rougher than the sound itself.
    EXPECT_LE(std::fabs(s.front() - s.back()), step);
    EXPECT_GE(s.size(), static_cast<size_t>(2 * buffer.rate));
  } else {
    EXPECT_LE(s.size(), static_cast<size_t>(4 * buffer.rate)) << "one-shots stay short";
  }
}

TEST_F(SoundTest, EverySoundIsGeneratedWithinRange) {
  RegisterSoundAssets(g.assets);
  const std::vector<std::string> loops = {"ThemeSong", "EngineSound", "FireLoop", "AlarmLoop", "PhoneLoop",
                                          "QuietAtmos", "CityAtmos", "BeachAtmos", "HallAtmos", "CafeAtmos",
                                          "BathAtmos"};
  std::map<std::string, int> seen;
  for (const Sound* sound : EverySound(g)) {
    SCOPED_TRACE(*sound);
    ASSERT_FALSE(sound->empty());
    EXPECT_EQ(++seen[*sound], 1) << "two fields share a sound";
    const bool loop = std::find(loops.begin(), loops.end(), *sound) != loops.end();
    ExpectGeneratedWithinRange(g.assets, *sound, loop);
  }
  // 47 single sounds and 49 family entries make 96. A sound added to the table must be listed in
  // EverySound and counted here, or it goes unchecked.
  EXPECT_EQ(seen.size(), 96u);
}

// The furniture's smash sounds and the hand-held objects' own sounds are named by their type
// tables: each name must be a catalogued sound, or the break or the bounce is silent.
TEST_F(SoundTest, EveryFurnitureAndObjectTypeSoundsWithinRange) {
  RegisterSoundAssets(g.assets);
  LoadItemTypes(g);
  LoadWeaponTypes(g);
  std::set<std::string> names;
  for (int t = 1; t <= kItemTypes; ++t) names.insert(g.iSound[t]);
  for (int t = 1; t <= kWeaponTypes; ++t) names.insert(g.weapSound[t]);
  names.erase("");
  // Guards against type tables that loaded little or nothing, with which the loop below would pass
  // without testing much. Types that share a sound count once in the set.
  EXPECT_GE(names.size(), 20u);
  for (const std::string& name : names) ExpectGeneratedWithinRange(g.assets, name, false);
}

}  // namespace
