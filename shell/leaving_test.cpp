/*
 * Drives LeaveScene by each way out of a scene and checks what it leaves in the roster, the
 * stocks, the sound channels and the screen codes. A test sets the conditions, calls Scene to
 * build a running Main Hall, then Leave with a `go` value, and reads the game and the headless
 * platform afterwards. Scene also records two baselines, the live sprite count and the trace
 * position, so it has to run before Leave. No screen set-up is registered, so the Redirect at the
 * end of LeaveScene opens nothing and `screen` and `newScreen` stay readable.
 */
#include "shell/leaving.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "characters/depth_sort.h"
#include "characters/started_cast_fixture.h"
#include "objects/scene_objects.h"
#include "players/player_load.h"
#include "shell/display_objects.h"
#include "shell/frontend/menu.h"
#include "shell/sound.h"

namespace {

constexpr int kUser = 1, kWarden = 2, kBystander = 3;

struct LeaveTest : StartedCastTest {
  void SetUp() override {
    StartedCastTest::SetUp();
    // What opens next is not under test here: the dispatcher only names it.
    g.screenSetups.fill(nullptr);
    DetachHandler(g);
    LoadMenuBoxes(g, 0);
    g.gamChar = kUser;
    g.charRole[kUser] = 1;
    g.charRole[kWarden] = 3;
    g.charRole[kBystander] = 1;
    // Everyone starts alive in the Main Hall, 100 apart: the user at 500, the warden at 600, the
    // bystander at 700.
    for (int c : {kUser, kWarden, kBystander}) {
      g.charDead[c] = 0;
      g.charLocation[c] = 12;
      g.charX[c] = 400 + 100 * c;
      g.charY[c] = 300;
    }
    g.negChar = kWarden;
  }

  // The Main Hall as the set-up leaves it: the three as players, the objects of the place and
  // the scene's loops playing.
  void Scene() {
    g.screen = kScreenGame;
    g.gamLocation = 12;
    ClearDepthList(g);
    // Taken before players and objects load, so a later match means that all Scene added to the
    // display has been removed.
    liveBefore = g.display.live;
    g.no_plays = 3;
    for (int v = 1; v <= 3; ++v) {
      // Player slot and roster number are the same here, so kBystander can index both the `p`
      // fields and the `char` fields.
      g.pChar[v] = v;
      LoadPlayer(g, v);
    }
    LoadItems(g);
    LoadWeapons(g);
    RestoreItemInteraction(g);
    // Each scene starts its own alarm while the user is wanted.
    platform.StopChannel(g.chAlarm);
    g.chAlarm = 0;
    LoadAtmos(g, 4);
    // The fraction shows how the camera is stored: truncation toward zero gives -123, where
    // rounding down would give -124.
    g.camX = -123.6;
    g.camY = -45;
    from = platform.traces.size();
  }

  // Counts the population moves since Scene ended, by the traces that begin with "Updating char".
  int Draws() const {
    const std::vector<std::string> lines = TracesSince(from);
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [](const std::string& l) { return l.rfind("Updating char", 0) == 0; }));
  }

  bool Playing(int channel) const {
    // Channel numbers start at 1 and 0 means no channel, so channel 1 is element 0 of the
    // platform's list.
    return channel > 0 && platform.channels[static_cast<size_t>(channel - 1)].playing;
  }

  // The value picks the way out: negative leaves the game, a small positive number is an exit
  // zone, 99 is arrest or release, and 102 is tunnel end 2.
  void Leave(int go) {
    g.go = go;
    LeaveScene(g);
  }

  int liveBefore = 0;
  size_t from = 0;
};

