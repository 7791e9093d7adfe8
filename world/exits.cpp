/*
 * Turns a constant table of exits into zone rectangles for the current place, then tells the game
 * which zone a player is leaving by. MeasureDoors picks the table rows of the current place, works
 * out their edges from the arena's measures and stores each zone with its arrival point in arrays
 * that count from 1. FindExits then tests a player against those arrays and writes the zone number
 * to the leave code. The place and the arena's measures must therefore be set before MeasureDoors
 * runs, and MeasureDoors must run before FindExits. Touch steering changes both the rectangles and
 * the test.
 */
#include "world/exits.h"

#include "shell/game.h"
#include "shell/location_tables.h"
#include "shell/trace.h"
#include "world/tunnels.h"

namespace {

// The kind selects the rectangle formula in MeasureDoors and is not stored with the zone.
// ExitZoneCheck has to tell a back door by its south edge and a side by which half its west edge
// lies in, so a new kind must keep those two tests true.
enum Kind : char { kBack, kEast, kWest, kFront };
// An x edge: a number, or a number added to the width or half the width of the place.
enum XRef : char { kAbs, kW, kHalfW };
// An arrival x: a number, the destination's middle or 25 inside its east end.
enum ArriveX : char { kAtX, kMidDW, kEndDW };
// An arrival y: a number, the destination's horizon or its front edge.
enum ArriveY : char { kAtY, kDHz, kDH };

// An edge stays symbolic because the table is constant while the arena's width is known only at
// run time. With a width of 1200, {kW, 25} becomes 1225 and {kHalfW, 0} becomes 600.
struct Edge {
  XRef ref;
  int add;
};
// One exit. Its rank among the rows of the same location becomes its zone number: North Block's
// rows give 1 for the back door, 2 for east, 3 for front and 4 for west. Moving or inserting a row
// renumbers the zones after it, and with them the leave codes and the winner where zones overlap.
struct ZoneRow {
  // Compared with g.gamLocation. Rows of one place need not stand together for the lookup to work;
  // only their order relative to each other counts.
  int location;
  Kind kind;
  Edge west, east;  // used by back doors and front exits; side exits lie beyond the ends
  // Applied only by front exits, and only while TouchExits gives 1; back and side rows carry 0
  // here.
  int widen;        // how far a front exit reaches up onto the floor for touch steering
  int destination;
  // The x below is read only with kAtX. The other two forms ignore it, so their rows leave it at
  // 0.
  ArriveX arriveX;
  int x;
  // Likewise the y below counts only with kAtY; kDHz and kDH take the value from the destination's
  // map row.
  ArriveY arriveY;
  int y;
  int facing;  // 0 keeps the facing the character had
  bool scurry;
};

// These helpers keep the rows short. A(-25) is a point 25 before the west end of the place, and
// W(25) is a point 25 past its east end.
constexpr Edge A(int v) { return {kAbs, v}; }
constexpr Edge W(int v) { return {kW, v}; }
// Splits the yard's front edge into two exits that share the middle line. Zone tests include their
// edges, so a player exactly on that line is in both, and the later row, the western half, wins.
constexpr Edge HalfW() { return {kHalfW, 0}; }
// Filler for side exits. It equals A(0), so the value itself cannot show that an edge is unused;
// only the row's kind does.
constexpr Edge kNone{kAbs, 0};

// Every exit zone of every place, in slot order within its place.
constexpr ZoneRow kZones[] = {
    // North Block
    {.location = kNorthBlock, .kind = kBack, .west = A(1120), .east = A(1265), .widen = 0,
     .destination = kChapel, .arriveX = kMidDW, .x = 0, .arriveY = kAtY, .y = 400, .facing = 0,
     .scurry = false},
    {.location = kNorthBlock, .kind = kEast, .west = kNone, .east = kNone, .widen = 0,
     .destination = kWorkshop, .arriveX = kAtX, .x = 25, .arriveY = kAtY, .y = 320, .facing = 0,
     .scurry = false},
    {.location = kNorthBlock, .kind = kFront, .west = A(1020), .east = A(1380), .widen = 45,
     .destination = kMainHall, .arriveX = kAtX, .x = 1022, .arriveY = kDHz, .y = 0, .facing = 0,
     .scurry = false},
    {.location = kNorthBlock, .kind = kWest, .west = kNone, .east = kNone, .widen = 0,
     .destination = kBathroom, .arriveX = kEndDW, .x = 0, .arriveY = kAtY, .y = 320, .facing = 0,
     .scurry = false},
    // East Block
    {.location = kEastBlock, .kind = kBack, .west = A(1120), .east = A(1265), .widen = 0,
     .destination = kWorkshop, .arriveX = kAtX, .x = 985, .arriveY = kAtY, .y = 320, .facing = -1,
     .scurry = false},
    {.location = kEastBlock, .kind = kFront, .west = A(1020), .east = A(1380), .widen = 45,
     .destination = kLibrary, .arriveX = kAtX, .x = 602, .arriveY = kDHz, .y = 0, .facing = 0,
     .scurry = false},
    {.location = kEastBlock, .kind = kWest, .west = kNone, .east = kNone, .widen = 0,
     .destination = kMainHall, .arriveX = kEndDW, .x = 0, .arriveY = kAtY, .y = 320, .facing = 0,
     .scurry = false},
    // South Block
    {.location = kSouthBlock, .kind = kBack, .west = A(1120), .east = A(1265), .widen = 0,
     .destination = kMainHall, .arriveX = kMidDW, .x = 0, .arriveY = kAtY, .y = 400, .facing = 0,
     .scurry = false},
    {.location = kSouthBlock, .kind = kEast, .west = kNone, .east = kNone, .widen = 0,
     .destination = kLibrary, .arriveX = kAtX, .x = 25, .arriveY = kAtY, .y = 350, .facing = 0,
     .scurry = false},
    {.location = kSouthBlock, .kind = kFront, .west = A(1020), .east = A(1380), .widen = 45,
     .destination = kYard, .arriveX = kAtX, .x = 897, .arriveY = kDHz, .y = 0, .facing = 0, .scurry = false},
    {.location = kSouthBlock, .kind = kWest, .west = kNone, .east = kNone, .widen = 0,
     .destination = kHospital, .arriveX = kEndDW, .x = 0, .arriveY = kAtY, .y = 320, .facing = 0,
     .scurry = false},
    // West Block
    {.location = kWestBlock, .kind = kBack, .west = A(1120), .east = A(1265), .widen = 0,
     .destination = kCafeteria, .arriveX = kAtX, .x = 50, .arriveY = kAtY, .y = 390, .facing = 1,
     .scurry = false},
    {.location = kWestBlock, .kind = kEast, .west = kNone, .east = kNone, .widen = 0,
     .destination = kMainHall, .arriveX = kAtX, .x = 25, .arriveY = kAtY, .y = 320, .facing = 0,
     .scurry = false},
    {.location = kWestBlock, .kind = kFront, .west = A(1020), .east = A(1380), .widen = 45,
     .destination = kHospital, .arriveX = kAtX, .x = 560, .arriveY = kDHz, .y = 0, .facing = 0,
     .scurry = false},
    // Bathroom
    {.location = kBathroom, .kind = kEast, .west = kNone, .east = kNone, .widen = 0,
     .destination = kNorthBlock, .arriveX = kAtX, .x = 25, .arriveY = kAtY, .y = 350, .facing = 0,
     .scurry = false},
    {.location = kBathroom, .kind = kFront, .west = A(-25), .east = W(25), .widen = 45,
     .destination = kMainHall, .arriveX = kAtX, .x = 528, .arriveY = kDHz, .y = 0, .facing = 0,
     .scurry = false},
    {.location = kBathroom, .kind = kWest, .west = kNone, .east = kNone, .widen = 0,
     .destination = kCafeteria, .arriveX = kEndDW, .x = 0, .arriveY = kAtY, .y = 320, .facing = 0,
     .scurry = false},
    // Library
    {.location = kLibrary, .kind = kBack, .west = A(535), .east = A(667), .widen = 0,
     .destination = kEastBlock, .arriveX = kMidDW, .x = 0, .arriveY = kAtY, .y = 600, .facing = 0,
     .scurry = false},
    {.location = kLibrary, .kind = kEast, .west = kNone, .east = kNone, .widen = 0, .destination = kYard,
     .arriveX = kAtX, .x = 1189, .arriveY = kDHz, .y = 0, .facing = 0, .scurry = false},
    {.location = kLibrary, .kind = kFront, .west = A(-25), .east = W(25), .widen = 45, .destination = kYard,
     .arriveX = kAtX, .x = 1189, .arriveY = kDHz, .y = 0, .facing = 0, .scurry = false},
    {.location = kLibrary, .kind = kWest, .west = kNone, .east = kNone, .widen = 0,
     .destination = kSouthBlock, .arriveX = kEndDW, .x = 0, .arriveY = kAtY, .y = 350, .facing = 0,
     .scurry = false},
    // Exercise Yard
    {.location = kYard, .kind = kBack, .west = A(827), .east = A(966), .widen = 0, .destination = kSouthBlock,
     .arriveX = kMidDW, .x = 0, .arriveY = kAtY, .y = 600, .facing = 0, .scurry = false},
    {.location = kYard, .kind = kBack, .west = A(425), .east = A(507), .widen = 0, .destination = kHospital,
     .arriveX = kMidDW, .x = 0, .arriveY = kAtY, .y = 400, .facing = 0, .scurry = false},
    {.location = kYard, .kind = kBack, .west = A(1154), .east = A(1225), .widen = 0, .destination = kLibrary,
     .arriveX = kMidDW, .x = 0, .arriveY = kAtY, .y = 400, .facing = 0, .scurry = false},
    {.location = kYard, .kind = kEast, .west = kNone, .east = kNone, .widen = 0, .destination = kBeach,
     .arriveX = kAtX, .x = 25, .arriveY = kAtY, .y = 320, .facing = 0, .scurry = true},
    {.location = kYard, .kind = kFront, .west = HalfW(), .east = W(25), .widen = 30, .destination = kArena,
     .arriveX = kAtX, .x = 1110, .arriveY = kDHz, .y = 0, .facing = 0, .scurry = false},
    {.location = kYard, .kind = kFront, .west = A(-25), .east = HalfW(), .widen = 30, .destination = kArena,
     .arriveX = kAtX, .x = 90, .arriveY = kDHz, .y = 0, .facing = 0, .scurry = false},
    {.location = kYard, .kind = kWest, .west = kNone, .east = kNone, .widen = 0, .destination = kPark,
     .arriveX = kEndDW, .x = 0, .arriveY = kAtY, .y = 315, .facing = 0, .scurry = true},
    // Cafeteria
    {.location = kCafeteria, .kind = kEast, .west = kNone, .east = kNone, .widen = 0,
     .destination = kBathroom, .arriveX = kAtX, .x = 25, .arriveY = kAtY, .y = 320, .facing = 0,
     .scurry = false},
    {.location = kCafeteria, .kind = kFront, .west = A(675), .east = W(25), .widen = 45,
     .destination = kMainHall, .arriveX = kAtX, .x = 182, .arriveY = kDHz, .y = 0, .facing = 0,
     .scurry = false},
    {.location = kCafeteria, .kind = kWest, .west = kNone, .east = kNone, .widen = 0,
     .destination = kWestBlock, .arriveX = kMidDW, .x = 0, .arriveY = kDHz, .y = 0, .facing = 1,
     .scurry = false},
    {.location = kCafeteria, .kind = kFront, .west = A(-50), .east = A(675), .widen = 45,
     .destination = kWestBlock, .arriveX = kMidDW, .x = 0, .arriveY = kDHz, .y = 0, .facing = 0,
     .scurry = false},
    // Chapel
    {.location = kChapel, .kind = kFront, .west = A(0), .east = W(0), .widen = 45, .destination = kNorthBlock,
     .arriveX = kMidDW, .x = 0, .arriveY = kDHz, .y = 0, .facing = 0, .scurry = false},
    // Workshop
    {.location = kWorkshop, .kind = kEast, .west = kNone, .east = kNone, .widen = 0,
     .destination = kEastBlock, .arriveX = kMidDW, .x = 0, .arriveY = kDHz, .y = 0, .facing = 0,
     .scurry = false},
    {.location = kWorkshop, .kind = kFront, .west = A(-25), .east = W(25), .widen = 45,
     .destination = kMainHall, .arriveX = kAtX, .x = 1586, .arriveY = kDHz, .y = 0, .facing = 0,
     .scurry = false},
    {.location = kWorkshop, .kind = kWest, .west = kNone, .east = kNone, .widen = 0,
     .destination = kNorthBlock, .arriveX = kEndDW, .x = 0, .arriveY = kAtY, .y = 350, .facing = 0,
     .scurry = false},
    // Hospital
    {.location = kHospital, .kind = kBack, .west = A(535), .east = A(667), .widen = 0,
     .destination = kWestBlock, .arriveX = kMidDW, .x = 0, .arriveY = kAtY, .y = 600, .facing = 0,
     .scurry = false},
    {.location = kHospital, .kind = kEast, .west = kNone, .east = kNone, .widen = 0,
     .destination = kSouthBlock, .arriveX = kAtX, .x = 25, .arriveY = kAtY, .y = 350, .facing = 0,
     .scurry = false},
    {.location = kHospital, .kind = kFront, .west = A(-25), .east = W(25), .widen = 45, .destination = kYard,
     .arriveX = kAtX, .x = 466, .arriveY = kDHz, .y = 0, .facing = 0, .scurry = false},
    {.location = kHospital, .kind = kWest, .west = kNone, .east = kNone, .widen = 0, .destination = kYard,
     .arriveX = kAtX, .x = 466, .arriveY = kDHz, .y = 0, .facing = 0, .scurry = false},
    // Main Hall
    {.location = kMainHall, .kind = kEast, .west = kNone, .east = kNone, .widen = 0,
     .destination = kEastBlock, .arriveX = kAtX, .x = 25, .arriveY = kAtY, .y = 350, .facing = 0,
     .scurry = false},
    {.location = kMainHall, .kind = kFront, .west = A(-25), .east = W(25), .widen = 45,
     .destination = kSouthBlock, .arriveX = kMidDW, .x = 0, .arriveY = kDHz, .y = 0, .facing = 0,
     .scurry = false},
    {.location = kMainHall, .kind = kWest, .west = kNone, .east = kNone, .widen = 0,
     .destination = kWestBlock, .arriveX = kEndDW, .x = 0, .arriveY = kAtY, .y = 350, .facing = 0,
     .scurry = false},
    {.location = kMainHall, .kind = kBack, .west = A(98), .east = A(267), .widen = 0,
     .destination = kCafeteria, .arriveX = kAtX, .x = 1000, .arriveY = kAtY, .y = 400, .facing = 0,
     .scurry = false},
    {.location = kMainHall, .kind = kBack, .west = A(487), .east = A(570), .widen = 0,
     .destination = kBathroom, .arriveX = kMidDW, .x = 0, .arriveY = kAtY, .y = 400, .facing = 0,
     .scurry = false},
    {.location = kMainHall, .kind = kBack, .west = A(938), .east = A(1106), .widen = 0,
     .destination = kNorthBlock, .arriveX = kMidDW, .x = 0, .arriveY = kAtY, .y = 600, .facing = 0,
     .scurry = false},
    {.location = kMainHall, .kind = kBack, .west = A(1490), .east = A(1675), .widen = 0,
     .destination = kWorkshop, .arriveX = kMidDW, .x = 0, .arriveY = kAtY, .y = 400, .facing = 0,
     .scurry = false},
    // Arena
    {.location = kArena, .kind = kBack, .west = A(35), .east = A(145), .widen = 0, .destination = kYard,
     .arriveX = kAtX, .x = 200, .arriveY = kAtY, .y = 500, .facing = 0, .scurry = false},
    {.location = kArena, .kind = kBack, .west = A(1075), .east = A(1165), .widen = 0, .destination = kYard,
     .arriveX = kAtX, .x = 1490, .arriveY = kAtY, .y = 500, .facing = 0, .scurry = false},
    {.location = kArena, .kind = kEast, .west = kNone, .east = kNone, .widen = 0, .destination = kBeach,
     .arriveX = kAtX, .x = 25, .arriveY = kAtY, .y = 320, .facing = 0, .scurry = true},
    {.location = kArena, .kind = kWest, .west = kNone, .east = kNone, .widen = 0, .destination = kPark,
     .arriveX = kEndDW, .x = 0, .arriveY = kAtY, .y = 320, .facing = 0, .scurry = true},
    // Park
    {.location = kPark, .kind = kEast, .west = kNone, .east = kNone, .widen = 0, .destination = kYard,
     .arriveX = kAtX, .x = 25, .arriveY = kAtY, .y = 320, .facing = 0, .scurry = true},
    {.location = kPark, .kind = kFront, .west = A(-25), .east = W(25), .widen = 30, .destination = kBeach,
     .arriveX = kMidDW, .x = 0, .arriveY = kDHz, .y = 0, .facing = 0, .scurry = true},
    {.location = kPark, .kind = kWest, .west = kNone, .east = kNone, .widen = 0, .destination = kHighStreet,
     .arriveX = kEndDW, .x = 0, .arriveY = kAtY, .y = 320, .facing = 0, .scurry = true},
    // Beach
    {.location = kBeach, .kind = kEast, .west = kNone, .east = kNone, .widen = 0, .destination = kChinatown,
     .arriveX = kAtX, .x = 25, .arriveY = kAtY, .y = 315, .facing = 0, .scurry = true},
    {.location = kBeach, .kind = kFront, .west = A(-25), .east = W(25), .widen = 30, .destination = kPark,
     .arriveX = kMidDW, .x = 0, .arriveY = kDHz, .y = 0, .facing = 0, .scurry = true},
    {.location = kBeach, .kind = kWest, .west = kNone, .east = kNone, .widen = 0, .destination = kYard,
     .arriveX = kEndDW, .x = 0, .arriveY = kAtY, .y = 320, .facing = 0, .scurry = true},
    // Chinatown
    {.location = kChinatown, .kind = kEast, .west = kNone, .east = kNone, .widen = 0, .destination = kSuburbs,
     .arriveX = kAtX, .x = 25, .arriveY = kAtY, .y = 360, .facing = 0, .scurry = true},
    {.location = kChinatown, .kind = kFront, .west = A(-25), .east = W(25), .widen = 30,
     .destination = kSuburbs, .arriveX = kMidDW, .x = 0, .arriveY = kDH, .y = 0, .facing = 0, .scurry = true},
    {.location = kChinatown, .kind = kWest, .west = kNone, .east = kNone, .widen = 0, .destination = kBeach,
     .arriveX = kEndDW, .x = 0, .arriveY = kAtY, .y = 320, .facing = 0, .scurry = true},
    {.location = kChinatown, .kind = kBack, .west = A(280), .east = A(375), .widen = 0,
     .destination = kHighStreet, .arriveX = kMidDW, .x = 0, .arriveY = kDH, .y = 0, .facing = 0,
     .scurry = true},
    // Suburbs
    {.location = kSuburbs, .kind = kEast, .west = kNone, .east = kNone, .widen = 0,
     .destination = kHighStreet, .arriveX = kAtX, .x = 25, .arriveY = kAtY, .y = 260, .facing = 0,
     .scurry = true},
    {.location = kSuburbs, .kind = kFront, .west = A(-25), .east = W(25), .widen = 30, .destination = kPark,
     .arriveX = kMidDW, .x = 0, .arriveY = kDHz, .y = 0, .facing = 0, .scurry = true},
    {.location = kSuburbs, .kind = kWest, .west = kNone, .east = kNone, .widen = 0, .destination = kChinatown,
     .arriveX = kEndDW, .x = 0, .arriveY = kAtY, .y = 260, .facing = 0, .scurry = true},
    {.location = kSuburbs, .kind = kBack, .west = A(370), .east = A(520), .widen = 0, .destination = kBedroom,
     .arriveX = kMidDW, .x = 0, .arriveY = kDH, .y = 0, .facing = 0, .scurry = false},
    // High Street
    {.location = kHighStreet, .kind = kEast, .west = kNone, .east = kNone, .widen = 0, .destination = kPark,
     .arriveX = kAtX, .x = 25, .arriveY = kAtY, .y = 320, .facing = 0, .scurry = true},
    {.location = kHighStreet, .kind = kFront, .west = A(-25), .east = W(25), .widen = 30,
     .destination = kChinatown, .arriveX = kAtX, .x = 345, .arriveY = kDHz, .y = 0, .facing = 0,
     .scurry = true},
    {.location = kHighStreet, .kind = kWest, .west = kNone, .east = kNone, .widen = 0,
     .destination = kSuburbs, .arriveX = kEndDW, .x = 0, .arriveY = kAtY, .y = 360, .facing = 0,
     .scurry = true},
    // Bedroom
    {.location = kBedroom, .kind = kEast, .west = kNone, .east = kNone, .widen = 0, .destination = kSuburbs,
     .arriveX = kAtX, .x = 450, .arriveY = kDHz, .y = 0, .facing = 0, .scurry = false},
    {.location = kBedroom, .kind = kFront, .west = A(0), .east = W(0), .widen = 45, .destination = kSuburbs,
     .arriveX = kAtX, .x = 450, .arriveY = kDHz, .y = 0, .facing = 0, .scurry = false},
    {.location = kBedroom, .kind = kWest, .west = kNone, .east = kNone, .widen = 0, .destination = kSuburbs,
     .arriveX = kAtX, .x = 450, .arriveY = kDHz, .y = 0, .facing = 0, .scurry = false},
};

// The world x of an edge in the current place.
double EdgeX(const Game& g, Edge e) {
  // Reads the arena's current width, so the result holds for the place now set up and not for the
  // destination.
  switch (e.ref) {
    case kW: return g.arenaWidth + e.add;
    // Dividing by 2.0 keeps the fraction of an odd width: 1201 gives 600.5.
    case kHalfW: return g.arenaWidth / 2.0 + e.add;
    // This is the kAbs case, where the number is already the world x.
    default: return e.add;
  }
}

}  // namespace

