#include "animation/sells.h"

#include "animation/animation_codes.h"
#include "characters/pose_tables.h"
#include "shell/game.h"
#include "shell/helpers.h"

namespace {

constexpr int kInjuryHead = 1, kInjuryRibs = 2, kInjuryArm = 3, kInjuryLeg = 4;

// round(random x n): 0..n, both ends half as likely.
int RoundedDraw(Game& g, double n) { return TruncInt(Round(RandomDecimal(g, 0, n))); }

// Whether the stagger point lies on the side the player faces.
bool StaggerAhead(const Game& g, int p) { return (g.pStagger[p] - g.pX[p]) * g.pDir[p] > 0; }

// Lying pains on the back and face down, by the draw r.
constexpr int kBackPoses[] = {54, 54, 58, 58, 59, 61, 62, 63, 65, 66, 67, 60, 864};
constexpr int kFrontPoses[] = {57, 56, 56, 56, 68, 72, 73, 74, 75, 71, 70, 863};
constexpr int kDeadBackPoses[] = {54, 58, 59, 60, 63, 64, 67};
// Upper-body pains while rising or groggy, by r (7 draws its own pose).
constexpr int kGroggyPoses[] = {97, 97, 92, 96, 95, 94, 93};

// The lying draw after the injury and mental-break rules, which fix r.
int LyingDraw(Game& g, int p, int r) {
  const int injury = g.pInjured[p];
  if (injury == kInjuryHead || g.pMental[p] > 0) r = 4;
  if (injury == kInjuryRibs) r = 2;
  if (injury == kInjuryArm) r = 9 + RoundedDraw(g, 1);
  if (injury == kInjuryLeg) r = 5 + RoundedDraw(g, 1);
  return r;
}

template <size_t N>
int PoseAt(const int (&poses)[N], int r) {
  return r >= 0 && r < static_cast<int>(N) ? poses[r] : 0;
}

}  // namespace

int GetSellAnim(Game& g, int p, int guarantee) {
  p = SafePlayer(p);
  const int a = g.pAnim[p];
  int pose = 0;
  const bool rising = a >= kAnimRising && a <= kAnimStraightening;
  const bool drawn = a == kAnimLyingBack || a == kAnimLyingFront || rising;
  if (a == kAnimHurt) {
    const bool ahead = StaggerAhead(g, p);
    if (guarantee == 2) {
      pose = ahead ? 101 : 28;
    } else {
      pose = ahead ? 100 : 29;
    }
  } else if (a == kAnimLyingBack) {
    if (g.pDead[p] > 0) {
      pose = kDeadBackPoses[Rnd(g, 1, 7) - 1];
    } else {
      pose = PoseAt(kBackPoses, LyingDraw(g, p, RoundedDraw(g, 12.0 * guarantee)));
    }
  } else if (a == kAnimLyingFront) {
    pose = PoseAt(kFrontPoses, LyingDraw(g, p, RoundedDraw(g, 11.0 * guarantee)));
  } else if (rising) {
    int r = RoundedDraw(g, 7.0 * guarantee);
    if (g.pInjured[p] == kInjuryHead) r = 7;
    if (g.pMental[p] > 0) r = 2;
    if (g.pInjured[p] == kInjuryRibs) r = 1;
    if (g.pInjured[p] == kInjuryArm) r = 5 + RoundedDraw(g, 1);
    pose = r == 7 ? Rnd(g, 153, 154) : PoseAt(kGroggyPoses, r);
  }
  // A blind player gropes in every drawn sell. Lying, it gropes from the floor: the standing
  // sway drawn as the whole body of a lying state would stand it up where it lies.
  if (drawn && g.pBlind[p] > 0 && g.pDead[p] == 0) {
    pose = a == kAnimLyingBack ? kPoseBlindOnTheBack : a == kAnimLyingFront ? kPoseBlindFaceDown : kPoseBlindOther;
  }
  return pose;
}

void GetSellSet(Game& g, int p) {
  p = SafePlayer(p);
  g.pLeftSell[p] = 0;
  g.pRightSell[p] = 0;
  g.pSell[p] = GetSellAnim(g, p, 10);
  g.pSellTim[p] = 25 + RandomDecimal(g, 0, 50);
  if (g.pSell[p] != 0) return;
  g.pRightSell[p] = GetSellAnim(g, p, 10);
  g.pLeftSell[p] = GetSellAnim(g, p, 10);
  if (RoundedDraw(g, 10) == 0 || g.pInjured[p] == kInjuryHead) g.pLeftSell[p] = kPoseHeadInjury;
  const int left = g.pLeftSell[p], right = g.pRightSell[p];
  if (left == 93 || left == 94) g.pLeftSell[p] = 0;
  if (right == 93 || right == 94 || right == 153 || right == 154) g.pRightSell[p] = 0;
}
