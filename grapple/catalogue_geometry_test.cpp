// The fight catalogue played pair by pair, frame by frame, in both facings, and measured on the
// figure rig's real limb placement: the strikes and big attacks thrown at a standing foe (from a
// stand and out of a run), every standing move from the tie-up, and every ground move. Each
// figure is read as a few simple shapes hung on its joints (a disc for the skull, capsules for
// the torso and the limbs, a heel and a toe), and every frame must read as a fight: the two
// heads never inside each other, no limb below the floor line, a holder's hand on the held
// body, no strike's limb run through the foe's body and out of its back, and at the frame a
// strike lands, its fist, foot, knee, forearm, shoulder or head on the foe's body.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <numbers>
#include <string>
#include <vector>

#include "grapple/ground_move_tables.h"
#include "characters/figure_renderer.h"
#include "characters/figure_test_fixture.h"
#include "characters/pose_source.h"
#include "grapple/grapple_test_fixture.h"
#include "platform/file_io.h"
#include "shell/helpers.h"
#include "strikes/attack_tables.h"

namespace {

constexpr double kDeg = std::numbers::pi / 180;
constexpr int kWidthScale = 2;  // the body-width share of a character's sizes, which every grapple roll weighs

struct Point {
  double x = 0, y = 0;
};
Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
double Dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
double Cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
double Length(Point a) { return std::sqrt(Dot(a, a)); }

// The distance from p to the segment a-b.
double ToSegment(Point p, Point a, Point b) {
  const Point ab = b - a;
  const double len = Dot(ab, ab);
  const double t = len > 0 ? std::clamp(Dot(p - a, ab) / len, 0.0, 1.0) : 0;
  return Length(p - (a + ab * t));
}

// Whether the segments a-b and c-d cross.
bool Crosses(Point a, Point b, Point c, Point d) {
  const double d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
  const double d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
  return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

// A limb as a rounded stick from one joint to the next.
struct Capsule {
  Point a, b;
  double r = 0;
};

// One figure this frame, as simple shapes on the rig's joints, in stage units.
struct Figure {
  Point skull;
  double skullR = 0;
  Capsule torso, hips;
  Capsule limbs[8];  // thighs, shins to the ankle, upper arms, forearms
  Point hands[2], feet[4];  // the palms' middles; each foot's heel and toe
  double handR = 0;
  double lowest = 0;      // the lowest row any shape reaches
  const char* lowestPart = "";
};

// The shapes of the limb art, in local units of a limb at scale 100 facing +x (y down): where
// the skull sits on the head's joint, the palm on the wrist, the sole under the knee.
constexpr double kSkullX = -1, kSkullY = -21, kSkullR = 11;
constexpr double kPalmX = 1, kPalmY = 5, kPalmR = 5.5;
constexpr double kAnkle = 45, kSole = 51, kHeel = -3.8, kToe = 11.4;
constexpr double kTorsoR = 12, kHipsR = 12, kThighR = 6, kShinR = 4.5, kArmR = 4.5;

Figure Measure(const Game& g, int v) {
  const DisplayList& d = g.display;
  const auto joint = [&](int limb) {
    const int s = g.pLimb[v][limb];
    return Point{d.x[s], d.y[s]};
  };
  // Local point (lx, ly) of limb `limb`, turned and sized with its sprite.
  const auto local = [&](int limb, double lx, double ly) {
    const int s = g.pLimb[v][limb];
    const double sx = d.scaleX[s] < 0 ? -std::fabs(d.scaleY[s]) : std::fabs(d.scaleY[s]);
    const double sy = std::fabs(d.scaleY[s]);
    const double c = std::cos(d.rotation[s] * kDeg), sn = std::sin(d.rotation[s] * kDeg);
    const double x = lx * sx, y = ly * sy;
    return Point{d.x[s] + x * c - y * sn, d.y[s] + x * sn + y * c};
  };
  const double size = g.pScale[v] / 100;
  Figure f;
  {
    const int s = g.pLimb[v][kHead];
    const double sx = d.scaleX[s] < 0 ? -size : size;
    const double c = std::cos(d.rotation[s] * kDeg), sn = std::sin(d.rotation[s] * kDeg);
    const double x = kSkullX * sx, y = kSkullY * size;
    f.skull = {d.x[s] + x * c - y * sn, d.y[s] + x * sn + y * c};
    f.skullR = kSkullR * size;
  }
  f.torso = {joint(kBody), joint(kHead), kTorsoR * size};
  f.hips = {joint(kHips), local(kHips, 0, 8), kHipsR * size};
  const int thighs[2] = {kRightThigh, kLeftThigh}, biceps[2] = {kRightBicep, kLeftBicep};
  for (int i = 0; i < 2; ++i) {
    f.limbs[i] = {joint(thighs[i]), joint(thighs[i] + 1), kThighR * size};
    f.limbs[2 + i] = {joint(thighs[i] + 1), local(thighs[i] + 1, 0, kAnkle), kShinR * size};
    f.feet[2 * i] = local(thighs[i] + 1, kHeel, kSole);
    f.feet[2 * i + 1] = local(thighs[i] + 1, kToe, kSole);
    f.limbs[4 + i] = {joint(biceps[i]), joint(biceps[i] + 1), kArmR * size};
    f.limbs[6 + i] = {joint(biceps[i] + 1), joint(biceps[i] + 2), kArmR * size};
    f.hands[i] = local(biceps[i] + 2, kPalmX, kPalmY);
  }
  f.handR = kPalmR * size;
  const auto lower = [&](double y, const char* part) {
    if (y > f.lowest) {
      f.lowest = y;
      f.lowestPart = part;
    }
  };
  f.lowest = -1e9;
  lower(f.skull.y + f.skullR, "head");
  lower(std::max(f.torso.a.y, f.torso.b.y) + f.torso.r, "body");
  lower(std::max(f.hips.a.y, f.hips.b.y) + f.hips.r, "hips");
  const char* const names[8] = {"right thigh", "left thigh",  "right shin",   "left shin",
                                "right arm",   "left arm",    "right forearm", "left forearm"};
  for (int i = 0; i < 8; ++i) lower(std::max(f.limbs[i].a.y, f.limbs[i].b.y) + f.limbs[i].r, names[i]);
  for (int i = 0; i < 2; ++i) lower(f.hands[i].y + f.handR, i == 0 ? "right hand" : "left hand");
  for (int i = 0; i < 4; ++i) lower(f.feet[i].y, i < 2 ? "right foot" : "left foot");
  return f;
}

// The share of the smaller of two discs that lies inside the other.
double DiscOverlap(Point a, double ra, Point b, double rb) {
  const double dist = Length(a - b);
  if (dist >= ra + rb) return 0;
  const double small = std::min(ra, rb), big = std::max(ra, rb);
  if (dist <= big - small) return 1;
  const double r1 = ra * ra, r2 = rb * rb;
  const double a1 = r1 * std::acos(std::clamp((dist * dist + r1 - r2) / (2 * dist * ra), -1.0, 1.0));
  const double a2 = r2 * std::acos(std::clamp((dist * dist + r2 - r1) / (2 * dist * rb), -1.0, 1.0));
  const double k = 0.5 * std::sqrt(std::max(0.0, (-dist + ra + rb) * (dist + ra - rb) * (dist - ra + rb) *
                                                    (dist + ra + rb)));
  return (a1 + a2 - k) / (std::numbers::pi * small * small);
}

// How far point p lies from the nearest surface of figure f's body and limbs (0 inside).
double ToBody(const Figure& f, Point p) {
  double best = std::max(0.0, Length(p - f.skull) - f.skullR);
  const auto stick = [&](const Capsule& c) { best = std::min(best, std::max(0.0, ToSegment(p, c.a, c.b) - c.r)); };
  stick(f.torso);
  stick(f.hips);
  for (const Capsule& c : f.limbs) stick(c);
  return best;
}

// The limits a frame must keep.
constexpr double kHeadShare = 0.15;  // of a skull inside the other skull
constexpr double kFloorSlack = 8;    // below the floor line, the most a limb may reach
constexpr double kGrip = 6;          // from a holder's nearer palm to the held body
constexpr double kReach = 4;         // from a landed strike's striking part to the foe's body

// What went wrong in one played case, frame numbers counted from the start.
struct Faults {
  std::vector<int> heads, floor, grip, through, reach;
  std::string floorPart;
  // Each faulty frame's who, state, pose and depth, for a reader mending the cases.
  std::string detail;
  double reachGap = 0;  // how far the striking part stood from the foe's body at the blow
};

// One case of the catalogue: the code, the grappler's facing, and whether it came out of a run.
struct Case {
  std::string family;
  int code = 0, dir = 1;
  bool run = false;
  std::string Name() const {
    return family + " " + std::to_string(code) + (dir > 0 ? " right" : " left") + (run ? " run" : "");
  }
};

// The fault kinds, as the known-offender table names them.
constexpr const char* kHeads = "heads", *kFloor = "floor", *kGripless = "grip", *kThrough = "through",
                      *kShort = "reach";

// The parts of a striker that a strike lands with.
enum StrikingPart : unsigned {
  kRightFist = 1, kLeftFist = 2, kRightFoot = 4, kLeftFoot = 8, kRightKnee = 16, kLeftKnee = 32,
  kRightForearm = 64, kRightUpperArm = 128, kSkull = 256, kChest = 512,
  kFists = kRightFist | kLeftFist, kFeet = kRightFoot | kLeftFoot,
};

// What each strike meets the foe with; the spit meets nobody's body, and a code not listed
// lands with a fist or a foot.
unsigned StrikingParts(int code) {
  switch (code) {
    case 1001: case 1003: case 1004: case 1006: case 1010: case 1013: case 1016: case 1017: case 1104:
      return kRightFist;
    case 1005: case 1007: case 1011: case 1014: case 1015: case 1018: case 1115:
      return kLeftFist;
    case 1002: case 1008: case 1009: case 1103: case 1111:
      return kLeftFoot;
    case 1012: case 1109: case 1110:
      return kRightFoot;
    case 1101: case 1108: case 1118:
      return kFeet;
    case 1102: case 1116:
      return kFists;
    case 1105: case 1106:
      return kRightForearm | kRightUpperArm;
    case 1107:
      return kRightUpperArm | kChest;
    case 1112:
      return kRightUpperArm | kChest | kSkull;
    case 1113:
      return kSkull;
    case 1114:
      return kLeftKnee;
    case 1117:
      return 0;
    default:
      return kFists | kFeet;
  }
}

// How far the nearest of `parts` of striker s lies from the surface of foe v's body.
double PartsToBody(const Figure& s, const Figure& v, unsigned parts) {
  double best = 1e9;
  const auto capsule = [&](Point a, Point b, double r) {
    for (int k = 0; k <= 8; ++k) best = std::min(best, std::max(0.0, ToBody(v, a + (b - a) * (k / 8.0)) - r));
  };
  const auto point = [&](Point p, double r) { capsule(p, p, r); };
  if (parts & kRightFist) point(s.hands[0], s.handR);
  if (parts & kLeftFist) point(s.hands[1], s.handR);
  if (parts & kRightFoot) capsule(s.feet[0], s.feet[1], 2);
  if (parts & kLeftFoot) capsule(s.feet[2], s.feet[3], 2);
  if (parts & kRightKnee) point(s.limbs[0].b, s.limbs[0].r);
  if (parts & kLeftKnee) point(s.limbs[1].b, s.limbs[1].r);
  if (parts & kRightForearm) capsule(s.limbs[6].a, s.limbs[6].b, s.limbs[6].r);
  if (parts & kRightUpperArm) capsule(s.limbs[4].a, s.limbs[4].b, s.limbs[4].r);
  if (parts & kSkull) point(s.skull, s.skullR);
  if (parts & kChest) capsule(s.torso.a, s.torso.b, s.torso.r);
  return best;
}

// Cases still waiting to be mended, as "<case name>: <fault kind>". The test fails on any fault
// not listed here, and on any listed one that no longer happens, so the list only shrinks.
const std::set<std::string> kKnownOffenders = {
#include "grapple/catalogue_geometry_known.inc"
};

struct CatalogueGeometryTest : GrappleTest {
  void SetUp() override {
    GrappleTest::SetUp();
    LoadAttacks(g);
    LoadGroundMoves(g);
    LoadLimbs(g);
    std::string source, errors;
    ASSERT_TRUE(ReadWholeFile(std::string(CELLBLOCK_SOURCE_DIR) + "/data/src/poses.txt", source));
    ASSERT_TRUE(BuildPoseLibrary(g, source, errors)) << errors;
    ClearDepthList(g);
    RegisterPlainLimbClips(g);
    for (int p = 1; p <= 2; ++p) {
      DressPlainly(g, p);
      for (int k = 1; k <= 16; ++k) g.charMove[p][k] = k;
      g.pChar[p] = p;
      LoadPlayer(g, p);
    }
  }

  // Player p standing idle at x facing dir, with even stats, on the floor at y 300.
  void Stand(int p, double x, int dir) {
    // Each case draws the same numbers whatever the cases before it drew.
    g.rng.Seed(7);
    ChangeAnim(g, p, 0);
    g.pAnimTim[p] = 0;
    g.pOldAnim[p] = 0;
    g.pActive[p] = 1;
    g.pTeam[p] = p;
    g.pRole[p] = 1;
    g.pDead[p] = 0;
    g.pX[p] = g.pStagger[p] = g.pTX[p] = x;
    g.pY[p] = g.pGround[p] = 300;
    g.pTY[p] = g.pY[p] - g.optOffsetY;
    g.pDir[p] = dir;
    g.pScale[p] = 100;
    g.pHealth[p] = g.pMind[p] = 10000;
    g.pHP[p] = 1000;
    g.pDT[p] = g.pDizzy[p] = g.pBlind[p] = 0;
    g.pGrappling[p] = g.pGrappler[p] = g.pHolding[p] = 0;
    g.pRun[p] = g.pRunUp[p] = 0;
    g.pRunX[p] = g.pRunY[p] = 0;
    g.pStretched[p] = g.pReverse[p] = 0;
    g.pSell[p] = g.pSellTim[p] = g.pHurtTim[p] = 0;
    g.pControl[p] = 1;  // on a pad nobody presses: nothing but the code in play moves it
    g.pGamepad[p] = 0;
    g.pAttack[p] = 0;
    g.pFoc[p] = 3 - p;
    for (int s = 1; s <= 4; ++s) g.pStat[p][s] = 75;
    // Nothing of an earlier case is left on the figure: breath, bounce, tilt, layers, pushes.
    g.pBreathe[p] = g.pBreatheTim[p] = 0;
    g.pBreatheSpeed[p] = 20;
    g.pBounce[p] = g.pBounceTarget[p] = g.pBounceState[p] = 0;
    g.pA[p] = g.pFrictionX[p] = g.pSellA[p] = 0;
    g.pTaunt[p] = g.pWalkTim[p] = g.pSting[p] = 0;
    g.pUpperFrame[p] = g.pLowerFrame[p] = g.pImitateZ[p] = 0;
    g.pLimbFrame[p].fill(0);
    g.pLimbOffsetA[p].fill(0);
    g.pLimbZ[p].fill(0);
    g.pOffsetY[p] = -85;
    g.pAnimFrame[p] = 1;
    g.pTransition[p] = 1;
    RenderFrame(g, p);
  }

  // Draws both figures as the frame leaves them and checks them, adding what fails to `faults`.
  void Look(int frame, bool strike, Faults& faults, unsigned landedWith = 0) {
    for (int p = 1; p <= 2; ++p) RenderFrame(g, p);
    const Figure f[3] = {{}, Measure(g, 1), Measure(g, 2)};
    if (DiscOverlap(f[1].skull, f[1].skullR, f[2].skull, f[2].skullR) > kHeadShare) faults.heads.push_back(frame);
    for (int p = 1; p <= 2; ++p) {
      if (f[p].lowest > g.camY + g.pGround[p] + kFloorSlack) {
        if (faults.floor.empty()) faults.floorPart = f[p].lowestPart;
        faults.floor.push_back(frame);
        faults.detail += " [frame " + std::to_string(frame) + (p == 1 ? " grappler" : " partner") + " state " +
                         std::to_string(g.pAnim[p]) + " tick " + std::to_string(static_cast<int>(g.pAnimTim[p])) +
                         " pose " + std::to_string(g.pAnimFrame[p]) + " " + f[p].lowestPart + " " +
                         std::to_string(static_cast<int>(f[p].lowest - g.camY - g.pGround[p])) + " px]";
      }
    }
    // A holder holds: the held partner is stretched in a hold the holder still plays (a grapple
    // code, the two still paired). A hold let go leaves the stretch on the partner and the pairing
    // for a few frames of standing down, which nothing reads as a hold.
    const auto holding = [&](int held) {
      const int holder = 3 - held;
      return g.pStretched[held] != 0 && g.pGrappling[holder] == held && g.pAnim[holder] >= 200 &&
             g.pAnim[holder] < 500;
    };
    const int held = holding(2) ? 2 : holding(1) ? 1 : 0;
    if (held > 0) {
      const Figure& holder = f[3 - held];
      const double grip = std::min(ToBody(f[held], holder.hands[0]), ToBody(f[held], holder.hands[1]));
      if (grip > kGrip + holder.handR) faults.grip.push_back(frame);
    }
    // A strike stops at the body: no limb of the striker crosses the foe's torso and comes out
    // on its far side.
    if (strike) {
      const Figure& s = f[1];
      const Figure& v = f[2];
      bool through = false;
      for (const Capsule& c : s.limbs) {
        if (!Crosses(c.a, c.b, v.torso.a, v.torso.b) && !Crosses(c.a, c.b, v.hips.a, v.hips.b)) continue;
        // The limb's far end lies beyond the foe's body, not on it.
        const double outA = ToSegment(c.a, v.torso.a, v.torso.b), outB = ToSegment(c.b, v.torso.a, v.torso.b);
        if (std::min(outA, outB) > v.torso.r) through = true;
      }
      if (through) faults.through.push_back(frame);
    }
    // The frame a strike lands: the part it strikes with is on the foe's body as it stood to take
    // the blow, not short of it.
    if (landedWith != 0) {
      const double gap = PartsToBody(f[1], foeBefore_, landedWith);
      if (gap > kReach) {
        faults.reach.push_back(frame);
        faults.reachGap = gap;
      }
    }
    foeBefore_ = f[2];
  }

  Figure foeBefore_;  // the foe as last drawn

  // A strike or big attack at a standing foe 60 ahead (out of a run from further off), played
  // from its start until the striker stands again and both have settled.
  Faults PlayStrike(const Case& c) {
    Faults faults;
    const double gap = c.run ? 120 : 60;
    Stand(1, 500, c.dir);
    Stand(2, 500 + c.dir * gap, -c.dir);
    // The striker aims at the foe, so a run-up that carries it on keeps it facing him.
    g.pTX[1] = g.pX[2];
    g.pAnim[1] = c.code;
    g.pAnimTim[1] = 0;
    g.pOldAnim[1] = 0;
    int settled = 0;
    bool landed = false;
    for (int frame = 0; frame < 260 && settled < 12; ++frame) {
      g.pRunUp[1] = c.run ? 3 : 0;
      const bool armed = g.pSting[1] > 0 && g.pAnim[1] == c.code;
      for (int p = 1; p <= 2; ++p) ManageAnimations(g, p);
      // The blow lands in the frame the strike's sting is spent on the foe. Out of a run it lands
      // as soon as the foe is in the strike's range, wherever the limb is: only a blow from a
      // stand is held to meeting the body.
      const bool blow = armed && g.pSting[1] == 0 && g.pAnim[2] != 0;
      landed = landed || blow;
      // A blow that turns into a standing move (the spear, the falling clothesline) hands the
      // pair over to that move, whose own case plays it.
      if (g.pAnim[1] >= 200 && g.pAnim[1] < 400) break;
      Look(frame, true, faults, blow && !c.run ? StrikingParts(c.code) : 0);
      if (g.pAnim[1] <= 1000 || g.pAnim[1] >= 1200) ++settled;
    }
    // A strike that never lands on a foe standing in its path falls short of him.
    if (!landed && !c.run && StrikingParts(c.code) != 0) {
      faults.reach.push_back(-1);
      faults.reachGap = -1;
    }
    return faults;
  }

  // A standing move from the tie-up, or a ground move over a foe lying a step ahead, played
  // until the grappler stands again and both have settled.
  Faults PlayMove(const Case& c, bool ground) {
    Faults faults;
    Stand(1, 500, c.dir);
    Stand(2, 500 + c.dir * (ground ? 40 : 60), ground ? c.dir : -c.dir);
    // The grappler wins every roll: no reversal or escape cuts the move short.
    g.charScale[1][kWidthScale] = 1000000;
    g.charScale[2][kWidthScale] = 1;
    if (ground) {
      ChangeAnim(g, 2, 90);
      g.pAnimFrame[2] = 54;
      RenderFrame(g, 2);
    }
    ExecuteMove(g, 1, 2, c.code, 0);
    g.pTX[1] = g.pX[1];
    g.pTX[2] = g.pX[2];
    int settled = 0;
    for (int frame = 0; frame < 300 && settled < 12; ++frame) {
      for (int p = 1; p <= 2; ++p) {
        // A partner sent running heads for its run point, as its commands steer it just before
        // it moves.
        if (g.pRunX[p] != 0 && g.pRunY[p] != 0) g.pTX[p] = g.pRunX[p];
        ManageAnimations(g, p);
      }
      Look(frame, false, faults);
      const bool holding = g.pGrappling[1] != 0 || g.pGrappler[2] != 0 || g.pAnim[2] == -1;
      if (!holding && g.pAnim[1] >= 0 && g.pAnim[1] < 200) ++settled;
    }
    g.charScale[1][kWidthScale] = g.charScale[2][kWidthScale] = 100;
    return faults;
  }

  std::vector<Case> Catalogue() const {
    std::vector<Case> cases;
    std::set<int> seen;
    for (int dir : {1, -1}) {
      for (int slot = 1; slot <= 3; ++slot) {
        for (int k = 1; k < kAttackCount[slot]; ++k) {
          const int code = g.libAttack[slot][k];
          if (code <= 1000 || code >= 1200) continue;  // the splash is a crush, played elsewhere
          for (bool run : {false, true}) cases.push_back({code < 1100 ? "strike" : "big attack", code, dir, run});
        }
      }
      std::set<int> moves;
      for (int k = 0; k < kNoMoves; ++k) {
        if (g.libMove[k] > 0) moves.insert(g.libMove[k]);
      }
      for (int code : moves) cases.push_back({"move", code, dir, false});
      std::set<int> ground;
      for (int side = 1; side <= 2; ++side) {
        for (int code : g.libGroundMove[side]) {
          if (code > 0) ground.insert(code);
        }
      }
      for (int code : ground) cases.push_back({"ground move", code, dir, false});
    }
    // A strike's two lists share codes; each is played once.
    std::vector<Case> unique;
    std::set<std::string> names;
    for (const Case& c : cases) {
      if (names.insert(c.Name()).second) unique.push_back(c);
    }
    return unique;
  }
};

std::string Frames(const std::vector<int>& frames) {
  std::ostringstream out;
  out << frames.size() << " frames from " << frames.front();
  return out.str();
}

TEST_F(CatalogueGeometryTest, EveryFightFrameKeepsHeadsApartLimbsAboveTheFloorAndHoldsInHand) {
  const std::vector<Case> cases = Catalogue();
  ASSERT_GT(cases.size(), 400u);
  std::vector<std::string> offenders, mended;
  // CELLBLOCK_GEOMETRY_DETAIL=1 lists the known offenders too, each floor fault frame by frame.
  const bool detail = std::getenv("CELLBLOCK_GEOMETRY_DETAIL") != nullptr;
  int heads = 0, floor = 0, grip = 0, through = 0, reach = 0;
  std::set<std::string> found;
  for (const Case& c : cases) {
    const Faults f = c.family == "move"          ? PlayMove(c, false)
                     : c.family == "ground move" ? PlayMove(c, true)
                                                 : PlayStrike(c);
    heads += static_cast<int>(f.heads.size());
    floor += static_cast<int>(f.floor.size());
    grip += static_cast<int>(f.grip.size());
    through += static_cast<int>(f.through.size());
    reach += static_cast<int>(f.reach.size());
    const std::pair<const char*, const std::vector<int>*> kinds[] = {
        {kHeads, &f.heads}, {kFloor, &f.floor}, {kGripless, &f.grip}, {kThrough, &f.through}, {kShort, &f.reach}};
    for (const auto& [kind, frames] : kinds) {
      const std::string key = c.Name() + ": " + kind;
      if (frames->empty()) continue;
      found.insert(key);
      if (kKnownOffenders.count(key) == 0 || detail) {
        std::string what = "\"" + key + "\",  // " + Frames(*frames);
        if (kind == kFloor) what += ", the " + f.floorPart + (detail ? f.detail : "");
        if (kind == kShort)
          what += f.reachGap < 0 ? ", never lands" : ", " + std::to_string(static_cast<int>(f.reachGap)) + " px short";
        offenders.push_back(what);
      }
    }
  }
  for (const std::string& key : kKnownOffenders) {
    if (found.count(key) == 0) mended.push_back(key);
  }
  std::ostringstream message;
  message << "over " << cases.size() << " cases: " << heads << " frames with heads inside each other, " << floor
          << " with a limb below the floor, " << grip << " holds without a hand on the body, " << through
          << " with a strike through the body, " << reach
          << " strikes landing short of the body\n";
  std::cout << message.str();
  for (const std::string& o : offenders) message << "  " << o << "\n";
  if (!mended.empty()) message << "mended, to be taken off the known offenders:\n";
  for (const std::string& m : mended) message << "  \"" << m << "\",\n";
  EXPECT_TRUE(offenders.empty() && mended.empty()) << message.str();
}

}  // namespace
