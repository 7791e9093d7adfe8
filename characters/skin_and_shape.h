// Skin and build: the skin groups of the heads, which limb graphics show bare skin and take the
// skin tint, and how hip and leg widths follow the cut of the body.
#pragma once

struct Game;

// Body shapes, from the body graphic.
constexpr int kShapePlain = 0;
constexpr int kShapeBroad = 1;
constexpr int kShapeFemale = 2;  // the cuts only women wear

// The skin group 0..5 of the head graphic in costume `coz` of `chr`.
int HeadType(Game& g, int chr, int coz);
// 1 when the head of costume `coz` is of a dark skin group or has a dark colour.
int DarkSkinned(Game& g, int chr, int coz);
// 1 when graphic `c` of limb `limb` shows bare skin, else 0.
int FindFlesh(int limb, int c);
// Re-tints the bare-skin limbs of all three costumes of `chr` from the head of costume `coz`.
void ConsistentSkin(Game& g, int chr, int coz);
// The body shape of a body graphic: plain, broad or a woman's cut.
int BodyShape(int body);
// Makes the hip and leg widths of `chr` follow the body graphic of costume `coz`.
void ConsistentBodyShape(Game& g, int chr, int coz);
