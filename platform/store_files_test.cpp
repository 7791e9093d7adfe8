#include "platform/store_files.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "tools/testing/test_files.h"

namespace {

// A fresh folder for one test's stores, removed with everything in it afterwards.
struct StoreFolderTest : ::testing::Test {
  ScratchFolder scratch{"stores"};
  std::string folder = scratch.path + "/";
  void SetUp() override { ASSERT_FALSE(scratch.path.empty()); }

  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    while (const dirent* e = readdir(dir)) {
      const std::string name = e->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
  }
  std::string Text(const std::string& file) const {
    std::string text;
    ReadWholeFile(folder + file, text);
    return text;
  }
  void Put(const std::string& file, const std::string& text) const { ASSERT_TRUE(WriteFileAtomic(folder + file, text)); }
};

StoreData Career(int day) { return {{"gamActive", "1"}, {"gamChar", "17"}, {"gamDay", std::to_string(day)}}; }

// Damages the value of `key`'s line, which then fails its check.
std::string Damaged(std::string text, const std::string& key) {
  const size_t at = text.find(key);
  text[at + key.size() + 1] ^= 0x20;
  return text;
}

TEST_F(StoreFolderTest, EachSaveKeepsTheStoreItReplacesAsTheLastGoodCopy) {
  StoreData back;
  std::string note;
  EXPECT_FALSE(ReadStoreFile(folder, "Progress", back, note));
  ASSERT_TRUE(WriteStoreFile(folder, "Progress", Career(3)));
  EXPECT_EQ(Files(), (std::vector<std::string>{"Progress.store"}));
  ASSERT_TRUE(WriteStoreFile(folder, "Progress", Career(4)));
  ASSERT_TRUE(WriteStoreFile(folder, "Progress", Career(5)));
  EXPECT_EQ(ParseStore(Text("Progress.store.bak")), Career(4));

  // The store's lines damaged: the copy is read whole, and the trace note says so.
  Put("Progress.store", Damaged(Text("Progress.store"), "gamActive"));
  ASSERT_TRUE(ReadStoreFile(folder, "Progress", back, note));
  EXPECT_EQ(back, Career(4));
  EXPECT_EQ(note, "Store Progress was damaged: read its last good copy");

  // Saving over the damaged store keeps the good copy rather than the damage.
  ASSERT_TRUE(WriteStoreFile(folder, "Progress", Career(6)));
  EXPECT_EQ(ParseStore(Text("Progress.store.bak")), Career(4));
  ASSERT_TRUE(ReadStoreFile(folder, "Progress", back, note));
  EXPECT_EQ(back, Career(6));
  EXPECT_EQ(note, "");
}

TEST_F(StoreFolderTest, AStoreThatHasNotChangedIsNotWrittenAgainNorItsCopy) {
  ASSERT_TRUE(WriteStoreFile(folder, "Progress", Career(3)));
  ASSERT_TRUE(WriteStoreFile(folder, "Progress", Career(4)));
  const std::string copy = Text("Progress.store.bak");
  ASSERT_EQ(ParseStore(copy), Career(3));
  // The same store again: the copy still holds day 3, not a second copy of day 4.
  ASSERT_TRUE(WriteStoreFile(folder, "Progress", Career(4)));
  EXPECT_EQ(Text("Progress.store.bak"), copy);
  EXPECT_EQ(ParseStore(Text("Progress.store")), Career(4));
  // A changed one moves the copy on as before.
  ASSERT_TRUE(WriteStoreFile(folder, "Progress", Career(5)));
  EXPECT_EQ(ParseStore(Text("Progress.store.bak")), Career(4));
  // A damaged file holding other text is replaced, and not kept as the copy.
  Put("Progress.store", Damaged(Text("Progress.store"), "gamDay"));
  ASSERT_TRUE(WriteStoreFile(folder, "Progress", Career(5)));
  EXPECT_EQ(ParseStore(Text("Progress.store")), Career(5));
  EXPECT_EQ(ParseStore(Text("Progress.store.bak")), Career(4));
}

TEST_F(StoreFolderTest, BothCopiesDamagedReadsWhatTheStoreStillHolds) {
  ASSERT_TRUE(WriteStoreFile(folder, "Progress", Career(3)));
  ASSERT_TRUE(WriteStoreFile(folder, "Progress", Career(4)));
  Put("Progress.store", Damaged(Text("Progress.store"), "gamActive"));
  Put("Progress.store.bak", Damaged(Text("Progress.store.bak"), "gamChar"));
  StoreData back;
  std::string note;
  ASSERT_TRUE(ReadStoreFile(folder, "Progress", back, note));
  EXPECT_EQ(back, (StoreData{{"gamChar", "17"}, {"gamDay", "4"}}));
  EXPECT_EQ(note, "Store Progress was damaged and has no good copy: read what could be read");
}

// A saver killed at any moment leaves the store and its copy each whole; the next start removes
// the temporary files it left, and only those of writers no longer running.
TEST_F(StoreFolderTest, KilledSaverLeavesWholeStoresAndTheNextStartClearsItsLeftovers) {
  StoreData a, b;
  for (int i = 0; i < 2000; ++i) {
    a["key" + std::to_string(i)] = std::string(100, 'a');
    b["key" + std::to_string(i)] = std::string(100, 'b');
  }
  ASSERT_TRUE(WriteStoreFile(folder, "Progress", b));
  ASSERT_TRUE(WriteStoreFile(folder, "Progress", a));
  int left = 0;
  for (int round = 0; round < 40; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 0;; ++i) WriteStoreFile(folder, "Progress", i % 2 ? a : b);
    }
    usleep(3000 + (round % 12) * 1700);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    left += static_cast<int>(Files().size()) - 2;
    RemoveStaleTemporaries(folder);
    EXPECT_EQ(Files(), (std::vector<std::string>{"Progress.store", "Progress.store.bak"})) << "round " << round;
    StoreData back;
    std::string note;
    ASSERT_TRUE(ReadStoreFile(folder, "Progress", back, note));
    EXPECT_TRUE(back == a || back == b) << "round " << round;
    EXPECT_EQ(note, "");
    EXPECT_TRUE(StoreWhole(Text("Progress.store.bak")));
  }
  EXPECT_GT(left, 0);  // some kills did land in the middle of a write

  // Leftovers of a writer still running stay; names that only look alike are not touched.
  const std::string running = "Options.store.tmp" + std::to_string(getppid());
  for (const std::string& name : {running, std::string("Options.store.tmp999999999"), std::string("notes.tmp"),
                                  std::string("x.tmp12a"), std::string(".tmp5")}) {
    Put(name, "x");
  }
  EXPECT_EQ(RemoveStaleTemporaries(folder), 1);
  EXPECT_EQ(Files(), (std::vector<std::string>{".tmp5", running, "Progress.store", "Progress.store.bak",
                                               "notes.tmp", "x.tmp12a"}));
}

}  // namespace
