#include "platform/store_files.h"

#include "platform/file_io.h"

namespace {

std::string StorePath(const std::string& folder, const std::string& name) { return folder + name + ".store"; }
std::string CopyPath(const std::string& folder, const std::string& name) { return StorePath(folder, name) + ".bak"; }

}  // namespace

bool ReadStoreFile(const std::string& folder, const std::string& name, StoreData& out, std::string& note) {
  out.clear();
  note.clear();
  std::string text;
  if (!ReadWholeFile(StorePath(folder, name), text)) return false;
  const std::string copy = CopyPath(folder, name);
  ReadStoreOrCopy(name, text, [&](std::string& t) { return ReadWholeFile(copy, t); }, out, note);
  return true;
}

bool WriteStoreFile(const std::string& folder, const std::string& name, const StoreData& data) {
  const std::string path = StorePath(folder, name);
  const std::string text = SerialiseStore(data);
  std::string old;
  const bool found = ReadWholeFile(path, old);
  // A store that has not changed is left as it is, and so is its copy.
  if (found && old == text) return true;
  // The copy is written before the store is replaced, so that at every moment each of the two
  // files is whole; a copy that cannot be written does not stop the save itself.
  if (found && StoreWhole(old)) WriteFileAtomic(CopyPath(folder, name), old);
  return WriteFileAtomic(path, text);
}
