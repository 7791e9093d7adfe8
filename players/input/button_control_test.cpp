/*
 * Checks which players AssignControls hands to which device, and how GamepadInput turns a port's
 * state into commands. Assignment is tested as a table of settings against the number of humans on
 * each port, while the choice of a versus opponent falls by chance and is counted over a hundred
 * runs. The button test keeps one scene throughout, so each press builds on the run state, objects
 * and animation left by the steps before it.
 */
#include "players/input/button_control.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/headless/game_fixture.h"
#include "players/input/commands.h"

namespace {

// A scene of six: the user's inmate (1), wardens 2..4 and inmates 5..6, all on the floor.
struct ButtonControlTest : GameTest {
  // Only the fields listed here are written. Control, port and option fields keep their values
  // when a test calls this again, so the tests reset those they need.
  void SetUp() override {
    g.screenWidth = 1200;
    g.arenaWidth = 1600;
    g.arenaHeight = 400;
    g.no_plays = 6;
    g.matchPlayer = 1;
    g.gamChar = 1;
    for (int v = 1; v <= 6; ++v) {
      g.pActive[v] = 1;
      g.pChar[v] = v;
      g.pTeam[v] = v;
      g.pRole[v] = v >= 2 && v <= 4 ? 3 : 1;
      g.charRole[v] = g.pRole[v];
      g.charName[v] = "Name" + std::to_string(v);
      g.pX[v] = 300 + 100 * v;
      g.pY[v] = g.pGround[v] = 300;
      g.pDir[v] = 1;
    }
  }
  int OnPort(int port) {
    int n = 0;
    // Only control kind 1 is counted. A touch player has kind 2, so the touch case without a pad
    // expects one human but none on port 0.
    for (int v = 1; v <= g.no_plays; ++v) n += g.pControl[v] == 1 && g.pGamepad[v] == port;
    return n;
  }
  int Humans() {
    int n = 0;
    for (int v = 1; v <= g.no_plays; ++v) n += g.pControl[v] > 0;
    return n;
  }
};

TEST_F(ButtonControlTest, AssignControlsForOnePlayerVersusAndCoop) {
  struct Case {
    const char* what;
    int device, control, gamepad, multi;
    int pads;  // ports 1..pads have a device
    int userKind, userPort, humans, port0, port1, port2;
  } cases[] = {
      {"keyboard alone", 0, 1, -1, 0, 0, 1, 0, 1, 1, 0, 0},
      {"gamepad option with a pad", 0, 2, 1, 0, 1, 1, 1, 1, 0, 1, 0},
      {"touch option without a pad", 2, 2, -1, 0, 0, 2, 0, 1, 0, 0, 0},
      {"touch build, buttons after a pad arrived", 2, 1, 0, 0, 1, 1, 0, 1, 1, 0, 0},
      {"versus: keyboard, pads 1 and 2", 0, 1, 1, 1, 2, 1, 0, 3, 1, 1, 1},
      {"versus: pad 1 and 2", 0, 2, 1, 1, 2, 1, 1, 2, 0, 1, 1},
      {"versus: pad 1 only, the other on the keyboard", 0, 2, 1, 1, 1, 1, 1, 2, 1, 1, 0},
      {"co-op: keyboard, pads 1 and 2", 0, 1, 1, 2, 2, 1, 0, 3, 1, 1, 1},
      {"co-op: pad 1 only", 0, 2, 1, 2, 1, 1, 1, 2, 1, 1, 0},
      {"multiplayer without a pad", 0, 1, -1, 1, 0, 1, 0, 1, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    for (int v = 1; v <= 6; ++v) g.pControl[v] = g.pGamepad[v] = 0;
    g.optDevice = c.device;
    g.optControl = c.control;
    g.optGamepad = c.gamepad;
    g.optMultiplayer = c.multi;
    for (int port = 1; port <= 4; ++port) g.padConnected[port] = port <= c.pads ? 1 : 0;
    AssignControls(g);
    EXPECT_EQ(g.pControl[1], c.userKind);
    EXPECT_EQ(g.pGamepad[1], c.userPort);
    EXPECT_EQ(Humans(), c.humans);
    EXPECT_EQ(OnPort(0), c.port0);
    EXPECT_EQ(OnPort(1), c.port1);
    EXPECT_EQ(OnPort(2), c.port2);
  }
}

TEST_F(ButtonControlTest, VersusPrefersTheOtherSideOfTheWardenLine) {
  int wardens = 0;
  for (int i = 0; i < 100; ++i) {
    SetUp();
    for (int v = 1; v <= 6; ++v) g.pControl[v] = 0;
    g.optMultiplayer = 1;
    g.padConnected[1] = 1;
    AssignControls(g);
    for (int v = 2; v <= 6; ++v) wardens += g.pControl[v] > 0 && g.pRole[v] == 3;
  }
  // An even draw among three wardens and two inmates would give about 60, so 85 proves the
  // preference and still leaves room for chance below 94.
  EXPECT_GE(wardens, 85);  // about 94 in 100
}

TEST_F(ButtonControlTest, SecondHumanIsKeptOnScreenUnlessSeated) {
  g.no_plays = 2;
  g.optMultiplayer = 1;
  g.padConnected[1] = 1;
  g.pX[2] = 10;
  AssignControls(g);
  EXPECT_EQ(g.pControl[2], 1);
  EXPECT_EQ(g.pGamepad[2], 1);
  // The start at 10 is too close to the edge, so the player is moved in to 25.
  EXPECT_EQ(g.pX[2], 25);
  EXPECT_EQ(g.pLabelTim[2], 50);
  EXPECT_TRUE(platform.HasTrace("Identified Name2 as P2"));
  // The second search begins just after the first match, so the message must not appear twice.
  EXPECT_EQ(platform.TraceIndex("Keeping P2 on screen", platform.TraceIndex("Keeping P2 on screen") + 1), -1);

  SetUp();
  g.no_plays = 2;
  g.pControl[2] = 0;
  g.pX[2] = 10;
  // A seated player stays put, even at y 900 in an arena 400 high.
  g.pSeat[2] = 1;
  g.pY[2] = 900;
  AssignControls(g);
  EXPECT_EQ(g.pX[2], 10);
  EXPECT_EQ(g.pY[2], 900);
}

TEST_F(ButtonControlTest, ButtonsIntoCommands) {
  const int p = 1;
  g.pControl[p] = 1;
  g.pGamepad[p] = 1;
  // The three commands are cleared because GamepadInput leaves some of them alone when their
  // button is up. The run state is not cleared: once z has set it to 1 it stays there until the
  // test resets it.
  auto press = [&](double a, double x, double z, double right) {
    g.padButtonA[1] = a;
    g.padButtonX[1] = x;
    g.padButtonZ[1] = z;
    g.padRight[1] = right;
    g.pAttack[p] = 0;
    g.pPickUp[p] = 0;
    g.pSetFire[p] = 0;
    GamepadInput(g, p, 1);
  };
  press(1, 0, 1, 1);
  EXPECT_EQ(g.pAttack[p], 3);  // run held wins over a direction
  // Right held fully moves the target by one whole step, from 400 to 490.
  EXPECT_DOUBLE_EQ(g.pTX[p], g.pX[p] + 90);

  press(0, 1, 1, 0);
  EXPECT_EQ(g.pSetFire[p], 10);  // run and pick up with empty arms: set fire
  EXPECT_EQ(g.pPickUp[p], 0);
  g.pCarrying[p] = 1;
  press(0, 1, 1, 0);
  EXPECT_EQ(g.pSetFire[p], 0);  // carrying, the item is put down instead
  EXPECT_EQ(g.pPickUp[p], -1);
  g.pCarrying[p] = 0;

  // Holding an object: a direction throws; without one an item in reach is taken, else -1.
  g.pRun[p] = 0;
  g.no_weaps = 1;
  g.pHolding[p] = 1;
  press(0, 1, 0, 1);
  EXPECT_EQ(g.pPickUp[p], -2);
  press(0, 1, 0, 0);
  EXPECT_EQ(g.pPickUp[p], -1);
  g.no_items = 1;
  g.iType[1] = 4;
  g.iWidth[4] = 30;
  g.iDepth[4] = 20;
  // The item lies 20 to the right on the same ground line, within reach, and is reported by its
  // plain number 1 rather than as 101.
  g.iX[1] = g.pX[p] + 20;
  g.iGround[1] = g.pGround[p];
  press(0, 1, 0, 0);
  EXPECT_EQ(g.pPickUp[p], 1);

  // The right stick beyond a quarter is the gesture control; a trigger lies down from standing.
  g.padRightStickX[1] = 0.25;
  press(0, 0, 0, 0);
  EXPECT_EQ(g.padTaunt[1], 0);
  g.padRightStickX[1] = 0.26;
  press(0, 0, 0, 0);
  EXPECT_EQ(g.padTaunt[1], 1);
  EXPECT_EQ(g.pTaunt[p], 30);
  g.padRightStickX[1] = 0;
  g.padLeftTrigger[1] = 1;
  // Animation 4 is neither idle nor walking, so the trigger is ignored; from 10 the same trigger
  // works.
  g.pAnim[p] = 4;
  press(0, 0, 0, 0);
  EXPECT_EQ(g.pAnim[p], 4);
  g.pAnim[p] = 10;
  press(0, 0, 0, 0);
  EXPECT_EQ(g.pAnim[p], 103);
}

}  // namespace
