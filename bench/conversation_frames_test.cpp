// A conversation whose page stands still costs its frames no allocation: its lines, the names in
// them and the answers of a choice are written into strings the conversation keeps, not built
// again frame after frame. A quiet Main Hall (the user, an inmate and a warden) keeps the crowd's
// own events out of the count.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "bench/allocation_count.h"
#include "bench/busiest_scene.h"
#include "bench/shipped_data.h"
#include "career/missions.h"
#include "characters/relationships.h"
#include "conversations/conversations.h"
#include "objects/scene_weapons.h"
#include "objects/weapon_handling.h"
#include "platform/headless/headless_platform.h"
#include "shell/game.h"

namespace {

enum class Voice { None, Inmate, Warden };

// A page of a stage whose steady frames are counted; stage 2 is the reply to a yes.
struct Page {
  int stage, page;
};

struct Kind {
  const char* name;
  int promo;
  Voice speaker;
  std::vector<Page> pages;
};

int FirstOfRole(const Game& g, int role, int after) {
  for (int c = after + 1; c <= g.no_chars; ++c)
    if (g.charRole[c] == role) return c;
  return 0;
}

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
    // The test backend keeps every sound and trace for the tests to read; its own records are
    // not the game's allocations.
    platform.sounds.reserve(platform.sounds.size() + 100000);
    platform.traces.reserve(platform.traces.size() + 100000);
  }

  // Runs frames until `at` has shown for 5 frames, answering yes to a choice on the way to a
  // reply; false when the conversation ends or moves past it first.
  bool RunTo(Page at) {
    for (int f = 0; f < 2000 && g.matchPromo != 0; ++f) {
      if (g.negStage == at.stage && g.promoPage == at.page && g.promoTim >= 5) return true;
      if (at.stage == 2 && g.negStage == 1 && g.promoTim > 10) g.negVerdict = 1;
      RunFrames(g, 1);
    }
    return false;
  }
  // The allocations of the frames that page stays up, until its timer reaches 95: the frame at
  // 50, where a page's one-shot effects run, is left out.
  long long Count() {
    const int stage = g.negStage, page = g.promoPage;
    long long made = 0;
    while (g.matchPromo != 0 && g.negStage == stage && g.promoPage == page && g.promoTim < 95) {
      const bool effects = g.promoTim == 49;
      const long long before = AllocationCount();
      RunFrames(g, 1);
      if (!effects) made += AllocationCount() - before;
    }
    EXPECT_EQ(g.negStage, stage);
    EXPECT_EQ(g.promoPage, page);
    return made;
  }
};

TEST_F(ConversationFrames, APageStandingStillAllocatesNothing) {
  const int user = ScenePlayer(g, g.matchPlayer);
  ASSERT_GT(user, 0);
  // Characters the lines name: a long charge, a victim, a target with a cell.
  g.gamBank = 2500;
  g.missionTarget = inmate;
  g.missionDeadline = 22;
  g.missionContext = 1;
  g.gamMission = kMissionKill;
  g.missionClient = warden;
  g.missionProp = kWeapMobilePhone;
  // A phone in the user's hand, for the call.
  const int phone = CreateWeapon(g, kWeapMobilePhone, 0, g.pX[user], g.pY[user], g.pGround[user], 1);
  ASSERT_GT(phone, 0);
  SnatchWeapon(g, user, 0, phone);
  const Kind kinds[] = {
      {"a warden's bribe", 331, Voice::Warden, {{0, 1}, {0, 2}, {1, 1}, {2, 1}}},
      {"an inmate selling painkillers", 141, Voice::Inmate, {{0, 1}, {0, 2}, {1, 1}, {2, 1}}},
      {"a phone call buying the user's story", 416, Voice::None, {{0, 1}, {0, 2}, {1, 1}, {2, 1}}},
      {"a wanted notice", 1, Voice::None, {{0, 1}}},
      {"a lesson", 601, Voice::Inmate, {{0, 1}, {0, 2}}},
      {"a briefing to kill", 500 + kMissionKill, Voice::Inmate, {{0, 1}, {0, 2}, {0, 3}}},
      {"a reminder naming the target", kMissionReminderPromo, Voice::Inmate, {{0, 1}}},
      {"a message from the client", kFoundPromo, Voice::Inmate, {{0, 1}, {0, 2}}},
      {"a briefing to deliver", 500 + kMissionDeliverWeaponType, Voice::Inmate, {{0, 2}}},
  };
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    const int speakerChar = kind.speaker == Voice::Inmate ? inmate : kind.speaker == Voice::Warden ? warden : 0;
    const int speaker = speakerChar > 0 ? FindCharacter(g, speakerChar) : 0;
    ASSERT_EQ(speaker > 0, speakerChar > 0);
    // Grievous bodily harm: a charge whose name is too long to be kept inside a string.
    g.gamWarrant = kind.promo == 1 ? 3 : 11;
    TriggerPromo(g, speaker, user, kind.promo);
    for (const Page& at : kind.pages) {
      SCOPED_TRACE("stage " + std::to_string(at.stage) + " page " + std::to_string(at.page));
      ASSERT_TRUE(RunTo(at));
      ASSERT_FALSE(g.promoLineA.empty());
      EXPECT_EQ(Count(), 0);
    }
    // The next kind starts in a quiet scene, its clock put back so that lunch never comes.
    g.matchPromo = 0;
    g.gamWarrant = 0;
    g.gamMins = 0;
    RunFrames(g, 1);
  }
}

}  // namespace
