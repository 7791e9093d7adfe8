// The pools that generated names are drawn from, and the small word tables that messages, the
// editor and conversations index by a character's stat, gender or role.
#pragma once

#include <array>
#include <string>

constexpr int kFirstNames = 125;
constexpr int kFemaleNames = 76;
constexpr int kSurnames = 126;
constexpr int kNickNames = 77;

struct NameTables {
  // Name pools; a name that appears twice is twice as likely to be drawn.
  std::array<std::string, kFirstNames> textFirstName{};
  std::array<std::string, kFemaleNames> textFemaleName{};
  std::array<std::string, kSurnames> textSurname{};
  std::array<std::string, kNickNames> textNickName{};

  std::array<std::string, 5> textStat{};    // by stat index; 0 is blank
  std::array<std::string, 2> textGender{};  // by charGender
  std::array<std::string, 4> textRole{};    // by role code
  // Pronouns and family words by gender, 0 male and 1 female.
  std::array<std::string, 2> He{}, His{}, Him{}, textMan{};
  std::array<std::string, 2> textSpouse{};  // the partner of a character of that gender
  std::array<std::string, 6> textParent{};  // formal, common, childish at g, g + 2, g + 4
};
