/*
 * Checks the online file from the reading of single fields to a whole fetch at start-up. Most
 * tests call the handlers directly on a headless game and look at the stored fields, the chosen
 * promotion and the log. Since the choice depends on a random draw, those tests repeat it over
 * many seeds. The fetch is checked twice, with answers the test supplies and with real requests to
 * a local server, where frames must run before an answer reaches the game.
 */
#include "shell/frontend/online_file.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include <unistd.h>

#include "platform/headless/game_fixture.h"
#include "platform/web/local_http_server.h"

namespace {

using OnlineFileTest = GameTest;

TEST_F(OnlineFileTest, FieldsReadAsBoundedWholeNumbers) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {
      {"7", 7},       {"  7 \t", 7},  {"3.9", 3},   {"-2.5", -2},   {"+4", 4},
      {"abc", 0},     {"", 0},        {"12abc", 0}, {"-", 0},       {".", 0},
      {".5", 0},      {"1e3", 0},     {"4 4", 0},   {"--3", 0},     {"5.", 5},
      {"99999999999999999999999", kMaxOnlineNumber},
      {"-123456789012", -kMaxOnlineNumber},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(OnlineNumber(c.text), c.value);
  }
}

TEST_F(OnlineFileTest, SplittingIsBoundedForOversizedText) {
  EXPECT_EQ(SplitOnlineData("a|b||c"), (std::vector<std::string>{"a", "b", "", "c"}));
  EXPECT_EQ(SplitOnlineData(""), (std::vector<std::string>{""}));
  // Two limits act in turn: the text is cut to 4096 bars, and these still give no more than 64
  // fields.
  EXPECT_EQ(SplitOnlineData(std::string(100000, '|')).size(), kMaxOnlineFields);
  const auto one = SplitOnlineData(std::string(100000, '1'));
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].size(), kMaxOnlineBytes);
  // A bar past the read limit does not start a field.
  const auto cut = SplitOnlineData(std::string(kMaxOnlineBytes, 'x') + "|tail");
  EXPECT_EQ(cut.size(), 1u);
}

