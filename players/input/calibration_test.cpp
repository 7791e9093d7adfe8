#include "players/input/calibration.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/headless/game_fixture.h"
#include "platform/store.h"
#include "players/input/gamepads.h"
#include "shell/sound.h"

namespace {

struct CalibrationTest : GameTest {
  void SetUp() override {
    LoadSounds(g);
    InitGamepads(g);
    platform.pads.push_back(PadDevice{5, "Generic Stick"});
    ControllerActivated(g, 5, "Generic Stick");
    g.screen = kCalibrationScreen;
    g.foc = 1;
    BeginCalibration(g);
  }
  // One control movement with the input pause already run out.
  void Move(const std::string& id, double value) {
    g.keytim = 0;
    GamepadControl(g, 5, id, value);
  }
  // Answers every asked step with BUTTON_n (n = step) except the axis steps, which take AXIS_n
  // pushed the way given.
  void AnswerAll(double axisValue) {
    while (g.foc >= 1 && g.foc <= kPadFunctions) {
      const int f = g.foc;
      const bool axis = f == 13 || f == 14 || f == 16 || f == 17;
      Move((axis ? "AXIS_" : "BUTTON_") + std::to_string(f), axis ? axisValue : 1);
    }
  }
};

TEST_F(CalibrationTest, StepsSkipTheUnaskedFunctionsAndConfirm) {
  std::vector<int> asked;
  while (g.foc >= 1 && g.foc <= kPadFunctions) {
    asked.push_back(g.foc);
    Move("BUTTON_1", 1);
  }
  EXPECT_EQ(asked, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 20}));
  EXPECT_EQ(g.foc, 22);
  for (int f : {15, 18, 21}) EXPECT_EQ(g.padMap[10][f], "???");
  EXPECT_EQ(g.padMap[10][20], "BUTTON_1");
  EXPECT_EQ(platform.soundsPlayed(g.sBrowse), 18);
  Move("BUTTON_2", 1);
  EXPECT_EQ(g.foc, 23);
}

TEST_F(CalibrationTest, WeakMovesAndTheInputPauseAnswerNothing) {
  g.keytim = 0;
  GamepadControl(g, 5, "AXIS_4", 0.5);
  EXPECT_EQ(g.foc, 1);
  Move("AXIS_4", 1);
  EXPECT_EQ(g.foc, 2);
  EXPECT_EQ(g.keytim, 5);
  GamepadControl(g, 5, "AXIS_4", 1);
  EXPECT_EQ(g.foc, 2);
}

TEST_F(CalibrationTest, PositiveAxisAnswersSetInversion) {
  AnswerAll(1);
  for (int flag : {g.padInvertLeftX[10], g.padInvertLeftY[10], g.padInvertRightX[10], g.padInvertRightY[10]}) {
    EXPECT_EQ(flag, 1);
  }
  Move("BUTTON_1", 1);
  CompleteCalibration(g);
  EXPECT_EQ(g.padType[1], 10);
  g.screen = 50;
  // The stick that read +1 when pushed left now drives left.
  GamepadControl(g, 5, "AXIS_13", 1);
  EXPECT_EQ(g.padLeftStickX[1], -1);
  EXPECT_EQ(g.padLeft[1], 1);
  EXPECT_EQ(g.padRight[1], 0);
}

TEST_F(CalibrationTest, CompletionSavesAndALaterArrivalLoads) {
  AnswerAll(-1);
  Move("BUTTON_1", 1);
  CompleteCalibration(g);
  EXPECT_EQ(g.padCalibrated, "Generic Stick");
  EXPECT_TRUE(platform.HasTrace("Saving calibration for Generic Stick"));
  EXPECT_EQ(platform.soundsPlayed(g.sProceed), 1);

  StoreData s;
  ASSERT_TRUE(platform.ReadStore("Calibration", s));
  std::string name;
  EXPECT_TRUE(StoreGetText(s, "padCalibrated", name));
  EXPECT_EQ(name, "Generic Stick");
  for (const char* key : {"padMap", "padInvertLeftX", "padInvertLeftY", "padInvertRightX", "padInvertRightY"}) {
    EXPECT_TRUE(s.count(key)) << key;
  }

  // A new run: the same pad on port 1 and another of the same guessed type on port 2.
  auto next = std::make_unique<Game>(platform);
  Game& g2 = *next;
  InitGamepads(g2);
  platform.pads = {PadDevice{8, "Generic Stick"}, PadDevice{9, "Another Stick"}};
  ControllerActivated(g2, 9, "Another Stick");
  EXPECT_EQ(g2.padType[1], 10);
  EXPECT_EQ(g2.padType[2], 10);
  EXPECT_EQ(g2.padMap[10][7], "BUTTON_7");
  EXPECT_EQ(g2.padMap[10][13], "AXIS_13");
  EXPECT_EQ(g2.padMap[10][15], "???");
  EXPECT_EQ(g2.padInvertLeftX[10], 0);
  EXPECT_TRUE(platform.HasTrace("Identified saved data for controller 'Generic Stick' (10)"));
  g2.screen = 50;
  GamepadControl(g2, 9, "BUTTON_7", 1);
  EXPECT_EQ(g2.padButtonA[2], 1);

  // Another pad on port 1: nothing stored is applied, not even to the calibrated pad on port 2.
  auto third = std::make_unique<Game>(platform);
  Game& g3 = *third;
  InitGamepads(g3);
  platform.pads = {PadDevice{9, "Another Stick"}, PadDevice{8, "Generic Stick"}};
  ControllerActivated(g3, 8, "Generic Stick");
  EXPECT_EQ(g3.padType[1], 0);
  EXPECT_EQ(g3.padType[2], 0);
}

TEST_F(CalibrationTest, BeginCopiesTheCurrentMapAndEscapeRestoresTheOldOne) {
  EXPECT_EQ(g.padMap[10][5], "BUTTON_96");  // port 1 uses the default layout
  // A pad already calibrated with an inverted left X.
  g.padMap[10][7] = "BUTTON_42";
  g.padInvertLeftX[10] = 1;
  g.padType[1] = 10;
  const auto before = g.padMap[10];
  BeginCalibration(g);
  EXPECT_EQ(g.padMap[10], before);
  EXPECT_EQ(g.padInvertLeftX[10], 0);
  for (int i = 0; i < 8; ++i) Move("BUTTON_60", 1);
  EXPECT_EQ(g.padMap[10][7], "BUTTON_60");
  CancelCalibration(g);
  EXPECT_EQ(g.padMap[10], before);
  EXPECT_EQ(g.padInvertLeftX[10], 1);
  EXPECT_EQ(g.padType[1], 10);
  EXPECT_FALSE(platform.storeFiles.count("Calibration"));
}

}  // namespace
