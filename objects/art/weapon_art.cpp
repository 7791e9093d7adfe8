/*
 * Paints the hand-held objects and the muzzle flash from one table of pictures. RegisterWeaponArt
 * walks the table, has Extent work out a frame big enough for the loose and the held view, and
 * registers a three-frame clip that carries its row number in param[0]. When a frame is drawn,
 * DrawWeapon uses that number to find the row again, runs its paint function on a scratch canvas
 * and lays the result down turned about the grip. The bounds in a row must therefore agree with
 * what its paint function draws, as both the scratch canvas and the frame are sized from them.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "objects/art/object_art.h"
#include "objects/art/object_paint.h"

namespace {

using object_art::Kit;
using object_art::KitAt;

// Colours are 0xAARRGGBB with full alpha.
constexpr uint32_t kWood = 0xFFB07A48, kDarkWood = 0xFF7A5030, kSteel = 0xFFA9B1B8, kDarkSteel = 0xFF5E666E;
constexpr uint32_t kWhite = 0xFFEDEDE8, kBlack = 0xFF2A2A2E, kRed = 0xFFC23B2F, kGold = 0xFFE0B33A;
constexpr uint32_t kGreen = 0xFF3F8A5A, kBlue = 0xFF3E6FB8, kBrown = 0xFF8A5A32;

// A hand-held object's picture: drawn lying along +x from its grip at the kit's origin, `ahead`
// units past the grip and `behind` before it, `above` over it and `below` under it. Held, it
// turns by `heldTurn` degrees about the grip, which sits in the fist.
struct WeaponPicture {
  const char* name;
  // Distances from the grip, given as positive numbers in all four directions. Paint that passes
  // them by more than DrawWeapon's 2-unit margin falls off the scratch canvas.
  double ahead, behind, above, below;
  // Y runs downwards, so a positive turn dips the far end and a negative one raises it.
  double heldTurn;
  void (*paint)(const Kit& k);
  // Each flag hangs a child part on the registered entry: a FlameS for `flame`, a MuzzleFlash for
  // `gunFire`.
  bool flame, gunFire;
};

void Ball(const Kit& k, uint32_t base, uint32_t seam) {
  k.Disc(0, 0, 9, 9, base);
  k.Line(-9, 0, 9, 0, 1, seam);
  k.Line(0, -9, 0, 9, 1, seam);
}
void Football(const Kit& k) {
  k.Disc(0, 0, 9, 9, kWhite);
  k.Disc(0, 0, 3.2, 3.2, kBlack);
  for (int n = 0; n < 5; ++n) {
    // 1.2566 radians is a fifth of a full turn, which spaces the five patches evenly.
    const double a = n * 1.2566;
    // FillEllipse is called directly to get a patch without ink, so the kit's origin has to be
    // added by hand.
    FillEllipse(*k.c, k.ox + std::cos(a) * 7, k.oy + std::sin(a) * 7, 2.2, 2.2, kBlack);
  }
}
void Basketball(const Kit& k) {
  Ball(k, 0xFFE0782E, kBlack);
  // These side seams are centred on the ball's left and right edges, so half of each ring reaches
  // past the ball: the left one runs to x = -14, beyond the table's 9 units and the margin, and is
  // cut there.
  k.Ring(-9, 0, 5, 8, 1, kBlack);
  k.Ring(9, 0, 5, 8, 1, kBlack);
}
void AmericanFootball(const Kit& k) {
  k.Disc(0, 0, 11, 7, kBrown);
  k.Line(-4, -3, 4, -3, 1.2, kWhite);
  for (double x : {-2.0, 0.0, 2.0}) k.Line(x, -4.5, x, -1.5, 0.8, kWhite);
}
void Cigarette(const Kit& k) {
  k.Box(-2, -1.2, 10, 2.4, kWhite, 1);
  k.Flat(-2, -1.2, 3, 2.4, 0xFFD9A35A);
  k.Flat(7, -1.2, 1.5, 2.4, 0xFFE8561E);
}
void Microphone(const Kit& k) {
  k.Box(-3, -2, 16, 4, kBlack, 2);
  k.Disc(16, 0, 4.5, 4.5, kDarkSteel);
  k.Line(-3, 0, -9, 2, 1, kBlack);
}
void SteelChair(const Kit& k) {
  // Folded flat: the back and the seat one over the other, held by the top of the back.
  k.Box(-4, -9, 48, 6, kSteel, 2);
  // Drawn second so that the seat lies over the back.
  k.Box(8, -4, 40, 7, 0xFFC9D0D6, 2);
  k.Line(0, -6, 46, -6, 1, kDarkSteel);
}
void Guitar(const Kit& k) {
  k.Box(-4, -2, 30, 4, kDarkWood, 1);
  k.Box(-8, -3, 5, 6, kBlack, 1);
  const Path body = Smooth(Path{{26, -9}, {34, -11}, {40, -6}, {48, -12}, {56, -8}, {58, 0}, {56, 8}, {48, 12},
                                {40, 6}, {34, 11}, {26, 9}},
                           true);
  k.Shape(body, 0xFFC2572E);
  k.Disc(38, 0, 3.5, 3.5, kBlack);
  k.Line(-6, -1, 50, -1, 0.5, kWhite);
  k.Line(-6, 1, 50, 1, 0.5, kWhite);
}
void Bottle(const Kit& k, uint32_t glass, uint32_t label) {
  // The neck passes through the grip and the body starts at x = 7, so the bottle is held by its
  // neck.
  k.Shape(Path{{-4, -1.6}, {3, -1.6}, {7, -4.5}, {20, -4.5}, {20, 4.5}, {7, 4.5}, {3, 1.6}, {-4, 1.6}}, glass);
  k.Flat(10, -4, 7, 8, label);
  k.Flat(-5, -1.8, 2, 3.6, kWhite);
}
void WaterBottle(const Kit& k) { Bottle(k, 0xFFA8D8F0, kBlue); }
void BeerBottle(const Kit& k) { Bottle(k, 0xFF5E3A16, 0xFFE8C33A); }
void Racket(const Kit& k) {
  k.Box(-4, -1.8, 22, 3.6, kBlack, 1);
  // The rim sets the table's bounds: centre 31 plus radius 12 gives 43 ahead, and its height gives
  // 9 above and below.
  k.Ring(31, 0, 12, 9, 2.4, kRed);
  for (int n = -3; n <= 3; ++n) {
    k.Line(20, n * 2.4, 42, n * 2.4, 0.5, kWhite);
    k.Line(31 + n * 3, -8, 31 + n * 3, 8, 0.5, kWhite);
  }
}
void GolfClub(const Kit& k) {
  k.Box(-4, -1.6, 10, 3.2, kBlack, 1);
  k.Line(5, 0, 46, 0, 1.6, kSteel);
  k.Shape(Path{{44, -2}, {50, -2}, {52, 5}, {43, 4}}, kDarkSteel);
}
void Cue(const Kit& k) {
  // The butt reaches 20 units behind the grip, which is why the table gives the cue a large
  // `behind`.
  k.Shape(Path{{-20, -2.2}, {58, -1}, {58, 1}, {-20, 2.2}}, kWood);
  k.Flat(-20, -2.2, 14, 4.4, kBlack);
  k.Flat(56, -1, 2, 2, kBlue);
}
void HockeyStick(const Kit& k) {
  k.Box(-4, -1.8, 44, 3.6, kWood, 1);
  // The blade starts at x = 38, inside the shaft's end at 40, so the two overlap at the joint. Its
  // lowest point, y = 11, is the table's `below`.
  k.Shape(Path{{38, -2}, {42, -2}, {48, 6}, {56, 8}, {56, 11}, {44, 11}, {38, 4}}, kWood);
  k.Flat(-4, -1.8, 8, 3.6, kBlack);
}
void Bat(const Kit& k) {
  k.Shape(Smooth(Path{{-5, -1.6}, {10, -2}, {36, -4.6}, {40, -3.5}, {40, 3.5}, {36, 4.6}, {10, 2}, {-5, 1.6}}, true), kWood);
  k.Disc(-6, 0, 2.4, 2.6, kWood);
}
void Trophy(const Kit& k) {
  k.Box(-4, -4, 6, 8, kDarkWood, 1);
  k.Line(2, 0, 8, 0, 2.4, kGold);
  k.Shape(Path{{8, -7}, {22, -6}, {22, 6}, {8, 7}}, kGold);
  k.Ring(14, -9, 3, 2, 1.2, kGold);
}
void Dumbbell(const Kit& k) {
  k.Line(-6, 0, 6, 0, 2.4, kSteel);
  k.Box(-11, -6, 5, 12, kBlack, 1);
  k.Box(6, -6, 5, 12, kBlack, 1);
}
void Fork(const Kit& k) {
  k.Box(-4, -1.2, 10, 2.4, kSteel, 1);
  k.Line(6, 0, 10, 0, 1, kSteel);
  k.Box(10, -2.5, 3, 5, kSteel, 0.5);
  for (double y : {-2.0, 0.0, 2.0}) k.Line(13, y, 18, y, 0.7, kSteel);
}
void Knife(const Kit& k) {
  k.Box(-4, -1.5, 9, 3, kBlack, 1);
  k.Shape(Path{{5, -1.8}, {20, -1.8}, {23, 0}, {5, 1.8}}, kSteel);
}
void Hammer(const Kit& k) {
  k.Box(-4, -1.5, 22, 3, kWood, 1);
  // The head goes on after the handle and covers its end, which runs to x = 18 while the head
  // starts at 17.
  k.Box(17, -6, 6, 12, kDarkSteel, 1);
}
void Camera(const Kit& k) {
  k.Box(-6, -6, 18, 11, kBlack, 2);
  k.Disc(3, -0.5, 4, 4, kDarkSteel);
  k.Disc(3, -0.5, 2, 2, kBlue);
  k.Flat(-4, -8, 5, 2, kBlack);
}
void Book(const Kit& k) {
  k.Box(-7, -5, 14, 10, kRed, 1);
  k.Flat(-7, -5, 2.5, 10, 0xFF8E2A20);
  k.Line(-3, -1, 5, -1, 0.7, kGold);
}
void Cane(const Kit& k) {
  k.Line(0, 0, 56, 0, 2.4, kDarkWood);
  // The crook is centred behind and above the grip; 3 plus its radius of 4 gives the 7 units of
  // `behind` and `above` in the table.
  k.Ring(-3, -3, 4, 4, 2.4, kDarkWood);
}
void Broom(const Kit& k) {
  k.Line(-10, 0, 44, 0, 2.4, kWood);
  k.Shape(Path{{44, -3}, {48, -6}, {58, -8}, {58, 8}, {48, 6}, {44, 3}}, 0xFFD9B44A);
  // The bristles start at 0.8 of their final height and so fan out towards the tip.
  for (double y : {-5.0, -2.0, 1.0, 4.0}) k.Line(50, y * 0.8, 58, y, 0.6, 0xFF9E7B2A);
}
void Plank(const Kit& k) {
  k.Box(-5, -2.5, 36, 5, kWood, 0.5);
  k.Disc(20, 0, 1, 1, kDarkWood);
}
void Pipe(const Kit& k) {
  k.Box(-4, -1.8, 32, 3.6, kDarkSteel, 1.5);
  k.Box(26, -2.8, 4, 5.6, kSteel, 1);
}
void Nightstick(const Kit& k) {
  k.Box(-6, -1.8, 30, 3.6, kBlack, 1.5);
  k.Line(2, 0, 2, 5, 2, kBlack);
}
void Gift(const Kit& k) {
  k.Box(-7, -7, 14, 14, 0xFF3E7BD1, 1);
  k.Flat(-1.2, -7, 2.4, 14, kRed);
  k.Flat(-7, -1.2, 14, 2.4, kRed);
  k.Ring(-2, -8, 2.5, 1.5, 1, kRed);
  k.Ring(2, -8, 2.5, 1.5, 1, kRed);
}
void Explosive(const Kit& k) {
  // The sticks start at y = -6, -2 and 2 and are 4 high, so they stack without gaps and the
  // 12-unit band below spans all three.
  for (int n = 0; n < 3; ++n) k.Box(-7, -6 + n * 4, 14, 4, kRed, 1.5);
  k.Flat(-2, -6, 4, 12, kBlack);
  k.Line(7, -4, 11, -8, 0.9, kBlack);
}
void Crutch(const Kit& k) {
  k.Line(-2, 0, 40, 0, 2.4, kSteel);
  k.Line(8, -2, 8, 2, 2.4, kSteel);
  k.Box(38, -6, 4, 12, kBlack, 1.5);
  k.Box(-6, -2, 4, 4, kBlack, 1);
}
void BagOfCoins(const Kit& k) {
  k.Shape(Smooth(Path{{-4, -8}, {4, -8}, {9, 0}, {8, 8}, {-8, 8}, {-9, 0}}, true), 0xFFC9A16B);
  k.Line(-4, -6, 4, -6, 1.4, kDarkWood);
  // The text goes straight to the canvas, so the kit's origin is added here too.
  DrawBlockText(*k.c, "$", k.ox - 2.5, k.oy - 2, 7, 0, Rgb(0x5E3A16));
}
void Briefcase(const Kit& k) {
  // The body hangs below the grip, which sits at the handle, so the table needs 15 units of
  // `below` but only 3 of `above`.
  k.Box(-12, -1, 24, 16, kBrown, 2);
  k.Ring(0, -1.5, 4, 2.5, 1.5, kDarkWood);
  k.Flat(-3, 2, 6, 2, kGold);
}
void Extinguisher(const Kit& k) {
  k.Box(-5, -2, 10, 24, kRed, 4);
  k.Box(-3, -6, 6, 4, kBlack, 1);
  k.Line(3, -5, 9, 2, 1.4, kBlack);
  k.Flat(-4, 8, 8, 5, kWhite);
}
void Gun(const Kit& k) {
  // The outline's lower points at y = 6 form the butt, and the muzzle ends at x = 14, the table's
  // `ahead`, from which the flash is placed.
  k.Shape(Path{{-3, 6}, {0, -2}, {14, -2}, {14, -5}, {-4, -5}, {-4, -2}, {-6, 6}}, kBlack);
  k.Line(4, -2, 6, 2, 1, kDarkSteel);
}
void Tablet(const Kit& k) {
  k.Box(-7, -10, 14, 20, kBlack, 2);
  k.Flat(-5.5, -8.5, 11, 16, 0xFF5E9ED8);
}
void MobilePhone(const Kit& k) {
  k.Box(-3, -6, 6, 12, kBlack, 1.5);
  k.Flat(-2, -4.5, 4, 7, 0xFF5E9ED8);
}
void BrassKnuckles(const Kit& k) {
  k.Box(-6, -3, 12, 4, kGold, 1.5);
  for (double x : {-4.5, -1.5, 1.5, 4.5}) k.Ring(x, -1, 1.5, 1.5, 1, 0xFFB08A2A);
}
void Cash(const Kit& k) {
  k.Box(-8, -4, 16, 8, 0xFF7FB06A, 0.5);
  k.Ring(0, 0, 2.5, 2.5, 0.8, 0xFF3F6A34);
  k.Box(-9, -2, 16, 7, 0xFF8FC07A, 0.5);
}
void Sword(const Kit& k) {
  k.Box(-5, -1.6, 8, 3.2, kDarkWood, 1);
  k.Box(3, -5, 2.5, 10, kGold, 1);
  // The blade begins at x = 5.5, exactly where the guard (3 plus 2.5 wide) ends.
  k.Shape(Path{{5.5, -2.2}, {48, -1.5}, {54, 0}, {48, 1.5}, {5.5, 2.2}}, kSteel);
  k.Line(6, 0, 48, 0, 0.5, kWhite);
}
void MachineGun(const Kit& k) {
  k.Shape(Path{{-14, -3}, {-4, -6}, {22, -6}, {22, -2}, {34, -2}, {34, 0}, {6, 0}, {4, 8}, {-1, 8}, {0, 0}, {-14, 3}}, kBlack);
  // The magazine reaches y = 9, one unit lower than the outline, and so sets `below`.
  k.Box(8, 0, 3.5, 9, kDarkSteel, 1);
}
void PayPhone(const Kit& k) {
  k.Shape(Smooth(Path{{-4, -3}, {2, -2}, {10, -2}, {16, -3}, {16, 3}, {10, 2}, {2, 2}, {-4, 3}}, true), kBlack);
  k.Line(-4, 2, -10, 8, 1, kDarkSteel);
}
void Burger(const Kit& k) {
  k.Shape(Smooth(Path{{-8, 0}, {-6, -5}, {0, -7}, {6, -5}, {8, 0}}, true), 0xFFD9A35A);
  k.Flat(-8, 0, 16, 2, kGreen);
  k.Flat(-8, 2, 16, 2.5, kBrown);
  // The layers stack downwards from y = 0: 2 units, then 2.5, then a lower bun from 4 to 7 that
  // covers the last half unit of the layer above it.
  k.Box(-8, 4, 16, 3, 0xFFD9A35A, 1.5);
}
void Meat(const Kit& k) {
  k.Shape(Smooth(Path{{-2, -5}, {8, -6}, {12, 0}, {8, 6}, {-2, 5}}, true), 0xFFB0503E);
  k.Line(-2, 0, -8, 0, 2.4, kWhite);
  k.Disc(-9, -1.5, 1.5, 1.5, kWhite);
  k.Disc(-9, 1.5, 1.5, 1.5, kWhite);
}
void Apple(const Kit& k) {
  k.Disc(0, 0, 6, 5.5, kRed);
  k.Line(0, -5, 1, -8, 1, kDarkWood);
  FillEllipse(*k.c, k.ox + 3, k.oy - 7, 2.5, 1.2, kGreen);
}
void Banana(const Kit& k) {
  k.Shape(Smooth(Path{{-9, -2}, {0, 2}, {9, -3}, {10, -1}, {0, 5}, {-9, 0}}, true), 0xFFF2D44A);
  k.Line(-10, -1.5, -8, -1, 1.2, kDarkWood);
}
void Carrot(const Kit& k) {
  k.Shape(Path{{-4, -3}, {12, 0}, {-4, 3}}, 0xFFE8782E);
  // Doubling y at the far end spreads the leaves from 2 units off the axis to 4.
  for (double y : {-2.0, 0.0, 2.0}) k.Line(-4, y, -9, y * 2, 1, kGreen);
}
void Pizza(const Kit& k) {
  k.Shape(Path{{-8, -4}, {10, 0}, {-8, 4}}, 0xFFF2C45A);
  k.Flat(-9, -4.5, 2.5, 9, 0xFFB07A48);
  for (double x : {-3.0, 3.0}) k.Disc(x, x * 0.2, 1.4, 1.4, kRed);
}
void Chocolate(const Kit& k) {
  k.Box(-8, -4, 16, 8, 0xFF5E3A16, 0.8);
  k.Flat(-8, -4, 6, 8, kRed);
  k.Line(2, -4, 2, 4, 0.6, 0xFF3A2410);
}
void Soda(const Kit& k) {
  k.Box(-3.5, -6, 7, 12, kRed, 1.5);
  k.Flat(-3, -2, 6, 2, kWhite);
}
void Shovel(const Kit& k) {
  k.Line(-6, 0, 36, 0, 2.4, kWood);
  k.Line(-8, -3, -8, 3, 2, kBlack);
  k.Shape(Path{{36, -5}, {48, -6}, {54, 0}, {48, 6}, {36, 5}}, kDarkSteel);
}
void ToiletPaper(const Kit& k) {
  k.Box(-6, -5, 12, 10, kWhite, 3);
  k.Disc(-6, 0, 2, 5, 0xFFDDDDD6);
  k.Disc(-6, 0, 0.8, 2, kDarkWood);
}
void Rifle(const Kit& k) {
  // The stock's rear end at x = -16 gives `behind`, while the barrel stroke below reaches 46 and
  // gives `ahead`.
  k.Shape(Path{{-16, -1}, {-4, -3}, {40, -3}, {40, -1}, {4, 0}, {2, 4}, {-2, 4}, {-2, 1}, {-16, 5}}, kDarkWood);
  k.Line(-2, -3, 46, -3, 1.6, kBlack);
}
void Revolver(const Kit& k) {
  k.Shape(Path{{-3, 6}, {0, -2}, {5, -2}, {5, -4}, {16, -4}, {16, -2}, {5, 0}, {-6, 6}}, kDarkSteel);
  k.Disc(6, -2, 2.4, 2.4, kSteel);
}
void Syringe(const Kit& k) {
  k.Box(-3, -2, 14, 4, 0xFFDDE8F0, 1);
  k.Flat(3, -1.4, 7, 2.8, 0xFF8EC04A);
  k.Line(11, 0, 18, 0, 0.8, kSteel);
  k.Line(-3, 0, -7, 0, 1.2, kDarkSteel);
  k.Line(-7, -2.5, -7, 2.5, 1.2, kDarkSteel);
}
void MedicalKit(const Kit& k) {
  k.Box(-10, -1, 20, 14, kWhite, 2);
  k.Flat(-1.6, 2, 3.2, 8, kRed);
  k.Flat(-4, 4.4, 8, 3.2, kRed);
  k.Ring(0, -1.5, 3, 2, 1.2, kDarkSteel);
}

// Small things sit in the fist as they are; long ones slant forward and down from it.
constexpr double kSlant = 45, kUpright = 0;

// The numbers are ahead, behind, above, below and the held turn. Change them together with the
// paint function they describe. A row's name becomes its asset name, and row order carries no
// meaning of its own, since indices are handed out at registration.
constexpr WeaponPicture kPictures[] = {
    {"Football", 9, 9, 9, 9, kUpright, Football, true, false},
    {"Basketball", 9, 9, 9, 9, kUpright, Basketball, true, false},
    {"Cigarette", 9, 2, 2, 2, kUpright, Cigarette, true, false},
    {"MicWeapon", 21, 9, 5, 5, -30, Microphone, true, false},
    {"ChairWeapon", 48, 4, 9, 3, 80, SteelChair, true, false},
    {"GuitarWeapon", 58, 8, 12, 12, kSlant, Guitar, true, false},
    {"AmericanFootball", 11, 11, 7, 7, kUpright, AmericanFootball, true, false},
    {"WaterBottle", 20, 5, 5, 5, 70, WaterBottle, false, false},
    {"TennisRacket", 43, 4, 9, 9, kSlant, Racket, true, false},
    {"GolfClub", 52, 4, 2, 5, kSlant, GolfClub, true, false},
    {"SnookerCue", 58, 20, 2, 2, kSlant, Cue, true, false},
    {"HockeyStick", 56, 4, 2, 11, kSlant, HockeyStick, true, false},
    {"BaseballBat", 40, 8, 5, 5, kSlant, Bat, true, false},
    {"Trophy", 22, 4, 11, 7, -80, Trophy, true, false},
    {"Dumbbell", 11, 11, 6, 6, kUpright, Dumbbell, true, false},
    {"BeerBottle", 20, 5, 5, 5, 70, BeerBottle, true, false},
    {"Fork", 18, 4, 3, 3, kSlant, Fork, true, false},
    {"Knife", 23, 4, 2, 2, kSlant, Knife, true, false},
    {"Hammer", 23, 4, 6, 6, kSlant, Hammer, true, false},
    {"CameraWeapon", 12, 6, 8, 5, kUpright, Camera, false, false},
    {"Book", 7, 7, 5, 5, kUpright, Book, true, false},
    {"Cane", 56, 7, 7, 2, 80, Cane, true, false},
    {"Broom", 58, 10, 8, 8, kSlant, Broom, true, false},
    {"Plank", 31, 5, 3, 3, kSlant, Plank, true, false},
    {"Pipe", 30, 4, 3, 3, kSlant, Pipe, true, false},
    {"Nightstick", 24, 6, 2, 5, kSlant, Nightstick, true, false},
    {"Gift", 7, 7, 9, 7, kUpright, Gift, true, false},
    {"Explosive", 11, 7, 8, 6, kUpright, Explosive, true, false},
    {"Crutch", 42, 6, 6, 6, 80, Crutch, true, false},
    {"Tacks", 9, 9, 8, 8, kUpright, BagOfCoins, false, false},
    {"Briefcase", 12, 12, 3, 15, kUpright, Briefcase, false, false},
    {"Extinguisher", 9, 5, 6, 22, kUpright, Extinguisher, false, false},
    {"Gun", 14, 6, 5, 6, kUpright, Gun, false, true},
    {"Tablet", 7, 7, 10, 10, kUpright, Tablet, true, false},
    {"MobilePhone", 3, 3, 6, 6, kUpright, MobilePhone, true, false},
    {"BrassKnucks", 6, 6, 3, 1, kUpright, BrassKnuckles, false, false},
    {"CashProp", 8, 9, 4, 5, kUpright, Cash, true, false},
    {"Sword", 54, 5, 5, 5, kSlant, Sword, false, false},
    {"MachineGun", 34, 14, 6, 9, kUpright, MachineGun, false, true},
    {"PayPhone", 16, 10, 3, 8, -90, PayPhone, false, false},
    {"BurgerFood", 8, 8, 7, 7, kUpright, Burger, false, false},
    {"HamFood", 12, 10, 6, 6, kUpright, Meat, false, false},
    {"AppleFood", 6, 6, 8, 6, kUpright, Apple, false, false},
    {"BananaFood", 10, 10, 3, 5, kUpright, Banana, false, false},
    {"CarrotFood", 12, 9, 4, 4, kSlant, Carrot, false, false},
    {"PizzaFood", 10, 9, 5, 5, kUpright, Pizza, false, false},
    {"ChocFood", 8, 8, 4, 4, kUpright, Chocolate, false, false},
    {"CokeCan", 4, 4, 6, 6, kUpright, Soda, false, false},
    {"Shovel", 54, 8, 6, 6, kSlant, Shovel, true, false},
    {"ToiletPaper", 6, 8, 5, 5, kUpright, ToiletPaper, true, false},
    {"Rifle", 46, 16, 3, 5, kUpright, Rifle, false, true},
    {"Revolver", 16, 6, 4, 6, kUpright, Revolver, false, true},
    {"Syringe", 18, 7, 3, 3, kSlant, Syringe, false, false},
    {"MedicalKit", 10, 10, 3, 13, kUpright, MedicalKit, false, false},
};
// Counted from the table, so a new row is registered without a change elsewhere.
constexpr int kPictureCount = static_cast<int>(sizeof(kPictures) / sizeof(kPictures[0]));

// The fist lies this far along the hand from the wrist, where the hand's sprite is placed.
constexpr double kFist = 6;

// The box a picture needs about its registration point, lying loose and in the fist: left,
// top, right and bottom in units.
struct Box {
  double left, top, right, bottom;
};
Box Extent(const WeaponPicture& p) {
  // The loose view is centred on x = 0 and stands on y = 0, so it spans half its length each way
  // and its full height upwards.
  const double half = (p.ahead + p.behind) / 2;
  Box b{-half, -(p.above + p.below), half, 0};
  const double a = p.heldTurn * std::numbers::pi / 180, ca = std::cos(a), sa = std::sin(a);
  // The extremes of a turned rectangle lie at its corners, so four points are enough. The held
  // view is shifted down by kFist, as in DrawWeapon.
  for (double x : {-p.behind, p.ahead}) {
    for (double y : {-p.above, p.below}) {
      const double tx = ca * x - sa * y, ty = sa * x + ca * y + kFist;
      b.left = std::min(b.left, tx);
      b.right = std::max(b.right, tx);
      b.top = std::min(b.top, ty);
      b.bottom = std::max(b.bottom, ty);
    }
  }
  constexpr double kEdge = 3;
  // The football, 9 units each way, needs y from -18 to 0 loose and from -3 to 15 held; with the
  // edge that is -21 to 18, and x runs from -12 to 12. The 3 units also cover DrawWeapon's 2-unit
  // margin when turned, whose corner stands out by at most 2.83.
  return Box{b.left - kEdge, b.top - kEdge, b.right + kEdge, b.bottom + kEdge};
}

// Frame 1 lies on the floor, its middle over the base point; frames 2 and 3 are in the fist.
void DrawWeapon(PixelCanvas& c, const AssetEntry& e, int frame) {
  // Clamping keeps a bad index inside the table; it then draws the first or last picture.
  const WeaponPicture& p = kPictures[std::clamp(e.param[0], 0, kPictureCount - 1)];
  // The object is painted lying flat on a canvas of its own, then laid on the frame.
  constexpr double kEdge = 2;
  PixelCanvas flat;
  flat.scale = c.scale;
  flat.width = static_cast<int>(std::ceil((p.ahead + p.behind + 2 * kEdge) * c.scale));
  flat.height = static_cast<int>(std::ceil((p.above + p.below + 2 * kEdge) * c.scale));
  // The scratch canvas starts fully transparent, so TurnedOver skips what the paint function
  // leaves bare.
  flat.pixels.assign(static_cast<size_t>(flat.width) * flat.height, 0);
  const double gx = p.behind + kEdge, gy = p.above + kEdge;
  p.paint(KitAt(flat, gx, gy));
  if (frame == 1) {
    // Moving the grip back by half the difference puts the middle over the origin. For the cue, 58
    // ahead and 20 behind, the grip lands 19 units left and the picture spans 39 each way. Raising
    // it by `below` rests the underside on the base point.
    object_art::TurnedOver(c, flat, gx, gy, e.originX - (p.ahead - p.behind) / 2, e.originY - p.below, 0);
  } else {
    // The turn happens about the grip, so the grip stays at the fist whatever the angle.
    object_art::TurnedOver(c, flat, gx, gy, e.originX, e.originY + kFist, p.heldTurn);
  }
}

// The muzzle flash of a firearm: a star of light.
void DrawGunFire(PixelCanvas& c, const AssetEntry& e, int) {
  const double cx = e.originX, cy = e.originY;
  Path star;
  for (int n = 0; n < 12; ++n) {
    // Twelve points 30 degrees apart alternate between radius 10 and 4, which makes six rays.
    // Flattened by 0.7, they fit the 24 by 18 frame around its centre.
    const double a = n * std::numbers::pi / 6, r = n % 2 ? 4 : 10;
    star.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r * 0.7});
  }
  FillPolygon(c, star, Rgb(0xF8C040, 230));
  FillEllipse(c, cx, cy, 3.5, 2.5, Rgb(0xFFF6C8));
}

}  // namespace

void RegisterWeaponArt(AssetCatalogue& cat) {
  RegisterAsset(cat, PictureAsset("MuzzleFlash", AssetKind::Bitmap, 1, 24, 18, 12, 9, DrawGunFire));
  for (int n = 0; n < kPictureCount; ++n) {
    const WeaponPicture& p = kPictures[n];
    const Box b = Extent(p);
    const int w = static_cast<int>(std::ceil(b.right - b.left)), h = static_cast<int>(std::ceil(b.bottom - b.top));
    // Extent measures from the registration point, so the negated left and top place that point
    // inside the frame.
    AssetEntry e = PictureAsset(p.name, AssetKind::Clip, 3, w, h, -b.left, -b.top, DrawWeapon);
    // DrawWeapon finds its row through this number; without it the clip could not tell which
    // object to paint.
    e.param[0] = n;
    // Negative y is up, so the flame is placed `above` units over the registration point.
    if (p.flame) e.parts.push_back(AssetPart{"Flame", "FlameS", 0, -p.above});
    // The offset follows +x without the held turn. That suits the four firearm rows, which are all
    // kUpright; a slanted one would need its flash position turned as well. The pistol's flash
    // sits at 14 + 4 = 18.
    if (p.gunFire) e.parts.push_back(AssetPart{"GunFire", "MuzzleFlash", p.ahead + 4, 0});
    RegisterAsset(cat, e);
  }
}
