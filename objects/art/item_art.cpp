/*
 * Draws the furniture items with their stages of damage, the flames that burn on them, the
 * television's screen and the motorcycle's wheels, and registers them as assets. Painters work in
 * stage units, with the base point at the origin and y running down, on a canvas that shares the
 * picture's pixel size; sizes and offsets handed to the catalogue are divided by kK.
 * RegisterItemArt stores a row number of kPictures in param[0], and DrawItem uses it to find the
 * painter, paint the item whole and let WreckPicture damage the result. Flame, screen and wheels
 * are separate assets, attached to items as parts by name.
 */
#include "objects/art/object_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "objects/art/object_paint.h"

namespace {

using object_art::Kit;
using object_art::KitAt;

// Stage units per picture unit. Multiply to go from an AssetEntry's sizes to painting, divide to
// go from painting to an entry.
constexpr double kK = kItemArtScale;

// A blank canvas of the same pixels as `c`, measured in stage units.
PixelCanvas StageCanvas(const PixelCanvas& c) {
  // Only the scale differs, so the finished pixels can be swapped straight into the real canvas.
  // Were kK 2, a point at stage 100 would land where picture unit 50 does.
  PixelCanvas s = BlankLike(c);
  s.scale = c.scale / kK;
  return s;
}

// Margin round every item picture, room for a wreck's halves to fall apart in.
constexpr double kMargin = 14;

constexpr uint32_t kWood = 0xFFB07A48, kDarkWood = 0xFF7A5030, kSteel = 0xFFA9B1B8, kDarkSteel = 0xFF5E666E;
constexpr uint32_t kCloth = 0xFF3F8A5A, kWhite = 0xFFEDEDE8, kBlack = 0xFF2A2A2E, kRed = 0xFFC23B2F;
constexpr uint32_t kCard = 0xFFC9A16B, kPlastic = 0xFF3C4F78, kGlass = 0xFFBFE3F2, kLeaf = 0xFF2F7A3A;

// The item pictures by their sprite class: half width and height above the base point, and the
// whole picture drawn with the base point at the kit's origin, facing +x (its back to -x).
struct ItemPicture {
  // The name is also the name the asset is registered under. Half width and height set the size of
  // the canvas, so a painter drawing far beyond them would be cut off. The painter's wreck
  // argument is always kWhole, as the damage is added to the finished picture, with debris as the
  // colour handed along for it.
  const char* name;
  double halfWidth, height;
  void (*paint)(const Kit& k, int wreck);
  uint32_t debris;
};

// Shows how the painters measure: the floor is y 0 and up is negative. The legs start at -42 and
// are 42 high, so they end exactly on the floor, and the top covers their upper ends because its
// underside is at -41.
void Table(const Kit& k, int) {
  k.Box(-70, -50, 140, 9, kWood);
  k.Box(-64, -42, 7, 42, kDarkWood, 1);
  k.Box(57, -42, 7, 42, kDarkWood, 1);
  k.Line(-57, -36, 57, -36, 3, kDarkWood);
}

void SnookerTable(const Kit& k, int) {
  k.Box(-86, -50, 172, 14, kDarkWood, 3);
  k.Flat(-80, -49, 160, 5, kCloth);
  for (double x : {-82.0, 0.0, 82.0}) k.Disc(x, -47, 3, 2, kBlack);
  k.Box(-80, -37, 12, 37, kDarkWood, 2);
  k.Box(68, -37, 12, 37, kDarkWood, 2);
  k.Box(-10, -37, 20, 30, kDarkWood, 2);
  k.Disc(-30, -51, 2.5, 2.5, kRed);
  k.Disc(24, -51, 2.5, 2.5, kWhite);
}

void Ladder(const Kit& k, int) {
  k.Box(-22, -158, 6, 158, kSteel, 2);
  k.Box(16, -158, 6, 158, kSteel, 2);
  for (int n = 0; n < 8; ++n) {
    // Eight rungs, 19 apart, from -16 up to -149, which keeps the highest below the rail tops at
    // -158.
    const double y = -16 - n * 19;
    k.Box(-18, y, 36, 4, kDarkSteel, 1);
  }
}

void Steps(const Kit& k, int) {
  const Path side{{-56, 0}, {-56, -15}, {-32, -15}, {-32, -30}, {-8, -30}, {-8, -45}, {56, -45}, {56, 0}};
  k.Shape(side, kSteel);
  k.Line(-56, -15, 56, -15, 1.2, kDarkSteel);
  k.Line(-32, -30, 56, -30, 1.2, kDarkSteel);
  // The factor follows the stairs: 24 across times 0.62 is 14.88, close to the step of 15. The
  // white edges fall at about -14, -29 and -44, just under the treads at -15, -30 and -45.
  for (double x : {-44.0, -20.0, 4.0}) k.Line(x, -14 - (x + 44) * 0.62, x + 8, -14 - (x + 44) * 0.62, 2, kWhite);
}

void Crate(const Kit& k, int) {
  k.Box(-48, -55, 96, 55, kWood, 1);
  for (double y : {-40.0, -24.0}) k.Line(-46, y, 46, y, 1.1, kDarkWood);
  // The same line twice, 5 wide in dark and then 3 wide in light, makes a brace with a dark edge.
  // The corner posts come afterwards and cover its ends.
  k.Line(-44, -51, 44, -4, 5, kDarkWood);
  k.Line(-44, -51, 44, -4, 3, kWood);
  k.Box(-48, -55, 8, 55, kDarkWood, 1);
  k.Box(40, -55, 8, 55, kDarkWood, 1);
}

void Trashcan(const Kit& k, int) {
  k.Shape(Path{{-34, -66}, {34, -66}, {29, 0}, {-29, 0}}, kDarkSteel);
  // Each rib ends at 0.9 of its x, leaning inward with the tapered sides.
  for (double x : {-18.0, -6.0, 6.0, 18.0}) k.Line(x, -60, x * 0.9, -4, 1.6, kSteel);
  k.Box(-38, -75, 76, 9, kSteel, 3);
  k.Box(-7, -80, 14, 5, kSteel, 2);
}

void CardboardBox(const Kit& k, int) {
  k.Box(-48, -55, 96, 55, kCard, 1);
  k.Line(-48, -40, 48, -40, 1.3, 0xFF9E7B4E);
  k.Flat(-6, -55, 12, 20, 0xFFD9C29A);
  k.Shape(Path{{-48, -55}, {-58, -66}, {-8, -66}, {0, -55}}, 0xFFD6B27E);
  k.Shape(Path{{48, -55}, {58, -66}, {8, -66}, {0, -55}}, 0xFFBE955F);
  k.Line(18, -20, 34, -20, 1.5, 0xFF6B4E2E);
  k.Line(26, -26, 26, -14, 1.5, 0xFF6B4E2E);
}

void Coffin(const Kit& k, int) {
  k.Shape(Path{{-74, -18}, {-56, -35}, {40, -35}, {74, -20}, {74, -6}, {40, 0}, {-56, 0}, {-74, -8}}, kDarkWood);
  k.Line(-70, -18, 72, -18, 1.4, 0xFF4E3220);
  for (double x : {-50.0, 30.0}) k.Box(x, -14, 12, 4, 0xFFD6B05A, 1);
  k.Line(-12, -31, -12, -22, 2.4, 0xFFD6B05A);
  k.Line(-17, -28, -7, -28, 2.4, 0xFFD6B05A);
}

void ChristmasTree(const Kit& k, int) {
  k.Box(-10, -16, 20, 16, 0xFF8E3B2C, 1);
  k.Box(-4, -26, 8, 12, kDarkWood, 1);
  for (int n = 0; n < 3; ++n) {
    // Each tier starts 30 higher and is 12 narrower to either side. At 48 tall it overlaps the
    // next by 18: the first reaches from -22 to -70 and the second starts at -52.
    const double base = -22 - n * 30, w = 46 - n * 12;
    k.Shape(Path{{-w, base}, {0, base - 48}, {w, base}}, kLeaf);
  }
  const uint32_t baubles[3] = {kRed, 0xFFE8C33A, 0xFF4D7BD1};
  for (int n = 0; n < 9; ++n) {
    // A scatter without random numbers, the same in every drawing. The remainder spreads the
    // baubles from -15 to 14, and the last factor draws them in towards the top: the first is at
    // -15, the last, 11 before narrowing, at about 3.7.
    const double y = -30 - n * 9, x = ((n * 37) % 30 - 15) * (1 - n / 12.0);
    k.Disc(x, y, 2.8, 2.8, baubles[n % 3]);
  }
  k.Shape(Path{{0, -122}, {3, -114}, {11, -114}, {5, -109}, {7, -101}, {0, -106}, {-7, -101}, {-5, -109}, {-11, -114},
               {-3, -114}},
          0xFFF2D44A);
}

void Stretcher(const Kit& k, int) {
  k.Box(-68, -44, 136, 8, kWhite, 3);
  k.Box(-60, -48, 24, 6, 0xFFDDE8F0, 3);
  k.Line(-58, -36, -58, -8, 3, kSteel);
  k.Line(58, -36, 58, -8, 3, kSteel);
  k.Line(-58, -22, 58, -22, 2.5, kSteel);
  for (double x : {-58.0, 58.0}) k.Disc(x, -5, 5, 5, kBlack);
}

void GlassPane(const Kit& k, int) {
  k.Box(-48, -90, 96, 90, kGlass, 1);
  k.Line(-36, -80, -16, -52, 3, kWhite);
  k.Line(-26, -82, -10, -60, 2, kWhite);
  k.Line(20, -30, 36, -12, 2.5, kWhite);
  k.Flat(-48, -4, 96, 4, kDarkSteel);
}

void FoldChair(const Kit& k, int) {
  k.Box(-24, -82, 6, 46, kSteel, 2);
  k.Box(-26, -84, 10, 20, 0xFFC9D0D6, 2);
  k.Box(-24, -44, 50, 6, kSteel, 2);
  k.Line(-20, -38, 22, 0, 3.2, kDarkSteel);
  k.Line(22, -38, -20, 0, 3.2, kSteel);
}

void OfficeChair(const Kit& k, int) {
  k.Box(-30, -94, 12, 48, kBlack, 5);
  k.Line(-24, -50, -20, -44, 4, kDarkSteel);
  k.Box(-28, -50, 60, 10, kBlack, 4);
  k.Line(0, -40, 0, -14, 5, kDarkSteel);
  k.Line(-28, -8, 28, -8, 4, kDarkSteel);
  for (double x : {-28.0, 0.0, 28.0}) k.Disc(x, -4, 4, 4, kBlack);
}

void Motorcycle(const Kit& k, int) {
  // The wheels are parts of their own; the frame spans between them.
  k.Shape(Path{{-40, -40}, {-6, -42}, {20, -56}, {44, -56}, {40, -40}, {14, -24}, {-30, -24}}, kRed);
  k.Box(-38, -50, 38, 8, kBlack, 3);
  k.Line(42, -56, 56, -70, 3, kDarkSteel);
  k.Line(50, -72, 62, -68, 4, kBlack);
  // The fork ends at 50, -28 and the rear arm at -50, -28, the very points where RegisterItemArt
  // hangs the wheels. Move one and the other has to follow.
  k.Line(50, -28, 40, -56, 3.2, kSteel);
  k.Line(-50, -28, -24, -36, 3.2, kSteel);
  k.Box(-12, -32, 22, 12, kDarkSteel, 2);
  k.Line(-26, -22, 4, -20, 4, kSteel);
  k.Disc(60, -62, 4, 4, 0xFFF2E79A);
}

void Wheelchair(const Kit& k, int) {
  k.Ring(-4, -24, 24, 24, 3, kDarkSteel);
  k.Disc(-4, -24, 3, 3, kSteel);
  for (int n = 0; n < 6; ++n) {
    // Six spokes, 60 degrees apart and 22 long, so they stop just inside the ring of radius 24.
    const double a = n * std::numbers::pi / 3;
    k.Line(-4, -24, -4 + std::cos(a) * 22, -24 + std::sin(a) * 22, 1, kSteel);
  }
  k.Box(-22, -50, 44, 7, kPlastic, 2);
  k.Box(-24, -86, 7, 42, kPlastic, 2);
  k.Line(-22, -86, -34, -88, 3, kDarkSteel);
  k.Line(18, -44, 26, -12, 3, kSteel);
  k.Line(26, -12, 34, -10, 3, kDarkSteel);
  k.Disc(26, -5, 5, 5, kBlack);
}

void Bed(const Kit& k, int) {
  k.Box(-74, -62, 8, 62, kDarkSteel, 2);
  k.Box(66, -48, 8, 48, kDarkSteel, 2);
  k.Box(-68, -36, 136, 10, kSteel, 2);
  k.Box(-66, -50, 132, 14, kWhite, 5);
  k.Box(-62, -58, 30, 10, 0xFFF6F3EA, 5);
  k.Box(-30, -52, 94, 14, 0xFF6E7FA8, 5);
}

void Toilet(const Kit& k, int) {
  k.Box(-28, -62, 16, 40, kWhite, 3);
  k.Box(-24, -38, 50, 7, kWhite, 3);
  k.Shape(Path{{-16, -31}, {22, -31}, {16, -14}, {8, -12}, {10, 0}, {-10, 0}, {-8, -12}, {-14, -16}}, 0xFFF4F4F0);
  k.Line(-24, -56, -16, -56, 2, kSteel);
}

void TVSet(const Kit& k, int) {
  // A cabinet below, the set on it; the screen is a part of its own.
  k.Box(-46, -30, 92, 30, kDarkWood, 2);
  k.Line(0, -28, 0, -2, 1.2, 0xFF4E3220);
  for (double x : {-6.0, 6.0}) k.Disc(x, -16, 1.5, 1.5, 0xFFD6B05A);
  // The screen part has its top left corner at -48, -84, which is 8 in and 6 down from the corner
  // of this case.
  k.Box(-56, -90, 112, 60, kBlack, 4);
  k.Disc(46, -40, 2, 2, kRed);
}

void VendingMachine(const Kit& k, int) {
  k.Box(-34, -150, 68, 150, kRed, 3);
  k.Box(-28, -140, 38, 96, kGlass, 2);
  const uint32_t cans[4] = {kRed, 0xFF3E7BD1, 0xFFE8C33A, 0xFF3F9A4A};
  for (int row = 0; row < 5; ++row) {
    // Adding row and column shifts the colours by one can on each shelf, so they run in diagonals.
    for (int col = 0; col < 4; ++col) k.Flat(-25 + col * 9, -135 + row * 18, 6, 12, cans[(row + col) % 4]);
    k.Line(-28, -122 + row * 18, 10, -122 + row * 18, 1.2, kDarkSteel);
  }
  k.Box(14, -136, 14, 40, kBlack, 1);
  for (int n = 0; n < 3; ++n) k.Disc(21, -88 + n * 8, 2.2, 2.2, kSteel);
  k.Box(-24, -36, 44, 14, kBlack, 2);
  // The text goes to the canvas and not through the kit, so the kit's origin has to be added by
  // hand. The two numbers for y come to -20, just below the tray that ends at -22.
  DrawBlockText(*k.c, "SODA", k.ox - 26, k.oy - 146 + 126, 6, 1, Rgb(0xFFFFFF));
}

void Barrel(const Kit& k, int) {
  k.Shape(Path{{-28, -73}, {28, -73}, {33, -50}, {33, -22}, {28, 0}, {-28, 0}, {-33, -22}, {-33, -50}}, 0xFF2F6FA8);
  for (double y : {-58.0, -36.0, -14.0}) k.Line(-32, y, 32, y, 3, 0xFF24557F);
  k.Disc(0, -73, 28, 3, 0xFF3A7FBA);
  k.Shape(Path{{-8, -46}, {8, -46}, {0, -32}}, 0xFFE8C33A);
}

// The row's index is what the asset carries, and it also seeds the damage, so moving a row changes
// how its wreck breaks but not what it shows. RegisterItemArt compares some of these names as text
// to add parts and frames; a renamed row would lose them.
constexpr ItemPicture kPictures[] = {
    {"Table", 75, 50, Table, kWood},
    {"SnookerTable", 88, 52, SnookerTable, kDarkWood},
    {"Ladder", 35, 158, Ladder, kSteel},
    {"Steps", 60, 45, Steps, kSteel},
    {"Crate", 50, 55, Crate, kWood},
    {"Trashcan", 40, 80, Trashcan, kSteel},
    {"CardboardBox", 58, 66, CardboardBox, kCard},
    {"Coffin", 75, 35, Coffin, kDarkWood},
    {"ChristmasTree", 49, 122, ChristmasTree, kLeaf},
    {"Stretcher", 70, 50, Stretcher, kWhite},
    {"GlassPane", 50, 90, GlassPane, kGlass},
    {"FoldChair", 30, 84, FoldChair, kSteel},
    {"OfficeChair", 40, 94, OfficeChair, kBlack},
    {"Motorcycle", 75, 72, Motorcycle, kSteel},
    {"Wheelchair", 40, 88, Wheelchair, kPlastic},
    {"Bed", 75, 62, Bed, kWhite},
    {"Toilet", 30, 62, Toilet, kWhite},
    {"TVSet", 60, 90, TVSet, kGlass},
    {"VendingMachine", 35, 150, VendingMachine, kGlass},
    {"Barrel", 33, 73, Barrel, 0xFF2F6FA8},
};
constexpr int kPictureCount = static_cast<int>(sizeof(kPictures) / sizeof(kPictures[0]));

// The wreck each frame shows: 1 whole, 2 cracked, 3 broken, 4 battered, 5 a ladder's lurch.
int FrameWreck(int frame) {
  switch (frame) {
    case 2: return object_art::kCracked;
    case 3: return object_art::kBroken;
    case 4: return object_art::kBattered;
    case 5: return object_art::kLurch;
    // Frame 1 and any number outside 2 to 5 show the item whole.
    default: return object_art::kWhole;
  }
}

void DrawItem(PixelCanvas& c, const AssetEntry& e, int frame) {
  // The clamp keeps the index inside the table whatever the entry holds.
  const ItemPicture& p = kPictures[std::clamp(e.param[0], 0, kPictureCount - 1)];
  PixelCanvas whole = StageCanvas(c), out;
  // The entry's origin is in picture units and the kit wants stage units.
  const double ox = e.originX * kK, oy = e.originY * kK;
  p.paint(KitAt(whole, ox, oy), object_art::kWhole);
  // The seed depends on the row alone, not on the frame: row 2 gives 69 in every state. Only the
  // pixels are swapped afterwards, so the caller's canvas keeps its own scale.
  object_art::WreckPicture(out, whole, FrameWreck(frame), ox, oy, p.debris, static_cast<uint32_t>(e.param[0] * 31 + 7));
  c.pixels.swap(out.pixels);
}

// A flame licking up from its base: frames flicker between three shapes.
void DrawFlame(PixelCanvas& out, const AssetEntry& e, int frame) {
  // Item flames are measured like the items; an object's flame is drawn as it is shown.
  const double k = e.param[1] > 0 ? kK : 1;
  PixelCanvas c = BlankLike(out);
  c.scale = out.scale / k;
  const double cx = e.originX * k, by = e.originY * k, h = e.param[0], w = h * 0.45;
  // Three tongues side by side, the middle one tallest and the outer ones at 0.7 of it. The
  // remainder steps each height through 0.85, 1 and 1.15, and adding the tongue's number puts the
  // three on different steps in one frame. For a flame of 40 the middle one is thus 34, 40 or 46.
  for (int tongue = 0; tongue < 3; ++tongue) {
    const double off = (tongue - 1) * w * 0.55;
    const double th = h * (tongue == 1 ? 1 : 0.7) * (0.85 + 0.15 * ((frame + tongue) % 3));
    const double lean = ((frame + tongue) % 2 ? 1 : -1) * w * 0.15;
    const Path outer = Smooth(Path{{cx + off - w * 0.5, by}, {cx + off - w * 0.45, by - th * 0.45},
                                   {cx + off + lean, by - th}, {cx + off + w * 0.45, by - th * 0.45},
                                   {cx + off + w * 0.5, by}},
                              true);
    FillPolygon(c, outer, Rgb(0xE8561E, 220));
    // A narrower core of 0.6 the height with half the lean, painted second so that it lies over
    // the darker flame.
    const Path inner = Smooth(Path{{cx + off - w * 0.28, by}, {cx + off + lean * 0.5, by - th * 0.6},
                                   {cx + off + w * 0.28, by}},
                              true);
    FillPolygon(c, inner, Rgb(0xF8D250, 230));
  }
  out.pixels.swap(c.pixels);
}

// The television's screen: twenty pictures of programmes, and the dark screen of frame 30.
void DrawScreen(PixelCanvas& out, const AssetEntry& e, int frame) {
  PixelCanvas c = StageCanvas(out);
  // Hands the painted pixels over when the function ends, at the early return as well as at the
  // end. It is declared after the canvas it refers to, so it is destroyed first, while that canvas
  // still exists.
  struct Swap {
    PixelCanvas &a, &b;
    ~Swap() { a.pixels.swap(b.pixels); }
  } swap{out, c};
  const double w = e.width * kK, h = e.height * kK;
  // Not just frame 30 but every number outside 1 to 20 gives the dark screen.
  if (frame < 1 || frame > 20) {
    FillRoundRect(c, 0, 0, w, h, 3, Rgb(0x24302E));
    StrokeLine(c, w * 0.15, h * 0.2, w * 0.35, h * 0.12, 2, Rgb(0x5E7270));
    return;
  }
  // The colours come from a hash of the frame number, so a programme looks the same each time it
  // is shown.
  const uint32_t h1 = Hash(static_cast<uint32_t>(frame), 5);
  const uint32_t sky = MixColour(Rgb(0x7FB8E8), Rgb(0x2A3F78), HashRange(h1, 0, 1));
  const uint32_t ground = MixColour(Rgb(0x4E9A4A), Rgb(0xC9A16B), HashRange(Hash(h1, 1), 0, 1));
  FillRoundRect(c, 0, 0, w, h, 3, sky);
  // The remainder deals out four kinds of programme, so the twenty frames hold five of each.
  // Within a kind the hash or the frame number varies the colours.
  switch (frame % 4) {
    case 0:  // a match on a pitch
      FillRect(c, 0, h * 0.55, w, h * 0.45, ground);
      for (int n = 0; n < 4; ++n) FillEllipse(c, w * (0.2 + n * 0.2), h * 0.62, 2, 4, Rgb(n % 2 ? 0xC23B2F : 0xFFFFFF));
      break;
    case 1:  // a face reading the news
      FillRect(c, 0, h * 0.8, w, h * 0.2, Rgb(0x2A2A2E));
      FillEllipse(c, w * 0.5, h * 0.45, w * 0.12, h * 0.2, Rgb(0xE2B48E));
      FillRect(c, w * 0.3, h * 0.65, w * 0.4, h * 0.2, Rgb(0x3C4F78));
      break;
    case 2:  // colour bars
      for (int n = 0; n < 6; ++n) {
        static constexpr uint32_t bars[6] = {0xF2F2F2, 0xF2E44A, 0x4AE2E8, 0x4AE24A, 0xE24AE2, 0xE24A4A};
        // Each bar is half a unit too wide, so that the next one overlaps it and no gap shows
        // between them.
        FillRect(c, w * n / 6.0, 0, w / 6.0 + 0.5, h, Rgb(bars[(n + frame) % 6]));
      }
      break;
    default:  // a chase across a landscape
      FillRect(c, 0, h * 0.6, w, h * 0.4, ground);
      FillEllipse(c, w * HashRange(Hash(h1, 2), 0.2, 0.8), h * 0.25, 5, 5, Rgb(0xF8E070));
      FillRoundRect(c, w * 0.3, h * 0.5, w * 0.3, h * 0.15, 2, Rgb(0xC23B2F));
      break;
  }
}

// A motorcycle wheel: tyre, rim and spokes about its hub.
void DrawWheel(PixelCanvas& out, const AssetEntry& e, int) {
  PixelCanvas c = StageCanvas(out);
  // One unit less than half the width leaves room for the ink outline, which is stroked along the
  // same radius.
  const double cx = e.originX * kK, cy = e.originY * kK, r = e.width * kK / 2.0 - 1;
  FillEllipse(c, cx, cy, r, r, Rgb(0x2A2A2E));
  // Three discs, one on another, leave a rim between 0.68 and 0.58 of the radius. The spokes run
  // to 0.6, just far enough to meet it.
  FillEllipse(c, cx, cy, r * 0.68, r * 0.68, Rgb(0x8E969E));
  FillEllipse(c, cx, cy, r * 0.58, r * 0.58, Rgb(0x3A3A40));
  for (int n = 0; n < 5; ++n) {
    const double a = n * 2 * std::numbers::pi / 5;
    StrokeLine(c, cx, cy, cx + std::cos(a) * r * 0.6, cy + std::sin(a) * r * 0.6, 2, Rgb(0xC9D0D6));
  }
  FillEllipse(c, cx, cy, r * 0.15, r * 0.15, Rgb(0xC9D0D6));
  StrokeEllipse(c, cx, cy, r, r, kInkWidth, kInk);
  out.pixels.swap(c.pixels);
}

}  // namespace

