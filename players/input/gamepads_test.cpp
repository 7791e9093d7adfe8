/*
 * Checks how pads arriving, leaving and changing end up in the per-port arrays of Game. One group
 * of tests writes into a port directly through MapGamepad, with no device bound; the other binds
 * devices by arrival events and then sends changes by device id through GamepadControl or
 * HandleEvent. The control maps have to be filled by InitGamepads before a change can be mapped.
 * Ports count from 1 to 4, while the maps and inversion flags are indexed by pad type.
 */
#include "players/input/gamepads.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/headless/game_fixture.h"
#include "players/input/calibration.h"

namespace {

// Gives the tests a Game whose control maps are already filled; g and platform come from GameTest.
struct GamepadTest : GameTest {
  void SetUp() override { InitGamepads(g); }
  // Connects `names` in order, one arrival event each, as the platform lists them.
  void Connect(std::initializer_list<std::pair<int, const char*>> pads) {
    // The device joins the platform's list before its arrival is reported, so each arrival sees
    // the devices up to and including itself. The second of two is therefore traced as port 2 out
    // of 2 devices.
    for (const auto& [id, name] : pads) {
      platform.pads.push_back(PadDevice{id, name});
      ControllerActivated(g, id, name);
    }
  }
};

// The name alone does not settle the type: the same text gives different types by device kind and
// by the Mac flag. The MotioninJoy name is type 2 on kinds 0 and 2, type 0 on kind 5 and type 5 on
// a Mac. An empty name has to give type 0, even on kind 2, where other names find a type.
TEST(PadTypeRules, NameDeviceKindAndMac) {
  struct Case {
    const char* name;
    int deviceKind, mac, type;
  } cases[] = {
      {"nvidia shield", 2, 0, 4},  {"nvidia shield", 0, 0, 0},
      {"Moga Pro HID", 3, 0, 3},   {"mogapad", 0, 0, 0},
      {"Xbox One pad", 0, 0, 1},   {"xinput", 5, 0, 0},
      {"PS4 pad", 0, 0, 2},        {"MotioninJoy Virtual Game Controller", 0, 0, 2},
      {"MotioninJoy Virtual Game Controller", 2, 0, 2},
      {"MotioninJoy Virtual Game Controller", 5, 0, 0},
      {"MotioninJoy Virtual Game Controller", 0, 1, 5},
      {"PLAYSTATION(R)3 Controller", 0, 1, 6}, {"Generic USB Joystick", 0, 0, 0},
      {"", 2, 0, 0},
  };
  for (const Case& c : cases) {
    // The name and kind are printed because several rows share a name.
    EXPECT_EQ(PadTypeForName(c.name, c.deviceKind, c.mac), c.type) << c.name << " " << c.deviceKind;
  }
}

// The first index of padMap and the index of the inversion flags are pad types, not ports: type 1
// inverts both Y axes and type 2 leaves left Y as it is.
TEST_F(GamepadTest, StartUpFillsFixedMapsAndTraces) {
  EXPECT_TRUE(platform.HasTrace("Gamepads supported: true"));
  EXPECT_EQ(g.padMap[0][5], "BUTTON_96");
  EXPECT_EQ(g.padMap[6][21], "BUTTON_20");
  EXPECT_EQ(g.padInvertLeftY[1], 1);
  EXPECT_EQ(g.padInvertRightY[1], 1);
  EXPECT_EQ(g.padInvertLeftY[2], 0);
  // Index 3 is a port here. A port no device has taken holds this placeholder name.
  EXPECT_EQ(g.padDeviceName[3], "Device 3");
}


// Runs each row's changes in order through port 1 and checks the state the last one leaves. The
// rows fix the edges: 0.29 is dropped but -0.3 passes, and a trigger at 0.95 is stored without
// setting cExit, while a full 1 also sets the menu flag.
TEST_F(GamepadTest, MapGamepadTable) {
  struct Expect {
    const char* what;
    int type, screen;
    std::vector<std::pair<const char*, double>> changes;
    // The parameter named g in the checks hides the fixture's g, so a check reads the row's own
    // Game.
    std::function<void(Game&)> check;
  };
  // Screen 50 is the game screen, where pick-up sets its pad button but not cExit. Stick axes are
  // kept twice: signed in the stick field and as a positive size in the direction field, so -0.3
  // on AXIS_0 gives padLeft 0.3. Inversion comes before the direction is chosen: on type 1, 0.8 on
  // AXIS_1 becomes -0.8 and so counts as up by 0.8.
  std::vector<Expect> cases = {
      {"dead zone drops 0.29", 0, 50, {{"BUTTON_99", 0.29}},
       [](Game& g) { EXPECT_EQ(g.padButtonA[1], 0); }},
      {"-0.3 passes", 0, 50, {{"AXIS_0", -0.3}},
       [](Game& g) { EXPECT_DOUBLE_EQ(g.padLeft[1], 0.3); EXPECT_DOUBLE_EQ(g.padLeftStickX[1], -0.3); }},
      {"stick flip clears the opposite side", 0, 50, {{"AXIS_0", -1}, {"AXIS_0", 1}},
       [](Game& g) { EXPECT_EQ(g.padLeft[1], 0); EXPECT_EQ(g.padRight[1], 1); }},
      {"stick back to centre clears both", 0, 50, {{"AXIS_0", -1}, {"AXIS_0", 0.1}},
       [](Game& g) { EXPECT_EQ(g.padLeft[1], 0); EXPECT_EQ(g.padRight[1], 0); }},
      {"type 1 inverts left Y", 1, 50, {{"AXIS_1", 0.8}},
       [](Game& g) { EXPECT_DOUBLE_EQ(g.padLeftStickY[1], -0.8); EXPECT_DOUBLE_EQ(g.padUp[1], 0.8);
                     EXPECT_EQ(g.padDown[1], 0); }},
      {"type 4 hat up", 4, 50, {{"AXIS_16", -1}},
       [](Game& g) { EXPECT_EQ(g.padUp[1], 1); EXPECT_EQ(g.padDown[1], 0); }},
      {"type 4 hat up then down", 4, 50, {{"AXIS_16", -1}, {"AXIS_16", 1}},
       [](Game& g) { EXPECT_EQ(g.padUp[1], 0); EXPECT_EQ(g.padDown[1], 1); }},
      {"type 4 hat centre", 4, 50, {{"AXIS_16", -1}, {"AXIS_16", 0}},
       [](Game& g) { EXPECT_EQ(g.padUp[1], 0); EXPECT_EQ(g.padDown[1], 0); }},
      {"type 4 hat right", 4, 50, {{"AXIS_15", 1}},
       [](Game& g) { EXPECT_EQ(g.padRight[1], 1); EXPECT_EQ(g.padLeft[1], 0); }},
      {"pick-up off the game screen", 0, 3, {{"BUTTON_97", 1}},
       [](Game& g) { EXPECT_EQ(g.padButtonX[1], 1); EXPECT_EQ(g.cExit, 1); }},
      {"pick-up released", 0, 3, {{"BUTTON_97", 1}, {"BUTTON_97", 0}},
       [](Game& g) { EXPECT_EQ(g.padButtonX[1], 0); EXPECT_EQ(g.cExit, 0); }},
      {"pick-up on the game screen", 0, 50, {{"BUTTON_97", 1}},
       [](Game& g) { EXPECT_EQ(g.padButtonX[1], 1); EXPECT_EQ(g.cExit, 0); }},
      {"grapple off the game screen", 2, 3, {{"BUTTON_10", 1}},
       [](Game& g) { EXPECT_EQ(g.padButtonS[1], 1); EXPECT_EQ(g.cAccess, 1); }},
      {"half trigger", 0, 3, {{"AXIS_17", 0.95}},
       [](Game& g) { EXPECT_DOUBLE_EQ(g.padLeftTrigger[1], 0.95); EXPECT_EQ(g.cExit, 0); }},
      {"full trigger", 0, 3, {{"AXIS_18", 1}},
       [](Game& g) { EXPECT_EQ(g.padRightTrigger[1], 1); EXPECT_EQ(g.cAccess, 1); }},
      {"start pauses", 0, 50, {{"BUTTON_108", 1}},
       [](Game& g) { EXPECT_EQ(g.padStart[1], 1); EXPECT_EQ(g.keyP, 1); }},
      {"start released", 0, 50, {{"BUTTON_108", 1}, {"BUTTON_108", 0}},
       [](Game& g) { EXPECT_EQ(g.keyP, 0); }},
      {"PlayStation home", 2, 50, {{"BUTTON_22", 1}},
       [](Game& g) { EXPECT_EQ(g.padHome[1], 1); EXPECT_EQ(g.keyP, 1); }},
      {"Mac right stick Y", 5, 50, {{"AXIS_5", -0.5}},
       [](Game& g) { EXPECT_DOUBLE_EQ(g.padRightStickY[1], -0.5); }},
      {"unknown id changes nothing", 0, 3, {{"BUTTON_55", 1}, {"???", 1}},
       [](Game& g) { EXPECT_EQ(g.cExit + g.cAccess + g.keyP, 0); EXPECT_EQ(g.padButtonA[1], 0); }},
  };
  for (const Expect& c : cases) {
    SCOPED_TRACE(c.what);
    // A new Game for each row keeps buttons and flags held by one row from reaching the next. The
    // platform is shared.
    auto fresh = std::make_unique<Game>(platform);
    Game& gg = *fresh;
    // SetUp filled the maps of the fixture's Game, not of this one.
    InitGamepads(gg);
    // The type is set by hand because no device arrives here; it picks the map that MapGamepad
    // reads.
    gg.padType[1] = c.type;
    gg.screen = c.screen;
    for (const auto& [id, value] : c.changes) MapGamepad(gg, 1, id, value);
    c.check(gg);
  }
}

// A press is traced with its port and kept as the last input. The release leaves testInput as it
// was, so the display goes on showing the last press.
TEST_F(GamepadTest, DiagnosticsAndTrace) {
  MapGamepad(g, 2, "BUTTON_96", 1);
  EXPECT_EQ(g.testInput, "BUTTON_96 (1)");
  EXPECT_TRUE(platform.HasTrace("P2 BUTTON_96 = 1"));
  MapGamepad(g, 2, "BUTTON_96", 0);
  EXPECT_EQ(g.testInput, "BUTTON_96 (1)");
}

TEST_F(GamepadTest, ButtonPressedCountsPickUpOnlyOnTheGameScreen) {
  g.screen = 50;
  MapGamepad(g, 1, "BUTTON_97", 1);
  EXPECT_EQ(ButtonPressed(g, 1), 1);
  // Released before the screen changes, so the next press is judged by screen 3 alone.
  MapGamepad(g, 1, "BUTTON_97", 0);
  EXPECT_EQ(ButtonPressed(g, 1), 0);
  g.screen = 3;
  MapGamepad(g, 1, "BUTTON_97", 1);
  EXPECT_EQ(ButtonPressed(g, 1), 0);
  // Pick-up is still held and counts for nothing on this screen, so the 1 comes from start.
  MapGamepad(g, 1, "BUTTON_108", 1);
  EXPECT_EQ(ButtonPressed(g, 1), 1);
}

// Two arrivals take ports 1 and 2 and get their types from their names. The diagnostic line starts
// with the first letter of the name in lower case, hence "p" for "PS5 pad". An arrival also turns
// the gamepad option on and sets the control option to 2.
TEST_F(GamepadTest, ArrivalGivesPortsInDeviceOrder) {
  Connect({{11, "Xbox Wireless"}, {12, "PS5 pad"}});
  EXPECT_EQ(g.padDeviceName[1], "Xbox Wireless");
  EXPECT_EQ(g.padType[1], 1);
  EXPECT_EQ(g.padType[2], 2);
  EXPECT_EQ(g.padConnected[2], 1);
  EXPECT_EQ(g.padConnected[3], 0);
  EXPECT_EQ(g.testDevice, "p = PS5 pad");
  EXPECT_EQ(g.optGamepad, 1);
  EXPECT_EQ(g.optControl, 2);
  EXPECT_TRUE(platform.HasTrace("Device added at Port 2 out of 2 devices."));
  EXPECT_TRUE(platform.HasTrace("Device ID: 12 Device Name: PS5 pad"));
  EXPECT_TRUE(platform.HasTrace("Loading calibration"));
  // Device 12 sits on port 2, whose type 2 map has BUTTON_13 as button A; port 1 must stay
  // untouched.
  GamepadControl(g, 12, "BUTTON_13", 1);
  EXPECT_EQ(g.padButtonA[2], 1);
  EXPECT_EQ(g.padButtonA[1], 0);
}

// Control characters are dropped and the printable rest of an escape sequence stays. What precedes
// the y's shrinks to 23 characters, so 41 of the 300 y's fit within the limit of 64. The cleaned
// name has to be the one used in the port, the diagnostics, the trace and the store.
TEST_F(GamepadTest, ADevicesOwnNameIsMadeSafeBeforeItIsTracedShownOrStored) {
  const std::string hostile = "x\x1b[31mPad\r\nDevice removed!\x7f" + std::string(300, 'y');
  platform.pads.push_back(PadDevice{4, hostile});
  ControllerActivated(g, 4, hostile);
  const std::string kept = g.padDeviceName[1];
  EXPECT_EQ(kept.rfind("x[31mPadDevice removed!yyy", 0), 0u) << kept;
  EXPECT_EQ(kept.size(), static_cast<size_t>(kMaxDeviceName));
  EXPECT_EQ(g.padType[1], 1) << "the type is told from the kept name";
  EXPECT_EQ(g.testDevice, "x = " + kept);
  EXPECT_TRUE(platform.HasTrace("Device ID: 4 Device Name: " + kept));
  // Completing the calibration writes the store, which lets the stored name be checked too.
  CompleteCalibration(g);
  const std::string& store = platform.storeFiles["Calibration"];
  EXPECT_NE(store.find(kept), std::string::npos);
  EXPECT_EQ(store.find('\x1b'), std::string::npos);
  // The kept name has just 41 y's, so a run of 64 could come only from the uncut name.
  EXPECT_EQ(store.find(std::string(kMaxDeviceName, 'y')), std::string::npos);
  for (const std::string& line : platform.traces) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and would
    // wrongly count as below 0x20.
    for (char c : line) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7f) << line;
  }

  // A name with nothing left to show leaves no stray byte in the diagnostics.
  platform.pads.front().name = "\x01\x02";
  // The same id arrives again: it keeps port 1 and its name is read anew.
  ControllerActivated(g, 4, "\x01\x02");
  EXPECT_EQ(g.padDeviceName[1], "");
  EXPECT_EQ(g.testDevice, " = ");
}

