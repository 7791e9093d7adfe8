// What a character wears on its head: hairstyle, hair colour and beard, chosen once for a new
// character, and the headwear of each costume.
#pragma once

struct Game;

// Chooses the hairstyle of `chr` (with `colour` above 0 also the hair and beard colours, with
// `beard` above 0 also the beard) in costume 1, and copies hairstyle and beard to costumes 2, 3.
void GenerateHair(Game& g, int chr, int colour, int beard);
// 1 for the base hairstyles, else 0.
int HairBase(int h);
// Chooses the headwear of costume `coz` and its colour; `style` is the warden uniform style.
void GenerateHeadwear(Game& g, int chr, int coz, int style);
