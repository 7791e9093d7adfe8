// A conversation on the real SDL backend: an inmate walks up to the user with a word about a
// third character, whose mugshot shows, then asks a yes/no question that the user answers with
// the mouse. Pictures go to /work/wt/shots/talk/ (or /tmp/cellblock_talk/) for looking at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "conversations/conversations.h"
#include "platform/sdl/real_game_fixture.h"
#include "shell/game.h"
#include "shell/screens.h"

namespace {

struct ConversationShotsTest : RealGameTest {
  ConversationShotsTest() : RealGameTest(900, 600) {}
  void Shot(const std::string& name) { RealGameTest::Shot(ShotsFolder("talk"), name); }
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

}  // namespace
