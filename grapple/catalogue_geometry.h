// The measuring of fight frames, shared by the catalogue's geometry test and the editor
// previews' one: each figure is read as a few simple shapes hung on its drawn joints (a disc for
// the skull, capsules for the torso and the limbs, a heel and a toe), and a frame must read as a
// fight: the two heads never inside each other, no limb below the floor line, a holder's hand on
// the held body, no strike's limb run through the foe's body and out of its back.
#pragma once

#include <algorithm>
#include <cmath>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

#include "characters/figure_tables.h"
#include "shell/game.h"

namespace geometry {

constexpr double kDeg = std::numbers::pi / 180;
constexpr int kWidthScale = 2;  // the body-width share of a character's sizes, which every grapple roll weighs

struct Point {
  double x = 0, y = 0;
};
inline Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
inline Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
inline Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
inline double Dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
inline double Cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
inline double Length(Point a) { return std::sqrt(Dot(a, a)); }

// The distance from p to the segment a-b.
inline double ToSegment(Point p, Point a, Point b) {
  const Point ab = b - a;
  const double len = Dot(ab, ab);
  const double t = len > 0 ? std::clamp(Dot(p - a, ab) / len, 0.0, 1.0) : 0;
  return Length(p - (a + ab * t));
}

// Whether the segments a-b and c-d cross.
inline bool Crosses(Point a, Point b, Point c, Point d) {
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
  double left = 0, right = 0, top = 0;  // the figure's extent: its leftmost and rightmost columns, highest row
};

// The shapes of the limb art, in local units of a limb at scale 100 facing +x (y down): where
// the skull sits on the head's joint, the palm on the wrist, the sole under the knee.
constexpr double kSkullX = -1, kSkullY = -21, kSkullR = 11;
constexpr double kPalmX = 1, kPalmY = 5, kPalmR = 5.5;
constexpr double kAnkle = 45, kSole = 51, kHeel = -3.8, kToe = 11.4;
constexpr double kTorsoR = 12, kHipsR = 12, kThighR = 6, kShinR = 4.5, kArmR = 4.5;

inline Figure Measure(const Game& g, int v) {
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
  f.left = f.right = f.skull.x;
  f.top = f.skull.y - f.skullR;
  const auto span = [&](Point p, double r) {
    f.left = std::min(f.left, p.x - r);
    f.right = std::max(f.right, p.x + r);
    f.top = std::min(f.top, p.y - r);
  };
  span(f.skull, f.skullR);
  for (const Capsule* c : {&f.torso, &f.hips}) span(c->a, c->r), span(c->b, c->r);
  for (const Capsule& c : f.limbs) span(c.a, c.r), span(c.b, c.r);
  for (const Point& h : f.hands) span(h, f.handR);
  for (const Point& p : f.feet) span(p, 0);
  return f;
}

// The share of the smaller of two discs that lies inside the other.
inline double DiscOverlap(Point a, double ra, Point b, double rb) {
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
inline double ToBody(const Figure& f, Point p) {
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
  std::vector<int> outside;  // frames in which a figure leaves the picture's room
  std::string floorPart;
  // Each faulty frame's who, state, pose and depth (or overlap, or the hand's gap), for a reader
  // mending the cases.
  std::string detail, headsDetail, gripDetail;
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

// The fault kinds, as a failure message names them.
inline constexpr const char* kHeads = "heads", *kFloor = "floor", *kGripless = "grip", *kThrough = "through",
                      *kShort = "reach", *kLeavesRoom = "outside";

// The parts of a striker that a strike lands with.
enum StrikingPart : unsigned {
  kRightFist = 1, kLeftFist = 2, kRightFoot = 4, kLeftFoot = 8, kRightKnee = 16, kLeftKnee = 32,
  kRightForearm = 64, kRightUpperArm = 128, kSkull = 256, kChest = 512,
  kFists = kRightFist | kLeftFist, kFeet = kRightFoot | kLeftFoot,
};

// What each strike meets the foe with; the spit meets nobody's body, and a code not listed
// lands with a fist or a foot.
inline unsigned StrikingParts(int code) {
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
inline double PartsToBody(const Figure& s, const Figure& v, unsigned parts) {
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

// What a frame is checked against: each figure's floor line in stage rows, the stage units of
// one unit of the fight's (how much the picture enlarges a fight), whether the pair is a strike
// and, in the frame one lands, what it lands with and the foe as it stood to take it.
struct FrameRules {
  double floor[3] = {0, 0, 0};
  double unit = 1;
  bool strike = false;
  unsigned landedWith = 0;
  const Figure* foeBefore = nullptr;
};

// Checks one drawn frame of the pair in g, f[1] the grappler or striker and f[2] its partner,
// adding what fails to `faults`; with `alone` only f[1] is shown and checked.
inline void CheckFrame(const Game& g, int frame, const Figure f[3], const FrameRules& r, Faults& faults,
                       bool alone = false) {
  const auto where = [&](int p) {
    return std::string(p == 1 ? " grappler" : " partner") + " state " + std::to_string(g.pAnim[p]) + " tick " +
           std::to_string(static_cast<int>(g.pAnimTim[p])) + " pose " + std::to_string(g.pAnimFrame[p]);
  };
  if (!alone) {
    const double overlap = DiscOverlap(f[1].skull, f[1].skullR, f[2].skull, f[2].skullR);
    if (overlap > kHeadShare) {
      faults.heads.push_back(frame);
      faults.headsDetail += " [frame " + std::to_string(frame) + where(1) + where(2) + " " +
                            std::to_string(static_cast<int>(overlap * 100)) + "%]";
    }
  }
  for (int p = 1; p <= (alone ? 1 : 2); ++p) {
    if (f[p].lowest > r.floor[p] + kFloorSlack * r.unit) {
      if (faults.floor.empty()) faults.floorPart = f[p].lowestPart;
      faults.floor.push_back(frame);
      faults.detail += " [frame " + std::to_string(frame) + where(p) + " " + f[p].lowestPart + " " +
                       std::to_string(static_cast<int>((f[p].lowest - r.floor[p]) / r.unit)) + " px]";
    }
  }
  if (alone) return;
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
    if (grip > kGrip * r.unit + holder.handR) {
      faults.grip.push_back(frame);
      faults.gripDetail += " [frame " + std::to_string(frame) + where(1) + where(2) + " " +
                           std::to_string(static_cast<int>((grip - holder.handR) / r.unit)) + " px]";
    }
  }
  // A strike stops at the body: no limb of the striker crosses the foe's torso and comes out
  // on its far side.
  if (r.strike) {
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
  if (r.landedWith != 0 && r.foeBefore != nullptr) {
    const double gap = PartsToBody(f[1], *r.foeBefore, r.landedWith);
    if (gap > kReach * r.unit) {
      faults.reach.push_back(frame);
      faults.reachGap = gap / r.unit;
    }
  }
}

// The faults of a run of cases, counted and listed: every case's fault is an offender, a line each
// "<case name>: <fault kind>".
struct Tally {
  int heads = 0, floor = 0, grip = 0, through = 0, reach = 0, outside = 0;
  std::vector<std::string> offenders;

  // `detail` lists each fault frame by frame.
  void Add(const std::string& name, const Faults& f, bool detail) {
    heads += static_cast<int>(f.heads.size());
    floor += static_cast<int>(f.floor.size());
    grip += static_cast<int>(f.grip.size());
    through += static_cast<int>(f.through.size());
    reach += static_cast<int>(f.reach.size());
    outside += static_cast<int>(f.outside.size());
    const std::pair<const char*, const std::vector<int>*> kinds[] = {
        {kHeads, &f.heads},     {kFloor, &f.floor}, {kGripless, &f.grip},
        {kThrough, &f.through}, {kShort, &f.reach}, {kLeavesRoom, &f.outside}};
    for (const auto& [kind, frames] : kinds) {
      if (frames->empty()) continue;
      std::string what = name + ": " + kind + ", " + std::to_string(frames->size()) + " frames from " +
                         std::to_string(frames->front());
      if (kind == kFloor) what += ", the " + f.floorPart + (detail ? f.detail : "");
      if (kind == kHeads && detail) what += f.headsDetail;
      if (kind == kGripless && detail) what += f.gripDetail;
      if (kind == kShort)
        what += f.reachGap < 0 ? ", never lands" : ", " + std::to_string(static_cast<int>(f.reachGap)) + " px short";
      offenders.push_back(what);
    }
  }

  std::string Totals(size_t cases) const {
    return "over " + std::to_string(cases) + " cases: " + std::to_string(heads) +
           " frames with heads inside each other, " + std::to_string(floor) + " with a limb below the floor, " +
           std::to_string(grip) + " holds without a hand on the body, " + std::to_string(through) +
           " with a strike through the body, " + std::to_string(reach) + " strikes landing short of the body" +
           (outside > 0 ? ", " + std::to_string(outside) + " with a figure outside the picture" : "") + "\n";
  }

  // The totals, also printed for a passing run, then every offender a line each: a test's
  // failure message.
  std::string Report(size_t cases) const {
    std::string report = Totals(cases);
    std::cout << report;
    for (const std::string& o : offenders) report += "  " + o + "\n";
    return report;
  }
};

}  // namespace geometry
