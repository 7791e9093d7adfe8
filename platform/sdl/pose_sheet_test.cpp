// Every pose that data/src/poses.txt authors, drawn by the real SDL backend: contact sheets of
// each pose facing right and left with its number under it (sheet*.png in the shots folder's
// poses/ strip), and a strip of each walk and run cycle (cycles.png), for looking at. Every figure
// must stay one joined shape with its feet on the floor line, and facing left must draw the same
// figure.
// Sections, in order: measuring a drawn figure; the fixture; the contact sheets and the walk and
// run cycles; lying, crawling and rising; the kip-up; the pair sheets (tie-ups, holds and
// contacts, ground pairs, the last standing moves, roll-ups and locks); object handling and the
// drink; the groggy crouch.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "characters/costume.h"
#include "characters/depth_sort.h"
#include "characters/dressing.h"
#include "characters/figure_renderer.h"
#include "characters/art/limb_art.h"
#include "characters/limb_table.h"
#include "characters/pose_library.h"
#include "characters/pose_source.h"
#include "characters/roster.h"
#include "objects/art/object_art.h"
#include "platform/canvas.h"
#include "platform/file_io.h"
#include "platform/sdl/figure_pixels.h"
#include "platform/sdl/sdl_platform.h"
#include "animation/animation_step.h"
#include "animation/falls.h"
#include "animation/posture.h"
#include "animation/stance_tables.h"
#include "players/player_load.h"
#include "shell/display_objects.h"
#include "shell/game.h"
#include "shell/screens.h"
#include "tools/testing/test_files.h"

namespace {

constexpr int kStageW = 1800, kStageH = 1000;
constexpr double kFigureScale = 1.0;
constexpr int kColumns = 10, kRows = 4, kCellH = kStageH / kRows;
// Figures on the ground lie longer than a standing cell is wide: their sheets have half the columns.
constexpr int kGroundColumns = kColumns / 2;
constexpr int kFeetY = kCellH - 36;  // the floor line in a cell; the pose number sits below it
constexpr uint32_t kBackdrop = 0xFFB8C4CC;
constexpr double kSeatedOffsetY = -80;  // a seated figure's hips sit 5 lower

// Poses whose feet are meant to be off the floor: the rider's feet rest on the footpegs, and
// the climber's back foot is still down the hole, and a climber swinging its legs over the cage
// top has both feet up.
const std::vector<int> kOffTheFloor = {1002, 78, 694, 695, 699,
                                       // leaps, flying kicks and drops, caught in mid-air
                                       122, 123, 124, 325, 326, 327, 550, 551, 552, 553, 668, 669, 670, 672, 673,
                                       676, 729, 759, 760, 942, 1016, 1017, 126, 248, 258, 497, 498, 500, 501, 504,
                                       505, 508, 509, 510, 511, 512, 1355, 1363,
                                       // a thrown body tipping over high in the air
                                       226};
// Poses of a body held up in the air by its partner, which only make sense beside that partner:
// the pair sheet checks them where the move holds them.
const std::vector<int> kHeldAloft = {51, 53,
                                     // lifted, carried, upended or thrown by a lifting move
                                     166, 169, 208, 264, 269, 271, 286, 288, 377, 379, 381, 383, 385, 387, 392,
                                     396, 398, 400, 402, 404, 406, 410, 414, 429, 436, 438, 449, 451, 459, 520,
                                     527, 533, 534, 540, 542,
                                     // heaved up by the collar or hung up by the throat
                                     557, 561, 604, 606,
                                     // held upside down by an inverted lift
                                     701, 703, 706, 710,
                                     // lifted from behind, or dragged over the shoulder
                                     616, 620, 627, 628, 634, 636, 661, 640,
                                     // across the backbreaker's chest and knee
                                     713, 716,
                                     // springing at the partner, or carried off the feet by a charge
                                     718, 764,
                                     // tipped over the back, or flying at the partner for a body press
                                     783, 785, 786, 787, 791, 792,
                                     // up on the partner or springing off it
                                     424, 428, 448, 452, 456, 466, 515, 517, 519,
                                     // rolling over or under the partner, throwing or thrown from behind, slung
                                     // across the side, or up on the partner's shoulders
                                     794, 803, 834, 835, 838, 841, 843, 846, 849, 851, 853, 871, 877,
                                     // hooked up by the waist, held up behind the head or across the
                                     // shoulders, swung, flipped or dragged over by the last standing moves
                                     884, 885, 888, 892, 894, 898, 900, 904, 907, 909, 911, 916, 918, 922, 930,
                                     944, 945, 946, 947, 965, 967, 975, 995, 1013,
                                     // turned over by the snap suplex, held and dropped by the body slam
                                     // (drawn back to the thrower's feet), and the plancha's flat dive
                                     1341, 1342, 1343, 1344,
                                     // dragged down backward by the head, the legs swinging up
                                     777};
// Poses of a body on the ground or flying level: each must be long rather than tall.
const std::vector<int> kOnTheGround = {54,  55,  56,  57,  58,  59,  60,  61,  62,  63,  64,  65,  66,  67,  68,
                                       70,  71,  72,  73,  74,  75,  79,  80,  81,  82,  84,  85,  86,  87,  89,
                                       182, 217, 221, 222, 223, 224, 225, 227, 228, 250, 251, 252, 253, 254,
                                       255, 863, 864, 1019, 1020, 1021, 1354,
                                       1030, 1031, 1032, 1033, 1034, 1052, 1077, 1349, 1350,
                                       // the ground grapples' partners on the floor
                                       105, 107, 108, 110, 113, 114, 115, 116, 117, 332, 333, 334, 335, 336,
                                       337, 338, 339, 340, 341, 342, 343, 366, 368, 564, 565, 566, 567, 569,
                                       571, 573, 574, 576, 578, 580, 583, 585, 587, 588, 589, 590, 591, 592,
                                       593, 594, 595, 596, 597, 722, 723, 724, 725, 778, 779, 780, 781, 816,
                                       818, 824, 826, 856, 857, 858, 859, 862, 999, 1000, 1269, 1270, 1271,
                                       1272, 1369, 1370, 1375,
                                       // the ground grapplers sat on the floor behind the partner
                                       815, 817,
                                       // landed, sat down or bridged by a lifting move
                                       171, 175, 176, 266, 267, 270, 289, 290, 349, 378, 380, 389, 390, 393, 394,
                                       407, 412, 418, 419, 421, 422, 423, 431, 439, 440, 450, 468, 469, 521, 522,
                                       528, 529, 535, 541, 543, 544,
                                       // slammed down by the collar bone slam or an inverted lift
                                       563, 704, 711, 714,
                                       // thrown down from behind or over the shoulder
                                       617, 618, 629, 630, 637, 638, 663, 642, 643,
                                       // sat down by the code breaker, swept off the feet by the leg grab
                                       720, 773,
                                       // twisted or taken down, or pressed flat under the grappler
                                       769, 776, 788, 789, 793,
                                       // flying level and landed: dropkicks, charges, splashes and elbow drops
                                       124, 552, 553, 668, 669, 670, 673, 676, 729, 759, 760, 1017, 125, 126, 127,
                                       249, 257, 258, 496, 498, 499, 501, 502, 504, 506, 508, 509, 510, 511, 512,
                                       1363,
                                       // rolled up and pinned, or slammed and thrown down flat
                                       443, 804, 807, 836, 845, 850, 855, 874,
                                       // sat down, laid out, pinned or rolled up by the last standing moves
                                       177, 178, 886, 887, 896, 899, 901, 902, 913, 919, 920, 923, 924, 929, 948,
                                       949, 968, 984, 985, 986, 987, 988, 989, 990, 991, 992, 994, 1012, 1014,
                                       1015, 1347,
                                       // sat down under the sunset flip's partner, down over the speared one
                                       795, 1348, 1358,
                                       // landed face down beside the partner by the Samoan drop
                                       1352,
                                       // landed flat out of the brainbuster
                                       1361, 1362,
                                       // ducked in flat under the partner's chest for the spinebuster
                                       869};
// Poses drawn with the hips lowered as the seated and riding states draw them.
const std::vector<int> kSeated = {677, 678, 679, 680, 1002, 1003};
// The walk and run cycles as the strip lays them out, a row of the picture each line, each
// cycle followed by its first pose again so the seam from its last pose to its first shows.
// 0 leaves a cell empty.
const std::vector<std::vector<int>> kCycleRows = {
    {14, 15, 16, 17, 14, 0, 951, 952, 953, 954},
    {955, 956, 957, 958, 955, 0, 0, 0, 0, 0},
    {18, 19, 20, 21, 22, 23, 18, 19, 0, 0},
    {230, 231, 232, 233, 230, 1063, 1064, 1065, 1066, 1063},
};

bool Has(const std::vector<int>& list, int n) { return std::find(list.begin(), list.end(), n) != list.end(); }

// The backdrop: one flat colour over the whole stage.
void PaintBackdrop(PixelCanvas& c, const AssetEntry&, int) { ClearCanvas(c, kBackdrop); }

// Whether a stage pixel is part of a figure.
bool Figure(uint32_t c) { return (c & 0xFFFFFF) != (kBackdrop & 0xFFFFFF); }

// The frame numbers the source builds, in the order it builds them.
std::vector<int> AuthoredPoses(const std::string& source) {
  std::vector<int> poses;
  std::istringstream in(source);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string word;
    int n = 0;
    if (words >> word && word == "pose" && words >> n) poses.push_back(n);
  }
  std::sort(poses.begin(), poses.end());
  return poses;
}

// One appearance slot's value and colour.
void Wear(Game& g, int chr, int coz, int slot, int value, double r = 1, double gr = 1, double b = 1) {
  g.charLimb[chr][coz][slot] = value;
  g.charR[chr][coz][slot] = r;
  g.charG[chr][coz][slot] = gr;
  g.charB[chr][coz][slot] = b;
}

