// The software renderer's own fills, matched pixel for pixel by comparison with SDL's. Turned
// quads go as two triangles:
// corners cut to whole pixels (towards zero), pixel centres tested against the edges, a centre
// on an edge taken only from an edge that runs upwards; the texel found from the corners' texel
// positions (texture coordinates times the size, cut to whole texels, with the last row and
// column of the triangle's texels one in), weighted by the centre's distance from each edge;
// the tint and the blends in whole numbers, each product divided by 255 and cut. The weighting
// steps along a row without dividing: a whole part and a remainder carried pixel to pixel.
// Upright quads go as rectangles: corners and sizes cut to whole pixels and texels; a texel to a
// pixel where the sizes match, else each pixel centre mapped into the texels in sixteenths of a
// sixteenth (a 16-bit fraction), and the four texels round it mixed by weights of 7 bits.
#include "platform/sdl/soft_triangles.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Coordinates are kept far inside the range where the doubled edge sums could overflow.
constexpr float kFarthest = 1 << 20;

int Whole(float v) { return static_cast<int>(std::clamp(v, -kFarthest, kFarthest)); }

int64_t FloorDiv(int64_t n, int64_t d) {
  const int64_t q = n / d;
  return (n % d != 0 && (n < 0)) ? q - 1 : q;
}

// A value that steps by a fixed amount a pixel, held as its quotient by `den` and the remainder.
// A value that steps by a fixed amount a pixel, held as its quotient by `den` and the remainder.
struct Stepper {
  int64_t q = 0, r = 0, dq = 0, dr = 0, den = 1;
  // The step, divided once for a whole triangle.
  void Steps(int64_t step, int64_t d) {
    den = d;
    dq = FloorDiv(step, d);
    dr = step - dq * d;
  }
  void Start(int64_t value) {
    q = FloorDiv(value, den);
    r = value - q * den;
  }
  // Moves to another value, near the last as a row's first pixel is to the row above's: by
  // carries where that is a few, by a division where it is not.
  void MoveTo(int64_t value) {
    int64_t rest = value - q * den;
    if (rest >= 0 && rest < 8 * den) {
      for (; rest >= den; rest -= den) ++q;
    } else if (rest < 0 && rest > -8 * den) {
      for (; rest < 0; rest += den) --q;
    } else {
      return Start(value);
    }
    r = rest;
  }
};

// The two blends of our own, as the fills' template codes.
constexpr int kLayScreen = 100, kLayDifference = 101;

struct Tint {
  uint32_t r = 255, g = 255, b = 255, a = 255;
};

inline uint32_t Pack(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return (a << 24) | (r << 16) | (g << 8) | b; }

// One source pixel laid on one target pixel.
template <int kBlend, bool kPlain>
inline uint32_t Lay(uint32_t s, uint32_t d, const Tint& t) {
  uint32_t sa = s >> 24, sr = (s >> 16) & 255, sg = (s >> 8) & 255, sb = s & 255;
  if constexpr (!kPlain) {
    sr = sr * t.r / 255;
    sg = sg * t.g / 255;
    sb = sb * t.b / 255;
    sa = sa * t.a / 255;
  }
  const uint32_t da = d >> 24, dr = (d >> 16) & 255, dg = (d >> 8) & 255, db = d & 255;
  if constexpr (kBlend == SDL_BLENDMODE_BLEND) {
    if (sa == 0) return d;
    if (sa == 255) return Pack(255, sr, sg, sb);
    const uint32_t k = 255 - sa;
    return Pack(sa + k * da / 255, sr * sa / 255 + k * dr / 255, sg * sa / 255 + k * dg / 255,
                sb * sa / 255 + k * db / 255);
  } else if constexpr (kBlend == SDL_BLENDMODE_ADD) {
    if (sa < 255) {
      sr = sr * sa / 255;
      sg = sg * sa / 255;
      sb = sb * sa / 255;
    }
    return Pack(da, std::min(255u, dr + sr), std::min(255u, dg + sg), std::min(255u, db + sb));
  } else if constexpr (kBlend == kLayScreen) {
    return Pack(da, dr + sr * (255 - dr) / 255, dg + sg * (255 - dg) / 255, db + sb * (255 - db) / 255);
  } else if constexpr (kBlend == kLayDifference) {
    const uint32_t k = 255 - sa;
    const auto apart = [](uint32_t a, uint32_t b) { return a > b ? a - b : b - a; };
    return Pack(da, (dr * k + apart(sr, dr) * sa) / 255, (dg * k + apart(sg, dg) * sa) / 255,
                (db * k + apart(sb, db) * sa) / 255);
  } else if constexpr (kBlend == SDL_BLENDMODE_MUL) {
    const uint32_t k = 255 - sa;
    return Pack(std::min(255u, (sa * da + da * k) / 255), std::min(255u, (sr * dr + dr * k) / 255),
                std::min(255u, (sg * dg + dg * k) / 255), std::min(255u, (sb * db + db * k) / 255));
  } else {
    return Pack(sa, sr, sg, sb);
  }
}