// Gives 1 when exits follow the touch rules. MeasureDoors uses it to bring zones closer to the
// floor, and ExitZoneCheck uses it to demand that the player faces a side exit. The two belong
// together, because the wider side zones also cover spots where players arrive.
int TouchExits(const Game& g) {
  // All the conditions must hold. With optControl 2 and optDevice 3, an optGamepad of -1 gives 1,
  // while an optGamepad of 0 or more gives 0.
  return g.optControl == 2 && g.optDevice >= 2 && g.optDevice <= 4 && g.optGamepad < 0 ? 1 : 0;
}

// Rebuilds the zones of the current place from nothing. Apart from doorDestinDir, slots above the
// new no_doors keep what an earlier place left in them, so readers must stop at no_doors.
void MeasureDoors(Game& g) {
  // The count also hands out the slots in the loop below, so it has to start from 0 on each call;
  // otherwise a second call would append the zones again.
  g.no_doors = 0;
  g.doorDestinDir.fill(0);
  const int here = g.gamLocation;
  const double w = g.arenaWidth, h = g.arenaHeight, hz = g.arenaHorizon;
  // Side exits beyond a cell block's ends stop at its front edge; elsewhere they reach past it.
  const double sideSouth = here >= kNorthBlock && here <= kLastBlock ? h : h + 50;
  // Read once, so that all zones of one measuring follow the same rule. The rectangles do not
  // follow a later change of the controls until MeasureDoors runs again.
  const bool touch = TouchExits(g) != 0;
  for (const ZoneRow& z : kZones) {
    // Once kMaxDoors zones are stored, further rows of the place are dropped rather than written
    // past the last slot.
    if (z.location != here || g.no_doors >= kMaxDoors) continue;
    // Counting up before use makes the first zone 1. That leaves 0 free to mean no exit in the
    // leave code.
    const int v = ++g.no_doors;
    switch (z.kind) {
      case kBack:
        g.doorWest[v] = EdgeX(g, z.west);
        g.doorEast[v] = EdgeX(g, z.east);
        // The zone covers the whole height of the wall down to the horizon. Because the south edge
        // is included, a player standing exactly on the back-wall line is inside.
        g.doorNorth[v] = 0;
        g.doorSouth[v] = hz;
        break;
      case kEast:
        // Normally the player must walk 25 past the east end; on touch the zone starts 30 before
        // it. With a width of 1200 that is 1225 against 1170.
        g.doorWest[v] = touch ? w - 30 : w + 25;
        g.doorEast[v] = w + 100;
        g.doorNorth[v] = 0;
        g.doorSouth[v] = sideSouth;
        break;
      case kWest:
        g.doorWest[v] = -100;
        // The mirror of the east side: the player must reach x -25, or only x 30 on touch.
        g.doorEast[v] = touch ? 30 : -25;
        g.doorNorth[v] = 0;
        // On touch, where the side reaches h + 50, it overlaps a full-width front exit near the
        // corner. In the library the west exit comes after the front one in the table, so it wins
        // there.
        g.doorSouth[v] = sideSouth;
        break;
      case kFront:
        g.doorWest[v] = EdgeX(g, z.west);
        g.doorEast[v] = EdgeX(g, z.east);
        // For a height of 500 the zone starts at 550. On touch a widen of 45 brings that to 505
        // and one of 30 to 520, both still in front of the front edge itself.
        g.doorNorth[v] = h + 50 - (touch ? z.widen : 0);
        g.doorSouth[v] = h + 100;
        break;
    }
    // The arrival is measured on the destination's own row, never on a raised height.
    const int d = z.destination;
    // The destination number also indexes the map tables below, so each row must name a place that
    // has an entry in them.
    g.doorDestination[v] = d;
    switch (z.arriveX) {
      case kMidDW: g.doorDestinX[v] = g.mapWidth[d] / 2.0; break;
      // Lands 25 inside the far end, the counterpart of the rows that arrive at x 25. A
      // destination 1200 wide gives 1175.
      case kEndDW: g.doorDestinX[v] = g.mapWidth[d] - 25; break;
      default: g.doorDestinX[v] = z.x; break;
    }
    switch (z.arriveY) {
      // An arrival on the horizon line can fall inside a back door. North Block's front exit leads
      // to x 1022 in the Main Hall, between that hall's door edges 938 and 1106. The push that
      // ExitZoneCheck requires keeps such a player from leaving again at once.
      case kDHz: g.doorDestinY[v] = g.mapHorizon[d]; break;
      // The front edge lies short of the destination's front zones, which start at least 5 beyond
      // it even on touch, so this arrival does not trigger them.
      case kDH: g.doorDestinY[v] = g.mapHeight[d]; break;
      default: g.doorDestinY[v] = z.y; break;
    }
    g.doorDestinDir[v] = z.facing;
    // The sound is chosen while measuring, so both sound fields must be filled in before this
    // runs. Yard to Park gets the scurry, Yard to Library the door.
    g.doorSound[v] = z.scurry ? g.sScurry : g.sDoor;
  }
}

