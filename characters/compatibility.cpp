/*
 * Judges whether the graphic stored in one slot of a character's costume is plausible, using
 * tables of number runs. Three tests weigh a piece alone, against the costume's role, the wearer's
 * gender and the wearer's age. Fits instead compares it with the garment it hangs from: bicep and
 * hips with the body, thigh with the hips, forearm with the bicep, foot with the thigh. Parents
 * are read from the same costume, so a caller must store the parent before asking about the child.
 * CostumePasses chains these tests, and DrawEligible draws among the values a caller's predicate
 * accepts.
 */
#include "characters/compatibility.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "characters/costume.h"
#include "characters/roster.h"
#include "characters/skin_and_shape.h"
#include "shell/game.h"
#include "shell/screen_codes.h"
#include "shell/trace.h"

namespace {

constexpr int kFemale = 1;

// An inclusive run of graphic numbers.
struct Span {
  // Both ends count, so a single graphic is written with lo equal to hi, as in {49, 49}.
  int lo, hi;
};

// Whether v lies in one of the runs.
bool In(int v, std::initializer_list<Span> spans) {
  for (const Span& s : spans) {
    if (v >= s.lo && v <= s.hi) return true;
  }
  return false;
}

// Which limb a slot is, either side.
bool IsThigh(int slot) { return slot == kRightThigh || slot == kLeftThigh; }
bool IsFoot(int slot) { return slot == kRightFoot || slot == kLeftFoot; }
bool IsBicep(int slot) { return slot == kRightBicep || slot == kLeftBicep; }
bool IsForearm(int slot) { return slot == kRightForearm || slot == kLeftForearm; }
bool IsHand(int slot) { return slot == kRightHand || slot == kLeftHand; }

// The heads drawn as women's faces.
bool FemaleHead(int head) {
  // Heads 82 and 83 are left out. GenderCompatible adds them for women, and men pass because they
  // are not in this set, so both genders may have them.
  return In(head, {{21, 22}, {32, 32}, {40, 41}, {44, 45}, {53, 61}, {64, 64}, {70, 71}, {74, 74},
                   {78, 81}, {92, 96}});
}

// The hairstyles cut for women.
bool FemaleHair(int h) {
  return In(h, {{39, 100}, {106, 108}, {111, 120}, {124, 126}, {128, 130}, {133, 138}, {140, 140}});
}

// The hairstyles that suit either gender.
bool SharedHair(int h) {
  // Consulted for women alone. Men get these styles because FemaleHair does not hold them, so a
  // number put in both lists would be refused to men.
  return In(h, {{121, 121}, {123, 123}, {127, 127}, {131, 132}, {142, 145}, {148, 148}, {150, 150}});
}

// What the prison clothes may hold in a slot.
int InmateRole(int slot, int v) {
  // Body, hips, thighs and feet are lists of what is allowed, so a new graphic is refused here
  // until it is added.
  if (slot == kBody) return In(v, {{0, 25}, {36, 38}, {49, 49}, {57, 58}});
  if (slot == kHips) return In(v, {{3, 3}, {5, 5}, {7, 7}, {15, 15}});
  if (IsThigh(slot)) return In(v, {{2, 2}, {5, 5}, {7, 7}, {14, 14}, {21, 21}});
  if (IsFoot(slot)) return In(v, {{1, 1}, {3, 9}, {11, 11}, {14, 15}, {18, 19}, {30, 31}, {34, 34}});
  // From here on the lists name what is refused, so a new graphic passes unless it is added. Bicep
  // 0 passes too and is left for BicepFits to refuse.
  if (IsBicep(slot)) return !In(v, {{8, 10}, {12, 16}});
  if (IsForearm(slot)) return !In(v, {{9, 9}, {15, 15}});
  // The robot and judge helmets, and the hats of office, are no inmate's.
  if (slot == kSlotHeadwear) return !In(v, {{3, 3}, {13, 14}, {17, 18}, {21, 22}});
  return 1;
}

// What the warden uniform may hold in a slot.
int WardenRole(int slot, int v) {
  if (slot == kBody) return In(v, {{25, 25}, {28, 28}, {41, 41}, {43, 46}, {56, 56}});
  if (slot == kHips) return In(v, {{6, 6}, {8, 8}, {12, 12}, {17, 17}});
  if (IsThigh(slot)) return In(v, {{6, 6}, {8, 8}, {11, 11}, {18, 19}});
  if (IsFoot(slot)) return In(v, {{3, 9}, {13, 13}, {17, 17}, {21, 21}, {25, 26}, {32, 34}});
  if (IsBicep(slot)) return !In(v, {{0, 3}, {11, 11}});
  if (IsForearm(slot) || IsHand(slot)) return !In(v, {{2, 2}, {4, 4}});
  return 1;
}

// Whether a bicep fits under the body: sleeves must match the shirt's cut.
bool BicepFits(int bicep, int body, bool editor) {
  // The rules below mostly exclude particular pairs, so without this range check a number such as
  // 18 would pass under body 30.
  if (!In(bicep, {{1, 17}})) return false;
  if (bicep == 11 && !In(body, {{23, 23}, {38, 38}, {40, 40}, {43, 45}, {56, 56}})) return false;
  const bool tubeBicep = bicep == 9 || bicep == 10;
  const bool tubeBody = body == 46 || body == 47;
  // The demand runs both ways, in the editor as well: body 46 refuses bicep 1, and body 20 refuses
  // bicep 9.
  if (tubeBicep != tubeBody) return false;
  // Leaves biceps 1, 2, 3 and 17 for the low bodies, which also keeps bicep 12 off them in the
  // editor.
  if (body <= 16 && !In(bicep, {{1, 3}, {17, 17}})) return false;
  // Outside the editor the armour body and its arm piece only ever come together.
  if (!editor && (body == 56) != (bicep == 12)) return false;
  // The two body lists share no number and refuse opposite sleeves: body 26 takes bicep 5 but not
  // 4, while body 25 takes 4 but not 5. Bodies in neither list, such as 30 to 34, are not limited
  // by either rule.
  const bool plainSleeved = In(body, {{26, 26}, {35, 35}, {43, 43}, {48, 50}, {52, 52}, {54, 54}, {58, 58}});
  if (plainSleeved && In(bicep, {{4, 4}, {6, 6}, {13, 13}, {15, 15}})) return false;
  const bool shortSleeved = In(body, {{17, 25}, {27, 29}, {36, 36}, {38, 38}, {40, 42}, {44, 45}, {51, 51},
                                      {53, 53}, {55, 55}, {57, 57}});
  if (shortSleeved && In(bicep, {{5, 5}, {7, 8}, {14, 14}, {16, 16}})) return false;
  return true;
}

// Whether a forearm continues the sleeve of the bicep above it.
bool ForearmFitsBicep(int forearm, int bicep) {
  switch (bicep) {
    case 6: return In(forearm, {{5, 5}, {7, 7}, {11, 11}, {13, 13}, {15, 15}});
    case 7: case 8: return In(forearm, {{6, 6}, {8, 8}, {10, 10}, {12, 12}});
    case 10: return forearm == 9;
    case 11: return In(forearm, {{5, 5}, {7, 7}, {11, 11}, {15, 15}});
    case 12: return forearm == 14;
    case 15: return In(forearm, {{5, 5}, {7, 7}, {11, 11}});
    case 16: return In(forearm, {{6, 6}, {8, 8}, {10, 10}});
    // Biceps without a case of their own land here, 9 among them, so forearm 9 goes with bicep 10
    // alone.
    default: return In(forearm, {{1, 4}, {16, 17}});
  }
}

// Whether the hips go with the body.
bool HipsFit(int hips, int body, bool editor) {
  if (!In(hips, {{0, 17}})) return false;
  if (hips <= 2 && !In(body, {{0, 7}, {17, 17}})) return false;
  // Each pairing is checked in both directions: body 46 with hips 3 fails, and so does body 20
  // with hips 12.
  if (!editor && ((body == 56) != (hips == 17) || (body == 46) != (hips == 12))) return false;
  return true;
}

// Whether a thigh continues the trousers of the hips.
bool ThighFitsHips(int thigh, int hips) {
  switch (hips) {
    case 0: case 1: case 2: return thigh == 1;
    case 3: case 7: return In(thigh, {{2, 2}, {5, 5}, {17, 17}, {21, 21}});
    case 4: case 8: return In(thigh, {{3, 3}, {6, 6}, {18, 18}, {22, 22}});
    case 5: return thigh == 7;
    case 6: return thigh == 8;
    case 9: case 10: return In(thigh, {{4, 4}, {9, 9}, {16, 16}, {20, 20}});
    case 11: return thigh == 10;
    case 12: return thigh == 11;
    case 13: return thigh == 12;
    case 14: return thigh == 13;
    case 15: return thigh == 14;
    case 16: return thigh == 15;
    case 17: return thigh == 19;
    default: return false;
  }
}

// Whether a foot continues the trouser leg of the thigh above it.
bool FootFitsThigh(int foot, int thigh) {
  // Thighs in these runs never reach the switch, which covers 5 to 14 and 19. Together they span 1
  // to 22, and any other thigh is refused.
  if (In(thigh, {{1, 4}, {15, 18}, {20, 22}})) return In(foot, {{1, 9}, {34, 34}});
  switch (thigh) {
    case 5: case 14: return In(foot, {{10, 11}, {18, 19}, {30, 31}});
    case 6: case 13: return In(foot, {{12, 13}, {20, 21}, {29, 29}, {32, 32}});
    case 7: return In(foot, {{14, 15}});
    case 8: return In(foot, {{16, 17}});
    case 9: return In(foot, {{22, 23}});
    case 10: return foot == 24;
    case 11: return In(foot, {{25, 26}});
    case 12: return In(foot, {{27, 28}});
    case 19: return foot == 33;
    default: return false;
  }
}

// The fit of the piece in `slot` on its parent; `parent` gets the parent graphic read last.
bool Fits(const Game& g, int chr, int coz, int slot, int& parent) {
  const auto& look = g.charLimb[chr][coz];
  const int v = look[slot];
  const int body = look[kBody];
  const bool editor = g.screen == kScreenEditor;
  parent = 0;
  if (IsBicep(slot)) {
    parent = body;
    return BicepFits(v, body, editor);
  }
  if (IsForearm(slot)) {
    // Relies on a forearm's slot number being one above that of the bicep on the same side;
    // renumbering the slots would compare the wrong pieces.
    parent = look[slot - 1];
    bool ok = ForearmFitsBicep(v, parent);
    // These two forearms must suit the body as well. Forearm 12 on bicep 7 passes under body 23
    // and fails under 25. The parent becomes the body even when the bicep had already refused.
    if (v == 12 || v == 13) {
      parent = body;
      ok = ok && In(body, {{23, 23}, {30, 34}, {37, 40}});
    }
    return ok;
  }
  if (slot == kHips) {
    parent = body;
    return HipsFit(v, body, editor);
  }
  if (IsThigh(slot)) {
    parent = look[kHips];
    return ThighFitsHips(v, parent);
  }
  if (IsFoot(slot)) {
    // The same numbering rule as for forearms: the thigh of the same side sits one slot below the
    // foot.
    parent = look[slot - 1];
    return FootFitsThigh(v, parent);
  }
  // Slots without a fit rule, such as hands, head and the body itself, always pass.
  return true;
}

}  // namespace

