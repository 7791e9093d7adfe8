// Hairstyles 1..153 in profile and from behind (frames 200 + n), drawn around the skull every
// head shares.
//
// Styles come in pairs up to 102: the odd style of a pair is the tighter-textured version of the
// even one. Tall or full styles (the ones no hat fits over) carry the volume that rules them out.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "characters/art/limb_art.h"
#include "platform/canvas.h"

namespace limb_art {

namespace {

// Highest style number. PaintHair rejects anything above it, and RegisterHairArt sizes the clip
// from it, so the two stay in step when a style is added.
constexpr int kStyles = 153;
// The box the hair is painted in, around the neck joint: long hair reaches down the back.
constexpr double kLeft = -31, kTop = -54, kRight = 27, kBottom = 42;

// A point on a circle around the profile skull, `deg` degrees from the crown toward the face.
Pt SkullAt(double deg, double r) {
  // Sine gives x and minus cosine gives y, because y grows downward. So 0 degrees is straight up
  // at the crown, 90 is toward the face, and -90 is the back of the head.
  const double a = deg * std::numbers::pi / 180;
  return {kSkullX + r * std::sin(a), kSkullY - r * std::cos(a)};
}

// The same around the back view's skull, + toward the figure's right.
Pt BackAt(double deg, double r) {
  // The vertical radius is 0.6 longer than the horizontal one, which makes the skull slightly
  // taller than wide: at 0 degrees the point is r + 0.6 above the centre, at 90 it is r to the
  // right.
  const double a = deg * std::numbers::pi / 180;
  return {kBackSkullX + r * std::sin(a), kBackSkullY - (r + 0.6) * std::cos(a)};
}

// The hair's thickness over the skull at an angle (profile).
double Thickness(const HairLook& h, double deg) {
  // Thick hair is squeezed to 0.4 at the nape, while hair already thinner than that keeps its own
  // thickness.
  const double nape = std::min(h.back, 0.4);
  // Blends from the top thickness at the crown to the front thickness at the hairline, then holds
  // it. With top 3, front 1 and hairline 50, an angle of 25 gives 2. The floor of 1 keeps a
  // hairline at or below zero from dividing by zero or flipping the blend.
  if (deg >= 0) return h.top + (h.front - h.top) * std::clamp(deg / std::max(1.0, h.hairline), 0.0, 1.0);
  // The back of the skull bulges a little before the hair tucks in at the nape.
  const double bulge = 0.35 * h.back * std::exp(-std::pow((deg + 105) / 25, 2));
  // Blends from top to back thickness over 100 degrees. At -100 this and the line below both give
  // the back thickness plus the bulge, so the outline has no step there.
  if (deg >= -100) return h.top + (h.back - h.top) * (-deg / 100) + bulge;
  // From -100 to -150 the thickness shrinks to the nape value. With back 2, the angle -125 gives
  // 1.2 plus a bulge of about 0.37.
  return h.back + (nape - h.back) * std::clamp((-deg - 100) / 50, 0.0, 1.0) + bulge;
}

// The bumps a textured outline carries at an angle.
double Bumps(const HairLook& h, double deg) {
  // Waves swing both in and out by 0.25 over a 40 degree period. Curls and coils take the absolute
  // sine, so their lobes, 18 and 11 degrees wide, only push the outline outward and never cut into
  // the hair.
  switch (h.texture) {
    case kWavy:
      return 0.25 * std::sin(deg * std::numbers::pi / 20);
    case kCurly:
      return 0.55 * std::fabs(std::sin(deg * std::numbers::pi / 18));
    case kCoily:
      return 0.7 * std::fabs(std::sin(deg * std::numbers::pi / 11));
    default:
      return 0;
  }
}

// Tips of long hair along its end, from the back edge to the front edge.
void AddTips(Path& p, const HairLook& h, Pt from, Pt to, uint32_t seed) {
  // Splits the edge into n parts and adds the n - 1 points between them: 4 normally, 6 for curly
  // hair. The two end points are not added here, so the caller has to put them in the path itself.
  // The comparison depends on the order of the texture values.
  const int n = h.texture >= kCurly ? 7 : 5;
  for (int i = 1; i < n; ++i) {
    const double t = static_cast<double>(i) / n;
    // The jitter depends on nothing but the seed and the index, so a style gets the same tips each
    // time it is painted.
    const double j = HashRange(Hash(seed, static_cast<uint32_t>(i)), -0.4, 0.4);
    const double along = from.y + (to.y - from.y) * t;
    // Ends alternate between a point reaching down and a notch between two locks.
    const double lift = (i % 2 == 0) ? -0.8 - j : (h.texture >= kCurly ? 1.8 : 1.4) + j;
    // Subtracting the lift moves even points down and odd points up. With the jitter between -0.4
    // and 0.4, tips hang 0.4 to 1.2 below the edge, and notches rise 1.0 to 1.8 above it, or 1.4
    // to 2.2 for curly hair.
    p.push_back({from.x + (to.x - from.x) * t + j * 0.5, along - lift});
  }
}

// ---- Profile view ------------------------------------------------------------------------

// The hair mass on the skull, with its fringe and the hair hanging behind.
void AddCap(Piece& p, const HairLook& h) {
  // This look keeps a band round the back and side of the head and leaves the top bare. The
  // outline runs down the back from -55 to -150 degrees, then returns by fixed points past the
  // ear. The early return means that fringe and hanging hair are not drawn for it.
  if (h.bald == 2) {
    Path cap;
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
  // The path and its weights run in parallel: whatever adds a point to one must add a value to the
  // other, and both are smoothed with the same subdivision at the end, so each outline point keeps
  // its own line weight.
  Path cap;
  std::vector<double> weight;
  // A receding temple pulls the start of the hair back by 12 degrees per unit: hairline 50 with
  // temple 1 starts at 38.
  const double front = h.hairline - h.temple * 12;
  // The dome peaks at -35 degrees. Its squared cosine falls to zero at exactly 40 and -110, the
  // limits tested in the loop below, so the tower joins the rest of the outline without a step.
  // Changing a limit means changing the 35 and the 150 as well.
  const double dome = h.dome;
  for (double d = front; d >= -150; d -= 4) {
    double r = kSkullR + Thickness(h, d) + Bumps(h, d);
    // A dome lifts the crown into a rounded tower.
    if (dome > 0 && d < 40 && d > -110) r += dome * std::pow(std::cos((d + 35) * std::numbers::pi / 150), 2);
    cap.push_back(SkullAt(d, r));
    weight.push_back(1);
  }
  // This has to run before the side hairline is appended, so that it moves points of the outer
  // edge alone.
  if (h.flat > 0) {
    // A flat-top is squared off: the top line runs level from front to back.
    for (Pt& q : cap) {
      // Points higher than 2 units below the bare crown are set to one level, whatever thickness
      // they had. Their x stays, which gives the square corners.
      if (q.y < kSkullY - kSkullR + 2) q.y = kSkullY - kSkullR - h.flat;
    }
  }
  // The side hairline, from the nape back up to the forehead, around the ear; against the skin
  // it is a fine line, not the hair's outline.
  Path side;
  // Hair over the ear takes a short slanting edge. Otherwise the edge climbs behind the ear,
  // passes over it, and dips again in front for the sideburn.
  if (h.coverEar) {
    side = {{-5.6, -10.8}, {-2.4, -12.6}, {0.4, -15.2}, {1.8, -20.0}};
  } else {
    // The lower end of the sideburn. A shaved side stops 2.7 units higher.
    const double burn = h.shaved ? -19.5 : -16.8;
    side = {{-6.0, -12.6}, {-5.6, -16.4}, {-5.0, -20.6}, {-2.6, -22.2},
            {-0.4, -21.0}, {-0.4, burn},  {1.0, burn},   {1.6, -20.6}};
  }
  // The hairline ends at the same angle as the first outline point but 0.6 inside the skull, so
  // the closing edge is a short step across the hair's thickness.
  const Pt line = SkullAt(front, kSkullR - 0.6);
  // The temple also moves this corner back and up by 2.5 per unit: temple 1 takes it from (3.4,
  // -23.2) to (0.9, -25.7).
  side.push_back({3.4 - h.temple * 2.5, -23.2 - h.temple * 2.5});
  side.push_back({(line.x + 3.4) / 2 + 0.4, (line.y - 23.2) / 2 - 0.5});
  side.push_back(line);
  for (const Pt& q : side) {
    cap.push_back(q);
    // One weight per side point, matching the ones pushed for the outer edge. The lighter value
    // gives the fine line against the skin; hair lying over the ear needs a stronger edge.
    weight.push_back(h.coverEar ? 0.8 : 0.4);
  }
  p.Poly(Smooth(cap, true, 3), SmoothValues(weight, 3));
  if (h.fringe > 0) {
    // The fringe value sets how low the ends reach: 0.5 gives y -24.7 and 1 gives -21.9. Sweep
    // pushes the ends toward the face.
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
  // The drop is the height at which long hair ends, and larger values are lower. At -9 or less
  // nothing hangs below the cap; the texture and back view code use the same threshold.
  if (h.drop > -9) {
    const double d = h.drop, s = h.spread;
    const double wave = h.texture == kWavy ? 0.8 : h.texture >= kCurly ? 1.4 : 0;
    const double frontX = h.coverEar ? -2.6 : -5.0;
    Path back = {SkullAt(-70, kSkullR + h.back),
                 SkullAt(-108, kSkullR + h.back + 0.4 + s * 0.4),
                 {-11.6 - s * 0.6, -12.5},
                 {-12.2 - s - wave * 0.5, (-12 + d) / 2},
                 {-11.6 - s * 1.1 + wave * 0.4, d - 2.5},
                 {-10.8 - s, d}};
    AddTips(back, h, {-10.8 - s, d}, {frontX - 1.0, d - 1.0}, static_cast<uint32_t>(d * 7));
    back.push_back({frontX - 1.0, d - 1.0});
    // The front edge bends at neck height however long the hair is. With a drop of 20 the midpoint
    // would be at 5, but it is held at -9, and the edge runs from there to the ends.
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
      // The half step centres the spikes in equal slots between the hairline and the back of the
      // head.
      const double t = (i + 0.5) / h.spikes;
      const double d = from + (to - from) * t;
      // The base sits 0.4 inside the hair surface, so no gap shows between spike and cap.
      const double r = kSkullR + Thickness(h, d) - 0.4;
      // Length follows a half sine, from about 0.75 of the nominal length at the ends of the row
      // to 1.25 in the middle.
      const double len = h.spikeLen * (0.75 + 0.5 * std::sin(t * std::numbers::pi));
      // Half the base width in degrees. Five spikes get 12 each way; ten would get 6 and are
      // raised to 7, so that a dense row still overlaps at the base.
      const double half = std::max(7.0, 60.0 / h.spikes);
      // Spikes lean back a little, as if swept by a hand.
      p.Poly({SkullAt(d - half, r), SkullAt(d + half, r), SkullAt(d - 12, r + len)});
    }
  }
  if (h.mohawk) {
    // The outline runs along the skull from 55 to -110 degrees, then back in reverse order along
    // the tips, which closes it. Each return step adds a tip and a notch at 45 percent of its
    // length.
    Path crest;
    const int n = 7;
    for (int i = 0; i <= n; ++i) {
      const double d = 55 - 165.0 * i / n;
      crest.push_back(SkullAt(d + 6, kSkullR + 0.2));
    }
    for (int i = n; i >= 0; --i) {
      const double d = 55 - 165.0 * i / n;
      const double len = h.spikeLen * (0.55 + 0.45 * std::sin((i + 0.5) * std::numbers::pi / (n + 1)));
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
    for (double d = 60; d >= -165; d -= 5) {
      // The bump has a 10 degree period and the loop steps by 5, so the points alternate between 0
      // and 0.8. A step of 10 would hit nothing but the zeros and leave a smooth ball.
      const double bump = 0.8 * std::fabs(std::sin(d * std::numbers::pi / 10));
      ball.push_back({kSkullX - 2.2 + (r + bump) * std::sin(d * std::numbers::pi / 180),
                      kSkullY - 2.5 - (r + bump) * std::cos(d * std::numbers::pi / 180)});
    }
    ball.push_back({-4.0, -12.0});
    ball.push_back({-1.0, -21.5});
    ball.push_back({3.0, -24.0});
    p.Poly(ball);
  }
  // Space buns reuse the top bun's size as their own, so the single bun must be skipped when they
  // are set.
  if (h.bunTop > 0 && !h.spaceBuns) {
    // The centre stands 0.7 of a radius above the hair, so the bun's lower part sinks into the
    // mass and joins it.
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
    // A high tail wins over pigtails, and pigtails over the rest. PaintProfile repeats this choice
    // to place the band, so both must change together or the band leaves the tail.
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
      // A bead on each third point of the smoothed curve, shrinking from radius 2.4 at the tie to
      // about 1.2 at the end.
      for (size_t i = 0; i < s.size(); i += 3) {
        const double t = static_cast<double>(i) / (s.size() - 1);
        const double w = 2.4 - 1.2 * t;
        p.Disc(s[i].x, s[i].y, w, w * 0.85);
      }
    } else {
      const Path s = Smooth(tail, false, 6);
      // A tail is thick at the tie and tapers to a point.
      Path left, right;
      for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / (s.size() - 1);
        // Half the tail's width at this point: straight hair goes from 2.9 at the tie to 0.95 at
        // the end, curly hair from 3.7 to 1.15.
        const double w = (h.texture >= kCurly ? 3.4 : 2.6) * (1 - 0.75 * t) + 0.3;
        // The direction is taken from the neighbours on both sides; at either end the point itself
        // stands in for the missing one.
        const Pt a = s[i == 0 ? 0 : i - 1], b = s[std::min(i + 1, s.size() - 1)];
        // The tiny floor prevents a division by zero when the two neighbours coincide.
        const double dx = b.x - a.x, dy = b.y - a.y, l = std::max(1e-6, std::hypot(dx, dy));
        left.push_back({s[i].x - dy / l * w, s[i].y + dx / l * w});
        right.push_back({s[i].x + dy / l * w, s[i].y - dx / l * w});
      }
      // Down one side and back up the other, so the outline does not cross itself at the tip.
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
  if (h.buzz || h.shaved) {
    for (int i = 0; i < 70; ++i) {
      // Positions are hashed from the index with a fixed salt, so the stubble does not shift
      // between paintings.
      const uint32_t q = Hash(static_cast<uint32_t>(i), 31);
      const double d = HashRange(q, -150, h.hairline);
      const Pt a = SkullAt(d, kSkullR + HashRange(Hash(q), -2.5, 0.3));
      in.Disc(a.x, a.y, 0.22, 0.22, line);
    }
  }
  // Curly hair and afros get small curls, other hair gets combed strands, and a straight buzz cut
  // keeps just the stubble drawn above.
  if (h.texture >= kCurly || h.afro > 0) {
    const int n = h.afro > 0 ? 40 : 22;
    for (int i = 0; i < n; ++i) {
      const uint32_t q = Hash(static_cast<uint32_t>(i), 57);
      const double d = HashRange(q, -160, 60);
      const double r = HashRange(Hash(q), kSkullR - 2, kSkullR + std::max({h.top, h.afro, 3.0}) + 4);
      const Pt a = SkullAt(d, r);
      const double cr = h.texture == kCoily || h.afro > 0 ? 0.55 : 0.8;
      in.Curve({{a.x - cr, a.y}, {a.x, a.y + cr}, {a.x + cr, a.y}}, 0.4, line);
    }
    // The drop test sits in the loop condition, so short hair draws no curls here.
    for (int i = 0; i < 14 && h.drop > -9; ++i) {
      const uint32_t q = Hash(static_cast<uint32_t>(i), 58);
      const Pt a = {HashRange(q, -13.0 - h.spread, -3.0), HashRange(Hash(q), -10.0, h.drop - 2)};
      in.Curve({{a.x - 0.8, a.y}, {a.x, a.y + 0.8}, {a.x + 0.8, a.y}}, 0.4, line);
    }
  } else if (!h.buzz) {
    const int n = h.slick ? 9 : 7;
    for (int i = 0; i < n; ++i) {
      const double t = (i + 0.5) / n;
      // Spreads the strands from 10 degrees behind the hairline back to -130. With hairline 50 and
      // 7 strands, the middle one lies at -45. Each begins inside the skull ahead of that angle
      // and sweeps back toward the surface.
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
  // Value 1 is the parting seen in profile; value 2 is drawn by the back view alone.
  if (h.part == 1) in.Curve({SkullAt(20, kSkullR + h.top), crown}, 0.5, deep);
  if (h.rows) {
    for (int i = 0; i < 4; ++i) {
      // The offset is scaled down to a fifth at the hairline, so the rows start close together,
      // 0.36 to 1.68 under the skull line, and spread to between 1.8 and 8.4 at the back.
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
    // Roots are spread from behind the crown to the nape and start 1.5 inside the skull.
    const Pt root = SkullAt(-45 - 100 * t, kSkullR - 1.5);
    // A strand is at least 4 long even when the drop lies above its root, and the sine staggers
    // the ends by up to 2 units.
    const double end = std::max(root.y + 4, h.drop - 2 * std::sin(t * std::numbers::pi * 3));
    const double x = root.x - 1.0 - 2.0 * std::sin(t * std::numbers::pi) + (h.coverEar ? 1.5 * t : 0);
    Piece strand(c, e.originX, e.originY);
    strand.Taper(root, h.rows ? 0.9 : 1.3, {x, end}, h.rows ? 0.6 : 0.9);
    strand.Fill(base);
    strand.Rim(0.8, 0.4);
    Pen in = strand.Inside();
    for (double y = root.y + 2; y < end - 0.5; y += h.rows ? 1.2 : 1.8) {
      const double u = (y - root.y) / std::max(1.0, end - root.y);
      // Follows the strand's slant, so the cross marks stay centred on it all the way down.
      const double cx = root.x + (x - root.x) * u;
      in.Line(cx - 1.2, y, cx + 1.2, y + 0.6, 0.3, Shadow(base));
    }
    strand.Finish(0.8);
  }
}

// The strands a comb-over lays across a bald top.
void AddCombover(PixelCanvas& c, const AssetEntry& e, const HairLook& h, uint32_t base) {
  if (!h.combover) return;
  const Pen pen = JointPen(c, e);
  // Each lock starts a little further forward than the one before and ends further back: the first
  // reaches 42 degrees, the last 21. They fan over the scalp instead of lying on one line.
  for (int i = 0; i < 4; ++i) {
    pen.Brush({SkullAt(-50 + i * 3, kSkullR + 0.5), SkullAt(-5 + i * 4, kSkullR + 0.9 - i * 0.2),
               SkullAt(42 - i * 7, kSkullR - 0.2)},
              0.9, 0.4, base);
    pen.Curve({SkullAt(-50 + i * 3, kSkullR + 0.3), SkullAt(-5 + i * 4, kSkullR + 0.6 - i * 0.2),
               SkullAt(42 - i * 7, kSkullR - 0.4)},
              0.3, Shadow(base));
  }
}

// Paints a hairstyle seen in profile.
void PaintProfile(PixelCanvas& c, const AssetEntry& e, const HairLook& h) {
  const uint32_t base = kHair;
  if (h.shaved) {
    // The shaved sides: a shadow of stubble on the scalp, below the hair itself.
    const Pen pen = JointPen(c, e);
    // Traces the skull just inside its edge, then returns round the ear. It is painted before the
    // hair, so the hair covers its upper part.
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
  // In profile the strands go down before the hair mass, which then covers their roots. The back
  // view does the opposite and lays them on top.
  AddStrands(c, e, h, kHair);
  Piece hair(c, e.originX, e.originY);
  // A mohawk has no cap: its crest is the whole hair shape.
  if (h.mohawk) {
    AddFeatures(hair, h);
  } else {
    AddCap(hair, h);
    AddFeatures(hair, h);
  }
  // Cap, fringe, buns and tails were gathered in one piece first, so they share one fill, rim and
  // outline. A shape added after this point would miss the fill.
  hair.Fill(base);
  hair.Rim(h.buzz ? 0.8 : 2.0, 0.8);
  AddTexture(hair, h, base);
  hair.Finish(h.buzz ? 0.9 : kInkWidth);
  // Painted after the outline is finished, so the locks lie across it.
  AddCombover(c, e, h, base);
  if (h.pony != kNoPony || h.pigtails) {
    // Must give the same angle as the tail in AddFeatures.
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
  // Both sides mirror each other, and the back thickness is reached at 100 degrees and held from
  // there.
  const double a = std::fabs(deg);
  return h.top + (h.back - h.top) * std::clamp(a / 100, 0.0, 1.0);
}

// Paints a hairstyle seen from behind.
void PaintBackView(PixelCanvas& c, const AssetEntry& e, const HairLook& h) {
  const uint32_t base = kHair;
  const Pen pen = JointPen(c, e);
  const double r0 = kBackSkullR;
  // From behind, a mohawk shows stubble on both sides even when the style is not marked as shaved.
  if (h.shaved || h.mohawk) {
    Path side;
    for (double d = -115; d <= 115; d += 10) side.push_back(BackAt(d, r0 - 0.2));
    side.push_back({6.0, -11});
    side.push_back({-6.0, -11});
    pen.Poly(Smooth(side, true, 3), 0x50706A60);
  }
  Piece hair(c, e.originX, e.originY);
  const double dome = h.dome;
  // The base shapes exclude one another in this order: afro, bald crown, then the ordinary cap. A
  // mohawk without either of the first two gets none here and is built further down.
  if (h.afro > 0) {
    Path ball;
    for (double d = 0; d < 360; d += 5) {
      // As in profile, the 5 degree step alternates between the valleys and peaks of the bumps.
      const double bump = 0.8 * std::fabs(std::sin(d * std::numbers::pi / 10));
      const double r = r0 + h.afro + bump;
      ball.push_back({r * std::sin(d * std::numbers::pi / 180), kBackSkullY - 3 - r * std::cos(d * std::numbers::pi / 180)});
    }
    hair.Poly(ball);
  } else if (h.bald == 2) {
    Path ring;
    // Runs from the right side under the head, through 180, to the left side. The fixed points
    // then cross back below the crown, which stays bare. One thickness, taken behind the head,
    // serves the whole ring.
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
      // From behind, the dome is centred on the crown and its squared cosine reaches zero at 90
      // degrees either way, so it blends into the sides.
      if (dome > 0 && std::fabs(d) < 90) r += dome * std::pow(std::cos(d * std::numbers::pi / 180), 2);
      Pt q = BackAt(d, r);
      // Levels the points within 60 degrees of the crown, overriding thickness and dome.
      if (h.flat > 0 && std::fabs(d) < 60) q.y = kBackSkullY - r0 - h.flat;
      cap.push_back(q);
    }
    // Closes the cap from right to left: straight down over the ears, or in behind them to a
    // narrower nape.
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
  if (h.drop > -9 && h.afro == 0) {
    const double d = h.drop, s = h.spread;
    Path drape = {BackAt(-80, r0 + h.back), {-r0 - s - 0.5, (kBackSkullY + d) / 2 - 3},
                  {-r0 - s * 1.1, d}};
    AddTips(drape, h, {-r0 - s * 1.1, d}, {r0 + s * 1.1, d}, static_cast<uint32_t>(d * 5));
    drape.push_back({r0 + s * 1.1, d});
    drape.push_back({r0 + s + 0.5, (kBackSkullY + d) / 2 - 3});
    drape.push_back(BackAt(80, r0 + h.back));
    hair.Blob(drape);
  }
  if (h.spikes > 0) {
    for (int i = 0; i < h.spikes; ++i) {
      // Five spikes stand at -64, -32, 0, 32 and 64 degrees. The tips use 1.15 times the angle, so
      // the outer ones splay away from the crown.
      const double d = -80 + 160.0 * (i + 0.5) / h.spikes;
      const double r = r0 + BackThickness(h, d) - 0.4;
      const double len = h.spikeLen * (0.7 + 0.5 * std::cos(d * std::numbers::pi / 180));
      const double half = std::max(7.0, 70.0 / h.spikes);
      hair.Poly({BackAt(d - half, r), BackAt(d + half, r), BackAt(d * 1.15, r + len)});
    }
  }
  if (h.mohawk) {
    hair.Poly({{-2.4, -11}, {-2.6, -24}, {2.6, -24}, {2.4, -11}});
    Path crest = {{-2.6, -26}, {2.6, -26}};
    for (int i = 0; i <= 4; ++i) {
      const double y = -26 - h.spikeLen * (0.7 + 0.3 * std::sin(i * std::numbers::pi / 4));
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
    hair.Disc(-6.5, kBackSkullY - r0 + 1, r, r * 0.9);
    hair.Disc(6.5, kBackSkullY - r0 + 1, r, r * 0.9);
  }
  if (h.bunBack > 0) hair.Disc(0, -17.5, h.bunBack, h.bunBack * 0.9);
  // A braid is drawn even without a high or low tail, and then starts at the low tail's height.
  if (h.pony == kHighPony || h.pony == kLowPony || h.braid) {
    const double y0 = h.pony == kHighPony ? -26 : -15;
    const double y1 = y0 + h.ponyLen;
    if (h.braid) {
      for (double y = y0; y <= y1; y += 2.2) {
        // Beads shrink from 2.4 to about 1.3 down the braid; the floor of 1 guards against a zero
        // length.
        const double w = 2.4 - 1.1 * (y - y0) / std::max(1.0, h.ponyLen);
        hair.Disc(0, y, w, w * 0.85);
      }
    } else {
      hair.Taper({0, y0}, h.texture >= kCurly ? 3.4 : 2.6, {0, y1}, 0.6);
    }
  }
  if (h.pony == kSidePony) hair.Taper({8.5, -17}, 2.6, {11.0, -17 + h.ponyLen}, 0.6);
  // Both pigtails show from behind, mirrored and leaning outward, while the profile draws just the
  // near one.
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
  // Curls take precedence over stubble here, whereas the profile can draw both on a shaved curly
  // style.
  if (h.texture >= kCurly || h.afro > 0) {
    for (int i = 0; i < 26; ++i) {
      const uint32_t q = Hash(static_cast<uint32_t>(i), 91);
      const double x = HashRange(q, -r0 - h.afro, r0 + h.afro);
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
      // The seven strands fan out from the crown: the outermost starts at x 3.12 and ends at 8.58.
      in.Curve({{x * 0.4, kBackSkullY - r0 + 1}, {x * 0.9, -20}, {x * 1.1, std::max(-12.0, h.drop - 2)}},
               0.45, line);
    }
  }
  if (h.part == 2) in.Line(0, kBackSkullY - r0 - h.top, 0, -24, 0.5, DeepShadow(base));
  hair.Finish(h.buzz ? 0.9 : kInkWidth);
  AddCombover(c, e, h, base);
  // With no dreads the loop does nothing. Strands are evenly spaced across the head and lean
  // outward, from 0.9 to 1.15 of their x, and they end no higher than -10, so each is at least 11
  // long.
  for (int i = 0; i < h.dreads; ++i) {
    const double t = (i + 0.5) / h.dreads;
    const double x = -r0 + 2 * r0 * t;
    const double end = std::max(-10.0, h.drop - 1.5 * std::sin(t * std::numbers::pi * 3));
    Piece strand(c, e.originX, e.originY);
    strand.Taper({x * 0.9, -21}, h.rows ? 0.9 : 1.3, {x * 1.15, end}, h.rows ? 0.6 : 0.9);
    strand.Fill(base);
    strand.Rim(0.8, 0.4);
    strand.Finish(0.8);
  }
}

// Paints a frame of the hairstyle clip: n in profile, 200 + n from behind.
void PaintHair(PixelCanvas& c, const AssetEntry& e, int frame) {
  // Frame 201 is style 1 from behind. Frame 200 itself counts as a profile and is rejected below,
  // as are 154 to 199, so the gap between the two ranges draws nothing.
  const bool back = frame > 200;
  const int style = back ? frame - 200 : frame;
  if (style < 1 || style > kStyles) return;
  const HairLook h = HairLookOf(style);
  if (back) {
    PaintBackView(c, e, h);
  } else {
    PaintProfile(c, e, h);
  }
}

}  // namespace

// Registers the shared hairstyle clip.
void RegisterHairArt(AssetCatalogue& cat) {
  // The last frame is 353, the back view of style 153. The offset of 200 must match the one in
  // PaintHair.
  RegisterAsset(cat, LimbClip(kHairClip, 200 + kStyles, kLeft, kTop, kRight, kBottom, PaintHair, 0));
}

}  // namespace limb_art