// An untinted blend of a texel to a pixel, as SDL blits it: each of the two products shifted
// down by eight bits rather than divided by 255, the alpha taken as a channel of full weight.
inline uint32_t BlitBlend(uint32_t s, uint32_t d) {
  const uint32_t sa = s >> 24;
  if (sa == 0) return d;
  if (sa == 255) return s;
  const uint32_t k = 255 - sa;
  const auto mix = [&](uint32_t sc, uint32_t dc) { return ((sc * sa) >> 8) + ((dc * k) >> 8); };
  return Pack(mix(255, d >> 24), mix((s >> 16) & 255, (d >> 16) & 255), mix((s >> 8) & 255, (d >> 8) & 255),
              mix(s & 255, d & 255));
}

#if defined(__SSE2__)
// The same sums on two pixels at once, a channel to each 16-bit lane (blue, green, red, alpha,
// twice). Every product of two channels fits a lane, and (x + 1 + x / 256) / 256 is x / 255 cut
// for every such product, so the results are Lay's and BlitBlend's to the last bit.
inline __m128i Div255(__m128i x) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

// Each pixel's alpha in all four of its lanes.
inline __m128i AlphaEverywhere(__m128i s) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

template <int kBlend, bool kPlain, bool kBlit>
inline __m128i LayTwo(__m128i s, __m128i d, __m128i tint) {
  const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  const __m128i full = _mm_set1_epi16(255);
  if constexpr (!kPlain) s = Div255(_mm_mullo_epi16(s, tint));
  const __m128i a = AlphaEverywhere(s);
  if constexpr (kBlend == SDL_BLENDMODE_BLEND) {
    // The alpha lane mixes a source of full weight, which leaves sa + k * da / 255.
    const __m128i k = _mm_sub_epi16(full, a);
    const __m128i sv = _mm_or_si128(_mm_andnot_si128(alphaLanes, s), _mm_and_si128(alphaLanes, full));
    if constexpr (kBlit) {
      const __m128i mixed = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(sv, a), 8), _mm_srli_epi16(_mm_mullo_epi16(d, k), 8));
      const __m128i clear = _mm_cmpeq_epi16(a, _mm_setzero_si128()), solid = _mm_cmpeq_epi16(a, full);
      const __m128i between = _mm_andnot_si128(_mm_or_si128(clear, solid), mixed);
      return _mm_or_si128(between, _mm_or_si128(_mm_and_si128(clear, d), _mm_and_si128(solid, s)));
    } else {
      return _mm_add_epi16(Div255(_mm_mullo_epi16(sv, a)), Div255(_mm_mullo_epi16(d, k)));
    }
  } else if constexpr (kBlend == SDL_BLENDMODE_ADD) {
    // Weighted by its alpha (no change at full alpha), the alpha lane adding nothing; the sum is
    // held to 255 when packed back to bytes.
    const __m128i add = _mm_andnot_si128(alphaLanes, Div255(_mm_mullo_epi16(s, a)));
    return _mm_add_epi16(d, add);
  } else {
    return s;
  }
}
#endif