int RoleCompatible(Game& g, int chr, int coz, int slot) {
  const int v = g.charLimb[chr][coz][slot];
  // The costume index itself selects the role, so body 28 passes in the warden's costume and fails
  // in the inmate's.
  if (coz == kRoleInmate) return InmateRole(slot, v);
  if (coz == kRoleWarden) return WardenRole(slot, v);
  return 1;
}

int GenderCompatible(Game& g, int chr, int coz, int slot) {
  const int v = g.charLimb[chr][coz][slot];
  const bool woman = g.charGender[chr] == kFemale;
  if (slot == kBody) {
    // Women are judged by this list and men by BodyShape, so a new body graphic has to be settled
    // in both places.
    if (woman) return !In(v, {{0, 5}, {10, 16}, {19, 24}, {26, 27}, {35, 36}, {49, 49}, {57, 58}});
    return BodyShape(v) != kShapeFemale;
  }
  if (IsThigh(slot)) return woman || !In(v, {{16, 18}});
  if (IsFoot(slot)) return woman || v != 34;
  if (slot == kHead) return woman ? (FemaleHead(v) || v == 82 || v == 83) : !FemaleHead(v);
  if (slot == kSlotHair) {
    // Styles 43, 44, 69 and 70 lie inside the female run 39 to 100, so men are refused them, and
    // this exclusion refuses them to women too.
    if (woman) return (FemaleHair(v) && !In(v, {{43, 44}, {69, 70}})) || SharedHair(v);
    return !FemaleHair(v);
  }
  return 1;
}

