// Dressing a costume from random limb graphics under the rules of its role, the wearer's gender,
// age and skin, and the fit of each garment on the one it hangs from.
#pragma once

struct Game;

// Warden uniform styles, as the option "Uniforms" numbers them (0 lets each uniform draw one).
enum UniformStyle : int {
  kUniformMixed = 0, kUniformClassicBlue = 1, kUniformBrown = 2, kUniformBlack = 3, kUniformDarkBlue = 4,
  kUniformBritish = 5, kUniformMilitary = 6, kUniformJudges = 7, kUniformRobots = 8,
};

// Dresses costume `coz` (1 inmate, 2 civilian, 3 warden) of character `chr`: garments, their
// colours and the headwear, then the skin, colour and build passes.
void GenerateCostume(Game& g, int chr, int coz);
// Draws the graphic of one slot of costume `coz` by its draw loop: the body (2), the hips (1),
// a right arm slot (8, 9, 10) or a right leg slot (4, 5); `style` is the uniform style. Stores
// and returns it; the left twin is left to the caller.
int ChooseLimbGraphic(Game& g, int chr, int coz, int slot, int style);