// Lays `n` pixels of `in` on `out` as Lay does (or, with kBlit, as BlitBlend does), four at a
// time where the processor has the lanes for it.
template <int kBlend, bool kPlain, bool kBlit = false>
void LayRun(uint32_t* out, const uint32_t* in, int n, const Tint& t) {
  if constexpr (kBlend == SDL_BLENDMODE_NONE) {
    // Untinted and unblended, each texel is the pixel.
    if (kPlain || (t.r == 255 && t.g == 255 && t.b == 255 && t.a == 255)) {
      std::copy_n(in, n, out);
      return;
    }
  }
  int i = 0;
#if defined(__SSE2__)
  if constexpr (kBlend == SDL_BLENDMODE_NONE || kBlend == SDL_BLENDMODE_BLEND || kBlend == SDL_BLENDMODE_ADD) {
    const __m128i tint = _mm_set_epi16(static_cast<short>(t.a), static_cast<short>(t.r), static_cast<short>(t.g),
                                       static_cast<short>(t.b), static_cast<short>(t.a), static_cast<short>(t.r),
                                       static_cast<short>(t.g), static_cast<short>(t.b));
    const __m128i zero = _mm_setzero_si128();
    for (; i + 4 <= n; i += 4) {
      const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
      const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
      const __m128i lo = LayTwo<kBlend, kPlain, kBlit>(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dp, zero), tint);
      const __m128i hi = LayTwo<kBlend, kPlain, kBlit>(_mm_unpackhi_epi8(sp, zero), _mm_unpackhi_epi8(dp, zero), tint);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
    }
  }
#endif
  for (; i < n; ++i) out[i] = kBlit ? BlitBlend(in[i], out[i]) : Lay<kBlend, kPlain>(in[i], out[i], t);
}

// Texels are gathered this many at a time before they are laid on.
constexpr int kChunk = 64;

// Where a span's texels come from: the texel column and row as steppers, and the picture.
struct Texels {
  const uint32_t* pixels;
  int64_t pitch, lastU, lastV;
};

// Lays one row's run of `n` pixels from `out` on, stepping through the texels.
template <int kBlend, bool kPlain>
void Span(uint32_t* out, int n, const Texels& src, Stepper u, Stepper v, const Tint& t) {
  // Everything in locals: the stores into `out` could otherwise alias what the loop reads.
  const uint32_t* const pixels = src.pixels;
  const int64_t pitch = src.pitch, lastU = src.lastU, lastV = src.lastV;
  const Tint tint = t;
  int64_t uq = u.q, ur = u.r, vq = v.q, vr = v.r;
  const int64_t udq = u.dq, udr = u.dr, vdq = v.dq, vdr = v.dr, den = u.den;
  uint32_t texels[kChunk];
  for (int i0 = 0; i0 < n; i0 += kChunk) {
    const int m = std::min(kChunk, n - i0);
    for (int i = 0; i < m; ++i) {
      const int64_t su = std::clamp<int64_t>(uq, 0, lastU), sv = std::clamp<int64_t>(vq, 0, lastV);
      texels[i] = pixels[sv * pitch + su];
      // The carries go without branches: which pixels carry follows no pattern a guess could learn.
      ur += udr;
      const int64_t uc = ur >= den;
      uq += udq + uc;
      ur -= den & -uc;
      vr += vdr;
      const int64_t vc = vr >= den;
      vq += vdq + vc;
      vr -= den & -vc;
    }
    LayRun<kBlend, kPlain>(out + i0, texels, m, tint);
  }
}

using SpanFn = void (*)(uint32_t*, int, const Texels&, Stepper, Stepper, const Tint&);

template <int kBlend>
SpanFn SpanFor(bool plain) {
  return plain ? &Span<kBlend, true> : &Span<kBlend, false>;
}

