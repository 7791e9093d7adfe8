// Hairstyles 1..153 in profile and from behind (frames 200 + n), and beards 1..35 with their
// back view (frame 100), all drawn around the skull every head shares.
//
// Styles come in pairs up to 102: the odd style of a pair is the tighter-textured version of the
// even one. Tall or full styles (the ones no hat fits over) carry the volume that rules them out.
#include <algorithm>
#include <cmath>

#include "characters/limb_art.h"
#include "platform/canvas.h"

namespace limb_art {

namespace {

constexpr double kPi = 3.141592653589793;
// The style count also fixes the frame numbers: the last back view is frame 200 + 153 = 353. A
// style added at the end needs its own case in SingleLook, whose default branch draws style 153.
constexpr int kStyles = 153, kBeards = 35;
// The box the hair is painted in, around the neck joint: long hair reaches down the back.
constexpr double kLeft = -31, kTop = -54, kRight = 27, kBottom = 42;

// The order counts: the painters test `texture >= kCurly` to catch curly and coily hair together,
// so a looser texture has to be placed before kCurly.
enum Texture { kStraight, kWavy, kCurly, kCoily };
enum Pony { kNoPony, kHighPony, kLowPony, kSidePony };

// The defaults describe a plain short cut, and each look states only what differs from it. Zero or
// false leaves a feature out. Features can be combined, so the painters test the fields one by one
// and do not know which style they are drawing.
struct HairLook {
  double top = 1.6, back = 1.3, front = 1.2;  // thickness over the skull
  double hairline = 58;   // where the front hairline meets the skull, degrees from the crown
  double temple = 0;      // how far the temples recede (0..1)
  double fringe = 0;      // a fringe over the forehead: 0 none .. 1 down to the brows
  double sweep = 0;       // a fringe swept forward (+) or back (-)
  // Hanging hair is drawn only for a drop above -9. The default of -11 therefore draws none, while
  // the -2 of pair 20 already gives a short fall behind the neck.
  double drop = -11;      // where the hair ends behind: -11 at the nape .. 34 far down the back
  double spread = 1;      // how far long hair stands off the back
  // This does two things in the profile: it replaces the hairline that runs around the ear with
  // one that passes over it, and it brings the front edge of hanging hair forward from -5.0 to
  // -2.6.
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
  int bald = 0;  // 1 a thinning crown, 2 a horseshoe of hair around a bald top
  bool combover = false, slick = false, buzz = false, rows = false;
  int part = 0;  // 1 a side parting, 2 a centre parting
};

// A point on a circle around the profile skull, `deg` degrees from the crown toward the face.
Pt SkullAt(double deg, double r) {
  // y grows downward and the face looks toward positive x. So 0 degrees is the top of the skull,
  // 90 the front, -90 the back, and the nape lies near -150, where the outlines of the cap end.
  const double a = deg * kPi / 180;
  return {kSkullX + r * std::sin(a), kSkullY - r * std::cos(a)};
}

// The same around the back view's skull, + toward the figure's right.
Pt BackAt(double deg, double r) {
  const double a = deg * kPi / 180;
  // The extra 0.6 on the vertical radius makes the back of the head slightly taller than wide. At
  // 0 degrees a point lies r + 0.6 above the centre, at 90 degrees exactly r to the side.
  return {kBackSkullX + r * std::sin(a), kBackSkullY - (r + 0.6) * std::cos(a)};
}

// The hair's thickness over the skull at an angle (profile).
double Thickness(const HairLook& h, double deg) {
  // The nape value is the smaller of the two so that the hair gets thinner toward the neck, or
  // keeps its thickness when `back` is already below 0.4.
  const double nape = std::min(h.back, 0.4);
  // In front of the crown the thickness runs evenly from `top` to `front` and stays there past the
  // hairline. With top 1.4, front 1.2 and hairline 58 it is 1.3 at 29 degrees. The lower limit of
  // 1.0 avoids a division by zero.
  if (deg >= 0) return h.top + (h.front - h.top) * std::clamp(deg / std::max(1.0, h.hairline), 0.0, 1.0);
  // The back of the skull bulges a little before the hair tucks in at the nape.
  const double bulge = 0.35 * h.back * std::exp(-std::pow((deg + 105) / 25, 2));
  // The two formulas meet at -100, where both give `back` plus the bulge; from there the hair
  // thins to the nape value at -150. The bulge has faded to almost nothing at 0 degrees, so the
  // join with the front half does not show either.
  if (deg >= -100) return h.top + (h.back - h.top) * (-deg / 100) + bulge;
  return h.back + (nape - h.back) * std::clamp((-deg - 100) / 50, 0.0, 1.0) + bulge;
}

// The bumps a textured outline carries at an angle.
double Bumps(const HairLook& h, double deg) {
  // Waves swing both in and out, over 40 degrees. Curls and coils use the absolute value, so they
  // only stand out from the outline, with a bump every 18 and every 11 degrees.
  switch (h.texture) {
    case kWavy:
      return 0.25 * std::sin(deg * kPi / 20);
    case kCurly:
      return 0.55 * std::fabs(std::sin(deg * kPi / 18));
    case kCoily:
      return 0.7 * std::fabs(std::sin(deg * kPi / 11));
    default:
      return 0;
  }
}

// Tips of long hair along its end, from the back edge to the front edge.
void AddTips(Path& p, const HairLook& h, Pt from, Pt to, uint32_t seed) {
  // The loop leaves out both ends, i = 0 and i = n. The callers add those corner points
  // themselves, and adding them here as well would double them.
  const int n = h.texture >= kCurly ? 7 : 5;
  for (int i = 1; i < n; ++i) {
    const double t = static_cast<double>(i) / n;
    // The jitter comes from a hash of the seed and the index and not from a random generator, so a
    // style looks the same each time it is painted.
    const double j = HashRange(Hash(seed, static_cast<uint32_t>(i)), -0.4, 0.4);
    const double along = from.y + (to.y - from.y) * t;
    // Ends alternate between a point reaching down and a notch between two locks.
    const double lift = (i % 2 == 0) ? -0.8 - j : (h.texture >= kCurly ? 1.8 : 1.4) + j;
    // Without jitter an even point hangs 0.8 below the line between the ends, and an odd one is a
    // notch 1.4 above it, or 1.8 in curly hair. The jitter of at most 0.4 cannot turn a tip into a
    // notch.
    p.push_back({from.x + (to.x - from.x) * t + j * 0.5, along - lift});
  }
}

// ---- The look of each style --------------------------------------------------------------

// Styles 1..102 in pairs: what the pair's straight style looks like.
HairLook PairLook(int pair) {
  // Several single styles start from one of these looks, so a change to a pair can also reach
  // styles above 102. Pair 20, for example, is the basis of 106, 126 and 150.
  HairLook h;
  switch (pair) {
    case 1:  // crew cut
      h.top = 1.4, h.back = 0.9, h.front = 1.2;
      break;
    case 2:  // receding
      h.top = 1.2, h.back = 1.0, h.front = 0.8, h.hairline = 28, h.temple = 1;
      break;
    case 3:  // balding
      h.top = 0.9, h.back = 1.0, h.bald = 2;
      break;
    case 4:  // short, side parting
      h.top = 2.0, h.back = 1.1, h.front = 1.8, h.part = 1, h.fringe = 0.15, h.sweep = -0.5;
      break;
    case 5:  // short and messy
      h.top = 2.2, h.back = 1.4, h.front = 1.8, h.fringe = 0.35, h.sweep = 0.5, h.spikes = 5,
      h.spikeLen = 1.2;
      break;
    case 6:  // buzz cut
      h.top = 0.5, h.back = 0.4, h.front = 0.4, h.buzz = true;
      break;
    case 7:  // spikes
      h.top = 1.6, h.back = 1.0, h.front = 1.4, h.spikes = 7, h.spikeLen = 4.2;
      break;
    case 8:  // mohawk
      // spikeLen is the height of the crest here. `spikes` stays 0, because a count would make
      // AddFeatures draw separate spikes as well.
      h.top = 0.4, h.back = 0.4, h.front = 0.4, h.mohawk = true, h.shaved = true, h.spikeLen = 7;
      break;
    case 9:  // quiff
      h.top = 2.4, h.back = 1.0, h.front = 2.5, h.quiff = 5.5, h.shaved = true, h.slick = true;
      break;
    case 10:  // slicked back
      h.top = 1.5, h.back = 1.4, h.front = 1.3, h.slick = true, h.hairline = 52;
      break;
    case 11:  // curtains
      h.top = 2.2, h.back = 2.0, h.front = 2.0, h.fringe = 0.7, h.part = 2, h.drop = -7;
      break;
    case 12:  // flat-top
      h.top = 1.2, h.back = 0.8, h.front = 1.2, h.flat = 6.5, h.shaved = true;
      break;
    case 13:  // afro
      // The afro is drawn as a ball of its own. In the profile it is added on top of the normal
      // cap; from behind it takes the place of the cap, and hanging hair is left out.
      h.top = 2, h.back = 2, h.front = 1.5, h.afro = 6.5, h.texture = kCoily;
      break;
    case 14:  // dreadlocks
      // With dreads set, `drop` is used twice: it draws the mass of hanging hair, and it sets how
      // far down the separate strands reach.
      h.top = 2.2, h.back = 2.2, h.front = 1.6, h.dreads = 6, h.drop = 10, h.coverEar = true,
      h.dome = 1.5;
      break;
    case 15:  // man bun
      h.top = 1.6, h.back = 1.2, h.front = 1.2, h.slick = true, h.bunBack = 3.8;
      break;
    case 16:  // top knot
      h.top = 1.2, h.back = 0.6, h.front = 1.0, h.bunTop = 3.2, h.shaved = true, h.slick = true;
      break;
    case 17:  // long to the shoulders
      h.top = 2.0, h.back = 2.0, h.front = 1.6, h.drop = 9, h.coverEar = true, h.part = 2;
      break;
    case 18:  // mullet
      h.top = 1.6, h.back = 1.3, h.front = 1.5, h.drop = 6, h.spread = 0.4, h.fringe = 0.25;
      break;
    case 19:  // ponytail
      h.top = 1.5, h.back = 1.2, h.front = 1.3, h.slick = true, h.pony = kLowPony, h.ponyLen = 14;
      break;
    case 20:  // bob
      h.top = 2.6, h.back = 2.6, h.front = 2.3, h.drop = -2, h.coverEar = true, h.fringe = 0.85,
      h.spread = 1.6;
      break;
    case 21:  // short perm
      h.top = 2.6, h.back = 2.4, h.front = 2.2, h.texture = kCurly, h.drop = -8, h.fringe = 0.3;
      break;
    case 22:  // bun of grey hair
      h.top = 1.6, h.back = 1.6, h.front = 1.5, h.bunBack = 4.5, h.slick = true, h.part = 2;
      break;
    case 23:  // pixie
      h.top = 2.2, h.back = 1.2, h.front = 2.0, h.fringe = 0.6, h.sweep = 0.9;
      break;
    case 24:  // beehive
      h.top = 2.0, h.back = 2.0, h.front = 2.0, h.dome = 8.5, h.fringe = 0.3, h.sweep = -0.4;
      break;
    case 25:  // shoulder-length straight
      h.top = 2.1, h.back = 2.1, h.front = 1.8, h.drop = 9, h.coverEar = true, h.part = 1,
      h.spread = 1.4;
      break;
    case 26:  // big curls
      h.top = 3.8, h.back = 3.6, h.front = 3.0, h.drop = 12, h.coverEar = true,
      h.texture = kCurly, h.spread = 3.2, h.dome = 2;
      break;
    case 27:  // high bun
      h.top = 1.7, h.back = 1.5, h.front = 1.5, h.bunTop = 5.2, h.slick = true;
      break;
    case 28:  // space buns
      // bunTop is left at 0, so the buns get the smallest radius of 3. With spaceBuns set, bunTop
      // no longer draws a single bun but only sizes the two, as pair 42 does with 3.2.
      h.top = 1.7, h.back = 1.5, h.front = 1.5, h.spaceBuns = true, h.part = 2;
      break;
    case 29:  // long straight
      h.top = 2.1, h.back = 2.1, h.front = 1.8, h.drop = 24, h.coverEar = true, h.part = 2,
      h.spread = 1.4;
      break;
    case 30:  // long waves
      h.top = 2.4, h.back = 2.4, h.front = 2.0, h.drop = 22, h.coverEar = true,
      h.texture = kWavy, h.spread = 2.2, h.part = 1;
      break;
    case 31:  // afro puff
      h.top = 1.3, h.back = 1.3, h.front = 1.2, h.bunTop = 6.5, h.texture = kCoily, h.slick = true;
      break;
    case 32:  // big eighties hair
      h.top = 4.5, h.back = 4.2, h.front = 3.6, h.drop = 14, h.coverEar = true,
      h.texture = kWavy, h.spread = 4, h.dome = 3, h.fringe = 0.4, h.sweep = -0.6;
      break;
    case 33:  // high ponytail
      h.top = 1.6, h.back = 1.4, h.front = 1.4, h.slick = true, h.pony = kHighPony,
      h.ponyLen = 18;
      break;
    case 34:  // side-swept fringe
      h.top = 2.3, h.back = 2.1, h.front = 2.1, h.drop = 14, h.coverEar = true, h.fringe = 0.8,
      h.sweep = 1.0, h.spread = 1.6;
      break;
    case 35:  // short set hair
      h.top = 2.4, h.back = 2.0, h.front = 2.2, h.texture = kWavy, h.drop = -6, h.part = 1;
      break;
    case 36:  // long with bangs
      h.top = 2.2, h.back = 2.2, h.front = 2.0, h.drop = 20, h.coverEar = true, h.fringe = 0.95,
      h.spread = 1.5;
      break;
    case 37:  // a braid
      h.top = 1.6, h.back = 1.4, h.front = 1.4, h.slick = true, h.pony = kLowPony,
      h.ponyLen = 20, h.braid = true, h.part = 2;
      break;
    case 38:  // tall updo
      h.top = 2.0, h.back = 1.8, h.front = 2.0, h.dome = 5, h.bunTop = 4.5, h.sweep = -0.5;
      break;
    case 39:  // short curls
      h.top = 2.4, h.back = 1.8, h.front = 2.0, h.texture = kCurly, h.fringe = 0.3;
      break;
    case 40:  // very long
      h.top = 2.2, h.back = 2.2, h.front = 1.9, h.drop = 34, h.coverEar = true, h.part = 1,
      h.spread = 1.6;
      break;
    case 41:  // side ponytail
      h.top = 1.8, h.back = 1.5, h.front = 1.6, h.pony = kSidePony, h.ponyLen = 15,
      h.fringe = 0.4, h.sweep = 0.5;
      break;
    case 42:  // twin top buns
      h.top = 1.6, h.back = 1.5, h.front = 1.5, h.spaceBuns = true, h.bunTop = 3.2;
      break;
    case 43:  // braided crown
      h.top = 1.9, h.back = 1.7, h.front = 1.6, h.crownBraid = true, h.bunTop = 3.5;
      break;
    case 44:  // big afro
      h.top = 2.4, h.back = 2.4, h.front = 1.8, h.afro = 9, h.texture = kCoily;
      break;
    case 45:  // long braids
      // `rows` changes more than the lines on the scalp: it also makes the hanging strands
      // thinner, 0.9 at the root where dreadlocks have 1.3, and sets their cross marks closer
      // together.
      h.top = 2.2, h.back = 2.2, h.front = 1.8, h.dreads = 9, h.drop = 26, h.coverEar = true,
      h.dome = 2.5, h.rows = true;
      break;
    case 46:  // wavy bob
      h.top = 2.7, h.back = 2.7, h.front = 2.4, h.drop = -1, h.coverEar = true,
      h.texture = kWavy, h.spread = 2, h.part = 1, h.fringe = 0.3, h.sweep = 0.7;
      break;
    case 47:  // asymmetric bob
      h.top = 2.5, h.back = 2.0, h.front = 2.6, h.drop = -4, h.coverEar = true, h.fringe = 0.9,
      h.sweep = 1.3, h.spread = 1.0;
      break;
    case 48:  // layered, shoulder length
      h.top = 2.6, h.back = 2.6, h.front = 2.2, h.drop = 8, h.coverEar = true, h.spread = 2.4,
      h.texture = kWavy, h.fringe = 0.5, h.sweep = 0.6;
      break;
    case 49:  // long with curtain bangs
      h.top = 2.4, h.back = 2.4, h.front = 2.2, h.drop = 18, h.coverEar = true, h.fringe = 0.75,
      h.part = 2, h.spread = 1.8;
      break;
    case 50:  // low bun
      h.top = 1.6, h.back = 1.5, h.front = 1.5, h.slick = true, h.bunBack = 4.2, h.part = 1;
      break;
    default:  // 51: short back and sides
      h.top = 2.0, h.back = 0.7, h.front = 1.7, h.shaved = true, h.part = 1, h.sweep = -0.3;
      break;
  }
  return h;
}

// Styles 103..153, one by one.
HairLook SingleLook(int n) {
  // These styles have no tighter-textured twin, so LookOf returns them unchanged and each number
  // needs a complete look of its own.
  HairLook h;
  switch (n) {
    case 103:  // caesar
      h.top = 1.3, h.back = 0.8, h.front = 1.3, h.fringe = 0.35, h.sweep = 0.4;
      break;
    case 104:  // shaven head
      h.top = 0.3, h.back = 0.3, h.front = 0.3, h.buzz = true;
      break;
    case 105:  // brushed forward
      h.top = 1.8, h.back = 1.0, h.front = 1.8, h.fringe = 0.5, h.sweep = 0.8;
      break;
    case 106:  // long bob
      // The pair's look has to be copied first, since the assignment replaces the whole struct.
      // The comma operator runs from left to right, so the changes after it survive; fields not
      // named here keep the values of the pair.
      h = PairLook(20), h.drop = 4, h.fringe = 0.2, h.part = 1;
      break;
    case 107:  // low ponytail
      h = PairLook(19), h.fringe = 0.3, h.ponyLen = 17;
      break;
    case 108:  // plait
      h = PairLook(37), h.ponyLen = 16, h.fringe = 0.5;
      break;
    case 109:  // short twists
      h.top = 2.6, h.back = 1.8, h.front = 2.0, h.dreads = 4, h.drop = -6, h.texture = kCoily;
      break;
    case 110:  // undercut
      h.top = 2.6, h.back = 0.5, h.front = 2.8, h.shaved = true, h.sweep = -1, h.slick = true;
      break;
    case 111:  // long curls
      h = PairLook(30), h.texture = kCurly, h.spread = 3;
      break;
    case 112:  // half up
      h = PairLook(29), h.bunBack = 2.6, h.drop = 16;
      break;
    case 113:  // low pigtails
      h.top = 1.7, h.back = 1.5, h.front = 1.5, h.pigtails = true, h.ponyLen = 14, h.part = 2;
      break;
    case 114:  // fishtail braid
      h = PairLook(37), h.ponyLen = 24;
      break;
    case 115:  // long on top, one side shaved
      h.top = 2.6, h.back = 1.6, h.front = 2.6, h.fringe = 1.0, h.sweep = 1.4, h.shaved = true,
      h.drop = 4, h.spread = 0.8;
      break;
    case 116:  // choppy with a heavy fringe
      h.top = 2.6, h.back = 2.4, h.front = 2.6, h.fringe = 1.0, h.sweep = 0.6, h.drop = 2,
      h.coverEar = true, h.spikes = 4, h.spikeLen = 1.6;
      break;
    case 117:  // big beehive
      h = PairLook(24), h.dome = 11;
      break;
    case 118:  // high puff
      h = PairLook(31), h.bunTop = 8;
      break;
    case 119:  // messy bun
      h = PairLook(27), h.bunTop = 6, h.texture = kWavy, h.fringe = 0.4;
      break;
    case 120:  // huge curls
      h = PairLook(26), h.spread = 4.5, h.top = 4.5, h.dome = 3.5, h.drop = 16;
      break;
    case 121:  // shaggy
      h.top = 2.6, h.back = 2.4, h.front = 2.4, h.drop = -2, h.coverEar = true, h.fringe = 0.6,
      h.spikes = 3, h.spikeLen = 1.2, h.texture = kWavy;
      break;
    case 122:  // short quiff
      h = PairLook(9), h.quiff = 3.2;
      break;
    case 123:  // messy, collar length
      h.top = 2.5, h.back = 2.2, h.front = 2.2, h.drop = -4, h.fringe = 0.45, h.sweep = 0.3,
      h.texture = kWavy, h.spread = 1.2;
      break;
    case 124:  // bouffant
      h = PairLook(32), h.dome = 6, h.drop = 4;
      break;
    case 125:  // long braid over the shoulder
      h = PairLook(37), h.pony = kSidePony, h.ponyLen = 20;
      break;
    case 126:  // bob with a fringe
      h = PairLook(20), h.drop = -5, h.fringe = 1.0;
      break;
    case 127:  // tall spikes
      h.top = 1.2, h.back = 0.8, h.front = 1.0, h.mohawk = true, h.shaved = true, h.spikeLen = 10;
      break;
    case 128:  // two top buns
      h = PairLook(42), h.bunTop = 4.2;
      break;
    case 129:  // long layers
      // Pair 30 is wavy, so the texture has to be set back to straight here; the length and the
      // covered ears are kept from it.
      h = PairLook(30), h.texture = kStraight, h.spread = 2.8, h.fringe = 0.4, h.sweep = 0.8;
      break;
    case 130:  // ringlets
      h = PairLook(40), h.texture = kCurly, h.drop = 22, h.spread = 2.4;
      break;
    case 131:  // long dreadlocks
      h = PairLook(14), h.drop = 24, h.dreads = 8;
      break;
    case 132:  // tall curls on top
      h.top = 2.0, h.back = 0.6, h.front = 2.0, h.shaved = true, h.dome = 6, h.texture = kCoily;
      break;
    case 133:  // crown braid
      // Setting bunTop to 0 removes the bun that pair 43 has, and a low dome gives the height in
      // its place.
      h = PairLook(43), h.bunTop = 0, h.dome = 3;
      break;
    case 134:  // big ponytail
      h = PairLook(33), h.ponyLen = 22, h.dome = 3, h.texture = kWavy;
      break;
    case 135:  // bun with pins
      h = PairLook(27), h.bunTop = 5.8, h.dome = 2;
      break;
    case 136:  // long waves, side parting
      h = PairLook(30), h.part = 1, h.fringe = 0.6, h.sweep = 1.0;
      break;
    case 137:  // rolled updo
      h = PairLook(38), h.quiff = 4.5;
      break;
    case 138:  // long, straight, full fringe
      h = PairLook(36), h.drop = 26;
      break;
    case 139:  // greaser pompadour
      // Pair 9 has shaved sides. They are switched off here, and `back` grows from 1.0 to 1.6 so
      // that there is hair where the stubble was.
      h = PairLook(9), h.quiff = 7, h.shaved = false, h.back = 1.6;
      break;
    case 140:  // long bangs
      h = PairLook(36), h.drop = 14, h.fringe = 1.0;
      break;
    case 141:  // slick side parting
      h = PairLook(4), h.slick = true, h.fringe = 0;
      break;
    case 142:  // swept, medium
      h.top = 2.4, h.back = 1.8, h.front = 2.4, h.fringe = 0.5, h.sweep = -0.8, h.drop = -6;
      break;
    case 143:  // surfer
      h.top = 2.6, h.back = 2.4, h.front = 2.4, h.drop = 3, h.coverEar = true, h.fringe = 0.55,
      h.sweep = 0.9, h.texture = kWavy, h.spread = 1.6;
      break;
    case 144:  // short curls
      h = PairLook(39), h.top = 2.0;
      break;
    case 145:  // dreads tied back
      h.top = 2.0, h.back = 1.8, h.front = 1.6, h.dreads = 5, h.drop = 4, h.bunBack = 3.0;
      break;
    case 146:  // cornrows
      h.top = 0.9, h.back = 0.8, h.front = 0.8, h.rows = true, h.slick = true;
      break;
    case 147:  // waves
      h.top = 0.8, h.back = 0.7, h.front = 0.8, h.buzz = true, h.texture = kWavy;
      break;
    case 148:  // long curls, shared
      h = PairLook(26), h.dome = 1, h.drop = 10;
      break;
    case 149:  // comb-over
      // bald = 2 leaves the top bare, and the strands across it come from AddCombover. The
      // thickness only shapes the ring of hair at the back and sides.
      h.top = 0.6, h.back = 1.0, h.bald = 2, h.combover = true;
      break;
    case 150:  // chin length
      h = PairLook(20), h.fringe = 0.1, h.part = 2, h.drop = 0;
      break;
    case 151:  // frosted spikes
      h = PairLook(7), h.spikes = 9, h.spikeLen = 2.6;
      break;
    case 152:  // long on top, side parting
      h.top = 2.8, h.back = 1.0, h.front = 2.6, h.part = 1, h.sweep = -0.6, h.shaved = true;
      break;
    default:  // 153: brushed back, medium
      h.top = 2.3, h.back = 1.8, h.front = 2.0, h.slick = true, h.drop = -7, h.hairline = 54;
      break;
  }
  return h;
}

HairLook LookOf(int style) {
  // Numbers outside the range fall back to the nearest style. For the pairs, 1 and 2 both give
  // pair 1, and 101 and 102 both give pair 51, where the even number is the pair's look as it
  // stands.
  if (style >= 103) return SingleLook(std::min(style, kStyles));
  const int pair = (std::max(style, 1) + 1) / 2;
  HairLook h = PairLook(pair);
  // Only straight hair becomes curly; wavy hair, as in pair 30, goes straight to coily, and what
  // is already curly also ends as coily.
  if (style % 2 == 1) {
    // The tighter-textured twin: curls where the other is straight, a little fuller.
    h.texture = h.texture == kStraight ? kCurly : kCoily;
    h.top += 0.5;
    h.back += 0.3;
    h.front += 0.3;
    h.spread += 0.8;
    h.slick = false;
  }
  return h;
}

// ---- Profile view ------------------------------------------------------------------------

// The hair mass on the skull, with its fringe and the hair hanging behind.
void AddCap(Piece& p, const HairLook& h) {
  if (h.bald == 2) {
    // A horseshoe: the back and sides only.
    Path cap;
    // The outline starts behind the crown at -55 and runs down to the nape. The fixed points then
    // lead it around the ear and back up, so nothing is drawn over the top of the head.
    for (double d = -55; d >= -150; d -= 5) cap.push_back(SkullAt(d, kSkullR + Thickness(h, d)));
    cap.push_back({-5.8, -13.0});
    cap.push_back({-5.2, -16.6});
    cap.push_back({-4.6, -20.4});
    cap.push_back({-2.4, -22.2});
    cap.push_back({0.2, -20.6});
    cap.push_back({0.8, -17.0});
    cap.push_back({1.8, -17.2});
    cap.push_back({2.0, -22.5});
    cap.push_back({-2.0, -25.5});
    cap.push_back(SkullAt(-55, kSkullR - 1.5));
    p.Poly(Smooth(cap, true, 3));
    return;
  }
  Path cap;
  // There is one weight for each point of `cap`, in the same order. A point added without its
  // weight would shift all later ones against the outline. Full weight goes to the outer edge and
  // less to the hairline on the skin.
  std::vector<double> weight;
  // Full temples move the front edge back by 12 degrees: the receding pair 2 has its hairline at
  // 28 and starts here at 16.
  const double front = h.hairline - h.temple * 12;
  // The lift of the dome is greatest at -35 degrees, a little behind the crown. Its cosine is zero
  // at 40 and at -110, exactly where the test below stops applying it, so the tower joins the rest
  // without a step.
  const double dome = h.dome;
  for (double d = front; d >= -150; d -= 4) {
    double r = kSkullR + Thickness(h, d) + Bumps(h, d);
    // A dome lifts the crown into a rounded tower.
    if (dome > 0 && d < 40 && d > -110) r += dome * std::pow(std::cos((d + 35) * kPi / 150), 2);
    cap.push_back(SkullAt(d, r));
    weight.push_back(1);
  }
  if (h.flat > 0) {
    // A flat-top is squared off: the top line runs level from front to back.
    for (Pt& q : cap) {
      // This has to run before the side hairline is added to `cap`. Only points at most 2 below
      // the top of the skull are moved, and they all get the same height, `flat` above the skull.
      if (q.y < kSkullY - kSkullR + 2) q.y = kSkullY - kSkullR - h.flat;
    }
  }
  // The side hairline, from the nape back up to the forehead, around the ear; against the skin
  // it is a fine line, not the hair's outline.
  Path side;
  if (h.coverEar) {
    side = {{-5.6, -10.8}, {-2.4, -12.6}, {0.4, -15.2}, {1.8, -20.0}};
  } else {
    // The sideburn ends at this height. As y grows downward, -19.5 is the shorter one for shaved
    // sides and -16.8 the longer one.
    const double burn = h.shaved ? -19.5 : -16.8;
    side = {{-6.0, -12.6}, {-5.6, -16.4}, {-5.0, -20.6}, {-2.6, -22.2},
            {-0.4, -21.0}, {-0.4, burn},  {1.0, burn},   {1.6, -20.6}};
  }
  // The hairline lies 0.6 inside the skull's radius, so the hair overlaps the forehead and leaves
  // no gap at the front.
  const Pt line = SkullAt(front, kSkullR - 0.6);
  side.push_back({3.4 - h.temple * 2.5, -23.2 - h.temple * 2.5});
  side.push_back({(line.x + 3.4) / 2 + 0.4, (line.y - 23.2) / 2 - 0.5});
  side.push_back(line);
  for (const Pt& q : side) {
    cap.push_back(q);
    weight.push_back(h.coverEar ? 0.8 : 0.4);
  }
  p.Poly(Smooth(cap, true, 3), SmoothValues(weight, 3));
  // The tips reach y = -27.5 + 5.6 * fringe: a fringe of 1 ends at -21.9, one of 0.35 at about
  // -25.5. A positive sweep pushes the tips toward the face, a negative one pulls them back.
  if (h.fringe > 0) {
    // The fringe hangs from the front of the hair over the forehead.
    const double fy = -27.5 + h.fringe * 5.6;
    const double fx = 8.6 + h.sweep * 0.9;
    const Pt a = SkullAt(front + 8, kSkullR + h.front * 0.8);
    Path fr = {SkullAt(front - 22, kSkullR + h.front),
               a,
               {fx + 1.2, fy - 2.2},
               {fx + 0.8 + h.sweep * 0.6, fy + 0.2},
               {fx - 0.6, fy - 0.6},
               {fx - 1.6, fy + 0.3 - h.sweep * 0.3},
               {fx - 2.9, fy - 0.8},
               {3.0, -24.0},
               SkullAt(front - 30, kSkullR - 1)};
    p.Blob(fr);
  }
  if (h.drop > -9) {
    // Hair hanging behind: from the back of the skull down to its ends.
    const double d = h.drop, s = h.spread;
    // Waves and curls push the back edge out at its middle and in again near the ends; straight
    // hair falls in a smooth line.
    const double wave = h.texture == kWavy ? 0.8 : h.texture >= kCurly ? 1.4 : 0;
    const double frontX = h.coverEar ? -2.6 : -5.0;
    Path back = {SkullAt(-70, kSkullR + h.back),
                 SkullAt(-108, kSkullR + h.back + 0.4 + s * 0.4),
                 {-11.6 - s * 0.6, -12.5},
                 {-12.2 - s - wave * 0.5, (-12 + d) / 2},
                 {-11.6 - s * 1.1 + wave * 0.4, d - 2.5},
                 {-10.8 - s, d}};
    AddTips(back, h, {-10.8 - s, d}, {frontX - 1.0, d - 1.0}, static_cast<uint32_t>(d * 7));
    // AddTips stops short of its second end, so the front corner is added here, and the outline
    // then climbs back to the head behind the ear.
    back.push_back({frontX - 1.0, d - 1.0});
    // The inner edge is held at -9 or higher, close under the ear. A drop of 24 would otherwise
    // put this point at 7, far down the neck.
    back.push_back({frontX + (h.coverEar ? 0.4 : 0) - wave * 0.3, std::min((d - 10) / 2, -9.0)});
    back.push_back({h.coverEar ? -2.0 : -5.2, -12.0});
    back.push_back({-3.0, -16});
    p.Blob(back);
  }
}

// Buns, spikes, crests and tails stand out of the hair mass.
void AddFeatures(Piece& p, const HairLook& h) {
  if (h.spikes > 0) {
    const double from = h.hairline - 6, to = -95;
    for (int i = 0; i < h.spikes; ++i) {
      const double t = (i + 0.5) / h.spikes;
      const double d = from + (to - from) * t;
      // The base of a spike is sunk 0.4 into the hair so that no gap opens between the two when
      // they are filled.
      const double r = kSkullR + Thickness(h, d) - 0.4;
      // The spikes are longest in the middle of the row, where they reach up to 1.25 times
      // spikeLen, and get shorter toward 0.75 at both ends.
      const double len = h.spikeLen * (0.75 + 0.5 * std::sin(t * kPi));
      // Fewer spikes get a wider base: five have a half width of 12 degrees, seven about 8.6, and
      // from nine on the minimum of 7 applies.
      const double half = std::max(7.0, 60.0 / h.spikes);
      // Spikes lean back a little, as if swept by a hand.
      p.Poly({SkullAt(d - half, r), SkullAt(d + half, r), SkullAt(d - 12, r + len)});
    }
  }
  if (h.mohawk) {
    Path crest;
    const int n = 7;
    for (int i = 0; i <= n; ++i) {
      // The first pass follows the skull from 55 degrees in front to -110 behind, and the second
      // comes back along the teeth. The second has to run in reverse, or the outline would cross
      // itself.
      const double d = 55 - 165.0 * i / n;
      crest.push_back(SkullAt(d + 6, kSkullR + 0.2));
    }
    for (int i = n; i >= 0; --i) {
      const double d = 55 - 165.0 * i / n;
      const double len = h.spikeLen * (0.55 + 0.45 * std::sin((i + 0.5) * kPi / (n + 1)));
      crest.push_back(SkullAt(d - 2, kSkullR + len));
      crest.push_back(SkullAt(d - 9, kSkullR + len * 0.45));
    }
    p.Poly(crest);
  }
  if (h.quiff > 0) {
    const Pt c = SkullAt(38, kSkullR + h.quiff * 0.55);
    p.Blob({SkullAt(-30, kSkullR + h.top),
            {c.x - h.quiff * 0.6, c.y - h.quiff * 0.75},
            {c.x + h.quiff * 0.55, c.y - h.quiff * 0.55},
            {c.x + h.quiff * 0.75, c.y + h.quiff * 0.2},
            SkullAt(58, kSkullR + 0.2),
            SkullAt(10, kSkullR)});
  }
  if (h.afro > 0) {
    const double r = kSkullR + h.afro;
    Path ball;
    // The ball stops at 60 degrees in front and -165 behind. The three fixed points after it close
    // the shape along the side of the head, which keeps the face free.
    for (double d = 60; d >= -165; d -= 5) {
      const double bump = 0.8 * std::fabs(std::sin(d * kPi / 10));
      ball.push_back({kSkullX - 2.2 + (r + bump) * std::sin(d * kPi / 180),
                      kSkullY - 2.5 - (r + bump) * std::cos(d * kPi / 180)});
    }
    ball.push_back({-4.0, -12.0});
    ball.push_back({-1.0, -21.5});
    ball.push_back({3.0, -24.0});
    p.Poly(ball);
  }
  if (h.bunTop > 0 && !h.spaceBuns) {
    // The bun sits on the finished hair, so the thickness and the dome are added to the skull. For
    // pair 38 that is 2 + 5 + 4.5 * 0.7 = 10.15 above the skull; the factor 0.7 sinks part of the
    // bun into the hair.
    const Pt c = SkullAt(-18, kSkullR + h.top + h.dome + h.bunTop * 0.7);
    p.Disc(c.x, c.y, h.bunTop, h.bunTop * 0.85);
  }
  if (h.spaceBuns) {
    const double r = std::max(3.0, h.bunTop);
    const Pt a = SkullAt(18, kSkullR + h.top + r * 0.6), b = SkullAt(-42, kSkullR + h.top + r * 0.6);
    p.Disc(a.x, a.y, r, r * 0.9);
    p.Disc(b.x, b.y, r, r * 0.9);
  }
  if (h.bunBack > 0) {
    const Pt c = SkullAt(-112, kSkullR + h.back + h.bunBack * 0.6);
    p.Disc(c.x, c.y, h.bunBack, h.bunBack * 0.9);
  }
  if (h.pony != kNoPony || h.pigtails) {
    // PaintProfile works out the same angle for the band around the tail. Both have to be changed
    // together, or the band no longer sits on the tie.
    const double deg = h.pony == kHighPony ? -62 : h.pigtails ? -125 : -112;
    const Pt tie = SkullAt(deg, kSkullR + h.back);
    const double len = h.ponyLen;
    Path tail;
    if (h.pony == kSidePony) {
      tail = {tie, {tie.x - 1.5, tie.y + len * 0.35}, {tie.x + 1.0, tie.y + len * 0.7},
              {tie.x + 2.5, tie.y + len}};
    } else if (h.pony == kHighPony) {
      tail = {tie, {tie.x - 4.0, tie.y + 1.0}, {tie.x - 6.0, tie.y + len * 0.5},
              {tie.x - 4.5, tie.y + len}};
    } else {
      tail = {tie, {tie.x - 2.2, tie.y + len * 0.4}, {tie.x - 2.4, tie.y + len * 0.75},
              {tie.x - 1.2, tie.y + len}};
    }
    if (h.braid) {
      const Path s = Smooth(tail, false, 6);
      for (size_t i = 0; i < s.size(); i += 3) {
        const double t = static_cast<double>(i) / (s.size() - 1);
        // The beads of the braid shrink from 2.4 at the tie to 1.2 at the end. Only every third
        // point of the smoothed line gets a bead.
        const double w = 2.4 - 1.2 * t;
        p.Disc(s[i].x, s[i].y, w, w * 0.85);
      }
    } else {
      const Path s = Smooth(tail, false, 6);
      // A tail is thick at the tie and tapers to a point.
      Path left, right;
      for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / (s.size() - 1);
        // Half the width of the tail: 2.6 + 0.3 = 2.9 at the tie for straight hair, and 2.6 * 0.25
        // + 0.3 = 0.95 at the end. Curly hair starts at 3.7.
        const double w = (h.texture >= kCurly ? 3.4 : 2.6) * (1 - 0.75 * t) + 0.3;
        // The direction is taken from the points before and after. At both ends the point itself
        // stands in for the missing one, which keeps the index inside the path.
        const Pt a = s[i == 0 ? 0 : i - 1], b = s[std::min(i + 1, s.size() - 1)];
        // Two equal neighbours would give a length of 0; the lower limit avoids dividing by it.
        const double dx = b.x - a.x, dy = b.y - a.y, l = std::max(1e-6, std::hypot(dx, dy));
        left.push_back({s[i].x - dy / l * w, s[i].y + dx / l * w});
        right.push_back({s[i].x + dy / l * w, s[i].y - dx / l * w});
      }
      // One edge goes down and the other comes back up, so the right side is added in reverse to
      // make a single closed outline.
      Path poly = left;
      for (auto it = right.rbegin(); it != right.rend(); ++it) poly.push_back(*it);
      p.Poly(poly);
    }
  }
  if (h.crownBraid) {
    for (double d = 60; d >= -110; d -= 13) {
      const Pt q = SkullAt(d, kSkullR + h.top * 0.6);
      p.Disc(q.x, q.y, 1.8, 1.5);
    }
  }
}

// Strands, curls and partings drawn inside the hair.
void AddTexture(Piece& p, const HairLook& h, const uint32_t base) {
  Pen in = p.Inside();
  const uint32_t line = Shadow(base), deep = DeepShadow(base);
  const Pt crown = SkullAt(-25, kSkullR * 0.6);
  // The positions come from hashes with a fixed seed, here and in the loops below, so the pattern
  // does not flicker between one painting and the next.
  if (h.buzz || h.shaved) {
    for (int i = 0; i < 70; ++i) {
      const uint32_t q = Hash(static_cast<uint32_t>(i), 31);
      const double d = HashRange(q, -150, h.hairline);
      const Pt a = SkullAt(d, kSkullR + HashRange(Hash(q), -2.5, 0.3));
      in.Disc(a.x, a.y, 0.22, 0.22, line);
    }
  }
  if (h.texture >= kCurly || h.afro > 0) {
    const int n = h.afro > 0 ? 40 : 22;
    for (int i = 0; i < n; ++i) {
      const uint32_t q = Hash(static_cast<uint32_t>(i), 57);
      const double d = HashRange(q, -160, 60);
      // The range goes up to 4 beyond the thickest part of the hair, so that curls also fall on
      // what stands out of the cap, such as a bun or a puff.
      const double r = HashRange(Hash(q), kSkullR - 2, kSkullR + std::max({h.top, h.afro, 3.0}) + 4);
      const Pt a = SkullAt(d, r);
      const double cr = h.texture == kCoily || h.afro > 0 ? 0.55 : 0.8;
      in.Curve({{a.x - cr, a.y}, {a.x, a.y + cr}, {a.x + cr, a.y}}, 0.4, line);
    }
    // The drop is part of the loop condition, so short styles get no curls behind the neck. A drop
    // of -9 or less ends the loop before its first pass.
    for (int i = 0; i < 14 && h.drop > -9; ++i) {
      const uint32_t q = Hash(static_cast<uint32_t>(i), 58);
      const Pt a = {HashRange(q, -13.0 - h.spread, -3.0), HashRange(Hash(q), -10.0, h.drop - 2)};
      in.Curve({{a.x - 0.8, a.y}, {a.x, a.y + 0.8}, {a.x + 0.8, a.y}}, 0.4, line);
    }
  } else if (!h.buzz) {
    // Strands flow from the crown outward and down the back.
    const int n = h.slick ? 9 : 7;
    for (int i = 0; i < n; ++i) {
      const double t = (i + 0.5) / n;
      // The strands are spread evenly from about 10 degrees behind the hairline to -130 at the
      // back, whatever the hairline is. Each then starts 15 degrees ahead of its angle, deeper in
      // the hair, and ends 14 degrees behind it near the edge.
      const double d = h.hairline - 10 - (h.hairline + 120) * t;
      const Pt a = SkullAt(d + 15, kSkullR * 0.75), b = SkullAt(d, kSkullR + Thickness(h, d) * 0.5),
               c = SkullAt(d - 14, kSkullR + Thickness(h, d) * 0.9);
      in.Curve({a, b, c}, h.slick ? 0.35 : 0.5, line);
    }
    if (h.drop > -9) {
      for (int i = 0; i < 5; ++i) {
        const double x = -10.5 - h.spread * 0.6 + i * 2.2;
        in.Curve({{x + 0.5, -14}, {x - 0.3 + (h.texture == kWavy ? 0.8 : 0), (h.drop - 14) / 2},
                  {x + 0.2, h.drop - 2}},
                 0.45, line);
      }
    }
    if (h.slick) {
      const Pt a = SkullAt(30, kSkullR + h.top * 0.7), b = SkullAt(-40, kSkullR + h.top * 0.8);
      in.Curve({a, SkullAt(0, kSkullR + h.top * 0.9), b}, 0.7, Highlight(base));
    }
  }
  // Only a side parting shows in the profile. A centre parting, `part` 2, is drawn in the back
  // view, which in turn leaves out the side parting.
  if (h.part == 1) in.Curve({SkullAt(20, kSkullR + h.top), crown}, 0.5, deep);
  if (h.rows) {
    for (int i = 0; i < 4; ++i) {
      const double off = -1.8 - i * 2.2;
      in.Curve({SkullAt(h.hairline - 8, kSkullR + off * 0.2), SkullAt(0, kSkullR + off),
                SkullAt(-100, kSkullR + off)},
               0.45, deep);
    }
  }
  if (h.combover) {
    for (int i = 0; i < 4; ++i) {
      in.Curve({SkullAt(-40 + i * 2, kSkullR + 0.2), SkullAt(0, kSkullR + 0.4 - i * 0.5),
                SkullAt(40 - i * 6, kSkullR - 0.4)},
               0.5, base);
    }
  }
}

// Dreadlocks and braids hang as strands of their own over the hair mass.
void AddStrands(PixelCanvas& c, const AssetEntry& e, const HairLook& h, uint32_t base) {
  if (h.dreads == 0) return;
  for (int i = 0; i < h.dreads; ++i) {
    const double t = (i + 0.5) / h.dreads;
    // The roots are spread over the back of the head, from -45 toward -145 degrees, and lie 1.5
    // inside the skull.
    const Pt root = SkullAt(-45 - 100 * t, kSkullR - 1.5);
    // A strand is at least 4 long, even if its root lies lower than `drop`. The sine staggers the
    // ends by up to 2 so that they do not form a straight line.
    const double end = std::max(root.y + 4, h.drop - 2 * std::sin(t * kPi * 3));
    const double x = root.x - 1.0 - 2.0 * std::sin(t * kPi) + (h.coverEar ? 1.5 * t : 0);
    Piece strand(c, e.originX, e.originY);
    strand.Taper(root, h.rows ? 0.9 : 1.3, {x, end}, h.rows ? 0.6 : 0.9);
    strand.Fill(base);
    strand.Rim(0.8, 0.4);
    Pen in = strand.Inside();
    for (double y = root.y + 2; y < end - 0.5; y += h.rows ? 1.2 : 1.8) {
      // The cross marks follow the slant of the strand: u runs from 0 at the root toward 1 at the
      // end and gives the middle of the strand at that height.
      const double u = (y - root.y) / std::max(1.0, end - root.y);
      const double cx = root.x + (x - root.x) * u;
      in.Line(cx - 1.2, y, cx + 1.2, y + 0.6, 0.3, Shadow(base));
    }
    strand.Finish(0.8);
  }
}

// The thinning crown of style kind bald 1, or the strands laid over a bald top.
void AddCombover(PixelCanvas& c, const AssetEntry& e, const HairLook& h, uint32_t base) {
  if (!h.combover) return;
  // The strands go straight onto the canvas and not into the hair's Piece, since there is no hair
  // mass on the bald top to hold them. Both painters call this after the hair is finished, so they
  // lie over it.
  const Pen pen = JointPen(c, e);
  for (int i = 0; i < 4; ++i) {
    pen.Brush({SkullAt(-50 + i * 3, kSkullR + 0.5), SkullAt(-5 + i * 4, kSkullR + 0.9 - i * 0.2),
               SkullAt(42 - i * 7, kSkullR - 0.2)},
              0.9, 0.4, base);
    pen.Curve({SkullAt(-50 + i * 3, kSkullR + 0.3), SkullAt(-5 + i * 4, kSkullR + 0.6 - i * 0.2),
               SkullAt(42 - i * 7, kSkullR - 0.4)},
              0.3, Shadow(base));
  }
}

void PaintProfile(PixelCanvas& c, const AssetEntry& e, const HairLook& h) {
  const uint32_t base = kHair;
  if (h.shaved) {
    // The shaved sides: a shadow of stubble on the scalp, below the hair itself.
    const Pen pen = JointPen(c, e);
    Path side;
    for (double d = 50; d >= -150; d -= 10) side.push_back(SkullAt(d, kSkullR - 0.2));
    side.push_back({-5.6, -16.4});
    side.push_back({-5.0, -20.6});
    side.push_back({-2.6, -22.2});
    side.push_back({-0.4, -21.0});
    side.push_back({-0.4, -19.5});
    side.push_back({1.4, -19.5});
    side.push_back({3.6, -24});
    pen.Poly(Smooth(side, true, 3), 0x50706A60);
  }
  // In the profile the strands come before the hair, so that the cap painted next covers their
  // roots. The back view does the opposite and paints them last.
  AddStrands(c, e, h, kHair);
  Piece hair(c, e.originX, e.originY);
  // A mohawk gets no cap: between the crest and the shaved sides there is no other hair to draw.
  if (h.mohawk) {
    AddFeatures(hair, h);
  } else {
    AddCap(hair, h);
    AddFeatures(hair, h);
  }
  // The cap, buns, spikes and tails are all in one Piece by now, so they are filled and finished
  // as a single shape and not one by one. The texture has to wait for the fill, which would
  // otherwise cover it.
  hair.Fill(base);
  hair.Rim(h.buzz ? 0.8 : 2.0, 0.8);
  AddTexture(hair, h, base);
  hair.Finish(h.buzz ? 0.9 : kInkWidth);
  AddCombover(c, e, h, base);
  // The band is a Piece of its own, painted after the hair is finished, so that it stays visible
  // around the tie.
  if (h.pony != kNoPony || h.pigtails) {
    const double deg = h.pony == kHighPony ? -62 : h.pigtails ? -125 : -112;
    const Pt tie = SkullAt(deg, kSkullR + h.back);
    Piece band(c, e.originX, e.originY);
    band.Disc(tie.x - 0.4, tie.y + 0.8, 1.3, 1.1);
    band.Fill(Shadow(base));
    band.Finish(0.8);
  }
}

// ---- Back view ---------------------------------------------------------------------------

// The thickness seen from behind at an angle from the crown (+ toward the figure's right).
double BackThickness(const HairLook& h, double deg) {
  // The absolute angle makes both sides of the head alike. The thickness goes from `top` at the
  // crown to `back` at 100 degrees and stays there.
  const double a = std::fabs(deg);
  return h.top + (h.back - h.top) * std::clamp(a / 100, 0.0, 1.0);
}

void PaintBackView(PixelCanvas& c, const AssetEntry& e, const HairLook& h) {
  const uint32_t base = kHair;
  const Pen pen = JointPen(c, e);
  const double r0 = kBackSkullR;
  if (h.shaved || h.mohawk) {
    Path side;
    for (double d = -115; d <= 115; d += 10) side.push_back(BackAt(d, r0 - 0.2));
    side.push_back({6.0, -11});
    side.push_back({-6.0, -11});
    pen.Poly(Smooth(side, true, 3), 0x50706A60);
  }
  Piece hair(c, e.originX, e.originY);
  const double dome = h.dome;
  if (h.afro > 0) {
    Path ball;
    // There is no face to leave free from behind, so the ball is a full circle here, unlike in the
    // profile.
    for (double d = 0; d < 360; d += 5) {
      const double bump = 0.8 * std::fabs(std::sin(d * kPi / 10));
      const double r = r0 + h.afro + bump;
      ball.push_back({r * std::sin(d * kPi / 180), kBackSkullY - 3 - r * std::cos(d * kPi / 180)});
    }
    hair.Poly(ball);
  } else if (h.bald == 2) {
    Path ring;
    // Angles from 70 to 290 pass below the skull, since 180 points straight down. The fixed points
    // then cross from left to right under the crown, which leaves the bald top open.
    for (double d = 70; d <= 290; d += 8) ring.push_back(BackAt(d, r0 + Thickness(h, -100)));
    ring.push_back({-7.8, -17});
    ring.push_back({-4, -23.5});
    ring.push_back({4, -23.5});
    ring.push_back({7.8, -17});
    hair.Poly(Smooth(ring, true, 3));
  } else if (!h.mohawk) {
    Path cap;
    for (double d = -112; d <= 112; d += 4) {
      double r = r0 + BackThickness(h, d) + Bumps(h, d);
      // The lift is zero at 90 degrees on either side, where the test ends, so the dome runs into
      // the sides without a step.
      if (dome > 0 && std::fabs(d) < 90) r += dome * std::pow(std::cos(d * kPi / 180), 2);
      Pt q = BackAt(d, r);
      // Within 60 degrees of the crown the points keep their x but share one height, which gives
      // the level top.
      if (h.flat > 0 && std::fabs(d) < 60) q.y = kBackSkullY - r0 - h.flat;
      cap.push_back(q);
    }
    if (h.coverEar) {
      cap.push_back({r0 + 0.6, -12});
      cap.push_back({0, -9.5});
      cap.push_back({-r0 - 0.6, -12});
    } else {
      cap.push_back({r0 - 1.2, -19.5});
      cap.push_back({7.0, -14});
      cap.push_back({5.0, -10.6});
      cap.push_back({-5.0, -10.6});
      cap.push_back({-7.0, -14});
      cap.push_back({-r0 + 1.2, -19.5});
    }
    hair.Poly(Smooth(cap, true, 3));
  }
  // Hair from behind falls as one sheet over the back, from 80 degrees on one side to 80 on the
  // other. An afro has no hanging part in this view.
  if (h.drop > -9 && h.afro == 0) {
    const double d = h.drop, s = h.spread;
    Path drape = {BackAt(-80, r0 + h.back), {-r0 - s - 0.5, (kBackSkullY + d) / 2 - 3},
                  {-r0 - s * 1.1, d}};
    // The tips are added from left to right, which continues the outline from the left edge. The
    // right corner has to follow right after them.
    AddTips(drape, h, {-r0 - s * 1.1, d}, {r0 + s * 1.1, d}, static_cast<uint32_t>(d * 5));
    drape.push_back({r0 + s * 1.1, d});
    drape.push_back({r0 + s + 0.5, (kBackSkullY + d) / 2 - 3});
    drape.push_back(BackAt(80, r0 + h.back));
    hair.Blob(drape);
  }
  if (h.spikes > 0) {
    for (int i = 0; i < h.spikes; ++i) {
      const double d = -80 + 160.0 * (i + 0.5) / h.spikes;
      const double r = r0 + BackThickness(h, d) - 0.4;
      const double len = h.spikeLen * (0.7 + 0.5 * std::cos(d * kPi / 180));
      const double half = std::max(7.0, 70.0 / h.spikes);
      // The tip stands at 1.15 times the angle of its base, so the outer spikes lean outward while
      // one in the middle stands upright.
      hair.Poly({BackAt(d - half, r), BackAt(d + half, r), BackAt(d * 1.15, r + len)});
    }
  }
  if (h.mohawk) {
    // Seen from behind, the crest is only a narrow strip, at most 2.6 to either side of the
    // middle, that runs from the neck over the crown and rises above the skull by spikeLen.
    hair.Poly({{-2.4, -11}, {-2.6, -24}, {2.6, -24}, {2.4, -11}});
    Path crest = {{-2.6, -26}, {2.6, -26}};
    for (int i = 0; i <= 4; ++i) {
      const double y = -26 - h.spikeLen * (0.7 + 0.3 * std::sin(i * kPi / 4));
      crest.push_back({1.8 - i * 0.9, y});
      crest.push_back({1.2 - i * 0.9, y + h.spikeLen * 0.4});
    }
    hair.Poly({{-2.6, -31}, {2.6, -31}, {2.6, -22}, {-2.6, -22}});
    hair.Poly({{-2.4, kBackSkullY - r0 - h.spikeLen}, {0, kBackSkullY - r0 - h.spikeLen - 1},
               {2.4, kBackSkullY - r0 - h.spikeLen}, {2.6, -24}, {-2.6, -24}});
  }
  if (h.quiff > 0) {
    hair.Disc(0, kBackSkullY - r0 - h.quiff * 0.6, 6.5, h.quiff * 0.7);
  }
  if (h.bunTop > 0 && !h.spaceBuns) {
    hair.Disc(0, kBackSkullY - r0 - h.top - dome - h.bunTop * 0.6, h.bunTop, h.bunTop * 0.85);
  }
  if (h.spaceBuns) {
    const double r = std::max(3.0, h.bunTop);
    // The buns stand side by side in this view, while the profile shows one in front of the other.
    hair.Disc(-6.5, kBackSkullY - r0 + 1, r, r * 0.9);
    hair.Disc(6.5, kBackSkullY - r0 + 1, r, r * 0.9);
  }
  if (h.bunBack > 0) hair.Disc(0, -17.5, h.bunBack, h.bunBack * 0.9);
  if (h.pony == kHighPony || h.pony == kLowPony || h.braid) {
    // The high ponytail starts at -26 and the low one at -15. With their lengths of 18 and 14 in
    // pairs 33 and 19 they end at -8 and -1.
    const double y0 = h.pony == kHighPony ? -26 : -15;
    const double y1 = y0 + h.ponyLen;
    if (h.braid) {
      for (double y = y0; y <= y1; y += 2.2) {
        const double w = 2.4 - 1.1 * (y - y0) / std::max(1.0, h.ponyLen);
        hair.Disc(0, y, w, w * 0.85);
      }
    } else {
      hair.Taper({0, y0}, h.texture >= kCurly ? 3.4 : 2.6, {0, y1}, 0.6);
    }
  }
  if (h.pony == kSidePony) hair.Taper({8.5, -17}, 2.6, {11.0, -17 + h.ponyLen}, 0.6);
  if (h.pigtails) {
    hair.Taper({-9.5, -16}, 2.3, {-11.5, -16 + h.ponyLen}, 0.6);
    hair.Taper({9.5, -16}, 2.3, {11.5, -16 + h.ponyLen}, 0.6);
  }
  if (h.crownBraid) {
    for (double d = -100; d <= 100; d += 14) {
      const Pt q = BackAt(d, r0 + h.top * 0.5);
      hair.Disc(q.x, q.y, 1.8, 1.5);
    }
  }
  hair.Fill(base);
  hair.Rim(h.buzz ? 0.8 : 2.0, 0.8);
  Pen in = hair.Inside();
  const uint32_t line = Shadow(base);
  // Only one of these three patterns is drawn, and curls come first: a shaved style with coily
  // hair, such as 132, gets curls here and no stubble dots, while the profile shows both.
  if (h.texture >= kCurly || h.afro > 0) {
    for (int i = 0; i < 26; ++i) {
      const uint32_t q = Hash(static_cast<uint32_t>(i), 91);
      const double x = HashRange(q, -r0 - h.afro, r0 + h.afro);
      // The curls reach down to the end of long hair, but at least to -12, so that short styles
      // are covered as far as the neck.
      const double y = HashRange(Hash(q), kBackSkullY - r0 - h.top - h.afro, std::max(-12.0, h.drop));
      in.Curve({{x - 0.7, y}, {x, y + 0.7}, {x + 0.7, y}}, 0.4, line);
    }
  } else if (h.buzz || h.shaved) {
    for (int i = 0; i < 60; ++i) {
      const uint32_t q = Hash(static_cast<uint32_t>(i), 93);
      in.Disc(HashRange(q, -r0, r0), HashRange(Hash(q), kBackSkullY - r0, -11), 0.22, 0.22, line);
    }
  } else {
    for (int i = -3; i <= 3; ++i) {
      const double x = i * 2.6;
      in.Curve({{x * 0.4, kBackSkullY - r0 + 1}, {x * 0.9, -20}, {x * 1.1, std::max(-12.0, h.drop - 2)}},
               0.45, line);
    }
  }
  if (h.part == 2) in.Line(0, kBackSkullY - r0 - h.top, 0, -24, 0.5, DeepShadow(base));
  hair.Finish(h.buzz ? 0.9 : kInkWidth);
  AddCombover(c, e, h, base);
  // The strands are spread over the full width of the skull and lie over the finished hair.
  // Without dreads the loop does not run.
  for (int i = 0; i < h.dreads; ++i) {
    const double t = (i + 0.5) / h.dreads;
    const double x = -r0 + 2 * r0 * t;
    // The ends are staggered by up to 1.5 and lie no higher than -10, so even short twists reach
    // the neck.
    const double end = std::max(-10.0, h.drop - 1.5 * std::sin(t * kPi * 3));
    Piece strand(c, e.originX, e.originY);
    strand.Taper({x * 0.9, -21}, h.rows ? 0.9 : 1.3, {x * 1.15, end}, h.rows ? 0.6 : 0.9);
    strand.Fill(base);
    strand.Rim(0.8, 0.4);
    strand.Finish(0.8);
  }
}

void PaintHair(PixelCanvas& c, const AssetEntry& e, int frame) {
  const bool back = frame > 200;
  const int style = back ? frame - 200 : frame;
  // Frames 154 to 200 belong to no style: they count as profile frames above 153 and paint
  // nothing. Frame 201 is style 1 from behind.
  if (style < 1 || style > kStyles) return;
  const HairLook h = LookOf(style);
  if (back) {
    PaintBackView(c, e, h);
  } else {
    PaintProfile(c, e, h);
  }
}

// ---- Beards ------------------------------------------------------------------------------

enum BeardKind { kStubble, kGoatee, kMoustache, kFull, kChinstrap, kSideburns, kSoulPatch,
                 kHandlebar, kHorseshoe, kMuttonChops };

struct BeardLook {
  BeardKind kind = kFull;
  double length = 1;  // how far below the chin a full beard hangs
  bool moustache = true;
  double bush = 0.5;
};

BeardLook BeardOf(int n) {
  BeardLook b;
  static const BeardKind kKinds[] = {kStubble, kGoatee, kMoustache, kFull, kChinstrap,
                                     kSideburns, kSoulPatch, kHandlebar, kHorseshoe, kMuttonChops,
                                     kFull, kGoatee};
  // The twelve kinds repeat, so beards 1, 13 and 25 are the same kind in three rounds. n has to be
  // at least 1, which PaintBeard checks before it calls this.
  b.kind = kKinds[(n - 1) % 12];
  const int cycle = (n - 1) / 12;  // 0, 1, 2: longer and fuller each time round
  // Beard 14 is in the second round: its length is 0.5 + 2.4 plus a hashed 0 to 1.2, so between
  // 2.9 and 4.1. The rounds cannot overlap, as the step of 2.4 is larger than the hashed part.
  b.length = 0.5 + cycle * 2.4 + HashRange(Hash(static_cast<uint32_t>(n), 5), 0, 1.2);
  b.bush = 0.3 + cycle * 0.3;
  b.moustache = b.kind == kFull || b.kind == kGoatee || b.kind == kMoustache ||
                b.kind == kHandlebar || b.kind == kHorseshoe || (b.kind == kStubble);
  // Beards 11 and 23 would otherwise look much like the other full beards of their round. Number
  // 35, the same kind in the third round, keeps its moustache.
  if (n == 11 || n == 23) b.moustache = false;
  return b;
}

void PaintBeard(PixelCanvas& c, const AssetEntry& e, int frame) {
  const Pen pen = JointPen(c, e);
  const uint32_t base = kHair;
  // The back view has to be handled before the range check, which would refuse 100 because there
  // are only 35 beards. All beards share this one view.
  if (frame == 100) {
    // From behind only the beard's edges show beside the jaw.
    pen.Blob({{-8.6, -12.5}, {-7.2, -8.0}, {-5.0, -6.6}, {-6.4, -10.5}}, MixColour(base, Shadow(base), 0.3));
    pen.Blob({{8.6, -12.5}, {7.2, -8.0}, {5.0, -6.6}, {6.4, -10.5}}, MixColour(base, Shadow(base), 0.3));
    return;
  }
  if (frame < 1 || frame > kBeards) return;
  const BeardLook b = BeardOf(frame);
  if (b.kind == kStubble) {
    // Stubble is a stipple over the jaw, the chin and the lip.
    for (int i = 0; i < 140; ++i) {
      // The frame is part of the hash, so the stubble of 1, 13 and 25 differs in the places of its
      // dots though it covers the same area.
      const uint32_t q = Hash(static_cast<uint32_t>(i), static_cast<uint32_t>(frame));
      const double t = HashRange(q, 0, 1);
      const double x = -3.5 + 14.5 * t;
      // The upper limit jumps at t = 0.72: toward the ear the band is narrow, from about -7.6 at t
      // = 0, while in front it reaches up to -13.5 to take in the lip.
      const double lo = -5.4 - 0.8 * std::sin(t * kPi), hi = t > 0.72 ? -13.5 : -10.5 + 4 * (0.72 - t);
      const double y = HashRange(Hash(q), hi, lo);
      if (t > 0.82 && y < -12.9 && y > -11.3) continue;
      pen.Disc(x, y, 0.26, 0.26, 0xB8554D45);
    }
    return;
  }
  Piece beard(c, e.originX, e.originY);
  const double L = b.length, bush = b.bush;
  switch (b.kind) {
    case kFull:
      // The length mostly moves the points at the chin: the front one lies at -5.2 + L, so it ends
      // near -4.7 for the shortest beard and below 0 in the third round. Bush pushes the front
      // edge outward.
      beard.Blob({{-3.4, -15.5}, {-1.0, -11.5}, {3.6, -10.8}, {8.2, -10.4}, {11.4 + bush, -9.6},
                  {11.6 + bush, -7.0 - L * 0.2}, {10.2 + bush * 0.6, -5.2 + L},
                  {7.2, -3.6 + L * 0.8}, {3.0, -4.4 + L * 0.3}, {-1.6, -5.8}, {-4.6 - bush, -10.0}});
      break;
    case kGoatee:
      beard.Blob({{8.0, -10.6}, {11.2 + bush * 0.5, -9.8}, {11.4 + bush, -7.2},
                  {10.4 + bush * 0.5, -5.0 + L * 0.8}, {7.8, -4.4 + L * 0.5}, {7.0, -7.8}});
      break;
    // This kind, the sideburns, the soul patch and the mutton chops use neither length nor bush.
    // Beards 5, 17 and 29 therefore share one outline, and only the strokes inside differ.
    case kChinstrap:
      beard.Blob({{-3.6, -15.5}, {-2.2, -11.0}, {2.0, -6.8}, {7.0, -7.0}, {10.4, -8.6},
                  {11.2, -7.2}, {10.0, -5.0}, {6.5, -4.2}, {1.0, -4.8}, {-4.4, -9.0}});
      break;
    case kSideburns:
      beard.Blob({{-0.6, -19.6}, {1.2, -19.4}, {1.8, -13.2}, {0.6, -12.0}, {-0.8, -13.0}});
      break;
    case kSoulPatch:
      beard.Blob({{9.4, -10.2}, {10.5, -10.2}, {10.2, -8.6}, {9.5, -8.7}});
      break;
    case kMuttonChops:
      beard.Blob({{-0.6, -19.6}, {1.4, -19.4}, {4.8, -13.6}, {6.6, -11.8}, {5.0, -8.6},
                  {1.0, -7.2}, {-2.8, -9.0}, {-2.2, -14.0}});
      break;
    case kHorseshoe:
      beard.Blob({{8.8, -13.6}, {11.4, -13.2}, {11.2, -11.8}, {10.2, -11.9}, {10.1, -8.0 + L * 0.3},
                  {9.0, -6.8 + L * 0.5}, {8.4, -11.4}});
      break;
    // The moustache and the handlebar have no part on the chin; their whole shape comes from the
    // block below.
    default:
      break;
  }
  if (b.moustache || b.kind == kMoustache || b.kind == kHandlebar) {
    // A moustache worn alone is made a little larger than one that is part of a beard.
    const double bigger = b.kind == kMoustache ? 0.6 : 0.0;
    if (b.kind == kHandlebar) {
      beard.Blob({{8.3, -13.2}, {11.6, -13.4}, {11.5, -12.2}, {9.6, -11.9}, {8.0, -11.4},
                  {7.0, -12.8}, {6.6, -14.2}, {7.3, -13.9}});
    } else {
      beard.Blob({{8.0, -13.4}, {10.6, -13.7}, {11.7 + bigger, -12.8}, {11.4 + bigger, -11.8},
                  {9.6, -12.0}, {8.0, -11.3 - bigger}});
    }
  }
  beard.Fill(base);
  beard.Rim(1.4, 0.6);
  Pen in = beard.Inside();
  for (int i = 0; i < 16; ++i) {
    const uint32_t q = Hash(static_cast<uint32_t>(i), static_cast<uint32_t>(frame) + 100);
    // The strokes are scattered over the whole area a beard can take up, and the lower edge moves
    // down with the length so that long beards get strokes at their ends too.
    const double x = HashRange(q, -3, 11.5), y = HashRange(Hash(q), -14, -4 + L);
    in.Line(x, y, x - 0.2, y + 1.1, 0.35, Shadow(base));
  }
  beard.Finish(1.1);
}

}  // namespace

void RegisterHairArt(AssetCatalogue& cat) {
  // The clip has to run up to frame 353 so that the last back view can be reached. The beard clip
  // ends at 100, its single back view, and the frames between 35 and 100 paint nothing.
  RegisterAsset(cat, LimbClip(kHairClip, 200 + kStyles, kLeft, kTop, kRight, kBottom, PaintHair, 0));
  RegisterAsset(cat, LimbClip(kBeardClip, 100, -17, -37, 18, 12, PaintBeard, 0));
}

}  // namespace limb_art
