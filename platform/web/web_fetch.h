// Web requests over libcurl's multi interface. A transfer moves on only when it is polled, once a
// frame, so the game's one thread never waits on the network and every answer arrives between
// frames as a WebRead event.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"

class WebFetcher {
 public:
  // `trace` receives why a request failed.
  explicit WebFetcher(std::function<void(const std::string&)> trace, int timeoutMs = 30000);
  ~WebFetcher();
  WebFetcher(const WebFetcher&) = delete;
  WebFetcher& operator=(const WebFetcher&) = delete;

  // Starts a GET of an http or https address. The answer fails when the body would pass
  // `maxBytes`, the server does not answer with success within the time-out, or a redirect leads
  // to another scheme; any other address fails at once.
  void Request(const std::string& url, size_t maxBytes);
  // Moves every transfer on without waiting and adds a WebRead event for each that has ended.
  void Poll(std::vector<PlatformEvent>& out);
  bool Busy() const { return !transfers_.empty() || !refused_.empty(); }

 private:
  struct Transfer;
  static size_t KeepBody(char* data, size_t size, size_t count, void* user);
  void Fail(const std::string& url, const std::string& why);

  std::function<void(const std::string&)> trace_;
  int timeoutMs_;
  void* multi_ = nullptr;  // the CURLM handle, made with the first transfer
  std::vector<std::unique_ptr<Transfer>> transfers_;
  std::vector<PlatformEvent> refused_;  // answered at the next poll, like every other answer
};