SpanFn SpanFor(int blend, bool plain) {
  switch (blend) {
    case SDL_BLENDMODE_BLEND:
      return SpanFor<SDL_BLENDMODE_BLEND>(plain);
    case SDL_BLENDMODE_ADD:
      return SpanFor<SDL_BLENDMODE_ADD>(plain);
    case SDL_BLENDMODE_MUL:
      return SpanFor<SDL_BLENDMODE_MUL>(plain);
    case kSoftDifferenceBlend:
      return SpanFor<kLayDifference>(plain);
    default:
      return blend == SoftScreenBlend() ? SpanFor<kLayScreen>(plain) : SpanFor<SDL_BLENDMODE_NONE>(plain);
  }
}

// The twice-size cross product of (b - a) and (p - a): which side of the edge a to b point p is.
inline int64_t Side(int64_t ax, int64_t ay, int64_t bx, int64_t by, int64_t px, int64_t py) {
  return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

void FillTriangle(const SoftPixels& dst, const SoftClip& clip, const SoftPixels& src, const SDL_Vertex* v[3],
                  int blend) {
  // Corners in half pixels, so that pixel centres (x + 1/2) are whole numbers too.
  int64_t px[3], py[3], tu[3], tv[3];
  for (int i = 0; i < 3; ++i) {
    px[i] = 2 * static_cast<int64_t>(Whole(v[i]->position.x));
    py[i] = 2 * static_cast<int64_t>(Whole(v[i]->position.y));
    tu[i] = Whole(v[i]->tex_coord.x * src.width);
    tv[i] = Whole(v[i]->tex_coord.y * src.height);
  }
  // The far texels of the triangle are taken one in, so a picture drawn whole never reads past
  // its last row or column.
  for (int64_t* t : {tu, tv}) {
    const int64_t lo = std::min({t[0], t[1], t[2]}), hi = std::max({t[0], t[1], t[2]});
    if (hi > lo) {
      for (int i = 0; i < 3; ++i) {
        if (t[i] == hi) --t[i];
      }
    }
  }
  int64_t area = Side(px[0], py[0], px[1], py[1], px[2], py[2]);
  if (area == 0) return;
  if (area < 0) {
    std::swap(px[1], px[2]);
    std::swap(py[1], py[2]);
    std::swap(tu[1], tu[2]);
    std::swap(tv[1], tv[2]);
    area = -area;
  }
  // The pixels whose centres can fall inside, on the target.
  const int64_t minX = std::min({px[0], px[1], px[2]}), maxX = std::max({px[0], px[1], px[2]});
  const int64_t minY = std::min({py[0], py[1], py[2]}), maxY = std::max({py[0], py[1], py[2]});
  const int64_t left = std::max(0, clip.x0), right = std::min(dst.width, clip.x1);
  const int64_t top = std::max(0, clip.y0), bottom = std::min(dst.height, clip.y1);
  const int x0 = static_cast<int>(std::max<int64_t>(left, FloorDiv(minX, 2)));
  const int x1 = static_cast<int>(std::min<int64_t>(right - 1, FloorDiv(maxX - 1, 2)));
  const int y0 = static_cast<int>(std::max<int64_t>(top, FloorDiv(minY, 2)));
  const int y1 = static_cast<int>(std::min<int64_t>(bottom - 1, FloorDiv(maxY - 1, 2)));
  if (x0 > x1 || y0 > y1) return;
  // Edge k lies opposite corner k; a centre exactly on an edge counts only for an edge running
  // upwards, so two triangles sharing an edge never both take a pixel.
  int64_t stepX[3], stepY[3], bias[3], at[3];
  const int64_t cx = 2 * static_cast<int64_t>(x0) + 1, cy = 2 * static_cast<int64_t>(y0) + 1;
  for (int k = 0; k < 3; ++k) {
    const int a = (k + 1) % 3, b = (k + 2) % 3;
    stepX[k] = -2 * (py[b] - py[a]);
    stepY[k] = 2 * (px[b] - px[a]);
    bias[k] = py[b] - py[a] < 0 ? 1 : 0;
    at[k] = Side(px[a], py[a], px[b], py[b], cx, cy);
  }
  const int64_t uStepX = stepX[0] * tu[0] + stepX[1] * tu[1] + stepX[2] * tu[2];
  const int64_t vStepX = stepX[0] * tv[0] + stepX[1] * tv[1] + stepX[2] * tv[2];
  const SDL_Color c = v[0]->color;
  const Tint tint{c.r, c.g, c.b, c.a};
  const SpanFn span = SpanFor(blend, c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255);
  const Texels texels{src.pixels, src.pitch, src.width - 1, src.height - 1};
  Stepper u, w;
  u.Steps(uStepX, area);
  w.Steps(vStepX, area);
  bool started = false;
  // Where a row crosses each edge is found by multiplying by these rather than dividing.
  double across[3];
  for (int k = 0; k < 3; ++k) across[k] = stepX[k] != 0 ? 1.0 / static_cast<double>(stepX[k]) : 0;
  for (int y = y0; y <= y1; ++y) {
    // Where the row's run of centres inside starts and ends: guessed in floating point from
    // where it crosses each edge, then settled exactly.
    const int64_t c0 = at[0] + bias[0], c1 = at[1] + bias[1], c2 = at[2] + bias[2];
    const auto inside = [&](int x) {
      const int64_t k = x - x0;
      return c0 + stepX[0] * k > 0 && c1 + stepX[1] * k > 0 && c2 + stepX[2] * k > 0;
    };
    double lo = x0 - 1, hi = x1 + 1;
    bool empty = false;
    for (int k = 0; k < 3; ++k) {
      const int64_t ck = k == 0 ? c0 : k == 1 ? c1 : c2;
      if (stepX[k] > 0) {
        lo = std::max(lo, x0 - static_cast<double>(ck) * across[k]);
      } else if (stepX[k] < 0) {
        hi = std::min(hi, x0 - static_cast<double>(ck) * across[k]);
      } else if (ck <= 0) {
        empty = true;
      }
    }
    // The guesses are off by a pixel at most: widened by two, the run is found walking inwards.
    int first = static_cast<int>(std::clamp(std::floor(lo) - 1, static_cast<double>(x0), static_cast<double>(x1) + 1));
    int last = static_cast<int>(std::clamp(std::ceil(hi) + 1, static_cast<double>(x0) - 1, static_cast<double>(x1)));
    if (!empty) {
      while (first <= last && !inside(first)) ++first;
      while (last >= first && !inside(last)) --last;
    }
    if (!empty && first <= last) {
      const int64_t k = first - x0;
      const int64_t r0 = at[0] + stepX[0] * k, r1 = at[1] + stepX[1] * k, r2 = at[2] + stepX[2] * k;
      if (started) {
        u.MoveTo(r0 * tu[0] + r1 * tu[1] + r2 * tu[2]);
        w.MoveTo(r0 * tv[0] + r1 * tv[1] + r2 * tv[2]);
      } else {
        u.Start(r0 * tu[0] + r1 * tu[1] + r2 * tu[2]);
        w.Start(r0 * tv[0] + r1 * tv[1] + r2 * tv[2]);
        started = true;
      }
      // The rows below are asked for early: each starts in another part of the picture.
      if (y + 2 <= y1) {
        const uint32_t* ahead = dst.pixels + static_cast<size_t>(y + 2) * dst.pitch;
        for (int x = first; x <= last + 15; x += 16) __builtin_prefetch(ahead + std::min(x, last), 1);
      }
      span(dst.pixels + static_cast<size_t>(y) * dst.pitch + first, last - first + 1, texels, u, w, tint);
    }
    for (int k = 0; k < 3; ++k) at[k] += stepY[k];
  }
}

}  // namespace

