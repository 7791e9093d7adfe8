/*
 * Generates costumes over and over on a seeded roster and checks the properties that must hold
 * whatever the draws give, since no single outcome is fixed. SetUp builds and dresses the whole
 * roster before each test. Tests then change a gender, an option or a slot, call GenerateCostume
 * or ChooseLimbGraphic again, and pass most results to ExpectSound. The trace log is the second
 * witness: it tells a copied costume from one drawn from scratch, so tests that read it depend on
 * it being cleared beforehand.
 */
#include "characters/costume_generation.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "characters/compatibility.h"
#include "characters/costume.h"
#include "characters/garment_colours.h"
#include "characters/hair.h"
#include "characters/roster.h"
#include "platform/headless/game_fixture.h"

namespace {

struct CostumeGenerationTest : GameTest {
  // A full roster of varied characters: gender, age, role, home, a head that suits them, a skin
  // colour, hair and sizes, then their three costumes.
  void SetUp() override {
    g.rng.Seed(2024);
    // Everyone exists before anyone is dressed, because the search for someone to copy reads the
    // gender even of character 0 before treating that draw as nobody.
    for (int c = 0; c <= kMaxChars; ++c) Person(c);
    // The roster fills in order, each character copying only from those before it; the
    // scratch character comes last.
    for (int c : Filling()) {
      // With no_chars equal to c, the search draws from 0 to c and skips c itself, which leaves 1
      // to c - 1, or 0 for nobody. It also makes c the last roster slot for the moment, so each
      // roster character starts out in the civilian suit. Character 0 needs the full count: with
      // no_chars at 0 it would be that last slot itself.
      g.no_chars = c == 0 ? kMaxChars : c;
      for (int coz = 1; coz <= 3; ++coz) GenerateCostume(g, c, coz);
    }
    g.no_chars = kMaxChars;
    // Dressing the roster has logged many lines, and a test must find only those of its own calls.
    platform.traces.clear();
  }

  static std::vector<int> Filling() {
    std::vector<int> order;
    for (int c = 1; c <= kMaxChars; ++c) order.push_back(c);
    order.push_back(0);
    return order;
  }

  void Person(int c) {
    g.charName[c] = "Person " + std::to_string(c);
    g.charGender[c] = g.rng.Below(3) == 0 ? 1 : 0;
    g.charAge[c] = 13 + g.rng.Below(50);
    g.charRole[c] = 1 + g.rng.Below(3);
    g.charHome[c] = g.rng.Below(6);
    for (int limb = 0; limb <= kNoLimbs; ++limb) g.charScale[c][limb] = 85 + g.rng.Below(30);
    for (int coz = 1; coz <= 3; ++coz) {
      for (int slot = 1; slot < kCostumeSlots; ++slot) {
        // Hair, beard and headwear start at 0, meaning none; the other slots start on graphic 1.
        g.charLimb[c][coz][slot] = slot == kSlotHeadwear || slot == kSlotHair || slot == kSlotBeard ? 0 : 1;
        ResetColour(g, c, coz, slot);
      }
    }
    auto& head = g.charLimb[c][1][kHead];
    // Gender and age are set above because both tests depend on them. Generating a costume leaves
    // the head alone, so a head that did not suit would stay for the whole test.
    do {
      head = 1 + g.rng.Below(103);
    } while (!GenderCompatible(g, c, 1, kHead) || !AgeCompatible(g, c, 1, kHead));
    const double skin = g.rng.Below(4) == 0 ? 0.6 : 1;
    g.charR[c][1][kHead] = skin;
    g.charG[c][1][kHead] = skin;
    g.charB[c][1][kHead] = skin;
    GenerateHair(g, c, 1, 1);
    // The copy carries the head's colour along with its graphic, so all three costumes show the
    // same skin.
    for (int coz = 2; coz <= 3; ++coz) CopyLimb(g, c, 1, kHead, coz, kHead, 0, 0);
  }

