/*
 * Reads whole files and replaces them through a temporary file that is renamed into place. The
 * temporary's name ends in the writer's process id, which ties the writer to the cleanup: the
 * cleanup parses the id back out and spares files whose process is still running. Failures come
 * back as false or as a lower count, not as exceptions of this code's own.
 */
#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <dirent.h>
#include <signal.h>

#include <cerrno>
#include <cstdio>

namespace {

// A write may take only part of the data, so the loop moves on by what was accepted; an
// interrupted call is simply repeated.
bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

constexpr char kTempMark[] = ".tmp";

// The writer's process id in a temporary file's name ("<file>.tmp<pid>"), 0 when it is none.
long TemporaryOwner(const std::string& name) {
  const size_t mark = name.rfind(kTempMark);
  if (mark == std::string::npos || mark == 0) return 0;
  const size_t digits = mark + sizeof kTempMark - 1;
  if (digits >= name.size() || name.size() - digits > 9) return 0;
  long pid = 0;
  for (size_t i = digits; i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return 0;
    pid = pid * 10 + (name[i] - '0');
  }
  return pid;
}

// Whether another process of that id runs now (one of another user counts as running).
bool OtherProcessRuns(long pid) {
  // A temporary carrying our own id counts as left by an earlier process with the same id, so the
  // cleanup must not run while this process is inside WriteFileAtomic.
  if (pid == ::getpid()) return false;
  // Signal 0 delivers nothing; it only tests whether the process exists.
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::string& out) {
  out.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char buf[65536];
  bool ok = true;
  while (true) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      // The bytes read so far stay in out, so the caller must check the result before using them.
      ok = false;
      break;
    }
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return ok;
}

bool WriteFileAtomic(const std::string& path, const std::string& contents) {
  const std::string temp = path + kTempMark + std::to_string(::getpid());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, contents.data(), contents.size());
  // The call stands before "&& ok" so that it runs even after a failed write; the same order below
  // makes sure the descriptor is closed. Syncing ahead of the rename keeps the new name from
  // reaching the disk before its data.
  ok = (::fsync(fd) == 0) && ok;
  ok = (::close(fd) == 0) && ok;
  if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  // The rename is only durable once the folder itself is synced.
  const int dir = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

bool FileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int RemoveStaleTemporaries(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return 0;
  const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  int removed = 0;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    const long pid = TemporaryOwner(name);
    if (pid <= 0 || OtherProcessRuns(pid)) continue;
    const std::string path = prefix + name;
    // The check passes over folders whose name happens to fit the pattern.
    if (FileExists(path) && ::unlink(path.c_str()) == 0) ++removed;
  }
  ::closedir(dir);
  return removed;
}
