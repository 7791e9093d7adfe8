#include "characters/uniforms.h"

#include "characters/costume.h"
#include "shell/game.h"
#include "shell/helpers.h"

namespace {

constexpr int kWidestLimb = 130;    // a gain stops once a limb is this wide
constexpr int kNarrowestLimb = 70;  // a loss stops once a limb is this narrow

// Puts a graphic in one slot.
void SetLimb(Game& g, int chr, int coz, int slot, int graphic) { g.charLimb[chr][coz][slot] = graphic; }

// The left arm and leg put on what the right ones wear, value and colour.
void MirrorLeftSide(Game& g, int chr, int coz) {
  for (int right : {kRightBicep, kRightForearm, kRightHand}) {
    CopyLimb(g, chr, coz, right, coz, right + 3, 0, 0);
  }
  CopyLimb(g, chr, coz, kRightThigh, coz, kLeftThigh, 0, 0);
  CopyLimb(g, chr, coz, kRightFoot, coz, kLeftFoot, 0, 0);
}

// Armour sits over the body: the chest stands out past the hips and the arms past the chest.
void BuildUpForArmour(Game& g, int chr) {
  auto& scale = g.charScale[chr];
  if (scale[kBody] < scale[kHips] + 5) scale[kBody] = scale[kHips] + 5;
  if (scale[kRightBicep] < scale[kBody] + 5) {
    scale[kRightBicep] = scale[kBody] + 5;
    scale[kLeftBicep] = scale[kBody] + 5;
  }
}

// The robot's paints by colour number; number 0 stands for every number of 0 or below.
struct Paint {
  double r, g, b;
};
constexpr Paint kRobotPaints[] = {
    {1, 1, 1},       {1.3, 1.3, 1.3}, {1.5, 1.25, 0.5}, {1.1, 0.5, 0.5},   {0.75, 1.25, 0.75},
    {0.9, 0.9, 1.2}, {1.25, 1, 1.25}, {0.5, 0.5, 0.5},  {0.25, 0.25, 0.25},
};
constexpr int kRobotPaintCount = 9;

}  // namespace

void ChangeWeight(Game& g, int chr, int step, int part) {
  auto& scale = g.charScale[chr];
  const bool gain = step > 0;
  for (int limb = 1; limb <= kNoLimbs; ++limb) {
    if (limb == kHead) continue;
    const bool bicep = limb == kRightBicep || limb == kLeftBicep;
    const bool arm = limb >= kRightBicep;
    const bool leg = limb == kHips || (limb >= kRightThigh && limb <= kLeftFoot);
    if (part == kWeightArms) {
      if (!arm) continue;
      if (gain && !bicep && Rnd(g, 0, 1) == 0) continue;
    } else if (part == kWeightUpper && gain) {
      // Building up the chest works the biceps every time and the rest of the trunk and arms
      // only now and then.
      if (leg) continue;
      if (!bicep && Rnd(g, 0, 1) == 0) continue;
    }
    if (gain && scale[limb] >= kWidestLimb) continue;
    if (step < 0 && scale[limb] <= kNarrowestLimb) continue;
    scale[limb] += step;
  }
  for (int right : {kRightBicep, kRightForearm, kRightHand}) scale[right + 3] = scale[right];
  scale[kLeftThigh] = scale[kRightThigh];
  scale[kLeftFoot] = scale[kRightFoot];
}

