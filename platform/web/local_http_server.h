// A tiny HTTP server on 127.0.0.1 for tests: it answers each connection in turn with the next of
// its canned replies, byte for byte, and stops by itself after the last one or after a few idle
// seconds. "{port}" in a reply becomes the server's port; an empty reply holds the connection
// open without a word until the client gives up.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

class LocalHttpServer {
 public:
  explicit LocalHttpServer(std::vector<std::string> replies) : replies_(std::move(replies)) {
    listen_ = Bound();
    if (listen_ >= 0 && ::listen(listen_, 8) == 0) {
      port_ = PortOf(listen_);
      thread_ = std::thread([this] { Serve(); });
    }
  }
  ~LocalHttpServer() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (listen_ >= 0) ::close(listen_);
  }
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  int Port() const { return port_; }
  std::string Url(const std::string& path = "/cellblock.txt") const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  // How many connections it has answered.
  int Served() const { return served_; }

  // A port on which nothing listens: connecting to it is refused.
  static int ClosedPort() {
    const int fd = Bound();
    const int port = PortOf(fd);
    ::close(fd);
    return port;
  }

  // A whole answer with its length declared.
  static std::string Reply(const std::string& body, const std::string& status = "200 OK",
                           const std::string& headers = "") {
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n" + headers + "\r\n" + body;
  }

 private:
  static int Bound() {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
      ::close(fd);
      return -1;
    }
    return fd;
  }
  static int PortOf(int fd) {
    sockaddr_in a{};
    socklen_t len = sizeof a;
    if (fd < 0 || ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0) return 0;
    return ntohs(a.sin_port);
  }

  // Waits for `fd` to become readable, a tenth of a second at a time, until stopped or timed out.
  bool Readable(int fd, int seconds) const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!stop_ && std::chrono::steady_clock::now() < end) {
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, 100) > 0) return true;
    }
    return false;
  }

  void Serve() {
    for (std::string reply : replies_) {
      if (!Readable(listen_, 5)) return;
      const int conn = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
      if (conn < 0) return;
      // The request, up to its blank line (bounded).
      std::string request;
      char buf[1024];
      while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384 && Readable(conn, 5)) {
        const ssize_t n = ::read(conn, buf, sizeof buf);
        if (n <= 0) break;
        request.append(buf, static_cast<size_t>(n));
      }
      for (size_t at; (at = reply.find("{port}")) != std::string::npos;) reply.replace(at, 6, std::to_string(port_));
      if (reply.empty()) {
        // Silent until the client hangs up.
        while (Readable(conn, 5) && ::read(conn, buf, sizeof buf) > 0) {}
      } else {
        for (size_t sent = 0; sent < reply.size();) {
          const ssize_t n = ::send(conn, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
          if (n <= 0) break;
          sent += static_cast<size_t>(n);
        }
      }
      ::close(conn);
      ++served_;
    }
  }

  std::vector<std::string> replies_;
  int listen_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> served_{0};
  std::thread thread_;
};
