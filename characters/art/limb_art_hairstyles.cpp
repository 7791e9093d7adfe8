// The looks of the hairstyles: styles up to 102 come in pairs, the odd one the tighter-textured
// version of the even one; styles 103..153 each have their own. Tall or full styles (the ones no
// hat fits over) carry the volume that rules them out; women's styles are the long and styled
// ones, and the styles a minor may not wear are the receding and balding ones.
#include <algorithm>

#include "characters/art/limb_art.h"

namespace limb_art {

namespace {

constexpr int kStyles = 153;

// Styles 1..102 in pairs: what the pair's straight style looks like.
HairLook PairLook(int pair) {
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
      h.top = 2, h.back = 2, h.front = 1.5, h.afro = 6.5, h.texture = kCoily;
      break;
    case 14:  // dreadlocks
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

}  // namespace

// The look of a hairstyle: its pair's look, textured for the odd one, or its own.
HairLook HairLookOf(int style) {
  if (style >= 103) return SingleLook(std::min(style, kStyles));
  const int pair = (std::max(style, 1) + 1) / 2;
  HairLook h = PairLook(pair);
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

}  // namespace limb_art
