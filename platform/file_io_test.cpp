#include "platform/file_io.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/store.h"
#include "tools/testing/test_files.h"

namespace {

StoreData Filled(char fill) {
  StoreData s;
  for (int i = 0; i < 2000; ++i) s["key" + std::to_string(i)] = std::string(100, fill);
  return s;
}

// A process killed in the middle of a flush leaves the store whole: old or new, never a mix.
TEST(AtomicWriteTest, KilledWriterLeavesOldOrNewContents) {
  // The folder goes afterwards with everything in it, temporaries left by the killed writers
  // included.
  const ScratchFolder folder("kill");
  ASSERT_FALSE(folder.path.empty());
  const std::string path = folder.File("Progress.store");
  const StoreData a = Filled('a'), b = Filled('b');
  const std::string textA = SerialiseStore(a), textB = SerialiseStore(b);
  ASSERT_TRUE(WriteFileAtomic(path, textA));
  int sawA = 0, sawB = 0;
  for (int round = 0; round < 12; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int i = 0;; ++i) WriteFileAtomic(path, i % 2 ? textA : textB);
    }
    usleep(3000 + round * 1700);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    std::string text;
    ASSERT_TRUE(ReadWholeFile(path, text));
    const StoreData back = ParseStore(text);
    ASSERT_TRUE(back == a || back == b) << "round " << round << ": a damaged store of "
                                        << back.size() << " keys";
    sawA += back == a;
    sawB += back == b;
  }
  EXPECT_EQ(sawA + sawB, 12);
}

}  // namespace