TEST_F(OnlineFileTest, OnlyPhonesReadTheirOwnField) {
  // iOS reads field 4, " 6 ", and gets 6. Android reads field 7, "-1.7", which becomes -1 and so a
  // random title from 1 to 10. The 0 in both sets is the draw that leaves the number alone.
  const std::string file = "0|1|2|3| 6 |5|6|-1.7|8";
  struct Case {
    int device;
    std::set<int> outcomes;
  } cases[] = {
      {0, {0}}, {1, {0}}, {2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, {3, {0, 6}}, {5, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    g.optDevice = c.device;
    std::set<int> seen;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
      g.rng.Seed(seed);
      // Reset for each seed, because a draw that refuses the number keeps the earlier value, which
      // would hide the 0.
      g.adCrossover = 0;
      RetrievedOnlineData(g, file);
      EXPECT_TRUE(c.outcomes.count(g.adCrossover)) << g.adCrossover;
      seen.insert(g.adCrossover);
    }
    // The coin flip both takes and leaves the number; a negative one draws a title.
    EXPECT_EQ(seen, c.outcomes);
  }
  EXPECT_TRUE(platform.HasTrace("Retrieved data from online: 0,1,2,3, 6 ,5,6,-1.7,8"));
  EXPECT_EQ(g.onlineData.size(), 9u);
}

TEST_F(OnlineFileTest, ShortOrMalformedFilesLeaveNoPromotion) {
  g.optDevice = 2;
  // The cases are too few fields, no text at all, empty fields, a word in Android's field, and
  // control and high bytes. The number is not reset between seeds, so a single wrong pick would
  // show.
  for (const char* text : {"1|2|3", "", "||||||||", "a|b|c|d|e|f|g|seven", "\x01\xff|||||||\xfe"}) {
    SCOPED_TRACE(text);
    for (uint64_t seed = 1; seed <= 20; ++seed) {
      g.rng.Seed(seed);
      RetrievedOnlineData(g, text);
      EXPECT_EQ(g.adCrossover, 0);
    }
  }
}

TEST_F(OnlineFileTest, FetchWithoutAddressFailsAndForgetsTheLastAnswer) {
  EXPECT_EQ(g.onlineAddress, "");  // the game asks for nothing until it has an address
  // Leftovers of an earlier answer, so that the clearing can be seen.
  g.onlineData = {"x"};
  g.adCrossover = 3;
  StartOnlineFetch(g);
  EXPECT_TRUE(g.onlineData.empty());
  EXPECT_EQ(g.adCrossover, 0);
  EXPECT_TRUE(platform.HasTrace("Failed to locate file online"));
  EXPECT_TRUE(platform.webRequests.empty());
}

int TracesStarting(const HeadlessPlatform& p, const std::string& start) {
  int n = 0;
  // Searching backwards from position 0 can match at the start alone, so this is a prefix test;
  // each match adds 1.
  for (const std::string& t : p.traces) n += t.rfind(start, 0) == 0;
  return n;
}

TEST_F(OnlineFileTest, StartUpAsksOnceAndTheAnswerArrivesBetweenFrames) {
  g.onlineAddress = "https://files.example/cellblock.txt";
  StartGame(g, 3);
  ASSERT_EQ(platform.webRequests.size(), 1u);
  EXPECT_EQ(platform.webRequests[0], std::make_pair(g.onlineAddress, kMaxOnlineBytes));
  EXPECT_FALSE(platform.HasTrace("Failed to locate file online"));
  // Both answers are handed over before a frame runs, so the fields stay empty until then. The
  // count of one log line below shows that the answer for the other address was dropped.
  platform.AnswerWeb("https://files.example/other.txt", true, "1|2");  // not what was asked for
  platform.AnswerWeb(g.onlineAddress, true, "a|b|c");
  EXPECT_TRUE(g.onlineData.empty());
  RunFrames(g, 1);
  EXPECT_EQ(g.onlineData, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(TracesStarting(platform, "Retrieved data from online: "), 1);
  platform.AnswerWeb(g.onlineAddress, false, "");
  RunFrames(g, 1);
  EXPECT_TRUE(platform.HasTrace("Failed to locate file online"));
}

// The real request path, from start-up to the handlers, against a server of the test's own.
TEST(OnlineFileServerTest, StartUpFetchesTheFileFromALocalServer) {
  // Each case runs the same path and differs in what the server sends. The good file ends in a
  // newline, which stays in its last field but is a space in the log. In the malformed one the
  // escape, carriage return and newline also become spaces, so the forged text stays on the same
  // log line. The oversized reply is a single byte over the limit and counts as a failure instead
  // of being cut.
  struct Case {
    const char* name;
    std::string reply;  // empty: a refused connection
    std::vector<std::string> fields;
    const char* trace;
  } cases[] = {
      {"good", LocalHttpServer::Reply("0|1|2|3| 6 |5|6|0\n"), {"0", "1", "2", "3", " 6 ", "5", "6", "0\n"},
       "Retrieved data from online: 0,1,2,3, 6 ,5,6,0 "},
      {"malformed", LocalHttpServer::Reply("\x1b[2J\xff|\r\nForged log line"), {"\x1b[2J\xff", "\r\nForged log line"},
       "Retrieved data from online:  [2J\xff,  Forged log line"},
      {"oversized", LocalHttpServer::Reply(std::string(kMaxOnlineBytes + 1, '7')), {}, "Failed to locate file online"},
      {"refused", "", {}, "Failed to locate file online"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LocalHttpServer server({c.reply});
    HeadlessPlatform platform;
    platform.realWeb = true;
    auto game = std::make_unique<Game>(platform);
    Game& g = *game;
    g.onlineAddress = c.reply.empty()
                          ? "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/cellblock.txt"
                          : server.Url();
    StartGame(g, 3);
    // The answer is handled while frames run, so setting the device after StartGame is still in
    // time.
    g.optDevice = 2;  // a phone reads its field: a malformed one must still leave no promotion
    // The answer comes over a real socket, so the loop waits in real time, at least 4 seconds in
    // all, and stops as soon as the expected line is logged.
    for (int i = 0; i < 2000 && !platform.HasTrace(c.trace); ++i) {
      RunFrames(g, 1);
      usleep(2000);
    }
    EXPECT_TRUE(platform.HasTrace(c.trace));
    EXPECT_EQ(g.onlineData, c.fields);
    EXPECT_EQ(g.adCrossover, 0);
  }
}

TEST_F(OnlineFileTest, CrossPromotionAddressesByNumberAndDevice) {
  struct Case {
    int device;
    double inches;
    int number;
    std::string url;
  } cases[] = {
      {3, 4, 1, kTitleLinks.iosPhone[1]},  {3, 7, 1, kTitleLinks.iosLarge[1]},
      {2, 4, 1, kTitleLinks.android[1]},   {3, 4, 8, kTitleLinks.iosPhone[7]},
      {3, 9, 8, kTitleLinks.iosLarge[7]},  {0, 4, 8, kTitleLinks.android[8]},
      {3, 4, 6, kTitleLinks.iosStore[6]},  {2, 4, 10, kTitleLinks.android[10]},
      {3, 4, 3, kTitleLinks.desktopStore}, {0, 4, 3, kTitleLinks.desktopStore},
      {2, 4, 11, kTitleLinks.socialAccount}, {3, 4, 12, kTitleLinks.announcePage},
      {2, 4, 13, kTitleLinks.website},     {2, 4, -4, kTitleLinks.website},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.device) + "/" + std::to_string(c.number));
    g.optDevice = c.device;
    g.screenSize = c.inches;
    // Comparing with the table entries tests which page is chosen, so an address can change
    // without touching this test.
    EXPECT_EQ(CrossPromoAddress(g, c.number), c.url);
  }
}

}  // namespace