namespace {

// The exit zone holding the player, when it may leave by it, sets the leave code.
void ExitZoneCheck(Game& g, int p) {
  // Each of these early returns leaves g.go untouched. The wait on gotim gives a newly opened
  // scene a short time in which no zone can take the player out.
  if (g.gotim <= 10 || g.no_doors <= 0 || g.matchPromo != 0) return;
  const double x = g.pX[p], y = g.pY[p];
  // These two lines stand in for the zone's kind: a south edge no lower than the horizon marks a
  // back door, and the middle separates east sides from west sides.
  const double hz = g.arenaHorizon, half = g.arenaWidth / 2.0;
  const bool touch = TouchExits(g) != 0;
  // Three outcomes share this number: -1 means no zone applied, 0 means a zone applied but the
  // player faces away from it, and a positive value is the zone to leave by.
  int hit = -1;  // the last zone holding the player, 0 when its facing rule cancels it
  // The scan runs through all zones instead of stopping at the first match, so the last match
  // decides. The second bound keeps the index within the arrays whatever no_doors holds.
  for (int v = 1; v <= g.no_doors && v <= kMaxDoors; ++v) {
    // All four edges count as inside, so zones that share an edge both match on it. In the
    // cafeteria both front exits hold x 675, and zone 4 wins over zone 2.
    if (x < g.doorWest[v] || x > g.doorEast[v] || y < g.doorNorth[v] || y > g.doorSouth[v]) continue;
    // A back door needs a push against the back wall, not just a step onto its line.
    if (g.doorSouth[v] <= hz && g.pFrictionY[p] <= 10) continue;
    // Replaces any earlier result, including a 0 left by a cancelled side exit.
    hit = v;
    // On a touch screen a side exit is taken only while the player faces it.
    if (touch && y > hz && y < g.arenaHeight &&
        ((g.doorWest[v] > half && g.pDir[p] < 0) || (g.doorWest[v] < half && g.pDir[p] > 0))) {
      // Arrivals at x 25 lie inside the touch zone of the west end, which runs from -100 to 30. A
      // player who came in heading east has a positive pDir and is cancelled here; without this
      // the zone would send the player straight back. The height limits confine the rule to side
      // exits, since back doors end at the horizon and front exits start beyond the front edge.
      hit = 0;
    }
  }
  // Outside every zone the leave code stays as it is, so this player's check does not wipe a code
  // that was set elsewhere.
  if (hit < 0) return;
  // A cancelled exit writes 0 as well, which clears a leave code already set.
  g.go = hit;
  // The walking tests read the zone number from this text, starting after its 21-character prefix,
  // so the wording and the number's position must stay in step with them.
  if (hit > 0) Trace(g, "Leaving through door " + std::to_string(hit));
}

}  // namespace

// Runs both ways out for one player, using the zones from the latest MeasureDoors call.
void FindExits(Game& g, int p) {
  // Player slots count from 1, so 0 and numbers above kMaxPlayers are turned away before they can
  // index the player arrays.
  if (p < 1 || p > kMaxPlayers) return;
  ExitZoneCheck(g, p);
  // Runs whether or not a zone matched, and after the zone check, so g.go may already hold an exit
  // number by this point.
  TunnelEntry(g, p);
}
