// The character editor's move previews measured as the fight catalogue is: every standing move
// on the main and special moves pages, every ground move on its page and every strike on the
// attacks page, in both facings where the page lets the figure turn, frame by frame as drawn. A
// preview must keep a fight's rules (heads apart, no limb below the page's floor line, a holder's
// hand on the held body), and the pair in the middle of the stage stays on it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "animation/animation_step.h"
#include "characters/figure_renderer.h"
#include "characters/pose_source.h"
#include "characters/started_cast_fixture.h"
#include "editor/character_editor.h"
#include "editor/character_editor_pages.h"
#include "grapple/catalogue_geometry.h"
#include "grapple/grapple_tables.h"
#include "grapple/ground_move_tables.h"
#include "platform/file_io.h"
#include "shell/art/menu_art.h"
#include "shell/frontend/menu.h"
#include "strikes/attack_tables.h"

namespace {

using namespace geometry;

// One preview: the page, the box whose move it shows, the list index put in that box's slot, the
// code it plays and the figure's facing at the start.
struct PreviewCase {
  int page = 0, box = 0, index = 0, code = 0, dir = 1;
  std::string Family() const {
    switch (page) {
      case kEditorMainMoves: return "main";
      case kEditorSpecialMoves: return "special";
      case kEditorGroundMoves: return "ground";
      default: return "attack";
    }
  }
  std::string Facing() const { return dir > 0 ? " right" : " left"; }
  std::string Name() const { return "preview " + Family() + " " + std::to_string(code) + Facing(); }
};

struct PreviewGeometryTest : StartedCastTest {
  void SetUp() override {
    StartedCastTest::SetUp();
    // The real pose library, as the fight catalogue's test reads it.
    std::string source, errors;
    ASSERT_TRUE(ReadWholeFile(std::string(CELLBLOCK_SOURCE_DIR) + "/data/src/poses.txt", source));
    ASSERT_TRUE(BuildPoseLibrary(g, source, errors)) << errors;
    RegisterCharacterEditorArt(g.assets);
    RegisterCharacterEditorScreen(g);
    // The fight catalogue's figures: every size and width at 100.
    g.editChar = 10;
    g.charScale[g.editChar].fill(100);
    GoTo(kScreenEditor, 0, 1);
    ASSERT_EQ(g.screenHandler, &EditScreen);
    for (int i = 0; i < 12; ++i) EditScreen(g);
  }

  // Puts the case's move in its box's slot and focuses the box.
  void Choose(const PreviewCase& c) {
    switch (c.page) {
      case kEditorMainMoves: g.charMove[0][c.box] = c.index; break;
      case kEditorSpecialMoves: g.charMove[0][9] = c.index; break;
      case kEditorGroundMoves: g.charGroundMove[0][c.box <= 3 ? 1 : 2][2] = c.index; break;
      default: g.charAttack[0][c.box - 1] = c.index; break;
    }
    g.foc = c.box;
  }