// An inmate in an orange jumpsuit with short sleeves, so the arms' joints show.
void DressInmate(Game& g, int chr) {
  const double orange[3] = {1, 0.5, 0.05};
  const double skin[3] = {0.92, 0.8, 0.7};
  g.charName[chr] = "Inmate";
  g.charRole[chr] = kRoleInmate;
  g.charScale[chr].fill(100);
  for (int slot = 1; slot < kCostumeSlots; ++slot) Wear(g, chr, 1, slot, 1);
  Wear(g, chr, 1, kSlotHeadwear, 0);
  Wear(g, chr, 1, kSlotBeard, 0);
  for (int limb = 1; limb <= kNoLimbs; ++limb) Wear(g, chr, 1, limb, 1, skin[0], skin[1], skin[2]);
  Wear(g, chr, 1, kBody, 21, skin[0], skin[1], skin[2]);
  Wear(g, chr, 1, kSlotShirt, 1, orange[0], orange[1], orange[2]);
  Wear(g, chr, 1, kHips, 3, orange[0], orange[1], orange[2]);
  for (int limb : {kRightThigh, kLeftThigh}) Wear(g, chr, 1, limb, 5, orange[0], orange[1], orange[2]);
  for (int limb : {kRightFoot, kLeftFoot}) Wear(g, chr, 1, limb, 11, orange[0], orange[1], orange[2]);
  for (int limb : {kRightBicep, kLeftBicep}) Wear(g, chr, 1, limb, 4, skin[0], skin[1], skin[2]);
  Wear(g, chr, 1, kSlotSleeve, 1, orange[0], orange[1], orange[2]);
  Wear(g, chr, 1, kHead, 7, skin[0], skin[1], skin[2]);
  Wear(g, chr, 1, kSlotHair, 3, 0.3, 0.22, 0.15);
}

// The calm face of a figure at rest.
void NeutralFace(Game& g, int v) {
  const int head = g.pLimb[v][kHead];
  SetFrame(g, ChildPart(g, head, "Eyebrows"), 2);
  SetFrame(g, ChildPart(g, head, "Mouth"), 5);
  SetFrame(g, ChildPart(g, head, "Blood"), 5);
}

// Reads the stage back as drawn but with the labels blanked, so that a figure can be followed
// down its whole cell, through the rows under the floor line where the labels stand. Each row of
// cells is read with only its own figures shown, so a body held up high in the row below, reaching
// into this row, is not taken for a part of this row's figures.
bool ReadFigures(SdlPlatform& platform, Game& g, const int* labels, int count, std::vector<uint32_t>& px, int& w,
                 int& h) {
  std::vector<std::string> texts;
  for (int k = 0; k < count; ++k) {
    texts.push_back(g.display.text[labels[k]]);
    DisplaySetText(g.display, labels[k], std::string());
  }
  DisplayList& d = g.display;
  const auto rowOf = [&](int v) { return static_cast<int>(std::ceil(g.pGround[v] / kCellH)) - 1; };
  bool ok = true;
  std::vector<uint32_t> rowPixels;
  for (int row = 0; row < kRows && ok; ++row) {
    std::vector<std::pair<int, uint8_t>> hidden;
    for (int v = 1; v <= g.no_plays; ++v) {
      if (rowOf(v) == row) continue;
      for (int limb = 1; limb <= kNoLimbs; ++limb) {
        const int s = g.pLimb[v][limb];
        if (!ValidHandle(d, s)) continue;
        hidden.emplace_back(s, d.visible[s]);
        d.visible[s] = 0;
      }
    }
    platform.Present(d, g.assets);
    ok = platform.ReadStagePixels(rowPixels, w, h);
    for (const auto& [s, was] : hidden) d.visible[s] = was;
    if (!ok) break;
    if (row == 0) px.assign(rowPixels.size(), 0);
    const size_t first = static_cast<size_t>(row) * kCellH * w, last = std::min(rowPixels.size(), first + static_cast<size_t>(kCellH) * w);
    std::copy(rowPixels.begin() + first, rowPixels.begin() + last, px.begin() + first);
  }
  // The stage is left as the picture shows it, labels and all, for whoever reads it next.
  for (int k = 0; k < count; ++k) DisplaySetText(g.display, labels[k], texts[k]);
  platform.Present(g.display, g.assets);
  return ok;
}

// What a figure in one cell of a picture came out as.
struct Cell {
  int pose = 0, dir = 1;
  bool live = false;  // drawn as the animation step left its slot, eased limbs and all
  int upper = 0, lower = 0;  // the poses of the upper and the lower body's layers, 0 none
  int pieces = 0, top = -1, bottom = -1, left = -1, right = -1, area = 0, edge = 0;
};

class PoseSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    root_ = MakeScratchFolder("poses");
    ASSERT_FALSE(root_.empty());
    SdlSettings s;
    s.stageWidth = kStageW;
    s.stageHeight = kStageH;
    s.prefPath = root_ + "/pref";
    s.assetDirs = {root_ + "/assets"};
    s.dataDirs = {root_ + "/data"};
    platform_ = std::make_unique<SdlPlatform>(s);
    ASSERT_TRUE(platform_->Ok());
    game_ = std::make_unique<Game>(*platform_);
    Game& g = *game_;
    g.screenWidth = kStageW;
    g.screenHeight = kStageH;
    g.resY = kFigureScale;
    g.screen = kScreenCourt;  // a screen that draws figures at resY
    LoadLimbs(g);
    std::string source, errors;
    ASSERT_TRUE(ReadWholeFile(std::string(CELLBLOCK_SOURCE_DIR) + "/data/src/poses.txt", source));
    ASSERT_TRUE(BuildPoseLibrary(g, source, errors)) << errors;
    poses_ = AuthoredPoses(source);
    RegisterLimbArt(g.assets);
    AssetEntry backdrop;
    backdrop.name = "PoseBackdrop";
    backdrop.width = 600;
    backdrop.height = 400;
    backdrop.draw = PaintBackdrop;
    RegisterAsset(g.assets, backdrop);
    DressInmate(g, 1);

    ClearDepthList(g);
    const int back = AddSprite(g, "PoseBackdrop");
    g.display.scaleX[back] = kStageW / 600.0;
    g.display.scaleY[back] = kStageH / 400.0;
    LogEntity(g, back, 1);
    g.no_plays = kColumns * kRows;
    for (int v = 1; v <= g.no_plays; ++v) {
      g.charX[1] = -1000;
      g.charY[1] = -1000;
      g.pChar[v] = 1;
      LoadPlayer(g, v);
      labels_[v] = AddTextField(g);
      g.display.textSize[labels_[v]] = 18;
      g.display.centred[labels_[v]] = 1;
      g.display.colour[labels_[v]] = 0x202020;
    }
  }
  void TearDown() override {
    game_.reset();
    platform_.reset();
    std::filesystem::remove_all(root_);
  }

  // Draws one picture: cell i shows cells[i] (a pose of 0 leaves the cell empty) labelled with
  // its text, saves it, and measures every figure.
  void Draw(std::vector<Cell>& cells, const std::vector<std::string>& texts, const std::string& png,
            int columns = kColumns) {
    Game& g = *game_;
    const int cellW = kStageW / columns;
    for (int v = 1; v <= g.no_plays; ++v) {
      const int i = v - 1;
      const int col = i % columns, row = i / columns;
      const bool used = i < static_cast<int>(cells.size()) && cells[i].pose > 0;
      const int pose = used ? cells[i].pose : 1;
      g.pX[v] = used ? cellW * col + cellW / 2.0 : -1000;
      g.pY[v] = used ? kCellH * row + kFeetY : -1000;
      g.pGround[v] = g.pY[v];
      g.pFilterZ[v] = 100 + v;  // in front of the backdrop
      if (!(used && cells[i].live)) {
        g.pDir[v] = used ? cells[i].dir : 1;
        g.pAnimFrame[v] = pose;
        g.pTransition[v] = 1;
        g.pOffsetY[v] = Has(kSeated, pose) ? kSeatedOffsetY : -85;
        // Every pose is drawn breathed out, however many sheets its slot drew before.
        g.pBreathe[v] = 0;
        g.pBreatheTim[v] = 0;
        g.pUpperFrame[v] = used ? cells[i].upper : 0;
        g.pLowerFrame[v] = used ? cells[i].lower : 0;
      }
      RenderFrame(g, v);
      NeutralFace(g, v);
      DisplaySetText(g.display, labels_[v], used ? texts[i] : std::string());
      SetPosition(g, labels_[v], cellW * col + cellW / 2.0, kCellH * row + kFeetY + 19);
    }
    DepthSorting(g);
    platform_->Present(g.display, g.assets);
    ASSERT_TRUE(platform_->SaveScreenshot(png));

    std::vector<uint32_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(ReadFigures(*platform_, g, labels_ + 1, g.no_plays, px, w, h));
    ASSERT_EQ(w, kStageW);
    for (size_t i = 0; i < cells.size(); ++i) {
      if (cells[i].pose > 0) Measure(px, w, static_cast<int>(i), columns, cells[i]);
    }
  }

  // The figure of cell i, read from pixels drawn without labels: its separate shapes (a speck
  // of edge smoothing is none), its top and bottom rows, its area and how much of it touches the
  // cell's sides. The whole cell is read, so a limb sunk below the floor line shows.
  static void Measure(const std::vector<uint32_t>& px, int w, int i, int columns, Cell& c) {
    const int cellW = kStageW / columns;
    const int x0 = cellW * (i % columns), y0 = kCellH * (i / columns);
    const int bw = cellW, bh = kCellH;
    const auto figure = [&](int k) { return Figure(px[static_cast<size_t>(y0 + k / bw) * w + x0 + k % bw]); };
    std::vector<uint8_t> seen(static_cast<size_t>(bw) * bh, 0);
    std::vector<int> stack;
    // A hand or foot hanging into the cell's top from the row above, or reaching up into its
    // bottom from the row below, is that figure's, not a piece of this one: a small shape
    // touching the top or the bottom row is left out (a body held up high may reach the top too,
    // and a limb of this figure sunk to the bottom is joined to it, but neither is a small shape).
    constexpr int kStrayLimb = 600;
    std::vector<uint8_t> fromBeside(seen.size(), 0), probe(seen.size(), 0);
    for (int edge = 0; edge < 2 * bw; ++edge) {
      const int start = edge < bw ? edge : bw * (bh - 1) + edge - bw;
      if (!figure(start) || probe[start]) continue;
      const std::vector<uint8_t> before = probe;
      if (FillShape(start, bw, bh, probe, stack, figure) >= kStrayLimb) continue;
      for (size_t k = 0; k < probe.size(); ++k) {
        if (probe[k] && !before[k]) fromBeside[k] = seen[k] = 1;
      }
    }
    for (int start = 0; start < bw * bh; ++start) {
      if (!figure(start) || fromBeside[start]) continue;
      ++c.area;
      const int y = y0 + start / bw;
      if (c.top < 0) c.top = y;
      c.bottom = y;
      const int x = start % bw;
      if (c.left < 0 || x < c.left) c.left = x;
      c.right = std::max(c.right, x);
      if (start % bw == 0 || start % bw == bw - 1) ++c.edge;
      if (seen[start]) continue;
      const int size = FillShape(start, bw, bh, seen, stack, figure);
      if (size > 4) ++c.pieces;
    }
  }

  // The checks every drawn pose must pass.
  // A figure that springs into the air is checked as whole and above the floor only.
  static void CheckWhole(const Cell& c, int row, bool springing = false) {
    SCOPED_TRACE(testing::Message() << "pose " << c.pose << " facing " << c.dir);
    EXPECT_EQ(c.pieces, 1) << "one figure, every limb joined on";
    EXPECT_EQ(c.edge, 0) << "a limb reaches out of its cell";
    const int floor = kCellH * row + kFeetY;
    if (!Has(kOffTheFloor, c.pose) && !springing) {
      EXPECT_NEAR(c.bottom, floor, 8) << "the feet stand on the floor";
    }
    if (Has(kOnTheGround, c.pose)) {
      EXPECT_GT(std::max(c.right - c.left, c.bottom - c.top), 100) << "a whole figure, at length";
    } else {
      EXPECT_GT(c.bottom - c.top, 100) << "a whole figure";
    }
    EXPECT_LT(c.bottom, floor + 8) << "a foot sinks through the floor";
  }

  // Puts `object` where the weapon cycle places a held one on player v: in the right hand, turned
  // with it and in front of it or behind as the hand's view grips, or worn on the body. Returns
  // the object's sprite.
  int Hold(int v, const char* object, bool worn) {
    Game& g = *game_;
    const int limb = g.pLimb[v][worn ? kBody : kRightHand];
    const int s = AddSprite(g, object);
    SetFrame(g, s, worn ? 3 : 2);
    SetVisible(g, ChildPart(g, s, "GunFire"), false);  // no shot is fired
    SetVisible(g, ChildPart(g, s, "Flame"), false);    // nor anything alight
    g.display.x[s] = g.display.x[limb];
    g.display.y[s] = g.display.y[limb];
    g.display.rotation[s] = g.display.rotation[limb];
    int dir = g.pDir[v];
    const int hand = g.pLimbOldFrame[v][kRightHand];
    if (!worn && (hand == 2 || hand == 7 || hand == 12)) dir = -dir;
    g.display.scaleX[s] = dir;
    const bool over = hand == 2 || hand == 5 || hand == 7 || hand == 10 || hand == 12;
    const int keyLimb = worn ? kHips : kRightHand;
    LogEntity(g, s, g.unsortedEntities[g.pLimbID[v][keyLimb]].displayZ + (worn ? 0.1 : over ? 1 : -1));
    return s;
  }

  void DrawKnockDown(int seed, const std::vector<int>& frames, const std::string& png);

  std::string root_;
  std::unique_ptr<SdlPlatform> platform_;
  std::unique_ptr<Game> game_;
  std::vector<int> poses_;
  int labels_[kMaxPlayers + 1] = {};
};