int AgeCompatible(Game& g, int chr, int coz, int slot) {
  if (g.charAge[chr] >= kAdultAge) return 1;
  const int v = g.charLimb[chr][coz][slot];
  if (slot == kHead) {
    return !In(v, {{4, 6}, {8, 10}, {13, 13}, {18, 18}, {26, 26}, {28, 28}, {30, 30}, {35, 35}, {49, 51},
                   {60, 61}, {73, 73}, {80, 81}});
  }
  // Style 0 is refused, so a minor whose hair CheckHeadwear has cleared fails this test.
  if (slot == kSlotHair) return !In(v, {{0, 0}, {3, 6}, {41, 44}, {69, 70}, {149, 149}});
  if (slot == kBody) return !In(v, {{2, 3}, {14, 15}});
  return 1;
}

int CostumeCompatible(Game& g, int chr, int coz, int slot) {
  int parent = 0;
  if (Fits(g, chr, coz, slot, parent)) return 1;
  Trace(g, "Body part " + std::to_string(g.charLimb[chr][coz][slot]) + " not compatible with parent " +
               std::to_string(parent) + " limb=" + std::to_string(slot) + " char=" + std::to_string(chr));
  return 0;
}

int CostumeFits(const Game& g, int chr, int coz, int slot) {
  int parent = 0;
  return Fits(g, chr, coz, slot, parent) ? 1 : 0;
}