bool SoftQuadMirrored(const SDL_Vertex* q) {
  const auto turn = [](SDL_FPoint a, SDL_FPoint b, SDL_FPoint c) {
    return static_cast<double>(b.x - a.x) * (c.y - a.y) - static_cast<double>(b.y - a.y) * (c.x - a.x);
  };
  const double corners = turn(q[0].position, q[1].position, q[3].position);
  const double texels = turn(q[0].tex_coord, q[1].tex_coord, q[3].tex_coord);
  return (corners > 0 && texels < 0) || (corners < 0 && texels > 0);
}

bool SoftBlendSupported(int blend) {
  return blend == SDL_BLENDMODE_NONE || blend == SDL_BLENDMODE_BLEND || blend == SDL_BLENDMODE_ADD ||
         blend == SDL_BLENDMODE_MUL || blend == SoftScreenBlend() || blend == kSoftDifferenceBlend;
}

int SoftScreenBlend() {
  // The colour: the source times what is left to lighten, added; the alpha stays the target's.
  static const int screen = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR, SDL_BLENDFACTOR_ONE,
                                                       SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                                       SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
  return screen;
}

void FillTexturedTriangles(const SoftPixels& dst, const SoftClip& clip, const SoftPixels& src,
                           const SDL_Vertex* vertices, const int* indices, int indexCount, int blend) {
  if (!dst.pixels || !src.pixels || src.width <= 0 || src.height <= 0 || !SoftBlendSupported(blend)) return;
  for (int i = 0; i + 2 < indexCount; i += 3) {
    const SDL_Vertex* v[3] = {vertices + indices[i], vertices + indices[i + 1], vertices + indices[i + 2]};
    FillTriangle(dst, clip, src, v, blend);
  }
}