TEST_F(LeaveTest, AnExitZoneMovesTheUserOnWithThePopulationMovedOnce) {
  // With `saving` 0 the ambience and fire loops stop, 25 characters are moved and the game screen
  // follows directly. With 1 the loops play on, nobody is moved here and the map comes first. The
  // alarm depends on the warrant alone.
  struct Case { int saving, warrant, screen, newScreen, draws; bool loopsPlay, alarmPlays; } cases[] = {
      {0, 0, kScreenGame, 0, 25, false, false},
      {0, 9, kScreenGame, 0, 25, false, true},
      {1, 0, kScreenMap, kScreenGame, 0, true, false},
      {1, 9, kScreenMap, kScreenGame, 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saving * 100 + c.warrant);
    g.optSaving = c.saving;
    g.gamWarrant = c.warrant;
    // The direct way never writes `newScreen`, so the 0 expected in the first two cases is this
    // one.
    g.newScreen = 0;
    g.charLocation[kUser] = 12;
    Scene();
    g.doorDestination[2] = 7;
    g.doorDestinX[2] = 500;
    g.doorDestinY[2] = 300;
    g.doorDestinDir[2] = -1;
    g.doorSound[2] = "DoorSound";
    // The channel numbers are copied now because stopping a loop sets its field in the game to 0.
    const int atmos = g.chAtmos, fire = g.chFire, phone = g.chPhone, alarm = g.chAlarm;
    const int doors = platform.soundsPlayed("DoorSound");
    Leave(2);
    EXPECT_EQ(g.screen, c.screen);
    EXPECT_EQ(g.newScreen, c.newScreen);
    EXPECT_EQ(Draws(), c.draws);
    EXPECT_EQ(g.charLocation[kUser], 7);
    EXPECT_EQ(g.gamLocation, 7);
    // The old location is stored before the user is relocated, so it still names the hall while
    // `gamLocation` already names the new place.
    EXPECT_EQ(g.gamOldLocation, 12);
    EXPECT_EQ(g.charDir[kUser], -1);
    EXPECT_EQ(platform.soundsPlayed("DoorSound"), doors + 1);
    EXPECT_EQ(Playing(atmos), c.loopsPlay);
    EXPECT_EQ(Playing(fire), c.loopsPlay);
    EXPECT_FALSE(Playing(phone));
    EXPECT_EQ(alarm != 0, c.warrant > 0);
    EXPECT_EQ(Playing(alarm), c.alarmPlays);
    EXPECT_EQ(g.screenHandler, nullptr);
  }
}

TEST_F(LeaveTest, TheSceneGoesBackIntoTheRosterAndTheStocksAndLeavesNothingOnScreen) {
  g.optSaving = 1;
  Scene();
  ASSERT_GT(g.no_weaps, 0) << "the Main Hall holds objects";
  g.pX[kBystander] = 777;
  g.pGround[kBystander] = 333;
  // Height and ground differ on purpose: the roster must receive the ground, 333, and not the 320
  // of a player off the floor.
  g.pY[kBystander] = 320;
  g.pHealth[kBystander] = 1234;
  g.pAnim[kBystander] = 104;
  g.charHolding[kBystander] = 0;
  const int w = 1;
  // A scene weapon has a slot number and a stock number. The player holds slot 1, but the roster
  // and the stock must end up linked by the stock number.
  const int id = g.weapStockID[w];
  g.pHolding[kBystander] = w;
  g.weapHolder[w] = kBystander;
  Leave(-1);
  EXPECT_EQ(g.display.live, liveBefore) << "every sprite of the scene is gone";
  EXPECT_EQ(g.charX[kBystander], 777);
  EXPECT_EQ(g.charY[kBystander], 333);
  EXPECT_EQ(g.charHealth[kBystander], 1234);
  EXPECT_EQ(g.charAnim[kBystander], 104);
  EXPECT_EQ(g.charLocation[kBystander], 12);
  EXPECT_EQ(g.charHolding[kBystander], id);
  EXPECT_EQ(g.stock_weapHolder[id], kBystander);
  EXPECT_EQ(g.gamCamX, -123);
  EXPECT_EQ(g.gamCamY, -45);
  EXPECT_TRUE(platform.HasTrace("On leaving gamCamX=-123 gamCamY=-45"));
  EXPECT_EQ(g.no_boxes, 0);
  EXPECT_EQ(g.meterClip, 0);
}

TEST_F(LeaveTest, ATunnelLeadsToItsFarEndAndTheUserClimbsOut) {
  g.optSaving = 1;
  g.tunnelStock = 2;
  g.stock_tunnelLocation[2] = 9;
  g.stock_tunnelX[2] = 420;
  g.stock_tunnelY[2] = 310;
  Scene();
  const int falls = platform.soundsPlayed(g.sFall);
  // 102 is tunnel end 2, which a tunnel stock of 2 still includes.
  Leave(102);
  EXPECT_EQ(platform.soundsPlayed(g.sFall), falls + 1);
  EXPECT_EQ(g.charLocation[kUser], 9);
  EXPECT_EQ(g.charAnim[kUser], 113);
  EXPECT_EQ(g.charAnimFrame[kUser], 78);
  EXPECT_EQ(g.screen, kScreenMap);
  // A tunnel end the stock no longer holds leaves the user where it was.
  g.charLocation[kUser] = 12;
  // End 2 is now above the stock, so the relocation is skipped, yet the next screen is still
  // chosen.
  g.tunnelStock = 1;
  Scene();
  Leave(102);
  EXPECT_EQ(g.charLocation[kUser], 12);
  EXPECT_EQ(g.screen, kScreenMap);
}