int CostumePasses(Game& g, int chr, int coz) {
  // The body comes without a fit test, since it is the piece the others hang from.
  if (!RoleCompatible(g, chr, coz, kBody) || !GenderCompatible(g, chr, coz, kBody) ||
      !AgeCompatible(g, chr, coz, kBody)) {
    return 0;
  }
  // Left limbs, head, hair and headwear are not examined, so a pass says nothing about them.
  for (int slot : {kHips, kRightBicep, kRightForearm, kRightHand}) {
    if (!RoleCompatible(g, chr, coz, slot) || !CostumeFits(g, chr, coz, slot)) return 0;
  }
  // The legs also get the gender test, which has rules for thighs and feet but none for hips or
  // arms.
  for (int slot : {kRightThigh, kRightFoot}) {
    if (!RoleCompatible(g, chr, coz, slot) || !CostumeFits(g, chr, coz, slot) ||
        !GenderCompatible(g, chr, coz, slot)) {
      return 0;
    }
  }
  return 1;
}

int DrawEligible(Game& g, int lo, int hi, int fallback, const std::function<bool(int)>& eligible) {
  std::vector<int> candidates;
  for (int v = lo; v <= hi; ++v) {
    // A predicate that stores v in a slot to run the tests leaves hi there at the end, so its
    // caller has to store the returned value itself.
    if (eligible(v)) candidates.push_back(v);
  }
  // Also the way out when lo is above hi. It must precede the draw, which needs at least one
  // candidate.
  if (candidates.empty()) return fallback;
  return candidates[g.rng.Below(static_cast<int>(candidates.size()))];
}
