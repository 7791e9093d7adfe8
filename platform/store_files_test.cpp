#include "platform/store_files.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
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
  StoreFolderDisk disk{folder};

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
  void Remove(const std::string& file) const { ASSERT_EQ(unlink((folder + file).c_str()), 0); }
  // Which file is there: an atomic write puts a new one in place of the old.
  ino_t Inode(const std::string& file) const {
    struct stat st {};
    return stat((folder + file).c_str(), &st) == 0 ? st.st_ino : 0;
  }
};

StoreData Career(int day) { return {{"gamActive", "1"}, {"gamChar", "17"}, {"gamDay", std::to_string(day)}}; }

// A roster store as the game keeps one: a line per character.
StoreData Roster(int day) {
  StoreData s;
  for (int c = 1; c <= 30; ++c) s["char" + std::to_string(c)] = "Name " + std::to_string(c) + "|" + std::to_string(day);
  return s;
}

// Damages the value of `key`'s line, which then fails its check.
std::string Damaged(std::string text, const std::string& key) {
  const size_t at = text.find(key);
  text[at + key.size() + 1] ^= 0x20;
  return text;
}

TEST_F(StoreFolderTest, EachSaveKeepsTheStoreItReplacesAsTheLastGoodCopy) {
  StoreData back;
  StoreKeeper run(disk);
  EXPECT_FALSE(run.Read("Progress", back).found);
  ASSERT_TRUE(run.Write("Progress", Career(3)));
  EXPECT_EQ(Files(), (std::vector<std::string>{"Progress.store"}));
  ASSERT_TRUE(run.Write("Progress", Career(4)));
  ASSERT_TRUE(run.Write("Progress", Career(5)));
  EXPECT_EQ(ParseStore(Text("Progress.store.bak")), Career(4));

  // The next run replaces the copy only with what it read whole: a store it never read it
  // saves without touching the copy.
  StoreKeeper unread(disk);
  ASSERT_TRUE(unread.Write("Progress", Career(6)));
  EXPECT_EQ(ParseStore(Text("Progress.store.bak")), Career(4));
  StoreKeeper next(disk);
  ASSERT_TRUE(next.Read("Progress", back).found);
  ASSERT_TRUE(next.Write("Progress", Career(7)));
  EXPECT_EQ(ParseStore(Text("Progress.store.bak")), Career(6));
}

// A save that finds its store's file already holding the very text it would write leaves the
// store, its copy and what the keeper knows all as they were: the next save moves the copy on
// exactly as it would have.
TEST_F(StoreFolderTest, AStoreThatHasNotChangedIsNotWrittenAgainNorItsCopy) {
  StoreKeeper run(disk);
  ASSERT_TRUE(run.Write("Progress", Career(3)));
  ASSERT_TRUE(run.Write("Progress", Career(4)));
  const std::string copy = Text("Progress.store.bak");
  ASSERT_EQ(ParseStore(copy), Career(3));
  const ino_t file = Inode("Progress.store");
  // The same store again: the copy still holds day 3, not a second copy of day 4, and the
  // store's file is the one written before.
  ASSERT_TRUE(run.Write("Progress", Career(4)));
  EXPECT_EQ(Text("Progress.store.bak"), copy);
  EXPECT_EQ(Inode("Progress.store"), file);
  EXPECT_EQ(ParseStore(Text("Progress.store")), Career(4));
  // A changed one moves the copy on as before.
  ASSERT_TRUE(run.Write("Progress", Career(5)));
  EXPECT_EQ(ParseStore(Text("Progress.store.bak")), Career(4));
  // A damaged file holding other text is replaced, and never kept as the copy.
  Put("Progress.store", Damaged(Text("Progress.store"), "gamDay"));
  ASSERT_TRUE(run.Write("Progress", Career(5)));
  EXPECT_EQ(ParseStore(Text("Progress.store")), Career(5));
  EXPECT_TRUE(StoreWhole(Text("Progress.store.bak")));

  ASSERT_TRUE(run.Write("Progress", Career(8)));

  // A later run that never read the store, saving it unchanged, learns nothing from that: its
  // next save still leaves the copy alone, as for any store it never read.
  const std::string lastCopy = Text("Progress.store.bak");
  ASSERT_EQ(ParseStore(lastCopy), Career(5));
  StoreKeeper unread(disk);
  ASSERT_TRUE(unread.Write("Progress", Career(8)));
  ASSERT_TRUE(unread.Write("Progress", Career(6)));
  EXPECT_EQ(Text("Progress.store.bak"), lastCopy);
  EXPECT_EQ(ParseStore(Text("Progress.store")), Career(6));
  // One that read it whole saves it unchanged and then changed: the copy is what it read.
  StoreKeeper reader(disk);
  StoreData back;
  ASSERT_TRUE(reader.Read("Progress", back).found);
  ASSERT_TRUE(reader.Write("Progress", Career(6)));
  EXPECT_EQ(Text("Progress.store.bak"), lastCopy);
  ASSERT_TRUE(reader.Write("Progress", Career(7)));
  EXPECT_EQ(ParseStore(Text("Progress.store.bak")), Career(6));
}