namespace {

// The texel rectangle of an upright quad and the target rectangle, in whole pixels.
struct QuadRects {
  int dx, dy, dw, dh, sx, sy, sw, sh;
};

QuadRects RectsOf(const SDL_Vertex* q, int texW, int texH) {
  QuadRects r;
  r.dx = Whole(q[0].position.x);
  r.dy = Whole(q[0].position.y);
  r.dw = Whole(q[1].position.x - q[0].position.x);
  r.dh = Whole(q[3].position.y - q[0].position.y);
  r.sx = Whole(q[0].tex_coord.x * texW);
  r.sy = Whole(q[0].tex_coord.y * texH);
  r.sw = Whole(q[1].tex_coord.x * texW) - r.sx;
  r.sh = Whole(q[3].tex_coord.y * texH) - r.sy;
  return r;
}

// Where along one axis target pixel `i` samples: the texel, and the share of the next one in 128ths.
struct Axis {
  int64_t start = 0, step = 0;
  int count = 0;
  Axis(int from, int to) : step((static_cast<int64_t>(from) << 16) / to), count(from) {
    start = (step - 0x10000 + 1) >> 1;
  }
  void At(int i, int& texel, int& share) const {
    const int64_t f = start + i * step;
    if (f < 0) {
      texel = share = 0;
      return;
    }
    texel = static_cast<int>(f >> 16);
    share = static_cast<int>((f & 0xFFFF) >> 9);
    if (texel >= count - 1) {
      texel = count - 1;
      share = 0;
    }
  }
};

// A texel to a pixel: SDL blits such a rectangle without scaling it.
template <int kBlend>
void UnscaledRows(const SoftPixels& dst, const SoftPixels& src, const QuadRects& r, const Tint& tint, int j0, int j1) {
  const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
  for (int j = j0; j < j1; ++j) {
    const uint32_t* in = src.pixels + static_cast<size_t>(r.sy + j) * src.pitch + r.sx;
    uint32_t* out = dst.pixels + static_cast<size_t>(r.dy + j) * dst.pitch + r.dx;
    if (kBlend == SDL_BLENDMODE_BLEND && plain) {
      LayRun<SDL_BLENDMODE_BLEND, true, true>(out, in, r.dw, tint);
    } else {
      LayRun<kBlend, false>(out, in, r.dw, tint);
    }
  }
}

// Scaled blockily: each pixel takes the texel its centre falls in, stepped in 16-bit fractions.
template <int kBlend>
void NearestRows(const SoftPixels& dst, const SoftPixels& src, const QuadRects& r, const Tint& tint, int j0, int j1) {
  const int64_t stepX = (static_cast<int64_t>(r.sw) << 16) / r.dw, stepY = (static_cast<int64_t>(r.sh) << 16) / r.dh;
  int64_t fy = stepY / 2 + j0 * stepY;
  for (int j = j0; j < j1; ++j, fy += stepY) {
    const int ty = std::min(static_cast<int>(fy >> 16), r.sh - 1);
    const uint32_t* in = src.pixels + static_cast<size_t>(r.sy + ty) * src.pitch + r.sx;
    uint32_t* out = dst.pixels + static_cast<size_t>(r.dy + j) * dst.pitch + r.dx;
    int64_t fx = stepX / 2;
    uint32_t texels[kChunk];
    for (int i0 = 0; i0 < r.dw; i0 += kChunk) {
      const int m = std::min(kChunk, r.dw - i0);
      for (int i = 0; i < m; ++i, fx += stepX) texels[i] = in[std::min(static_cast<int>(fx >> 16), r.sw - 1)];
      LayRun<kBlend, false>(out + i0, texels, m, tint);
    }
  }
}

template <int kBlend>
void ScaledRows(const SoftPixels& dst, const SoftPixels& src, const QuadRects& r, const Tint& tint, int j0, int j1) {
  const Axis ax(r.sw, r.dw), ay(r.sh, r.dh);
  for (int j = j0; j < j1; ++j) {
    int ty = 0, fy = 0;
    ay.At(j, ty, fy);
    const uint32_t* row0 = src.pixels + static_cast<size_t>(r.sy + ty) * src.pitch + r.sx;
    const uint32_t* row1 = src.pixels + static_cast<size_t>(r.sy + std::min(ty + 1, r.sh - 1)) * src.pitch + r.sx;
    uint32_t* out = dst.pixels + static_cast<size_t>(r.dy + j) * dst.pitch + r.dx;
    uint32_t texels[kChunk];
    for (int i0 = 0; i0 < r.dw; i0 += kChunk) {
      const int m = std::min(kChunk, r.dw - i0);
      for (int i = 0; i < m; ++i) {
        int tx = 0, fx = 0;
        ax.At(i0 + i, tx, fx);
        const int tx1 = std::min(tx + 1, r.sw - 1);
        const uint32_t a = row0[tx], b = row0[tx1], c = row1[tx], d = row1[tx1];
        uint32_t mixed = 0;
        for (int shift = 0; shift < 32; shift += 8) {
          const uint32_t ca = (a >> shift) & 255, cb = (b >> shift) & 255, cc = (c >> shift) & 255, cd = (d >> shift) & 255;
          const uint32_t top = ca * (128 - fx) + cb * fx, bottom = cc * (128 - fx) + cd * fx;
          mixed |= ((top * (128 - fy) + bottom * fy) >> 14) << shift;
        }
        texels[i] = mixed;
      }
      LayRun<kBlend, false>(out + i0, texels, m, tint);
    }
  }
}

// A texel to a pixel, blockily or smoothly, by the sizes and the scaling.
template <int kBlend>
void UprightRows(const SoftPixels& dst, const SoftPixels& src, const QuadRects& r, const Tint& tint, int j0, int j1,
                 bool unscaled, bool smooth) {
  if (unscaled) return UnscaledRows<kBlend>(dst, src, r, tint, j0, j1);
  if (!smooth) return NearestRows<kBlend>(dst, src, r, tint, j0, j1);
  return ScaledRows<kBlend>(dst, src, r, tint, j0, j1);
}

}  // namespace

