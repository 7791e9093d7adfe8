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
#include <set>
#include <numbers>
#include <string>
#include <vector>

#include "grapple/catalogue_geometry.h"
#include "grapple/ground_move_tables.h"
#include "characters/figure_renderer.h"
#include "characters/figure_test_fixture.h"
#include "characters/pose_source.h"
#include "characters/pose_tables.h"
#include "grapple/grapple_test_fixture.h"
#include "grapple/tie_up_fixture.h"
#include "grapple/ground/ground_moves.h"
#include "platform/file_io.h"
#include "shell/helpers.h"
#include "strikes/attack_tables.h"

namespace {

using namespace geometry;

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
    fresh_ = static_cast<const PlayerTables&>(g);
  }

  // Every case starts from the players as they were loaded, whatever the case before left on them.
  void Fresh() { static_cast<PlayerTables&>(g) = fresh_; }
  PlayerTables fresh_;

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
    FrameRules rules;
    for (int p = 1; p <= 2; ++p) rules.floor[p] = g.camY + g.pGround[p];
    rules.strike = strike;
    rules.landedWith = landedWith;
    rules.foeBefore = &foeBefore_;
    CheckFrame(g, frame, f, rules, faults);
    foeBefore_ = f[2];
  }

  Figure foeBefore_;  // the foe as last drawn

  // A strike or big attack at a standing foe 60 ahead (out of a run from further off), played
  // from its start until the striker stands again and both have settled.
  Faults PlayStrike(const Case& c) {
    Faults faults;
    Fresh();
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

  // The grappler of a ground move grabs the foe lying on its back ahead, steps beside it and
  // kneels at its head or its legs (whichever side the move is made from), and starts the move
  // as soon as the kneeling position lets it: the way into every ground move a fight plays.
  void KneelAtBody(const Case& c) {
    const bool atHead = GroundMoveSide(g, c.code) == 1;
    // Behind a lying body's facing lies its head.
    Stand(2, 500 + c.dir * 40, atHead ? c.dir : -c.dir);
    ChangeAnim(g, 2, kAnimHurtOnBack);
    SnapToPose(g, 2, kPoseLyingBack);
    g.pHurtTim[2] = 100;
    g.pGrappling[1] = 2;
    g.pGrappler[2] = 1;
    ChangeAnim(g, 1, kAnimBesideBody);
    for (int frame = 0; frame < 40; ++frame) {
      const bool kneeling = g.pAnim[1] == kAnimAtHead || g.pAnim[1] == kAnimAtLegs;
      // The position takes a choice from its fourth tick on: the move starts there.
      if (kneeling && g.pAnimTim[1] >= 3) break;
      // Drawn as a fight draws each frame, so the move eases in from the kneel as drawn.
      for (int p = 1; p <= 2; ++p) ManageAnimations(g, p);
      for (int p = 1; p <= 2; ++p) RenderFrame(g, p);
    }
    ASSERT_EQ(g.pAnim[1], atHead ? kAnimAtHead : kAnimAtLegs) << c.Name();
    StartGroundMove(g, 1, 2, c.code);
  }

  // The pair locked in the tie-up, as every standing move a fight plays starts from it: the
  // partner held half their mean size ahead, both settled in the tie-up's first step, the
  // grappler leaning in and the partner bent under its grip. Its frames are checked too, numbered
  // back from the move's first.
  void TieUp(const Case& c, Faults& faults) {
    Stand(2, 500 + c.dir * 50, -c.dir);
    LockInTieUp(g, 1, 2);
    for (int frame = -3; frame < 0; ++frame) {
      for (int p = 1; p <= 2; ++p) ManageAnimations(g, p);
      Look(frame, false, faults);
    }
    ASSERT_EQ(g.pAnim[1], kAnimTieUp) << c.Name();
  }

  // A standing move from the tie-up, or a ground move from kneeling at a foe lying on its back,
  // played until the grappler stands again and both have settled.
  Faults PlayMove(const Case& c, bool ground) {
    Faults faults;
    Fresh();
    Stand(1, 500, c.dir);
    // The grappler wins every roll: no reversal or escape cuts the move short.
    g.charScale[1][kWidthScale] = 1000000;
    g.charScale[2][kWidthScale] = 1;
    if (ground) {
      KneelAtBody(c);
    } else {
      TieUp(c, faults);
      ExecuteMove(g, 1, 2, c.code, 0);
    }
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

TEST_F(CatalogueGeometryTest, EveryFightFrameKeepsHeadsApartLimbsAboveTheFloorAndHoldsInHand) {
  const std::vector<Case> cases = Catalogue();
  ASSERT_GT(cases.size(), 400u);
  // CELLBLOCK_GEOMETRY_DETAIL=1 lists each fault frame by frame.
  const bool detail = std::getenv("CELLBLOCK_GEOMETRY_DETAIL") != nullptr;
  Tally tally;
  for (const Case& c : cases) {
    const Faults f = c.family == "move"          ? PlayMove(c, false)
                     : c.family == "ground move" ? PlayMove(c, true)
                                                 : PlayStrike(c);
    tally.Add(c.Name(), f, detail);
  }
  const std::string report = tally.Report(cases.size());
  EXPECT_TRUE(tally.offenders.empty()) << report;
}

}  // namespace
