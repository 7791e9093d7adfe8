// The big and running attacks and the swings of a chair or a long object, as rows of one table
// played by one routine: leaps, lunges, charges, spinning and flying kicks, a headbutt, a shove
// and a spit, and the five swings. What a move does beyond its row is written beside it below.
#include <array>

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "animation/facing.h"
#include "animation/object_calls.h"
#include "animation/posture.h"
#include "animation/strike_calls.h"
#include "characters/figure_renderer.h"
#include "characters/pose_library.h"
#include "characters/pose_tables.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/screen_codes.h"
#include "shell/sound.h"
#include "strikes/ground_impacts.h"
#include "strikes/impacts.h"
#include "strikes/strike_script.h"
#include "strikes/strikes.h"

namespace {

constexpr int kStatAgility = 4;
constexpr int kLimbRightThigh = 4, kLimbRightFoot = 5, kLimbLeftThigh = 6, kLimbLeftFoot = 7;
constexpr int kLimbRightBicep = 8, kLimbRightForearm = 9, kLimbRightHand = 10, kLimbLeftHand = 13;
constexpr double kInFront = 5000, kBehind = -5000, kJustBehind = -1000;
constexpr int kGreen = 7;

// Where the hit search meets the victim: a limb of the striker, one body scale above its floor
// line, or 1.2 body scales above its feet.
constexpr int kFloorLine = -1, kAboveFeet = -2;
// A swing whose reach is the held object's width.
constexpr int kObjectWidth = -1;

struct BigAttack {
  int code;
  int windPose, windEasing, minTim, travel, slide;  // slide: the travel divisor
  bool heldWindUp;                                  // false: the script runs from its first tick
  std::array<Band, 8> bands;
  std::array<Lift, 5> lifts;
  std::array<Bend, 4> bends;
  std::array<Layer, 2> layers;
  std::array<Cued, 3> cues;
  int hitFrom, hitTo, range, grow;  // the search's range at hitFrom, growing by `grow` a tick
  int dir, point, raise;            // the height: `point`, `raise` units above it
  int pain, weapon;
  bool floor;  // the search is a blow at the floor `range` ahead (and no reach)
  int fallTick, landing;
  bool missSlide;  // a landing that missed slides on 20 ahead
  int endTick, endCode;
  bool standPose;  // the standing pose is set before the hand-over
  // The striker's travel ends where its body meets the foe's: a run-up that would carry it on
  // into him stops at his chest.
  bool stopsAtBody = false;
};

constexpr int kNone = 0;
constexpr Layer kRightArmFront{.from = 101, .to = kLastTick, .first = 8, .last = 10, .z = kInFront};

constexpr BigAttack kBigAttacks[] = {
    // Dropkick: a leap that turns in the air and lands on its own; the landing is its own below.
    {.code = 1101, .windPose = 121, .windEasing = 2, .minTim = 0, .travel = 20, .slide = 11,
     .heldWindUp = true,
     .bands = {{{101, 102, 122, 2}, {103, 104, 123, 2}, {105, 108, 124, 2}, {109, 111, 1355, 2, true}, {1000, 1003, 79, 3},
       {1004, 1006, 1356, 2}, {1007, 1009, 1, 2}}},
     .lifts = {{{101, 102, 30}, {103, 104, 60}, {105, 108, 30}, {109, 111, -40}}},
     .bends = {{{109, 111, 1, 30}, {109, 111, 2, 30}}}, .layers = {},
     .cues = {{{101, Cue::Swing, 0.5}, {109, Cue::HardFall, 0.5}}},
     .hitFrom = 105, .hitTo = 110, .range = 100, .grow = 0, .dir = -1, .point = kLimbRightFoot, .raise = 5,
     .pain = 300, .weapon = 0, .floor = false, .fallTick = kNone, .landing = 0, .missSlide = false,
     .endTick = 1010, .endCode = 0, .standPose = false},
    {.code = 1102, .windPose = 242, .windEasing = 2, .minTim = 2, .travel = 20, .slide = 9,
     .heldWindUp = true, .bands = {{{101, 104, 243, 3}, {105, 108, 245, 3, true}}}, .lifts = {}, .bends = {},
     .layers = {},
     .cues = {{{101, Cue::Swing, 0.5}, {105, Cue::Step, 1}}},
     .hitFrom = 102, .hitTo = 105, .range = 80, .grow = 0, .dir = 1, .point = kLimbRightHand, .raise = 0,
     .pain = 300, .weapon = 1, .floor = false, .fallTick = kNone, .landing = 0, .missSlide = false,
     .endTick = 109, .endCode = 0, .standPose = false},
    // Brogue Kick: no held wind-up; it jumps its timer to 98 and sets its own travel.
    {.code = 1103, .windPose = 324, .windEasing = 2, .minTim = 0, .travel = 50, .slide = 12,
     .heldWindUp = false,
     .bands = {{{98, 100, 324, 2}, {101, 103, 325, 2}, {104, 106, 326, 2}, {107, 109, 327, 2, true}, {110, 111, 1, 2}}},
     .lifts = {{{99, 99, 15}, {100, 100, 30}, {101, 102, 45}, {103, 103, 30}, {104, 104, 15}}}, .bends = {},
     .layers = {{{0, kLastTick, kLimbLeftThigh, kLimbLeftFoot, kJustBehind}, {0, kLastTick, 11, 13, kJustBehind}}},
     .cues = {{{101, Cue::Swing, 0.5}, {105, Cue::Step, 1}, {105, Cue::Thud, 0.5}}},
     .hitFrom = 103, .hitTo = 107, .range = 80, .grow = 0, .dir = 1, .point = kLimbLeftFoot, .raise = 0,
     .pain = 400, .weapon = 0, .floor = false, .fallTick = kNone, .landing = 0, .missSlide = false,
     .endTick = 112, .endCode = 0, .standPose = false},
    {.code = 1104, .windPose = 24, .windEasing = 3, .minTim = 0, .travel = 50, .slide = 13,
     .heldWindUp = true,
     .bands = {{{101, 101, 27, 1}, {102, 102, 545, 1}, {103, 103, 546, 1}, {104, 104, 24, 1}, {105, 105, 25, 1},
       {106, 109, 26, 2}, {110, 112, 27, 2}}},
     .lifts = {}, .bends = {}, .layers = {{{106, 109, 8, 10, kInFront}}},
     .cues = {{{101, Cue::Swing, 0.25}, {103, Cue::Step, 0, 0.25}, {105, Cue::Swing, 0.5}}},
     .hitFrom = 106, .hitTo = 109, .range = 80, .grow = 0, .dir = 1, .point = kLimbRightHand, .raise = 0,
     .pain = 300, .weapon = 1, .floor = false, .fallTick = kNone, .landing = 0, .missSlide = false,
     .endTick = 113, .endCode = 0, .standPose = true},
    {.code = 1105, .windPose = 547, .windEasing = 3, .minTim = 3, .travel = 50, .slide = 10,
     .heldWindUp = true, .bands = {{{101, 104, 548, 3}, {105, 107, 549, 2, true}, {108, 109, 27, 2}}},
     .lifts = {}, .bends = {},
     .layers = {{{101, 107, 8, 10, kInFront}}}, .cues = {{{101, Cue::Swing, 0.5}, {105, Cue::Step, 0, 0.5}}},
     .hitFrom = 102, .hitTo = 107, .range = 60, .grow = 0, .dir = 1, .point = kLimbRightHand, .raise = 0,
     .pain = 300, .weapon = 1, .floor = false, .fallTick = kNone, .landing = 0, .missSlide = false,
     .endTick = 110, .endCode = 0, .standPose = true},
    {.code = 1106, .windPose = 121, .windEasing = 2, .minTim = 0, .travel = 75, .slide = 16,
     .heldWindUp = true,
     .bands = {{{101, 102, 550, 2}, {103, 104, 551, 2}, {105, 107, 552, 2}, {108, 110, 1363, 2, true}, {111, 113, 79, 3}}},
     .lifts = {{{102, 107, 17}, {103, 106, 17}, {104, 105, 17}}}, .bends = {},
     .layers = {{{105, 110, 8, 10, kInFront}}},
     .cues = {{{101, Cue::Swing, 0.5}}},
     .hitFrom = 104, .hitTo = 109, .range = 70, .grow = 0, .dir = 1, .point = kLimbRightForearm, .raise = 0,
     .pain = 400, .weapon = 1, .floor = false, .fallTick = 110, .landing = -1, .missSlide = false,
     .endTick = 114, .endCode = 93, .standPose = false},
    {.code = 1107, .windPose = 121, .windEasing = 2, .minTim = 0, .travel = 75, .slide = 16,
     .heldWindUp = true,
     .bands = {{{101, 102, 1360, 2}, {103, 104, 668, 2}, {105, 107, 669, 2}, {108, 110, 670, 2, true}, {111, 113, 79, 3}}},
     .lifts = {{{102, 107, 17}, {103, 106, 17}, {104, 105, 17}}}, .bends = {}, .layers = {},
     .cues = {{{101, Cue::Swing, 0.5}}},
     .hitFrom = 103, .hitTo = 109, .range = 60, .grow = 0, .dir = 1, .point = kLimbRightForearm, .raise = 0,
     .pain = 400, .weapon = 1, .floor = false, .fallTick = 110, .landing = -1, .missSlide = false,
     .endTick = 114, .endCode = 93, .standPose = false},
    {.code = 1108, .windPose = 121, .windEasing = 2, .minTim = 0, .travel = 75, .slide = 19,
     .heldWindUp = true,
     .bands = {{{101, 102, 671, 2}, {103, 105, 672, 2}, {106, 108, 673, 2}, {109, 111, 676, 3, true}, {112, 114, 675, 2},
       {115, 116, 10, 3}}},
     .lifts = {{{102, 107, 15}, {103, 106, 15}, {104, 105, 15}, {108, 108, -20}}}, .bends = {}, .layers = {},
     .cues = {{{101, Cue::Swing, 0.5}}},
     .hitFrom = 103, .hitTo = 111, .range = 65, .grow = 0, .dir = 1, .point = kFloorLine, .raise = 0,
     .pain = 400, .weapon = 0, .floor = false, .fallTick = 111, .landing = 1, .missSlide = true,
     .endTick = 117, .endCode = 96, .standPose = false},
    // Super Kick: no held wind-up either; the whole kick runs on ticks 1 to 17.
    {.code = 1109, .windPose = 756, .windEasing = 2, .minTim = 0, .travel = 75, .slide = 12,
     .heldWindUp = false,
     .bands = {{{1, 3, 756, 2}, {4, 6, 727, 2}, {7, 10, 726, 2}, {11, 14, 727, 3, true}, {15, 16, 728, 2}}},
     .lifts = {}, .bends = {}, .layers = {},
     .cues = {{{3, Cue::Step, 0.25, 0.5}, {6, Cue::Step, 0.25, 0.5}, {6, Cue::Swing, 0.5}}},
     .hitFrom = 6, .hitTo = 11, .range = 90, .grow = 0, .dir = 1, .point = kAboveFeet, .raise = 0,
     .pain = 400, .weapon = 0, .floor = false, .fallTick = kNone, .landing = 0, .missSlide = false,
     .endTick = 17, .endCode = 0, .standPose = true},
    {.code = 1110, .windPose = 121, .windEasing = 2, .minTim = 0, .travel = 50, .slide = 15,
     .heldWindUp = true,
     .bands = {{{101, 102, 122, 2}, {103, 105, 727, 2}, {106, 108, 729, 2}, {109, 111, 727, 2, true}, {112, 113, 121, 2},
       {114, 114, 1, 3}}},
     .lifts = {{{102, 107, 25}, {103, 106, 25}, {104, 105, 25}}}, .bends = {}, .layers = {},
     .cues = {{{101, Cue::Swing, 0.5}}},
     .hitFrom = 105, .hitTo = 109, .range = 90, .grow = 0, .dir = 1, .point = kLimbRightFoot, .raise = 0,
     .pain = 300, .weapon = 0, .floor = false, .fallTick = 110, .landing = 0, .missSlide = true,
     .endTick = 115, .endCode = 0, .standPose = false},
    {.code = 1111, .windPose = 118, .windEasing = 3, .minTim = 1, .travel = 25, .slide = 10,
     .heldWindUp = true,
     .bands = {{{101, 103, 732, 2}, {104, 107, 733, 2}, {108, 110, 1365, 2}, {111, 113, 133, 2}}}, .lifts = {},
     .bends = {}, .layers = {},
     .cues = {{{101, Cue::Swing, 0.5}, {111, Cue::Step, 0, 0.5}}},
     .hitFrom = 103, .hitTo = 107, .range = 80, .grow = 0, .dir = 1, .point = kAboveFeet, .raise = 0,
     .pain = 300, .weapon = 0, .floor = false, .fallTick = kNone, .landing = 0, .missSlide = false,
     .endTick = 114, .endCode = 0, .standPose = false},
    {.code = 1112, .windPose = 757, .windEasing = 3, .minTim = 0, .travel = 100, .slide = 10,
     .heldWindUp = true,
     .bands = {{{101, 101, 758, 1}, {102, 105, 759, 3}, {106, 109, 760, 3, true}, {110, 112, 79, 3}}},
     .lifts = {}, .bends = {},
     .layers = {{{102, kLastTick, 8, 10, kInFront}, {102, kLastTick, 11, 13, kBehind}}},
     .cues = {{{101, Cue::Swing, 0.5}}},
     .hitFrom = 102, .hitTo = 106, .range = 50, .grow = 0, .dir = 1, .point = kLimbHead, .raise = 0,
     .pain = 300, .weapon = 0, .floor = false, .fallTick = 108, .landing = -1, .missSlide = false,
     .endTick = 113, .endCode = 93, .standPose = false},
    {.code = 1113, .windPose = 939, .windEasing = 2, .minTim = 2, .travel = 30, .slide = 8,
     .heldWindUp = true, .bands = {{{101, 105, 940, 2}, {106, 107, 133, 3}}}, .lifts = {}, .bends = {},
     .layers = {},
     .cues = {{{101, Cue::Swing, 0.5}, {104, Cue::Step, 1}}},
     .hitFrom = 103, .hitTo = 105, .range = 55, .grow = 10, .dir = 1, .point = kLimbHead, .raise = 0,
     .pain = 400, .weapon = 0, .floor = false, .fallTick = kNone, .landing = 0, .missSlide = false,
     .endTick = 108, .endCode = 0, .standPose = false,
     .stopsAtBody = true},
    {.code = 1114, .windPose = 121, .windEasing = 2, .minTim = 0, .travel = 50, .slide = 15,
     .heldWindUp = true,
     .bands = {{{101, 103, 941, 2}, {104, 108, 942, 2}, {109, 110, 122, 2, true}, {111, 114, 1364, 3}}},
     .lifts = {{{102, 107, 20}, {103, 106, 20}, {104, 105, 20}}}, .bends = {}, .layers = {},
     .cues = {{{101, Cue::Swing, 0.5}}},
     .hitFrom = 105, .hitTo = 109, .range = 65, .grow = 0, .dir = 1, .point = kLimbLeftFoot, .raise = 0,
     .pain = 400, .weapon = 0, .floor = false, .fallTick = 110, .landing = 0, .missSlide = true,
     .endTick = 115, .endCode = 0, .standPose = true},
    {.code = 1115, .windPose = 960, .windEasing = 2, .minTim = 2, .travel = 10, .slide = 8,
     .heldWindUp = true, .bands = {{{101, 104, 959, 2}, {105, 107, 962, 3}}}, .lifts = {}, .bends = {},
     .layers = {},
     .cues = {{{101, Cue::Swing, 0.5}, {103, Cue::Step, 1}}},
     .hitFrom = 102, .hitTo = 104, .range = 60, .grow = 10, .dir = 1, .point = kLimbLeftHand, .raise = 0,
     .pain = 400, .weapon = 2, .floor = false, .fallTick = kNone, .landing = 0, .missSlide = false,
     .endTick = 108, .endCode = 0, .standPose = false},
    {.code = 1116, .windPose = 960, .windEasing = 2, .minTim = 2, .travel = 20, .slide = 8,
     .heldWindUp = true, .bands = {{{101, 104, 961, 2}, {105, 107, 962, 2, true}}}, .lifts = {}, .bends = {},
     .layers = {{{100, kLastTick, 8, 10, kInFront}, {100, kLastTick, 11, 13, kBehind}}},
     .cues = {{{101, Cue::Swing, 0.5}, {104, Cue::Step, 1}}},
     .hitFrom = 102, .hitTo = 105, .range = 55, .grow = 10, .dir = 1, .point = kLimbLeftHand, .raise = 0,
     .pain = 200, .weapon = 2, .floor = false, .fallTick = kNone, .landing = 0, .missSlide = false,
     .endTick = 108, .endCode = 0, .standPose = false},
    // Spit: the liquid and the swig are its own below.
    {.code = 1117, .windPose = 977, .windEasing = 2, .minTim = 2, .travel = 10, .slide = 7,
     .heldWindUp = true, .bands = {{{101, 107, 978, 2}, {108, 109, 133, 3}}}, .lifts = {}, .bends = {},
     .layers = {},
     .cues = {{{102, Cue::Bleed, 1}, {102, Cue::Splash, 0.5}}},
     .hitFrom = 103, .hitTo = 107, .range = 100, .grow = 0, .dir = 1, .point = kLimbHead, .raise = 0,
     .pain = 100, .weapon = 0, .floor = false, .fallTick = kNone, .landing = 0, .missSlide = false,
     .endTick = 110, .endCode = 0, .standPose = false,
     .stopsAtBody = true},
    {.code = 1118, .windPose = 121, .windEasing = 2, .minTim = 0, .travel = 30, .slide = 13,
     .heldWindUp = true,
     .bands = {{{101, 102, 122, 2}, {103, 105, 1016, 2}, {106, 108, 1017, 2}, {109, 110, 1016, 2, true}, {111, 112, 84, 2}}},
     .lifts = {{{101, 102, 25}, {103, 105, 50}, {106, 107, 25}, {109, 110, -40}}}, .bends = {}, .layers = {},
     .cues = {{{101, Cue::Swing, 0.5}}},
     .hitFrom = 105, .hitTo = 110, .range = 90, .grow = 0, .dir = 1, .point = kLimbLeftFoot, .raise = 0,
     .pain = 300, .weapon = 0, .floor = false, .fallTick = 111, .landing = 1, .missSlide = false,
     .endTick = 113, .endCode = 90, .standPose = false},

    // The chair swung round at the head, jabbed with its legs, and brought down on the floor.
    {.code = 1190, .windPose = 353, .windEasing = 2, .minTim = 0, .travel = 20, .slide = 10,
     .heldWindUp = true,
     .bands = {{{101, 101, 355, 2}, {102, 104, 350, 2}, {105, 108, 351, 3, true}, {109, 110, 354, 3}}},
     .lifts = {}, .bends = {}, .layers = {},
     .cues = {{{101, Cue::Swing, 0.75}, {104, Cue::Step, 1}}},
     .hitFrom = 103, .hitTo = 105, .range = 110, .grow = 0, .dir = 1, .point = kLimbRightHand, .raise = 25,
     .pain = 300, .weapon = 1, .floor = false, .fallTick = kNone, .landing = 0, .missSlide = false,
     .endTick = 111, .endCode = 0, .standPose = false},
    {.code = 1191, .windPose = 358, .windEasing = 2, .minTim = 2, .travel = 20, .slide = 10,
     .heldWindUp = true, .bands = {{{101, 103, 359, 2}, {104, 107, 357, 3}, {108, 109, 354, 3}}}, .lifts = {},
     .bends = {}, .layers = {},
     .cues = {{{101, Cue::Swing, 0.75}, {103, Cue::Step, 1}}},
     .hitFrom = 101, .hitTo = 103, .range = 90, .grow = 0, .dir = 1, .point = kLimbRightHand, .raise = 0,
     .pain = 200, .weapon = 1, .floor = false, .fallTick = kNone, .landing = 0, .missSlide = false,
     .endTick = 110, .endCode = 0, .standPose = false},
    {.code = 1192, .windPose = 355, .windEasing = 2, .minTim = 0, .travel = 10, .slide = 10,
     .heldWindUp = true,
     .bands = {{{101, 101, 350, 2}, {102, 103, 351, 2}, {104, 106, 352, 2}, {107, 109, 351, 3}, {110, 110, 354, 3}}}, .lifts = {},
     .bends = {}, .layers = {}, .cues = {{{101, Cue::Swing, 0.75}}},
     .hitFrom = 103, .hitTo = 105, .range = 40, .grow = 0, .dir = 1, .point = 0, .raise = 0, .pain = 200,
     .weapon = 1, .floor = true, .fallTick = kNone, .landing = 0, .missSlide = false, .endTick = 111,
     .endCode = 0, .standPose = false},
    // A long object swung one-handed, its reach lengthened by the object's, and the same at the floor.
    {.code = 1193, .windPose = 242, .windEasing = 2, .minTim = 2, .travel = 20, .slide = 9,
     .heldWindUp = true, .bands = {{{101, 104, 243, 3}, {105, 108, 245, 3, true}}}, .lifts = {},
     .bends = {{{0, 99, kLimbRightHand, -30}, {101, kLastTick, kLimbRightHand, 50}, {101, kLastTick, kLimbRightBicep, 10},
       {101, kLastTick, 11, -10}}},
     .layers = {}, .cues = {{{101, Cue::Swing, 0.5}, {105, Cue::Step, 1}}},
     .hitFrom = 102, .hitTo = 105, .range = 80, .grow = 0, .dir = 1, .point = kLimbRightHand, .raise = 0,
     .pain = 300, .weapon = 1, .floor = false, .fallTick = kNone, .landing = 0, .missSlide = false,
     .endTick = 109, .endCode = 0, .standPose = false},
    {.code = 1194, .windPose = 247, .windEasing = 3, .minTim = 3, .travel = 10, .slide = 9,
     .heldWindUp = true, .bands = {{{101, 104, 246, 2}, {105, 108, 245, 3, true}}}, .lifts = {},
     .bends = {{{101, kLastTick, kLimbRightHand, 30}}}, .layers = {},
     .cues = {{{101, Cue::Swing, 0.5}, {105, Cue::Step, 1}, {105, Cue::Thud, 0.5}}},
     .hitFrom = 103, .hitTo = 105, .range = kObjectWidth, .grow = 0, .dir = 1, .point = 0, .raise = 0,
     .pain = 200, .weapon = 1, .floor = true, .fallTick = kNone, .landing = 0, .missSlide = false,
     .endTick = 109, .endCode = 0, .standPose = false},
};

// The row of code, or nullptr.
const BigAttack* BigRow(int code) {
  for (const BigAttack& b : kBigAttacks) {
    if (b.code == code) return &b;
  }
  return nullptr;
}

// The held object's reach, 0 with nothing in hand.
int ObjectWidth(const Game& g, int p) { return HeldWeapon(g, p) > 0 ? g.weapWidth[HeldType(g, p)] : 0; }

// The striker's impact height for the row.
double AimHeight(const Game& g, int p, const BigAttack& b) {
  if (b.point == kFloorLine) return g.pGround[p] - g.pScale[p];
  if (b.point == kAboveFeet) return g.pY[p] - 1.2 * g.pScale[p];
  return LimbHeight(g, p, b.point) - b.raise;
}

// The search of tick t, while the strike has found nobody yet.
void Search(Game& g, int p, const BigAttack& b, int t) {
  if (t < b.hitFrom || t > b.hitTo || g.pSting[p] <= 0) return;
  if (b.floor) {
    const int ahead = b.range == kObjectWidth ? ObjectWidth(g, p) : b.range;
    FindGroundImpacts(g, p, g.pX[p] + g.pDir[p] * ahead, 20, b.pain, b.weapon);
    return;
  }
  double range = b.range + b.grow * (t - b.hitFrom);
  if (b.code == 1193) range += ObjectWidth(g, p);
  FindImpacts(g, p, b.dir, range, AimHeight(g, p, b), b.pain, b.weapon);
}

// The body bends by how much bigger the striker is than its focus (only when bigger: `bigger`).
void LeanOver(Game& g, int p, bool bigger) {
  const int foc = ScenePlayer(g, g.pFoc[p]);
  if (foc == 0 || g.screen == kScreenEditor) return;
  const double diff = g.pScale[p] - g.pScale[foc];
  if (!bigger || diff > 0) g.pLimbOffsetA[p][kLimbBody] += diff;
}

// The liquid of a spit: the held object's own burst style, or green.
int SpitStyle(const Game& g, int p) {
  const int w = SceneWeapon(g, g.pHolding[p]);
  const int style = w > 0 ? g.weapExplode[HeldType(g, p)] : 0;
  return style > 1 ? style : kGreen;
}

// The two dropkicks re-arm their stings as they leap, and their legs part by the wind-up's
// jitters from tick `from` until they close at 109.
void LegsApart(Game& g, int p, int t, int from) {
  if (t == 101) ResetItemStings(g, p);
  if (t >= from && t <= 108) {
    g.pLimbOffsetA[p][kLimbRightThigh] += g.pRightSell[p];
    g.pLimbOffsetA[p][kLimbLeftThigh] -= g.pLeftSell[p];
  }
  if (t == 109) g.pRightSell[p] = g.pLeftSell[p] = 0;
}

// The moves whose wind-up or action has something no row holds.
void WindUpExtras(Game& g, int p, const BigAttack& b, int t) {
  switch (b.code) {
    case 1101:
      g.pRightSell[p] = Rnd(g, -10, 9);
      g.pLeftSell[p] = Rnd(g, 0, 49);
      break;
    case 1118:
      g.pRightSell[p] = Rnd(g, -5, 20);
      g.pLeftSell[p] = Rnd(g, -5, 20);
      break;
    case 1106:
      g.pUpperFrame[p] = 547;
      break;
    case kAnimSpit:
      if (SpitStyle(g, p) != kGreen) {
        Pose(g, p, kPoseDrinking, b.windEasing);
        // A swig first, dribbling from the mouth.
        if (t == 2) {
          SpurtFromLimb(g, p, kLimbHead, 0, SpitStyle(g, p), RandomDecimal(g, 0, 0.5));
          ProduceSound(g, g.weapSound[HeldType(g, p)], g.pX[p], g.pY[p], 0.5);
        }
      }
      break;
    default:
      break;
  }
}

void ActionExtras(Game& g, int p, const BigAttack& b, int t) {
  switch (b.code) {
    case 1101:
      // It turns about in the air and keeps flying the way it started.
      if (t == 103 || t == 1007) g.pDir[p] = -g.pDir[p];
      LegsApart(g, p, t, 105);
      break;
    case 1118:
      LegsApart(g, p, t, 106);
      break;
    case 1104:
      if (t >= 106 && t <= 109) LeanOver(g, p, false);
      if (t == 110) {
        for (int limb : {kLimbRightBicep, kLimbRightForearm}) SharpTransition(g, p, limb, 27);
      }
      break;
    case 1105:
      if (t == 101) {
        for (int limb : {kLimbRightBicep, kLimbRightForearm}) SharpTransition(g, p, limb, 547);
      }
      break;
    case 1110:
      // The legs swing back under the body for the landing.
      if (t == 112) {
        for (int limb : {kLimbHips, kLimbBody}) g.pLimbA[p][limb] = g.frameA[static_cast<size_t>(PoseFrame(g, 121))][limb];
      }
      break;
    case 1112:
      if (t == 106) {
        for (int limb = kRightArmFirst; limb <= kLeftArmLast; ++limb) g.pLimbFrame[p][limb] = 759;
      }
      break;
    case kAnimSpit:
      if (SpitStyle(g, p) != kGreen && t >= 101 && t <= 103) g.pLimbOffsetA[p][kLimbHead] += 30;
      if (t == 102 || t == 103) SpurtFromLimb(g, p, kLimbHead, 1, SpitStyle(g, p), 0.5 + RandomDecimal(g, 0, 0.5));
      break;
    default:
      break;
  }
}

// After the search: what a missed blow at the floor costs, and a chair that slips as it comes down.
void AfterSearch(Game& g, int p, const BigAttack& b, int t) {
  if (b.code == 1192 && t == 105 && g.pSting[p] > 0 && HeldWeapon(g, p) > 0) {
    ProduceSound(g, g.weapSound[HeldType(g, p)], g.pX[p], g.pY[p], 0.5);
    ProduceSound(g, g.sThud, g.pX[p], g.pY[p], 0.5);
  }
  if (b.code == 1192 && g.pSting[p] > 0) DropWeapon(g, p, 1);
  if (b.code == 1194 && t == 105 && g.pSting[p] > 0 && HeldWeapon(g, p) > 0)
    ProduceSound(g, g.weapSound[HeldType(g, p)], g.pX[p], g.pY[p], 0.5);
}

// The kicks with no held wind-up turn to their target and set their own travel on their first tick.
void OwnStart(Game& g, int p, const BigAttack& b) {
  FaceTarget(g, p, g.pTX[p]);
  double travel = b.travel;
  if (g.pRunUp[p] > 0) travel += g.pStat[p][kStatAgility] / (b.code == 1109 ? 2.0 : 1.0);
  g.pStagger[p] = g.pX[p] + (g.pDir[p] < 0 ? -1 : 1) * travel;
  g.pSting[p] = 1;
}

// Two standing bodies stand this far apart, hips to hips, where their chests meet.
double BodiesMeet(const Game& g, int a, int b) { return (g.pScale[a] + g.pScale[b]) / 5; }

// Stops the striker's slide from `from` at the foe it aims at, while he is on his feet in its lane
// and ahead of it: the slide goes no further than where the two bodies meet, and a striker that
// already stood that close goes no nearer. The slide's aim stops there too.
void StopAtFoe(Game& g, int p, double from) {
  const int foe = ScenePlayer(g, g.pFoc[p]);
  if (foe == 0 || foe == p || g.pActive[foe] <= 0) return;
  const int posture = AttackViable(g, foe);
  if ((posture != 1 && posture != 2) || !InLine(g, p, foe, 10)) return;
  const int dir = g.pDir[p] < 0 ? -1 : 1;
  if ((g.pX[foe] - from) * dir <= 0) return;
  double stop = g.pX[foe] - dir * BodiesMeet(g, p, foe);
  if ((from - stop) * dir > 0) stop = from;
  if ((g.pX[p] - stop) * dir <= 0) return;
  g.pX[p] = g.pStagger[p] = stop;
}

// The Dropkick comes down: on its feet after a hit, face down and hurt after a miss. True when
// the miss has ended it.
bool DropkickLanding(Game& g, int p, int t) {
  if (t != 1000) return false;
  g.pBounceTarget[p] = 10;
  g.pBounceState[p] = 1;
  if (g.pSting[p] != 1) return false;
  CrashLanding(g, p, kAnimHurtLying);
  return true;
}

}  // namespace