  // What every generated costume must hold, whatever its draws.
  void ExpectSound(int c, int coz) {
    SCOPED_TRACE(testing::Message() << "character " << c << " costume " << coz);
    // This is a reference, so it shows what CheckHeadwear does further down; the hair and headwear
    // to compare against are therefore saved by value first.
    auto& look = g.charLimb[c][coz];
    EXPECT_EQ(CostumePasses(g, c, coz), 1) << "body " << look[kBody] << " hips " << look[kHips] << " arm "
                                           << look[kRightBicep] << "/" << look[kRightForearm] << "/"
                                           << look[kRightHand] << " leg " << look[kRightThigh] << "/"
                                           << look[kRightFoot];
    if (coz == kRoleInmate) {
      EXPECT_EQ(RoleCompatible(g, c, coz, kSlotHeadwear), 1) << look[kSlotHeadwear];
    }
    // The mirror rule.
    for (int right : {kRightBicep, kRightForearm, kRightHand}) EXPECT_EQ(look[right + 3], look[right]);
    // CopyLimb turns right thigh 13 into left thigh 6 and 14 into 5. Other thighs, and the feet,
    // are mirrored unchanged.
    const int thigh = look[kRightThigh];
    EXPECT_EQ(look[kLeftThigh], thigh == 13 ? 6 : thigh == 14 ? 5 : thigh);
    EXPECT_EQ(look[kLeftFoot], look[kRightFoot]);
    // The headwear rule: checking again changes nothing.
    const int hair = look[kSlotHair], headwear = look[kSlotHeadwear];
    CheckHeadwear(g, c, coz);
    EXPECT_EQ(look[kSlotHair], hair);
    EXPECT_EQ(look[kSlotHeadwear], headwear);
    // The colour pass settles at once.
    const auto r = g.charR[c][coz], gr = g.charG[c][coz], b = g.charB[c][coz];
    // The first pass may still change colours, as special uniforms are put on after generation's
    // own pass. Only a second pass that differs from the first is a failure.
    ConsistentCostumeColours(g, c, coz);
    const auto r1 = g.charR[c][coz], g1 = g.charG[c][coz], b1 = g.charB[c][coz];
    ConsistentCostumeColours(g, c, coz);
    EXPECT_EQ(g.charR[c][coz], r1);
    EXPECT_EQ(g.charG[c][coz], g1);
    EXPECT_EQ(g.charB[c][coz], b1);
    // Put the generated colours back, so that checking a costume does not alter what later draws
    // copy.
    g.charR[c][coz] = r;
    g.charG[c][coz] = gr;
    g.charB[c][coz] = b;
  }

  int Draw(int n) { return g.rng.Below(n); }
};

TEST_F(CostumeGenerationTest, EveryGeneratedCostumePassesItsTests) {
  for (int c = 0; c <= kMaxChars; ++c) {
    for (int coz = 1; coz <= 3; ++coz) ExpectSound(c, coz);
  }
  // Redressing goes on from the state the earlier rounds left, character 0 included, with the
  // three costumes taking 1000 turns each.
  for (int i = 0; i < 3000; ++i) {
    const int c = Draw(kMaxChars + 1);
    const int coz = 1 + i % 3;
    GenerateCostume(g, c, coz);
    ExpectSound(c, coz);
    platform.traces.clear();
    // Stop at the first unsound costume, as later ones may copy it and repeat the failure.
    if (HasFailure()) break;
  }
}

TEST_F(CostumeGenerationTest, UniformOptionDecidesEveryWardensUniform) {
  // Options 7 and 8 share body 56, so only the headwear, 22 or 21, tells those two uniforms apart.
  struct Case {
    int option;
    std::set<int> bodies;
    int headwear;  // -1 any
  } cases[] = {{1, {25, 41}, -1}, {2, {25, 28}, -1}, {3, {43}, -1}, {4, {43}, -1}, {5, {44, 45}, -1},
               {6, {46}, -1},     {7, {56}, 22},     {8, {56}, 21}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    g.optUniforms = c.option;
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
      const int chr = 1 + Draw(kMaxChars);
      GenerateCostume(g, chr, kRoleWarden);
      const auto& look = g.charLimb[chr][kRoleWarden];
      seen.insert(look[kBody]);
      if (c.headwear >= 0) {
        EXPECT_EQ(look[kSlotHeadwear], c.headwear);
      }
      if (c.headwear >= 0) {
        EXPECT_EQ(look[kSlotHair], 0);
      }
      ExpectSound(chr, kRoleWarden);
      platform.traces.clear();
      if (HasFailure()) return;
    }
    // Equality works both ways: no foreign body turned up, and each permitted one was drawn at
    // least once in the 300 rounds.
    EXPECT_EQ(seen, c.bodies);
  }
  // The dark-blue uniform: a blue-grey shirt over blue trousers.
  g.optUniforms = 4;
  GenerateCostume(g, 3, kRoleWarden);
  // WardenColours paints the hips and copies their colour to the shorts, so 1.75 in both shows
  // that the later colour pass kept it.
  EXPECT_EQ(g.charR[3][3][kSlotShirt], 0.7);
  EXPECT_EQ(g.charB[3][3][kHips], 1.75);
  EXPECT_EQ(g.charB[3][3][kSlotShorts], 1.75);
}