TEST_F(PoseSheetTest, EveryAuthoredPoseIsAWholeFigureOnTheFloorFacingBothWays) {
  ASSERT_GT(poses_.size(), 50u);
  // Sheets of an earlier, longer library would otherwise linger beside the new ones.
  for (const auto& entry : std::filesystem::directory_iterator(ShotsFolder("poses"))) {
    if (entry.path().filename().string().rfind("sheet", 0) == 0) std::filesystem::remove(entry.path());
  }
  // Standing poses on sheets of narrow cells, then the ground poses on sheets of wide ones.
  std::vector<int> standing, ground;
  for (int n : poses_) {
    if (!Has(kHeldAloft, n)) (Has(kOnTheGround, n) ? ground : standing).push_back(n);
  }
  size_t sheet = 1;
  for (const auto& [list, columns] : {std::pair{standing, kColumns}, std::pair{ground, kGroundColumns}}) {
    const size_t perSheet = columns * kRows / 2;
    for (size_t first = 0; first < list.size(); first += perSheet, ++sheet) {
      std::vector<Cell> cells;
      std::vector<std::string> texts;
      for (size_t k = first; k < std::min(list.size(), first + perSheet); ++k) {
        for (int dir : {1, -1}) {
          cells.push_back({list[k], dir});
          texts.push_back(std::to_string(list[k]));
        }
      }
      Draw(cells, texts, ShotPath("poses", "sheet" + std::to_string(sheet) + ".png"), columns);
      for (size_t i = 0; i < cells.size(); ++i) CheckWhole(cells[i], static_cast<int>(i) / columns);
      for (size_t i = 0; i + 1 < cells.size(); i += 2) {
        EXPECT_NEAR(cells[i + 1].area, cells[i].area, cells[i].area * 0.03)
            << "pose " << cells[i].pose << " facing left is the mirror image of facing right";
      }
    }
  }
}

TEST_F(PoseSheetTest, WalkAndRunCyclesPlantTheirFeetInEveryPose) {
  // One row of the strip per line of cycles, each cycle's poses in order, facing right.
  std::vector<Cell> cells;
  std::vector<std::string> texts;
  for (const std::vector<int>& line : kCycleRows) {
    for (int n : line) {
      ASSERT_TRUE(n == 0 || std::binary_search(poses_.begin(), poses_.end(), n)) << "pose " << n << " is not authored";
      cells.push_back({n, 1});
      texts.push_back(std::to_string(n));
    }
  }
  Draw(cells, texts, ShotPath("poses", "cycles.png"));
  for (size_t i = 0; i < cells.size(); ++i) {
    if (cells[i].pose > 0) CheckWhole(cells[i], static_cast<int>(i) / kColumns);
  }
}

// Draws player v at once in `pose`, as it stood or lay before the scene's first frame.
void StartFrom(Game& g, int v, int pose, bool render) {
  if (!render) return;
  const int shown = g.pAnimFrame[v];
  g.pAnimFrame[v] = pose;
  g.pTransition[v] = 1;
  RenderFrame(g, v);
  g.pAnimFrame[v] = shown;
}

// Player v standing idle with nothing running: no sells, taunts, partners or lost balance.
void Fresh(Game& g, int v) {
  g.pAnim[v] = g.pOldAnim[v] = 0;
  g.pHP[v] = 1000;
  g.pSellTim[v] = 0;
  g.pSell[v] = g.pLeftSell[v] = g.pRightSell[v] = 0;
  g.pTaunt[v] = g.pDizzy[v] = g.pWalkTim[v] = 0;
  g.pGrappler[v] = g.pGrappling[v] = 0;
  g.pFrictionX[v] = 0;
}

// A knock-down played by the animation step for player v: hurt and pushed back, it loses its
// balance at frame 6, and from then on its down time runs out 2 a frame, as status upkeep counts
// it. It is computer-driven, so it gets up as soon as it may, and its walk target lies ahead, so
// it crawls before it rises. Returns the code at each frame.
std::vector<int> KnockDown(Game& g, int v, int frames, bool render) {
  std::vector<int> codes;
  Fresh(g, v);
  g.pX[v] = g.pStagger[v] = 500;
  g.pY[v] = g.pGround[v] = 600;
  g.pDir[v] = 1;
  g.pHealth[v] = 5000;
  g.pStat[v][4] = 60;  // not agile enough to kip up
  g.pControl[v] = 0;
  g.pSatisfied[v] = 0;
  g.pTX[v] = 640;
  g.pTY[v] = g.pY[v] - g.optOffsetY;
  g.pDT[v] = 0;
  ChangeAnim(g, v, kAnimHurt);
  g.pSell[v] = 29;
  g.pHurtTim[v] = 8;
  g.pStagger[v] = 440;
  StartFrom(g, v, 1, render);
  for (int f = 0; f < frames; ++f) {
    if (f == 6) g.pHP[v] = 0;
    // What command translation does when the balance is gone.
    if (g.pHP[v] <= 0 && CollapseViable(g, v)) {
      TriggerFall(g, v);
      g.pDT[v] = 170;
    }
    g.pDT[v] = std::max(0.0, g.pDT[v] - 2);
    ManageAnimations(g, v);
    codes.push_back(g.pAnim[v]);
    if (render && f + 1 < frames) RenderFrame(g, v);
  }
  return codes;
}