void WearSuit(Game& g, int chr, int coz) {
  auto& headwear = g.charLimb[chr][coz][kSlotHeadwear];
  if (headwear != 4 && headwear != 7) headwear = 0;
  SetLimb(g, chr, coz, kHips, 8);
  ResetColour(g, chr, coz, kHips);
  SetLimb(g, chr, coz, kBody, 31);
  CopyColour(g, chr, coz, kHips, kSlotShirt);
  SetLimb(g, chr, coz, kRightBicep, 8);
  CopyColour(g, chr, coz, kSlotShirt, kRightBicep);
  SetLimb(g, chr, coz, kRightForearm, 12);
  CopyColour(g, chr, coz, kRightBicep, kRightForearm);
  CopyColour(g, chr, coz, kRightBicep, kSlotCuff);
  SetLimb(g, chr, coz, kRightHand, 1);
  SetLimb(g, chr, coz, kRightThigh, 6);
  CopyColour(g, chr, coz, kHips, kRightThigh);
  SetLimb(g, chr, coz, kRightFoot, 21);
  CopyColour(g, chr, coz, kRightThigh, kRightFoot);
  CopyColour(g, chr, coz, kRightFoot, kSlotShoe);
  MirrorLeftSide(g, chr, coz);
}

void WearJudgeUniform(Game& g, int chr, int coz) {
  SetLimb(g, chr, coz, kSlotHeadwear, 22);
  SetColour(g, chr, coz, kSlotHeadwear, 1, 1, 1);
  // The helmet covers the head whole.
  SetLimb(g, chr, coz, kSlotHair, 0);
  SetLimb(g, chr, coz, kBody, 56);
  SetColour(g, chr, coz, kBody, 1.65, 1.2, 0.25);
  // The armour body only ever goes with its own arm pieces (bicep 12, forearm 14) and its own
  // hips (17, with thigh 19 and foot 33): with any other piece a warden's uniform would be
  // refused by the fit and role rules.
  SetLimb(g, chr, coz, kRightBicep, 12);
  SetColour(g, chr, coz, kRightBicep, 0.3, 0.2, 0.3);
  SetColour(g, chr, coz, kSlotSleeve, 1, 0.8, 0.1);
  SetLimb(g, chr, coz, kRightForearm, 14);
  CopyColour(g, chr, coz, kRightBicep, kRightForearm);
  SetColour(g, chr, coz, kSlotCuff, 0.1, 0.4, 0.1);
  SetLimb(g, chr, coz, kRightHand, 5);
  CopyColour(g, chr, coz, kSlotCuff, kRightHand);
  SetLimb(g, chr, coz, kHips, 17);
  SetColour(g, chr, coz, kHips, 1, 0.75, 1);
  SetLimb(g, chr, coz, kRightThigh, 19);
  CopyColour(g, chr, coz, kHips, kRightThigh);
  SetLimb(g, chr, coz, kRightFoot, 33);
  CopyColour(g, chr, coz, kRightThigh, kRightFoot);
  CopyColour(g, chr, coz, kRightHand, kSlotShoe);
  MirrorLeftSide(g, chr, coz);
  BuildUpForArmour(g, chr);
}

void WearRobotUniform(Game& g, int chr, int coz, int colour) {
  SetLimb(g, chr, coz, kSlotHeadwear, 21);
  SetLimb(g, chr, coz, kSlotHair, 0);
  SetLimb(g, chr, coz, kBody, 56);
  SetLimb(g, chr, coz, kRightBicep, 12);
  SetLimb(g, chr, coz, kRightForearm, 14);
  SetLimb(g, chr, coz, kRightHand, 5);
  SetLimb(g, chr, coz, kHips, 17);
  SetLimb(g, chr, coz, kRightThigh, 19);
  SetLimb(g, chr, coz, kRightFoot, 33);
  if (colour < kRobotPaintCount) {
    const Paint& p = kRobotPaints[colour < 0 ? 0 : colour];
    SetColour(g, chr, coz, kBody, p.r, p.g, p.b);
  }
  // One paint all over, but the face stays the wearer's own.
  CopyColour(g, chr, coz, kBody, kHips);
  for (int limb = kRightThigh; limb <= kNoLimbs; ++limb) CopyColour(g, chr, coz, kBody, limb);
  CopyColour(g, chr, coz, kBody, kSlotHeadwear);
  MirrorLeftSide(g, chr, coz);
  BuildUpForArmour(g, chr);
}
