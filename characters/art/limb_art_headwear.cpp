// Headwear 1..30 in profile and from behind (frames 100 + n), sitting on the skull every head
// shares: hats and helmets, and the smaller things worn on the head (glasses, an eyepatch, a
// cigarette, earrings). Headwear the costume tints is painted in light cloth; the rest carries
// its own colours.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "characters/art/limb_art.h"
#include "platform/canvas.h"

namespace limb_art {

namespace {

// Also the bound PaintHeadwear checks for both views. It has to stay below 100, because back views
// start at frame 101 and a profile numbered that high would be taken for one.
constexpr int kHeadwear = 30;
// Units are the head's own, with the joint at 0,0 and y growing downward, so shapes above the neck
// have negative y. The box is taller than the one heads are painted in (-56 against -37) to hold
// tall hats such as number 17, which reaches about y = -45.
constexpr double kLeft = -30, kTop = -56, kRight = 24, kBottom = 14;
// These repeat the eye and ear positions used to paint the heads and must change with them. The
// eye is that of a face with no forward shift: heads hang this clip at offset 0, while their own
// eye moves by 0.7 of faceDx, at most 0.49 either way.
constexpr double kEyeX = 6.9, kEyeY = -18.6, kEarX = -2.6, kEarY = -17.8;
// The top byte is opacity. kLens has 0x60, 96 of 255 or about 38%, so the eye shows through it,
// while kDarkLens has 0xF0, about 94%, and nearly hides it.
constexpr uint32_t kNavy = 0xFF283042, kBlack = 0xFF222226, kSilver = 0xFFE2E5E8,
                   kGoldOwn = 0xFFE8C048, kLens = 0x609AC8E6, kDarkLens = 0xF0202428,
                   kOlive = 0xFF6A6E44, kMetal = 0xFFDADDE2, kBrown = 0xFF8A5A34,
                   kYellow = 0xFFF2C230, kRed = 0xFFD84058, kGrey = 0xFF5A5E66;

// A point on a circle around the profile skull, `deg` degrees from the crown toward the face.
Pt At(double deg, double r) {
  // The cosine is subtracted because y grows downward. At 0 degrees the point is r straight above
  // the skull's centre, at 90 it is r in front of it, at -90 r behind, and beyond 90 either way it
  // drops below the centre.
  const double a = deg * std::numbers::pi / 180;
  return {kSkullX + r * std::sin(a), kSkullY - r * std::cos(a)};
}
// The same around the back view's skull, + toward the figure's right.
Pt BackAt(double deg, double r) {
  const double a = deg * std::numbers::pi / 180;
  // The extra 0.6 applies to the height only, matching the back of the head, which is drawn 0.6
  // taller than it is wide. Without it a hat would sit closer at the crown than at the sides.
  return {kBackSkullX + r * std::sin(a), kBackSkullY - (r + 0.6) * std::cos(a)};
}

// An arc of points round the skull from one angle to another.
Path Arc(double from, double to, double r, bool back = false) {
  Path p;
  // One step for about every 6 degrees, rounded down, and at least 2. From -20 to 20 gives 40 / 6
  // = 6 steps, so 7 points. The angle may also run downward, as from 58 to -160; fabs keeps the
  // count positive.
  const int n = std::max(2, static_cast<int>(std::fabs(to - from) / 6));
  // Running to n inclusive puts a point exactly on both end angles, which Dome and BackDome rely
  // on when they hang the band from the arc's ends.
  for (int i = 0; i <= n; ++i) {
    const double d = from + (to - from) * i / n;
    p.push_back(back ? BackAt(d, r) : At(d, r));
  }
  return p;
}

// A dome over the skull down to a band line running from the front to the back.
Path Dome(double front, double back, double r, double frontY, double backY) {
  Path p = Arc(front, back, r);
  // The arc ends at the back, so the rear corner is added first and the front one after it; the
  // other way round the outline would cross itself. The front corner is read from p.front(), which
  // the first push_back leaves unchanged.
  p.push_back({p.back().x + 0.3, backY});
  p.push_back({p.front().x - 0.2, frontY});
  return p;
}

// The same from behind, down to a level band.
Path BackDome(double r, double bandY) {
  // The arc goes 10 degrees past the widest point on each side, so the dome starts to turn in
  // before it drops straight to the band. It ends on the + side, hence that lower corner comes
  // first.
  Path p = Arc(-100, 100, r, true);
  p.push_back({p.back().x, bandY});
  p.push_back({p.front().x, bandY});
  return p;
}

// Paints one shape as an inked piece.
void Shape(PixelCanvas& c, const AssetEntry& e, const Path& p, uint32_t colour, bool smooth = true,
           double ink = kInkWidth, double rim = 1.8) {
  Piece piece(c, e.originX, e.originY);
  // Blob rounds the outline, while Poly keeps straight edges and corners. Bands, cuffs and the
  // back view's crown pass false for that reason.
  if (smooth) {
    piece.Blob(p);
  } else {
    piece.Poly(p);
  }
  piece.Fill(colour);
  // A rim of 0 leaves the shape flat, as on the narrow cap band and the knot of the bow. Rim comes
  // after Fill and before the ink, the order the other pieces here follow too.
  if (rim > 0) piece.Rim(rim, 0.8);
  piece.Finish(ink);
}

// A cap's brim or a helmet's peak sticking out at the front.
void Brim(PixelCanvas& c, const AssetEntry& e, double x0, double y0, double len, double drop,
          uint32_t colour) {
  // The outline begins 1 unit behind x0 so that it overlaps the hat and leaves no gap. For the
  // baseball cap (x0 8.6, y0 -25.2, len 8.6, drop 1.6) it starts at x = 7.6 and its tip ends near
  // x = 17.5, between y = -24.0 and -22.9.
  Shape(c, e, {{x0 - 1, y0 - 0.6}, {x0 + len * 0.5, y0 - 0.5}, {x0 + len, y0 + drop - 0.4},
               {x0 + len + 0.3, y0 + drop + 0.7}, {x0 + len * 0.5, y0 + 1.0}, {x0 - 1, y0 + 1.2}},
        colour, true, 1.2, 0.8);
}

// An eye-level strap or arm running back round the head.
void Strap(PixelCanvas& c, const AssetEntry& e, const Path& p, double w, uint32_t colour) {
  Piece s(c, e.originX, e.originY);
  // The path is an open line given width w, not an outline. There is no rim, and the ink is thin
  // so that it doesn't swallow a strap only 0.6 or 0.7 wide.
  s.Stroke(p, w);
  s.Fill(colour);
  s.Finish(0.8);
}

// Paints headwear n seen in profile.
void PaintProfile(PixelCanvas& c, const AssetEntry& e, int n) {
  // This pen marks the canvas directly and adds no ink edge, so anything it draws must come after
  // the piece it lies on. Pens from Inside() belong to their piece and are used before that
  // piece's Finish.
  const Pen pen = JointPen(c, e);
  switch (n) {
    case 1: {  // a hood, up
      Piece hood(c, e.originX, e.originY);
      // The arc runs from the forehead over the crown and down behind the neck. The added points
      // go on to the shoulders and then climb along the edge of the face back to the arc's start,
      // which leaves the face open.
      Path p = Arc(58, -160, kSkullR + 3.4);
      p.push_back({-9.5, 2});
      p.push_back({-2, 3});
      p.push_back({4.5, -4});
      p.push_back({6.8, -12});
      p.push_back({6.0, -21});
      p.push_back({8.8, -28.5});
      hood.Blob(p);
      hood.Fill(0xFF8E9197);
      hood.Rim(2.4, 1.0);
      Pen in = hood.Inside();
      // A wide shadow just along the opening gives the cloth depth where it frames the face.
      in.Curve({{8.6, -29}, {5.4, -21}, {6.4, -12}, {4.2, -4.5}}, 1.6, Shadow(0xFF8E9197));
      in.Curve({{-6, -30}, {-10, -18}, {-8, -4}}, 0.5, Shadow(0xFF8E9197));
      hood.Finish();
      break;
    }
    case 2:
    case 5: {  // a baseball cap; the patrol cap carries a badge
      // Crown first, brim second, so the brim's root lies over the front of the crown. The band
      // line slopes from -25.4 at the front to -20.8 at the back.
      Shape(c, e, Dome(62, -100, kSkullR + 2.0, -25.4, -20.8), kCloth);
      Brim(c, e, 8.6, -25.2, 8.6, 1.6, kCloth);
      const Pt top = At(-15, kSkullR + 2.0);
      pen.Disc(top.x, top.y, 0.9, 0.6, Shadow(kCloth));
      pen.Curve({At(40, kSkullR + 1.6), At(-10, kSkullR + 2.1), At(-70, kSkullR + 1.6)}, 0.4,
                Shadow(kCloth));
      if (n == 5) {
        // The dark disc is 0.5 larger in radius than the gold one over it, which leaves an even
        // inked edge round the badge. The officer's cap below does the same with its silver one.
        pen.Disc(5.5, -28.0, 1.8, 1.8, kInk);
        pen.Disc(5.5, -28.0, 1.3, 1.3, kGoldOwn);
      }
      break;
    }
    case 3: {  // an officer's peaked cap
      Shape(c, e, {{-12.6, -20.6}, {-13.8, -29.0}, {-9.0, -34.6}, {4.0, -36.2}, {12.8, -32.0},
                   {11.2, -28.5}, {9.6, -24.6}},
            kNavy, true);
      // The band reuses the crown's front lower corner (9.6, -24.6) so the two meet there. It
      // covers the crown's lower edge, and the peak and badge then go over the band.
      Shape(c, e, {{-12.0, -20.4}, {9.6, -24.6}, {9.8, -27.6}, {-12.2, -23.4}}, kBlack, false, 1.0,
            0);
      Brim(c, e, 8.4, -25.0, 6.8, 2.6, kBlack);
      pen.Disc(9.0, -29.8, 1.8, 2.0, kInk);
      pen.Disc(9.0, -29.8, 1.3, 1.5, kSilver);
      pen.Line(-10.0, -22.6, 9.0, -26.2, 0.5, 0xFFC8A030);
      break;
    }
    case 4:
    case 7: {  // spectacles, or dark glasses
      // Number 4 takes the tintable cloth colour for its frame; number 7 stays black whatever the
      // costume.
      const uint32_t frame = n == 4 ? kCloth : kBlack;
      // The arm is painted before the lens, so the lens covers its front end.
      Strap(c, e, {{kEyeX, kEyeY - 0.8}, {2.0, -19.4}, {-1.4, -19.0}}, 0.7, frame);
      Piece lens(c, e.originX, e.originY);
      if (n == 4) {
        lens.Disc(kEyeX + 1.2, kEyeY, 2.1, 1.7);
        lens.Fill(kLens);
        Pen in = lens.Inside();
        in.Line(kEyeX + 0.2, kEyeY - 0.9, kEyeX + 1.2, kEyeY - 1.3, 0.4, 0xA0FFFFFF);
        lens.Finish(0.8);
        // Drawn after lens.Finish and with the lens's own radii, so the frame colour lies on top
        // of the inked edge instead of under it.
        pen.Ring(kEyeX + 1.2, kEyeY, 2.1, 1.7, 0.7, frame);
      } else {
        lens.Poly({{kEyeX - 1.6, kEyeY - 1.6}, {kEyeX + 3.6, kEyeY - 1.8}, {kEyeX + 3.2, kEyeY + 0.8},
                   {kEyeX + 0.8, kEyeY + 1.8}, {kEyeX - 1.2, kEyeY + 0.8}});
        lens.Fill(kDarkLens);
        Pen in = lens.Inside();
        in.Line(kEyeX - 0.4, kEyeY - 0.8, kEyeX + 2.2, kEyeY - 1.0, 0.5, 0x70FFFFFF);
        lens.Finish(0.9);
      }
      break;
    }
    case 6: {  // a beanie
      Piece hat(c, e.originX, e.originY);
      hat.Blob(Dome(62, -110, kSkullR + 2.6, -23.0, -17.0));
      hat.Fill(kCloth);
      hat.Rim(2.0, 0.8);
      Pen in = hat.Inside();
      for (int i = 0; i < 9; ++i) {
        // Nine ribs fan out from 50 degrees at the front to 50 - 8 * 18 = -94 at the back, each
        // running from inside the skull's edge to the hat's outer radius.
        const double d = 50 - i * 18;
        in.Line(At(d, kSkullR - 2).x, At(d, kSkullR - 2).y, At(d, kSkullR + 2.6).x,
                At(d, kSkullR + 2.6).y, 0.35, Shadow(kCloth));
      }
      hat.Finish();
      // The cuff is painted last to cover the dome's band line and the lower ends of the ribs.
      Shape(c, e, {{-13.4, -17.6}, {-13.0, -21.4}, {10.4, -26.4}, {10.6, -22.6}}, kCloth, false,
            1.1, 1.2);
      break;
    }
    case 8: {  // a flat cap
      Shape(c, e, {{-12.4, -20.8}, {-13.0, -27.0}, {-6.0, -33.6}, {6.0, -33.0}, {13.6, -27.2},
                   {14.8, -25.6}, {9.6, -24.8}},
            kCloth);
      pen.Curve({{-9, -30}, {2, -31.5}, {11, -27}}, 0.45, Shadow(kCloth));
      pen.Line(9.4, -24.9, 14.6, -25.7, 0.5, Shadow(kCloth));
      break;
    }
    case 9: {  // a sweatband
      Shape(c, e, {{-12.8, -21.2}, {-12.6, -24.6}, {10.4, -27.4}, {10.6, -23.8}}, kCloth, false, 1.1,
            1.2);
      // The 0.13 per unit of x tilts the ridges with the band, which rises toward the face. At x =
      // 8 the shift is 20 * 0.13 = 2.6, so that ridge runs from y = -24.2 to -27.0.
      for (double x = -11; x < 10; x += 1.4)
        pen.Line(x, -21.6 - (x + 12) * 0.13, x, -24.4 - (x + 12) * 0.13, 0.3, Shadow(kCloth));
      break;
    }
    case 10: {  // a headscarf knotted at the back
      // Both tails go down before the scarf, which hides their roots. The knot is drawn last, over
      // the place where they join.
      Shape(c, e, {{-10.2, -17.4}, {-14.8, -12.8}, {-13.4, -11.4}, {-11.0, -15.6}}, kCloth, true, 1.1);
      Shape(c, e, {{-10.2, -17.4}, {-12.6, -10.6}, {-11.2, -10.0}, {-9.0, -15.8}}, kCloth, true, 1.1);
      Piece scarf(c, e.originX, e.originY);
      scarf.Blob(Dome(58, -118, kSkullR + 1.6, -24.4, -16.8));
      scarf.Fill(kCloth);
      scarf.Rim(1.8, 0.8);
      Pen in = scarf.Inside();
      for (int i = 0; i < 12; ++i) {
        // The pattern depends only on i and the fixed seed, so the print is the same at every
        // painting. Hashing q a second time gives the distance from the skull a number of its own,
        // separate from the angle's.
        const uint32_t q = Hash(static_cast<uint32_t>(i), 1010);
        const Pt a = At(HashRange(q, -110, 50), kSkullR + HashRange(Hash(q), -2, 1));
        in.Ring(a.x, a.y, 0.7, 0.5, 0.35, Shadow(kCloth));
      }
      scarf.Finish();
      pen.Disc(-10.6, -17.2, 1.6, 1.4, Shadow(kCloth));
      break;
    }
    case 11: {  // a bandana tied over the nose and mouth
      Piece mask(c, e.originX, e.originY);
      mask.Blob({{-5.4, -17.4}, {4.0, -17.2}, {10.6, -17.0}, {14.0, -15.4}, {13.2, -11.0},
                 {11.8, -5.2}, {8.6, -1.6}, {3.0, -3.0}, {-4.6, -8.6}});
      mask.Fill(kCloth);
      mask.Rim(1.6, 0.8);
      Pen in = mask.Inside();
      for (int i = 0; i < 10; ++i) {
        const uint32_t q = Hash(static_cast<uint32_t>(i), 1111);
        in.Ring(HashRange(q, -2, 11), HashRange(Hash(q), -15, -5), 0.7, 0.5, 0.35, Shadow(kCloth));
      }
      in.Curve({{12.5, -12}, {10.5, -8}, {8.0, -3.5}}, 0.5, Shadow(kCloth));
      mask.Finish();
      // The tied end goes on after the mask and overlaps its rear edge, so the cloth seems to run
      // on behind the head.
      Shape(c, e, {{-5.4, -16.4}, {-9.0, -13.6}, {-8.0, -12.6}, {-4.8, -14.4}}, kCloth, true, 1.0);
      break;
    }
    case 12: {  // a biker's helmet
      Piece shell(c, e.originX, e.originY);
      shell.Blob(Dome(64, -112, kSkullR + 2.8, -24.0, -17.4));
      shell.Fill(kBlack);
      shell.Rim(2.0, 1.4);
      Pen in = shell.Inside();
      // A translucent white gleam (0x50, about 31%) on the front of the crown makes the black
      // shell look polished.
      in.Disc(At(20, kSkullR).x, At(20, kSkullR).y, 3.0, 1.8, 0x50FFFFFF);
      shell.Finish();
      // The chin strap starts at ear height and ends at the jaw. Numbers 13 and 17 have one of
      // nearly the same course.
      Strap(c, e, {{0.6, -19}, {2.6, -10}, {6.0, -5.6}}, 0.8, 0xFF3A3630);
      break;
    }
    case 13: {  // a military helmet
      Piece shell(c, e.originX, e.originY);
      // Dome would hold the lower corners within 0.3 of the arc's ends. Here they are set by hand,
      // so the edge can slope from -14.8 at the back to -22.8 at the front.
      Path p = Arc(70, -118, kSkullR + 3.6);
      p.push_back({-14.8, -14.8});
      p.push_back({12.6, -22.8});
      shell.Blob(p);
      shell.Fill(kOlive);
      shell.Rim(2.4, 1.0);
      Pen in = shell.Inside();
      in.Line(-14.2, -16.6, 12.4, -24.2, 0.5, Shadow(kOlive));
      // Seven darker patches at hashed angles, fixed by their seed. They lie at kSkullR + 1.5,
      // inside the shell's + 3.6.
      for (int i = 0; i < 7; ++i) {
        const uint32_t q = Hash(static_cast<uint32_t>(i), 1313);
        const Pt a = At(HashRange(q, -100, 50), kSkullR + 1.5);
        in.Blob({{a.x - 1.5, a.y}, {a.x, a.y - 1}, {a.x + 1.8, a.y}, {a.x, a.y + 1}}, 0xFF545834);
      }
      shell.Finish();
      Strap(c, e, {{0.6, -19}, {3.0, -10}, {7.0, -5.4}}, 0.8, 0xFF4A4A30);
      break;
    }
    case 14: {  // a riot helmet with its visor down
      Piece shell(c, e.originX, e.originY);
      Path p = Arc(54, -150, kSkullR + 3.4);
      p.push_back({-7.0, -5.0});
      p.push_back({1.5, -7.0});
      p.push_back({5.0, -14.0});
      p.push_back({6.2, -22.0});
      shell.Blob(p);
      shell.Fill(0xFFB8BCC2);
      shell.Rim(2.4, 1.2);
      shell.Finish();
      // The visor is a piece of its own, painted after the shell is finished. Its fill is about
      // 41% opaque (0x68), so the face and the front of the shell stay visible behind it.
      Piece visor(c, e.originX, e.originY);
      visor.Blob({{6.0, -27.6}, {11.6, -26.4}, {15.6, -18.2}, {14.8, -9.4}, {11.0, -5.6}, {6.0, -7.4},
                  {5.6, -16}});
      visor.Fill(0x68A8C4D8);
      Pen in = visor.Inside();
      in.Curve({{8.4, -25}, {12.4, -19}, {12.8, -11}}, 0.6, 0x90FFFFFF);
      visor.Finish(1.1);
      break;
    }
    case 15: {  // an eyepatch
      // One strap goes up over the forehead and the other back past the ear. Both start at the
      // eye, and the patch painted after them hides where they meet.
      Strap(c, e, {At(40, kSkullR + 0.4), {kEyeX, kEyeY - 1.2}}, 0.6, kCloth);
      Strap(c, e, {{kEyeX, kEyeY}, {-4, -15}, {-11, -14}}, 0.6, kCloth);
      Shape(c, e, {{kEyeX - 1.6, kEyeY - 1.8}, {kEyeX + 2.4, kEyeY - 1.9}, {kEyeX + 2.2, kEyeY + 1.2},
                   {kEyeX, kEyeY + 2.0}, {kEyeX - 1.4, kEyeY + 0.8}},
            kCloth, true, 0.8, 0.8);
      break;
    }
    case 16:  // a teardrop tattoo under the eye
      // Drawn with the pen rather than as a piece, so it gets no ink outline and looks like part
      // of the skin. Slight transparency lets the skin colour through.
      pen.Poly(Smooth({{kEyeX - 0.6, kEyeY + 2.0}, {kEyeX - 0.1, kEyeY + 3.0}, {kEyeX - 0.6, kEyeY + 3.7},
                       {kEyeX - 1.1, kEyeY + 3.0}},
                      true, 3),
               0xD02A3454);
      break;
    case 17: {  // a custodian helmet
      Piece shell(c, e.originX, e.originY);
      shell.Blob({{-12.6, -19.4}, {-13.4, -26}, {-10.6, -36.4}, {-4.6, -43.0}, {1.0, -43.8},
                  {7.4, -38.6}, {11.2, -30.2}, {13.6, -25.6}, {10.6, -23.6}});
      shell.Fill(kNavy);
      shell.Rim(2.4, 1.2);
      Pen in = shell.Inside();
      in.Line(-12.4, -21.6, 11.6, -25.2, 0.8, Highlight(kNavy));
      in.Disc(2.0, -44.0, 1.2, 1.0, kSilver);
      shell.Finish();
      pen.Poly({{6.4, -33.4}, {7.8, -30.4}, {10.4, -30.2}, {8.4, -28.2}, {9.2, -25.4}, {6.6, -27.0},
                {4.0, -25.4}, {4.8, -28.2}, {2.8, -30.2}, {5.2, -30.4}},
               kSilver);
      // The same ten points as the filled star, with the first repeated at the end so that the
      // line closes.
      pen.Lines({{6.4, -33.4}, {7.8, -30.4}, {10.4, -30.2}, {8.4, -28.2}, {9.2, -25.4}, {6.6, -27.0},
                 {4.0, -25.4}, {4.8, -28.2}, {2.8, -30.2}, {5.2, -30.4}, {6.4, -33.4}},
                0.35, kInk);
      Strap(c, e, {{0.8, -21}, {3.4, -10.5}, {7.4, -5.8}}, 0.8, kBlack);
      break;
    }
    case 18: {  // a campaign hat
      // The brim comes first and the crown stands on it. In the crown's outline the dip to -36.0
      // between the peaks at -38.4 and -38.6 is the pinch at the top.
      Shape(c, e, {{-17.4, -22.6}, {-5, -25.2}, {8, -27.4}, {18.4, -27.8}, {18.6, -26.4}, {6, -24.2},
                   {-6, -22.2}, {-17.0, -21.0}},
            kCloth, true, 1.2, 1.0);
      Shape(c, e, {{-10.2, -23.4}, {-10.0, -33.6}, {-4.0, -38.4}, {-1.0, -36.0}, {2.0, -38.6},
                   {7.8, -34.0}, {8.2, -26.0}},
            kCloth, true, kInkWidth, 1.8);
      pen.Line(-10.0, -25.8, 8.2, -28.4, 1.1, Shadow(kCloth));
      break;
    }
    case 19: {  // a cigarette in the mouth
      Piece cig(c, e.originX, e.originY);
      cig.Stroke({{10.4, -11.8}, {15.6, -10.2}}, 1.0);
      cig.Fill(0xFFF4F2EC);
      Pen in = cig.Inside();
      // The filter's line is 1.2 wide on a cigarette of 1.0, so it colours the full width. The
      // near end lies at the face's closed mouth, around x = 10 and y = -11.8.
      in.Line(10.2, -11.9, 11.6, -11.4, 1.2, 0xFFD8A060);
      cig.Finish(0.7);
      pen.Disc(15.7, -10.2, 0.6, 0.55, 0xFFFF7A30);
      pen.Curve({{16.0, -11.0}, {16.8, -13.4}, {15.8, -15.4}, {17.0, -18.0}}, 0.6, 0x70D0D0D0);
      break;
    }
    case 20: {  // headphones
      Strap(c, e, Arc(-20, 20, kSkullR + 2.2), 1.6, kGrey);
      // The arms join the ends of the crown arc to the ear. They stop at kEarY - 3.8, the top of a
      // cup 3.8 in half height, and the cup is painted afterwards to cover the joint.
      Strap(c, e, {At(-20, kSkullR + 2.2), {kEarX - 0.6, kEarY - 3.8}}, 1.6, kGrey);
      Strap(c, e, {At(20, kSkullR + 2.2), {kEarX + 0.4, kEarY - 3.8}}, 1.6, kGrey);
      Piece cup(c, e.originX, e.originY);
      cup.Disc(kEarX, kEarY, 3.4, 3.8);
      cup.Fill(kBlack);
      Pen in = cup.Inside();
      in.Disc(kEarX - 0.4, kEarY, 2.0, 2.4, kRed);
      cup.Finish();
      break;
    }
    case 21:
    case 22: {  // the robot's and the judge's helmets: the jaw shows under them
      // Both helmets share shell and visor. Colour and the visor's slit tell them apart, and
      // number 22 adds a gold crest and badge at the end.
      const uint32_t col = n == 21 ? kMetal : kNavy;
      Piece shell(c, e.originX, e.originY);
      Path p = Arc(58, -155, kSkullR + 2.8);
      // The lower edge climbs from y = -7.0 behind the jaw to -15.6 at the front, which leaves the
      // mouth and chin bare.
      p.push_back({-6.4, -7.0});
      p.push_back({-1.0, -11.0});
      p.push_back({5.8, -14.4});
      p.push_back({11.0, -15.6});
      p.push_back({12.2, -17.4});
      p.push_back({11.4, -24.0});
      shell.Blob(p);
      shell.Fill(col);
      shell.Rim(2.6, 1.4);
      Pen in = shell.Inside();
      in.Curve({{-6, -10}, {-2, -14.5}, {4, -16.6}}, 0.6, Shadow(col));
      in.Disc(-3.0, -18.0, 2.2, 2.2, Shadow(col));
      in.Disc(-3.0, -18.0, 1.0, 1.0, DeepShadow(col));
      shell.Finish();
      Piece visor(c, e.originX, e.originY);
      visor.Poly(Smooth({{3.0, -21.6}, {12.2, -21.0}, {12.8, -18.4}, {11.6, -16.6}, {3.0, -17.0}}, true, 3));
      visor.Fill(n == 21 ? 0xFF2A2E34 : 0xFF1E2026);
      Pen vin = visor.Inside();
      vin.Line(4.5, -19.6, 12.0, -19.4, 0.5, n == 21 ? 0xFFE04040 : 0x60FFFFFF);
      visor.Finish(1.1);
      if (n == 22) {
        Shape(c, e, {{3.6, -37.6}, {7.0, -35.0}, {9.8, -30.4}, {7.6, -29.4}, {4.6, -33.0}},
              kGoldOwn, true, 1.0, 0.8);
        pen.Disc(9.6, -26.0, 1.3, 1.3, kGoldOwn);
      }
      break;
    }
    case 23: {  // a do-rag
      Shape(c, e, {{-10.8, -15.0}, {-15.4, -8.4}, {-14.0, -7.0}, {-11.4, -12.4}}, kCloth, true, 1.0);
      Piece rag(c, e.originX, e.originY);
      // The closest fitting of the profile domes, only 1.2 off the skull, as thin cloth would be.
      // Its tail is painted first so the rag covers the root.
      rag.Blob(Dome(60, -115, kSkullR + 1.2, -24.6, -15.8));
      rag.Fill(kCloth);
      rag.Rim(1.8, 1.2);
      Pen in = rag.Inside();
      in.Curve({At(40, kSkullR - 1), At(-20, kSkullR - 1.5), At(-100, kSkullR - 1.5)}, 0.5,
               Shadow(kCloth));
      rag.Finish();
      break;
    }
    case 24:  // a hair band
      Strap(c, e, {{-0.4, -18.6}, At(30, kSkullR + 2.6), At(0, kSkullR + 2.8), At(-25, kSkullR + 2.6)},
            1.2, kCloth);
      break;
    case 25: {  // a crown
      Piece crown(c, e.originX, e.originY);
      // Straight edges keep the points sharp, where Blob would round them off.
      crown.Poly({{-9.6, -29.0}, {-10.6, -37.6}, {-7.0, -33.8}, {-4.0, -40.2}, {-1.0, -34.6},
                  {2.4, -40.6}, {4.6, -34.8}, {8.0, -38.6}, {7.6, -30.4}});
      crown.Fill(kGoldOwn);
      crown.Rim(1.4, 0.8);
      Pen in = crown.Inside();
      in.Disc(-1.0, -31.6, 1.1, 1.1, 0xFFD03040);
      in.Disc(-6.0, -31.0, 0.8, 0.8, 0xFF3060D0);
      in.Disc(4.2, -32.2, 0.8, 0.8, 0xFF30A060);
      crown.Finish(1.2);
      break;
    }
    case 26: {  // a boxer's swollen ear
      Piece ear(c, e.originX, e.originY);
      // Made large enough to hide the head's own ear. These points run from -3.2 to +2.0 about
      // kEarX, while the largest ear a head can have (1.15 * 0.82 = 0.943) has points from about
      // -2.3 to +1.5.
      ear.Blob({{kEarX - 2.4, kEarY - 3.6}, {kEarX + 0.4, kEarY - 4.0}, {kEarX + 2.0, kEarY - 2.2},
                {kEarX + 1.6, kEarY + 0.6}, {kEarX + 1.8, kEarY + 2.4}, {kEarX - 0.6, kEarY + 3.4},
                {kEarX - 2.8, kEarY + 1.2}, {kEarX - 3.2, kEarY - 1.4}});
      ear.Fill(kSkin);
      ear.Rim(1.2, 0.5);
      Pen in = ear.Inside();
      in.Disc(kEarX - 0.8, kEarY - 1.4, 1.1, 0.9, Shadow(kSkin));
      in.Disc(kEarX - 0.2, kEarY + 1.2, 0.9, 0.8, Shadow(kSkin));
      ear.Finish(1.0);
      break;
    }
    case 27: {  // a gold earring
      // Two rings of equal radii: the ink is 0.55 wide and the gold 0.35, so 0.1 of ink shows on
      // each side of the gold.
      pen.Ring(kEarX + 0.1, kEarY + 3.6, 0.9, 1.1, 0.55, kInk);
      pen.Ring(kEarX + 0.1, kEarY + 3.6, 0.9, 1.1, 0.35, 0xFFEAD8A8);
      break;
    }
    case 28: {  // a bow in the hair
      Shape(c, e, {{-6.8, -31.6}, {-11.4, -35.6}, {-11.8, -29.8}}, kRed, true, 1.0, 0.8);
      Shape(c, e, {{-6.8, -31.6}, {-2.6, -36.0}, {-1.6, -30.0}}, kRed, true, 1.0, 0.8);
      // The knot is painted last, over the point (-6.8, -31.6) that both loops share.
      Shape(c, e, {{-8.0, -32.8}, {-5.6, -32.8}, {-5.6, -30.4}, {-8.0, -30.4}}, kRed, true, 0.9, 0);
      break;
    }
    case 29: {  // a hard hat
      // The brim is painted before the dome, so the shell sits on it. Number 30 below is built in
      // the same order.
      Shape(c, e, {{-15.0, -22.4}, {-4.0, -24.0}, {10.0, -26.6}, {15.4, -26.8}, {15.6, -25.4}, {4, -23.6},
                   {-14.6, -20.8}},
            kYellow, true, 1.2, 0.8);
      Shape(c, e, Dome(66, -104, kSkullR + 2.6, -25.4, -21.6), kYellow);
      pen.Curve({At(45, kSkullR + 1.4), At(-10, kSkullR + 2.8), At(-70, kSkullR + 1.6)}, 1.0,
                Shadow(kYellow));
      break;
    }
    // Any number without a case of its own would land here too; the range check in PaintHeadwear
    // is what keeps that to 30. A new headwear needs its case above this one.
    default: {  // 30: a cowboy hat
      Shape(c, e, {{-19.0, -18.0}, {-14.0, -22.4}, {0, -24.4}, {14.0, -27.4}, {19.6, -30.0},
                   {19.0, -27.0}, {12, -23.8}, {0, -21.6}, {-14.0, -19.8}},
            kBrown, true, 1.2, 1.0);
      Shape(c, e, {{-10.2, -22.6}, {-10.8, -32.4}, {-6.4, -37.6}, {-1.6, -35.2}, {2.6, -38.0},
                   {8.0, -34.0}, {8.6, -25.8}},
            kBrown);
      pen.Line(-10.2, -24.8, 8.6, -27.6, 1.2, 0xFF3A2418);
      break;
    }
  }
}

// Paints headwear n seen from behind.
void PaintBack(PixelCanvas& c, const AssetEntry& e, int n) {
  const Pen pen = JointPen(c, e);
  const double R = kBackSkullR;
  switch (n) {
    case 1: {
      // No opening on this side: the arc takes in the whole head and two points carry it down to
      // the shoulders. The grey is written out here as in the profile, so change both together.
      Path p = Arc(-118, 118, R + 3.4, true);
      p.push_back({9.0, 2});
      p.push_back({-9.0, 2});
      Shape(c, e, p, 0xFF8E9197);
      break;
    }
    case 2:
    case 5:
      // The brim and the badge of number 5 face away, so both caps look alike from here.
      Shape(c, e, BackDome(R + 2.0, -22.4), kCloth);
      pen.Ring(0, -24.0, 1.8, 1.2, 0.6, Shadow(kCloth));
      break;
    case 3:
      Shape(c, e, {{-12.6, -21.0}, {-14.6, -30.2}, {0, -35.6}, {14.6, -30.2}, {12.6, -21.0}}, kNavy);
      Shape(c, e, {{-12.4, -20.8}, {12.4, -20.8}, {12.6, -24.0}, {-12.6, -24.0}}, kBlack, false, 1.0, 0);
      break;
    case 4:
    case 7:
      // Only the ends of the arms show, one at each side of the head. They are inked in both
      // cases, so the spectacles' tint is not seen from behind.
      pen.Line(-R - 0.2, -19.4, -R + 1.2, -18.0, 0.7, kInk);
      pen.Line(R + 0.2, -19.4, R - 1.2, -18.0, 0.7, kInk);
      break;
    case 6:
      Shape(c, e, BackDome(R + 2.6, -17.0), kCloth);
      Shape(c, e, {{-13.4, -17}, {13.4, -17}, {13.4, -21}, {-13.4, -21}}, kCloth, false, 1.1, 1.0);
      break;
    case 8:
      Shape(c, e, {{-13.0, -21.6}, {-13.0, -28.0}, {0, -33.0}, {13.0, -28.0}, {13.0, -21.6}}, kCloth);
      break;
    case 9:
    case 24:
      Shape(c, e, {{-R - 1.8, -21.6}, {R + 1.8, -21.6}, {R + 1.8, -24.6}, {-R - 1.8, -24.6}}, kCloth,
            false, 1.1, 1.0);
      break;
    case 10:
    case 23: {
      // From behind, the knot and tails hang toward the viewer, so they are painted after the
      // cloth, the reverse of the profile's order. The headscarf and the do-rag share this view.
      Shape(c, e, BackDome(R + 1.6, -16.5), kCloth);
      pen.Disc(0, -16.8, 2.0, 1.6, Shadow(kCloth));
      Shape(c, e, {{-0.6, -16}, {-3.2, -7.2}, {-1.4, -7.0}, {0.4, -14.6}}, kCloth, true, 1.0);
      Shape(c, e, {{0.6, -16}, {3.4, -7.8}, {1.6, -7.4}, {-0.4, -14.6}}, kCloth, true, 1.0);
      break;
    }
    case 11:
      Shape(c, e, {{-1.8, -15.8}, {1.8, -15.8}, {1.0, -11.6}, {-1.0, -11.6}}, kCloth, true, 1.0);
      pen.Line(-R, -15.4, R, -15.4, 0.8, kCloth);
      break;
    case 12:
      Shape(c, e, BackDome(R + 2.8, -17.4), kBlack);
      break;
    case 13:
      Shape(c, e, BackDome(R + 3.6, -15.0), kOlive);
      break;
    case 14: {
      // With 300 degrees covered no band is needed: the outline closes with a short edge between
      // the arc's two ends, low on the neck. Numbers 21 and 22 are made the same way.
      Path p = Arc(-150, 150, R + 3.4, true);
      Shape(c, e, p, 0xFFB8BCC2);
      break;
    }
    case 15:
      // The strap rises toward the figure's right, as it runs low on one side and over the
      // forehead on the other.
      pen.Line(-R, -16.0, R, -20.4, 0.7, kCloth);
      break;
    case 17:
      Shape(c, e, {{-12.8, -19.4}, {-13.6, -27}, {-7.0, -40.6}, {0, -43.6}, {7.0, -40.6}, {13.6, -27},
                   {12.8, -19.4}},
            kNavy);
      break;
    case 18:
      Shape(c, e, {{-19.0, -22.0}, {19.0, -22.0}, {18.6, -23.8}, {-18.6, -23.8}}, kCloth, false, 1.2, 0.8);
      Shape(c, e, {{-9.2, -23.4}, {-9.0, -33.6}, {0, -38.4}, {9.0, -33.6}, {9.2, -23.4}}, kCloth);
      break;
    case 20: {
      Strap(c, e, Arc(-80, 80, R + 2.2, true), 1.6, kGrey);
      // Both cups belong to one piece, so a single fill and a single ink pass serve the pair. They
      // cover the lower ends of the band.
      Piece cups(c, e.originX, e.originY);
      cups.Disc(-R - 0.6, -17.6, 2.4, 3.6);
      cups.Disc(R + 0.6, -17.6, 2.4, 3.6);
      cups.Fill(kBlack);
      cups.Finish();
      break;
    }
    case 21:
    case 22: {
      Path p = Arc(-150, 150, R + 2.8, true);
      Shape(c, e, p, n == 21 ? kMetal : kNavy);
      if (n == 22) pen.Disc(0, -33.6, 1.4, 1.4, kGoldOwn);
      break;
    }
    case 25:
      Shape(c, e, {{-9.6, -29.2}, {-10.4, -38.0}, {-5.0, -33.6}, {0, -40.4}, {5.0, -33.6}, {10.4, -38.0},
                   {9.6, -29.2}},
            kGoldOwn, false, 1.2, 1.0);
      break;
    case 26:
      // One swelling for each ear, reaching 2.6 beyond the skull's radius, further than an
      // ordinary ear does in the head's back view.
      Shape(c, e, {{-R - 0.4, -21.0}, {-R - 2.6, -19.0}, {-R - 2.4, -14.6}, {-R, -14.0}}, kSkin, true, 1.0, 0.8);
      Shape(c, e, {{R + 0.4, -21.0}, {R + 2.6, -19.0}, {R + 2.4, -14.6}, {R, -14.0}}, kSkin, true, 1.0, 0.8);
      break;
    case 27:
      pen.Ring(-R + 0.2, -13.6, 0.9, 1.1, 0.55, 0xFFEAD8A8);
      pen.Ring(R - 0.2, -13.6, 0.9, 1.1, 0.55, 0xFFEAD8A8);
      break;
    case 28:
      Shape(c, e, {{0, -31.2}, {-5.0, -35.2}, {-5.2, -28.6}}, kRed, true, 1.0, 0.8);
      Shape(c, e, {{0, -31.2}, {5.0, -35.2}, {5.2, -28.6}}, kRed, true, 1.0, 0.8);
      break;
    case 29:
      Shape(c, e, {{-15.6, -21.0}, {15.6, -21.0}, {15.2, -22.8}, {-15.2, -22.8}}, kYellow, false, 1.2, 0.8);
      Shape(c, e, BackDome(R + 2.6, -22.0), kYellow);
      break;
    case 30:
      // The brim's ends stand at -24.6 and its middle at -20.2, so the sides curl up. The crown is
      // painted over it.
      Shape(c, e, {{-20.0, -24.6}, {-14.0, -21.2}, {0, -20.2}, {14.0, -21.2}, {20.0, -24.6}, {14.0, -19.0},
                   {0, -18.0}, {-14.0, -19.0}},
            kBrown, true, 1.2, 1.0);
      Shape(c, e, {{-9.6, -21.0}, {-10.2, -32.6}, {0, -37.4}, {10.2, -32.6}, {9.6, -21.0}}, kBrown);
      break;
    // Unlisted numbers leave the frame empty here, unlike in PaintProfile, whose default paints a
    // hat.
    default:  // 16 and 19 cannot be seen from behind
      break;
  }
}

// Paints a frame of the headwear clip: n in profile, 100 + n from behind.
void PaintHeadwear(PixelCanvas& c, const AssetEntry& e, int frame) {
  // Frame 105 gives n = 5 from behind. Frames 31 to 100 match neither branch and stay blank, as
  // does anything past 130.
  if (frame > 100) {
    const int n = frame - 100;
    if (n >= 1 && n <= kHeadwear) PaintBack(c, e, n);
  } else if (frame >= 1 && frame <= kHeadwear) {
    PaintProfile(c, e, frame);
  }
}

}  // namespace

// Registers the shared headwear clip.
void RegisterHeadwearArt(AssetCatalogue& cat) {
  // The clip has 130 frames, blank ones included. The last argument is 0 because the frame alone
  // picks the headwear, whereas a head clip carries its number there.
  RegisterAsset(cat, LimbClip(kHeadwearClip, 100 + kHeadwear, kLeft, kTop, kRight, kBottom,
                              PaintHeadwear, 0));
}

}  // namespace limb_art
