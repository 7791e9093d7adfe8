/*
 * Turns a pad's name, device kind and Mac flag into a layout type, and a type with a pad function
 * into a control id from a fixed table. PadTypeForName returns only 0 to 6, so its result is a
 * valid row for FixedPadControlId.
 */
#include "platform/pad_layouts.h"

#include <cctype>

namespace {

// The fixed control maps by layout type, then pad function (slot 0 unused).
constexpr const char* kFixedMaps[7][kPadFunctions + 1] = {
    {"", "BUTTON_19", "BUTTON_20", "BUTTON_21", "BUTTON_22", "BUTTON_96", "BUTTON_97", "BUTTON_99",
     "BUTTON_100", "BUTTON_102", "BUTTON_103", "AXIS_17", "AXIS_18", "AXIS_0", "AXIS_1", "BUTTON_106",
     "AXIS_11", "AXIS_14", "BUTTON_107", "???", "BUTTON_108", "???"},
    {"", "BUTTON_16", "BUTTON_17", "BUTTON_18", "BUTTON_19", "BUTTON_4", "BUTTON_5", "BUTTON_6",
     "BUTTON_7", "BUTTON_8", "BUTTON_9", "BUTTON_10", "BUTTON_11", "AXIS_0", "AXIS_1", "BUTTON_14",
     "AXIS_2", "AXIS_3", "BUTTON_15", "BUTTON_12", "BUTTON_13", "???"},
    {"", "BUTTON_6", "BUTTON_7", "BUTTON_8", "BUTTON_9", "BUTTON_12", "BUTTON_11", "BUTTON_13",
     "BUTTON_10", "BUTTON_14", "BUTTON_15", "BUTTON_16", "BUTTON_17", "AXIS_0", "AXIS_1", "BUTTON_19",
     "AXIS_2", "AXIS_3", "BUTTON_20", "BUTTON_18", "BUTTON_21", "BUTTON_22"},
    {"", "BUTTON_19", "BUTTON_20", "BUTTON_21", "BUTTON_22", "BUTTON_96", "BUTTON_97", "BUTTON_99",
     "BUTTON_100", "BUTTON_102", "BUTTON_103", "AXIS_23", "AXIS_22", "AXIS_0", "AXIS_1", "BUTTON_106",
     "AXIS_11", "AXIS_14", "BUTTON_107", "???", "BUTTON_108", "???"},
    {"", "AXIS_16", "AXIS_16", "AXIS_15", "AXIS_15", "BUTTON_96", "BUTTON_97", "BUTTON_99",
     "BUTTON_100", "BUTTON_102", "BUTTON_103", "AXIS_17", "AXIS_18", "AXIS_0", "AXIS_1", "BUTTON_106",
     "AXIS_11", "AXIS_14", "BUTTON_107", "???", "BUTTON_108", "???"},
    {"", "BUTTON_6", "BUTTON_7", "BUTTON_8", "BUTTON_9", "BUTTON_11", "BUTTON_12", "BUTTON_10",
     "BUTTON_13", "BUTTON_14", "BUTTON_15", "BUTTON_16", "BUTTON_17", "AXIS_0", "AXIS_1", "BUTTON_20",
     "AXIS_2", "AXIS_5", "BUTTON_21", "BUTTON_18", "BUTTON_19", "BUTTON_22"},
    {"", "BUTTON_8", "BUTTON_10", "BUTTON_11", "BUTTON_9", "BUTTON_18", "BUTTON_17", "BUTTON_19",
     "BUTTON_16", "BUTTON_14", "BUTTON_15", "BUTTON_12", "BUTTON_13", "AXIS_0", "AXIS_1", "BUTTON_5",
     "AXIS_2", "AXIS_3", "BUTTON_6", "BUTTON_4", "BUTTON_7", "BUTTON_20"},
};

}  // namespace

// The cast matters because tolower is undefined for negative values, which a plain char above 127
// can hold.
char LowerFirstLetter(std::string_view name) {
  return name.empty() ? 0 : static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
}

// Later matches overwrite earlier ones, and a name that matches nothing stays type 0. With mac 0,
// a name starting with "N" gives 4 for device kind 3, but 0 for kind 1 or 5.
int PadTypeForName(std::string_view name, int deviceKind, int mac) {
  int type = 0;
  const char first = LowerFirstLetter(name);
  if (deviceKind != 5) {
    if (deviceKind >= 2 && deviceKind <= 4) {
      if (first == 'n') type = 4;
      if (first == 'm' || name == "Moga Pro HID") type = 3;
    }
    if (first == 'x' || name == "Xbox 360 Controller (XInput STANDARD GAMEPAD)") type = 1;
    if (first == 'p' || name == "PLAYSTATION(R)3 Controller" ||
        name == "MotioninJoy Virtual Game Controller") {
      type = 2;
    }
  }
  // The Mac flag overrides all of the above, even for device kind 5. The name must match to the
  // letter for type 6.
  if (mac == 1) type = name == "PLAYSTATION(R)3 Controller" ? 6 : 5;
  return type;
}

// The bounds are checked before the table is indexed, and function 0 is refused, so the empty slot
// 0 is never returned. An id need not be unique within a type: type 4 gives AXIS_16 for functions
// 1 and 2.
const char* FixedPadControlId(int type, int function) {
  if (type < 0 || type > 6 || function < 1 || function > kPadFunctions) return "???";
  return kFixedMaps[type][function];
}

bool FixedPadInvertsY(int type) { return type == 1; }
