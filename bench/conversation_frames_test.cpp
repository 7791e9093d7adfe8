// A conversation whose page stands still costs its frames no allocation: its lines, the names in
// them and the answers of a choice are kept from frame to frame, not built again each time. A
// quiet Main Hall (the user, an inmate and a warden) keeps the crowd's own events out of the count.
#include <gtest/gtest.h>

#include <memory>

#include "bench/allocation_count.h"
#include "bench/busiest_scene.h"
#include "bench/shipped_data.h"
#include "conversations/conversations.h"
#include "objects/scene_weapons.h"
#include "objects/weapon_handling.h"
#include "platform/headless/headless_platform.h"
#include "characters/relationships.h"
#include "shell/game.h"

namespace {

enum class Voice { None, Inmate, Warden };

struct Kind {
  const char* name;
  int promo;
  Voice speaker;
  bool choice;                 // the choice's frames are counted too
  void (*ready)(Game& g, int user);  // what the conversation is about, set before it starts
};

int FirstOfRole(const Game& g, int role, int after) {
  for (int c = after + 1; c <= g.no_chars; ++c)
    if (g.charRole[c] == role) return c;
  return 0;
}

const Kind kKinds[] = {
    {"a warden's bribe", 331, Voice::Warden, true,
     [](Game& g, int) {
       g.gamWarrant = 11;  // a charge whose name is too long to be kept inside a string
       g.gamBank = 2500;
     }},
    {"an inmate's painkillers", 141, Voice::Inmate, true, [](Game& g, int) { g.gamBank = 900; }},
    {"a phone call selling the story", 416, Voice::None, true,
     [](Game& g, int user) {
       CreateWeapon(g, kWeapMobilePhone, 0, g.pX[user], g.pY[user], g.pGround[user], 1);
       SnatchWeapon(g, user, 0, g.no_weaps);
     }},
    {"a wanted announcement", 1, Voice::None, false, [](Game& g, int) { g.gamWarrant = 3; }},
};

struct ConversationFrames : ::testing::Test {
  HeadlessPlatform platform;
  std::unique_ptr<Game> game = std::make_unique<Game>(platform);
  Game& g = *game;
  int inmate = 0, warden = 0;

  void SetUp() override {
    GiveShippedCast(platform);
    bool entered = EnterMainHall(g, [&] { RunFrames(g, 1); }, [&](int c) {
      if (inmate == 0) inmate = FirstOfRole(g, kRoleInmate, 1);
      if (warden == 0) warden = FirstOfRole(g, kRoleWarden, 0);
      return c == 1 || c == inmate || c == warden;
    });
    ASSERT_TRUE(entered);
    platform.sounds.reserve(platform.sounds.size() + 100000);
    platform.traces.reserve(platform.traces.size() + 100000);
  }

  // Runs frames until page `page` of stage `stage` has shown for `from` frames; false when the
  // conversation ends or moves past it first.
  bool RunTo(int stage, int page, int from) {
    for (int f = 0; f < 2000 && g.matchPromo != 0; ++f) {
      if (g.negStage == stage && g.promoPage == page && g.promoTim >= from) return true;
      RunFrames(g, 1);
    }
    return false;
  }
  // The allocations of the frames that page stays up, until its timer reaches `to`.
  long long Count(int to) {
    const int stage = g.negStage, page = g.promoPage;
    long long made = 0;
    while (g.matchPromo != 0 && g.negStage == stage && g.promoPage == page && g.promoTim < to) {
      const long long before = AllocationCount();
      RunFrames(g, 1);
      made += AllocationCount() - before;
    }
    EXPECT_EQ(g.negStage, stage);
    EXPECT_EQ(g.promoPage, page);
    return made;
  }
};

TEST_F(ConversationFrames, APageStandingStillAllocatesNothing) {
  const int user = ScenePlayer(g, g.matchPlayer);
  ASSERT_GT(user, 0);
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    const int speakerChar = kind.speaker == Voice::Inmate ? inmate : kind.speaker == Voice::Warden ? warden : 0;
    const int speaker = speakerChar > 0 ? FindCharacter(g, speakerChar) : 0;
    ASSERT_EQ(speaker > 0, speakerChar > 0);
    kind.ready(g, user);
    TriggerPromo(g, speaker, user, kind.promo);
    ASSERT_TRUE(RunTo(0, 1, 5));
    // Ninety frames of the first page, then ninety of the choice with no answer given.
    EXPECT_EQ(Count(95), 0) << "first page";
    if (kind.choice) {
      ASSERT_TRUE(RunTo(1, 1, 5));
      EXPECT_EQ(Count(95), 0) << "choice";
    }
    // The next kind starts in a quiet scene.
    g.matchPromo = 0;
    g.gamWarrant = 0;
    RunFrames(g, 1);
  }
}

}  // namespace
