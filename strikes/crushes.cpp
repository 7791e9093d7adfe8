// Attacks on a downed opponent as rows of one table played by one routine: the stomps and the
// kick made standing, the double axe-handle, and the jumping drops that land the attacker's own
// body on the victim and cost it dearly when nobody is there.
#include <array>

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "animation/falls.h"
#include "animation/idle.h"
#include "animation/object_calls.h"
#include "animation/player_calls.h"
#include "animation/strike_calls.h"
#include "characters/figure_renderer.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/sound.h"
#include "strikes/ground_impacts.h"
#include "strikes/impacts.h"
#include "strikes/strike_script.h"
#include "strikes/strikes.h"

namespace {

constexpr int kLimbRightThigh = 4, kLimbLeftThigh = 6;
constexpr double kInFront = 5000, kFarBehind = -10000, kJustBehind = -1000;
constexpr int kLegDrop = 1202, kKneeDrop = 1211;

// How a crush meets the floor at its landing point.
enum class Landing { None, AtOnce, NextTick, HandOver };
// What a miss ends in: standing at no cost, a fall onto the front or back toward a point
// `ahead` units before the attacker, or the brief lying on the back.
enum class Miss { Stand, FrontFall, BackFall, OnBack };

struct Crush {
  int code;
  int windPose, windEasing, minTim, travel, slide;
  double swingVol;
  bool jumping;  // re-arms its stings with the swing and crashes when it misses
  int hitFrom, hitTo, offset, range, pain, weapon;
  std::array<Band, 8> bands;  // the flight, and the landing after a hit
  std::array<Band, 2> missBands;
  std::array<Lift, 6> lifts;
  std::array<Bend, 4> bends;
  std::array<Layer, 2> layers;
  std::array<Cued, 2> cues;
  Landing landing;
  int landTick;
  Miss miss;
  int missTick, missAhead;
  int endTick, endCode;  // the hand-over after a hit (and after a miss that ends the same way)
};

constexpr Layer kRightArmFront{.from = 101, .to = kLastTick, .first = 8, .last = 10, .z = kInFront};
constexpr Layer kLeftArmBehind{.from = 101, .to = kLastTick, .first = 11, .last = 13, .z = kFarBehind};
constexpr std::array<Band, 3> kSplashLanding = {
    {{1000, 1003, 249, 3}, {1004, 1007, 79, 3}, {1008, 1010, 10, 3}}};

constexpr Crush kCrushes[] = {
    {.code = 1201, .windPose = 76, .windEasing = 2, .minTim = 0, .travel = 10, .slide = 6, .swingVol = 0.25,
     .jumping = false, .hitFrom = 101, .hitTo = 107, .offset = 10, .range = 20, .pain = 100, .weapon = 0,
     .bands = {{{101, 103, 77, 2}, {104, 107, 1, 2}}}, .missBands = {}, .lifts = {},
     .bends = {}, .layers = {{{0, kLastTick, 6, 7, kJustBehind}}}, .cues = {{{103, Cue::Step, 1}}},
     .landing = Landing::None, .landTick = 0, .miss = Miss::Stand, .missTick = 0, .missAhead = 0,
     .endTick = 107,
     .endCode = kAnimIdle},
    // Leg drop: its action starts at tick 102; the thighs jitter apart on the way down.
    {.code = 1202, .windPose = 76, .windEasing = 2, .minTim = 0, .travel = 10, .slide = 9, .swingVol = 0.25,
     .jumping = true, .hitFrom = 106, .hitTo = 108, .offset = 20, .range = 30, .pain = 300, .weapon = 2,
     .bands = {{{102, 102, 76, 2}, {103, 105, 126, 2}, {106, 108, 125, 2}, {1000, 1001, 127, 2}, {1002, 1005, 10, 3},
       {1006, 1009, 1, 3}}},
     .missBands = {}, .lifts = {{{102, 102, 25}, {103, 105, 60}}}, .bends = {},
     .layers = {{{101, kLastTick, 6, 7, kFarBehind}, {101, kLastTick, 11, 13, kFarBehind}}},
     .cues = {{{106, Cue::HardFall, 1}}},
     .landing = Landing::AtOnce, .landTick = 109, .miss = Miss::OnBack, .missTick = 109, .missAhead = 0,
     .endTick = 1010, .endCode = kAnimIdle},
    {.code = 1203, .windPose = 247, .windEasing = 3, .minTim = 3, .travel = 10, .slide = 9, .swingVol = 0.5,
     .jumping = false, .hitFrom = 103, .hitTo = 105, .offset = 20, .range = 20, .pain = 200, .weapon = 1,
     .bands = {{{101, 104, 246, 2}, {105, 108, 245, 3}}}, .missBands = {}, .lifts = {},
     .bends = {}, .layers = {}, .cues = {{{104, Cue::Step, 1}, {104, Cue::Thud, 0.5}}},
     .landing = Landing::None, .landTick = 0, .miss = Miss::Stand, .missTick = 0, .missAhead = 0,
     .endTick = 109, .endCode = kAnimIdle},
    // Moonsault: it turns its back as it leaps and flips over onto the victim.
    {.code = 1204, .windPose = 121, .windEasing = 2, .minTim = 0, .travel = 50, .slide = 15, .swingVol = 0.5,
     .jumping = true, .hitFrom = 107, .hitTo = 109, .offset = 0, .range = 50, .pain = 300, .weapon = 2,
     .bands = {{{101, 103, 248, 2}, {104, 106, 227, 3}, {107, 109, 223, 2}, kSplashLanding[0], kSplashLanding[1],
       kSplashLanding[2]}},
     .missBands = {{{1000, 1003, 224, 3}}}, .lifts = {{{101, 104, 50}}},
     .bends = {{{101, 103, 1, -10}, {101, 103, 2, -25}, {101, 103, 3, -35}, {107, 109, 1, 30}}},
     .layers = {{kRightArmFront, kLeftArmBehind}}, .cues = {{{107, Cue::HardFall, 1}}},
     .landing = Landing::AtOnce, .landTick = 110, .miss = Miss::FrontFall, .missTick = 1004,
     .missAhead = -10, .endTick = 1011, .endCode = kAnimGroggy},
    {.code = 1205, .windPose = 121, .windEasing = 2, .minTim = 0, .travel = 100, .slide = 15, .swingVol = 0.5,
     .jumping = true, .hitFrom = 108, .hitTo = 111, .offset = 0, .range = 50, .pain = 300, .weapon = 2,
     .bands = {{{101, 102, 248, 2}, {103, 104, 226, 2}, {105, 107, 227, 2}, {108, 110, 257, 2}, {1000, 1002, 55, 2},
       {1003, 1004, 250, 2}, {1005, 1010, 251, 3}, {1011, 1013, 250, 2}}},
     .missBands = {}, .lifts = {{{101, 104, 50}, {105, 107, 40}}},
     .bends = {{{101, 102, 1, 10}, {101, 102, 2, 30}, {101, 102, 3, 30}}}, .layers = {},
     .cues = {{{108, Cue::HardFall, 1}}}, .landing = Landing::AtOnce,
     .landTick = 111, .miss = Miss::Stand, .missTick = 0, .missAhead = 0, .endTick = 1014,
     .endCode = kAnimLyingBack},
    // Splash: the airborne body can strike a standing opponent before it comes down on a lying one.
    {.code = kAnimSplash, .windPose = 121, .windEasing = 2, .minTim = 0, .travel = 50, .slide = 15,
     .swingVol = 0.5, .jumping = true, .hitFrom = 107, .hitTo = 109, .offset = 0, .range = 50, .pain = 300,
     .weapon = 2,
     .bands = {{{101, 102, 248, 2}, {103, 106, 258, 3}, {107, 109, 223, 2}, kSplashLanding[0], kSplashLanding[1],
       kSplashLanding[2]}},
     .missBands = {{{1000, 1003, 224, 3}}}, .lifts = {{{101, 104, 50}}},
     .bends = {{{101, 102, 1, 10}, {101, 102, 2, 20}, {101, 102, 3, 30}}},
     .layers = {{kRightArmFront, kLeftArmBehind}}, .cues = {{{107, Cue::HardFall, 1}}},
     .landing = Landing::AtOnce, .landTick = 110, .miss = Miss::FrontFall, .missTick = 1004,
     .missAhead = 10, .endTick = 1011, .endCode = kAnimGroggy},
    {.code = 1207, .windPose = 315, .windEasing = 3, .minTim = 0, .travel = 10, .slide = 6, .swingVol = 0.25,
     .jumping = false, .hitFrom = 101, .hitTo = 103, .offset = -10, .range = 20, .pain = 100, .weapon = 0,
     .bands = {{{101, 103, 316, 2}, {104, 105, 1, 2}}}, .missBands = {}, .lifts = {},
     .bends = {{{104, 105, 4, -45}, {104, 105, 5, 45}}}, .layers = {}, .cues = {{{103, Cue::Step, 1}}},
     .landing = Landing::None, .landTick = 0, .miss = Miss::Stand, .missTick = 0, .missAhead = 0,
     .endTick = 106, .endCode = kAnimIdle},
    // The elbow drops roll off their victim onto the knees; the forward one turns over first.
    {.code = 1208, .windPose = 121, .windEasing = 2, .minTim = 0, .travel = 50, .slide = 16, .swingVol = 0.5,
     .jumping = true, .hitFrom = 106, .hitTo = 110, .offset = 25, .range = 50, .pain = 300, .weapon = 2,
     .bands = {{{101, 103, 497, 2}, {104, 106, 498, 2}, {107, 110, 499, 2}, {1000, 1002, 496, 2}, {1003, 1006, 58, 3}}}, .missBands = {},
     .lifts = {{{101, 106, 20}, {102, 105, 20}, {103, 104, 20}}}, .bends = {}, .layers = {},
     .cues = {{{107, Cue::HardFall, 1}}}, .landing = Landing::NextTick,
     .landTick = 110, .miss = Miss::FrontFall, .missTick = 110, .missAhead = 25, .endTick = 1007,
     .endCode = kAnimToKnees},
    {.code = 1209, .windPose = 121, .windEasing = 2, .minTim = 0, .travel = 75, .slide = 15, .swingVol = 0.5,
     .jumping = true, .hitFrom = 106, .hitTo = 110, .offset = -25, .range = 50, .pain = 300, .weapon = 2,
     .bands = {{{101, 103, 500, 2}, {104, 106, 501, 2}, {107, 110, 502, 2}, {1000, 1003, 58, 3}}},
     .missBands = {},
     .lifts = {{{101, 106, 20}, {102, 105, 20}, {103, 104, 20}}}, .bends = {}, .layers = {{kRightArmFront}},
     .cues = {{{107, Cue::HardFall, 1}}},
     .landing = Landing::NextTick, .landTick = 110, .miss = Miss::BackFall, .missTick = 110, .missAhead = 25,
     .endTick = 1004, .endCode = kAnimToKnees},
    {.code = 1210, .windPose = 121, .windEasing = 2, .minTim = 0, .travel = 50, .slide = 15, .swingVol = 0.5,
     .jumping = true, .hitFrom = 106, .hitTo = 110, .offset = -25, .range = 50, .pain = 300, .weapon = 2,
     .bands = {{{101, 103, 505, 2}, {104, 106, 504, 2}, {107, 110, 506, 2}, {1000, 1003, 58, 3}}},
     .missBands = {},
     .lifts = {{{101, 106, 20}, {102, 105, 20}, {103, 104, 20}}}, .bends = {}, .layers = {{kRightArmFront}},
     .cues = {{{107, Cue::HardFall, 1}}},
     .landing = Landing::NextTick, .landTick = 110, .miss = Miss::BackFall, .missTick = 110, .missAhead = -25,
     .endTick = 1004, .endCode = kAnimToKnees},
    // Knee drop: no landing phase; after a hit it rises, or one time in two topples on forward.
    {.code = kKneeDrop, .windPose = 121, .windEasing = 2, .minTim = 0, .travel = 50, .slide = 13,
     .swingVol = 0.5, .jumping = true, .hitFrom = 105, .hitTo = 108, .offset = 0, .range = 50, .pain = 300,
     .weapon = 2,
     .bands = {{{101, 103, 76, 2}, {104, 108, 503, 3}, {109, 112, 79, 3}}}, .missBands = {},
     .lifts = {{{101, 101, 27}, {102, 103, 54}, {104, 104, 50}, {105, 105, 25}}}, .bends = {}, .layers = {},
     .cues = {{{106, Cue::HardFall, 1}}},
     .landing = Landing::None, .landTick = 108, .miss = Miss::FrontFall, .missTick = 108, .missAhead = 25,
     .endTick = 113, .endCode = kAnimRising},
    // Three flips that finish as the Splash does, handed over in mid-air.
    {.code = 1212, .windPose = 121, .windEasing = 2, .minTim = 0, .travel = 50, .slide = 15, .swingVol = 0.5,
     .jumping = true, .hitFrom = 106, .hitTo = 109, .offset = 0, .range = 50, .pain = 400, .weapon = 2,
     .bands = {{{101, 102, 248, 2}, {103, 106, 227, 3}, {107, 109, 223, 2}}}, .missBands = {},
     .lifts = {{{101, 102, 50}, {103, 104, 75}}},
     .bends = {{{101, 102, 1, -10}, {101, 102, 2, -20}, {101, 102, 3, -30}}},
     .layers = {{kRightArmFront, kLeftArmBehind}},
     .cues = {{{107, Cue::HardFall, 1}}}, .landing = Landing::HandOver, .landTick = 109, .miss = Miss::Stand,
     .missTick = 0, .missAhead = 0, .endTick = 0, .endCode = 0},
    {.code = 1213, .windPose = 121, .windEasing = 2, .minTim = 0, .travel = 50, .slide = 20, .swingVol = 0.5,
     .jumping = true, .hitFrom = 111, .hitTo = 115, .offset = 0, .range = 50, .pain = 400, .weapon = 2,
     .bands = {{{101, 102, 248, 2}, {103, 104, 509, 2}, {105, 106, 510, 2}, {107, 108, 511, 2}, {109, 110, 508, 2},
       {111, 112, 509, 2}, {113, 115, 223, 2}}},
     .missBands = {},
     .lifts = {{{101, 102, 50}, {103, 104, 80}, {105, 106, 55}, {107, 108, 30}, {109, 110, 5}, {111, 112, -20}}},
     .bends = {{{101, 102, 1, 10}, {101, 102, 2, 20}, {101, 102, 3, 30}}},
     .layers = {{kRightArmFront, kLeftArmBehind}},
     .cues = {{{113, Cue::HardFall, 1}}}, .landing = Landing::HandOver, .landTick = 115, .miss = Miss::Stand,
     .missTick = 0, .missAhead = 0, .endTick = 0, .endCode = 0},
    {.code = 1214, .windPose = 121, .windEasing = 2, .minTim = 0, .travel = 50, .slide = 17, .swingVol = 0.5,
     .jumping = true, .hitFrom = 107, .hitTo = 110, .offset = 0, .range = 50, .pain = 300, .weapon = 2,
     .bands = {{{101, 102, 248, 2}, {103, 107, 512, 3}, {108, 110, 223, 2}}}, .missBands = {},
     .lifts = {{{101, 102, 50}, {103, 104, 70}}},
     .bends = {{{101, 102, 1, 10}, {101, 102, 2, 20}, {101, 102, 3, 30}}},
     .layers = {{kRightArmFront, kLeftArmBehind}},
     .cues = {{{108, Cue::HardFall, 1}}}, .landing = Landing::HandOver, .landTick = 110, .miss = Miss::Stand,
     .missTick = 0, .missAhead = 0, .endTick = 0, .endCode = 0},
};

const Crush* CrushRow(int code) {
  for (const Crush& c : kCrushes) {
    if (c.code == code) return &c;
  }
  return nullptr;
}

// The attacker's body meets the floor with nobody under it.
void Crash(Game& g, int p, int code) {
  if (code == kLegDrop) {
    CrashLanding(g, p, kAnimHurtOnBack);
    return;
  }
  g.pDT[p] = GetDT(g, p, 100);
  ShakePlatform(g, p, 1);
  FindSmashes(g, p, 0, 0);
  PainSound(g, p, 1);
  g.pHealth[p] -= 100;
  g.pMind[p] -= 50;
  RiskInjury(g, p, 0, -1);
}

// A missed drop ends in a fall toward a point just ahead of (or behind) the attacker.
void MissFall(Game& g, int p, const Crush& c) {
  g.pStagger[p] = g.pX[p] + g.pDir[p] * c.missAhead;
  if (c.miss == Miss::BackFall) {
    SellBackFall(g, p);
    return;
  }
  SellFrontFall(g, p);
  // The knee drop goes down face first and hard.
  if (c.code == kKneeDrop && g.pAnim[p] == kAnimFaceDown) {
    g.pAnim[p] = kAnimHeavyFaceDown;
    g.pAnimTim[p] = 5;
  }
}

// The elbow drops roll over onto the knees: the hips jump to the pose and the facing turns.
void RollOver(Game& g, int p, int pose) {
  Pose(g, p, pose, g.pTransition[p]);
  SharpTransition(g, p, kLimbHips, pose);
  g.pDir[p] = -g.pDir[p];
}

// The moves whose frames hold something no row does.
void CrushExtras(Game& g, int p, const Crush& c, int t, bool hit) {
  switch (c.code) {
    case kLegDrop:
      if (t == 106 || t == 1000) {
        g.pRightSell[p] = Rnd(g, -25, 24);
        g.pLeftSell[p] = Rnd(g, -25, 24);
      }
      if (t >= 102 && t <= 1002) {
        g.pLimbOffsetA[p][kLimbRightThigh] += g.pRightSell[p];
        g.pLimbOffsetA[p][kLimbLeftThigh] += g.pLeftSell[p];
      }
      g.pOverrideZ[p] = g.pGround[p] + 5;
      if (t == c.endTick) g.pRightSell[p] = g.pLeftSell[p] = 0;
      break;
    case 1204:
    case 1210:
      // It leaps facing away and keeps travelling the way it started.
      if (t == 101) g.pDir[p] = -g.pDir[p];
      break;
    case 1208:
      if (hit && t == 1000) {
        RollOver(g, p, 496);
        for (int limb : {8, 9, 11, 12}) SharpTransition(g, p, limb, 496);
      }
      break;
    default:
      break;
  }
  if (hit && BetweenInclusive(c.code, 1208, 1210) && t == c.endTick) RollOver(g, p, 56);
}

// Jumping drops sink toward the victim's depth line as they come down in front of it.
void SinkToVictim(Game& g, int p, const Crush& c) {
  if (!(BetweenInclusive(c.code, 1204, 1206) || BetweenInclusive(c.code, 1208, 1214))) return;
  const int foc = ScenePlayer(g, g.pFoc[p]);
  if (foc > 0 && g.pY[p] < g.pY[foc] + 1) g.pY[p] += 1;
}

// The landing point: the bounce, the crash of a miss and the miss's fall; true when the code
// has been left.
bool LandingPoint(Game& g, int p, const Crush& c) {
  g.pBounceTarget[p] = 10;
  g.pBounceState[p] = 1;
  if (BetweenInclusive(c.code, 1208, 1211)) g.pOffsetY[p] += 20;
  if (c.landing == Landing::AtOnce) g.pAnimTim[p] = 1000;
  if (g.pSting[p] <= 0) return false;
  Crash(g, p, c.code);
  if (g.pAnim[p] != c.code) return true;
  if (c.missTick == c.landTick && (c.miss == Miss::FrontFall || c.miss == Miss::BackFall)) {
    MissFall(g, p, c);
    return true;
  }
  return false;
}

// The search of the crush's window at tick t, while it has found nobody yet.
void Search(Game& g, int p, const Crush& c, int t) {
  if (t >= c.hitFrom && t <= c.hitTo && g.pSting[p] > 0)
    FindGroundImpacts(g, p, g.pX[p] + g.pDir[p] * c.offset, c.range, c.pain, c.weapon);
}

}  // namespace

