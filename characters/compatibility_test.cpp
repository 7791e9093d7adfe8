/*
 * Checks the compatibility tests against expected values written out separately from the rules.
 * Each case stores graphics, and where needed a gender, an age or a screen, straight into the game
 * state of one character and then compares the answer with a table or a formula. Where the value
 * range is small the tests sweep all of it, so a wrongly accepted graphic fails as surely as a
 * wrongly refused one. The later tests cover the trace lines a refused fit writes and the fallback
 * draw.
 */
#include "characters/compatibility.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "characters/costume.h"
#include "platform/headless/game_fixture.h"
#include "shell/screens.h"

namespace {

// The expected trace lines below spell this number out as char=7, so they must change along with
// it.
constexpr int kChr = 7;

struct CompatibilityTest : GameTest {
  // Returns a reference into the game state, so assigning to it dresses the character that the
  // tests then read.
  int& Slot(int coz, int slot) { return g.charLimb[kChr][coz][slot]; }
};

// Every value of the range lo..hi.
std::set<int> Range(int lo, int hi) {
  // Gives an empty set when lo is above hi.
  std::set<int> s;
  for (int v = lo; v <= hi; ++v) s.insert(v);
  return s;
}

// Unites the parts, so a table row can mix runs with single numbers; a number named twice counts
// once.
std::set<int> Join(std::initializer_list<std::set<int>> parts) {
  std::set<int> s;
  for (const auto& p : parts) s.insert(p.begin(), p.end());
  return s;
}

// Costume 1 follows the inmate rules, 3 the warden rules and 2 has none. Both left and right slots
// appear among the rows, since the rules treat the two sides alike.
TEST_F(CompatibilityTest, RoleRulesBindInmatesAndWardensOnly) {
  struct Case {
    int coz, slot;
    std::set<int> allowed;  // within 0..40
  } cases[] = {
      {1, kBody, Join({Range(0, 25), Range(36, 38)})},
      {1, kHips, {3, 5, 7, 15}},
      {1, kLeftThigh, {2, 5, 7, 14, 21}},
      {1, kRightFoot, Join({{1}, Range(3, 9), {11, 14, 15, 18, 19, 30, 31, 34}})},
      {1, kLeftBicep, Join({Range(0, 7), {11}, Range(17, 40)})},
      {1, kRightForearm, Join({Range(0, 8), Range(10, 14), Range(16, 40)})},
      {1, kRightHand, Range(0, 40)},  // no rule
      {1, kSlotHeadwear, Join({Range(0, 2), Range(4, 12), Range(15, 16), Range(19, 20), Range(23, 40)})},
      {3, kBody, {25, 28}},
      {3, kHips, {6, 8, 12, 17}},
      {3, kRightThigh, {6, 8, 11, 18, 19}},
      {3, kLeftFoot, Join({Range(3, 9), {13, 17, 21, 25, 26}, Range(32, 34)})},
      {3, kRightBicep, Join({Range(4, 10), Range(12, 40)})},
      {3, kLeftHand, Join({{0, 1, 3}, Range(5, 40)})},
      {3, kSlotHeadwear, Range(0, 40)},
  };
  for (const Case& c : cases) {
    // Tries the whole range rather than the allowed values alone, so a graphic missing from the
    // set must be refused: thigh 6 in costume 1 has to give 0.
    for (int v = 0; v <= 40; ++v) {
      Slot(c.coz, c.slot) = v;
      EXPECT_EQ(RoleCompatible(g, kChr, c.coz, c.slot), c.allowed.count(v) ? 1 : 0)
          << "costume " << c.coz << " slot " << c.slot << " value " << v;
    }
  }
  // Bodies past 40 for the two uniforms with rules there.
  for (auto [coz, v, ok] : std::vector<std::tuple<int, int, int>>{
           {1, 49, 1}, {1, 57, 1}, {1, 58, 1}, {1, 56, 0}, {3, 41, 1}, {3, 43, 1}, {3, 46, 1}, {3, 47, 0},
           {3, 56, 1}}) {
    Slot(coz, kBody) = v;
    EXPECT_EQ(RoleCompatible(g, kChr, coz, kBody), ok) << coz << " " << v;
  }
  // The civilian's clothes are free.
  for (int slot = 1; slot < kCostumeSlots; ++slot) {
    // Runs well past 58, the highest number the role rules name, to show that no value is limited.
    for (int v = 0; v <= 160; ++v) {
      Slot(2, slot) = v;
      // Stops the test at the first failure, where an EXPECT would report up to 161 values for
      // each slot.
      ASSERT_EQ(RoleCompatible(g, kChr, 2, slot), 1) << slot << " " << v;
    }
  }
}

// Gender 0 is a man and 1 a woman. Many rows sit on the edge of a run, such as heads 96 and 97 for
// a woman, so a shifted bound shows up.
TEST_F(CompatibilityTest, GenderRulesByGender) {
  struct Case {
    int gender, slot, value, ok;
  } cases[] = {
      {0, kBody, 6, 0},   {0, kBody, 25, 0},  {0, kBody, 17, 0},  {0, kBody, 5, 1},    {0, kBody, 19, 1},
      {1, kBody, 5, 0},   {1, kBody, 6, 1},   {1, kBody, 26, 0},  {1, kBody, 25, 1},   {1, kBody, 58, 0},
      {1, kBody, 56, 1},  {1, kBody, 28, 1},  {1, kBody, 35, 0},  {1, kBody, 37, 1},
      {0, kLeftThigh, 17, 0}, {0, kRightThigh, 19, 1}, {1, kRightThigh, 17, 1},
      {0, kRightFoot, 34, 0}, {1, kLeftFoot, 34, 1},
      // Heads 82 and 83 suit everyone; the rest divide by the female set.
      {0, kHead, 82, 1},  {1, kHead, 82, 1},  {0, kHead, 83, 1},  {1, kHead, 83, 1},
      {0, kHead, 21, 0},  {1, kHead, 21, 1},  {0, kHead, 60, 0},  {1, kHead, 1, 0},  {0, kHead, 1, 1},
      {1, kHead, 96, 1},  {1, kHead, 97, 0},
      // Hairstyles: 43, 44, 69, 70 suit nobody; bald and the men's styles suit men only.
      {0, kSlotHair, 43, 0}, {1, kSlotHair, 43, 0}, {0, kSlotHair, 70, 0}, {1, kSlotHair, 69, 0},
      {0, kSlotHair, 0, 1},  {1, kSlotHair, 0, 0},  {0, kSlotHair, 39, 0}, {1, kSlotHair, 39, 1},
      {0, kSlotHair, 121, 1}, {1, kSlotHair, 121, 1}, {1, kSlotHair, 150, 1}, {1, kSlotHair, 122, 0},
      {0, kSlotHair, 140, 0}, {1, kSlotHair, 141, 0}, {0, kSlotHair, 153, 1},
      {0, kSlotHeadwear, 5, 1}, {1, kRightBicep, 1, 1},  // no rule
  };
  for (const Case& c : cases) {
    // Set for each row because the rows mix genders and the state carries over from one row to the
    // next.
    g.charGender[kChr] = c.gender;
    Slot(1, c.slot) = c.value;
    EXPECT_EQ(GenderCompatible(g, kChr, 1, c.slot), c.ok)
        << "gender " << c.gender << " slot " << c.slot << " value " << c.value;
  }
}

// Ages 18 and 19 stand on either side of kAdultAge, so the test fails if the limit moves by a
// year.
TEST_F(CompatibilityTest, AgeRulesHoldUpToEighteen) {
  struct Case {
    int slot, value;
  } refused[] = {{kHead, 4}, {kHead, 13}, {kHead, 51}, {kHead, 81}, {kSlotHair, 0}, {kSlotHair, 42},
                 {kSlotHair, 149}, {kBody, 2}, {kBody, 15}};
  struct Case allowed[] = {{kHead, 7}, {kHead, 82}, {kSlotHair, 1}, {kSlotHair, 45}, {kBody, 4}, {kBody, 16},
                           {kRightThigh, 2}};
  for (int age : {10, 18, 19, 40}) {
    g.charAge[kChr] = age;
    for (const Case& c : refused) {
      Slot(2, c.slot) = c.value;
      // The same graphic has to change its answer with age alone: head 4 gives 0 at 18 and 1 at
      // 19.
      EXPECT_EQ(AgeCompatible(g, kChr, 2, c.slot), age >= 19 ? 1 : 0) << age << " " << c.slot << " " << c.value;
    }
    // These hold at every age tried. Several are next to a refused run, such as head 7 between 6
    // and 8, and the thigh has no age rule at all.
    for (const Case& c : allowed) {
      Slot(2, c.slot) = c.value;
      EXPECT_EQ(AgeCompatible(g, kChr, 2, c.slot), 1) << age << " " << c.slot << " " << c.value;
    }
  }
}

// The biceps each body takes, written out body by body, against the fit test's rules.
TEST_F(CompatibilityTest, BicepFitMatchesTheTableByBody) {
  struct Row {
    // A row groups bodies that take the same biceps; editorExtra holds those added when the screen
    // is the editor.
    std::set<int> bodies, biceps, editorExtra;
  };
  // Covers the numbers BicepFits can accept; 0 and 18, just outside its range, are not tried here.
  const std::set<int> all = Range(1, 17);
  const std::vector<Row> rows = {
      {Range(0, 16), {1, 2, 3, 17}, {}},
      {Join({Range(17, 22), {24, 25, 27, 28, 29, 36, 41, 42, 51, 53, 55, 57}}), {1, 2, 3, 4, 6, 13, 15, 17}, {12}},
      {{23, 38, 40, 44, 45}, {1, 2, 3, 4, 6, 11, 13, 15, 17}, {12}},
      {{26, 35, 48, 49, 50, 52, 54, 58}, {1, 2, 3, 5, 7, 8, 14, 16, 17}, {12}},
      {{30, 31, 32, 33, 34, 37, 39}, Join({Range(1, 8), Range(13, 17)}), {12}},
      {{43}, {1, 2, 3, 5, 7, 8, 11, 14, 16, 17}, {12}},
      {{46, 47}, {9, 10}, {}},
      {{56}, {12}, {1, 2, 3, 4, 5, 6, 7, 8, 11, 13, 14, 15, 16, 17}},
  };
  std::set<int> covered;
  for (const Row& row : rows) {
    for (int body : row.bodies) {
      covered.insert(body);
      for (bool editor : {false, true}) {
        // The screen stays as last set, so it has to be chosen again for each pass of the loop.
        g.screen = editor ? kScreenEditor : kScreenGame;
        Slot(1, kBody) = body;
        for (int bicep : all) {
          Slot(1, kLeftBicep) = bicep;
          // Body 56 shows the difference: outside the editor it takes bicep 12 alone, in the
          // editor others too, but still not 9 or 10.
          const bool ok = row.biceps.count(bicep) || (editor && row.editorExtra.count(bicep));
          EXPECT_EQ(CostumeFits(g, kChr, 1, kLeftBicep), ok ? 1 : 0)
              << "body " << body << " bicep " << bicep << " editor " << editor;
        }
      }
    }
  }
  // Proves that the table leaves out no body from 0 to 58; without it a forgotten body would go
  // untested in silence. A body listed in two rows would not be noticed here.
  EXPECT_EQ(covered, Range(0, 58));
}

// Works out the expected answer body by body, where HipsFit states pairings, so the two forms
// check each other over all 59 bodies and 18 hips.
TEST_F(CompatibilityTest, HipsFitByBodyWithThePairingsOutsideTheEditor) {
  for (int body = 0; body <= 58; ++body) {
    for (int hips = 0; hips <= 17; ++hips) {
      for (bool editor : {false, true}) {
        g.screen = editor ? kScreenEditor : kScreenGame;
        Slot(3, kBody) = body;
        Slot(3, kHips) = hips;
        bool ok;
        const bool lowBody = body <= 7 || body == 17;
        if (editor) {
          // In the editor the pairings with bodies 46 and 56 fall away, and only the limit on hips
          // 0 to 2 remains.
          ok = hips > 2 || lowBody;
        } else if (body == 46) {
          ok = hips == 12;
        } else if (body == 56) {
          ok = hips == 17;
        } else {
          // Any other body must refuse both paired hips, 12 and 17, besides keeping the limit on
          // the low ones.
          ok = hips != 12 && hips != 17 && (hips > 2 || lowBody);
        }
        EXPECT_EQ(CostumeFits(g, kChr, 3, kHips), ok ? 1 : 0) << "body " << body << " hips " << hips << " " << editor;
      }
    }
  }
}

// Each row names the parent's slot as well as its graphic, so left pieces are tested against the
// left parent and right against right.
TEST_F(CompatibilityTest, FitOfForearmsThighsAndFeet) {
  struct Case {
    int slot, parentSlot, parent, value, ok;
  } cases[] = {
      {kRightForearm, kRightBicep, 6, 11, 1},  {kRightForearm, kRightBicep, 6, 12, 0},
      {kLeftForearm, kLeftBicep, 8, 10, 1},     {kLeftForearm, kLeftBicep, 10, 9, 1},
      {kLeftForearm, kLeftBicep, 10, 1, 0},    {kRightForearm, kRightBicep, 11, 13, 0},
      {kRightForearm, kRightBicep, 12, 14, 1}, {kRightForearm, kRightBicep, 15, 15, 0},
      {kRightForearm, kRightBicep, 16, 10, 1}, {kRightForearm, kRightBicep, 13, 17, 1},
      {kRightForearm, kRightBicep, 9, 5, 0},   {kRightForearm, kRightBicep, 17, 16, 1},
      {kRightThigh, kHips, 0, 1, 1},           {kRightThigh, kHips, 2, 2, 0},
      {kLeftThigh, kHips, 7, 21, 1},           {kLeftThigh, kHips, 8, 22, 1},
      {kRightThigh, kHips, 10, 20, 1},         {kRightThigh, kHips, 15, 14, 1},
      {kRightThigh, kHips, 17, 19, 1},         {kRightThigh, kHips, 17, 18, 0},
      {kRightFoot, kRightThigh, 1, 9, 1},      {kRightFoot, kRightThigh, 1, 34, 1},
      {kRightFoot, kRightThigh, 1, 10, 0},     {kLeftFoot, kLeftThigh, 14, 31, 1},
      {kLeftFoot, kLeftThigh, 13, 29, 1},      {kLeftFoot, kLeftThigh, 19, 33, 1},
      {kRightFoot, kRightThigh, 12, 28, 1},    {kRightFoot, kRightThigh, 12, 26, 0},
      {kRightHand, kRightForearm, 14, 2, 1},   {kHead, kBody, 56, 1, 1},  // no fit rule
  };
  Slot(2, kBody) = 25;  // a body under which forearms 12 and 13 do not fit
  for (const Case& c : cases) {
    // Overwrites the body in the last row, where the parent slot is kBody. A forearm row placed
    // after it would no longer have body 25 above it.
    Slot(2, c.parentSlot) = c.parent;
    Slot(2, c.slot) = c.value;
    EXPECT_EQ(CostumeFits(g, kChr, 2, c.slot), c.ok)
        << "slot " << c.slot << " parent " << c.parent << " value " << c.value;
  }
  // Forearms 12 and 13 need one of a few bodies as well as a bicep that takes them.
  Slot(2, kRightBicep) = 7;
  for (int body = 0; body <= 58; ++body) {
    Slot(2, kBody) = body;
    Slot(2, kRightForearm) = 12;
    const bool ok = body == 23 || (body >= 30 && body <= 34) || (body >= 37 && body <= 40);
    EXPECT_EQ(CostumeFits(g, kChr, 2, kRightForearm), ok ? 1 : 0) << body;
  }
}

// Relies on exact trace text, so the wording and the order of the numbers in CostumeCompatible are
// fixed by it.
TEST_F(CompatibilityTest, RefusedFitLogsThePieceAndTheParentItWasTestedAgainst) {
  // Body 25 belongs to the group that refuses bicep 5, so the piece logged is 5 and its parent 25.
  Slot(1, kBody) = 25;
  Slot(1, kRightBicep) = 5;
  EXPECT_EQ(CostumeCompatible(g, kChr, 1, kRightBicep), 0);
  EXPECT_TRUE(platform.HasTrace("Body part 5 not compatible with parent 25 limb=8 char=7"));
  // A forearm 12 is last held against the body, whichever test refused it.
  Slot(1, kRightBicep) = 1;
  Slot(1, kRightForearm) = 12;
  EXPECT_EQ(CostumeCompatible(g, kChr, 1, kRightForearm), 0);
  EXPECT_TRUE(platform.HasTrace("Body part 12 not compatible with parent 25 limb=9 char=7"));
  // Forearm 9 has no second test against the body, so the parent logged is the bicep, 7.
  Slot(1, kLeftBicep) = 7;
  Slot(1, kLeftForearm) = 9;
  EXPECT_EQ(CostumeCompatible(g, kChr, 1, kLeftForearm), 0);
  EXPECT_TRUE(platform.HasTrace("Body part 9 not compatible with parent 7 limb=12 char=7"));
  // A pass writes nothing, and neither does the quiet form.
  const size_t lines = platform.traces.size();
  Slot(1, kLeftForearm) = 8;
  EXPECT_EQ(CostumeCompatible(g, kChr, 1, kLeftForearm), 1);
  Slot(1, kLeftForearm) = 9;
  EXPECT_EQ(CostumeFits(g, kChr, 1, kLeftForearm), 0);
  EXPECT_EQ(platform.traces.size(), lines);
}

TEST_F(CompatibilityTest, DrawEligibleDrawsOnlyAmongPassingValues) {
  std::set<int> seen;
  // Only 7 and 14 pass between 1 and 20. With 200 even draws, missing either one is so unlikely
  // that the exact comparison below is stable.
  for (int i = 0; i < 200; ++i) seen.insert(DrawEligible(g, 1, 20, -1, [](int v) { return v % 7 == 0; }));
  EXPECT_EQ(seen, (std::set<int>{7, 14}));
  // The fallback -1 lies outside the range, so it cannot be mistaken for a drawn value.
  EXPECT_EQ(DrawEligible(g, 1, 20, -1, [](int) { return false; }), -1);
}

}  // namespace
