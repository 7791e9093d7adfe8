// The roster: 150 characters held as parallel tables by roster slot (slot 0 is the editor's
// scratch copy), and the roster-wide fields.
#pragma once

#include <array>
#include <string>

constexpr int kMaxChars = 150;
// RoleCode: the role a character holds, which is also the number of the costume it wears.
enum RoleCode : int { kRoleNone = 0, kRoleInmate = 1, kRoleCivilian = 2, kRoleWarden = 3 };
constexpr int kCharRows = kMaxChars + 1;
constexpr int kCostumes = 4;       // costumes 1..3, by role
constexpr int kCostumeSlots = 32;  // appearance slots 1..31
constexpr int kStats = 5;          // stats 1..4
constexpr int kScaleSlots = 14;    // [0] overall size, [1..13] one per limb
constexpr int kMoveSlots = 17;     // standing moves 1..16
constexpr int kGroundSides = 3;    // sides 1..2
constexpr int kGroundSlots = 5;    // ground moves 1..4
constexpr int kAttackSlots = 6;    // strikes 0..5
constexpr int kCrushSlots = 6;     // crushes 1..5

using CostumeInts = std::array<std::array<int, kCostumeSlots>, kCostumes>;
using CostumeReals = std::array<std::array<double, kCostumeSlots>, kCostumes>;

struct CharacterTables {
  // Roster-wide fields.
  int no_chars = kMaxChars;
  int editChar = 1;
  std::array<std::string, 9> editSelectText{};  // the edit-select census lines 1..7 and the marker 8
  int editSelectShown = 0;  // the character the edit-select portraits and name box show
  // The character editor (screen 60): the slot the sliders colour and the one the accessory fade
  // last saw, the limb list's pages, the costume the preview last wore, the pending "Control"
  // press, the attribute points left, the name field, its outline and its typing cursor (where
  // the name ends, in stage pixels, and the frames it has blinked), the native input's state and
  // text, the three colour sliders and their held flags, and the kept texts of its labels.
  int limbFoc = 3, limbOldFoc = 3;
  std::array<int, 9> limbMap{0, 3, 2, 8, 9, 10, 1, 4, 5};
  int oldCostume = 0;
  int confirmer = 0;
  int editPoints = 0;
  int NameBox = 0, NameOutline = 0, NameCursor = 0;
  double nameCursorX = 0;
  int nameCursorTim = 0;
  int textInputField = 0;  // 1 while the native text input exists
  int nameTyping = 0;      // 1 while typed text goes into the name field
  std::string textInput;
  std::array<int, 4> menuSlider{};         // 1..3 red, green, blue
  std::array<int, 4> menuSliderClicked{};  // this frame's held flags
  std::array<int, 4> menuSliderWasHeld{};  // the previous frame's
  std::array<std::string, 5> editorText{};
  int blockRotor = 1;                  // last cell block handed to an inmate
  std::array<int, 5> cellRotor{};      // cells handed out so far, by block 1..4
  int patrolRotor = 0;                 // wardens given a home so far
  int outsideRotor = 1;                // civilian home rotor 1..8

  // Identity and background.
  std::array<std::string, kCharRows> charName{};
  std::array<int, kCharRows> charGender{};  // 0 male, 1 female
  std::array<int, kCharRows> charAge{};
  std::array<int, kCharRows> charRole{};    // RoleCode, also the costume worn
  std::array<int, kCharRows> charCrime{};
  std::array<int, kCharRows> charGang{};
  std::array<int, kCharRows> charHome{};    // LocationCode
  std::array<int, kCharRows> charCell{};    // 1..12 within the home block

  // Body.
  std::array<std::array<int, kStats>, kCharRows> charStat{};       // by StatIndex
  std::array<std::array<int, kScaleSlots>, kCharRows> charScale{};  // percent

  // Look: three costumes of 31 appearance slots, [char][costume][slot].
  std::array<CostumeInts, kCharRows> charLimb{};
  std::array<CostumeReals, kCharRows> charR{}, charG{}, charB{};

  // Moves, each an index into another subsystem's table.
  std::array<int, kCharRows> charStance{};
  std::array<int, kCharRows> charWalk{};
  std::array<std::array<int, kMoveSlots>, kCharRows> charMove{};
  std::array<std::array<std::array<int, kGroundSlots>, kGroundSides>, kCharRows> charGroundMove{};
  std::array<std::array<int, kAttackSlots>, kCharRows> charAttack{};
  std::array<std::array<int, kCrushSlots>, kCharRows> charCrush{};

  // Social.
  std::array<std::array<int, kCharRows>, kCharRows> charRelationship{};  // -1 enemy .. 2 partner
  std::array<int, kCharRows> charPromo{};
  std::array<int, kCharRows> charPromoVariable{};
  std::array<int, kCharRows> charAttacker{};

  // Lasting scene state, written back when a scene ends.
  std::array<int, kCharRows> charLocation{};  // 0 = not in the world
  std::array<double, kCharRows> charX{}, charY{};
  std::array<int, kCharRows> charDir{};
  std::array<int, kCharRows> charAnim{};
  std::array<int, kCharRows> charAnimFrame{};
  std::array<int, kCharRows> charHolding{};
  std::array<int, kCharRows> charCarrying{};
  std::array<int, kCharRows> charPlatform{};
  std::array<int, kCharRows> charSeat{};
  std::array<int, kCharRows> charHealth{};    // 0..10000
  std::array<int, kCharRows> charHP{};
  std::array<int, kCharRows> charDT{};
  std::array<int, kCharRows> charBlind{}, charDizzy{};
  std::array<int, kCharRows> charBlood{};     // 0..4
  std::array<int, kCharRows> charInjured{};   // 0 none, 1 head, 2 ribs, 3 arm, 4 leg
  std::array<int, kCharRows> charDead{};
  std::array<int, kCharRows> charMind{};      // 0..10000
  std::array<int, kCharRows> charMental{};
  std::array<int, kCharRows> charToiletTim{};
};

// Roster slot c when it names a character of the roster (1..kMaxChars), else 0.
inline int RosterChar(int c) { return c >= 1 && c <= kMaxChars ? c : 0; }
