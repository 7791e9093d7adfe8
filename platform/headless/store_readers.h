// Every store the game keeps, with its reader and writer, for the checks that a store reads back
// identically: the fuzz targets and the soak share them.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/headless/headless_platform.h"

#include "shell/game.h"

// Puts back the tables named from a pristine game of the same start.
template <class... Tables>
void RestoreTables(Game& g, const Game& pristine) {
  ((static_cast<Tables&>(g) = static_cast<const Tables&>(pristine)), ...);
}

// One store: the tables its reader writes, its reader and writer, and what must hold after a
// read (an empty text when it holds).
struct StoreReader {
  const char* name;
  void (*restore)(Game& g, const Game& pristine);  // puts back the tables the reader writes
  void (*load)(Game& g);
  void (*save)(Game& g);  // nullptr: reading writes the store back itself
  std::string (*fault)(const Game& g);
};

std::span<const StoreReader> StoreReaders();
// The reader of store `name`, nullptr for none.
const StoreReader* FindStoreReader(std::string_view name);

// Reads `file` as store `r` into `g` on `p`, its tables first put back from `pristine`; then
// writes the store and returns the file written (the file read when the store has no writer).
// `fault` gets what broke the store's rules after the read, empty when nothing did.
std::string ReadAndWriteStore(Game& g, HeadlessPlatform& p, const Game& pristine, const StoreReader& r,
                              const std::string& file, std::string& fault);
