// A character's three costumes: what the 31 appearance slots mean and the small operations that
// copy, reset and check them.
#pragma once

#include <initializer_list>

struct Game;

// Appearance slots past the 13 limbs.
constexpr int kNoAccessories = 18;
constexpr int kSlotHair = 14;
constexpr int kSlotSleeve = 15;
constexpr int kSlotCuff = 18;
constexpr int kSlotShoe = 22;
constexpr int kSlotShorts = 24;
constexpr int kSlotPattern = 26;
constexpr int kSlotShirt = 27;
constexpr int kSlotGlove = 28;
constexpr int kSlotHeadwear = 30;
constexpr int kSlotBeard = 31;
constexpr int kNoHairstyles = 153;
constexpr int kNoHeadwear = 30;
constexpr int kNoBeards = 35;
// The slots that the cast file and the store carry, in their order.
constexpr int kKeptSlots[23] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 18, 22, 24, 26, 27, 28, 30, 31};

// Copies every slot of one costume onto another; without `appearance` the target keeps its own
// head, hairstyle and beard and is then made to suit its wearer.
void CopyCostume(Game& g, int sourceChar, int sourceCoz, int targetChar, int targetCoz, int appearance);
// Gives slot `targetLimb` the colour of slot `sourceLimb` in the same costume.
void CopyColour(Game& g, int chr, int coz, int sourceLimb, int targetLimb);
// Gives slot `limb` the graphic's own colours back.
void ResetColour(Game& g, int chr, int coz, int limb);
// Copies one slot of a character, possibly between its costumes: value, then (with replaceSprite,
// limbs only) the limb width and the sprite of `player`, then the colour.
void CopyLimb(Game& g, int chr, int sourceCoz, int sourceLimb, int targetCoz, int targetLimb,
              int replaceSprite, int player);
// 1 for the accessory slots that nothing draws and no file carries.
int RemovedAccessory(int limb);
// 0 when hairstyle `h` does not fit under a hat, else 1.
int HatHair(int h);
// Makes one costume's headwear and hairstyle suit each other.
void CheckHeadwear(Game& g, int chr, int coz);
// Turns one costume's body and biceps into the cut that suits the wearer's gender.
void ConformToGender(Game& g, int chr, int coz);

// Whether v is one of the set.
bool OneOf(int v, std::initializer_list<int> set);
// Gives one appearance slot of a costume the colour r, gr, b.
void SetColour(Game& g, int chr, int coz, int slot, double r, double gr, double b);
