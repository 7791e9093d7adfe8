// Leaps off a platform: the crouched take-off that aims and launches, and the nineteen dives as
// rows of one table played by one routine, each with its flight poses, its hit test and the
// landing it makes after a hit and after a miss.
#include <array>
#include <cmath>

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "animation/facing.h"
#include "animation/falls.h"
#include "animation/idle.h"
#include "animation/input_calls.h"
#include "animation/object_calls.h"
#include "animation/posture.h"
#include "animation/strike_calls.h"
#include "characters/figure_renderer.h"
#include "characters/pose_tables.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/screen_codes.h"
#include "shell/sound.h"
#include "strikes/attack_tables.h"
#include "strikes/flight.h"
#include "strikes/strike_script.h"
#include "strikes/strikes.h"
#include "world/world_tables.h"

namespace {

constexpr int kLanded = 1000;
constexpr int kDiveSlot = 5;
constexpr int kStatAgility = 4;
constexpr int kTouchPlayer = 2;
constexpr int kAxeHandle = 1303;
constexpr int kLimbRightThigh = 4, kLimbLeftThigh = 6, kLimbRightHand = 10;
constexpr double kInFront = 5000, kBehind = -10000;
constexpr int kFlightEnd = 999;  // flight poses run to here; the landing starts at 1000

// How a dive hands over once it is down: a recovery code started afresh, a code set directly
// (which keeps the code before it), or a fall onto the front or back.
enum class End { Code, Direct, FrontFall, BackFall };
// The point the body slides toward as it hands over: where it lies, five frames of its flight
// ahead, or a set distance ahead of its facing.
enum class Push { None, Here, Flight, Ahead30, Ahead50 };
struct Ending {
  int tick;  // the first landing tick at which it hands over
  End end;
  int code;
  Push push;
  int hurtTim;
  int timer;  // the state timer the new code starts from
};

struct Dive {
  int code;
  bool raised;   // runs tick 1 on the launch frame
  int turnTick;  // the facing reverses here (0 never)
  bool nearer;   // drawn just in front of bodies on its line while it flies
  std::array<Band, 8> bands;  // the flight, and the landing after a hit
  std::array<Band, 2> missBands;  // the landing after a miss, where it differs
  std::array<Lift, 3> lifts;
  std::array<Bend, 4> bends;
  std::array<Layer, 3> layers;
  int from;  // the first tick of the hit test
  int range, pain, style, weapon;
  int smashLimb, smashLanding;
  Ending hit, miss;
};

constexpr Layer kRightArmFront{.from = 0, .to = kLastTick, .first = 8, .last = 10, .z = kInFront};
constexpr Layer kLeftArmBehind{.from = 0, .to = kLastTick, .first = 11, .last = 13, .z = kBehind};
constexpr Layer kLeftLegBehind{.from = 0, .to = kLastTick, .first = 6, .last = 7, .z = kBehind};
constexpr Band kLeap{1, 2, 248, 2};  // the spring off with the arms flung up
constexpr Bend kHipsBack{.from = 1, .to = 2, .limb = 1,
                         .angle = 10}, kBodyBack{1, 2, 2, 20}, kHeadBack{1, 2, 3, 30};
constexpr Ending kOntoKnees{1007, End::Code, 93, Push::None, 0, 0};
constexpr Ending kSplashMiss{1004, End::FrontFall, 0, Push::Flight, 0, 0};
constexpr Ending kAsSplash{kLanded, End::Direct, 1306, Push::None, 0, kFlightEnd};
constexpr Ending kClotheslineHit{1005, End::Code, 93, Push::None, 0, 0};
constexpr Ending kClotheslineMiss{1005, End::FrontFall, 0, Push::Ahead30, 0, 0};
constexpr Band kSplashLanding[] = {{1000, 1003, 249, 3}, {1004, 1006, 79, 3}};
constexpr Band kSplashMissLanding{1000, 1003, 224, 3};

constexpr Dive kDives[] = {
    // Leg drop: the leg across the victim, then rolled over onto hands and knees.
    {.code = 1301, .raised = false, .turnTick = 0, .nearer = true,
     .bands = {{{0, 3, 76, 2}, {4, kFlightEnd, 126, 6}, {1000, 1003, 127, 2}, {1004, 1006, 54, 3}, {1007, 1008, 56, 2},
       {1009, 1011, 79, 2}}},
     .missBands = {}, .lifts = {}, .bends = {},
     .layers = {{kLeftLegBehind, kLeftArmBehind, {0, 1003, 4, 5, kInFront}}},
     .from = 0, .range = 75, .pain = 750, .style = 2, .weapon = 2, .smashLimb = 1, .smashLanding = 1,
     .hit = {1011, End::Code, 93, Push::None, 0, 0}, .miss = {1004, End::Code, 68, Push::None, 5, 0}},
    // Dropkick: it turns in the air, both feet out, the legs jittering apart.
    {.code = 1302, .raised = false, .turnTick = 3, .nearer = false,
     .bands = {{{0, 2, 122, 2}, {3, 5, 123, 2}, {6, kFlightEnd, 124, 3}, {1001, 1003, 123, 2}, {1004, 1006, 56, 2},
       {1007, 1009, 79, 2}}},
     .missBands = {}, .lifts = {{{3, 5, -10}, {6, kFlightEnd, -30}, {1001, 1003, -40}}},
     .bends = {{{1001, 1003, 1, 30}, {1001, 1003, 2, 30}}}, .layers = {},
     .from = 3, .range = 100, .pain = 600, .style = 1, .weapon = 0, .smashLimb = 0, .smashLanding = -1,
     .hit = {1009, End::Code, 93, Push::None, 0, 0}, .miss = {1004, End::Code, 69, Push::None, 5, 0}},
    {.code = kAxeHandle, .raised = false, .turnTick = 0, .nearer = false,
     .bands = {{{0, 6, 242, 3}, {7, kFlightEnd, 244, 3}, {1001, 1005, 245, 3}}}, .missBands = {}, .lifts = {},
     .bends = {}, .layers = {},
     .from = 8, .range = 100, .pain = 600, .style = 1, .weapon = 1, .smashLimb = 0, .smashLanding = 0,
     .hit = {1006, End::Code, 0, Push::None, 0, -5}, .miss = {1001, End::Code, 0, Push::None, 0, -5}},
    // Moonsault: it leaps with its back to the victim and flips over onto it.
    {.code = 1304, .raised = true, .turnTick = 1, .nearer = true,
     .bands = {{{1, 3, 248, 2}, {4, 8, 227, 4}, {9, kFlightEnd, 223, 4}, {1000, 1003, 249, 3}, {1004, 1007, 79, 4}}},
     .missBands = {{kSplashMissLanding}}, .lifts = {},
     .bends = {{{1, 3, 1, -20}, {1, 3, 2, -25}, {1, 3, 3, -35}, {9, kFlightEnd, 1, 30}}},
     .layers = {{kRightArmFront, kLeftArmBehind}},
     .from = 1, .range = 75, .pain = 750, .style = 2, .weapon = 2, .smashLimb = 1, .smashLanding = -1,
     .hit = {1008, End::Code, 93, Push::None, 0, 0}, .miss = kSplashMiss},
    // Swanton bomb: the back slammed down; it ends on its back either way.
    {.code = 1305, .raised = true, .turnTick = 0, .nearer = true,
     .bands = {{kLeap, {3, 5, 226, 3}, {6, 9, 227, 3}, {10, kFlightEnd, 257, 3}, {1000, 1002, 55, 3}, {1003, 1005, 250, 3},
       {1006, 1012, 251, 4}, {1013, 1015, 250, 3}}},
     .missBands = {}, .lifts = {}, .bends = {{{1, 2, 1, 10}, {1, 2, 2, 30}, {1, 2, 3, 30}}}, .layers = {},
     .from = 1, .range = 60, .pain = 750, .style = 2, .weapon = 2, .smashLimb = 1, .smashLanding = 1,
     .hit = {1016, End::Code, 90, Push::Here, 0, 0}, .miss = {1016, End::Code, 90, Push::Here, 0, 0}},
    {.code = 1306, .raised = true, .turnTick = 0, .nearer = true,
     .bands = {{{1, 3, 248, 2}, {3, 8, 258, 3}, {9, kFlightEnd, 223, 3}, kSplashLanding[0], kSplashLanding[1]}},
     .missBands = {{kSplashMissLanding}}, .lifts = {{{3, 8, 30}}},
     .bends = {{{1, 3, 1, 10}, {1, 3, 2, 20}, {1, 3, 3, 30}}},
     .layers = {{kRightArmFront, kLeftArmBehind}}, .from = 1, .range = 75, .pain = 700, .style = 2,
     .weapon = 2, .smashLimb = 1, .smashLanding = -1, .hit = kOntoKnees, .miss = kSplashMiss},
    // The elbow drops come down as the elbow-drop crush does, rolling off onto the knees.
    {.code = 1307, .raised = true, .turnTick = 0, .nearer = true,
     .bands = {{{1, 4, 500, 2}, {5, 8, 501, 3}, {9, kFlightEnd, 502, 3}}}, .missBands = {}, .lifts = {},
     .bends = {}, .layers = {{kRightArmFront}},
     .from = 1, .range = 75, .pain = 750, .style = 2, .weapon = 2, .smashLimb = 1, .smashLanding = 1,
     .hit = {kLanded, End::Code, 1209, Push::Ahead50, 0, kFlightEnd},
     .miss = {kLanded, End::BackFall, 0, Push::Ahead50, 0, 0}},
    {.code = 1308, .raised = true, .turnTick = 1, .nearer = true,
     .bands = {{{1, 4, 505, 2}, {5, 8, 504, 3}, {9, kFlightEnd, 506, 3}}}, .missBands = {}, .lifts = {},
     .bends = {}, .layers = {{kRightArmFront}},
     .from = 1, .range = 75, .pain = 750, .style = 2, .weapon = 2, .smashLimb = 1, .smashLanding = 1,
     .hit = {kLanded, End::Code, 1209, Push::Flight, 0, kFlightEnd},
     .miss = {kLanded, End::BackFall, 0, Push::Flight, 0, 0}},
    {.code = 1309, .raised = true, .turnTick = 0, .nearer = true,
     .bands = {{{1, 5, 76, 2}, {6, kFlightEnd, 503, 5}, {1000, 1003, 79, 3}}}, .missBands = {},
     .lifts = {{{6, 6, 50}, {7, 7, 25}}}, .bends = {}, .layers = {{kRightArmFront}},
     .from = 1, .range = 75, .pain = 700, .style = 2, .weapon = 2, .smashLimb = 1, .smashLanding = 0,
     .hit = {1004, End::Code, 55, Push::Flight, 0, 0}, .miss = {1004, End::FrontFall, 0, Push::Flight, 0, 0}},
    {.code = 1310, .raised = true, .turnTick = 0, .nearer = true,
     .bands = {{{1, 2, 248, 2}, {3, 5, 511, 2}, {6, 9, 227, 2}, {10, kFlightEnd, 223, 2}}}, .missBands = {},
     .lifts = {},
     .bends = {{{1, 2, 1, -10}, {1, 2, 2, -20}, {1, 2, 3, -30}}},
     .layers = {{kRightArmFront, kLeftArmBehind}},
     .from = 1, .range = 75, .pain = 750, .style = 2, .weapon = 2, .smashLimb = 1, .smashLanding = -1,
     .hit = kAsSplash, .miss = kAsSplash},
    {.code = 1311, .raised = true, .turnTick = 0, .nearer = true,
     .bands = {{kLeap, {3, 4, 509, 2}, {5, 6, 510, 2}, {7, 8, 511, 2}, {9, 10, 508, 2}, {11, 12, 509, 2},
       {13, kFlightEnd, 223, 2}}},
     .missBands = {}, .lifts = {}, .bends = {{kHipsBack, kBodyBack, kHeadBack}},
     .layers = {{kRightArmFront, kLeftArmBehind}},
     .from = 1, .range = 75, .pain = 800, .style = 2, .weapon = 2, .smashLimb = 1, .smashLanding = 0,
     .hit = kAsSplash, .miss = kAsSplash},
    {.code = 1312, .raised = true, .turnTick = 0, .nearer = true,
     .bands = {{{1, 3, 248, 2}, {3, 8, 512, 3}, {9, kFlightEnd, 223, 3}, kSplashLanding[0], kSplashLanding[1]}},
     .missBands = {{kSplashMissLanding}}, .lifts = {},
     .bends = {{{1, 3, 1, 10}, {1, 3, 2, 20}, {1, 3, 3, 30}}},
     .layers = {{kRightArmFront, kLeftArmBehind}}, .from = 1, .range = 75, .pain = 700, .style = 2,
     .weapon = 2, .smashLimb = 1, .smashLanding = -1, .hit = kOntoKnees, .miss = kSplashMiss},
    {.code = 1313, .raised = false, .turnTick = 0, .nearer = false,
     .bands = {{{0, 2, 550, 2}, {3, 6, 551, 2}, {7, 10, 552, 3}, {11, kFlightEnd, 553, 2}, {1001, 1005, 79, 3}}}, .missBands = {}, .lifts = {}, .bends = {},
     .layers = {}, .from = 8, .range = 80, .pain = 600, .style = 1, .weapon = 1, .smashLimb = 0,
     .smashLanding = -1, .hit = kClotheslineHit, .miss = kClotheslineMiss},
    // Reverse 450: the same flip as the 450, made with the back to the victim.
    {.code = 1314, .raised = true, .turnTick = 1, .nearer = true,
     .bands = {{kLeap, {3, 4, 509, 2}, {5, 6, 510, 2}, {7, 8, 511, 2}, {9, 10, 508, 2}, {11, 12, 509, 2},
       {13, kFlightEnd, 223, 2}}},
     .missBands = {}, .lifts = {}, .bends = {{kHipsBack, kBodyBack, kHeadBack}},
     .layers = {{kRightArmFront, kLeftArmBehind}},
     .from = 1, .range = 75, .pain = 800, .style = 2, .weapon = 2, .smashLimb = 1, .smashLanding = 0,
     .hit = kAsSplash, .miss = kAsSplash},
    {.code = 1315, .raised = true, .turnTick = 0, .nearer = true,
     .bands = {{kLeap, {3, 3, 509, 1}, {4, 4, 510, 1}, {5, 5, 511, 1}, {6, 6, 508, 1}, {7, 7, 509, 2}, {8, 10, 227, 2},
       {11, kFlightEnd, 257, 2}}},
     .missBands = {}, .lifts = {}, .bends = {{kHipsBack, kBodyBack, kHeadBack}}, .layers = {},
     .from = 1, .range = 75, .pain = 800, .style = 2, .weapon = 2, .smashLimb = 1, .smashLanding = 0,
     .hit = {kLanded, End::Direct, 1305, Push::None, 0, kFlightEnd},
     .miss = {kLanded, End::Direct, 1305, Push::None, 0, kFlightEnd}},
    {.code = 1316, .raised = true, .turnTick = 0, .nearer = true,
     .bands = {{kLeap, {3, 4, 509, 2}, {5, 6, 510, 2}, {7, 8, 511, 2}, {9, kFlightEnd, 126, 3}}},
     .missBands = {}, .lifts = {},
     .bends = {{kHipsBack, kBodyBack, kHeadBack}}, .layers = {{kLeftLegBehind, kLeftArmBehind}},
     .from = 1, .range = 75, .pain = 800, .style = 2, .weapon = 2, .smashLimb = 1, .smashLanding = 0,
     .hit = {kLanded, End::Direct, 1301, Push::None, 0, kFlightEnd},
     .miss = {kLanded, End::Direct, 1301, Push::None, 0, kFlightEnd}},
    {.code = 1317, .raised = false, .turnTick = 0, .nearer = false,
     .bands = {{{0, 2, 667, 2}, {3, 6, 668, 2}, {7, 10, 669, 3}, {11, kFlightEnd, 670, 2}, {1001, 1005, 79, 3}}}, .missBands = {}, .lifts = {}, .bends = {},
     .layers = {}, .from = 8, .range = 70, .pain = 600, .style = 1, .weapon = 1, .smashLimb = 0,
     .smashLanding = -1, .hit = kClotheslineHit, .miss = kClotheslineMiss},
    {.code = 1318, .raised = false, .turnTick = 0, .nearer = false,
     .bands = {{{0, 2, 671, 2}, {3, 6, 672, 2}, {7, 10, 673, 3}, {11, kFlightEnd, 676, 2}, {1001, 1003, 675, 2},
       {1004, 1006, 10, 3}}},
     .missBands = {{{1001, 1002, 675, 2}}}, .lifts = {}, .bends = {}, .layers = {},
     .from = 8, .range = 70, .pain = 600, .style = 1, .weapon = 0, .smashLimb = 0, .smashLanding = 0,
     .hit = {1007, End::Code, 96, Push::None, 0, 0}, .miss = {1002, End::BackFall, 0, Push::Ahead30, 0, 0}},
    // Front dropkick: both feet driven out in front, the legs jittering apart.
    {.code = 1319, .raised = false, .turnTick = 0, .nearer = false,
     .bands = {{{0, 2, 122, 2}, {3, 6, 1016, 2}, {7, kFlightEnd, 1017, 3}, {1001, 1002, 1016, 2}, {1003, 1004, 84, 2}}}, .missBands = {},
     .lifts = {{{7, kFlightEnd, -40}, {1001, 1002, -40}}}, .bends = {}, .layers = {},
     .from = 5, .range = 100, .pain = 600, .style = 1, .weapon = 0, .smashLimb = 0, .smashLanding = 1,
     .hit = {1004, End::Code, 68, Push::None, 0, 0}, .miss = {1004, End::BackFall, 0, Push::Ahead30, 0, 0}},
};

const Dive* DiveRow(int code) {
  for (const Dive& d : kDives) {
    if (d.code == code) return &d;
  }
  return nullptr;
}

// Whether p hangs on a face of the yard cage (a take-off that began perched on its top does not).
bool Hanging(const Game& g, int p) { return CageFace(g.pPlatform[p]) && g.pOldAnim[p] != kAnimPerched; }

// The touch player's landing point from the end of its swipe; false when the swipe was too short
// and the take-off is called off.
bool AimBySwipe(Game& g, int p) {
  if (g.cTouch[1] != 0) return true;
  if (GetDistance(g.cTouchSX[1], g.cTouchSY[1], g.cTouchX[1], g.cTouchY[1]) <= 60 * g.resX) {
    ChangeAnim(g, p, g.pOldAnim[p]);
    return false;
  }
  g.pLandX[p] = g.cTouchX[1] - g.camX;
  g.pLandY[p] = g.cTouchY[1] - g.camY + 20;
  g.pFoc[p] = NearestOpponent(g, p, g.pLandX[p], g.pLandY[p], 1);
  return true;
}

// Whether the crouch lets go this frame.
bool Launches(const Game& g, int p) {
  if (g.pAnimTim[p] < 3) return false;
  if (Hanging(g, p)) return true;
  if (g.pControl[p] == kTouchPlayer) return g.pLandX[p] > 0 && g.pLandY[p] > 0;
  return g.pAttack[p] == 0;
}

// The landing line: near the leaper's own line, inside the place and on its side of the fence.
void ClampLandingLine(Game& g, int p) {
  const double agility = g.pStat[p][kStatAgility];
  double& y = g.pLandY[p];
  y = std::clamp(y, g.pGround[p] - agility, g.pGround[p] + agility);
  y = std::max<double>(y, g.arenaHorizon);
  y = std::min<double>(y, g.arenaHeight);
  if (Hanging(g, p) && g.pPlatform[p] == 13) y = std::min<double>(y, g.cageY[3] - 5);
  if (Hanging(g, p) && g.pPlatform[p] == 23) y = std::max<double>(y, g.cageY[3] + 15);
  y = std::min<double>(y, g.arenaHeight + 25);
}

void Launch(Game& g, int p) {
  const int target = ScenePlayer(g, g.pFoc[p]);
  const int posture = AttackViable(g, target);
  const int face = g.pPlatform[p];
  const bool hanging = Hanging(g, p);
  if (target > 0) {
    g.pLandX[p] = g.pX[target];
    g.pLandY[p] = g.pGround[target];
  }
  // Off a side face it can only leap away from the fence.
  if (hanging && (face == 11 || face == 22) && g.pLandX[p] < g.pX[p]) g.pLandX[p] = g.pX[p] + 100;
  if (hanging && (face == 12 || face == 21) && g.pLandX[p] > g.pX[p]) g.pLandX[p] = g.pX[p] - 100;
  if (g.pControl[p] != 1 || hanging) FaceTarget(g, p, g.pLandX[p]);
  ClampLandingLine(g, p);
  const double agility = g.pStat[p][kStatAgility];
  double speed = std::max(std::fabs(g.pLandX[p] - g.pX[p]) / 12, 5.0);
  speed = std::min(speed, agility / 6);
  if (posture == 1 || posture == 2) speed -= speed / 8;
  g.pFlight[p] = speed * (g.pDir[p] < 0 ? -1 : 1);
  g.pGravity[p] = -(12 + agility / 10);
  if (g.matchPromo > 0) {
    ChangeAnim(g, p, g.pOldAnim[p]);
    if (face == 11 || face == 22) g.pDir[p] = -1;
    if (face == 12 || face == 21) g.pDir[p] = 1;
    if (g.pControl[p] == kTouchPlayer) {
      g.cTouchSX[1] = g.cTouchX[1];
      g.cTouchSY[1] = g.cTouchY[1];
    }
    return;
  }
  const int ch = CharOf(g, p);
  if (posture >= 3) {
    ChangeAnim(g, p, CrushCodeOf(g, ch, kDiveSlot));
  } else {
    ChangeAnim(g, p, AttackCodeOf(g, ch, kDiveSlot));
    const int w = HeldWeapon(g, p);
    if (w > 0 && g.weapWear[w] == 0) g.pAnim[p] = kAxeHandle;
  }
  ResetStings(g, p);
  const int item = face > kItemPlatform ? SceneItem(g, face - kItemPlatform) : 0;
  g.pPlatform[p] = 0;
  if (item > 0) {
    g.pOldX[p] = g.iX[item];
    g.pOldY[p] = g.iGround[item];
  }
}

// 1300: crouched on the platform, aiming, until the leap is let go.
void TakeOff(Game& g, int p) {
  if (CageFace(g.pPlatform[p])) {
    g.pOverrideZ[p] = g.pPlatformZ[p];
    g.pExcusedWorld[p] = 1;
  }
  Pose(g, p, kPoseLanding, 2);
  FaceTarget(g, p, g.pTX[p]);
  if (g.pControl[p] == kTouchPlayer && g.pLandX[p] == 0 && g.pLandY[p] == 0 && !AimBySwipe(g, p)) return;
  if (Launches(g, p)) Launch(g, p);
}

double PushPoint(const Game& g, int p, Push push) {
  switch (push) {
    case Push::Here: return g.pX[p];
    case Push::Flight: return g.pX[p] + 5 * g.pFlight[p];
    case Push::Ahead30: return g.pX[p] + 30 * g.pDir[p];
    case Push::Ahead50: return g.pX[p] + 50 * g.pDir[p];
    case Push::None: break;
  }
  return g.pStagger[p];
}

void HandOver(Game& g, int p, const Dive& d, const Ending& e) {
  g.pStagger[p] = PushPoint(g, p, e.push);
  switch (e.end) {
    case End::Code:
      ChangeAnim(g, p, e.code);
      g.pAnimTim[p] = e.timer;
      if (e.hurtTim > 0) g.pHurtTim[p] = e.hurtTim;
      return;
    case End::Direct:
      g.pAnim[p] = e.code;
      g.pAnimTim[p] = e.timer;
      return;
    case End::BackFall:
      SellBackFall(g, p);
      return;
    case End::FrontFall:
      SellFrontFall(g, p);
      break;
  }
  if (g.pAnim[p] != kAnimFaceDown) return;
  // Face down off a knee drop or a clothesline is a harder landing.
  if (d.code == 1309) {
    g.pAnim[p] = 72;
    g.pAnimTim[p] = 5;
  }
  if (d.code == 1313 || d.code == 1317) {
    ChangeAnim(g, p, kAnimHurtLying);
    g.pHurtTim[p] = 4;
  }
}

// The dropkicks' legs part by their jitters from tick `from` to the end of the flight.
void LegsApart(Game& g, int p, int t, int from) {
  if (t < from || t > kFlightEnd) return;
  g.pLimbOffsetA[p][kLimbRightThigh] += g.pRightSell[p];
  g.pLimbOffsetA[p][kLimbLeftThigh] -= g.pLeftSell[p];
}

// What a dive's frame holds beyond its row.
void DiveExtras(Game& g, int p, const Dive& d, int t) {
  switch (d.code) {
    case 1302:
      if (t <= 1) {
        g.pRightSell[p] = -10 + TruncInt(RandomDecimal(g, 0, 20));
        g.pLeftSell[p] = TruncInt(RandomDecimal(g, 0, 50));
      }
      LegsApart(g, p, t, 6);
      break;
    case 1319:
      if (t <= 1) {
        g.pRightSell[p] = Rnd(g, -5, 20);
        g.pLeftSell[p] = Rnd(g, -5, 20);
      }
      LegsApart(g, p, t, 7);
      break;
    case kAxeHandle:
      if (t >= 7 && t <= kFlightEnd && HeldWeapon(g, p) > 0) g.pLimbOffsetA[p][kLimbRightHand] += 45;
      break;
    case 1301:
      // Rolled off the victim: the hips go face down at once and the body turns about.
      if (t == 1007 && g.pSting[p] <= 0) {
        SharpTransition(g, p, kLimbHips, 56);
        g.pDir[p] = -g.pDir[p];
      }
      break;
    default:
      break;
  }
}

void DiveFrame(Game& g, int p, const Dive& d) {
  if (d.raised && g.pAnimTim[p] < 1) g.pAnimTim[p] = 1;
  int t = g.pAnimTim[p];
  if (t == 1) ProduceSound(g, g.sSwing, g.pX[p], g.pY[p], 1);
  if (d.turnTick > 0 && t == d.turnTick) g.pDir[p] = -g.pDir[p];
  ShowBands(g, p, d.bands, t, false);
  ShapeBody(g, p, d.lifts, d.bends, d.layers, t);
  DiveExtras(g, p, d, t);
  FlightPhysics(g, p);
  t = g.pAnimTim[p];
  if (t < kLanded && g.pGravity[p] > 0 && t >= d.from && g.screen != kScreenEditor) {
    FindFlyingImpacts(g, p, d.range, d.pain, d.style, d.weapon);
    if (g.pAnim[p] != d.code) return;  // caught, or gone on into a move
    FindSmashes(g, p, d.smashLimb, d.smashLanding);
    if (g.pAnim[p] != d.code) return;  // set down on an item
  }
  if (t >= kLanded) {
    const bool hit = g.pSting[p] <= 0;
    const bool ownMiss = !hit && d.missBands[0].pose != 0;
    // Shown again after the flight moved: a touchdown in this frame already shows the landing.
    ShowBands(g, p, ownMiss ? std::span<const Band>(d.missBands) : std::span<const Band>(d.bands), t, false);
    const Ending& e = hit ? d.hit : d.miss;
    if (t >= e.tick) HandOver(g, p, d, e);
  }
  if (d.nearer && g.pOverrideZ[p] > 0) g.pOverrideZ[p] += 5;
}

}  // namespace

void FlyingAnims(Game& g, int p) {
  p = SafePlayer(p);
  if (g.pAnim[p] == kAnimLeapAim) TakeOff(g, p);
  const Dive* d = DiveRow(g.pAnim[p]);
  if (d != nullptr) {
    DiveFrame(g, p, *d);
    return;
  }
  if (g.pAnim[p] > kAnimLeapAim && g.pAnim[p] <= 1399) ReturnToIdle(g, p);
}
