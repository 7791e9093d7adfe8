/*
 * Downloads web addresses through libcurl and reports each result as a WebRead event with the
 * address as its text. Request prepares a handle and leaves it in transfers_; nothing is sent
 * until Poll drives the shared multi handle, where KeepBody gathers the body and ended transfers
 * become events. Requests that cannot start wait in refused_, so both kinds of answer come out of
 * Poll. The reason for a failure goes only to the trace.
 */
#include "platform/web/web_fetch.h"

#include <curl/curl.h>

#include <algorithm>

namespace {

constexpr long kConnectTimeoutMs = 10000;
constexpr long kMaxRedirects = 3;

// The scheme of an address the game may ask for, null for any other.
const char* WebScheme(const std::string& url) {
  if (url.rfind("https://", 0) == 0) return "https";
  if (url.rfind("http://", 0) == 0) return "http";
  return nullptr;
}

}  // namespace

// Held through a unique_ptr because curl keeps raw pointers to the struct and its error buffer,
// which must stay put while transfers_ grows or shrinks.
struct WebFetcher::Transfer {
  CURL* easy = nullptr;
  std::string url;
  std::string body;
  size_t maxBytes = 0;
  bool tooLarge = false;
  char error[CURL_ERROR_SIZE] = {};
};

// Keeps the body as it arrives; one byte past the cap ends the transfer.
size_t WebFetcher::KeepBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  // The body never exceeds maxBytes, so the subtraction cannot wrap. With a cap of 4096 and 4000
  // bytes held, 96 more are kept and 97 end the transfer.
  if (bytes > t->maxBytes - t->body.size()) {
    t->tooLarge = true;
    return 0;  // tells curl to stop
  }
  t->body.append(data, bytes);
  return bytes;
}

WebFetcher::WebFetcher(std::function<void(const std::string&)> trace, int timeoutMs)
    : trace_(std::move(trace)), timeoutMs_(timeoutMs) {}

WebFetcher::~WebFetcher() {
  // Easy handles leave the multi handle before either is cleaned up; transfers_ has entries only
  // once multi_ exists.
  for (auto& t : transfers_) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
    curl_easy_cleanup(t->easy);
  }
  if (multi_) {
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
    curl_global_cleanup();
  }
}

void WebFetcher::Fail(const std::string& url, const std::string& why) {
  trace_("Web request failed: " + url + ": " + why);
  PlatformEvent e;
  e.kind = EventKind::WebRead;
  e.text = url;
  refused_.push_back(std::move(e));
}

void WebFetcher::Request(const std::string& url, size_t maxBytes) {
  const char* scheme = WebScheme(url);
  if (!scheme) return Fail(url, "not an http or https address");
  if (!multi_) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    // Undoing the global init here keeps it paired, since the destructor skips its cleanup while
    // multi_ is null; the next request tries again.
    if (!multi_) {
      curl_global_cleanup();
      return Fail(url, "no web access");
    }
  }
  auto t = std::make_unique<Transfer>();
  t->url = url;
  t->maxBytes = maxBytes;
  t->easy = curl_easy_init();
  if (!t->easy) return Fail(url, "no web access");
  CURL* c = t->easy;
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  // A redirect may move the file within its own scheme, never to another one.
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, scheme);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, kMaxRedirects);
  // A short overall time-out also caps the connect phase: 300 gives 300, while 30000 gives 10000.
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, std::min<long>(kConnectTimeoutMs, timeoutMs_));
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs_));
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
  // A declared length past the cap is refused before any of the body comes.
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, KeepBody);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, t->error);
  curl_easy_setopt(c, CURLOPT_USERAGENT, "Cellblock");
  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), c) != CURLM_OK) {
    curl_easy_cleanup(c);
    return Fail(url, "could not start");
  }
  transfers_.push_back(std::move(t));
}

void WebFetcher::Poll(std::vector<PlatformEvent>& out) {
  for (PlatformEvent& e : refused_) out.push_back(std::move(e));
  refused_.clear();
  // multi_ is still null here if every request so far was refused before it was made.
  if (transfers_.empty()) return;
  CURLM* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(multi, &running);
  int left = 0;
  while (CURLMsg* m = curl_multi_info_read(multi, &left)) {
    if (m->msg != CURLMSG_DONE) continue;
    auto it = std::find_if(transfers_.begin(), transfers_.end(),
                           [&](const auto& t) { return t->easy == m->easy_handle; });
    if (it == transfers_.end()) continue;
    Transfer& t = **it;
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    PlatformEvent e;
    e.kind = EventKind::WebRead;
    e.text = t.url;
    const CURLcode result = m->data.result;
    // Checked first because a stop from KeepBody comes back from curl as a plain write error,
    // which would hide the real reason.
    if (t.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
      trace_("Web request failed: " + t.url + ": larger than " + std::to_string(t.maxBytes) + " bytes");
    } else if (result != CURLE_OK) {
      trace_("Web request failed: " + t.url + ": " + (t.error[0] ? t.error : curl_easy_strerror(result)));
    } else if (status < 200 || status > 299) {
      // Reached by statuses such as 304, since CURLOPT_FAILONERROR turns only 400 and above into a
      // curl error.
      trace_("Web request failed: " + t.url + ": answered " + std::to_string(status));
    } else {
      e.ok = true;
      e.data = std::move(t.body);
    }
    out.push_back(std::move(e));
    // Removing the handle invalidates m, so its result was copied above; t dies with the erase, so
    // that comes last.
    curl_multi_remove_handle(multi, t.easy);
    curl_easy_cleanup(t.easy);
    transfers_.erase(it);
  }
}
