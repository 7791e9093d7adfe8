/*
 * Plays one frame of a grapple move from tables, and offers the openings and endings that move
 * functions wrap around them. PlayRows takes the grappler's code and tick and applies the rows
 * that fit: early motions, phases, remaining motions, layers, bends and, last, events. Fire passes
 * the events on to the counter rolls, impacts, sounds and code changes, and a changed grappler
 * code ends the frame. All state is in Game, indexed by player, with 0 standing for no victim;
 * HeldVictim checks the pairing again where an earlier step may have parted the two.
 */
#include "grapple/move_rows.h"

#include <algorithm>

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "animation/falls.h"
#include "animation/object_calls.h"
#include "characters/figure_renderer.h"
#include "grapple/holds.h"
#include "grapple/move_execution.h"
#include "grapple/move_rolls.h"
#include "animation/object_calls.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/sound.h"

namespace {

// Where the hips sit when nothing lifts them.
constexpr double kRestHips = -85;

// The family's rows are walked for one code at one tick; the group is looked up once a frame.
struct Walk {
  int code, tick;
  bool inGroup;
  bool Applies(int rowCode, int first, int last) const {
    const bool codeFits = rowCode == kAnyCode || rowCode == code || (rowCode == kGroup && inGroup);
    return codeFits && tick >= first && tick <= last;
  }
};

// The slots a row for `who` writes, 0 for a missing victim.
int First(Who who, int G, int V) { return who == kV ? V : G; }
int Second(Who who, int V) { return who == kBoth ? V : 0; }

void PlayPhase(Game& g, int G, int V, const Phase& p) {
  // A pose of 0 leaves the easing alone as well, so the ease written beside it has no effect.
  if (p.gPose > 0) {
    g.pAnimFrame[G] = p.gPose;
    g.pTransition[G] = p.gEase;
  }
  if (V == 0) return;
  if (p.vPose > 0) {
    g.pAnimFrame[V] = p.vPose;
    g.pTransition[V] = p.vEase;
  }
  // Facing is settled before placing, because the targets below are measured along pDir.
  switch (p.facing) {
    case kFacingG: g.pDir[V] = -g.pDir[G]; break;
    case kAway: g.pDir[V] = g.pDir[G]; break;
    case kTakesV: g.pDir[G] = g.pDir[V]; break;
    case kGFacesV: g.pDir[G] = -g.pDir[V]; break;
    case kFacingKept: break;
  }
  // Without an ease of its own the phase uses the easings the poses above may just have written.
  const int vEase = p.ease > 0 ? p.ease : g.pTransition[V];
  const int gEase = p.ease > 0 ? p.ease : g.pTransition[G];
  switch (p.place) {
    case kVAt: g.pX[V] = SmoothTransition(g.pX[V], g.pX[G] + g.pDir[G] * p.at, vEase); break;
    case kVAtScale:
      g.pX[V] = SmoothTransition(g.pX[V], g.pX[G] + g.pDir[G] * p.at * g.pScale[G], vEase);
      break;
    case kGFromV: g.pX[G] = SmoothTransition(g.pX[G], g.pX[V] + g.pDir[V] * p.at, gEase); break;
    case kGWalksUp: g.pX[G] = SmoothTransition(g.pX[G], g.pX[V] - g.pDir[G] * p.at, vEase); break;
    // The midpoint is taken before either player moves; taken again after G's step it would pull V
    // toward a shifted centre. With `at` 25 and opposite facings the targets lie 50 apart.
    case kCentre: {
      const double mid = (g.pX[G] + g.pX[V]) / 2;
      g.pX[G] = SmoothTransition(g.pX[G], mid + g.pDir[G] * p.at, gEase);
      g.pX[V] = SmoothTransition(g.pX[V], mid + g.pDir[V] * p.at, vEase);
      break;
    }
    case kUnplaced: break;
  }
  // A lower pOffsetY is higher up, and lifts add to what is there. The floor of 1 keeps the ratio
  // from dividing by 0. With k 0.1, G at 100 and V at 80, kVByRatio lifts by 12.5 and kVSized by
  // 10 + 20; with V at 120, kVSized gives 10 and kVGapped 10 - 20, a drop of 10.
  const double sg = g.pScale[G], sv = std::max(1.0, g.pScale[V]);
  switch (p.lift) {
    case kVByRatio: g.pOffsetY[V] -= p.k * sg * (sg / sv); break;
    case kVByG: g.pOffsetY[V] -= p.k * sg; break;
    case kVSized:
      g.pOffsetY[V] -= p.k * sg;
      if (g.pScale[V] < sg) g.pOffsetY[V] -= sg - g.pScale[V];
      break;
    case kGByV: g.pOffsetY[G] -= p.k * g.pScale[V]; break;
    case kVGapped: g.pOffsetY[V] -= p.k * sg + sg - g.pScale[V]; break;
    case kNoLift: break;
  }
}

void Move(Game& g, int G, int p, const Motion& m) {
  if (p == 0) return;
  switch (m.shift) {
    case kRaise: g.pOffsetY[p] -= m.n; break;
    case kAlongG: g.pX[p] += g.pDir[G] * m.n; break;
    case kAlongOwn: g.pX[p] += g.pDir[p] * m.n; break;
  }
}

// Runs twice a frame: rows marked beforePlacing shift a player first, so the placement eases from
// the new spot, while the others are added to the placed position untouched by easing.
void PlayMotions(Game& g, int G, int V, const Walk& w, const MoveRows& rows, bool beforePlacing) {
  for (const Motion& m : rows.motions) {
    if (m.beforePlacing != beforePlacing || !w.Applies(m.code, m.first, m.last)) continue;
    Move(g, G, First(m.who, G, V), m);
    Move(g, G, Second(m.who, V), m);
  }
}

void Bounce(Game& g, int p, double n) {
  if (p == 0 || n <= 0) return;
  g.pBounceTarget[p] = n;
  g.pBounceState[p] = 1;
}

void Fire(Game& g, int G, int V, const Event& e) {
  // Asked afresh for each event, as one fired earlier in the tick may have parted the pair;
  // smashes, bounces and cries then pass V over.
  const int held = HeldVictim(g, G, V);
  switch (e.kind) {
    case kStep: StepSound(g, G, RandomDecimal(g, 0, 1) * e.a); break;
    case kStepAt: StepSound(g, G, e.a); break;
    case kLowHead: RiskLowHeadMoves(g, G, V); break;
    case kBuriedHead: RiskBuriedHeadCounters(g, G, V); break;
    case kRear: RiskRearCounters(g, G, V); break;
    case kBack: RiskBackMoves(g, G, V); break;
    case kLeap: RiskLeapCounters(g, G, V, static_cast<int>(e.a)); break;
    case kReversal: RiskReversal(g, G, V, static_cast<int>(e.a)); break;
    case kBreak: BreakMove(g, G, V, static_cast<int>(e.a), e.b); break;
    case kCounter: RiskCounter(g, G, V, static_cast<int>(e.a), e.b, e.c); break;
    case kCounterDraw: RiskCounter(g, G, V, static_cast<int>(e.a), Rnd(g, e.b, e.c), e.d); break;
    case kImpact: MoveImpact(g, G, V, static_cast<int>(e.a), e.b, e.c); break;
    case kThrowOut: {
      const int code = e.b + (e.c > 0 ? Rnd(g, 0, 1) : 0);
      MoveThrowOuts(g, G, V, static_cast<int>(e.a) * g.pDir[G], code);
      break;
    }
    case kSteer: DirectMove(g, G, V, static_cast<int>(e.a)); break;
    case kSmash:
      if (held > 0 && e.c != 2) FindSmashes(g, held, static_cast<int>(e.a), e.b);
      if (e.c > 0) FindSmashes(g, G, static_cast<int>(e.a), e.b);
      break;
    case kBounce:
      Bounce(g, G, e.a);
      Bounce(g, held, e.b);
      break;
    case kHold: SeamlessHold(g, G, V, static_cast<int>(e.a), e.b, e.c); break;
    case kTurn: g.pDir[G] = -g.pDir[G]; break;
    case kTakeFacing:
      if (V > 0) g.pDir[G] = g.pDir[V];
      break;
    case kStepG: g.pX[G] += g.pDir[G] * e.a; break;
    case kRestLift:
      if (V > 0) g.pOffsetY[V] = kRestHips;
      break;
    case kBranch:
      ChangeAnim(g, G, static_cast<int>(e.a));
      g.pAnimTim[G] = e.b;
      break;
    case kSwing: ProduceSound(g, g.sSwing, g.pX[G], g.pY[G], e.a / 100); break;
    case kFallSound: ProduceSound(g, g.sFall, g.pX[G], g.pY[G], e.a / 100); break;
    case kPain:
      if (held > 0) PainSound(g, held, e.a / 100);
      break;
    // The code is drawn whether or not the window opens.
  }
}

}  // namespace