// A kip-up from the back, played by the animation step for player v.
void KipUp(Game& g, int v, int frames, bool render) {
  Fresh(g, v);
  g.pX[v] = g.pStagger[v] = 500;
  g.pY[v] = g.pGround[v] = 600;
  g.pDir[v] = 1;
  g.pHealth[v] = 5000;
  g.pStat[v][4] = 99;
  g.pDT[v] = 200;  // lying still until the kip-up starts
  ChangeAnim(g, v, kAnimLyingBack);
  g.pSell[v] = 54;
  g.pAnimTim[v] = 2;
  StartFrom(g, v, 54, render);
  for (int f = 0; f < frames; ++f) {
    if (f == 4) {
      g.pDT[v] = 0;
      ChangeAnim(g, v, kAnimKipUp);
    }
    ManageAnimations(g, v);
    if (render && f + 1 < frames) RenderFrame(g, v);
  }
}

// With the stances loaded, the first random draw in which the knock-down's push from in front
// throws the figure backward (71), 0 when none of the first draws does; `codes` gets that
// knock-down's codes, frame by frame, from the hurt to standing again.
int BackwardKnockDown(Game& g, std::vector<int>& codes) {
  LoadStances(g);
  g.charStance[1] = 1;
  for (int s = 1; s < 200; ++s) {
    g.rng.Seed(s);
    if (KnockDown(g, 1, 8, false).back() != 71) continue;
    g.rng.Seed(s);
    codes = KnockDown(g, 1, 400, false);
    return s;
  }
  return 0;
}

// The first frame at which a played run of codes shows `code`; the run's length when it never does.
int FirstFrameOf(const std::vector<int>& codes, int code) {
  return static_cast<int>(std::find(codes.begin(), codes.end(), code) - codes.begin());
}

// The knock-down of draw `seed` after each count of `frames` played, a cell each labelled with
// its code, drawn into `png`: every figure whole and on the floor line.
void PoseSheetTest::DrawKnockDown(int seed, const std::vector<int>& frames, const std::string& png) {
  Game& g = *game_;
  std::vector<Cell> cells;
  std::vector<std::string> texts;
  for (size_t i = 0; i < frames.size(); ++i) {
    const int v = static_cast<int>(i) + 1;
    g.rng.Seed(seed);
    KnockDown(g, v, frames[i], true);
    cells.push_back({g.pAnimFrame[v], g.pDir[v], true});
    texts.push_back(std::to_string(g.pAnim[v]) + " @" + std::to_string(frames[i]));
  }
  Draw(cells, texts, png, kGroundColumns);
  for (size_t i = 0; i < cells.size(); ++i) CheckWhole(cells[i], static_cast<int>(i) / kGroundColumns);
}

TEST_F(PoseSheetTest, AKnockedDownFigureFallsLiesCrawlsAndRisesOnTheFloorLine) {
  Game& g = *game_;
  std::vector<int> codes;
  const int seed = BackwardKnockDown(g, codes);
  ASSERT_GT(seed, 0);
  const auto first = [&](int code) { return FirstFrameOf(codes, code); };
  // The whole road, in order: hurt, the fall, lying, the knees, crawling, rising, standing.
  const int road[] = {60, 71, 90, 92, 93, 94, 95, 96, 97, 0};
  for (size_t k = 1; k < std::size(road); ++k) {
    ASSERT_LT(first(road[k]), static_cast<int>(codes.size())) << "never reached " << road[k];
    EXPECT_LT(first(road[k - 1]), first(road[k])) << road[k - 1] << " before " << road[k];
  }
  // Each frame of the strip: the step's pose after that many frames, four of them per state.
  std::vector<int> frames;
  for (size_t k = 0; k + 1 < std::size(road); ++k) {
    const int from = first(road[k]), to = first(road[k + 1]);
    for (int j = 0; j < 2; ++j) frames.push_back(from + 1 + (to - from) * j / 2);
  }
  frames.push_back(first(0) + 1);
  DrawKnockDown(seed, frames, ShotPath("poses", "knock_down.png"));

  // A kip-up from the back onto the feet, frame by frame: a whole figure throughout, on the
  // floor but for the frames in which the snap of the legs throws it up.
  std::vector<Cell> cells;
  std::vector<std::string> texts;
  std::vector<bool> springing;
  for (int i = 0; i < 20; ++i) {
    const int v = i + 1;
    g.rng.Seed(seed);
    KipUp(g, v, 4 + i, true);
    const int tick = std::max(g.pAnimTim[v] - 1, 0);
    cells.push_back({g.pAnimFrame[v], g.pDir[v], true});
    texts.push_back(std::to_string(g.pAnim[v]) + " @" + std::to_string(tick));
    springing.push_back(g.pAnim[v] == 99 && tick >= 9 && tick <= 11);
  }
  EXPECT_EQ(g.pAnim[20], 0) << "the kip-up lands standing";
  Draw(cells, texts, ShotPath("poses", "kip_up.png"), kGroundColumns);
  for (size_t i = 0; i < cells.size(); ++i) CheckWhole(cells[i], static_cast<int>(i) / kGroundColumns, springing[i]);
}

// The kip-up's tuck: nothing of the figure sinks lower than a body lying flat on its back, and
// both hands are planted on that floor beside the head, facing either way. The cells carry no
// labels, so every row below the floor line can be searched.
TEST_F(PoseSheetTest, TheKipUpTuckPlantsBothHandsOnTheFloorByTheHead) {
  Game& g = *game_;
  constexpr int kLyingOnTheBack = 54, kTuck = 1019;
  std::vector<Cell> cells = {{kLyingOnTheBack, 1}, {kLyingOnTheBack, -1}, {kTuck, 1}, {kTuck, -1}};
  Draw(cells, std::vector<std::string>(cells.size()), ShotPath("poses", "kip_tuck.png"), kGroundColumns);
  std::vector<uint32_t> px;
  int w = 0, h = 0;
  ASSERT_TRUE(platform_->ReadStagePixels(px, w, h));
  const int cellW = kStageW / kGroundColumns;
  // The lowest row of cell i that holds any of its figure.
  const auto lowest = [&](int i) {
    for (int y = kCellH - 1; y >= 0; --y) {
      for (int x = cellW * i; x < cellW * (i + 1); ++x) {
        if (Figure(px[static_cast<size_t>(y) * w + x])) return y;
      }
    }
    return -1;
  };
  const int floor = std::max(lowest(0), lowest(1));
  ASSERT_GT(floor, kFeetY);
  for (int i : {2, 3}) {
    const int v = i + 1;
    SCOPED_TRACE(testing::Message() << "facing " << cells[i].dir);
    EXPECT_LE(lowest(i), floor + 1) << "nothing sinks through the floor";
    const double head = g.display.x[g.pLimb[v][kHead]];
    for (int hand : {kRightHand, kLeftHand}) {
      const int s = g.pLimb[v][hand];
      SCOPED_TRACE(hand == kRightHand ? "right hand" : "left hand");
      EXPECT_GT(g.display.y[s], floor - 14) << "the hand is down on the floor";
      EXPECT_LT(std::fabs(g.display.x[s] - head), 30) << "the hand is by the head";
    }
  }
}

// Each fall onto the back or the front, played by the animation step as a flight's landing hands
// over to it (on the back for 50-52, face down for 53 and 54), facing either way, every other frame
// until the body lies still: each frame one whole figure, nothing of it through the floor line,
// the right-facing run in the top rows and the left-facing run below.
TEST_F(PoseSheetTest, EveryFallOntoTheBackOrTheFrontKeepsTheBodyAboveTheFloorFacingBothWays) {
  Game& g = *game_;
  constexpr int kShown = 10, kEvery = 2;
  for (int code = 50; code <= 54; ++code) {
    SCOPED_TRACE(testing::Message() << "fall " << code);
    std::vector<Cell> cells;
    std::vector<std::string> texts;
    for (int dir : {1, -1}) {
      for (int k = 1; k <= kShown; ++k) {
        const int v = static_cast<int>(cells.size()) + 1;
        g.rng.Seed(3);  // every cell follows the same road through the tumbles
        Fresh(g, v);
        g.pX[v] = g.pStagger[v] = 500;
        g.pY[v] = g.pGround[v] = 600;
        g.pDir[v] = dir;
        g.pHealth[v] = 5000;
        g.pDT[v] = 1000;  // lies where it falls
        StartFrom(g, v, code <= 52 ? 54 : 224, true);
        ChangeAnim(g, v, code);
        for (int f = 0; f < k * kEvery; ++f) {
          ManageAnimations(g, v);
          if (f + 1 < k * kEvery) RenderFrame(g, v);
        }
        cells.push_back({g.pAnimFrame[v], dir, true});
        texts.push_back(std::to_string(g.pAnim[v]) + " @" + std::to_string(k * kEvery));
      }
    }
    Draw(cells, texts, ShotPath("poses", "fall" + std::to_string(code) + ".png"), kGroundColumns);
    for (size_t i = 0; i < cells.size(); ++i) {
      SCOPED_TRACE(testing::Message() << texts[i] << " facing " << cells[i].dir);
      EXPECT_EQ(cells[i].pieces, 1) << "one figure, every limb joined on";
      EXPECT_LT(cells[i].bottom, kCellH * (static_cast<int>(i) / kGroundColumns) + kFeetY + 8)
          << "a limb sinks through the floor";
    }
  }
}

