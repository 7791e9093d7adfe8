#include "world/exits.h"

#include "shell/game.h"
#include "shell/trace.h"
#include "world/tunnels.h"

namespace {

enum Kind : char { kBack, kEast, kWest, kFront };
// An x edge: a number, or a number added to the width or half the width of the place.
enum XRef : char { kAbs, kW, kHalfW };
// An arrival x: a number, the destination's middle or 25 inside its east end.
enum ArriveX : char { kAtX, kMidDW, kEndDW };
// An arrival y: a number, the destination's horizon or its front edge.
enum ArriveY : char { kAtY, kDHz, kDH };

struct Edge {
  XRef ref;
  int add;
};
struct ZoneRow {
  int location;
  Kind kind;
  Edge west, east;  // used by back doors and front exits; side exits lie beyond the ends
  int widen;        // how far a front exit reaches up onto the floor for touch steering
  int destination;
  ArriveX arriveX;
  int x;
  ArriveY arriveY;
  int y;
  int facing;  // 0 keeps the facing the character had
  bool scurry;
};

constexpr Edge A(int v) { return {kAbs, v}; }
constexpr Edge W(int v) { return {kW, v}; }
constexpr Edge HalfW() { return {kHalfW, 0}; }
constexpr Edge kNone{kAbs, 0};

// Every exit zone of every place, in slot order within its place.
constexpr ZoneRow kZones[] = {
    // North Block
    {1, kBack, A(1120), A(1265), 0, 9, kMidDW, 0, kAtY, 400, 0, false},
    {1, kEast, kNone, kNone, 0, 10, kAtX, 25, kAtY, 320, 0, false},
    {1, kFront, A(1020), A(1380), 45, 12, kAtX, 1022, kDHz, 0, 0, false},
    {1, kWest, kNone, kNone, 0, 5, kEndDW, 0, kAtY, 320, 0, false},
    // East Block
    {2, kBack, A(1120), A(1265), 0, 10, kAtX, 985, kAtY, 320, -1, false},
    {2, kFront, A(1020), A(1380), 45, 6, kAtX, 602, kDHz, 0, 0, false},
    {2, kWest, kNone, kNone, 0, 12, kEndDW, 0, kAtY, 320, 0, false},
    // South Block
    {3, kBack, A(1120), A(1265), 0, 12, kMidDW, 0, kAtY, 400, 0, false},
    {3, kEast, kNone, kNone, 0, 6, kAtX, 25, kAtY, 350, 0, false},
    {3, kFront, A(1020), A(1380), 45, 7, kAtX, 897, kDHz, 0, 0, false},
    {3, kWest, kNone, kNone, 0, 11, kEndDW, 0, kAtY, 320, 0, false},
    // West Block
    {4, kBack, A(1120), A(1265), 0, 8, kAtX, 50, kAtY, 390, 1, false},
    {4, kEast, kNone, kNone, 0, 12, kAtX, 25, kAtY, 320, 0, false},
    {4, kFront, A(1020), A(1380), 45, 11, kAtX, 560, kDHz, 0, 0, false},
    // Bathroom
    {5, kEast, kNone, kNone, 0, 1, kAtX, 25, kAtY, 350, 0, false},
    {5, kFront, A(-25), W(25), 45, 12, kAtX, 528, kDHz, 0, 0, false},
    {5, kWest, kNone, kNone, 0, 8, kEndDW, 0, kAtY, 320, 0, false},
    // Library
    {6, kBack, A(535), A(667), 0, 2, kMidDW, 0, kAtY, 600, 0, false},
    {6, kEast, kNone, kNone, 0, 7, kAtX, 1189, kDHz, 0, 0, false},
    {6, kFront, A(-25), W(25), 45, 7, kAtX, 1189, kDHz, 0, 0, false},
    {6, kWest, kNone, kNone, 0, 3, kEndDW, 0, kAtY, 350, 0, false},
    // Exercise Yard
    {7, kBack, A(827), A(966), 0, 3, kMidDW, 0, kAtY, 600, 0, false},
    {7, kBack, A(425), A(507), 0, 11, kMidDW, 0, kAtY, 400, 0, false},
    {7, kBack, A(1154), A(1225), 0, 6, kMidDW, 0, kAtY, 400, 0, false},
    {7, kEast, kNone, kNone, 0, 15, kAtX, 25, kAtY, 320, 0, true},
    {7, kFront, HalfW(), W(25), 30, 13, kAtX, 1110, kDHz, 0, 0, false},
    {7, kFront, A(-25), HalfW(), 30, 13, kAtX, 90, kDHz, 0, 0, false},
    {7, kWest, kNone, kNone, 0, 14, kEndDW, 0, kAtY, 315, 0, true},
    // Cafeteria
    {8, kEast, kNone, kNone, 0, 5, kAtX, 25, kAtY, 320, 0, false},
    {8, kFront, A(675), W(25), 45, 12, kAtX, 182, kDHz, 0, 0, false},
    {8, kWest, kNone, kNone, 0, 4, kMidDW, 0, kDHz, 0, 1, false},
    {8, kFront, A(-50), A(675), 45, 4, kMidDW, 0, kDHz, 0, 0, false},
    // Chapel
    {9, kFront, A(0), W(0), 45, 1, kMidDW, 0, kDHz, 0, 0, false},
    // Workshop
    {10, kEast, kNone, kNone, 0, 2, kMidDW, 0, kDHz, 0, 0, false},
    {10, kFront, A(-25), W(25), 45, 12, kAtX, 1586, kDHz, 0, 0, false},
    {10, kWest, kNone, kNone, 0, 1, kEndDW, 0, kAtY, 350, 0, false},
    // Hospital
    {11, kBack, A(535), A(667), 0, 4, kMidDW, 0, kAtY, 600, 0, false},
    {11, kEast, kNone, kNone, 0, 3, kAtX, 25, kAtY, 350, 0, false},
    {11, kFront, A(-25), W(25), 45, 7, kAtX, 466, kDHz, 0, 0, false},
    {11, kWest, kNone, kNone, 0, 7, kAtX, 466, kDHz, 0, 0, false},
    // Main Hall
    {12, kEast, kNone, kNone, 0, 2, kAtX, 25, kAtY, 350, 0, false},
    {12, kFront, A(-25), W(25), 45, 3, kMidDW, 0, kDHz, 0, 0, false},
    {12, kWest, kNone, kNone, 0, 4, kEndDW, 0, kAtY, 350, 0, false},
    {12, kBack, A(98), A(267), 0, 8, kAtX, 1000, kAtY, 400, 0, false},
    {12, kBack, A(487), A(570), 0, 5, kMidDW, 0, kAtY, 400, 0, false},
    {12, kBack, A(938), A(1106), 0, 1, kMidDW, 0, kAtY, 600, 0, false},
    {12, kBack, A(1490), A(1675), 0, 10, kMidDW, 0, kAtY, 400, 0, false},
    // Arena
    {13, kBack, A(35), A(145), 0, 7, kAtX, 200, kAtY, 500, 0, false},
    {13, kBack, A(1075), A(1165), 0, 7, kAtX, 1490, kAtY, 500, 0, false},
    {13, kEast, kNone, kNone, 0, 15, kAtX, 25, kAtY, 320, 0, true},
    {13, kWest, kNone, kNone, 0, 14, kEndDW, 0, kAtY, 320, 0, true},
    // Park
    {14, kEast, kNone, kNone, 0, 7, kAtX, 25, kAtY, 320, 0, true},
    {14, kFront, A(-25), W(25), 30, 15, kMidDW, 0, kDHz, 0, 0, true},
    {14, kWest, kNone, kNone, 0, 18, kEndDW, 0, kAtY, 320, 0, true},
    // Beach
    {15, kEast, kNone, kNone, 0, 16, kAtX, 25, kAtY, 315, 0, true},
    {15, kFront, A(-25), W(25), 30, 14, kMidDW, 0, kDHz, 0, 0, true},
    {15, kWest, kNone, kNone, 0, 7, kEndDW, 0, kAtY, 320, 0, true},
    // Chinatown
    {16, kEast, kNone, kNone, 0, 17, kAtX, 25, kAtY, 360, 0, true},
    {16, kFront, A(-25), W(25), 30, 17, kMidDW, 0, kDH, 0, 0, true},
    {16, kWest, kNone, kNone, 0, 15, kEndDW, 0, kAtY, 320, 0, true},
    {16, kBack, A(280), A(375), 0, 18, kMidDW, 0, kDH, 0, 0, true},
    // Suburbs
    {17, kEast, kNone, kNone, 0, 18, kAtX, 25, kAtY, 260, 0, true},
    {17, kFront, A(-25), W(25), 30, 14, kMidDW, 0, kDHz, 0, 0, true},
    {17, kWest, kNone, kNone, 0, 16, kEndDW, 0, kAtY, 260, 0, true},
    {17, kBack, A(370), A(520), 0, 19, kMidDW, 0, kDH, 0, 0, false},
    // High Street
    {18, kEast, kNone, kNone, 0, 14, kAtX, 25, kAtY, 320, 0, true},
    {18, kFront, A(-25), W(25), 30, 16, kAtX, 345, kDHz, 0, 0, true},
    {18, kWest, kNone, kNone, 0, 17, kEndDW, 0, kAtY, 360, 0, true},
    // Bedroom
    {19, kEast, kNone, kNone, 0, 17, kAtX, 450, kDHz, 0, 0, false},
    {19, kFront, A(0), W(0), 45, 17, kAtX, 450, kDHz, 0, 0, false},
    {19, kWest, kNone, kNone, 0, 17, kAtX, 450, kDHz, 0, 0, false},
};

// The world x of an edge in the current place.
double EdgeX(const Game& g, Edge e) {
  switch (e.ref) {
    case kW: return g.arenaWidth + e.add;
    case kHalfW: return g.arenaWidth / 2.0 + e.add;
    default: return e.add;
  }
}

}  // namespace