bool OneOf(std::span<const int> codes, int code) {
  for (int c : codes) {
    if (c == code) return true;
  }
  return false;
}

void HoldFeet(Game& g, int G, int V, bool grapplerToo) {
  if (grapplerToo) g.pExcusedItems[G] = 1;
  if (V == 0) return;
  g.pY[V] = g.pY[G];
  g.pExcusedItems[V] = 1;
}

void SkipWhenRunning(Game& g, int G, int V, int tick) {
  if (RunningIn(g, V) && g.pAnimTim[G] < tick) g.pAnimTim[G] = tick;
}

void EnterAt(Game& g, int G, int V, int tick, int running) {
  // A rewinding move runs its ticks downward; raising the tick here would hold it at the entry
  // point and stop it from running back.
  if (Reversing(g, V)) return;
  // With tick 1 and running 5, a move at 0 goes to 1, or to 5 for a running victim, while one at 8
  // stays.
  if (g.pAnimTim[G] < tick) g.pAnimTim[G] = tick;
  if (running > 0) SkipWhenRunning(g, G, V, running);
}

int HeldVictim(const Game& g, int G, int V) { return V > 0 && g.pGrappling[G] == V ? V : 0; }

bool Reversing(const Game& g, int V) { return V > 0 && g.pReverse[V] > 0; }