TEST_F(CostumeGenerationTest, MixedUniformsNeverDrawTheRobot) {
  int judges = 0;
  for (int i = 0; i < 3000; ++i) {
    const int chr = 1 + Draw(kMaxChars);
    GenerateCostume(g, chr, kRoleWarden);
    const auto& look = g.charLimb[chr][kRoleWarden];
    // DrawUniformStyle reaches the robot style only through the option, which is not set here.
    EXPECT_NE(look[kSlotHeadwear], 21);
    if (look[kSlotHeadwear] == 22) ++judges;
    platform.traces.clear();
  }
  // Rnd(0, 100) <= 1 comes 1.5 times in 100.
  EXPECT_GT(judges, 15);
  // That makes about 45 in 3000 rounds, so the limits leave wide room on both sides.
  EXPECT_LT(judges, 90);
}

TEST_F(CostumeGenerationTest, LastRosterSlotWearsTheSuitAsACivilian) {
  for (int i = 0; i < 50; ++i) {
    // The suit goes on after the clothes are copied or drawn, so the result is the same by either
    // route.
    GenerateCostume(g, kMaxChars, kRoleCivilian);
    const auto& look = g.charLimb[kMaxChars][kRoleCivilian];
    EXPECT_EQ(look[kBody], 31);
    EXPECT_EQ(look[kHips], 8);
    EXPECT_EQ(look[kLeftFoot], 21);
    EXPECT_TRUE(look[kSlotHeadwear] == 0 || look[kSlotHeadwear] == 4 || look[kSlotHeadwear] == 7);
  }
  // While the roster is still being filled the last slot is another one.
  g.no_chars = 60;
  std::set<int> bodies;
  for (int i = 0; i < 50; ++i) {
    GenerateCostume(g, kMaxChars, kRoleCivilian);
    bodies.insert(g.charLimb[kMaxChars][kRoleCivilian][kBody]);
  }
  // A second body is enough to show that the suit is no longer forced on this slot.
  EXPECT_GT(bodies.size(), 1u);
}

TEST_F(CostumeGenerationTest, CivilianClothesCopiedFromAnotherKeepTheWearersFace) {
  const int c = 20;
  const auto before = g.charLimb[c][kRoleCivilian];
  const double skin = g.charR[c][kRoleCivilian][kHead];
  int copies = 0;
  for (int i = 0; i < 200; ++i) {
    // Cleared before the call, not after, because the lines of this one generation decide below
    // whether it copied.
    platform.traces.clear();
    GenerateCostume(g, c, kRoleCivilian);
    const auto& look = g.charLimb[c][kRoleCivilian];
    EXPECT_EQ(look[kHead], before[kHead]);
    EXPECT_EQ(g.charR[c][kRoleCivilian][kHead], skin);
    EXPECT_EQ(look[kSlotBeard], before[kSlotBeard]);
    // Only headwear that takes the hair's place may clear it.
    if (look[kSlotHair] != before[kSlotHair]) {
      EXPECT_EQ(look[kSlotHair], 0);
      EXPECT_TRUE(look[kSlotHeadwear] == 14 || look[kSlotHeadwear] == 21 || look[kSlotHeadwear] == 22);
    }
    bool copied = false;
    for (const std::string& line : platform.traces) copied = copied || line.rfind("Copying ", 0) == 0;
    // A copy dresses nothing from scratch.
    EXPECT_EQ(copied, !platform.HasTrace("Creating body"));
    if (copied) ++copies;
    ExpectSound(c, kRoleCivilian);
  }
  // Drawing from scratch happens only when the search lands on 0 or runs out of draws, so well
  // over half the rounds should copy.
  EXPECT_GT(copies, 100);
}