int TouchExits(const Game& g) {
  return g.optControl == 2 && g.optDevice >= 2 && g.optDevice <= 4 && g.optGamepad < 0 ? 1 : 0;
}

void MeasureDoors(Game& g) {
  g.no_doors = 0;
  g.doorDestinDir.fill(0);
  const int here = g.gamLocation;
  const double w = g.arenaWidth, h = g.arenaHeight, hz = g.arenaHorizon;
  // Side exits beyond a cell block's ends stop at its front edge; elsewhere they reach past it.
  const double sideSouth = here >= 1 && here <= 4 ? h : h + 50;
  const bool touch = TouchExits(g) != 0;
  for (const ZoneRow& z : kZones) {
    if (z.location != here || g.no_doors >= kMaxDoors) continue;
    const int v = ++g.no_doors;
    switch (z.kind) {
      case kBack:
        g.doorWest[v] = EdgeX(g, z.west);
        g.doorEast[v] = EdgeX(g, z.east);
        g.doorNorth[v] = 0;
        g.doorSouth[v] = hz;
        break;
      case kEast:
        g.doorWest[v] = touch ? w - 30 : w + 25;
        g.doorEast[v] = w + 100;
        g.doorNorth[v] = 0;
        g.doorSouth[v] = sideSouth;
        break;
      case kWest:
        g.doorWest[v] = -100;
        g.doorEast[v] = touch ? 30 : -25;
        g.doorNorth[v] = 0;
        g.doorSouth[v] = sideSouth;
        break;
      case kFront:
        g.doorWest[v] = EdgeX(g, z.west);
        g.doorEast[v] = EdgeX(g, z.east);
        g.doorNorth[v] = h + 50 - (touch ? z.widen : 0);
        g.doorSouth[v] = h + 100;
        break;
    }
    // The arrival is measured on the destination's own row, never on a raised height.
    const int d = z.destination;
    g.doorDestination[v] = d;
    switch (z.arriveX) {
      case kMidDW: g.doorDestinX[v] = g.mapWidth[d] / 2.0; break;
      case kEndDW: g.doorDestinX[v] = g.mapWidth[d] - 25; break;
      default: g.doorDestinX[v] = z.x; break;
    }
    switch (z.arriveY) {
      case kDHz: g.doorDestinY[v] = g.mapHorizon[d]; break;
      case kDH: g.doorDestinY[v] = g.mapHeight[d]; break;
      default: g.doorDestinY[v] = z.y; break;
    }
    g.doorDestinDir[v] = z.facing;
    g.doorSound[v] = z.scurry ? g.sScurry : g.sDoor;
  }
}

