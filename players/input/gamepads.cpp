#include "players/input/gamepads.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/platform.h"
#include "platform/store.h"
#include "players/input/calibration.h"
#include "players/input/control_naming.h"
#include "shell/game.h"
#include "shell/text.h"
#include "shell/trace.h"

namespace {

// Writes a signed stick reading into the two directions it drives; the direction against the
// reading clears so that a pad never holds both at once.
void SplitAxis(double v, double& negative, double& positive) {
  negative = v < 0 ? -v : 0;
  positive = v > 0 ? v : 0;
}

}  // namespace

void InitGamepads(Game& g) {
  for (int type = 0; type <= 6; ++type) {
    for (int f = 1; f <= kPadFunctions; ++f) g.padMap[type][f] = FixedPadControlId(type, f);
    g.padInvertLeftY[type] = g.padInvertRightY[type] = FixedPadInvertsY(type) ? 1 : 0;
  }
  Trace(g, std::string("Gamepads supported: ") + (g.platform.GamepadsSupported() ? "true" : "false"));
}

namespace {

// Empties port `port`: no device, not connected, every value at rest.
void EmptyPort(Game& g, int port) {
  g.padDeviceId[port] = -1;
  g.padConnected[port] = 0;
  for (auto* values : {&g.padUp, &g.padDown, &g.padLeft, &g.padRight, &g.padButtonA, &g.padButtonS, &g.padButtonZ,
                       &g.padButtonX, &g.padRightStickX, &g.padRightStickY, &g.padLeftStickX, &g.padLeftStickY,
                       &g.padLeftShoulder, &g.padRightShoulder, &g.padLeftTrigger, &g.padRightTrigger,
                       &g.padSelect, &g.padStart, &g.padHome}) {
    (*values)[port] = 0;
  }
  g.padTaunt[port] = 0;
}

// Ports 1..4 follow the devices connected now: a port whose device went away is emptied, the
// others keep their devices, and a device new to the game takes the first empty port. Devices
// past the fourth drive port 1.
void ListPorts(Game& g, const std::vector<PadDevice>& devices) {
  const auto listed = [&](int id) {
    return std::any_of(devices.begin(), devices.end(), [&](const PadDevice& d) { return d.id == id; });
  };
  for (int p = 1; p <= 4; ++p) {
    if (g.padConnected[p] > 0 && !listed(g.padDeviceId[p])) EmptyPort(g, p);
  }
  g.padExtraDevices.clear();
  for (const PadDevice& d : devices) {
    // The name comes from the device itself: made safe before it is traced, shown or stored.
    const std::string name = CleanText(d.name, kMaxDeviceName);
    int port = 0;
    for (int p = 1; p <= 4 && port == 0; ++p) {
      if (g.padConnected[p] > 0 && g.padDeviceId[p] == d.id) port = p;
    }
    for (int p = 1; p <= 4 && port == 0; ++p) {
      if (g.padConnected[p] == 0) port = p;
    }
    if (port == 0) {
      g.padExtraDevices.push_back(d.id);
    } else {
      if (g.padDeviceId[port] != d.id) EmptyPort(g, port);
      g.padDeviceId[port] = d.id;
      g.padDeviceName[port] = name;
      g.padConnected[port] = 1;
      g.padType[port] = PadTypeForName(name, g.optDevice, g.optMac);
    }
    g.testDevice = (name.empty() ? std::string() : std::string(1, LowerFirstLetter(name))) + " = " + name;
  }
}

// Players of the scene whose port lost its pad are driven from the keyboard at once; those
// handed over so are given back to their port once a pad holds it again. The user's player,
// driven by buttons, follows the input option: port 1 while a pad is in use, else the keyboard.
void HandOverPlayers(Game& g) {
  const int user = g.matchPlayer;
  for (int v = 1; v <= g.no_plays && v <= kMaxPlayers; ++v) {
    if (g.pControl[v] != 1) continue;
    const int port = g.pGamepad[v];
    int next = port;
    if (port >= 1 && port <= 4 && g.padConnected[port] == 0) {
      g.pPadLost[v] = port;
      next = 0;
    } else if (port == 0 && g.pPadLost[v] >= 1 && g.pPadLost[v] <= 4 && g.padConnected[g.pPadLost[v]] > 0) {
      next = g.pPadLost[v];
    }
    if (v == user && port <= 1) next = g.optGamepad > 0 && g.padConnected[1] > 0 ? 1 : 0;
    if (next == port) continue;
    if (next > 0) g.pPadLost[v] = 0;
    g.pGamepad[v] = next;
    Trace(g, next == 0 ? "P" + std::to_string(v) + " is back on the keyboard"
                       : "P" + std::to_string(v) + " is on Port " + std::to_string(next));
  }
}

}  // namespace

