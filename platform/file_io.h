// Whole-file reads and crash-safe writes on the local disk.
#pragma once

#include <string>

bool ReadWholeFile(const std::string& path, std::string& out);
// Writes `contents` to a temporary file beside `path`, syncs it and renames it over `path`, then
// syncs the folder: a crash or a full disk leaves either the old file or the new one.
bool WriteFileAtomic(const std::string& path, const std::string& contents);
bool FileExists(const std::string& path);
// Removes the temporary files that writers killed in the middle of WriteFileAtomic left in
// `folder` ("<file>.tmp<pid>"), except those of a process still running. Returns how many went.
int RemoveStaleTemporaries(const std::string& folder);
