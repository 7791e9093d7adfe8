// The generated art of the figures: every limb graphic clip of the limb graphic lists, with its
// views and named sub-parts, and the shared sub-part clips (hairstyles, beards, headwear, faces).
//
// Each limb is drawn around its own joint: the clip's registration point is the joint the limb
// turns about, and the joints of its children lie at the limb table's bind distances from it
// (a thigh's knee 27 units below its hip joint, a forearm's wrist 22 below its elbow). Units are
// stage units at figure scale 100. The figure faces +x.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/paint.h"

// Registers every limb graphic clip and the shared sub-part clips they use.
void RegisterLimbArt(AssetCatalogue& cat);

// ---- Shared by the limb art files (limb_art_*.cpp) -------------------------------------------
namespace limb_art {

constexpr double kLineWidth = 0.9;  // inner detail lines

// The colour every bare limb and light-skinned head is painted in; the head's colour multipliers
// give each character its own skin, and darker head groups are this times their group's share.
constexpr uint32_t kSkin = 0xFFF2C9A8;
// Light neutral cloth, for garments the costume rules tint.
constexpr uint32_t kCloth = 0xFFEDEDEA;
// Light neutral hair, tinted by the hair colour.
constexpr uint32_t kHair = 0xFFE9E5DE;

// A limb outline from a list of (y, left edge, right edge) rows, smoothed; both ends rounded.
struct Row {
  double y, left, right;
};
Path ProfilePath(const std::vector<Row>& rows);
// Outline weights for a path: 1, and `w` for the points below `y` (a joint's end tucked under
// the next limb reads as a fold, not a seam).
std::vector<double> WeightsBelow(const Path& p, double y, double w);
// A clip entry: name, frames, the box it covers around its joint (left, top, right, bottom in
// local units), its recipe and variant number (param[0]).
AssetEntry LimbClip(const std::string& name, int frames, double left, double top, double right,
                    double bottom, DrawRecipe draw, int variant);
// Registers a limb clip; with `overlay` set, first a clip of the same box painted by it, named
// the limb's name followed by `part`, which the limb carries as its child part `part` (a sleeve,
// a shoe, a glove: what the costume colours apart from the limb).
void RegisterLimbClip(AssetCatalogue& cat, AssetEntry limb, const char* part, DrawRecipe overlay);
// A limb graphic's name: the stem and the number in at least two digits ("Shin07").
std::string LimbGraphicName(const char* stem, int n);
// The joint of an entry being painted, in canvas units.
inline Pen JointPen(PixelCanvas& c, const AssetEntry& e) { return Pen{&c, e.originX, e.originY}; }

// The skin a head graphic is painted in: the plain skin times its skin group's share.
uint32_t HeadSkin(int head);

// Registration of each family of limb graphics (one file each).
void RegisterHeadArt(AssetCatalogue& cat);
void RegisterFaceArt(AssetCatalogue& cat);
void RegisterHairArt(AssetCatalogue& cat);
void RegisterBeardArt(AssetCatalogue& cat);
void RegisterHeadwearArt(AssetCatalogue& cat);
void RegisterBodyArt(AssetCatalogue& cat);
void RegisterHipsArt(AssetCatalogue& cat);
void RegisterLegArt(AssetCatalogue& cat);
void RegisterArmArt(AssetCatalogue& cat);
void RegisterHandArt(AssetCatalogue& cat);

// Names of the shared sub-part clips.
extern const char* const kHairClip;      // 353 frames: styles 1..153, their back views 201..353
extern const char* const kBeardClip;     // 100 frames: beards 1..35, the back view 100
extern const char* const kHeadwearClip;  // 130 frames: 1..30, back views 101..130
extern const char* const kEyebrowsClip;  // 5 frames: 5 - expression (4 hostile .. 2 friendly)
extern const char* const kMouthClip;     // 5 frames: 5 - shape (5 closed .. 1 widest)
extern const char* const kBloodClip;     // 5 frames: 5 - level (5 none .. 1 heaviest)

// How a hairstyle looks: the volume over the skull, its hairline and fringe, the length that
// hangs behind, its texture and the buns, tails, spikes and crests it carries.
enum Texture { kStraight, kWavy, kCurly, kCoily };
enum Pony { kNoPony, kHighPony, kLowPony, kSidePony };

struct HairLook {
  double top = 1.6, back = 1.3, front = 1.2;  // thickness over the skull
  double hairline = 58;   // where the front hairline meets the skull, degrees from the crown
  double temple = 0;      // how far the temples recede (0..1)
  double fringe = 0;      // a fringe over the forehead: 0 none .. 1 down to the brows
  double sweep = 0;       // a fringe swept forward (+) or back (-)
  double drop = -11;      // where the hair ends behind: -11 at the nape .. 34 far down the back
  double spread = 1;      // how far long hair stands off the back
  bool coverEar = false;
  Texture texture = kStraight;
  int spikes = 0;
  double spikeLen = 3;
  bool mohawk = false, shaved = false;
  double quiff = 0, flat = 0, afro = 0, dome = 0;
  double bunTop = 0, bunBack = 0;
  bool spaceBuns = false;
  Pony pony = kNoPony;
  double ponyLen = 0;
  bool braid = false, pigtails = false, crownBraid = false;
  int dreads = 0;
  int bald = 0;  // 2: only a horseshoe of hair round a bald top
  bool combover = false, slick = false, buzz = false, rows = false;
  int part = 0;  // 1 a side parting, 2 a centre parting
};
// The look of any hairstyle number.
HairLook HairLookOf(int style);

// The standard skull every head shares, so hair and headwear fit every head.
constexpr double kSkullX = -1.0, kSkullY = -21.0, kSkullR = 11.0;
// The back view's skull.
constexpr double kBackSkullX = 0.0, kBackSkullY = -20.5, kBackSkullR = 10.8;

}  // namespace limb_art
