/*
 * Loads the name pools and word tables, draws names for characters and cuts names down to short
 * forms. GenerateName draws from the loaded pools, so LoadNames has to run before it. NameWord
 * holds the rule for choosing one word, and both ShortName and the officer titles go through it.
 */
#include "characters/names.h"

#include <cctype>

#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/text.h"

namespace {


// Copies one pool's entries into its table.
template <size_t N>
void FillPool(std::array<std::string, N>& table, const std::array<const char*, N>& pool) {
  // Both arrays share N, so a pool whose size differs from its table does not compile.
  for (size_t i = 0; i < N; ++i) table[i] = pool[i];
}

// One entry of a pool, drawn the game's way, so the end entries come up half as often.
template <size_t N>
const std::string& Draw(Game& g, const std::array<std::string, N>& pool) {
  return pool[Rnd(g, 0, static_cast<double>(N) - 1)];
}

}  // namespace

void LoadNames(Game& g) {
  FillPool(g.textFirstName, kFirstNamePool);
  FillPool(g.textFemaleName, kFemaleNamePool);
  FillPool(g.textSurname, kSurnamePool);
  FillPool(g.textNickName, kNickNamePool);

  g.textStat = {"", "Reputation", "Strength", "Intelligence", "Agility"};
  g.textGender = {"Male", "Female"};
  g.textRole = {"None", "Inmate", "Civilian", "Warden"};
  g.He = {"He", "She"};
  g.His = {"His", "Her"};
  g.Him = {"Him", "Her"};
  g.textMan = {"Man", "Woman"};
  g.textSpouse = {"Wife", "Husband"};
  g.textParent = {"Father", "Mother", "Dad", "Mum", "Daddy", "Mummy"};
}

std::string GenerateName(Game& g, int chr) {
  // Only 0 leads to a nickname. As an end value it comes up half as often as 1, 2 or 3, so about
  // one name in eight is a nickname.
  int r = Rnd(g, 0, 4);
  // Wardens are addressed by surname, so they always get a full name.
  if (r == 0 && g.charRole[chr] == kRoleWarden) r = Rnd(g, 1, 4);
  if (r == 0) return Draw(g, g.textNickName);
  // The first name is drawn in its own statement, which fixes its draw ahead of the surname's. Any
  // gender other than 1 uses the male pool.
  const std::string& first = g.charGender[chr] == 1 ? Draw(g, g.textFemaleName) : Draw(g, g.textFirstName);
  return first + " " + Draw(g, g.textSurname);
}

std::string ShortName(std::string_view namer, int detail) { return std::string(NameWord(namer, detail)); }

std::string_view NameWord(std::string_view namer, int detail) {
  const size_t firstSpace = namer.find(' ');
  // A single word, or an empty name, comes back whole whatever the detail.
  if (firstSpace == std::string_view::npos) return namer;
  const std::string_view first = namer.substr(0, firstSpace);
  // The first word must be exactly three letters long, so "Theo Hulme" keeps "Theo". The casts
  // matter because tolower is undefined for negative char values.
  const bool article = first.size() == 3 && std::tolower(static_cast<unsigned char>(first[0])) == 't' &&
                       std::tolower(static_cast<unsigned char>(first[1])) == 'h' &&
                       std::tolower(static_cast<unsigned char>(first[2])) == 'e';
  if (detail > 0 || article) return namer.substr(namer.rfind(' ') + 1);
  return first;
}

std::string PrisonName(Game& g, int chr) {
  const std::string& home = g.mapName[g.charHome[chr]];
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(home[0])));
  // The letter is made a string first, since adding a char to a literal would be pointer
  // arithmetic.
  return std::string(1, letter) + "-" + Dig(g.charCell[chr]);
}

std::string OfficialName(Game& g, int chr) {
  std::string title;
  WriteLine(title, OfficialTitle(g, chr));
  return title;
}

// Detail 1 asks for the last word, so "Gerald Hulme" gives "Officer Hulme".
TextLine OfficialTitle(const Game& g, int chr) { return TextLine("Officer ", NameWord(g.charName[chr], 1)); }