bool RunningIn(const Game& g, int V) { return V > 0 && g.pRunUp[V] > 0 && g.pReverse[V] <= 0; }

bool PlayRows(Game& g, int G, int V, int code, const MoveRows& rows) {
  // The tick is copied once, so an event that changes pAnimTim does not alter which rows fit this
  // frame.
  const Walk w{code, g.pAnimTim[G], rows.group != nullptr && rows.group(code)};
  PlayMotions(g, G, V, w, rows, true);
  for (const Phase& p : rows.phases) {
    if (w.Applies(p.code, p.first, p.last)) PlayPhase(g, G, V, p);
  }
  PlayMotions(g, G, V, w, rows, false);
  // Depths are assigned, not added, so of two fitting rows for one limb the later wins. A row with
  // mask 0 can set V's depth and touch no limb.
  for (const Layer& l : rows.layers) {
    if (!w.Applies(l.code, l.first, l.last)) continue;
    if (l.victim != 0 && V > 0) g.pOverrideZ[V] = g.pZ[G] + l.victim;
    for (const int p : {First(l.who, G, V), Second(l.who, V)}) {
      if (p == 0) continue;
      for (int limb = 1; limb <= 13; ++limb) {
        if (l.mask & Limb(limb)) g.pLimbZ[p][limb] = l.z;
      }
    }
  }
  for (const Bend& b : rows.bends) {
    if (!w.Applies(b.code, b.first, b.last)) continue;
    for (const int p : {First(b.who, G, V), Second(b.who, V)}) {
      if (p == 0) continue;
      double& a = g.pLimbOffsetA[p][b.limb];
      a = b.set ? b.angle : a + b.angle;
    }
  }
  // Table order matters: a won counter changes G's code, so rolls listed after it in the same tick
  // are not made.
  for (const Event& e : rows.events) {
    if (!w.Applies(e.code, e.first, e.last)) continue;
    Fire(g, G, V, e);
    // A hand-over that lets the rest of its tick's events still roll goes on.
    if (g.pAnim[G] != code && !(e.kind == kBranch && e.c > 0)) return false;
  }
  return g.pAnim[G] == code;
}

void ReleaseVictim(Game& g, int G, int V, const Release& r) {
  g.pY[G] += r.gDy;
  if (HeldVictim(g, G, V) == 0) return;
  g.pY[V] += r.vDy;
  switch (r.stagger) {
    case kAlongGFacing: g.pStagger[V] = g.pX[V] + g.pDir[G] * r.d; break;
    case kAlongVFacing: g.pStagger[V] = g.pX[V] + g.pDir[V] * r.d; break;
    // A real in [-25, 25) cut toward zero.
    case kNudge: g.pStagger[V] = g.pX[V] + static_cast<int>(RandomDecimal(g, 0, 1) * 50 - 25); break;
    case kStaggerKept: break;
  }
  // Both ends of the pairing are cleared together, and HeldVictim answers 0 for this V from here
  // on. Anything that needs V as held, such as PinReleases, has to come before.
  g.pGrappling[G] = g.pGrappler[V] = 0;
  if (r.vCode == kBackFall) {
    SellBackFall(g, V);
  } else if (r.vCode == kFrontFall) {
    SellFrontFall(g, V);
  } else {
    ChangeAnim(g, V, r.vCode);
    g.pAnimTim[V] = r.vTick;
  }
}

void PinReleases(Game& g, int G, int V, int gCode, int vCode) {
  ApplyMovePin(g, G, V, 0);
  ReleasePin(g, G, V);
  g.pReleaseAnim[G] = gCode;
  if (HeldVictim(g, G, V) > 0) g.pReleaseAnim[V] = vCode;
}

void LetGoEmptyHold(Game& g, int G) {
  ChangeAnim(g, G, g.pReleaseAnim[G]);
  g.pStagger[G] = g.pX[G];
  if (g.pAnim[G] == kAnimIdle) g.pAnimTim[G] = -5;
}

// A hurt of 0 is written too; a negative one leaves pHurtTim as it is. With G at 200 and pDir -1,
// a d of 30 puts the stagger point at 170.
void GrapplerDown(Game& g, int G, int code, int tick, double d, int hurt) {
  ChangeAnim(g, G, code);
  g.pAnimTim[G] = tick;
  g.pStagger[G] = g.pX[G] + g.pDir[G] * d;
  if (hurt >= 0) g.pHurtTim[G] = hurt;
}