// Whichever port's pad is pulled, its player goes to the keyboard at once with nothing left held,
// the other ports keep their pads, and a pad plugged in again takes the empty port and its player.
TEST_F(GamepadTest, APulledPadHandsItsPlayerToTheKeyboardAndAPluggedOneHandsItBack) {
  // The same Game serves all four rounds, so ports, device ids and the platform's list are emptied
  // by hand before four pads are connected again.
  for (int port = 1; port <= 4; ++port) {
    SCOPED_TRACE(port);
    g.padConnected = {};
    g.padDeviceId = {-1, -1, -1, -1, -1};
    platform.pads.clear();
    Connect({{1, "Gamepad A"}, {2, "Gamepad B"}, {3, "Gamepad C"}, {4, "Gamepad D"}});
    g.no_plays = 4;
    g.matchPlayer = 1;
    // Player v starts on the pad of port v, with no lost pad remembered from the round before.
    for (int v = 1; v <= 4; ++v) {
      g.pControl[v] = 1;
      g.pGamepad[v] = v;
      g.pPadLost[v] = 0;
    }
    GamepadControl(g, port, "BUTTON_22", 1);  // the d-pad's right held as the pad goes
    ASSERT_EQ(g.padRight[port], 1);

    // The device leaves the platform's list before the removal is reported. Ids 1..4 were added in
    // order, so port - 1 is its position.
    platform.pads.erase(platform.pads.begin() + (port - 1));
    ControllerRemoved(g, port);
    EXPECT_TRUE(platform.HasTrace("Device removed!"));
    EXPECT_EQ(g.padConnected[port], 0);
    EXPECT_EQ(g.padRight[port], 0);
    // A pGamepad of 0 stands for the keyboard; the other three players must keep their own pads.
    for (int v = 1; v <= 4; ++v) EXPECT_EQ(g.pGamepad[v], v == port ? 0 : v) << "player " << v;
    // Losing port 1 alone sends the options back to the keyboard, even though three pads remain.
    EXPECT_EQ(g.optGamepad, port == 1 ? 0 : 1);
    EXPECT_EQ(g.optControl, port == 1 ? 1 : 2);
    GamepadControl(g, port, "BUTTON_22", 1);  // the pulled device drives nothing now
    EXPECT_EQ(g.padRight[port], 0);

    // A new id, 13 in the round for port 3, shows that the empty port and its waiting player go to
    // whichever device comes next, not just to the one that was pulled.
    Connect({{10 + port, "Gamepad E"}});
    EXPECT_EQ(g.padConnected[port], 1);
    EXPECT_EQ(g.padDeviceName[port], "Gamepad E");
    for (int v = 1; v <= 4; ++v) EXPECT_EQ(g.pGamepad[v], v) << "player " << v;
    EXPECT_EQ(g.optGamepad, 1);
    GamepadControl(g, 10 + port, "BUTTON_99", 1);
    EXPECT_EQ(g.padButtonA[port], 1);
  }
}

