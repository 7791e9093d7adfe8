// A career as a player's disk keeps it: stores damaged or missing, a save killed between two
// stores, and the player's own data files unreadable; each start after it goes on with the career
// and says on the title what stood in for what.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/roster_store.h"
#include "characters/started_cast_fixture.h"
#include "shell/frontend/save_screen.h"

namespace {

struct CareerKeepingTest : StartedCastTest {
  static constexpr int kUser = 5;

  // The career as it stands on day `day` of 92, saved as the save screen saves it.
  static void SaveCareer(Game& game, int day) {
    game.gamMode = 1;
    game.gamActive = 1;
    game.gamChar = kUser;
    game.gamSentence = 92;
    game.gamDay = day;
    game.charDead[kUser] = 0;
    game.charName[kUser] = "Day " + std::to_string(day);
    StoreWorld(game, true);
  }

  std::unique_ptr<Game> NextStart() {
    auto next = std::make_unique<Game>(platform);
    EXPECT_TRUE(StartToTitles(*next, platform)) << next->loaderMessage;
    return next;
  }

  // Whether the title tells the player a line holding `words`.
  static bool Told(const Game& game, const std::string& words) {
    for (const std::string& line : game.troubleNotice) {
      if (line.find(words) != std::string::npos) return true;
    }
    return false;
  }
};

// Each store of the career damaged as a crash or a full disk leaves it, or gone: the next start
// reads its last good copy, the career goes on with a roster that agrees with it, the title says
// so once, and the copy outlives the next save.
TEST_F(CareerKeepingTest, ADamagedOrMissingStoreGivesWayToItsCopyAndTheCareerGoesOn) {
  struct Damage {
    const char* what;
    std::string (*damage)(const std::string& text);  // null: the file is gone
  } damages[] = {
      {"cut at a line end", [](const std::string& t) { return t.substr(0, t.find('\n', t.find('\n') + 1) + 1); }},
      {"header only", [](const std::string& t) { return t.substr(0, t.find('\n') + 1); }},
      {"empty", [](const std::string&) { return std::string(); }},
      {"missing", nullptr},
  };
  struct Store {
    const char* name;
    const char* told;
    int day, named;  // the career's day and the day the roster was saved on, after the start
  } stores[] = {{"Progress", "Your career", 40, 40}, {"Characters", "The roster of inmates and staff", 41, 40}};
  for (const Store& store : stores) {
    for (const Damage& d : damages) {
      SCOPED_TRACE(std::string(store.name) + ", " + d.what);
      platform.storeFiles.clear();
      platform.storeCopies.clear();
      SaveCareer(g, 39);
      SaveCareer(g, 40);
      SaveCareer(g, 41);
      const std::string copy = platform.storeCopies[store.name];
      const std::string damaged = d.damage ? d.damage(platform.storeFiles[store.name]) : std::string();
      if (d.damage) platform.storeFiles[store.name] = damaged;
      else platform.storeFiles.erase(store.name);
      platform.storeDamaged.clear();

      auto next = NextStart();
      EXPECT_EQ(next->gamActive, 1);
      EXPECT_EQ(next->gamChar, kUser);
      EXPECT_EQ(next->gamSentence, 92);
      EXPECT_EQ(next->gamDay, store.day);
      EXPECT_EQ(next->charName[kUser], "Day " + std::to_string(store.named));
      EXPECT_EQ(next->charDead[kUser], 0);
      EXPECT_TRUE(Told(*next, std::string(store.told) + " was damaged on disk: the last good copy was used."));
      EXPECT_TRUE(platform.HasTrace(std::string("Store ") + store.name + (d.damage ? " was damaged" : " was missing") +
                                    ": read its last good copy"));
      if (d.damage) {
        EXPECT_EQ(platform.storeDamaged[store.name], std::vector<std::string>{damaged});
      }

      SaveCareer(*next, store.day + 1);
      EXPECT_EQ(platform.storeCopies[store.name], copy);
      auto after = NextStart();
      EXPECT_EQ(after->gamDay, store.day + 1);
      EXPECT_TRUE(after->troubleNotice.empty());
    }
  }
}

// A save killed after it wrote the roster but before the career: the roster is a generation ahead
// of "Progress", and the next start reads the roster's last good copy, which goes with it.
TEST_F(CareerKeepingTest, ASaveKilledBetweenTheRosterAndTheCareerStartsFromTheLastWholeSave) {
  SaveCareer(g, 40);
  SaveCareer(g, 41);
  g.gamDay = 42;
  g.charName[kUser] = "Day 42";
  g.charDead[kUser] = 1;  // what the unfinished save knew and the career never heard of
  ++g.gamSaveGeneration;
  SaveDeviceChars(g, 0);  // killed here

  auto next = NextStart();
  EXPECT_EQ(next->gamActive, 1);
  EXPECT_EQ(next->gamDay, 41);
  EXPECT_EQ(next->charName[kUser], "Day 41");
  EXPECT_EQ(next->charDead[kUser], 0);
  EXPECT_TRUE(platform.HasTrace("Store Characters was ahead of the career's last save: read its last good copy"));
  EXPECT_TRUE(next->troubleNotice.empty());  // nothing was damaged: nothing to tell
}

// The player's own copy of a data file that does not read gives way to the shipped one, and the
// title says which file was passed over and where it is kept.
TEST_F(CareerKeepingTest, TheUsersUnreadableDataFileGivesWayToTheShippedOne) {
  for (const char* file : {"Characters.txt", "Frames.txt"}) {
    SCOPED_TRACE(file);
    platform.userFiles.clear();
    platform.userFiles[file] = "";
    auto next = NextStart();
    EXPECT_EQ(next->loadedFrames, 1);
    EXPECT_EQ(next->loaderMessage, "");
    EXPECT_TRUE(Told(*next, std::string("Your own ") + file + " could not be read: the game's was used (yours is kept at user/" +
                                file + ")."));
    EXPECT_TRUE(platform.HasTrace(std::string("The user's ") + file + " could not be read: reading the shipped one (user/" +
                                  file + " is kept)"));
  }
}

}  // namespace
