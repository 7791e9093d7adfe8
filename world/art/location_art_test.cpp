/*
 * Checks the location pictures against the game's own measures and against the points where a
 * scene places them. A fresh catalogue is filled before each test. Tests then look entries up by
 * name, paint a frame into a canvas and probe its alpha, or build a display object and inspect its
 * children. Probe points are given in asset units and turned into pixels through the entry's
 * origin and the canvas scale. A disabled test at the end reuses the same painting path to compose
 * whole scenes and write them out as PNG files.
 */
#include "world/art/location_art.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/display_list.h"
#include "platform/headless/game_fixture.h"
#include "shell/location_table.h"
#include "tools/testing/test_files.h"

namespace {

struct LocationArtTest : GameTest {
  AssetCatalogue cat;
  void SetUp() override { RegisterLocationArt(cat); }
  const AssetEntry& Entry(const std::string& name) {
    // A negative index means the name is not registered. The expectation records that without
    // stopping the test, and the clamp to 0 then keeps the returned reference inside a non-empty
    // catalogue. The reference points into `cat.entries`, so nothing may be registered while it is
    // held.
    const int i = FindAsset(cat, name);
    EXPECT_GE(i, 0) << name;
    return cat.entries[std::max(0, i)];
  }
};

// Alpha of the pixel under a point given in asset units (origin included).
int AlphaAt(const PixelCanvas& c, const AssetEntry& e, double x, double y) {
  const int px = static_cast<int>((x + e.originX) * c.scale), py = static_cast<int>((y + e.originY) * c.scale);
  // Outside the canvas the answer is -1, which fails both the "equals 0" and the "above 0" checks,
  // so a misplaced probe can't pass for a transparent pixel.
  if (px < 0 || py < 0 || px >= c.width || py >= c.height) return -1;
  return static_cast<int>(c.pixels[static_cast<size_t>(py) * c.width + px] >> 24);
}

TEST_F(LocationArtTest, EveryPlaceHasAFrameAsWideAsItselfAndTallerThanAnyStage) {
  LoadLocations(g);
  const AssetEntry& bg = Entry("BGClip");
  ASSERT_EQ(bg.kind, AssetKind::Clip);
  ASSERT_EQ(bg.frames, 19);
  EXPECT_GE(bg.height, 900);
  PixelCanvas c;
  for (int place = 1; place <= 19; ++place) {
    SCOPED_TRACE(place);
    const place_art::PlaceSize& s = place_art::kPlaceSizes[place];
    // The art's own measures are the world's.
    EXPECT_EQ(s.width, g.mapWidth[place]);
    EXPECT_EQ(s.height, g.mapHeight[place]);
    EXPECT_EQ(s.horizon, g.mapHorizon[place]);
    // At scale 0.25 four asset units make one pixel. The probes below therefore keep 4 units or
    // more from the horizon and the right edge, so that rounding doesn't carry them across the
    // boundary under test.
    PaintAsset(c, bg, place, 0.25);
    // Opaque from the top to well below the front edge across the whole width, nothing beyond.
    for (double x : {1.0, s.width / 2.0, s.width - 6.0}) {
      for (double y : {1.0, s.horizon - 4.0, s.horizon + 4.0, s.height - 4.0, s.height + 40.0, 890.0}) {
        EXPECT_EQ(AlphaAt(c, bg, x, y), 255) << x << "," << y;
      }
    }
    // The probe sits 8 units beyond the place's width, so it needs a clip more than 10 units
    // wider. For the widest places it would fall outside the canvas or on its rim.
    if (s.width < bg.width - 10) {
      for (double y : {5.0, 300.0, 890.0}) EXPECT_EQ(AlphaAt(c, bg, s.width + 8, y), 0) << y;
    }
  }
}

TEST_F(LocationArtTest, FramesOfDifferentPlacesDiffer) {
  const AssetEntry& bg = Entry("BGClip");
  PixelCanvas a, b;
  PaintAsset(a, bg, 1, 0.1);
  PaintAsset(b, bg, 3, 0.1);
  EXPECT_NE(a.pixels, b.pixels);  // the blocks read apart
  PaintAsset(a, bg, 14, 0.1);
  PaintAsset(b, bg, 15, 0.1);
  EXPECT_NE(a.pixels, b.pixels);
}

TEST_F(LocationArtTest, CellRowsCarryEveryDoorLabelAndEndWall) {
  struct Row { const char* asset; int first, last; bool walls; } rows[] = {
      {"UpperCells", 1, 6, true}, {"LowerCells", 7, 12, false}};
  // The display list has to be set up before `DisplayAdd` puts a row into it.
  InitDisplayList(g.display, 64);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.asset);
    const int h = DisplayAdd(g.display, cat, FindAsset(cat, r.asset));
    for (int n = r.first; n <= r.last; ++n) {
      char door[8], label[8];
      // Names use two digits, so cell 7 gives "Door07" and "Label07". The label with its
      // terminator fills all 8 bytes of its buffer.
      std::snprintf(door, sizeof door, "Door%02d", n);
      std::snprintf(label, sizeof label, "Label%02d", n);
      const int d = DisplayChild(g.display, cat, h, door);
      ASSERT_NE(d, 0) << door;
      EXPECT_GE(g.display.asset[d], 0) << door;  // a real picture
      // Cell numbers run on through both rows while the centres are stored per column: cell 7
      // gives (7 - 1) % 6 = 0, the first column, and cell 12 gives 5, the last.
      EXPECT_DOUBLE_EQ(g.display.x[d], place_art::kCellCentres[(n - 1) % 6]);
      const int l = DisplayChild(g.display, cat, h, label);
      ASSERT_NE(l, 0) << label;
      StyleCellLabel(g.display, l);
      // Skipping the five letters of "Label" leaves the number, so cell 7 reads "North 07".
      DisplaySetText(g.display, l, "North " + std::string(label + 5));
      EXPECT_EQ(g.display.kind[l], DisplayKind::Text);
      EXPECT_EQ(g.display.text[l], "North " + std::string(label + 5));
    }
    // Comparing both ways also fails the lower row if it gains an end wall.
    EXPECT_EQ(DisplayChild(g.display, cat, h, "LeftWall") != 0, r.walls);
    EXPECT_EQ(DisplayChild(g.display, cat, h, "RightWall") != 0, r.walls);
  }
  StyleCellLabel(g.display, 0);  // no object: nothing happens
  StyleCellLabel(g.display, 9999);
}