// Each flight through the air (thrown off a cage face or an item), played by the animation step
// facing either way, from a little before it touches down until it hands over to its fall: the
// body turns over in the air, so the landing's ease from the last flying pose into the lying one
// must bring the limbs down onto the floor line and not through it.
TEST_F(PoseSheetTest, AThrownBodyLandsOnTheFloorWhicheverWayItTurnedInTheAir) {
  Game& g = *game_;
  constexpr int kBefore = 1, kShown = kGroundColumns, kLanded = 1000;
  for (int code = kAnimAirborneBack; code <= kAnimAirborneLast; ++code) {
    SCOPED_TRACE(testing::Message() << "flight " << code);
    const auto fly = [&](int v, int dir, int frames) {
      g.rng.Seed(5);
      Fresh(g, v);
      g.pX[v] = 500;
      g.pStagger[v] = 500 + 150 * dir;
      g.pY[v] = g.pGround[v] = 600;
      g.pDir[v] = dir;
      g.pHealth[v] = 5000;
      g.pDT[v] = 1000;
      g.pLandX[v] = g.pLandY[v] = 0;
      StartFrom(g, v, 1, true);
      ChangeAnim(g, v, code);
      for (int f = 0; f < frames; ++f) {
        ManageAnimations(g, v);
        if (f + 1 < frames) RenderFrame(g, v);
      }
    };
    std::vector<Cell> cells;
    std::vector<std::string> texts;
    std::vector<bool> landed;
    for (int dir : {1, -1}) {
      // The frame it touches down in, then the frames around it, each played afresh.
      const int first = static_cast<int>(cells.size()) + 1;
      int touch = 0;
      fly(first, dir, 0);
      for (int f = 1; f < 200 && touch == 0; ++f) {
        ManageAnimations(g, first);
        if (g.pAnimTim[first] >= kLanded) touch = f;
      }
      ASSERT_GT(touch, 0) << "the flight never lands";
      for (int k = 0; k < kShown; ++k) {
        const int v = static_cast<int>(cells.size()) + 1;
        fly(v, dir, touch - kBefore + k);
        cells.push_back({g.pAnimFrame[v], dir, true});
        landed.push_back(g.pAnim[v] == code && g.pAnimTim[v] >= kLanded);
        texts.push_back(std::to_string(g.pAnim[v]) + (g.pAnim[v] != code ? "" : landed.back() ? " down" : " air"));
      }
    }
    Draw(cells, texts, ShotPath("poses", "flight" + std::to_string(code) + ".png"), kGroundColumns);
    for (size_t i = 0; i < cells.size(); ++i) {
      SCOPED_TRACE(testing::Message() << texts[i] << " facing " << cells[i].dir);
      EXPECT_EQ(cells[i].pieces, 1) << "one figure, every limb joined on";
      if (landed[i]) {
        EXPECT_LT(cells[i].bottom, kCellH * (static_cast<int>(i) / kShown) + kFeetY + 8) << "a limb sinks through the floor";
      }
    }
  }
}

// The grab and the tie-up as the engine places the pair: the grappler on the left of a cell
// facing right (and the other way in the second row), the held partner half the mean scale
// ahead of it facing back, drawn two depth units in front, with the grappler's near arm in
// front of both and the partner's far arm behind. Every pair must read as one joined shape.
// Two partners drawn together as a move shows them: the grappler's and the victim's poses, the
// victim `gap` ahead of the grappler along its facing (behind for a negative gap), facing the
// same way or the grappler, lifted by `lift`, and drawn in front of it or behind.
struct PairShot {
  int grappler, victim;
  double gap;
  bool sameFacing = false;
  double lift = 0;
  bool victimInFront = true;
  bool offTheFloor = false;  // a partner held up in the air, its feet above the floor line
  bool joined = true;        // false where the move has let go: one thrown or sent off
};

struct PairSheetTest : PoseSheetTest {
  // Draws each pair facing right and then left, six to a row, saves the picture in the poses strip
  // and in `strip`, and checks that each pair is one joined shape standing on its floor line.
  void DrawPairs(const std::vector<PairShot>& pairs, const std::string& name, const std::string& strip,
                 int columns = 6);
};

void PairSheetTest::DrawPairs(const std::vector<PairShot>& pairs, const std::string& name, const std::string& strip,
                              int columns) {
  Game& g = *game_;
  SdlPlatform& platform = *platform_;
  int* labels = labels_;
  const int cellW = kStageW / columns;
  std::vector<Cell> cells;
  std::vector<int> slots;
  for (int v = 1; v <= g.no_plays; ++v) {
    g.pX[v] = g.pY[v] = -1000;
    g.pAnimFrame[v] = 1;
    DisplaySetText(g.display, labels[v], std::string());
  }
  const int rowsPerFacing = (static_cast<int>(pairs.size()) + columns - 1) / columns;
  int i = 0;
  for (int dir : {1, -1}) {
    for (size_t k = 0; k < pairs.size(); ++k) {
      const PairShot& pair = pairs[k];
      const int slot = (dir > 0 ? 0 : rowsPerFacing * columns) + static_cast<int>(k);
      const int G = 2 * i + 1, V = 2 * i + 2;
      const int col = slot % columns, row = slot / columns;
      const double centre = cellW * col + cellW / 2.0;
      g.pDir[G] = dir;
      g.pDir[V] = pair.sameFacing ? dir : -dir;
      g.pX[G] = centre - dir * pair.gap / 2;
      g.pX[V] = g.pX[G] + dir * pair.gap;
      for (int p : {G, V}) {
        g.pY[p] = g.pGround[p] = kCellH * row + kFeetY;
        g.pTransition[p] = 1;
        g.pOffsetY[p] = -85;
      }
      g.pOffsetY[V] -= pair.lift;
      g.pAnimFrame[G] = pair.grappler;
      g.pAnimFrame[V] = pair.victim;
      g.pFilterZ[G] = 100;
      g.pFilterZ[V] = pair.victimInFront ? 102 : 98;
      DisplaySetText(g.display, labels[G], std::to_string(pair.grappler) + " / " + std::to_string(pair.victim));
      SetPosition(g, labels[G], centre, kCellH * row + kFeetY + 19);
      cells.push_back({pair.grappler, dir});
      slots.push_back(slot);
      ++i;
    }
  }
  for (int v = 1; v <= g.no_plays; ++v) {
    RenderFrame(g, v);
    NeutralFace(g, v);
  }
  DepthSorting(g);
  platform.Present(g.display, g.assets);
  ASSERT_TRUE(platform.SaveScreenshot(ShotPath("poses", name)));
  ASSERT_TRUE(platform.SaveScreenshot(ShotPath(strip, name)));
  std::vector<uint32_t> px;
  int w = 0, h = 0;
  ASSERT_TRUE(ReadFigures(platform, g, labels + 1, g.no_plays, px, w, h));
  for (size_t k = 0; k < cells.size(); ++k) {
    const PairShot& pair = pairs[k % pairs.size()];
    const int slot = slots[k];
    Measure(px, w, slot, columns, cells[k]);
    SCOPED_TRACE(testing::Message() << "pair " << pair.grappler << " / " << pair.victim << " facing " << cells[k].dir);
    if (pair.joined) {
      EXPECT_EQ(cells[k].pieces, 1) << "the two bodies are joined by their grip";
    }
    EXPECT_EQ(cells[k].edge, 0);
    if (!pair.offTheFloor) {
      EXPECT_NEAR(cells[k].bottom, kCellH * (slot / columns) + kFeetY, 8);
    }
  }
}

TEST_F(PairSheetTest, TieUpPairsLockTogetherFacingBothWays) {
  const std::vector<PairShot> pairs = {{31, 1, 70}, {33, 37, 50}, {36, 37, 50},
                                       {35, 34, 50}, {37, 36, 50}, {34, 35, 50}};
  DrawPairs(pairs, "tie_up_pairs.png", "grapple");
}

TEST_F(PairSheetTest, HoldAndContactPairsMeetWhereTheirMovesPlaceThem) {
  // The friendly contacts, the whip and the slam's steps, as far apart as their moves stand them.
  // Up to nine pairs a picture: each facing takes two rows of six.
  const std::vector<PairShot> contacts = {
      {1041, 1042, 80}, {1043, 1042, 80}, {1042, 1041, 80}, {1044, 1043, 80}, {1045, 1045, 45},
      {1085, 1086, 45}, {1045, 1048, 45}, {1088, 1048, 45}, {1046, 1046, 35},
  };
  DrawPairs(contacts, "contact_pairs.png", "holds");
  const std::vector<PairShot> whip = {
      {1087, 1088, 35}, {1046, 1047, 35}, {1053, 1053, 70}, {46, 47, 40}, {48, 18, 60, true, 0, true, false, false},
  };
  DrawPairs(whip, "whip_pairs.png", "holds");
  // The slam's steps lie long: three to a row.
  const std::vector<PairShot> slam = {
      {49, 29, 40, false, 0, false},
      {50, 51, -10, true, 45, true, true},
      {52, 53, 75, true, 15, true, true},
      {27, 54, 100, true, 0, true, false, false},
      {52, 1342, 75, true, 15, true, true},
      {27, 1343, 100, true, 0, true, false, false},
  };
  DrawPairs(slam, "slam_pairs.png", "holds", 3);
  // The holds: the set-up and both halves of each hold's rocking.
  const std::vector<PairShot> holds = {
      {137, 234, 30, true}, {291, 292, 25, true}, {293, 294, 25, true},
      {461, 462, -45, true, 0, false}, {463, 464, -45, true, 0, false}, {470, 471, 10, true, 0, false},
      {472, 473, 10, true, 0, false}, {476, 477, 20, false, 0, false}, {474, 475, 20, false, 0, false},
  };
  DrawPairs(holds, "hold_pairs.png", "holds");
  const std::vector<PairShot> rearHolds = {
      {609, 610, 20, true}, {611, 612, 20, true}, {621, 622, 20, true},
      {623, 624, 20, true}, {644, 645, 35, true}, {647, 646, 35, true},
      {648, 649, 25, true}, {651, 650, 25, true},
  };
  DrawPairs(rearHolds, "rear_hold_pairs.png", "holds");
}

