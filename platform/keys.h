// The game's key codes: what a key event carries, whatever the backend.
#pragma once

constexpr int kKeyBackspace = 8;
constexpr int kKeyTab = 9;
constexpr int kKeyEnter = 13;
constexpr int kKeyShift = 16;
constexpr int kKeyControl = 17;
constexpr int kKeyEscape = 27;
constexpr int kKeySpace = 32;
constexpr int kKeyLeft = 37;
constexpr int kKeyUp = 38;
constexpr int kKeyRight = 39;
constexpr int kKeyDown = 40;
constexpr int kKeyDelete = 46;
constexpr int kKey0 = 48;   // digits are 48..57
constexpr int kKeyA = 65;   // letters are 65..90
constexpr int kKeyD = 68;
constexpr int kKeyF = 70;
constexpr int kKeyG = 71;
constexpr int kKeyP = 80;
constexpr int kKeyS = 83;
constexpr int kKeyW = 87;
constexpr int kKeyX = 88;
constexpr int kKeyZ = 90;
constexpr int kKeyEquals = 187;
constexpr int kKeyMinus = 189;
// The device keys of phones and TV boxes.
constexpr int kKeyMenu = 16777234;
constexpr int kKeyBack = 16777238;
constexpr int kKeySearch = 16777247;
