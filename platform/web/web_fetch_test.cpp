/*
 * Drives WebFetcher against canned loopback replies and unusable addresses, checking the event and
 * the trace each request leaves. Every case gets a fresh fetcher, makes one request and polls
 * through Answers until nothing is pending. A success must leave no trace line, a failure exactly
 * one.
 */
#include "platform/web/web_fetch.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/web/local_http_server.h"

namespace {

constexpr size_t kCap = 4096;

// Polls the fetcher as the frames would, until it has answered (at most a few seconds).
std::vector<PlatformEvent> Answers(WebFetcher& web) {
  std::vector<PlatformEvent> out;
  // The 2000 rounds sleep 2 ms each, about 4 seconds in all; a transfer still pending after that
  // leaves the result empty, which the callers' size check catches.
  for (int i = 0; i < 2000 && web.Busy(); ++i) {
    web.Poll(out);
    usleep(2000);
  }
  return out;
}

// Declares no length, so only the count of arriving bytes can trip the cap. Sizes round up to
// whole chunks of 1000 bytes (3e8 in hex): 4500 gives five chunks, 5000 bytes.
std::string Chunked(size_t bytes) {
  std::string out = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
  for (size_t sent = 0; sent < bytes; sent += 1000) out += "3e8\r\n" + std::string(1000, 'c') + "\r\n";
  return out + "0\r\n\r\n";
}

TEST(WebFetchTest, AnswersFromALocalServer) {
  const std::string exact(kCap, 'x');
  struct Case {
    const char* name;
    std::vector<std::string> replies;
    bool ok;
    std::string body, why;
    // Rows that leave this out get 5000; the silent server sets 300 so that its time-out falls
    // well within the polling in Answers.
    int timeoutMs = 5000;
  } cases[] = {
      {"good", {LocalHttpServer::Reply("0|1|2|3|4|5|6|7\n")}, true, "0|1|2|3|4|5|6|7\n", ""},
      {"exactly the cap", {LocalHttpServer::Reply(exact)}, true, exact, ""},
      {"declared past the cap", {LocalHttpServer::Reply(std::string(kCap + 1, 'x'))}, false, "",
       "larger than 4096 bytes"},
      {"undeclared past the cap", {Chunked(50000)}, false, "", "larger than 4096 bytes"},
      {"not found", {LocalHttpServer::Reply("gone", "404 Not Found")}, false, "", "404"},
      {"empty success", {LocalHttpServer::Reply("", "204 No Content")}, true, "", ""},
      {"not HTTP", {"garbage without any status line\r\n\r\n"}, false, "", "HTTP/0.9"},
      {"redirect in its scheme",
       {LocalHttpServer::Reply("", "302 Found", "Location: http://127.0.0.1:{port}/moved\r\n"),
        LocalHttpServer::Reply("moved")},
       true, "moved", ""},
      {"redirect to another scheme",
       {LocalHttpServer::Reply("", "302 Found", "Location: https://127.0.0.1:{port}/moved\r\n")}, false, "",
       "\"https\""},
      {"silent server", {""}, false, "", "timed out", 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the fetcher, so the fetcher is destroyed first and drops its connection
    // before the server's destructor joins its thread.
    LocalHttpServer server(c.replies);
    std::vector<std::string> traces;
    WebFetcher web([&](const std::string& line) { traces.push_back(line); }, c.timeoutMs);
    web.Request(server.Url(), kCap);
    const std::vector<PlatformEvent> out = Answers(web);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].kind, EventKind::WebRead);
    EXPECT_EQ(out[0].text, server.Url());
    EXPECT_EQ(out[0].ok, c.ok);
    EXPECT_EQ(out[0].data, c.body);
    if (c.ok) {
      EXPECT_TRUE(traces.empty());
    } else {
      ASSERT_EQ(traces.size(), 1u);
      EXPECT_EQ(traces[0].rfind("Web request failed: " + server.Url() + ": ", 0), 0u) << traces[0];
      EXPECT_NE(traces[0].find(c.why), std::string::npos) << traces[0];
    }
  }
}

TEST(WebFetchTest, RefusedConnectionsAndForeignAddressesFailAtTheNextPoll) {
  const std::string refused = "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/x";
  for (const std::string& url : {refused, std::string("file:///etc/passwd"), std::string("ftp://127.0.0.1/x"),
                                 std::string("HTTP//nothing"), std::string("")}) {
    SCOPED_TRACE(url);
    std::vector<std::string> traces;
    WebFetcher web([&](const std::string& line) { traces.push_back(line); });
    web.Request(url, kCap);
    const std::vector<PlatformEvent> out = Answers(web);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_FALSE(out[0].ok);
    EXPECT_EQ(out[0].text, url);
    EXPECT_TRUE(out[0].data.empty());
    EXPECT_EQ(traces.size(), 1u);
  }
}

}  // namespace