TEST_F(LocationArtTest, ShutDoorsCloseTheCellFrontsDownToTheFloorLine) {
  // Upper row: a door placed at its shut y reaches the row's front line 265; lower row: the row
  // stands at 302 and its doors shut down to 510, the line the scene sorts the row at.
  const AssetEntry& up = Entry("CellDoorUpper");
  // Placement y minus the origin is the picture's top edge, and adding the height gives its bottom
  // edge. The lower door adds its row's y as well.
  EXPECT_DOUBLE_EQ(place_art::kDoorShutY - up.originY + up.height, 265);
  const AssetEntry& low = Entry("CellDoorLower");
  EXPECT_DOUBLE_EQ(place_art::kLowerRowY + place_art::kDoorShutY - low.originY + low.height, 510);
  // Bars stand across the door, with gaps to see the cell through.
  PixelCanvas c;
  PaintAsset(c, up, 1, 1);
  int opaque = 0, clear = 0;
  const int row = c.height / 2 + 10;
  // Each pixel of one line across the door counts as bar or gap, split at alpha 128. More than
  // half must be gap.
  for (int x = 0; x < c.width; ++x) (c.pixels[static_cast<size_t>(row) * c.width + x] >> 24) > 128 ? ++opaque : ++clear;
  EXPECT_GT(opaque, 20);
  EXPECT_GT(clear, c.width / 2);
}

TEST_F(LocationArtTest, YardFixturesStandOnTheirFenceLines) {
  PixelCanvas c;
  // The left side's fence runs from (353, 234) at the back to (261, 500) at the front, seen from
  // its rest position (303, 273).
  const AssetEntry& side = Entry("CageSide");
  PaintAsset(c, side, 1, 0.5);
  for (double t : {0.1, 0.5, 0.9}) {
    const double x = 353 + (261 - 353) * t, y = 234 + (500 - 234) * t;
    // Subtracting the rest position turns a yard point into the picture's own coordinates: t = 0.5
    // gives (307, 367), which becomes (4, 92) after the 2-unit lift onto the foot rail.
    EXPECT_GT(AlphaAt(c, side, x - place_art::kCageLeftX, y - 2 - place_art::kCageSideY), 0) << t;
  }
  const AssetEntry& front = Entry("CageFront");
  PaintAsset(c, front, 1, 0.5);
  for (double x : {265.0, 843.0, 1420.0}) EXPECT_GT(AlphaAt(c, front, x - place_art::kCageFrontX, -3), 0) << x;
  const AssetEntry& net = Entry("BasketballNet");
  EXPECT_EQ(net.kind, AssetKind::Clip);
  EXPECT_GT(net.frames, 2);
  EXPECT_GE(FindAsset(cat, "ShowerWater"), 0);
}