namespace {

// The exit zone holding the player, when it may leave by it, sets the leave code.
void ExitZoneCheck(Game& g, int p) {
  if (g.gotim <= 10 || g.no_doors <= 0 || g.matchPromo != 0) return;
  const double x = g.pX[p], y = g.pY[p];
  const double hz = g.arenaHorizon, half = g.arenaWidth / 2.0;
  const bool touch = TouchExits(g) != 0;
  int hit = -1;  // the last zone holding the player, 0 when its facing rule cancels it
  for (int v = 1; v <= g.no_doors && v <= kMaxDoors; ++v) {
    if (x < g.doorWest[v] || x > g.doorEast[v] || y < g.doorNorth[v] || y > g.doorSouth[v]) continue;
    // A back door needs a push against the back wall, not just a step onto its line.
    if (g.doorSouth[v] <= hz && g.pFrictionY[p] <= 10) continue;
    hit = v;
    // On a touch screen a side exit is taken only while the player faces it.
    if (touch && y > hz && y < g.arenaHeight &&
        ((g.doorWest[v] > half && g.pDir[p] < 0) || (g.doorWest[v] < half && g.pDir[p] > 0))) {
      hit = 0;
    }
  }
  if (hit < 0) return;
  g.go = hit;
  if (hit > 0) Trace(g, "Leaving through door " + std::to_string(hit));
}

}  // namespace

void FindExits(Game& g, int p) {
  if (p < 1 || p > kMaxPlayers) return;
  ExitZoneCheck(g, p);
  TunnelEntry(g, p);
}