void RegisterItemArt(AssetCatalogue& cat) {
  // Flames of three sizes: the small one for hand-held objects, the others for the furniture.
  for (int n = 0; n < 3; ++n) {
    static constexpr int kFlameHeights[3] = {18, 40, 70};
    // The small flame keeps a factor of 1 and the others take kK. The same choice goes into
    // param[1], and DrawFlame needs it to undo the division made here.
    const double h = kFlameHeights[n], k = n > 0 ? kK : 1;
    // Indexing the text picks one letter, giving FlameS, FlameM and FlameL. The canvas is 4 higher
    // than the flame with the base 2 above its lower edge: the small one is 18 by 22 with its
    // origin at 9, 20.
    AssetEntry flame = PictureAsset(std::string("Flame") + "SML"[n], AssetKind::Clip, 3, static_cast<int>(std::ceil(h / k)),
                                    static_cast<int>(std::ceil((h + 4) / k)), h / 2 / k, (h + 2) / k, DrawFlame);
    flame.param[0] = kFlameHeights[n];
    flame.param[1] = n > 0 ? 1 : 0;
    RegisterAsset(cat, flame);
  }
  // Registered by its top left corner, so a part's offset places that corner. The wheel is
  // registered by its centre, and its offset places the hub.
  RegisterAsset(cat, PictureAsset("TVScreen", AssetKind::Clip, 30, 64, 31, 0, 0, DrawScreen));
  RegisterAsset(cat, PictureAsset("MotorWheel", AssetKind::Bitmap, 1, 32, 32, 16, 16, DrawWheel));
  for (int n = 0; n < kPictureCount; ++n) {
    const ItemPicture& p = kPictures[n];
    const std::string name = p.name;
    // The ladder alone has the fifth frame, the lurch.
    const int frames = name == "Ladder" ? 5 : 4;
    // A tall wreck's halves lean out the further: the sides leave room for them.
    const double width = 2 * (p.halfWidth + kMargin + 0.3 * p.height) / kK;
    const double height = (p.height + 2 * kMargin) / kK;
    // The origin's x is half the rounded-up width, which keeps the base point in the middle of the
    // real canvas. Its y leaves one margin below the floor line and one above the item.
    AssetEntry e = PictureAsset(name, AssetKind::Clip, frames, static_cast<int>(std::ceil(width)),
                                static_cast<int>(std::ceil(height)), std::ceil(width) / 2, (p.height + kMargin) / kK, DrawItem);
    e.param[0] = n;
    // What burns carries a flame over its middle; the glass pane and the folding chair do not.
    if (name != "GlassPane" && name != "FoldChair") {
      // Items over 100 high or more than 60 to a side get the large flame. Both tests are strict,
      // so the television, at exactly 60, has the medium one.
      const char* flame = p.height > 100 || p.halfWidth > 60 ? "FlameL" : "FlameM";
      // The flame's base sits 0.45 of the height above the floor, 22.5 stage units up for the
      // table.
      e.parts.push_back(AssetPart{"Flame", flame, 0, -p.height * 0.45 / kK});
    }
    if (name == "TVSet") e.parts.push_back(AssetPart{"VideoScreen", "TVScreen", -48 / kK, -84 / kK});
    if (name == "Motorcycle") {
      // The hubs are given in stage units, where the fork and rear arm end, and divided by kK
      // because part offsets are in picture units.
      e.parts.push_back(AssetPart{"FrontWheel", "MotorWheel", 50 / kK, -28 / kK});
      e.parts.push_back(AssetPart{"RearWheel", "MotorWheel", -50 / kK, -28 / kK});
    }
    RegisterAsset(cat, e);
  }
}