bool SoftUprightQuadSupported(const SDL_Vertex* q, int blend, int texW, int texH, const SoftClip& clip, bool smooth) {
  if (!SoftBlendSupported(blend) || texW <= 0 || texH <= 0) return false;
  // Clockwise from the top left along the axes, the picture the right way round.
  if (q[0].position.y != q[1].position.y || q[1].position.x != q[2].position.x ||
      q[2].position.y != q[3].position.y || q[3].position.x != q[0].position.x) {
    return false;
  }
  if (q[0].tex_coord.y != q[1].tex_coord.y || q[1].tex_coord.x != q[2].tex_coord.x ||
      q[2].tex_coord.y != q[3].tex_coord.y || q[3].tex_coord.x != q[0].tex_coord.x) {
    return false;
  }
  if (!(q[0].position.x < q[1].position.x && q[0].position.y < q[3].position.y && q[0].tex_coord.x < q[1].tex_coord.x &&
        q[0].tex_coord.y < q[3].tex_coord.y)) {
    return false;
  }
  const SDL_Color c = q[0].color;
  for (int i = 1; i < 4; ++i) {
    if (q[i].color.r != c.r || q[i].color.g != c.g || q[i].color.b != c.b || q[i].color.a != c.a) return false;
  }
  // Only well inside the picture: nothing is cut off, no coordinate lies near the edge of what
  // a float holds whole.
  if (q[0].position.x < 0 || q[0].position.y < 0 || q[1].position.x > kFarthest || q[3].position.y > kFarthest) return false;
  const QuadRects r = RectsOf(q, texW, texH);
  if (r.dw <= 0 || r.dh <= 0 || r.sw <= 0 || r.sh <= 0) return false;
  // An untinted blend is scaled smoothly by a path of SDL's own rounding.
  const bool plain = c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
  if (blend == SDL_BLENDMODE_BLEND && plain && smooth && (r.sw != r.dw || r.sh != r.dh)) return false;
  if (r.sx < 0 || r.sy < 0 || r.sx + r.sw > texW || r.sy + r.sh > texH) return false;
  return r.dx >= clip.x0 && r.dy >= clip.y0 && r.dx + r.dw <= clip.x1 && r.dy + r.dh <= clip.y1;
}

