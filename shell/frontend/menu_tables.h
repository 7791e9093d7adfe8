// The boxes of the current menu, the widget's text colours, the back arrow and the labels that
// option boxes show for their values.
#pragma once

#include <array>
#include <string>

constexpr int kMaxMenuBoxes = 40;  // boxes 1..kMaxMenuBoxes

// MenuType: the kinds of box.
enum MenuType : int {
  kMenuButton = 1,  // a title alone
  kMenuOption = 3,  // title on the left half, value on the right half
  kMenuValue = 4,   // a value alone
};

struct MenuTables {
  // One entry a box, 1..no_boxes.
  std::array<int, kMaxMenuBoxes + 1> menuBox{};        // the box sprite, 0 once removed
  std::array<int, kMaxMenuBoxes + 1> menuType{};       // MenuType
  std::array<double, kMaxMenuBoxes + 1> menuX{}, menuY{};  // centre: design units, stage pixels once built
  std::array<std::string, kMaxMenuBoxes + 1> menuTitle{};
  std::array<int, kMaxMenuBoxes + 1> menuTitleID{};    // text slot of the title
  std::array<std::string, kMaxMenuBoxes + 1> menuVariable{};  // the value shown
  std::array<int, kMaxMenuBoxes + 1> menuVariableID{};  // text slot of the value
  std::array<int, kMaxMenuBoxes + 1> menuActive{};     // 1 active, 0 dimmed, below 0 ignored
  std::array<int, kMaxMenuBoxes + 1> menuColoured{};   // tint last applied: 1, -1, 2 or -2
  std::array<int, kMaxMenuBoxes + 1> menuClicked{};    // -1 left half, 0 none, +1 right half

  int no_boxes = 0;
  int menuTextCount = 0;  // text slots taken by the boxes
  int menuActiveColourA = 16777215, menuInactiveColourA = 11184810;  // titles
  int menuActiveColourB = 16777215, menuInactiveColourB = 11184810;  // values

  std::array<int, 1> menuArrow{};  // the back arrow sprite

  // Labels of option values, by value.
  std::array<std::string, 3> textOnOff{};
  std::array<std::string, 2> textSaving{};
  std::array<std::string, 3> textSpeedUp{};
  std::array<std::string, 9> textUniforms{};
  std::array<std::string, 4> textResolution{};
  std::array<std::string, 3> textControl{};
  std::array<std::string, 3> textMultiplayer{};
  std::array<std::string, 3> textDisplays{};
  std::array<std::string, 4> textFX{};
};
