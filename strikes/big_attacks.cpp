// The big and running attacks and the swings of a chair or a long object, as rows of one table
// played by one routine: leaps, lunges, charges, spinning and flying kicks, a headbutt, a shove
// and a spit, and the five swings. What a move does beyond its row is written beside it below.
#include <array>

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "animation/facing.h"
#include "animation/object_calls.h"
#include "animation/strike_calls.h"
#include "characters/figure_renderer.h"
#include "characters/pose_library.h"
#include "characters/pose_tables.h"
#include "objects/scene_objects.h"
#include "objects/weapon_handling.h"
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
};

constexpr int kNone = 0;
constexpr Layer kRightArmFront{101, kLastTick, 8, 10, kInFront};

constexpr BigAttack kBigAttacks[] = {
    // Dropkick: a leap that turns in the air and lands on its own; the landing is its own below.
    {1101, 121, 2, 0, 20, 11, true,
     {{{101, 102, 122, 2}, {103, 104, 123, 2}, {105, 108, 124, 2}, {109, 111, 123, 2, true}, {1000, 1003, 79, 3},
       {1004, 1006, 10, 2}, {1007, 1009, 1, 2}}},
     {{{101, 102, 30}, {103, 104, 60}, {105, 108, 30}, {109, 111, -40}}},
     {{{109, 111, 1, 30}, {109, 111, 2, 30}}}, {},
     {{{101, Cue::Swing, 0.5}, {109, Cue::HardFall, 0.5}}},
     105, 110, 100, 0, -1, kLimbRightFoot, 5, 300, 0, false, kNone, 0, false, 1010, 0, false},
    {1102, 242, 2, 2, 20, 9, true, {{{101, 104, 243, 3}, {105, 108, 245, 3, true}}}, {}, {}, {},
     {{{101, Cue::Swing, 0.5}, {105, Cue::Step, 1}}},
     102, 105, 80, 0, 1, kLimbRightHand, 0, 300, 1, false, kNone, 0, false, 109, 0, false},
    // Brogue Kick: no held wind-up; it jumps its timer to 98 and sets its own travel.
    {1103, 324, 2, 0, 50, 12, false,
     {{{98, 100, 324, 2}, {101, 103, 325, 2}, {104, 106, 326, 2}, {107, 109, 327, 2, true}, {110, 111, 1, 2}}},
     {{{99, 99, 15}, {100, 100, 30}, {101, 102, 45}, {103, 103, 30}, {104, 104, 15}}}, {},
     {{{0, kLastTick, kLimbLeftThigh, kLimbLeftFoot, kJustBehind}, {0, kLastTick, 11, 13, kJustBehind}}},
     {{{101, Cue::Swing, 0.5}, {105, Cue::Step, 1}, {105, Cue::Thud, 0.5}}},
     103, 107, 80, 0, 1, kLimbLeftFoot, 0, 400, 0, false, kNone, 0, false, 112, 0, false},
    {1104, 24, 3, 0, 50, 13, true,
     {{{101, 101, 27, 1}, {102, 102, 545, 1}, {103, 103, 546, 1}, {104, 104, 24, 1}, {105, 105, 25, 1},
       {106, 109, 26, 2}, {110, 112, 27, 2}}},
     {}, {}, {{{106, 109, 8, 10, kInFront}}},
     {{{101, Cue::Swing, 0.25}, {103, Cue::Step, 0, 0.25}, {105, Cue::Swing, 0.5}}},
     106, 109, 80, 0, 1, kLimbRightHand, 0, 300, 1, false, kNone, 0, false, 113, 0, true},
    {1105, 547, 3, 3, 50, 10, true, {{{101, 104, 548, 3}, {105, 107, 549, 2, true}, {108, 109, 27, 2}}}, {}, {},
     {{{101, 107, 8, 10, kInFront}}}, {{{101, Cue::Swing, 0.5}, {105, Cue::Step, 0, 0.5}}},
     102, 107, 60, 0, 1, kLimbRightHand, 0, 300, 1, false, kNone, 0, false, 110, 0, true},
    {1106, 121, 2, 0, 75, 16, true,
     {{{101, 102, 550, 2}, {103, 104, 551, 2}, {105, 107, 552, 2}, {108, 110, 553, 2, true}, {111, 113, 79, 3}}},
     {{{102, 107, 17}, {103, 106, 17}, {104, 105, 17}}}, {}, {{{105, 110, 8, 10, kInFront}}},
     {{{101, Cue::Swing, 0.5}}},
     104, 109, 70, 0, 1, kLimbRightForearm, 0, 400, 1, false, 110, -1, false, 114, 93, false},
    {1107, 121, 2, 0, 75, 16, true,
     {{{101, 102, 667, 2}, {103, 104, 668, 2}, {105, 107, 669, 2}, {108, 110, 670, 2, true}, {111, 113, 79, 3}}},
     {{{102, 107, 17}, {103, 106, 17}, {104, 105, 17}}}, {}, {}, {{{101, Cue::Swing, 0.5}}},
     103, 109, 60, 0, 1, kLimbRightForearm, 0, 400, 1, false, 110, -1, false, 114, 93, false},
    {1108, 121, 2, 0, 75, 19, true,
     {{{101, 102, 671, 2}, {103, 105, 672, 2}, {106, 108, 673, 2}, {109, 111, 676, 3, true}, {112, 114, 675, 2},
       {115, 116, 10, 3}}},
     {{{102, 107, 15}, {103, 106, 15}, {104, 105, 15}, {108, 108, -20}}}, {}, {}, {{{101, Cue::Swing, 0.5}}},
     103, 111, 65, 0, 1, kFloorLine, 0, 400, 0, false, 111, 1, true, 117, 96, false},
    // Super Kick: no held wind-up either; the whole kick runs on ticks 1 to 17.
    {1109, 756, 2, 0, 75, 12, false,
     {{{1, 3, 756, 2}, {4, 6, 727, 2}, {7, 10, 726, 2}, {11, 14, 727, 3, true}, {15, 16, 728, 2}}}, {}, {}, {},
     {{{3, Cue::Step, 0.25, 0.5}, {6, Cue::Step, 0.25, 0.5}, {6, Cue::Swing, 0.5}}},
     6, 11, 90, 0, 1, kAboveFeet, 0, 400, 0, false, kNone, 0, false, 17, 0, true},
    {1110, 121, 2, 0, 50, 15, true,
     {{{101, 102, 122, 2}, {103, 105, 727, 2}, {106, 108, 729, 2}, {109, 111, 727, 2, true}, {112, 113, 121, 2},
       {114, 114, 1, 3}}},
     {{{102, 107, 25}, {103, 106, 25}, {104, 105, 25}}}, {}, {}, {{{101, Cue::Swing, 0.5}}},
     105, 109, 90, 0, 1, kLimbRightFoot, 0, 300, 0, false, 110, 0, true, 115, 0, false},
    {1111, 118, 3, 1, 25, 10, true,
     {{{101, 103, 732, 2}, {104, 107, 733, 2}, {108, 110, 732, 2}, {111, 113, 133, 2}}}, {}, {}, {},
     {{{101, Cue::Swing, 0.5}, {111, Cue::Step, 0, 0.5}}},
     103, 107, 80, 0, 1, kAboveFeet, 0, 300, 0, false, kNone, 0, false, 114, 0, false},
    {1112, 757, 3, 0, 100, 10, true,
     {{{101, 101, 758, 1}, {102, 105, 759, 3}, {106, 109, 760, 3, true}, {110, 112, 79, 3}}}, {}, {},
     {{{102, kLastTick, 8, 10, kInFront}, {102, kLastTick, 11, 13, kBehind}}}, {{{101, Cue::Swing, 0.5}}},
     102, 106, 50, 0, 1, kLimbHead, 0, 300, 0, false, 108, -1, false, 113, 93, false},
    {1113, 939, 2, 2, 30, 8, true, {{{101, 105, 940, 2}, {106, 107, 133, 3}}}, {}, {}, {},
     {{{101, Cue::Swing, 0.5}, {104, Cue::Step, 1}}},
     103, 105, 55, 10, 1, kLimbHead, 0, 400, 0, false, kNone, 0, false, 108, 0, false},
    {1114, 121, 2, 0, 50, 15, true,
     {{{101, 103, 941, 2}, {104, 108, 942, 2}, {109, 110, 122, 2, true}, {111, 114, 180, 3}}},
     {{{102, 107, 20}, {103, 106, 20}, {104, 105, 20}}}, {}, {}, {{{101, Cue::Swing, 0.5}}},
     105, 109, 65, 0, 1, kLimbLeftFoot, 0, 400, 0, false, 110, 0, true, 115, 0, true},
    {1115, 960, 2, 2, 10, 8, true, {{{101, 104, 959, 2}, {105, 107, 962, 3}}}, {}, {}, {},
     {{{101, Cue::Swing, 0.5}, {103, Cue::Step, 1}}},
     102, 104, 60, 10, 1, kLimbLeftHand, 0, 400, 2, false, kNone, 0, false, 108, 0, false},
    {1116, 960, 2, 2, 20, 8, true, {{{101, 104, 961, 2}, {105, 107, 962, 2, true}}}, {}, {},
     {{{100, kLastTick, 8, 10, kInFront}, {100, kLastTick, 11, 13, kBehind}}},
     {{{101, Cue::Swing, 0.5}, {104, Cue::Step, 1}}},
     102, 105, 55, 10, 1, kLimbLeftHand, 0, 200, 2, false, kNone, 0, false, 108, 0, false},
    // Spit: the liquid and the swig are its own below.
    {1117, 977, 2, 2, 10, 7, true, {{{101, 107, 978, 2}, {108, 109, 133, 3}}}, {}, {}, {},
     {{{102, Cue::Bleed, 1}, {102, Cue::Splash, 0.5}}},
     103, 107, 100, 0, 1, kLimbHead, 0, 100, 0, false, kNone, 0, false, 110, 0, false},
    {1118, 121, 2, 0, 30, 13, true,
     {{{101, 102, 122, 2}, {103, 105, 1016, 2}, {106, 108, 1017, 2}, {109, 110, 1016, 2, true}, {111, 112, 84, 2}}},
     {{{101, 102, 25}, {103, 105, 50}, {106, 107, 25}, {109, 110, -40}}}, {}, {}, {{{101, Cue::Swing, 0.5}}},
     105, 110, 90, 0, 1, kLimbLeftFoot, 0, 300, 0, false, 111, 1, false, 113, 90, false},

    // The chair swung round at the head, jabbed with its legs, and brought down on the floor.
    {1190, 353, 2, 0, 20, 10, true,
     {{{101, 101, 355, 2}, {102, 104, 350, 2}, {105, 108, 351, 3, true}, {109, 110, 354, 3}}}, {}, {}, {},
     {{{101, Cue::Swing, 0.75}, {104, Cue::Step, 1}}},
     103, 105, 110, 0, 1, kLimbRightHand, 25, 300, 1, false, kNone, 0, false, 111, 0, false},
    {1191, 358, 2, 2, 20, 10, true, {{{101, 103, 359, 2}, {104, 107, 357, 3}, {108, 109, 354, 3}}}, {}, {}, {},
     {{{101, Cue::Swing, 0.75}, {103, Cue::Step, 1}}},
     101, 103, 90, 0, 1, kLimbRightHand, 0, 200, 1, false, kNone, 0, false, 110, 0, false},
    {1192, 355, 2, 0, 10, 10, true,
     {{{101, 101, 350, 2}, {102, 103, 351, 2}, {104, 106, 352, 2}, {107, 109, 351, 3}, {110, 110, 354, 3}}}, {},
     {}, {}, {{{101, Cue::Swing, 0.75}}},
     103, 105, 40, 0, 1, 0, 0, 200, 1, true, kNone, 0, false, 111, 0, false},
    // A long object swung one-handed, its reach lengthened by the object's, and the same at the floor.
    {1193, 242, 2, 2, 20, 9, true, {{{101, 104, 243, 3}, {105, 108, 245, 3, true}}}, {},
     {{{0, 99, kLimbRightHand, -30}, {101, kLastTick, kLimbRightHand, 50}, {101, kLastTick, kLimbRightBicep, 10},
       {101, kLastTick, 11, -10}}},
     {}, {{{101, Cue::Swing, 0.5}, {105, Cue::Step, 1}}},
     102, 105, 80, 0, 1, kLimbRightHand, 0, 300, 1, false, kNone, 0, false, 109, 0, false},
    {1194, 247, 3, 3, 10, 9, true, {{{101, 104, 246, 2}, {105, 108, 245, 3, true}}}, {},
     {{{101, kLastTick, kLimbRightHand, 30}}}, {},
     {{{101, Cue::Swing, 0.5}, {105, Cue::Step, 1}, {105, Cue::Thud, 0.5}}},
     103, 105, kObjectWidth, 0, 1, 0, 0, 200, 1, true, kNone, 0, false, 109, 0, false},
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
        ShowPose(g, p, kPoseDrinking, b.windEasing);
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
    ShowPose(g, p, b.windPose, b.windEasing);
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
  if (sliding && !(b.code == 1101 && t >= 1000)) SlideOn(g, p, b.slide);
  if (b.code == 1101 && DropkickLanding(g, p, t)) return true;
  if (b.fallTick > 0 && t == b.fallTick) {
    AttackFall(g, p, b.landing);
    if (g.pAnim[p] != b.code) {
      if (b.missSlide) g.pStagger[p] = g.pX[p] + g.pDir[p] * 20;
      return true;
    }
  }
  if (t >= b.endTick) {
    if (b.standPose) ShowPose(g, p, kPoseStanding, g.pTransition[p]);
    ChangeAnim(g, p, b.endCode);
  }
  return true;
}
