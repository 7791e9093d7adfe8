// Names for generated characters and the three short forms that conversations, announcements
// and the court use to name or address a character.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "characters/name_tables.h"
#include "shell/text.h"

struct Game;

// The entries of the name pools, in draw order.
extern const std::array<const char*, kFirstNames> kFirstNamePool;
extern const std::array<const char*, kFemaleNames> kFemaleNamePool;
extern const std::array<const char*, kSurnames> kSurnamePool;
extern const std::array<const char*, kNickNames> kNickNamePool;

// Fills the name pools and the stat, gender, role, pronoun and family word tables.
void LoadNames(Game& g);
// A fresh display name for roster character `chr`, by its role and gender.
std::string GenerateName(Game& g, int chr);
// One word of a name: the last when `detail` > 0 or the name starts with "the", else the first.
std::string ShortName(std::string_view namer, int detail);
// The same word, as a view into `namer`.
std::string_view NameWord(std::string_view namer, int detail);
// The prisoner number: home's initial, a dash and the two-digit cell ("N-07").
std::string PrisonName(Game& g, int chr);
// The officer's title: "Officer " and the last word of the name.
std::string OfficialName(Game& g, int chr);
// The same title as the pieces of a line, for lines written every frame.
TextLine OfficialTitle(const Game& g, int chr);