bool BigAttackAnims(Game& g, int p) {
  const BigAttack* row = BigRow(g.pAnim[p]);
  if (row == nullptr) return false;
  const BigAttack& b = *row;
  int t = g.pAnimTim[p];
  if (!b.heldWindUp && t == 0) {
    g.pAnimTim[p] = t = b.code == 1103 ? 98 : 1;
  }
  if (!b.heldWindUp && t == (b.code == 1103 ? 98 : 1)) OwnStart(g, p, b);
  if (b.code == 1101 && t == 112) g.pAnimTim[p] = t = 1000;
  const bool windUp = b.heldWindUp && t < 100;
  if (windUp) {
    Pose(g, p, b.windPose, b.windEasing);
    WindUpExtras(g, p, b, t);
    CockAttack(g, p, b.minTim, b.travel);
    if (g.pAnim[p] != b.code) return true;  // switched to another attack, which starts next frame
  } else {
    ShowBands(g, p, b.bands, t, false);
    PlayCues(g, p, b.cues, t);
    ActionExtras(g, p, b, t);
  }
  ShapeBody(g, p, b.lifts, b.bends, b.layers, t);
  if (b.code == 1116) LeanOver(g, p, true);
  if (!windUp) {
    Search(g, p, b, t);
    // A caught blow or a hit that became a grapple move has ended the strike.
    if (g.pAnim[p] != b.code) return true;
    AfterSearch(g, p, b, t);
    ShowBands(g, p, b.bands, t, true);
  }
  const bool sliding = !b.heldWindUp || t >= 100 || g.pRunUp[p] > 0;
  const double from = g.pX[p];
  if (sliding && !(b.code == 1101 && t >= 1000)) SlideOn(g, p, b.slide);
  if (sliding && b.stopsAtBody) StopAtFoe(g, p, from);
  if (b.code == 1101 && DropkickLanding(g, p, t)) return true;
  if (b.fallTick > 0 && t == b.fallTick) {
    AttackFall(g, p, b.landing);
    if (g.pAnim[p] != b.code) {
      if (b.missSlide) g.pStagger[p] = g.pX[p] + g.pDir[p] * 20;
      return true;
    }
  }
  if (t >= b.endTick) {
    if (b.standPose) Pose(g, p, kPoseStanding, g.pTransition[p]);
    ChangeAnim(g, p, b.endCode);
  }
  return true;
}