void ControllerActivated(Game& g, int deviceId, const std::string& name) {
  (void)name;
  if (!g.platform.GamepadsSupported()) return;
  const std::vector<PadDevice> devices = g.platform.Gamepads();
  const int n = static_cast<int>(devices.size());
  for (const PadDevice& d : devices) {
    if (d.id == deviceId) ControlNaming::initialize(g, d);
  }
  ListPorts(g, devices);
  for (int i = 1; i <= n; ++i) {
    const PadDevice& d = devices[i - 1];
    Trace(g, "Device added at Port " + std::to_string(i) + " out of " + std::to_string(n) + " devices.");
    Trace(g, "Device ID: " + std::to_string(d.id) + " Device Name: " + CleanText(d.name, kMaxDeviceName));
  }
  if (g.padConnected[1] == 1) {
    g.optGamepad = 1;
    g.optControl = 2;
    LoadCalibration(g);
  }
  HandOverPlayers(g);
}

void ControllerRemoved(Game& g, int deviceId) {
  Trace(g, "Device removed!");
  if (!g.platform.GamepadsSupported()) return;
  bool bound = false;
  for (int p = 1; p <= 4; ++p) bound = bound || g.padDeviceId[p] == deviceId;
  ListPorts(g, g.platform.Gamepads());
  // Without a pad on port 1 the menus and the user's player go back to the keyboard.
  if (g.padConnected[1] == 0 && g.optGamepad > 0) {
    g.optGamepad = 0;
    g.optControl = 1;
    g.optMultiplayer = 0;
  }
  if (bound) HandOverPlayers(g);
}

void GamepadControl(Game& g, int deviceId, std::string_view id, double value) {
  for (int p = 1; p <= 4; ++p) {
    if (g.padDeviceId[p] == deviceId) {
      MapGamepad(g, p, id, value);
      return;
    }
  }
  for (int extra : g.padExtraDevices) {
    if (extra == deviceId) {
      MapGamepad(g, 1, id, value);
      return;
    }
  }
}

void MapGamepad(Game& g, int port, std::string_view id, double value) {
  if (port < 1 || port > 4) return;
  if (value > -0.3 && value < 0.3) value = 0;
  const std::string shown = FormatReal(value);
  if (value != 0) g.testInput = std::string(id) + " (" + shown + ")";
  Trace(g, "P" + std::to_string(port) + " " + std::string(id) + " = " + shown);

  // "???" marks a function without a control, so no control may match it.
  if (id.empty() || id == "???") return;
  const int type = g.padType[port];
  if (type < 0 || type > kCalibratedPadType) return;
  const auto& map = g.padMap[type];
  auto is = [&](int f) { return map[f] == id; };
  auto invert = [&](int flag, double v) { return flag == 1 ? -v : v; };
  const bool menu = g.screen != kGameScreen;

  if (is(13)) {
    g.padLeftStickX[port] = invert(g.padInvertLeftX[type], value);
    SplitAxis(g.padLeftStickX[port], g.padLeft[port], g.padRight[port]);
  }
  if (is(14)) {
    g.padLeftStickY[port] = invert(g.padInvertLeftY[type], value);
    SplitAxis(g.padLeftStickY[port], g.padUp[port], g.padDown[port]);
  }
  if (is(16)) g.padRightStickX[port] = invert(g.padInvertRightX[type], value);
  if (is(17)) g.padRightStickY[port] = invert(g.padInvertRightY[type], value);
  if (map[1] == map[2]) {
    if (is(1)) SplitAxis(value, g.padUp[port], g.padDown[port]);
  } else {
    if (is(1)) g.padUp[port] = value;
    if (is(2)) g.padDown[port] = value;
  }
  if (map[3] == map[4]) {
    if (is(3)) SplitAxis(value, g.padLeft[port], g.padRight[port]);
  } else {
    if (is(3)) g.padLeft[port] = value;
    if (is(4)) g.padRight[port] = value;
  }
  const int level = value != 0 ? 1 : 0;
  const int full = value >= 1 ? 1 : 0;
  if (is(7)) g.padButtonA[port] = value;
  if (is(8)) {
    g.padButtonS[port] = value;
    if (menu) g.cAccess = level;
  }
  if (is(5)) g.padButtonZ[port] = value;
  if (is(6)) {
    g.padButtonX[port] = value;
    if (menu) g.cExit = level;
  }
  if (is(9)) {
    g.padLeftShoulder[port] = value;
    if (menu) g.cExit = level;
  }
  if (is(10)) {
    g.padRightShoulder[port] = value;
    if (menu) g.cAccess = level;
  }
  if (is(11)) {
    g.padLeftTrigger[port] = value;
    if (menu) g.cExit = full;
  }
  if (is(12)) {
    g.padRightTrigger[port] = value;
    if (menu) g.cAccess = full;
  }
  if (is(19)) {
    g.padSelect[port] = value;
    g.keyP = level;
  }
  if (is(20)) {
    g.padStart[port] = value;
    g.keyP = level;
  }
  if (is(21)) {
    g.padHome[port] = value;
    g.keyP = level;
  }
  if (g.screen == kCalibrationScreen) CalibrationCapture(g, id, value);
}

int ButtonPressed(Game& g, int port) {
  if (port < 0 || port > 4) return 0;
  if (g.padButtonA[port] > 0 || g.padButtonS[port] > 0 || g.padButtonZ[port] > 0) return 1;
  if (g.padButtonX[port] > 0 && g.cExit == 0) return 1;
  return g.padStart[port] > 0 ? 1 : 0;
}
