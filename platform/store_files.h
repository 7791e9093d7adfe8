// Stores kept as files in one folder: "<Name>.store", and beside it "<Name>.store.bak", the last
// good copy, which a damaged store gives way to when it is read.
#pragma once

#include <string>

#include "platform/store.h"

// Reads store `name` from `folder` (ending with '/'): false when it has no file. `note` is set
// when the file was damaged, saying what was read instead.
bool ReadStoreFile(const std::string& folder, const std::string& name, StoreData& out, std::string& note);
// Replaces store `name` in one atomic write, first keeping the file it replaces as the last good
// copy when that file reads whole (a damaged one leaves the older copy in place). A file that
// already holds the store as it stands is not written again, nor its copy.
bool WriteStoreFile(const std::string& folder, const std::string& name, const StoreData& data);