void FillUprightQuad(const SoftPixels& dst, const SoftPixels& src, const SDL_Vertex* q, int blend, bool smooth,
                     int rowFrom, int rowTo) {
  if (!dst.pixels || !src.pixels) return;
  const QuadRects r = RectsOf(q, src.width, src.height);
  if (r.dx < 0 || r.dy < 0 || r.dx + r.dw > dst.width || r.dy + r.dh > dst.height || r.sw <= 0 || r.sh <= 0 ||
      r.dw <= 0 || r.dh <= 0 || r.sx < 0 || r.sy < 0 || r.sx + r.sw > src.width || r.sy + r.sh > src.height) {
    return;
  }
  // The quad's rows that lie in the rows asked for.
  const int j0 = std::max(0, rowFrom - r.dy), j1 = std::min(r.dh, rowTo - r.dy);
  if (j0 >= j1) return;
  const SDL_Color c = q[0].color;
  const Tint tint{c.r, c.g, c.b, c.a};
  const bool unscaled = r.sw == r.dw && r.sh == r.dh;
  switch (blend) {
    case SDL_BLENDMODE_BLEND:
      return UprightRows<SDL_BLENDMODE_BLEND>(dst, src, r, tint, j0, j1, unscaled, smooth);
    case SDL_BLENDMODE_ADD:
      return UprightRows<SDL_BLENDMODE_ADD>(dst, src, r, tint, j0, j1, unscaled, smooth);
    case SDL_BLENDMODE_MUL:
      return UprightRows<SDL_BLENDMODE_MUL>(dst, src, r, tint, j0, j1, unscaled, smooth);
    case kSoftDifferenceBlend:
      return UprightRows<kLayDifference>(dst, src, r, tint, j0, j1, unscaled, smooth);
    default:
      if (blend == SoftScreenBlend()) return UprightRows<kLayScreen>(dst, src, r, tint, j0, j1, unscaled, smooth);
      return UprightRows<SDL_BLENDMODE_NONE>(dst, src, r, tint, j0, j1, unscaled, smooth);
  }
}
