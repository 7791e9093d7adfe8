// The store "Characters": the whole roster kept between runs, one key per field of the character
// record, each holding that field for every roster slot 1..150.
#pragma once

struct Game;

// Lays the store over the roster: every entry it holds and can read within its field's range
// replaces the roster's value; every other field keeps what the cast file or generation gave.
void LoadDeviceChars(Game& g);
// Writes character `chr`, or every character 1..no_chars when `chr` is 0, and flushes the store.
void SaveDeviceChars(Game& g, int chr);
// Writes every field of character `chr` into the open store, without flushing it.
void SaveDeviceChar(Game& g, int chr);
// A pending conversation's parameter from here on names a stock id or a cell; below it, a
// character.
constexpr int kRepeatable = 1000;
// Clamps a pending conversation read back from the store to one the game can run.
void ValidatePendingPromo(Game& g, int chr);
