#include "world/exits.h"

#include "shell/game.h"
#include "shell/location_tables.h"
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
    {kNorthBlock, kBack, A(1120), A(1265), 0, kChapel, kMidDW, 0, kAtY, 400, 0, false},
    {kNorthBlock, kEast, kNone, kNone, 0, kWorkshop, kAtX, 25, kAtY, 320, 0, false},
    {kNorthBlock, kFront, A(1020), A(1380), 45, kMainHall, kAtX, 1022, kDHz, 0, 0, false},
    {kNorthBlock, kWest, kNone, kNone, 0, kBathroom, kEndDW, 0, kAtY, 320, 0, false},
    // East Block
    {kEastBlock, kBack, A(1120), A(1265), 0, kWorkshop, kAtX, 985, kAtY, 320, -1, false},
    {kEastBlock, kFront, A(1020), A(1380), 45, kLibrary, kAtX, 602, kDHz, 0, 0, false},
    {kEastBlock, kWest, kNone, kNone, 0, kMainHall, kEndDW, 0, kAtY, 320, 0, false},
    // South Block
    {kSouthBlock, kBack, A(1120), A(1265), 0, kMainHall, kMidDW, 0, kAtY, 400, 0, false},
    {kSouthBlock, kEast, kNone, kNone, 0, kLibrary, kAtX, 25, kAtY, 350, 0, false},
    {kSouthBlock, kFront, A(1020), A(1380), 45, kYard, kAtX, 897, kDHz, 0, 0, false},
    {kSouthBlock, kWest, kNone, kNone, 0, kHospital, kEndDW, 0, kAtY, 320, 0, false},
    // West Block
    {kWestBlock, kBack, A(1120), A(1265), 0, kCafeteria, kAtX, 50, kAtY, 390, 1, false},
    {kWestBlock, kEast, kNone, kNone, 0, kMainHall, kAtX, 25, kAtY, 320, 0, false},
    {kWestBlock, kFront, A(1020), A(1380), 45, kHospital, kAtX, 560, kDHz, 0, 0, false},
    // Bathroom
    {kBathroom, kEast, kNone, kNone, 0, kNorthBlock, kAtX, 25, kAtY, 350, 0, false},
    {kBathroom, kFront, A(-25), W(25), 45, kMainHall, kAtX, 528, kDHz, 0, 0, false},
    {kBathroom, kWest, kNone, kNone, 0, kCafeteria, kEndDW, 0, kAtY, 320, 0, false},
    // Library
    {kLibrary, kBack, A(535), A(667), 0, kEastBlock, kMidDW, 0, kAtY, 600, 0, false},
    {kLibrary, kEast, kNone, kNone, 0, kYard, kAtX, 1189, kDHz, 0, 0, false},
    {kLibrary, kFront, A(-25), W(25), 45, kYard, kAtX, 1189, kDHz, 0, 0, false},
    {kLibrary, kWest, kNone, kNone, 0, kSouthBlock, kEndDW, 0, kAtY, 350, 0, false},
    // Exercise Yard
    {kYard, kBack, A(827), A(966), 0, kSouthBlock, kMidDW, 0, kAtY, 600, 0, false},
    {kYard, kBack, A(425), A(507), 0, kHospital, kMidDW, 0, kAtY, 400, 0, false},
    {kYard, kBack, A(1154), A(1225), 0, kLibrary, kMidDW, 0, kAtY, 400, 0, false},
    {kYard, kEast, kNone, kNone, 0, kBeach, kAtX, 25, kAtY, 320, 0, true},
    {kYard, kFront, HalfW(), W(25), 30, kArena, kAtX, 1110, kDHz, 0, 0, false},
    {kYard, kFront, A(-25), HalfW(), 30, kArena, kAtX, 90, kDHz, 0, 0, false},
    {kYard, kWest, kNone, kNone, 0, kPark, kEndDW, 0, kAtY, 315, 0, true},
    // Cafeteria
    {kCafeteria, kEast, kNone, kNone, 0, kBathroom, kAtX, 25, kAtY, 320, 0, false},
    {kCafeteria, kFront, A(675), W(25), 45, kMainHall, kAtX, 182, kDHz, 0, 0, false},
    {kCafeteria, kWest, kNone, kNone, 0, kWestBlock, kMidDW, 0, kDHz, 0, 1, false},
    {kCafeteria, kFront, A(-50), A(675), 45, kWestBlock, kMidDW, 0, kDHz, 0, 0, false},
    // Chapel
    {kChapel, kFront, A(0), W(0), 45, kNorthBlock, kMidDW, 0, kDHz, 0, 0, false},
    // Workshop
    {kWorkshop, kEast, kNone, kNone, 0, kEastBlock, kMidDW, 0, kDHz, 0, 0, false},
    {kWorkshop, kFront, A(-25), W(25), 45, kMainHall, kAtX, 1586, kDHz, 0, 0, false},
    {kWorkshop, kWest, kNone, kNone, 0, kNorthBlock, kEndDW, 0, kAtY, 350, 0, false},
    // Hospital
    {kHospital, kBack, A(535), A(667), 0, kWestBlock, kMidDW, 0, kAtY, 600, 0, false},
    {kHospital, kEast, kNone, kNone, 0, kSouthBlock, kAtX, 25, kAtY, 350, 0, false},
    {kHospital, kFront, A(-25), W(25), 45, kYard, kAtX, 466, kDHz, 0, 0, false},
    {kHospital, kWest, kNone, kNone, 0, kYard, kAtX, 466, kDHz, 0, 0, false},
    // Main Hall
    {kMainHall, kEast, kNone, kNone, 0, kEastBlock, kAtX, 25, kAtY, 350, 0, false},
    {kMainHall, kFront, A(-25), W(25), 45, kSouthBlock, kMidDW, 0, kDHz, 0, 0, false},
    {kMainHall, kWest, kNone, kNone, 0, kWestBlock, kEndDW, 0, kAtY, 350, 0, false},
    {kMainHall, kBack, A(98), A(267), 0, kCafeteria, kAtX, 1000, kAtY, 400, 0, false},
    {kMainHall, kBack, A(487), A(570), 0, kBathroom, kMidDW, 0, kAtY, 400, 0, false},
    {kMainHall, kBack, A(938), A(1106), 0, kNorthBlock, kMidDW, 0, kAtY, 600, 0, false},
    {kMainHall, kBack, A(1490), A(1675), 0, kWorkshop, kMidDW, 0, kAtY, 400, 0, false},
    // Arena
    {kArena, kBack, A(35), A(145), 0, kYard, kAtX, 200, kAtY, 500, 0, false},
    {kArena, kBack, A(1075), A(1165), 0, kYard, kAtX, 1490, kAtY, 500, 0, false},
    {kArena, kEast, kNone, kNone, 0, kBeach, kAtX, 25, kAtY, 320, 0, true},
    {kArena, kWest, kNone, kNone, 0, kPark, kEndDW, 0, kAtY, 320, 0, true},
    // Park
    {kPark, kEast, kNone, kNone, 0, kYard, kAtX, 25, kAtY, 320, 0, true},
    {kPark, kFront, A(-25), W(25), 30, kBeach, kMidDW, 0, kDHz, 0, 0, true},
    {kPark, kWest, kNone, kNone, 0, kHighStreet, kEndDW, 0, kAtY, 320, 0, true},
    // Beach
    {kBeach, kEast, kNone, kNone, 0, kChinatown, kAtX, 25, kAtY, 315, 0, true},
    {kBeach, kFront, A(-25), W(25), 30, kPark, kMidDW, 0, kDHz, 0, 0, true},
    {kBeach, kWest, kNone, kNone, 0, kYard, kEndDW, 0, kAtY, 320, 0, true},
    // Chinatown
    {kChinatown, kEast, kNone, kNone, 0, kSuburbs, kAtX, 25, kAtY, 360, 0, true},
    {kChinatown, kFront, A(-25), W(25), 30, kSuburbs, kMidDW, 0, kDH, 0, 0, true},
    {kChinatown, kWest, kNone, kNone, 0, kBeach, kEndDW, 0, kAtY, 320, 0, true},
    {kChinatown, kBack, A(280), A(375), 0, kHighStreet, kMidDW, 0, kDH, 0, 0, true},
    // Suburbs
    {kSuburbs, kEast, kNone, kNone, 0, kHighStreet, kAtX, 25, kAtY, 260, 0, true},
    {kSuburbs, kFront, A(-25), W(25), 30, kPark, kMidDW, 0, kDHz, 0, 0, true},
    {kSuburbs, kWest, kNone, kNone, 0, kChinatown, kEndDW, 0, kAtY, 260, 0, true},
    {kSuburbs, kBack, A(370), A(520), 0, kBedroom, kMidDW, 0, kDH, 0, 0, false},
    // High Street
    {kHighStreet, kEast, kNone, kNone, 0, kPark, kAtX, 25, kAtY, 320, 0, true},
    {kHighStreet, kFront, A(-25), W(25), 30, kChinatown, kAtX, 345, kDHz, 0, 0, true},
    {kHighStreet, kWest, kNone, kNone, 0, kSuburbs, kEndDW, 0, kAtY, 360, 0, true},
    // Bedroom
    {kBedroom, kEast, kNone, kNone, 0, kSuburbs, kAtX, 450, kDHz, 0, 0, false},
    {kBedroom, kFront, A(0), W(0), 45, kSuburbs, kAtX, 450, kDHz, 0, 0, false},
    {kBedroom, kWest, kNone, kNone, 0, kSuburbs, kAtX, 450, kDHz, 0, 0, false},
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
  const double sideSouth = here >= kNorthBlock && here <= kLastBlock ? h : h + 50;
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
