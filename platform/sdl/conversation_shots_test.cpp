// A conversation on the real SDL backend: an inmate walks up to the user with a word about a
// third character, whose mugshot shows, then asks a yes/no question that the user answers with
// the mouse. Pictures go to the shots folder's talk/ strip for looking at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "characters/costume.h"
#include "characters/limb_table.h"
#include "conversations/conversations.h"
#include "conversations/speech.h"
#include "platform/sdl/real_game_fixture.h"
#include "shell/game.h"
#include "shell/screens.h"

namespace {

struct ConversationShotsTest : RealGameTest {
  ConversationShotsTest() : RealGameTest(900, 600) {}
  void Shot(const std::string& name) { RealGameTest::Shot(ShotsFolder("talk"), name); }
  std::vector<uint32_t> Pixels() {
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    platform_->Present(game_->display, game_->assets);
    EXPECT_TRUE(platform_->ReadStagePixels(px, w, h));
    return px;
  }
};

TEST_F(ConversationShotsTest, ABubbleWithNamesAPortraitAndAYesNoChoice) {
  Game& g = *game_;
  StartQuietCareer(2033);
  const int me = g.matchPlayer;
  int speaker = 0;
  for (int p = 1; p <= g.no_plays && speaker == 0; ++p) {
    if (p != me && g.pControl[p] == 0) speaker = p;
  }
  ASSERT_GT(speaker, 0);
  // Someone the speaker talks about, from elsewhere in the roster.
  int subject = 1;
  while (subject == g.pChar[me] || subject == g.pChar[speaker]) ++subject;
  g.charPromoVariable[g.pChar[speaker]] = subject;
  g.pX[speaker] = g.pX[me] + 120;
  TriggerPromo(g, speaker, me, 163);
  ASSERT_TRUE(RunUntil(40, [&] { return g.promoTim > 20; }));
  EXPECT_NE(g.gPortrait, 0) << "the subject's mugshot shows";
  EXPECT_NE(g.promoLineA.find(g.promoName[3]), std::string::npos);
  Shot("talk_line");

  ASSERT_TRUE(RunUntil(400, [&] { return g.negStage == 1 && g.promoTim > 20; }));
  Shot("talk_choice");
  // The user says yes with a click on the upper line.
  const int y = static_cast<int>(g.promoY - 16 * g.resY);
  Click(g.screenWidth / 2.0, y);
  EXPECT_EQ(g.negVerdict, 1);
  EXPECT_EQ(g.negStage, 1) << "the chosen line stands a while";
  Shot("talk_answered");
  ASSERT_TRUE(RunUntil(60, [&] { return g.negStage == 2 && g.promoTim > 20; }));
  Shot("talk_reply");
  ASSERT_TRUE(RunUntil(300, [&] { return g.matchPromo == 0; }));
  EXPECT_EQ(g.gPortrait, 0) << "the mugshot goes with the conversation";
}

// Every hairstyle and every hat on the mugshot, tallest included, is drawn inside the card: the
// head's pixels are told apart from the scene by drawing the same frame with the head hidden.
TEST_F(ConversationShotsTest, EveryHairdoAndHatStaysInsideTheMugshotFrame) {
  Game& g = *game_;
  StartQuietCareer(2033);
  int subject = 1;
  while (subject == g.gamChar) ++subject;
  const int coz = std::clamp(g.charRole[subject], 1, 3);
  auto& look = g.charLimb[subject][coz];
  struct Slot {
    int slot, count;
  };
  int worst = 0, worstSlot = 0, worstStyle = 0;
  for (const Slot& s : {Slot{kSlotHair, kNoHairstyles}, Slot{kSlotHeadwear, kNoHeadwear}}) {
    for (int style = 1; style <= s.count; ++style) {
      look[kSlotHair] = s.slot == kSlotHair ? style : 0;
      look[kSlotHeadwear] = s.slot == kSlotHeadwear ? style : 0;
      DisplayPhoto(g, subject);
      const int frame = g.gPortraitBG;
      const double left = g.display.x[frame] - 62 * g.resX, right = g.display.x[frame] + 62 * g.resX;
      const double top = g.display.y[frame] - 75 * g.resY, bottom = g.display.y[frame] + 75 * g.resY;
      const std::vector<uint32_t> shown = Pixels();
      g.display.visible[g.gPortrait] = 0;
      const std::vector<uint32_t> hidden = Pixels();
      g.display.visible[g.gPortrait] = 1;
      int outside = 0;
      for (int y = 0; y < g.screenHeight; ++y) {
        for (int x = 0; x < g.screenWidth; ++x) {
          const size_t i = static_cast<size_t>(y) * g.screenWidth + x;
          const bool inFrame = x >= left && x < right && y >= top && y < bottom;
          if (!inFrame && shown[i] != hidden[i]) ++outside;
        }
      }
      EXPECT_EQ(outside, 0) << "slot " << s.slot << " style " << style;
      if (outside > worst) worst = outside, worstSlot = s.slot, worstStyle = style;
    }
  }
  std::printf("furthest out before the card cut it: slot %d style %d, %d pixels\n", worstSlot, worstStyle, worst);
  // An afro and the longest fall of hair, for looking at.
  for (const int style : {25, 79}) {
    look[kSlotHair] = style;
    look[kSlotHeadwear] = 0;
    DisplayPhoto(g, subject);
    Pixels();
    Shot("mugshot_hair" + std::to_string(style));
  }
}

}  // namespace