TEST_F(PairSheetTest, GroundPairsMeetOnTheFloorWhereTheirHoldsPlaceThem) {
  // The reach and the two kneeling positions, then each hold's set-up and both halves of its
  // rocking, as far apart as the hold stands the two (the victim behind the grappler for a
  // negative gap). Three to a row: the pairs lie long.
  const std::string strip = "ground";
  DrawPairs({{7, 54, 40}, {9, 54, 40}, {8, 54, 50}, {103, 105, 50, true}, {106, 107, 50}, {180, 54, 50, true}},
            "ground_positions.png", strip, 3);
  DrawPairs({{109, 108, 25, false, 0, false}, {111, 110, 0}, {112, 113, 0}, {116, 114, -90}, {117, 115, -90},
             {295, 298, 25, true}},
            "ground_holds1.png", strip, 3);
  DrawPairs({{297, 296, 25, true}, {328, 329, 25}, {330, 331, 25}, {364, 332, 50, false, 0, true, false, false},
             {332, 333, 50}, {334, 335, 50}},
            "ground_holds2.png", strip, 3);
  DrawPairs({{180, 58, 50, true}, {338, 337, -75, true}, {336, 339, -75, true}, {340, 341, -15, true, 0, false},
             {342, 343, -15, true, 0, false}, {367, 368, 40}},
            "ground_holds3.png", strip, 3);
  DrawPairs({{365, 366, 40}, {564, 565, 50, true}, {566, 567, 50, true}, {570, 571, 35, true}, {568, 569, 35, true},
             {572, 573, 25}},
            "ground_holds4.png", strip, 3);
  DrawPairs({{572, 574, 25}, {575, 576, 20}, {577, 578, 20}, {588, 590, 60, true}, {589, 591, 60, true},
             {597, 596, 60, true}},
            "ground_holds5.png", strip, 3);
  DrawPairs({{594, 595, 60, true}, {593, 592, 60, true}, {251, 723, 15}, {722, 723, 15}, {724, 725, 15},
             {778, 779, -70}},
            "ground_holds6.png", strip, 3);
  DrawPairs({{780, 781, -70}, {815, 816, 30, true}, {817, 818, 30, true}, {819, 820, 55, true}, {821, 822, 55, true},
             {8, 822, 50, true}},
            "ground_holds7.png", strip, 3);
  DrawPairs({{823, 824, 50, true}, {825, 826, 50, true}, {180, 54, 0, false, 0, false, false, false}, {584, 585, 0, false, 0, false},
             {586, 587, 0, false, 0, false}, {579, 580, 0, false, 0, false}},
            "ground_mount.png", strip, 3);
  DrawPairs({{581, 580, 0, false, 0, false}, {582, 583, 0, false, 0, false}, {1269, 1270, 20, false, 0, false},
             {1271, 1272, -20, false, 0, false}, {856, 857, 30}, {858, 859, -10}},
            "ground_strikes1.png", strip, 3);
  DrawPairs({{860, 108, 25}, {861, 862, 25}, {865, 108, 25}, {866, 862, 25}, {997, 298, 35, true},
             {999, 1000, -115, true, 0, true, false, false}},
            "ground_strikes2.png", strip, 3);
}

// The poses of handling objects, each with what it handles in the hand as the weapon cycle
// places a held object (at the right hand, turned with it, worn ones on the body), facing both
// ways: stooping and lifting, carrying, putting down, the throw and the hoop shot, shouldering,
// strapping on, showing, pocketing money, the vending machine, the reload and each drink at the mouth.
TEST_F(PoseSheetTest, ObjectHandlingPosesHoldTheirObjectsFacingBothWays) {
  Game& g = *game_;
  RegisterWeaponArt(g.assets);
  struct Handled {
    int pose;
    const char* object;  // the picture in the hand, "" none
    int worn;            // 0 in the hand; 1 worn on the body
  };
  const std::vector<Handled> rows = {
      {7, "", 0},          {8, "", 0},          {9, "", 0},          {121, "", 0},          {273, "", 0},
      {275, "", 0},        {272, "", 0},        {276, "Basketball", 0}, {277, "ChairWeapon", 0}, {279, "ChairWeapon", 0},
      {27, "ChairWeapon", 0}, {1024, "Basketball", 0}, {1025, "Basketball", 0}, {1026, "", 0}, {359, "ChairWeapon", 0},
      {358, "ChairWeapon", 0}, {354, "ChairWeapon", 0}, {1053, "PayPhone", 0}, {1054, "Trophy", 0}, {363, "GuitarWeapon", 0},
      {362, "GuitarWeapon", 0}, {361, "GuitarWeapon", 1}, {360, "GuitarWeapon", 1}, {1082, "CashProp", 0},
      {1081, "CashProp", 0}, {1118, "", 0},       {1119, "", 0},       {1189, "Gun", 0},      {1190, "Gun", 0},
      {979, "WaterBottle", 0}, {979, "BeerBottle", 0}, {979, "CokeCan", 0}};
  const size_t perSheet = kColumns * kRows / 2;
  std::vector<int> objects;
  for (size_t first = 0, sheet = 1; first < rows.size(); first += perSheet, ++sheet) {
    // The last sheet's objects stay in the depth list, out of sight.
    for (int s : objects) SetVisible(g, s, false);
    objects.clear();
    std::vector<Cell> cells;
    std::vector<std::string> texts;
    for (size_t k = first; k < std::min(rows.size(), first + perSheet); ++k) {
      ASSERT_TRUE(std::binary_search(poses_.begin(), poses_.end(), rows[k].pose)) << "pose " << rows[k].pose;
      for (int dir : {1, -1}) {
        cells.push_back({rows[k].pose, dir});
        texts.push_back(std::to_string(rows[k].pose));
      }
    }
    const std::string name = "object_handling" + std::to_string(sheet) + ".png";
    Draw(cells, texts, ShotPath("poses", name));
    for (size_t i = 0; i < cells.size(); ++i) CheckWhole(cells[i], static_cast<int>(i) / kColumns);
    // The same figures again with their objects, drawn where the weapon cycle puts them.
    for (size_t i = 0; i < cells.size(); ++i) {
      const Handled& h = rows[first + i / 2];
      if (*h.object != 0) objects.push_back(Hold(static_cast<int>(i) + 1, h.object, h.worn != 0));
    }
    DepthSorting(g);
    platform_->Present(g.display, g.assets);
    ASSERT_TRUE(platform_->SaveScreenshot(ShotPath("motion", "poses_" + name)));
  }
}

// Drinking shows the drink at the mouth: each bottle and the can, in the hand of the drinking pose
// facing both ways, is mostly in sight (not hidden behind the head or the hand) and sits at the
// head, in front of the neck. A copy of each drink, turned the same way, lies on the bare backdrop
// in the cell below and gives its whole area.
TEST_F(PoseSheetTest, TheDrinkShowsAtTheMouthInFrontOfTheFace) {
  Game& g = *game_;
  RegisterWeaponArt(g.assets);
  constexpr int kDrinking = 979;
  const char* const drinks[] = {"WaterBottle", "BeerBottle", "CokeCan"};
  std::vector<Cell> cells;
  std::vector<std::string> texts;
  for (const char* drink : drinks) {
    for (int dir : {1, -1}) {
      cells.push_back({kDrinking, dir});
      texts.push_back(drink);
    }
  }
  Draw(cells, texts, ShotPath("poses", "drinking.png"));
  std::vector<uint32_t> bare, held;
  int w = 0, h = 0;
  ASSERT_TRUE(platform_->ReadStagePixels(bare, w, h));
  for (size_t i = 0; i < cells.size(); ++i) {
    const int s = Hold(static_cast<int>(i) + 1, drinks[i / 2], false);
    const int copy = AddSprite(g, drinks[i / 2]);
    SetFrame(g, copy, 2);
    SetVisible(g, ChildPart(g, copy, "Flame"), false);
    g.display.x[copy] = g.display.x[s];
    g.display.y[copy] = g.display.y[s] + kCellH;
    g.display.rotation[copy] = g.display.rotation[s];
    g.display.scaleX[copy] = g.display.scaleX[s];
    LogEntity(g, copy, 50);
  }
  DepthSorting(g);
  platform_->Present(g.display, g.assets);
  ASSERT_TRUE(platform_->SaveScreenshot(ShotPath("poses", "drinking_held.png")));
  ASSERT_TRUE(platform_->ReadStagePixels(held, w, h));
  const int cellW = kStageW / kColumns;
  // The pixels the drink changed in a cell-sized box, and where they lie on average.
  const auto changed = [&](int x0, int y0, double& cx, double& cy) {
    int n = 0;
    cx = cy = 0;
    for (int y = y0; y < y0 + kCellH; ++y) {
      for (int x = x0; x < x0 + cellW; ++x) {
        const size_t k = static_cast<size_t>(y) * w + x;
        if (bare[k] == held[k]) continue;
        ++n;
        cx += x;
        cy += y;
      }
    }
    if (n > 0) cx /= n, cy /= n;
    return n;
  };
  for (size_t i = 0; i < cells.size(); ++i) {
    const Cell& c = cells[i];
    SCOPED_TRACE(testing::Message() << drinks[i / 2] << " facing " << c.dir);
    const int x0 = cellW * static_cast<int>(i);
    double cx = 0, cy = 0, wx = 0, wy = 0;
    const int shown = changed(x0, 0, cx, cy);
    const int whole = changed(x0, kCellH, wx, wy);
    ASSERT_GT(whole, 40);
    EXPECT_GT(shown, whole * 0.75) << "the drink is in sight, not behind the head or the hand";
    EXPECT_LT(cy, c.top + (c.bottom - c.top) / 6.0) << "the drink is at the head";
    const double neck = g.display.x[g.pLimb[i + 1][kHead]];
    EXPECT_GT((cx - neck) * c.dir, 0) << "the drink is in front of the neck";
  }
}

