/*
 * Checks the prompts by loading a set, writing key, pad or mouse state into the game object and
 * running single frames. Frame calls DisplayKeyPrompts and reads back which sprites are at full
 * opacity, while the caption and its timer are read from the game. Load has to come first, since
 * it creates the sprites and sets the count that Frame loops over.
 */
#include <gtest/gtest.h>

#include "players/art/status_art.h"
#include "players/status.h"
#include "players/status_test_fixture.h"
#include "shell/display_objects.h"

namespace {

struct PromptTest : StatusTest {
  void SetUp() override {
    StatusTest::SetUp();
    RegisterStatusArt(g.assets);
    g.optKeyPrompts = 1;
  }
  void Load(int gamepad) {
    g.pGamepad[1] = gamepad;
    LoadKeyPrompts(g);
  }
  double Alpha(int k) const { return g.display.alpha[g.gKey[k]]; }
  // One frame: the lit prompts 1..no_keys and the caption shown.
  std::vector<int> Frame() {
    DisplayKeyPrompts(g);
    std::vector<int> lit;
    for (int k = 1; k <= g.no_keys; ++k) {
      // Exact comparison works because alpha is assigned as 1, 0.5 or 0 and never computed.
      if (Alpha(k) == 1) lit.push_back(k);
    }
    return lit;
  }
};

// Expected places are design positions times the resolution factor 2, so key prompt 5 at 35 lands
// at 70. Pad prompt 2 is drawn at 0.9 of the scale while the close button, 10, is not.
TEST_F(PromptTest, TheSetFollowsThePlayersControls) {
  Load(0);
  EXPECT_EQ(g.no_keys, 11);
  EXPECT_EQ(g.display.frame[g.gKey[11]], 11);
  EXPECT_DOUBLE_EQ(g.display.x[g.gKey[5]], 35 * 2);
  EXPECT_DOUBLE_EQ(g.display.alpha[g.gKey[3]], 0.5);
  EXPECT_EQ(platform.traces.back(), "Loading key prompts");
  Load(2);
  EXPECT_EQ(g.no_keys, 10);
  EXPECT_DOUBLE_EQ(g.display.scaleX[g.gKey[2]], 2 * 0.9);
  EXPECT_DOUBLE_EQ(g.display.scaleX[g.gKey[10]], 2);
  EXPECT_DOUBLE_EQ(g.display.y[g.gKey[8]], 200 * 2);
}

TEST_F(PromptTest, KeysLightTheirPromptsAndNameTheirActions) {
  Load(0);
  struct Case {
    double left;
    int a, z, s, space;
    std::vector<int> lit;
    const char* caption;
  } cases[] = {
      {1, 0, 0, 0, 0, {4}, "Move"},
      {1, 1, 0, 0, 0, {4, 5}, "Attack (High)"},
      {0, 1, 0, 0, 0, {5}, "Attack (Low)"},
      {0, 1, 1, 0, 0, {5, 7}, "Big Attack"},
      {0, 0, 1, 0, 0, {7}, "Run"},
      {0, 0, 0, 1, 1, {6, 9}, "Gesture / Use"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    // Both are cleared because a running timer or a leftover "Move" would stop movement from
    // naming itself.
    g.keyMessageTim = 0;
    g.keyMessage.clear();
    g.cLeft = c.left;
    g.keyA = c.a;
    g.keyZ = c.z;
    g.keyS = c.s;
    g.keySpace = c.space;
    EXPECT_EQ(Frame(), c.lit);
    EXPECT_EQ(g.keyMessage, c.caption);
    // The caption sets 100 and the same frame takes off 5 after drawing it.
    EXPECT_EQ(g.keyMessageTim, 95);
  }
}

TEST_F(PromptTest, ACaptionFadesOverTwentyFramesAndMoveNeverHidesAnother) {
  Load(0);
  g.keyX = 1;
  Frame();
  g.keyX = 0;
  g.cLeft = 1;
  Frame();
  EXPECT_EQ(g.keyMessage, "Pick Up / Drop") << "moving does not hide the caption showing";
  // Two frames have already shown the caption and brought the timer to 90; the loop's 18 more make
  // 20.
  int shown = 2;
  while (g.keyMessageTim > 0) {
    Frame();
    ++shown;
  }
  EXPECT_EQ(shown, 20);
  Frame();
  EXPECT_EQ(g.keyMessage, "Move");
  g.keyMessageTim = 0;
  Frame();
  EXPECT_EQ(g.keyMessageTim, 0) << "Move names itself once";
}

// In the first row the stick and a direction button are both on, yet only the stick's prompt
// lights. The 0.4 of the third row is just past the 0.3 dead zone.
TEST_F(PromptTest, PadPromptsLightByStickButtonAndTrigger) {
  Load(1);
  struct Case {
    double stickX, padLeft, rightStick, a, run, trigger, start;
    std::vector<int> lit;
    const char* caption;
  } cases[] = {
      {0.5, 1, 0, 0, 0, 0, 0, {2}, "Move"},
      {0, 1, 0, 0, 0, 0, 0, {1}, "Move"},
      {0, 0, 0.4, 0, 0, 0, 0, {3}, "Gesture / Use"},
      {0, 0, 0, 1, 1, 0, 0, {4, 6}, "Big Attack"},
      {0, 0, 0, 1, 0, 0, 0, {4}, "Attack"},
      {0, 0, 0, 0, 0, 1, 0, {8}, "Sleep"},
      {0, 0, 0, 0, 0, 0, 1, {9}, "Pause"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    g.keyMessageTim = 0;
    g.keyMessage.clear();
    g.padLeftStickX[1] = c.stickX;
    g.padLeft[1] = c.padLeft;
    g.padRightStickX[1] = c.rightStick;
    g.padButtonA[1] = c.a;
    g.padButtonZ[1] = c.run;
    g.padRightTrigger[1] = c.trigger;
    g.padStart[1] = c.start;
    EXPECT_EQ(Frame(), c.lit);
    EXPECT_EQ(g.keyMessage, c.caption);
  }
}

TEST_F(PromptTest, TheCloseButtonSwitchesThePromptsOff) {
  Load(0);
  g.cClick = 1;
  g.cMouseY = 30 * 2;
  // The centre is at 1130 and the reach is 50, so a press at exactly 50 misses and the later one
  // at 48 hits.
  g.cMouseX = 565 * 2 + 50;
  Frame();
  EXPECT_EQ(g.optKeyPrompts, 1) << "25 units off is outside the button";
  g.cMouseX = 565 * 2 - 48;
  // A caption is left running to show that closing cuts it short.
  g.keyMessageTim = 60;
  Frame();
  EXPECT_EQ(g.optKeyPrompts, 0);
  EXPECT_EQ(g.keyMessageTim, 0);
  for (int k = 1; k <= 11; ++k) EXPECT_EQ(Alpha(k), 0);
  // One sound for two presses: the miss was silent.
  EXPECT_EQ(platform.soundsPlayed("ClickSound"), 1);
}

}  // namespace
