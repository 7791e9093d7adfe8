/*
 * Loads a real meter for player 1 and checks what UpdateHealthMeter writes to its display parts:
 * widths, texts, colours, visibility and panel frame. Changes come through ChangeStat and
 * EarnMoney or straight into the game state, and updates are then run to count out easing and
 * flashes. One test paints the panel itself to see that its art covers the urge row.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "players/art/status_art.h"
#include "players/status.h"
#include "players/status_test_fixture.h"
#include "shell/display_objects.h"

namespace {

// The art is registered before the meter is loaded, because the tests find the meter's parts by
// the names its asset gives them.
struct MeterTest : StatusTest {
  void SetUp() override {
    StatusTest::SetUp();
    RegisterStatusArt(g.assets);
    LoadHealthMeter(g, 1, 30, 30);
  }
  int Part(const std::string& name) { return ChildPart(g, g.meterClip, name); }
  double Width(const std::string& name) { return g.display.scaleX[Part(name)]; }
  uint32_t Colour(const std::string& name) { return g.display.colour[Part(name)]; }
  const std::string& Text(const std::string& name) { return g.display.text[Part(name)]; }
};

TEST_F(MeterTest, BarsEaseTowardTheTruthAndLandOnIt) {
  EXPECT_DOUBLE_EQ(Width("HealthMeter"), 0.8) << "the new meter snaps to the player";
  g.pHealth[1] = 5000;
  std::vector<double> shown;
  // The bound stops a meter that never arrives; the check on the last value then fails.
  for (int i = 0; i < 60 && g.pShowHealth[1] != 5000; ++i) {
    UpdateHealthMeter(g, 1);
    shown.push_back(g.pShowHealth[1]);
  }
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown[0], 7700) << "a tenth of the gap at first";
  EXPECT_EQ(shown[1], 7430);
  // Each step must cover at least 10, or whatever gap was left when that was smaller.
  for (size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i - 1] - shown[i], std::min(10.0, shown[i - 1] - 5000));
  EXPECT_EQ(shown.back(), 5000);
  EXPECT_DOUBLE_EQ(Width("HealthMeter"), 0.5);
  g.pMind[1] = 8005;
  UpdateHealthMeter(g, 1);
  EXPECT_EQ(g.pShowMind[1], 8005) << "within one step it lands";
}

TEST_F(MeterTest, NumbersFlashAndCashShowsItsSign) {
  EXPECT_EQ(Text("Stat02"), "70");
  EXPECT_EQ(Text("StatOutline02"), "70");
  ChangeStat(g, 1, 2, 3);
  UpdateHealthMeter(g, 1);
  EXPECT_EQ(Text("Stat02"), "73");
  EXPECT_EQ(Colour("Stat02"), 0x00FF00u);
  EXPECT_EQ(Colour("StatOutline02"), 0u) << "only the number flashes";
  // The first update after the change took the timer from 50 to 49; these 49 bring it to zero,
  // where the rest colour returns.
  for (int i = 0; i < 49; ++i) UpdateHealthMeter(g, 1);
  EXPECT_EQ(Colour("Stat02"), 0xFFFFFFu) << "back to white when the flash ends";
  // Set by hand because the strength gain above may have cost this stat a point.
  g.charStat[1][4] = 99;
  ChangeStat(g, 1, 4, 1);
  UpdateHealthMeter(g, 1);
  EXPECT_EQ(Colour("Stat04"), 0x00FF00u) << "a gain at the top still flashes";

  g.gamBank = 1500;
  EarnMoney(g, 0);
  UpdateHealthMeter(g, 1);
  EXPECT_EQ(Text("Cash"), "$1,500");
  EXPECT_EQ(Colour("Cash"), 0xA0CB9Au) << "no money changed, no flash";
  // 1,500 less 26,500 leaves a debt of 25,000, which tests the sign in front of the dollar mark.
  EarnMoney(g, -26500);
  UpdateHealthMeter(g, 1);
  EXPECT_EQ(Text("Cash"), "-$25,000");
  EXPECT_EQ(Text("CashOutline"), "-$25,000");
  // Longer than the 25-frame cash flash, so the red seen afterwards comes from the debt and not
  // from the timer.
  for (int i = 0; i < 40; ++i) UpdateHealthMeter(g, 1);
  EXPECT_EQ(Colour("Cash"), 0xFF0000u) << "a debt stays red";
  EarnMoney(g, 30000);
  for (int i = 0; i < 30; ++i) UpdateHealthMeter(g, 1);
  EXPECT_EQ(Text("Cash"), "$5,000");
  EXPECT_EQ(Colour("Cash"), 0xA0CB9Au);
}

TEST_F(MeterTest, InjuryBreakAndUrgeShowOnTheMeter) {
  const int bar = Part("HealthMeter"), mind = Part("MindBase"), toilet = Part("ToiletMeter");
  g.pInjured[1] = 2;
  g.pMental[1] = 10;
  UpdateHealthMeter(g, 1);
  EXPECT_GE(g.display.red[bar], 0.75);
  EXPECT_EQ(g.display.green[bar], 0) << "the injured bar flickers red";
  EXPECT_EQ(g.display.green[mind], 0);
  g.pInjured[1] = 0;
  // Clearing the injury alone leaves the bar red; this call brings the green back.
  ColourHealthMeter(g);
  EXPECT_DOUBLE_EQ(g.display.green[bar], 1.25);
  EXPECT_FALSE(g.display.visible[toilet]);
  struct Case { int urge; double red; } urges[] = {{400, 1.1}, {-300, 0.8}};
  for (const Case& c : urges) {
    g.pToiletTim[1] = c.urge;
    UpdateHealthMeter(g, 1);
    EXPECT_TRUE(g.display.visible[toilet]);
    EXPECT_DOUBLE_EQ(g.display.red[toilet], c.red) << "each urge takes its own tint";
    EXPECT_DOUBLE_EQ(g.display.scaleX[toilet], std::abs(c.urge) / 1000.0);
    EXPECT_EQ(g.display.frame[g.meterClip], 2) << "the panel grows round the urge row";
    // Passing through zero hides the row, so the next case picks its tint afresh.
    g.pToiletTim[1] = 0;
    UpdateHealthMeter(g, 1);
    EXPECT_FALSE(g.display.visible[toilet]) << "gone in the frame the urge ends";
    EXPECT_EQ(g.display.frame[g.meterClip], 1);
  }
}

// The urge icon and bar sit on the panel's second frame, not over the scene below a short panel;
// the first frame ends above them.
TEST_F(MeterTest, TheUrgeRowLiesOnThePanelOnlyWhileItShows) {
  const AssetEntry& panel = g.assets.entries[FindAsset(g.assets, "MeterClip")];
  ASSERT_EQ(panel.frames, 2);
  for (const char* name : {"ToiletIcon", "ToiletMeter"}) {
    const auto part = std::find_if(panel.parts.begin(), panel.parts.end(),
                                   [&](const AssetPart& a) { return a.name == name; });
    ASSERT_NE(part, panel.parts.end());
    const AssetEntry& look = g.assets.entries[FindAsset(g.assets, part->asset)];
    // The sample point is the middle of the part's art, and `bottom` lies just under its lower
    // edge.
    const int x = static_cast<int>(part->x + look.width / 2.0), y = static_cast<int>(part->y + look.height / 2.0);
    const int bottom = static_cast<int>(part->y + look.height) + 1;
    PixelCanvas c;
    for (int frame : {1, 2}) {
      PaintAsset(c, panel, frame, 1);
      // Keeps the pixel reads below inside the canvas rows.
      ASSERT_LT(bottom, c.height) << name;
      // Alpha is the top byte of a pixel, from 0 for clear to 255 for solid.
      const auto alpha = [&](int py) { return static_cast<int>(c.pixels[py * c.width + x] >> 24); };
      if (frame == 1) {
        EXPECT_EQ(alpha(y), 0) << name << ": the short panel ends above the urge row";
      } else {
        EXPECT_GT(alpha(y), 200) << name << ": the grown panel lies under it";
        EXPECT_GT(alpha(bottom), 200) << name << ": and reaches below it";
      }
    }
  }
}

TEST_F(MeterTest, ANewSlotSnapsAndNoMeterMeansNoColours) {
  g.pHealth[2] = 2000;
  // Slot 0 is the cash timer, here with 5 frames left; slots 1 and 2 hold a loss and a gain flash
  // that the change of focus must drop.
  g.meterStatTim = {5, -50, 50, 0, 0};
  g.meterFoc = 2;
  UpdateHealthMeter(g, 2);
  EXPECT_EQ(g.pShowHealth[2], 2000);
  EXPECT_EQ(g.meterOldFoc, 2);
  EXPECT_EQ(g.meterStatTim[1], 0);
  // The update steps the cash timer once, from 5 to 4, and the focus change leaves it alone.
  EXPECT_EQ(g.meterStatTim[0], 4) << "the cash timer runs on";
  RemoveSprite(g, g.meterClip);
  // Zero is how the meter code knows there is no meter. The calls that follow have no expectations
  // of their own: they need only return without touching the removed sprite.
  g.meterClip = 0;
  ColourHealthMeter(g);
  ColourMindMeter(g);
  UpdateHealthMeter(g, 1);
}

}  // namespace