// With the four ports taken, a fifth listed device gets no port of its own, yet its changes still
// reach port 1.
TEST_F(GamepadTest, FifthPadDrivesPortOneAndIsRecordedNowhere) {
  Connect({{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}, {5, "e"}});
  for (int p = 1; p <= 4; ++p) EXPECT_NE(g.padDeviceName[p], "e");
  GamepadControl(g, 5, "BUTTON_99", 1);
  EXPECT_EQ(g.padButtonA[1], 1);
  GamepadControl(g, 99, "BUTTON_96", 1);  // a device never listed drives nothing
  EXPECT_EQ(g.padButtonZ[1], 0);
}

// Without platform support an arrival leaves the port unconnected with its placeholder name, and
// changes from that device are dropped.
TEST_F(GamepadTest, NoSupportBindsNothing) {
  platform.gamepadsSupported = false;
  Connect({{1, "Xbox"}});
  EXPECT_EQ(g.padConnected[1], 0);
  EXPECT_EQ(g.padDeviceName[1], "Device 1");
  GamepadControl(g, 1, "BUTTON_4", 1);
  EXPECT_EQ(g.padButtonZ[1], 0);
}

// Takes the event path instead of calling the handlers. The text of an event is the device's name
// on arrival and the control's id on a change, and the arrival has to come first to bind device 7.
TEST_F(GamepadTest, FrameRoutesPadEvents) {
  platform.pads.push_back(PadDevice{7, "Xbox"});
  PlatformEvent added;
  added.kind = EventKind::PadAdded;
  added.id = 7;
  added.text = "Xbox";
  HandleEvent(g, added);
  PlatformEvent control;
  control.kind = EventKind::PadControl;
  control.id = 7;
  control.text = "BUTTON_6";
  control.value = 1;
  HandleEvent(g, control);
  EXPECT_EQ(g.padButtonA[1], 1);
}

}  // namespace
