/*
 * Fills the tables that turn a character's stored choice into a strike or crush code, and looks
 * the codes up. LoadAttacks has to run before either lookup, which otherwise finds zeros. A lookup
 * first brings the slot and the character into range, then reads the stored position and checks it
 * against the slot's list length from the header.
 */
#include "strikes/attack_tables.h"

#include <initializer_list>

#include "shell/game.h"

namespace {

// Copies `codes` after the placeholder at position 0.
void FillList(std::array<int, kAttackListLength>& list, std::initializer_list<int> codes) {
  // Clearing first leaves 0 at the placeholder and in the unused tail. The list takes at most 19
  // codes, as the writes are not bounds-checked.
  list.fill(0);
  int position = 1;
  for (int code : codes) list[position++] = code;
}

// Writes consecutive names from code `first` on.
void NameRun(Game& g, int first, std::initializer_list<const char*> names) {
  // The codes of a run have no gaps, so inserting a name in the middle shifts all the later ones
  // to the next code.
  int code = first;
  for (const char* name : names) g.textAttack[code++ - kFirstAttackName] = name;
}

}  // namespace

void LoadAttacks(Game& g) {
  // Each list must hold one code less than its entry in kAttackCount or kCrushCount; a change here
  // needs the same change there.
  FillList(g.libAttack[1], {1001, 1003, 1004, 1005, 1006, 1007, 1008, 1011, 1013, 1014, 1015, 1016, 1017, 1018});
  FillList(g.libAttack[2], {1002, 1009, 1010, 1012});
  // The crush 1206 stands among the big attacks.
  FillList(g.libAttack[3], {1101, 1102, 1103, 1104, 1105, 1106, 1107, 1108, 1109, 1110, 1111, 1112, 1113, 1114,
                            1115, 1116, 1206, 1117, 1118});
  FillList(g.libAttack[5], {1302, 1303, 1304, 1305, 1306, 1310, 1311, 1313, 1317, 1318, 1319});
  // These are copies, so they must follow the filling of the lists they mirror.
  g.libAttack[0] = g.libAttack[1];
  g.libAttack[4] = g.libAttack[3];

  FillList(g.libCrush[2], {1201, 1203, 1207});
  // Positions are what characters store, so this order is kept as it is.
  FillList(g.libCrush[3], {1202, 1203, 1204, 1205, 1206, 1209, 1210, 1208, 1211, 1212, 1213, 1214});
  FillList(g.libCrush[5], {1301, 1304, 1305, 1306, 1307, 1308, 1309, 1310, 1311, 1312, 1314, 1315, 1316});
  g.libCrush[0].fill(0);
  g.libCrush[1] = g.libCrush[2];
  g.libCrush[4] = g.libCrush[3];

  // Codes between the runs, such as 1019, keep this empty name.
  g.textAttack.fill("");
  NameRun(g, 1001, {"Punch", "Kick", "Heavy Punch", "Slap", "Left Jab", "Right Jab", "Chop", "High Kick",
                    "Side Kick", "Low Punch", "Left Hook", "Rear Kick", "Right Uppercut", "Left Uppercut",
                    "Left Hammer", "Right Hammer", "Right Palm", "Left Palm"});
  NameRun(g, 1101, {"Dropkick", "Double Axe-Handle", "Brogue Kick", "Spinning Punch", "Clothesline",
                    "Flying Clothesline", "Shoulder Block", "Spinning Heel Kick", "Super Kick", "Flying Kick",
                    "Big Boot", "Spear", "Headbutt", "High Knee", "Palm Strike", "Shove", "Spit",
                    "Front Dropkick"});
  NameRun(g, 1201, {"Stomp", "Leg Drop", "Double Axe-Handle", "Moonsault", "Swanton Bomb", "Splash", "Kick",
                    "Forward Elbow Drop", "Elbow Drop", "Reverse Elbow Drop", "Knee Drop", "Shooting Star Press",
                    "450 Splash", "Frog Splash"});
  NameRun(g, 1301, {"Leg Drop", "Dropkick", "Double Axe-Handle", "Moonsault", "Swanton Bomb", "Splash",
                    "Elbow Drop", "Reverse Elbow Drop", "Knee Drop", "Shooting Star Press", "450 Splash",
                    "Frog Splash", "Flying Clothesline", "Reverse 450 Splash", "Somersault Senton",
                    "Somersault Leg Drop", "Shoulder Block", "Spinning Heel Kick", "Front Dropkick"});
}

int AttackCodeOf(const Game& g, int ch, int slot) {
  // The replacement slot also picks which stored choice is read.
  if (slot < 0 || slot >= kAttackSlots) slot = 1;
  const int c = ch >= 0 && ch < kCharRows ? ch : 0;
  const int choice = g.charAttack[c][slot];
  // Slot 2 has length 5: choice 4 gives 1012, while 0 or 5 falls back to position 1, code 1002.
  return g.libAttack[slot][choice >= 1 && choice < kAttackCount[slot] ? choice : 1];
}

int CrushCodeOf(const Game& g, int ch, int slot) {
  // Slot 0 has no crush list, so it is turned away here along with the slots out of range.
  if (slot < 1 || slot >= kCrushSlots) slot = 2;
  const int c = ch >= 0 && ch < kCharRows ? ch : 0;
  const int choice = g.charCrush[c][slot];
  // In slot 3, of length 13, choice 12 gives 1214 and choice 13 falls back to 1202.
  return g.libCrush[slot][choice >= 1 && choice < kCrushCount[slot] ? choice : 1];
}