TEST_F(LeaveTest, AnArrestGoesToCourtAndClearsWhatTheChargeLeftBehind) {
  // Charge 5 empties the tunnel stock, 13 removes the one named victim, 14 removes every body the
  // user left, and 9 changes none of these.
  struct Case { int warrant; bool tunnelsLost; } cases[] = {{5, true}, {9, false}, {13, false}, {14, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.warrant);
    for (int saving : {0, 1}) {
      g.optSaving = saving;
      g.gamWarrant = c.warrant;
      // Only charge 13 reads this as the victim's roster number; under 14 the bodies are found by
      // their attacker.
      g.gamWarrantVariable = 20;
      g.tunnelStock = 4;
      // Two bodies the user left elsewhere, and one someone else left.
      for (int v : {20, 21, 22}) {
        g.charDead[v] = 1;
        g.charLocation[v] = 3;
        g.charAttacker[v] = v == 22 ? kWarden : kUser;
      }
      // The user starts dead so that the check for 0 below proves the arrest revives them.
      g.charDead[kUser] = 1;
      Scene();
      const int alarm = g.chAlarm;
      Leave(99);
      EXPECT_EQ(g.screen, kScreenMap);
      EXPECT_EQ(g.newScreen, kScreenCourt);
      EXPECT_EQ(Draws(), 0) << "the map moves the population";
      EXPECT_EQ(g.tunnelStock, c.tunnelsLost ? 0 : 4);
      EXPECT_EQ(g.charLocation[20], c.warrant == 13 || c.warrant == 14 ? 0 : 3);
      EXPECT_EQ(g.charLocation[21], c.warrant == 14 ? 0 : 3);
      EXPECT_EQ(g.charLocation[22], 3);
      EXPECT_EQ(g.charDead[kUser], 0);
      // An arrest silences the alarm although the warrant is still above 0, unlike an exit zone.
      EXPECT_FALSE(Playing(alarm));
    }
  }
}

TEST_F(LeaveTest, AReleaseLeavesTheUserACivilianInTheYardFacingTheWarden) {
  bool west = false, east = false;
  // The side of the yard is drawn at random, so releases repeat, 16 at most, until both sides have
  // been seen. Odd rounds go by the map and even ones straight into the game.
  for (int n = 0; n < 16 && !(west && east); ++n) {
    g.optSaving = n % 2;
    g.gamWarrant = 0;
    g.gamSentence = 80;
    g.charRole[kUser] = 1;
    g.charPromo[kWarden] = 0;
    Scene();
    Leave(99);
    EXPECT_EQ(g.charRole[kUser], 2);
    EXPECT_EQ(g.gamSentence, 0);
    EXPECT_EQ(g.charLocation[kUser], 7);
    EXPECT_EQ(g.charLocation[kWarden], 7);
    EXPECT_EQ(g.charY[kUser], 235);
    EXPECT_EQ(g.charY[kWarden], 235);
    // One formula covers both sides: in the west 235 - 160 = 75 with the user facing 1, in the
    // east 1450 - 1525 = -75 with the user facing -1.
    EXPECT_EQ(g.charX[kWarden] - g.charX[kUser], 75 * g.charDir[kUser]);
    EXPECT_EQ(g.charDir[kWarden], -g.charDir[kUser]);
    EXPECT_EQ(g.charPromo[kWarden], 317);
    (g.charX[kUser] == 160 ? west : east) = true;
    EXPECT_EQ(g.screen, n % 2 == 0 ? kScreenGame : kScreenMap);
    EXPECT_EQ(Draws(), n % 2 == 0 ? 25 : 0);
    // Both go back to the hall, so the next round's yard location must come from its own release.
    g.charLocation[kUser] = g.charLocation[kWarden] = 12;
  }
  EXPECT_TRUE(west);
  EXPECT_TRUE(east);
}

TEST_F(LeaveTest, ExitingOrDyingGoesToTheTitleBySavingAndADeathEndsTheCareer) {
  for (int dead : {0, 1}) {
    SCOPED_TRACE(dead);
    g.gamActive = 1;
    g.charDead[kUser] = dead;
    g.gamWarrant = 9;
    Scene();
    const int atmos = g.chAtmos, alarm = g.chAlarm;
    // Any rate other than 15 would do; it shows that leaving sets the menu rate.
    platform.frameRate = 20;
    // Leaving starts the title theme only when `chTheme` is 0; otherwise it just changes the
    // volume.
    PlayTheme(g, 0, 0, 0);
    Leave(-1);
    EXPECT_EQ(g.gamActive, dead ? 0 : 1);
    EXPECT_EQ(g.screen, kScreenSave);
    EXPECT_EQ(g.newScreen, kScreenTitles);
    EXPECT_EQ(platform.frameRate, 15);
    EXPECT_FALSE(Playing(atmos));
    EXPECT_FALSE(Playing(alarm));
    EXPECT_EQ(g.chThemePlaying, 1) << "the title theme comes back";
    // Leaving the game relocates nobody, so the user stays in the hall, dead or alive.
    EXPECT_EQ(g.charLocation[kUser], 12);
  }
}

}  // namespace