void CrushAnims(Game& g, int p) {
  p = SafePlayer(p);
  const Crush* row = CrushRow(g.pAnim[p]);
  if (row == nullptr) {
    ReturnToIdle(g, p);
    return;
  }
  const Crush& c = *row;
  int t = g.pAnimTim[p];
  if (c.code == kLegDrop && t == 101) g.pAnimTim[p] = t = 102;
  if (t < 100) {
    Pose(g, p, c.windPose, c.windEasing);
    if (c.code == kLegDrop) {
      g.pRightSell[p] = Rnd(g, -25, 24);
      g.pLeftSell[p] = Rnd(g, -25, 24);
    }
    CockAttack(g, p, c.minTim, c.travel);
    if (g.pAnim[p] != c.code) return;
    if (g.pRunUp[p] > 0) SlideOn(g, p, c.slide);
    if (c.code == 1201) ShapeBody(g, p, c.lifts, c.bends, c.layers, t);
    return;
  }
  // Coming down at once: a body still on its way may land on somebody this very tick, and the
  // landing's first frame shows at once.
  if (c.landing == Landing::AtOnce && t == c.landTick) {
    Search(g, p, c, t);
    if (LandingPoint(g, p, c)) return;
    t = g.pAnimTim[p];
  }
  if (c.landing == Landing::NextTick && t == c.landTick + 1) g.pAnimTim[p] = t = 1000;
  SlideOn(g, p, c.slide);
  const int swingTick = c.code == kLegDrop ? 102 : 101;
  if (t == swingTick) {
    ProduceSound(g, g.sSwing, g.pX[p], g.pY[p], c.swingVol);
    if (c.jumping) ResetItemStings(g, p);
  }
  const bool hit = g.pSting[p] <= 0;
  ShowBands(g, p, t >= 1000 && !hit && c.missBands[0].pose != 0 ? std::span<const Band>(c.missBands) : c.bands, t,
            false);
  ShapeBody(g, p, c.lifts, c.bends, c.layers, t);
  PlayCues(g, p, c.cues, t);
  CrushExtras(g, p, c, t, hit);
  SinkToVictim(g, p, c);

  // The Splash's body meets a standing opponent first; the follow-up rules may take it over.
  if (c.code == kAnimSplash && t >= 103 && t <= 106 && g.pSting[p] > 0) {
    FindImpacts(g, p, 1, 60, LimbHeight(g, p, kLimbBody), 100, 1);
    if (g.pAnim[p] != c.code) return;
  }
  Search(g, p, c, t);

  if (c.landing == Landing::HandOver && t == c.landTick) {
    g.pAnim[p] = kAnimSplash;
    if (c.code != 1212) g.pAnimTim[p] = 109;
    return;
  }
  if (c.landing != Landing::AtOnce && c.landTick > 0 && t == c.landTick && LandingPoint(g, p, c)) return;
  const bool hitNow = g.pSting[p] <= 0;
  if (c.landing == Landing::None) {
    // The knee drop, one time in two, topples on forward after its hit.
    if (c.code == kKneeDrop && hitNow && t == 109 && Round(RandomDecimal(g, 0, 1)) == 0) {
      g.pStagger[p] = g.pX[p] + g.pDir[p] * 50;
      ChangeAnim(g, p, kAnimFallForward);
      return;
    }
    if (t >= c.endTick) ChangeAnim(g, p, c.endCode);
    return;
  }
  if (!hitNow && c.miss == Miss::FrontFall && t == c.missTick) {
    MissFall(g, p, c);
    return;
  }
  if (t == c.endTick && (hitNow || c.miss == Miss::Stand)) {
    if (c.code == 1205) g.pStagger[p] = g.pX[p];
    ChangeAnim(g, p, c.endCode);
  }
}
