#include "platform/store_files.h"

#include "platform/file_io.h"

namespace {

// How many damaged files of one store are kept side by side before the newest replaces the last.
constexpr int kDamagedKept = 9;

}  // namespace

std::string StoreFolderDisk::Path(const std::string& name, StoreFile file) const {
  const std::string store = folder_ + name + ".store";
  switch (file) {
    case StoreFile::Copy: return store + ".bak";
    case StoreFile::Damaged: return store + ".damaged";
    default: return store;
  }
}

bool StoreFolderDisk::Read(const std::string& name, StoreFile file, std::string& text) {
  return ReadWholeFile(Path(name, file), text);
}

bool StoreFolderDisk::Write(const std::string& name, StoreFile file, const std::string& text) {
  return WriteFileAtomic(Path(name, file), text);
}

void StoreFolderDisk::PutAside(const std::string& name, const std::string& text) {
  const std::string damaged = Path(name, StoreFile::Damaged);
  std::string target = damaged, kept;
  for (int n = 2; FileExists(target); ++n) {
    if (ReadWholeFile(target, kept) && kept == text) return;  // this damage is kept already
    if (n > kDamagedKept) break;
    target = damaged + "." + std::to_string(n);
  }
  WriteFileAtomic(target, text);
}

StoreRead StoreKeeper::Read(const std::string& name, StoreData& out) {
  StoreRead r;
  std::string text, copy;
  const bool has = disk_.Read(name, StoreFile::Store, text);
  int damaged = 0;
  if (has) {
    out = ParseStore(text, &damaged);
    if (damaged == 0) {
      whole_[name] = std::move(text);
      r.found = true;
      return r;
    }
  } else {
    out.clear();
  }
  const bool hasCopy = disk_.Read(name, StoreFile::Copy, copy);
  if (!has && !hasCopy) return r;
  r.found = true;
  const std::string what = has ? "Store " + name + " was damaged" : "Store " + name + " was missing";
  if (has) disk_.PutAside(name, text);
  if (hasCopy && StoreWhole(copy)) {
    out = ParseStore(copy);
    StandOn(name, copy);
    r.restored = true;
    r.note = what + ": read its last good copy";
    return r;
  }
  // Neither file is whole: what the store, or else its copy, still holds is better than nothing.
  if (!has) out = ParseStore(copy);
  r.damaged = true;
  r.note = what + " and has no good copy: read what could be read";
  return r;
}

bool StoreKeeper::TakeCopy(const std::string& name, StoreData& out) {
  std::string copy;
  if (!disk_.Read(name, StoreFile::Copy, copy) || !StoreWhole(copy)) return false;
  out = ParseStore(copy);
  StandOn(name, copy);
  return true;
}

void StoreKeeper::StandOn(const std::string& name, const std::string& text) {
  whole_[name] = text;
  disk_.Write(name, StoreFile::Store, text);
}

bool StoreKeeper::Write(const std::string& name, const StoreData& data) {
  std::string text = SerialiseStore(data);
  auto known = whole_.find(name);
  // A store that has not changed is left as it is, and so is its copy: its file already holds
  // this very text, and what this keeper knows of it is this text or nothing, so the next save
  // replaces the copy just as it would have after writing it.
  if (known == whole_.end() || known->second == text) {
    std::string held;
    if (disk_.Read(name, StoreFile::Store, held) && held == text) return true;
  }
  // The copy is written before the store is replaced, so that at every moment each of the two
  // files is whole; a copy that cannot be written does not stop the save itself.
  if (known != whole_.end()) {
    std::string copy;
    if (!disk_.Read(name, StoreFile::Copy, copy) || copy != known->second) {
      disk_.Write(name, StoreFile::Copy, known->second);
    }
  }
  if (!disk_.Write(name, StoreFile::Store, text)) return false;
  whole_[name] = std::move(text);
  return true;
}
