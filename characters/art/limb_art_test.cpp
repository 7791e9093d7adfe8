#include "characters/art/limb_art.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "characters/limb_table.h"
#include "platform/headless/game_fixture.h"

namespace {

// The clip frames each limb's graphics carry.
constexpr int kFramesByLimb[kLimbRows] = {0, 3, 3, 3, 2, 2, 2, 2, 2, 1, 12, 2, 1, 12};

struct LimbArtTest : GameTest {
  AssetCatalogue cat;
  void SetUp() override {
    LoadLimbs(g);
    RegisterLimbArt(cat);
  }
  const AssetEntry* Entry(const std::string& name) const {
    const int i = FindAsset(cat, name);
    return i < 0 ? nullptr : &cat.entries[i];
  }
  const AssetPart* Part(const std::string& clip, const std::string& part) const {
    const AssetEntry* e = Entry(clip);
    if (!e) return nullptr;
    for (const AssetPart& p : e->parts)
      if (p.name == part) return &p;
    return nullptr;
  }
};

// The alpha of the pixel under a point given in the entry's own units around its joint.
int AlphaAt(const PixelCanvas& c, const AssetEntry& e, double x, double y) {
  const int px = static_cast<int>(std::floor((e.originX + x) * c.scale));
  const int py = static_cast<int>(std::floor((e.originY + y) * c.scale));
  if (px < 0 || py < 0 || px >= c.width || py >= c.height) return -1;
  return static_cast<int>(c.pixels[static_cast<size_t>(py) * c.width + px] >> 24);
}

// True when every pixel along the canvas's border is clear: nothing was cut off at its edge.
bool ClearBorder(const PixelCanvas& c) {
  for (int x = 0; x < c.width; ++x) {
    if ((c.pixels[x] >> 24) || (c.pixels[static_cast<size_t>(c.height - 1) * c.width + x] >> 24))
      return false;
  }
  for (int y = 0; y < c.height; ++y) {
    if ((c.pixels[static_cast<size_t>(y) * c.width] >> 24) ||
        (c.pixels[static_cast<size_t>(y) * c.width + c.width - 1] >> 24))
      return false;
  }
  return true;
}

bool Blank(const PixelCanvas& c) {
  for (uint32_t p : c.pixels)
    if (p >> 24) return false;
  return true;
}

TEST_F(LimbArtTest, EveryGraphicOfEveryListIsAClipWithItsLimbsFrames) {
  int clips = 0;
  for (int limb = 1; limb <= kNoLimbs; ++limb) {
    for (const std::string& name : g.limbCostume[limb]) {
      if (name.empty()) continue;
      SCOPED_TRACE(name);
      const AssetEntry* e = Entry(name);
      ASSERT_NE(e, nullptr);
      EXPECT_EQ(e->kind, AssetKind::Clip);
      EXPECT_EQ(e->frames, kFramesByLimb[limb]);
      EXPECT_NE(e->draw, nullptr);
      EXPECT_GT(e->width, 0);
      EXPECT_GT(e->height, 0);
      // Every part names an entry whose frames the renderer can show with the limb's.
      for (const AssetPart& p : e->parts) {
        const AssetEntry* part = Entry(p.asset);
        ASSERT_NE(part, nullptr) << p.name;
        EXPECT_GE(part->frames, e->frames) << p.name;
      }
      ++clips;
    }
  }
  // 18 hips, 59 bodies, 103 heads and 22, 34, 17, 17 and 6 graphics on each side.
  EXPECT_EQ(clips, 18 + 59 + 103 + 2 * (22 + 34 + 17 + 17 + 6));
}

TEST_F(LimbArtTest, LimbsCoverTheirOwnJointAndTheJointsTheirChildrenHangFrom) {
  struct Case {
    const char* clip;
    std::vector<std::pair<double, double>> joints;  // the origin first
  };
  const Case cases[] = {
      {"Hips00", {{0, 0}, {0, -2}, {-5.16, 7.37}, {4.5, 7.79}}},
      {"Hips30", {{0, 0}, {0, -2}, {-5.16, 7.37}, {4.5, 7.79}}},
      {"Body01", {{0, 0}, {0.86, -48.5}, {-16.9, -36.25}, {14.24, -35.23}}},
      {"Body09", {{0, 0}, {0.86, -48.5}, {-16.9, -36.25}, {14.24, -35.23}}},
      {"Body78", {{0, 0}, {0.86, -48.5}, {-16.9, -36.25}, {14.24, -35.23}}},
      {"Body40", {{0, 0}, {0.86, -48.5}, {-16.9, -36.25}, {14.24, -35.23}}},
      {"Head01", {{0, 0}}},
      {"Head103", {{0, 0}}},
      {"Thigh01", {{0, 0}, {0, 27}}},
      {"Thigh24", {{0, 0}, {0, 27}}},
      {"Shin13", {{0, 0}, {0, 50}}},
      {"Shin35", {{0, 0}, {0, 50}}},
      {"Bicep01", {{0, 0}, {0, 23}}},
      {"Bicep15", {{0, 0}, {0, 23}}},
      {"Forearm00", {{0, 0}, {0, 22}}},
      {"Forearm14", {{0, 0}, {0, 22}}},
      {"Hand01", {{0, 0}}},
      {"Hand03", {{0, 0}}},
  };
  for (const Case& c : cases) {
    const AssetEntry* e = Entry(c.clip);
    ASSERT_NE(e, nullptr) << c.clip;
    for (int frame = 1; frame <= e->frames; ++frame) {
      PixelCanvas canvas;
      PaintAsset(canvas, *e, frame, 2);
      SCOPED_TRACE(std::string(c.clip) + " frame " + std::to_string(frame));
      EXPECT_TRUE(ClearBorder(canvas));
      // The views of the hips and the body move their children's joints; only the front
      // view's are checked beyond the limb's own.
      const size_t checked = frame == 1 || c.joints.size() <= 2 ? c.joints.size() : 1;
      for (size_t j = 0; j < checked; ++j) {
        EXPECT_GT(AlphaAt(canvas, *e, c.joints[j].first, c.joints[j].second), 200)
            << "joint " << c.joints[j].first << ", " << c.joints[j].second;
      }
    }
  }
}

TEST_F(LimbArtTest, EveryClipFitsItsCanvas) {
  for (const AssetEntry& e : cat.entries) {
    // The shared part clips hold many frames; a spread of them is painted.
    const int step = e.frames > 20 ? 7 : 1;
    for (int frame = 1; frame <= e.frames; frame += step) {
      PixelCanvas canvas;
      PaintAsset(canvas, e, frame, 1);
      EXPECT_TRUE(ClearBorder(canvas)) << e.name << " frame " << frame;
    }
  }
}

TEST_F(LimbArtTest, SubPartsAreWhereTheCostumeRulesUseThem) {
  struct Case {
    const char* clip;
    const char* part;
    bool carried;
  };
  const Case cases[] = {
      {"Body67", "Shirt", true},    // the inmate's shirt takes the prison colour
      {"Body49", "Shirt", true},    // the warden's shirt
      {"Body01", "Shirt", false},   // a bare chest
      {"Body78", "Shirt", false},   // armour is a garment all through
      {"Hips23", "Pattern", true},  // striped prison trousers
      {"Hips20", "Pattern", true},  // underwear on bare hips
      {"Thigh17", "Shorts", true},  // the stripes of thigh 14
      {"Thigh02", "Shorts", true},  // shorts over a bare thigh
      {"Thigh01", "Shorts", false},
      {"Shin18", "Shoe", true},     // foot 18's shoe colour
      {"Shin36", "Shoe", true},     // the heels
      {"Shin32", "Shoe", true},     // a bare foot under trousers takes the skin
      {"Shin13", "Shoe", false},    // barefoot
      {"Shin35", "Shoe", false},    // the robot's metal foot
      {"Bicep06", "Sleeve", true},  // bicep 5's sleeve colour
      {"Bicep17", "Sleeve", true},  // bicep 14's
      {"Bicep02", "Sleeve", true},  // bicep 4, the inmate's short sleeve
      {"Bicep01", "Sleeve", false},
      {"Forearm01", "Sleeve", true},  // forearm 3's cuff
      {"Forearm16", "Sleeve", true},  // forearm 16's cuff
      {"Forearm00", "Sleeve", false},
      {"Hand04", "Glove", true},    // hand 2 takes the cuff colour
      {"Hand06", "Glove", true},    // hand 6's glove colour
      {"Hand01", "Glove", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Part(c.clip, c.part) != nullptr, c.carried) << c.clip << " " << c.part;
  }
  for (int n = 1; n <= 103; ++n) {
    const std::string head = (n < 10 ? "Head0" : "Head") + std::to_string(n);
    for (const char* part : {"Hair", "Hat", "Beard", "Eyebrows", "Mouth", "Blood"}) {
      EXPECT_NE(Part(head, part), nullptr) << head << " " << part;
    }
  }
  EXPECT_EQ(Entry(Part("Head01", "Hair")->asset)->frames, 353);
  EXPECT_EQ(Entry(Part("Head01", "Beard")->asset)->frames, 100);
  EXPECT_EQ(Entry(Part("Head01", "Hat")->asset)->frames, 130);
  for (const char* part : {"Eyebrows", "Mouth", "Blood"}) {
    EXPECT_EQ(Entry(Part("Head01", part)->asset)->frames, 5) << part;
  }
}

TEST_F(LimbArtTest, HeadPartsDrawWhatTheirFramesName) {
  const auto paint = [&](const char* part, int frame) {
    PixelCanvas c;
    PaintAsset(c, *Entry(Part("Head01", part)->asset), frame, 1);
    return c;
  };
  // Every hairstyle, beard and headwear shows something in both views, and no two hairstyles
  // are the same picture.
  std::set<std::vector<uint32_t>> styles;
  for (int n = 1; n <= 153; ++n) {
    const PixelCanvas face = paint("Hair", n);
    EXPECT_FALSE(Blank(face)) << "hairstyle " << n;
    EXPECT_FALSE(Blank(paint("Hair", 200 + n))) << "hairstyle " << n << " from behind";
    EXPECT_TRUE(styles.insert(face.pixels).second) << "hairstyle " << n << " repeats another";
  }
  for (int n = 1; n <= 35; ++n) EXPECT_FALSE(Blank(paint("Beard", n))) << "beard " << n;
  EXPECT_FALSE(Blank(paint("Beard", 100)));
  for (int n = 1; n <= 30; ++n) EXPECT_FALSE(Blank(paint("Hat", n))) << "headwear " << n;
  // The shut mouth is the head's own and no blood is none; every other face frame draws.
  EXPECT_TRUE(Blank(paint("Mouth", 5)));
  EXPECT_TRUE(Blank(paint("Blood", 5)));
  for (int f = 1; f <= 4; ++f) {
    EXPECT_FALSE(Blank(paint("Mouth", f))) << f;
    EXPECT_FALSE(Blank(paint("Blood", f))) << f;
  }
  for (int f = 1; f <= 5; ++f) EXPECT_FALSE(Blank(paint("Eyebrows", f))) << f;
}

TEST_F(LimbArtTest, ViewsAndVariantsDiffer) {
  const auto pixels = [&](const char* clip, int frame) {
    PixelCanvas c;
    PaintAsset(c, *Entry(clip), frame, 1);
    return c.pixels;
  };
  // The head's back view, face and shut eyes; the body's three views.
  EXPECT_NE(pixels("Head05", 1), pixels("Head05", 2));
  EXPECT_NE(pixels("Head05", 2), pixels("Head05", 3));
  EXPECT_NE(pixels("Body67", 1), pixels("Body67", 2));
  EXPECT_NE(pixels("Body67", 1), pixels("Body67", 3));
  // Builds, heads and hands of different numbers are drawn differently.
  EXPECT_NE(pixels("Body01", 1), pixels("Body09", 1));
  EXPECT_NE(pixels("Body01", 1), pixels("Body06", 1));
  EXPECT_NE(pixels("Head05", 2), pixels("Head06", 2));
  EXPECT_NE(pixels("Hand01", 1), pixels("Hand01", 2));
  EXPECT_NE(pixels("Thigh01", 1), pixels("Thigh03", 1));
}

}  // namespace
