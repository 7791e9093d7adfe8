// Stores kept as files: "<Name>.store", beside it "<Name>.store.bak", the last good copy, and
// "<Name>.store.damaged", a damaged store put aside for the player to see, never deleted.
#pragma once

#include <map>
#include <string>

#include "platform/store.h"

// The three files of a store.
enum class StoreFile { Store, Copy, Damaged };

// Where stores' files are kept: a folder on disk, or memory in tests.
class StoreDisk {
 public:
  virtual ~StoreDisk() = default;
  // False when the file is not there or cannot be read.
  virtual bool Read(const std::string& name, StoreFile file, std::string& text) = 0;
  // Replaces the file in one atomic write.
  virtual bool Write(const std::string& name, StoreFile file, const std::string& text) = 0;
  // Keeps a damaged store's text aside as its damaged file, beside any other damaged text kept.
  virtual void PutAside(const std::string& name, const std::string& text) = 0;
};

// The store files of one folder ending with '/'.
class StoreFolderDisk : public StoreDisk {
 public:
  explicit StoreFolderDisk(std::string folder) : folder_(std::move(folder)) {}
  bool Read(const std::string& name, StoreFile file, std::string& text) override;
  bool Write(const std::string& name, StoreFile file, const std::string& text) override;
  void PutAside(const std::string& name, const std::string& text) override;
  std::string Path(const std::string& name, StoreFile file) const;

 private:
  std::string folder_;
};

// What reading a store found.
struct StoreRead {
  bool found = false;     // the store, or its last good copy, had a file
  bool restored = false;  // the last good copy was read in place of a damaged or missing store
  bool damaged = false;   // the store was damaged and no good copy stood in for it
  std::string note;       // for the trace, when the store was not read whole from its own file
};

// Reads and writes stores so that a player's data outlives a crash, a kill or a damaged disk.
// The last good copy is only ever replaced by a text this keeper knows to be whole: the store as
// it was read whole, or as it was last written, by this run. A store found damaged is put aside
// and, when its copy reads whole, rewritten from the copy; without a good copy it stays as it is,
// so that what it still holds is read again next time.
class StoreKeeper {
 public:
  explicit StoreKeeper(StoreDisk& disk) : disk_(disk) {}
  StoreRead Read(const std::string& name, StoreData& out);
  // Reads the store's last good copy in place of the store, which is rewritten from it: for a
  // store whose file was saved by a save that never finished. False when the copy is missing or
  // damaged (nothing changes then).
  bool TakeCopy(const std::string& name, StoreData& out);
  // Replaces the store, first making the text known whole its last good copy. A store whose
  // file already holds exactly this text, as this run last read or wrote it, is not written
  // again, nor is its copy touched.
  bool Write(const std::string& name, const StoreData& data);

 private:
  // Makes `text`, known whole, the store's file and the text the copy is next replaced by.
  void StandOn(const std::string& name, const std::string& text);

  StoreDisk& disk_;
  std::map<std::string, std::string> whole_;  // per store, the text last read whole or written by this run
};