// Writes an RGBA picture as an uncompressed PNG.
void WritePng(const std::string& path, const PixelCanvas& c) {
  std::vector<uint8_t> raw;
  // Each row takes one filter byte plus four bytes a pixel, so a 2 by 2 picture needs 18 bytes.
  raw.reserve(static_cast<size_t>(c.width * 4 + 1) * c.height);
  for (int y = 0; y < c.height; ++y) {
    // Filter type 0: the row's bytes are stored unchanged.
    raw.push_back(0);
    for (int x = 0; x < c.width; ++x) {
      const uint32_t p = c.pixels[static_cast<size_t>(y) * c.width + x];
      // The canvas packs alpha in the top byte, then red, green and blue; PNG wants red, green,
      // blue, alpha.
      raw.push_back((p >> 16) & 255);
      raw.push_back((p >> 8) & 255);
      raw.push_back(p & 255);
      raw.push_back(p >> 24);
    }
  }
  std::vector<uint8_t> z{0x78, 0x01};
  // Adler-32 sums over the uncompressed bytes, which the zlib stream must end with.
  uint32_t a = 1, b = 0;
  for (uint8_t v : raw) {
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  // A stored block's length has 16 bits, so data is cut at 65535 bytes: 70000 bytes make a block
  // of 65535 and a final one of 4465. The `i == 0` case still writes one final block when there is
  // no data.
  for (size_t i = 0; i < raw.size() || i == 0; i += 65535) {
    const size_t n = std::min<size_t>(65535, raw.size() - i);
    z.push_back(i + n >= raw.size() ? 1 : 0);
    // The length goes low byte first, followed by its complement; the checksum after the blocks
    // goes high byte first.
    z.push_back(n & 255);
    z.push_back(n >> 8);
    z.push_back(~n & 255);
    z.push_back((~n >> 8) & 255);
    z.insert(z.end(), raw.begin() + i, raw.begin() + i + n);
  }
  const uint32_t adler = (b << 16) | a;
  for (int s = 24; s >= 0; s -= 8) z.push_back((adler >> s) & 255);
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  const auto put32 = [&](std::vector<uint8_t>& v, uint32_t x) {
    for (int s = 24; s >= 0; s -= 8) v.push_back((x >> s) & 255);
  };
  const auto chunk = [&](const char* type, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> out;
    // The length counts the data alone, while the CRC covers the type and the data, hence the
    // joined `body`.
    put32(out, static_cast<uint32_t>(data.size()));
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    uint32_t crc = 0xFFFFFFFF;
    for (uint8_t v : body) {
      crc ^= v;
      // The subtraction makes a mask of all ones when the low bit is set and zero otherwise,
      // applying the polynomial without a branch.
      for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    out.insert(out.end(), body.begin(), body.end());
    put32(out, ~crc);
    std::fwrite(out.data(), 1, out.size(), f);
  };
  const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::fwrite(sig, 1, 8, f);
  std::vector<uint8_t> ihdr;
  put32(ihdr, c.width);
  put32(ihdr, c.height);
  // Eight bits a channel, colour type 6 (RGBA), and no interlacing.
  ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
  chunk("IHDR", ihdr);
  chunk("IDAT", z);
  chunk("IEND", {});
  std::fclose(f);
}

// Lays picture `top` over `base` with its top-left corner at (x, y) pixels.
void Compose(PixelCanvas& base, const PixelCanvas& top, int x, int y) {
  for (int j = 0; j < top.height; ++j) {
    for (int i = 0; i < top.width; ++i) {
      const int bx = x + i, by = y + j;
      // Pixels off the base are skipped, so x and y may be negative.
      if (bx < 0 || by < 0 || bx >= base.width || by >= base.height) continue;
      const uint32_t s = top.pixels[static_cast<size_t>(j) * top.width + i];
      uint32_t& d = base.pixels[static_cast<size_t>(by) * base.width + bx];
      // The top picture's alpha becomes the mixing weight, and the result is forced opaque even
      // where the base was clear.
      d = MixColour(d, s | 0xFF000000, (s >> 24) / 255.0) | 0xFF000000;
    }
  }
}

// The night overlay at its darkest, for judging what the dark hours leave readable.
void Night(PixelCanvas& c) {
  for (uint32_t& p : c.pixels) {
    // Factors run from the low byte up: blue 0.475, green 0.4375, red 0.4. Red dims most, and
    // alpha is kept.
    const double f[3] = {0.25 + 0.75 * 0.3, 0.25 + 0.75 * 0.25, 0.25 + 0.75 * 0.2};
    uint32_t out = p & 0xFF000000;
    for (int k = 0; k < 3; ++k) out |= static_cast<uint32_t>(((p >> (k * 8)) & 255) * f[k]) << (k * 8);
    p = out;
  }
}

// A look at the pictures: run with --gtest_also_run_disabled_tests to write them to the shots
// folder's placeart/ strip.
TEST_F(LocationArtTest, DISABLED_WritePictures) {
  PixelCanvas c;
  const AssetEntry& bg = Entry("BGClip");
  // Each place cropped to its width, with its fixtures laid over it where it has any.
  struct Fixture { int place; const char* asset; double x, y; };
  // Order matters within a place: later fixtures cover earlier ones, so the front fence lies over
  // the net.
  const Fixture fixtures[] = {{5, "ShowerWater", place_art::kShowerX, place_art::kShowerY},
                              {7, "CageSide", place_art::kCageLeftX, place_art::kCageSideY},
                              {7, "BasketballNet", place_art::kHoopX, place_art::kHoopY},
                              {7, "CageFront", place_art::kCageFrontX, place_art::kCageFrontY}};
  for (int place = 1; place <= 19; ++place) {
    PaintAsset(c, bg, place, 0.5);
    PixelCanvas part;
    for (const Fixture& f : fixtures) {
      if (f.place != place) continue;
      const AssetEntry& e = Entry(f.asset);
      PaintAsset(part, e, 1, 0.5);
      // The front fence rests at (843, 502) with origin (595, 282), so its corner lands at pixel
      // (124, 110).
      Compose(c, part, static_cast<int>((f.x - e.originX) * 0.5), static_cast<int>((f.y - e.originY) * 0.5));
    }
    PixelCanvas crop;
    crop.scale = 0.5;
    crop.width = place_art::kPlaceSizes[place].width / 2;
    crop.height = c.height;
    crop.pixels.resize(static_cast<size_t>(crop.width) * crop.height);
    for (int y = 0; y < crop.height; ++y)
      for (int x = 0; x < crop.width; ++x)
        crop.pixels[static_cast<size_t>(y) * crop.width + x] = c.pixels[static_cast<size_t>(y) * c.width + x];
    WritePng(ShotPath("placeart", "bg" + std::to_string(place) + ".png"), crop);
  }
  // A block as the scene stacks it: background, upper row with its doors, lower row with its doors
  // (cells 1-3 shut, 4-6 open), by day and by night.
  const double k = 0.5;
  for (int night = 0; night < 2; ++night) {
    // Repainting on each pass gives the night picture an undimmed start.
    PaintAsset(c, bg, 4, k);
    PixelCanvas part;
    for (const char* rowName : {"UpperCells", "LowerCells"}) {
      const AssetEntry& row = Entry(rowName);
      const double rowY = rowName[0] == 'U' ? 0 : place_art::kLowerRowY;
      PaintAsset(part, row, 1, k);
      Compose(c, part, 0, static_cast<int>(rowY * k));
      for (size_t n = 0; n < row.parts.size(); ++n) {
        const AssetPart& ap = row.parts[n];
        const int ai = FindAsset(cat, ap.asset);
        if (ai < 0) continue;
        const AssetEntry& pe = cat.entries[ai];
        const bool open = ap.name.rfind("Door", 0) == 0 && n % 6 >= 3;
        if (ap.name == "RightWall") continue;
        double y = ap.y;
        PaintAsset(part, pe, 1, k);
        if (open && rowY == 0) y = -143;
        if (open && rowY > 0) {
          y = 0;
          PixelCanvas squashed = part;
          // An open lower door is squashed to 37% of its height by picking source rows: of 200
          // rows 74 remain, and the last, 73, reads row 197.
          squashed.height = static_cast<int>(part.height * 0.37);
          squashed.pixels.resize(static_cast<size_t>(squashed.width) * squashed.height);
          for (int j = 0; j < squashed.height; ++j)
            for (int i = 0; i < squashed.width; ++i)
              squashed.pixels[static_cast<size_t>(j) * squashed.width + i] =
                  part.pixels[static_cast<size_t>(j / 0.37) * part.width + i];
          part = squashed;
        }
        Compose(c, part, static_cast<int>((ap.x - pe.originX) * k), static_cast<int>((rowY + y - pe.originY) * k));
      }
    }
    // Darkening comes after all the layers, so cells and doors dim together with the background.
    if (night) Night(c);
    WritePng(ShotPath("placeart", std::string("scene_block") + (night ? "_night" : "") + ".png"), c);
  }
  for (const char* name : {"UpperCells", "LowerCells", "CellDoorUpper", "CellDoorLower", "CellEndWallWest",
                           "CellEndWallEast", "ShowerWater", "CageSide", "CageFront", "BasketballNet"}) {
    const int i = FindAsset(cat, name);
    if (i < 0) continue;
    // Frames count from 1, so the last one is included.
    for (int f = 1; f <= cat.entries[i].frames; ++f) {
      PaintAsset(c, cat.entries[i], f, 0.5);
      WritePng(ShotPath("placeart", std::string(name) + std::to_string(f) + ".png"), c);
    }
  }
}

}  // namespace