// Stores as a player's disk holds them after a crash, a full disk or a damaged sector: each is
// read from its last good copy, the damaged file is kept aside, and the copy outlives the next
// save and the start after it.
TEST_F(StoreFolderTest, ADamagedOrMissingStoreIsReadFromItsCopyWhichOutlivesTheNextSave) {
  struct Damage {
    const char* what;
    bool missing;
    std::string (*damage)(const std::string& text);
  } damages[] = {
      {"cut at a line end", false,
       [](const std::string& t) { return t.substr(0, t.find('\n', t.find('\n') + 1) + 1); }},
      {"cut before its closing line", false, [](const std::string& t) { return t.substr(0, t.rfind("CELLBLOCK END")); }},
      {"header only", false, [](const std::string& t) { return t.substr(0, t.find('\n') + 1); }},
      {"empty", false, [](const std::string&) { return std::string(); }},
      {"a garbled line", false, [](const std::string& t) { return Damaged(t, "\t") ; }},
      {"missing", true, nullptr},
  };
  struct Store {
    const char* name;
    StoreData (*contents)(int day);
  } stores[] = {{"Progress", Career}, {"Characters", Roster}};
  for (const Store& store : stores) {
    for (const Damage& d : damages) {
      SCOPED_TRACE(std::string(store.name) + ", " + d.what);
      for (const std::string& f : Files()) Remove(f);
      const std::string file = std::string(store.name) + ".store";
      {
        StoreKeeper earlier(disk);
        ASSERT_TRUE(earlier.Write(store.name, store.contents(91)));
        ASSERT_TRUE(earlier.Write(store.name, store.contents(92)));
      }
      const std::string good = Text(file + ".bak");
      ASSERT_EQ(ParseStore(good), store.contents(91));
      const std::string damaged = d.missing ? std::string() : d.damage(Text(file));
      if (d.missing) {
        Remove(file);
      } else {
        Put(file, damaged);
      }

      StoreKeeper run(disk);
      StoreData back;
      const StoreRead r = run.Read(store.name, back);
      EXPECT_TRUE(r.found);
      EXPECT_TRUE(r.restored);
      EXPECT_EQ(back, store.contents(91));
      EXPECT_EQ(r.note, std::string("Store ") + store.name + (d.missing ? " was missing" : " was damaged") +
                            ": read its last good copy");
      if (!d.missing) {
        EXPECT_EQ(Text(file + ".damaged"), damaged);
      }
      EXPECT_EQ(Text(file), good);  // the store stands whole again, from its copy

      ASSERT_TRUE(run.Write(store.name, store.contents(93)));
      EXPECT_EQ(Text(file + ".bak"), good);
      StoreKeeper after(disk);
      EXPECT_FALSE(after.Read(store.name, back).restored);
      EXPECT_EQ(back, store.contents(93));
      ASSERT_TRUE(after.Write(store.name, store.contents(94)));
      EXPECT_EQ(ParseStore(Text(file + ".bak")), store.contents(93));
    }
  }
}

TEST_F(StoreFolderTest, BothCopiesDamagedReadsWhatTheStoreStillHoldsAndKeepsIt) {
  {
    StoreKeeper earlier(disk);
    ASSERT_TRUE(earlier.Write("Progress", Career(3)));
    ASSERT_TRUE(earlier.Write("Progress", Career(4)));
  }
  const std::string damaged = Damaged(Text("Progress.store"), "gamActive");
  Put("Progress.store", damaged);
  Put("Progress.store.bak", Damaged(Text("Progress.store.bak"), "gamChar"));
  StoreData back;
  for (int start = 0; start < 2; ++start) {
    StoreKeeper run(disk);
    const StoreRead r = run.Read("Progress", back);
    EXPECT_TRUE(r.found && r.damaged && !r.restored);
    EXPECT_EQ(back, (StoreData{{"gamChar", "17"}, {"gamDay", "4"}}));
    EXPECT_EQ(r.note, "Store Progress was damaged and has no good copy: read what could be read");
  }
  // The damage is kept aside once, however often it is read; a second damage joins it.
  EXPECT_EQ(Files(), (std::vector<std::string>{"Progress.store", "Progress.store.bak", "Progress.store.damaged"}));
  Put("Progress.store", "rubbish");
  StoreKeeper run(disk);
  run.Read("Progress", back);
  EXPECT_EQ(Text("Progress.store.damaged"), damaged);
  EXPECT_EQ(Text("Progress.store.damaged.2"), "rubbish");
}

// A saver killed at any moment leaves the store and its copy each whole; the next start removes
// the temporary files it left, and only those of writers no longer running.
TEST_F(StoreFolderTest, KilledSaverLeavesWholeStoresAndTheNextStartClearsItsLeftovers) {
  StoreData a, b;
  for (int i = 0; i < 2000; ++i) {
    a["key" + std::to_string(i)] = std::string(100, 'a');
    b["key" + std::to_string(i)] = std::string(100, 'b');
  }
  {
    StoreKeeper earlier(disk);
    ASSERT_TRUE(earlier.Write("Progress", b));
    ASSERT_TRUE(earlier.Write("Progress", a));
  }
  int left = 0;
  for (int round = 0; round < 40; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      StoreKeeper saver(disk);
      StoreData read;
      saver.Read("Progress", read);
      for (int i = 0;; ++i) saver.Write("Progress", i % 2 ? a : b);
    }
    usleep(3000 + (round % 12) * 1700);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    left += static_cast<int>(Files().size()) - 2;
    RemoveStaleTemporaries(folder);
    EXPECT_EQ(Files(), (std::vector<std::string>{"Progress.store", "Progress.store.bak"})) << "round " << round;
    StoreData back;
    StoreKeeper next(disk);
    const StoreRead r = next.Read("Progress", back);
    ASSERT_TRUE(r.found);
    EXPECT_TRUE(back == a || back == b) << "round " << round;
    EXPECT_EQ(r.note, "");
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