// The front lifts, the backslide and neckbreakers, the Burning Hammer and the single throws, each
// phase as its move places the pair: the gap, the facing and the lift of its rows.
TEST_F(PairSheetTest, TheLastStandingMovesPairsMeetWhereTheirMovesPlaceThem) {
  const std::string strip = "moves3b";
  DrawPairs({{889, 890, 30}, {891, 892, 5, false, 55, true, true}, {893, 894, 35, true, 50, true, true},
             {895, 896, 65, true}, {897, 898, -10, false, 55, true, true}, {899, 900, 25, false, 15, true, true},
             {901, 902, 65, false, 0, true, false, false}, {776, 777, 30, true, 0, true, true}},
            "front_lift_pairs1.png", strip, 4);
  DrawPairs({{903, 904, 30, false, 35, true, true}, {905, 224, 70}, {906, 907, -30, false, 35, true, true},
             {908, 909, 0, false, 75, true, true}, {910, 911, 55, false, 35, true, true}, {912, 913, 60}},
            "front_lift_pairs2.png", strip, 4);
  // Back to back: the victim behind the grappler facing away from it.
  DrawPairs({{29, 29, -40}, {914, 914, -25}, {915, 916, -10, false, 0, true, true}, {917, 918, 15, false, 0, true, true},
             {919, 920, 40}, {416, 234, -50, false, 0, false}, {418, 922, -35, false, 0, false},
             {421, 923, -35, false, 0, false, false, false}},
            "neckbreaker_pairs1.png", strip, 4);
  DrawPairs({{424, 922, -80, false, 0, false, true}, {422, 924, -104, false, 0, false, false, false},
             {925, 926, 25, false, 0, true, true}, {927, 928, -10, false, 0, true, true}, {929, 930, -30}},
            "neckbreaker_pairs2.png", strip, 4);
  DrawPairs({{163, 234, 55, true, 0, false}, {164, 884, 5, true, 60, false, true}, {167, 884, 10, true, 35, false, true},
             {886, 885, -50, true, 50, false, true}, {887, 888, -50, true, 0, false}, {285, 943, 90, false, 0, false},
             {944, 945, 50, false, 0, false, true}, {946, 947, 86, false, 0, false, true}},
            "hammer_and_facebuster_pairs.png", strip, 4);
  DrawPairs({{963, 235, 45, false, 0, false}, {964, 965, -20, true, 40, false, true}, {966, 967, 75, true, 20, false, true},
             {80, 968, 120, true, 0, false, false, false}, {948, 949, 90, false, 0, false}, {975, 976, 25, false, 0, true, true},
             {178, 412, -10}, {177, 176, -10}},
            "arm_drag_and_crossbody_pairs.png", strip, 4);
  DrawPairs({{285, 286, 25, true, 0, false, true}, {984, 985, 0, true, 25, false, true}, {986, 987, -20, true, 0, false},
             {988, 989, 15, true, 0, false}, {990, 991, 15, true, 0, false}, {718, 719, 50, false, 0, false, true},
             {992, 993, 15, false, 0, false}, {994, 995, -35, false, 70, false, true}},
            "roll_up_and_monkey_flip_pairs.png", strip, 4);
  DrawPairs({{991, 534, -70, false, 50, false, true}, {1347, 84, -130, false, 0, false, false, false},
             {1008, 1009, -30, true}, {1010, 1011, -30, true}, {1012, 1013, -10, true}, {1014, 1015, 10, true}},
            "monkey_flip_and_legsweep_pairs.png", strip, 4);
}

}  // namespace

namespace {

// The roll-ups, the waist locks and side slams, the leapfrogs and spinebusters and the test of
// strength, each pair where its move places it. A partner sprung up onto the other is drawn by
// lowering the other instead, so the two meet as they do in the move.
TEST_F(PairSheetTest, RollUpWaistLockLeapfrogAndStrengthPairsMeetWhereTheirMovesPlaceThem) {
  const std::string strip = "moves3a";
  DrawPairs({{513, 514, 50, false, 0, false}, {794, 790, -40, false, -45, false, true},
             {795, 787, -15, false, 0, true}, {393, 394, 25}, {796, 235, 40, true, 0, false},
             {810, 790, -15, false, 0, false}, {798, 787, 30, false, 0, false}, {797, 443, 20}},
            "roll_up_pairs1.png", strip);
  DrawPairs({{800, 801, 50, false, 0, false}, {808, 809, 30, false, 0, false}, {802, 803, -15, false, 0, false},
             {804, 805, -40, false, 0, false}, {806, 807, -40, false, 0, false}},
            "roll_up_pairs2.png", strip);
  DrawPairs({{29, 830, 30, true}, {827, 828, 15, true}, {829, 830, 15, true}, {831, 832, 10, true, 60, true, true},
             {833, 834, -25, true, 95, true, true}, {835, 832, -80, true, 40, true, true, false},
             {836, 56, -100, true, 0, true, false, false}},
            "waist_lock_pairs1.png", strip, 4);
  DrawPairs({{837, 838, 20, true}, {839, 235, -35, true},
             {840, 841, -15, true, 25, true, true}, {842, 843, -15, true, 40, true, true}, {844, 845, -15, true}},
            "waist_lock_pairs2.png", strip);
  DrawPairs({{513, 514, 35, true, 0, false}, {846, 847, 10, true, -75, false, true},
             {517, 848, 40, true, -45, false, true}, {519, 849, -20, true, 50, true, true},
             {521, 850, -50, true, 0, true, false, false}, {851, 852, -45, true, -45, false, true},
             {853, 853, -15, true, 80, false, true}, {854, 855, 60, true}},
            "leapfrog_pairs.png", strip);
  DrawPairs({{869, 525, 50}, {867, 868, 10, false, 15, true, true},
             {872, 873, 30}, {870, 871, 15}, {78, 874, 15}, {876, 877, 25, false, 0, true, true},
             {10, 878, 40, false, 0, true, false, false}, {10, 879, 50, false, 0, true, false, false}, {880, 880, 40, false, 0, false},
             {881, 882, 40, false, 0, false}},
            "spinebuster_and_strength_pairs.png", strip);
}

}  // namespace

