// The soak: a new career started through the menus as a player starts one, the user walked from
// place to place through the exits, and after every change of scene the head counts, the stocks
// and the stores checked, and at each new day the memory in use, which must not grow.
// CELLBLOCK_SOAK_DAYS sets the days the walk lasts (1 when unset).
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "characters/relocation.h"
#include "characters/started_cast_fixture.h"
#include "platform/headless/store_readers.h"
#include "platform/keys.h"
#include "world/exit_walker_fixture.h"
#include "world/offscreen_population.h"

#if defined(__SANITIZE_ADDRESS__)
#define CELLBLOCK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CELLBLOCK_ASAN 1
#endif
#endif
#ifdef CELLBLOCK_ASAN
// The sanitizer's own count of the bytes allocated and not yet freed.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// The bytes the program has allocated and not yet freed.
size_t BytesInUse() {
#ifdef CELLBLOCK_ASAN
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

// What the memory in use may rise by from the end of the first day to the end of any later one:
// the stores and the scenes' tables have all been filled once by then, and a leak of some fifty
// bytes a frame passes this within a week of game time.
constexpr size_t kMemoryGrowth = 4 << 20;

// The days of game time the walk lasts.
int SoakDays() {
  const char* text = std::getenv("CELLBLOCK_SOAK_DAYS");
  const int days = text ? std::atoi(text) : 1;
  return days > 0 ? days : 1;
}

// A walk to one exit that has not arrived after this many frames on its feet has met a way it
// cannot walk.
constexpr int kStuckFrames = 1500;

struct SoakTest : StartedCastTest {
  void SetUp() override {
    StartedCastTest::SetUp();
    ASSERT_TRUE(StartToTitles(pristine, pristinePlatform));
    ASSERT_TRUE(StartToTitles(checker, checkerPlatform));
    // The fastest clock a player can choose: the highest frame rate and the fastest sleep.
    g.optFrameRate = 30;
    g.optSpeedUp = 2;
    g.optSaving = 1;
  }

  bool Press(const std::string& title) { return PressMenuBox(g, title); }
  void Tap(int key) { TapKey(g, platform, key); }

  // From the title to the first scene of a new career on the current cast, through the menus.
  void StartNewCareer() {
    for (int step = 0; step < 40 && g.screen != kScreenGame; ++step) {
      if (g.screen == kScreenEditor && !Press(">>> Start >>>")) {
        Tap(kKeyEscape);  // from the editor's profile page back to its main page
        continue;
      }
      if (!Press("Play") && !Press("Start New") && !Press("Yes") && !Press("Inherit Universe")) RunFrames(g, 30);
    }
  }

  // The user's scene player, 0 when the scene has none.
  int User() const {
    for (int v = 1; v <= g.no_plays && v <= kMaxPlayers; ++v) {
      if (g.pChar[v] == g.gamChar) return v;
    }
    return 0;
  }

  // Holds the arrow keys that walk the user along a route over the floor to door `d`'s zone;
  // back doors want a push against the back wall and front exits a walk off the front.
  void SteerToward(int d) {
    const int v = User();
    if (v == 0) return Hold({});
    Hold(route.Keys(g, v, d));
  }

  void Hold(Arrows keys) { held.Hold(g, keys); }

  // Every character is somewhere or nowhere, the user where the scene is, and every scene player
  // a different character of that place.
  void CheckHeadCounts() {
    std::array<int, kMaxLocations + 1> heads{};
    for (int c = 1; c <= kMaxChars; ++c) {
      const int at = g.charLocation[c];
      ASSERT_TRUE(at >= 0 && at <= kMaxLocations) << "character " << c << " at " << at;
      ++heads[at];
    }
    ASSERT_EQ(g.charLocation[g.gamChar], g.gamLocation);
    ASSERT_TRUE(g.no_plays >= 1 && g.no_plays <= kMaxPlayers) << g.no_plays;
    std::array<bool, kMaxChars + 1> playing{};
    for (int v = 1; v <= g.no_plays; ++v) {
      const int c = g.pChar[v];
      ASSERT_TRUE(c >= 1 && c <= kMaxChars && !playing[c]) << "player " << v << " is character " << c;
      playing[c] = true;
      EXPECT_EQ(g.charLocation[c], g.gamLocation) << "player " << v;
    }
    ASSERT_GE(heads[g.gamLocation], g.no_plays);
    // No role grows past its cap; a role the cast began above it may only shrink toward it.
    for (const int role : {kRoleInmate, kRoleWarden, kRoleCivilian}) {
      const int n = CountPopulation(g, role, -1);
      ASSERT_LE(n, std::max(PopulationCap(g, role), firstCount[role])) << "role " << role;
      if (role == kRoleInmate) {
        ASSERT_LE(n, PopulationCap(g, role));
      }
    }
  }

  // The head counts of each role as the career began.
  void CountFirstHeads() {
    for (const int role : {kRoleInmate, kRoleWarden, kRoleCivilian}) firstCount[role] = CountPopulation(g, role, -1);
  }
  int firstCount[4] = {};

  void CheckStocks() {
    ASSERT_TRUE(g.iStock >= 0 && g.iStock <= kMaxStockItems) << g.iStock;
    ASSERT_TRUE(g.weapStock >= 0 && g.weapStock <= kMaxStockWeapons) << g.weapStock;
    ASSERT_TRUE(g.tunnelStock >= 0 && g.tunnelStock <= kMaxTunnelEnds) << g.tunnelStock;
    ASSERT_TRUE(HoldingsAgree());
  }

  // Every store on the disk reads as it was written, and reads back and saves identically.
  void CheckStores() {
    for (const auto& [name, file] : platform.storeFiles) {
      SCOPED_TRACE(name);
      ASSERT_EQ(SerialiseStore(ParseStore(file)), file);
      const StoreReader* r = FindStoreReader(name);
      ASSERT_NE(r, nullptr);
      std::string fault;
      const std::string once = ReadAndWriteStore(checker, checkerPlatform, pristine, *r, file, fault);
      ASSERT_EQ(fault, "");
      if (!r->save) continue;
      ASSERT_EQ(ReadAndWriteStore(checker, checkerPlatform, pristine, *r, once, fault), once);
    }
  }

  HeadlessPlatform pristinePlatform, checkerPlatform;
  std::unique_ptr<Game> pristineGame = std::make_unique<Game>(pristinePlatform);
  std::unique_ptr<Game> checkerGame = std::make_unique<Game>(checkerPlatform);
  Game& pristine = *pristineGame;
  Game& checker = *checkerGame;
  ArrowKeys held;
  FloorRoute route;
};

TEST_F(SoakTest, ANewCareerWalkedFromPlaceToPlace) {
  const auto began = std::chrono::steady_clock::now();
  StartNewCareer();
  ASSERT_EQ(g.screen, kScreenGame);
  CountFirstHeads();
  const int days = SoakDays();
  const int lastDay = g.gamDay + days;
  int changes = 0, frames = 0, door = 0, walked = 0, answers = 0;
  int place = g.gamLocation;
  std::array<int, kMaxLocations + 1> visits{};
  int day = g.gamDay;
  size_t firstDayBytes = 0, mostBytes = 0;
  std::string memory;
  while (g.gamDay < lastDay) {
    if (g.gamDay != day) {
      day = g.gamDay;
      const size_t bytes = BytesInUse();
      memory += " " + std::to_string(bytes >> 10);
      if (firstDayBytes == 0) firstDayBytes = bytes;
      mostBytes = std::max(mostBytes, bytes);
      ASSERT_LE(bytes, firstDayBytes + kMemoryGrowth) << "memory in use on day " << day << " grew from "
                                                      << firstDayBytes << " to " << bytes << " bytes";
    }
    ASSERT_NE(g.screen, kScreenTitles) << "the career ended on day " << g.gamDay;
    if (g.matchPromo > 0 && g.negStage == 1 && g.negVerdict == 0 && g.promoTim > 20) {
      // A choice waits for the user's answer as long as it takes: the walker gives one, as a
      // player would, Escape saying no.
      Hold({});
      Tap(kKeyEscape);
      frames += 12;
      ++answers;
    } else if (g.screen == kScreenGame && g.no_doors > 0) {
      if (door < 1 || door > g.no_doors) door = 1 + changes % g.no_doors;
      SteerToward(door);
    } else {
      Hold({});
    }
    RunFrames(g, 1);
    ++frames;
    // The test backend keeps every trace and one-shot sound for tests to read: a month of them
    // would fill the memory, and they are not the game's.
    platform.traces.clear();
    platform.sounds.clear();
    if (g.screen == kScreenGame && g.gamLocation != place && User() > 0) {
      place = g.gamLocation;
      ++changes;
      ++visits[place];
      door = 0;
      walked = 0;
      CheckHeadCounts();
      CheckStocks();
      CheckStores();
      if (HasFatalFailure()) return;
      // Walking all day and never sleeping wears the health down to a collapse, and the
      // collapsed may die: the walker is rested at every door, so the walk lasts its days.
      g.pHealth[User()] = g.pMind[User()] = kHealthMax;
    }
    // Only frames the user could walk count: not knocked down, talked to or between scenes.
    const int me = User();
    if (g.screen == kScreenGame && door > 0 && me > 0 && g.matchPromo == 0 && (g.pAnim[me] == 0 || g.pAnim[me] == 10)) {
      ++walked;
    }
    if (walked > kStuckFrames) {
      ADD_FAILURE() << "the walk to exit " << door << " of " << g.mapName[static_cast<size_t>(g.gamLocation)]
                    << " (to " << g.mapName[static_cast<size_t>(g.doorDestination[door])] << ") stopped at ("
                    << g.pX[me] << ", " << g.pY[me] << ")" << (route.routeless ? ", with no way there over the floor" : "");
      return;
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::printf("soak: %d days, %d frames, %d changes of scene, every exit reached by walking, %d choices answered, "
              "%.1f s\n",
              days, frames, changes, answers, seconds);
  std::string places;
  for (int l = 1; l <= kMaxLocations; ++l) {
    if (visits[l] > 0) places += " " + std::to_string(l) + "x" + std::to_string(visits[l]);
  }
  std::printf("soak: visits by place:%s\n", places.c_str());
  std::printf("soak: memory in use at each new day, KB:%s (first %zu, most %zu bytes), %zu sound channels opened\n",
              memory.c_str(), firstDayBytes, mostBytes, platform.channels.size());
  EXPECT_GT(changes, days);
}

}  // namespace