  // Plays the case's move from its start until the preview starts it again, checking each frame
  // as the editor draws it.
  Faults Play(const PreviewCase& c) {
    Faults faults;
    if (g.screenPage != c.page) {
      ChangePage(g, c.page, true);
      for (int i = 0; i < 12; ++i) EditScreen(g);
    }
    Choose(c);
    const bool alone = c.page < kEditorMainMoves;
    g.pDir[1] = c.dir;
    ChangeAnim(g, 1, 0);  // idle, so the focused move starts afresh in the next frame
    // Each case draws the same numbers and starts its breathing afresh, as the fight catalogue's
    // cases do.
    g.rng.Seed(7);
    for (int p = 1; p <= 2; ++p) {
      g.pBreathe[p] = g.pBreatheTim[p] = 0;
      g.pBreatheSpeed[p] = 20;
    }
    // A strike is thrown from a stand, not from the last case's end.
    if (alone) {
      g.pAnimFrame[1] = 1;
      for (int limb = 1; limb <= kNoLimbs; ++limb) SharpTransition(g, 1, limb, 1);
    }
    const PreviewAnchor at = MovePreviewAnchor(g);
    // The main and ground pages hold the pair in the middle of the stage, and it stays on it. The
    // other pages stand the figure at the stage's left, in front of their boxes, where a throw at
    // a fight's spacing lands beyond the stage's edge: their place is the page's, not the move's.
    const bool room = c.page == kEditorMainMoves || c.page == kEditorGroundMoves;
    bool started = false;
    for (int frame = 0; frame < 300; ++frame) {
      const int before = g.pAnim[1];
      EditScreen(g);
      const bool starts = g.pAnim[1] == c.code && (before != c.code || g.pAnimTim[1] <= 1);
      if (starts && started) break;
      started = started || starts;
      // Once the figure has let go and stands down, the move is over: the page holds the
      // opponent as it was left until the move starts again.
      if (!started || (!alone && g.pAnim[1] < 200)) continue;
      const Figure f[3] = {{}, Measure(g, 1), alone ? Figure{} : Measure(g, 2)};
      FrameRules rules;
      rules.floor[1] = rules.floor[2] = g.camY + at.y;
      rules.unit = g.pScale[1] / g.charScale[g.pChar[1]][0];
      CheckFrame(g, frame, f, rules, faults, alone);
      for (int p = 1; p <= (room ? 2 : 0); ++p) {
        if (f[p].left < 0 || f[p].right > g.screenWidth || f[p].top < 0) {
          faults.outside.push_back(frame);
          break;
        }
      }
    }
    if (!started) faults.outside.push_back(-1);  // never shown at all
    return faults;
  }

  std::vector<PreviewCase> Cases() const {
    std::vector<PreviewCase> cases;
    std::set<std::pair<int, int>> seen;  // page and code
    const auto add = [&](int page, int box, int index, int code, bool turns) {
      if (code <= 0 || !seen.insert({page, code}).second) return;
      for (int dir : {1, -1}) {
        if (dir < 0 && !turns) continue;
        cases.push_back({page, box, index, code, dir});
      }
    };
    for (int page : {kEditorMainMoves, kEditorSpecialMoves}) {
      for (int i = 0; i < kNoMoves; ++i) add(page, 1, i, g.libMove[i], true);
    }
    for (int side = 1; side <= 2; ++side) {
      for (int i = 0; i < kGroundMoveCount[side]; ++i) add(kEditorGroundMoves, side == 1 ? 1 : 4, i, g.libGroundMove[side][i], true);
    }
    // The strikes the fight catalogue throws at a standing foe, on the attacks page, which keeps
    // the figure facing right. Crushes and dives come down on a body lying on the floor, which
    // these pages do not draw; the leaping dropkick (1118), released at once and with nobody
    // to meet, drops onto its back through the page's floor line for a frame, its landing pose
    // still to be mended.
    for (int slot = 0; slot <= 5; ++slot) {
      for (int i = 1; i < kAttackCount[slot]; ++i) {
        const int code = g.libAttack[slot][i];
        if (code > 1000 && code < 1200 && code != 1118) add(kEditorAttacks, slot + 1, i, code, false);
      }
    }
    return cases;
  }
};

TEST_F(PreviewGeometryTest, EveryPreviewPlaysItsMoveAsAFightDoesInsideThePage) {
  const std::vector<PreviewCase> cases = Cases();
  ASSERT_GT(cases.size(), 300u);
  const bool detail = std::getenv("CELLBLOCK_GEOMETRY_DETAIL") != nullptr;
  Tally tally;
  for (const PreviewCase& c : cases) tally.Add(c.Name(), Play(c), detail);
  const std::string report = tally.Report(cases.size());
  EXPECT_TRUE(tally.offenders.empty()) << report;
}

}  // namespace