namespace {

// ---- The groggy crouch (pose 10): a player knocked down gets up by way of it and may stay in it
// for seconds, and the crouched strikes, shots, pick-ups and the perch on the cage draw its legs.

constexpr int kCrouch = 10;
constexpr int kHeavy = 2, kSlight = 3;  // characters beside the plain inmate 1
constexpr int kBuildColumns = 4;       // a row of each build: crouched and standing, facing both ways

// A heavy build (tall, every limb wide) and a slight one (short and thin), in the same jumpsuit.
void DressBuilds(Game& g) {
  for (int chr : {kHeavy, kSlight}) DressInmate(g, chr);
  g.charScale[kHeavy].fill(150);
  g.charScale[kHeavy][0] = 122;
  g.charScale[kSlight].fill(70);
  g.charScale[kSlight][0] = 74;
  for (int chr : {kHeavy, kSlight}) g.charScale[chr][kHead] = 100;
}

// Player v wears character chr's build.
void WearBuild(Game& g, int v, int chr) {
  g.pChar[v] = chr;
  for (int limb = 1; limb <= kNoLimbs; ++limb) ApplyCostume(g, v, limb, chr, 1);
}

// One step of a strip played pose by pose, as an animation's rules set them: the main pose, the
// layers, the easing, and for how many frames.
struct Shown {
  int pose, upper, lower, transition, frames;
};

// The crouch as the player is seen in it for seconds: the weight over the feet, the hips low and
// the knees up in front, the torso leaning over the thighs. In a heavy and a slight build as in
// the plain one, facing either way, the feet rest where the same build's standing feet rest.
TEST_F(PoseSheetTest, TheGroggyCrouchSquatsOverItsFeetInEveryBuildFacingBothWays) {
  Game& g = *game_;
  DressBuilds(g);
  const int builds[] = {1, kHeavy, kSlight};
  std::vector<Cell> cells;
  std::vector<std::string> texts;
  for (int chr : builds) {
    for (int pose : {kCrouch, 1}) {
      for (int dir : {1, -1}) {
        cells.push_back({pose, dir});
        texts.push_back(chr == 1 ? "plain" : chr == kHeavy ? "heavy" : "slight");
      }
    }
  }
  for (size_t i = 0; i < cells.size(); ++i) WearBuild(g, static_cast<int>(i) + 1, builds[i / kBuildColumns]);
  Draw(cells, texts, ShotPath("poses", "crouch_builds.png"), kBuildColumns);
  std::vector<uint32_t> px;
  int w = 0, h = 0;
  ASSERT_TRUE(platform_->ReadStagePixels(px, w, h));
  const int cellW = kStageW / kBuildColumns;
  for (size_t i = 0; i < cells.size(); ++i) {
    const Cell& c = cells[i];
    if (c.pose != kCrouch) continue;
    const int v = static_cast<int>(i) + 1;
    SCOPED_TRACE(testing::Message() << texts[i] << " facing " << c.dir);
    EXPECT_EQ(c.pieces, 1) << "one figure, every limb joined on";
    EXPECT_NEAR(c.bottom, cells[i + 2].bottom, 3) << "the feet rest on the floor line the standing feet rest on";
    const double scale = g.pScale[v], floor = cells[i + 2].bottom;
    const auto x = [&](int limb) { return g.display.x[g.pLimb[v][limb]]; };
    const auto y = [&](int limb) { return g.display.y[g.pLimb[v][limb]]; };
    // Heights above the floor and distances ahead of the hips along the facing, in figure sizes.
    const auto high = [&](int limb) { return (floor - y(limb)) / scale; };
    const auto ahead = [&](double at) { return (at - x(kHips)) * c.dir / scale; };
    // Where the figure touches the floor: its lowest few rows, from the back of the feet to the front.
    double back = 1e9, front = -1e9;
    const int x0 = cellW * (static_cast<int>(i) % kBuildColumns);
    for (int row = c.bottom - 4; row <= c.bottom; ++row) {
      for (int col = x0; col < x0 + cellW; ++col) {
        if (!Figure(px[static_cast<size_t>(row) * w + col])) continue;
        back = std::min(back, ahead(col));
        front = std::max(front, ahead(col));
      }
    }
    EXPECT_LT(high(kHips), 0.52) << "the hips are down low";
    EXPECT_TRUE(back <= 0.08 && front >= 0) << "the hips are over the feet, not sat back behind them";
    for (int thigh : {kRightThigh, kLeftThigh}) {
      // A thigh's sprite stands at the hip joint and the shin's below it at the knee.
      const int knee = thigh + 1;
      EXPECT_GT(high(knee), high(thigh)) << "the knee is bent up above the hip, not level with it as on a seat";
      EXPECT_GT(ahead(x(knee)), 0.1) << "the knee is forward over the feet";
    }
    EXPECT_GT(ahead(x(kHead)), 0.2) << "the torso leans forward over the thighs";
    const double shoulders = high(kHead);
    for (int hand : {kRightHand, kLeftHand}) {
      EXPECT_LT(high(hand), shoulders - 0.3) << "the hands hang down to the knees or the floor";
      EXPECT_GT(ahead(x(hand)), 0) << "the hands are out in front for balance";
    }
  }
}

// Plays `steps` on player v, drawing each frame as the renderer eases it, and leaves frame `upto`
// (counting from 0) set for Draw to show: one cell of a strip of the motion.
void PlaySteps(Game& g, int v, int dir, const std::vector<Shown>& steps, int upto) {
  g.pDir[v] = dir;
  StartFrom(g, v, steps.front().pose, true);
  int f = 0;
  for (const Shown& s : steps) {
    for (int k = 0; k < s.frames; ++k, ++f) {
      g.pAnimFrame[v] = s.pose;
      g.pUpperFrame[v] = s.upper;
      g.pLowerFrame[v] = s.lower;
      g.pTransition[v] = s.transition;
      if (f == upto) return;
      RenderFrame(g, v);
    }
  }
}

int Frames(const std::vector<Shown>& steps) {
  int n = 0;
  for (const Shown& s : steps) n += s.frames;
  return n;
}

// Player v put into animation `code` from `pose` and played `frames` frames by the animation
// step, computer-driven with a little down time left, so a groggy crouch it reaches holds.
void PlayCode(Game& g, int v, int code, int pose, int frames) {
  Fresh(g, v);
  g.pX[v] = g.pStagger[v] = g.pTX[v] = 500;
  g.pY[v] = g.pGround[v] = 600;
  g.pTY[v] = g.pY[v] - g.optOffsetY;
  g.pDir[v] = 1;
  g.pHealth[v] = 5000;
  g.pControl[v] = 0;
  g.pDT[v] = 20;
  ChangeAnim(g, v, code);
  g.pSellA[v] = 20;
  StartFrom(g, v, pose, true);
  for (int f = 0; f < frames; ++f) {
    ManageAnimations(g, v);
    if (f + 1 < frames) RenderFrame(g, v);
  }
}

// Every animation that shows the crouch, as strips frame by frame with the frames around it, so
// each motion reads in order into the crouch and out of it; and every pose the crouch's legs are
// drawn under, facing both ways. Each figure is whole and on the floor.
TEST_F(PoseSheetTest, EveryMotionThroughTheCrouchReadsFrameByFrame) {
  Game& g = *game_;
  // The road up from the floor: on hands and knees (93), rising (95), the groggy crouch (96),
  // straightening (97) and standing.
  std::vector<int> codes;
  const int seed = BackwardKnockDown(g, codes);
  ASSERT_GT(seed, 0);
  const int rise = FirstFrameOf(codes, 95), straighten = FirstFrameOf(codes, 97);
  ASSERT_LT(straighten, static_cast<int>(codes.size()));
  // From the hands and knees into the crouch, then from the crouch's end up to standing.
  std::vector<int> frames;
  for (int f = rise - 1; f < rise + 11; ++f) frames.push_back(f);
  for (int f = std::max(rise + 11, straighten - 2); f < straighten + 6; ++f) frames.push_back(f);
  DrawKnockDown(seed, frames, ShotPath("poses", "crouch_rise.png"));

  // The stumble (70) and the climb out of a tunnel (113), each into the groggy crouch, played
  // by the step: a row each.
  std::vector<Cell> cells;
  std::vector<std::string> texts;
  const struct {
    int code, pose;
  } into[] = {{70, 1}, {113, 78}};
  for (size_t r = 0; r < std::size(into); ++r) {
    for (int i = 0; i < kColumns; ++i) {
      const int v = static_cast<int>(r) * kColumns + i + 1;
      g.rng.Seed(seed);
      PlayCode(g, v, into[r].code, into[r].pose, i + 1);
      cells.push_back({g.pAnimFrame[v], g.pDir[v], true});
      texts.push_back(std::to_string(g.pAnim[v]) + " @" + std::to_string(i));
    }
  }
  Draw(cells, texts, ShotPath("poses", "crouch_into.png"));
  for (size_t i = 0; i < cells.size(); ++i) CheckWhole(cells[i], static_cast<int>(i) / kColumns);
  EXPECT_EQ(texts[kColumns - 1].substr(0, 3), "96 ") << "the stumble ends in the groggy crouch";
  EXPECT_EQ(texts[2 * kColumns - 1].substr(0, 3), "96 ") << "the climb out of the tunnel ends in the groggy crouch";

  // The motions whose poses their rules set frame by frame: the end of a prayer, the climb onto
  // an item to perch, a pick-up, a punch, a gun shot and a reload from the crouch.
  const std::vector<std::pair<const char*, std::vector<Shown>>> strips = {
      {"prayer", {{78, 0, 0, 4, 4}, {kCrouch, 0, 0, 3, 5}, {1, 0, 0, 4, 5}}},
      {"perch", {{128, 0, 0, 3, 4}, {129, 0, 0, 3, 3}, {kCrouch, 0, 0, 3, 5}}},
      {"pick-up", {{kCrouch, 0, 0, 4, 1}, {7, 0, 0, 3, 3}, {8, 0, 0, 2, 3}, {9, 0, 0, 2, 2}, {kCrouch, 0, 0, 3, 3}}},
      {"punch", {{kCrouch, 0, 0, 4, 1}, {24, 0, kCrouch, 3, 3}, {25, 0, kCrouch, 2, 2}, {26, 0, kCrouch, 2, 2},
                 {27, 0, kCrouch, 2, 2}, {kCrouch, 0, 0, 4, 2}}},
      {"shot", {{kCrouch, 0, 0, 4, 1}, {1006, 0, kCrouch, 2, 3}, {1007, 0, kCrouch, 2, 2}, {1006, 0, kCrouch, 2, 2},
                {kCrouch, 0, 0, 4, 4}}},
      {"reload", {{kCrouch, 0, 0, 4, 1}, {1189, 0, kCrouch, 4, 4}, {1190, 0, kCrouch, 4, 4}, {kCrouch, 0, 0, 4, 3}}},
  };
  cells.clear();
  texts.clear();
  int sheet = 1;
  for (size_t k = 0; k < strips.size(); ++k) {
    const std::vector<Shown>& steps = strips[k].second;
    const int n = Frames(steps);
    ASSERT_LE(n, kColumns * kRows / 2);
    const int first = static_cast<int>(cells.size());
    for (int f = 0; f < n && f < kColumns * 2; ++f) {
      const int v = first + f + 1;
      PlaySteps(g, v, 1, steps, f);
      cells.push_back({g.pAnimFrame[v], 1, true});
      texts.push_back(std::string(strips[k].first) + " " + std::to_string(g.pAnimFrame[v]));
    }
    // Each strip starts on a row of its own; two strips fill a picture.
    while (cells.size() % kColumns != 0) {
      cells.push_back({});
      texts.emplace_back();
    }
    if (cells.size() > kColumns * kRows / 2 || k + 1 == strips.size()) {
      Draw(cells, texts, ShotPath("poses", "crouch_strips" + std::to_string(sheet++) + ".png"));
      for (size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].pose > 0) CheckWhole(cells[i], static_cast<int>(i) / kColumns);
      }
      cells.clear();
      texts.clear();
    }
  }

  // The crouch's legs under the upper body of every pose that draws them so: the crouched
  // punches, kicks and elbows wound up and thrown, the guns aimed, fired and reloaded, the stumble,
  // a body dragged up by the feet and the hold crouched by the head.
  const int layered[] = {24, 25, 26, 27, 309, 302, 313, 312, 317, 664, 1006, 1007, 1035, 1230, 1231, 1189, 1190, 29,
                         36, 116};
  cells.clear();
  texts.clear();
  for (int pose : layered) {
    for (int dir : {1, -1}) {
      cells.push_back({pose, dir, false, 0, kCrouch});
      texts.push_back(std::to_string(pose) + " / " + std::to_string(kCrouch));
    }
  }
  Draw(cells, texts, ShotPath("poses", "crouch_layered.png"));
  for (size_t i = 0; i < cells.size(); ++i) CheckWhole(cells[i], static_cast<int>(i) / kColumns);
}

}  // namespace