TEST_F(CostumeGenerationTest, CivilianClothesThatWouldNotSuitTheWearerAreNotCopied) {
  // Every other character is a man in body 21, a cut that fitting to a woman leaves as it is.
  const int look[] = {0, 3, 21, 1, 2, 1, 2, 1, 1, 1, 1, 1, 1, 1};
  for (int c = 0; c <= kMaxChars; ++c) {
    g.charGender[c] = 0;
    for (int slot = 1; slot <= kNoLimbs; ++slot) {
      // The array is indexed by slot: hips 3, body 21, thighs 2, feet 1 and arms 1. Heads are left
      // alone, as copying without appearance does not touch them.
      if (slot != kHead) g.charLimb[c][kRoleCivilian][slot] = look[slot];
    }
  }
  // The outfit is sound on a man, so a refusal further down comes from the wearer and not from
  // pieces that clash.
  ASSERT_EQ(CostumePasses(g, 1, kRoleCivilian), 1);
  g.charGender[5] = 1;
  g.charAge[5] = 30;
  for (int i = 0; i < 20; ++i) {
    GenerateCostume(g, 5, kRoleCivilian);
    // Body 21 must be refused on both routes: CopyIdolCostume undoes the copy when CostumePasses
    // fails, and the body loop's gender test turns the same graphic down.
    EXPECT_NE(g.charLimb[5][kRoleCivilian][kBody], 21);
    ExpectSound(5, kRoleCivilian);
    platform.traces.clear();
  }
}

TEST_F(CostumeGenerationTest, TracesTellTheSteps) {
  g.charGender[5] = 1;
  g.charRole[5] = 3;
  // A warden's costume is never copied from another character, so the steps of drawing from
  // scratch are sure to be logged.
  GenerateCostume(g, 5, 3);
  int at = 0;
  for (const char* line : {"Generating gender1 role3 at slot5 (3)", "Creating body", "Creating hips",
                           "Creating arms (8)", "Creating arms (9)", "Creating arms (10)", "Creating legs (4)",
                           "Creating legs (5)", "Skinning new costume"}) {
    // Each search starts from the previous hit, which checks the order of the lines as well as
    // their presence.
    at = platform.TraceIndex(line, at);
    EXPECT_GE(at, 0) << line;
    if (at < 0) return;
  }
}

TEST_F(CostumeGenerationTest, ScratchCharacterGetsNoSkinColourOrBuildPass) {
  for (int slot = 1; slot < kCostumeSlots; ++slot) {
    g.charR[0][1][slot] = 0.5;
    g.charG[0][1][slot] = 0.5;
    g.charB[0][1][slot] = 0.5;
  }
  // 140 lies outside the 85 to 114 that Person hands out, so a build pass could hardly leave it
  // unnoticed.
  g.charScale[0][kHips] = 140;
  GenerateCostume(g, 0, 1);
  EXPECT_FALSE(platform.HasTrace("Skinning new costume"));
  EXPECT_EQ(g.charScale[0][kHips], 140);
  // Dressing an inmate colours only cuffs, gloves and shoes; the left thigh takes its 0.5 from the
  // right one.
  for (int limb : {+kBody, +kRightBicep, +kLeftThigh}) EXPECT_EQ(g.charR[0][1][limb], 0.5) << limb;
}

TEST_F(CostumeGenerationTest, DrawLoopsEndEvenWhenNothingFits) {
  const int c = 30;
  // An inmate's body 47 takes only biceps 9 and 10, which no inmate may wear.
  g.charLimb[c][kRoleInmate][kBody] = 47;
  const int bicep = ChooseLimbGraphic(g, c, kRoleInmate, kRightBicep, 1);
  EXPECT_TRUE(bicep >= 1 && bicep <= 17);
  // The fallback writes each candidate into the slot to test it, so the slot must end on the
  // returned graphic and not on the last one tried.
  EXPECT_EQ(g.charLimb[c][kRoleInmate][kRightBicep], bicep);
  // A man's hips 1 take only the bare thigh 1, which his draws seldom keep: he still gets it.
  g.charGender[c] = 0;
  for (int i = 0; i < 20; ++i) {
    g.charLimb[c][kRoleCivilian][kHips] = 1;
    // Bicep 8 and forearm 8 count as covered arms, which switches on the last two refusals of bare
    // thighs in DrawThigh. The fallback over 1 to 22 then has to find thigh 1.
    g.charLimb[c][kRoleCivilian][kRightBicep] = 8;
    g.charLimb[c][kRoleCivilian][kRightForearm] = 8;
    EXPECT_EQ(ChooseLimbGraphic(g, c, kRoleCivilian, kRightThigh, 1), 1);
  }
}

}  // namespace
