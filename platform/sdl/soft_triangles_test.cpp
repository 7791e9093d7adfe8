// Our fills against SDL's software renderer drawing the same quads and triangles into a picture
// of the same pixels: every pixel must come out the same.
#include "platform/sdl/soft_triangles.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr int kW = 96, kH = 72;

struct Case {
  const char* name;
  SDL_BlendMode blend;
  bool tinted;
  float lo, hi;     // where corners may fall: past the picture's edges too
  bool quads;       // rotated rectangles of a picture, as limbs are drawn, rather than any triangle
  bool upright = false;  // upright rectangles scaled smoothly, as SDL copies them
  bool unscaled = false;  // upright rectangles a texel to a pixel, at any fraction of a pixel
  bool blocky = false;    // the texture scaled by nearest texel rather than smoothly
  bool mirrored = false;  // upright rectangles turned over, which SDL fills as triangles
};

class SoftTriangles : public ::testing::TestWithParam<Case> {};

// Random see-through and solid texels, and a random background, so that every blend rule and
// every texel choice shows.
std::vector<uint32_t> Noise(std::mt19937& rng, int n, bool clearAndSolid) {
  std::uniform_int_distribution<uint32_t> byte(0, 255);
  std::vector<uint32_t> out(n);
  for (uint32_t& c : out) {
    uint32_t a = byte(rng);
    if (clearAndSolid) a = a < 60 ? 0 : a > 200 ? 255 : a;
    c = (a << 24) | (byte(rng) << 16) | (byte(rng) << 8) | byte(rng);
  }
  return out;
}

TEST_P(SoftTriangles, MatchSdlPixelForPixel) {
  const Case& tc = GetParam();
  std::mt19937 rng(17);
  const int texW = 29, texH = 13;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(target, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr);
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, texW, texH);
  ASSERT_NE(texture, nullptr);
  std::vector<uint32_t> texels = Noise(rng, texW * texH, true);
  SDL_UpdateTexture(texture, nullptr, texels.data(), texW * 4);
  SDL_SetTextureBlendMode(texture, tc.blend);
  // Smooth scaling is asked for on every texture we make; triangles are sampled nearest anyway.
  SDL_SetTextureScaleMode(texture, tc.blocky ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  std::uniform_real_distribution<float> at(tc.lo, tc.hi), share(0, 1), turn(0, 6.2832f), len(4, 40);
  std::uniform_int_distribution<int> byte(0, 255);
  std::vector<uint32_t> mine(kW * kH);
  long differing = 0, stripedDiffering = 0, drawn = 0;
  for (int round = 0; round < 200; ++round) {
    const std::vector<uint32_t> background = Noise(rng, kW * kH, false);
    SDL_Color colour{255, 255, 255, 255};
    if (tc.tinted) {
      colour = SDL_Color{static_cast<Uint8>(byte(rng)), static_cast<Uint8>(byte(rng)), static_cast<Uint8>(byte(rng)),
                         static_cast<Uint8>(round % 3 == 0 ? 255 : byte(rng))};
    }
    SDL_Vertex v[4]{};
    int indices[6] = {0, 1, 2, 0, 2, 3};
    int count = 3;
    if (tc.upright) {
      // A part of the picture stretched or shrunk onto an upright rectangle inside the target,
      // or laid on a texel to a pixel.
      std::uniform_real_distribution<float> corner(0, 40), side(3, 50), start(0, 0.5f), span(0.1f, 0.5f);
      std::uniform_int_distribution<int> texelX(0, texW - 1), texelY(0, texH - 1);
      float x0 = corner(rng), y0 = corner(rng), w = side(rng), h = side(rng);
      float u0 = start(rng), v0 = start(rng), u1 = u0 + span(rng), v1 = v0 + span(rng);
      if (tc.unscaled) {
        const int sx = texelX(rng), sy = texelY(rng);
        const int sw = 1 + texelX(rng) % (texW - sx), sh = 1 + texelY(rng) % (texH - sy);
        u0 = static_cast<float>(sx) / texW;
        v0 = static_cast<float>(sy) / texH;
        u1 = static_cast<float>(sx + sw) / texW;
        v1 = static_cast<float>(sy + sh) / texH;
        w = sw + share(rng) * 0.999f;
        h = sh + share(rng) * 0.999f;
      }
      float xs[4] = {x0, x0 + w, x0 + w, x0}, ys[4] = {y0, y0, y0 + h, y0 + h};
      const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
      if (tc.mirrored) {
        // Turned over across or up and down, as a picture drawn at a negative scale is.
        if (round % 2) {
          std::swap(xs[0], xs[1]);
          std::swap(xs[2], xs[3]);
        } else {
          std::swap(ys[0], ys[3]);
          std::swap(ys[1], ys[2]);
        }
      }
      for (int i = 0; i < 4; ++i) {
        v[i].position = SDL_FPoint{xs[i], ys[i]};
        v[i].tex_coord = SDL_FPoint{us[i], vs[i]};
        v[i].color = colour;
      }
      count = 6;
      if (tc.mirrored) {
        EXPECT_TRUE(SoftQuadMirrored(v));
      } else if (!SoftUprightQuadSupported(v, tc.blend, texW, texH, SoftClip{0, 0, kW, kH}, !tc.blocky)) {
        continue;
      }
    } else if (tc.quads) {
      // A part of the picture on a turned, stretched rectangle, either way round.
      const float cx = at(rng), cy = at(rng), a = turn(rng), w = len(rng), h = len(rng);
      const float u0 = share(rng) * 0.3f, u1 = 0.7f + share(rng) * 0.3f, v0 = share(rng) * 0.3f, v1 = 1;
      const float xs[4] = {-w / 2, w / 2, w / 2, -w / 2}, ys[4] = {-h / 2, -h / 2, h / 2, h / 2};
      const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
      const float mirror = round % 2 ? -1.0f : 1.0f;
      for (int i = 0; i < 4; ++i) {
        v[i].position = SDL_FPoint{cx + mirror * xs[i] * std::cos(a) - ys[i] * std::sin(a),
                                   cy + xs[i] * std::sin(a) + ys[i] * std::cos(a)};
        v[i].tex_coord = SDL_FPoint{us[i], vs[i]};
        v[i].color = colour;
      }
      count = 6;
    } else {
      for (int i = 0; i < 3; ++i) {
        v[i].position = SDL_FPoint{at(rng), at(rng)};
        v[i].tex_coord = SDL_FPoint{share(rng), share(rng)};
        v[i].color = colour;
      }
    }
    std::copy(background.begin(), background.end(), static_cast<uint32_t*>(target->pixels));
    ASSERT_EQ(SDL_RenderGeometry(renderer, texture, v, count == 3 ? 3 : 4, indices, count), 0) << SDL_GetError();
    SDL_RenderFlush(renderer);
    mine = background;
    const SoftPixels into{mine.data(), kW, kH, kW}, from{texels.data(), texW, texH, texW};
    if (tc.upright && !tc.mirrored) {
      FillUprightQuad(into, from, v, tc.blend, !tc.blocky);
    } else {
      FillTexturedTriangles(into, SoftClip{0, 0, kW, kH}, from, v, indices, count, tc.blend);
    }
    // Laid a stripe of rows at a time, as threads share a large fill, it comes out the same.
    std::vector<uint32_t> striped = background;
    const SoftPixels stripedInto{striped.data(), kW, kH, kW};
    const int stripe = 1 + round % 9;
    for (int y0 = 0; y0 < kH; y0 += stripe) {
      const int y1 = std::min(kH, y0 + stripe);
      if (tc.upright && !tc.mirrored) {
        FillUprightQuad(stripedInto, from, v, tc.blend, !tc.blocky, y0, y1);
      } else {
        FillTexturedTriangles(stripedInto, SoftClip{0, y0, kW, y1}, from, v, indices, count, tc.blend);
      }
    }
    const uint32_t* theirs = static_cast<const uint32_t*>(target->pixels);
    for (int i = 0; i < kW * kH; ++i) {
      differing += theirs[i] != mine[i];
      stripedDiffering += striped[i] != mine[i];
      drawn += theirs[i] != background[i];
    }
  }
  EXPECT_EQ(differing, 0) << "of " << drawn << " pixels SDL changed";
  EXPECT_EQ(stripedDiffering, 0) << "laid by stripes of rows";
  EXPECT_GT(drawn, 3000);  // the rounds really drew
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

// The two blends SDL's software renderer has not: screen lightens by the premultiplied source,
// difference lays on how far the source is from the target, by the source's alpha. Each over an
// upright quad and a turned one, which go by different fills.
TEST(SoftBlends, ScreenAndDifferenceKeepTheirRules) {
  struct Case {
    const char* what;
    int blend;
    uint32_t texel, under;
    SDL_Color tint;
    uint32_t want;
  };
  const int screen = SoftScreenBlend(), difference = kSoftDifferenceBlend;
  const SDL_Color plain{255, 255, 255, 255};
  const Case cases[] = {
      {"screen over black shows the source", screen, 0xFF60A0C0, 0xFF000000, plain, 0xFF60A0C0},
      {"screen over white stays white", screen, 0xFF60A0C0, 0xFFFFFFFF, plain, 0xFFFFFFFF},
      {"screen of black changes nothing", screen, 0xFF000000, 0xFF336699, plain, 0xFF336699},
      {"screen lightens by what is left", screen, 0xFF808080, 0xFF808080, plain, 0xFFBFBFBF},
      {"screen takes the target's alpha", screen, 0xFF808080, 0x40808080, plain, 0x40BFBFBF},
      {"a faint screen lightens faintly", screen, 0xFF808080, 0xFF808080, {128, 128, 128, 128}, 0xFF9F9F9F},
      {"difference of white inverts", difference, 0xFFFFFFFF, 0xFF336699, plain, 0xFFCC9966},
      {"difference of the same colour is black", difference, 0xFF336699, 0xFF336699, plain, 0xFF000000},
      {"difference of black changes nothing", difference, 0xFF000000, 0xFF336699, plain, 0xFF336699},
      {"a clear difference changes nothing", difference, 0x00FFFFFF, 0xFF336699, plain, 0xFF336699},
      {"half a difference is halfway", difference, 0xFFFFFFFF, 0xFF000000, {255, 255, 255, 128}, 0xFF808080},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(SoftBlendSupported(c.blend));
    std::vector<uint32_t> texels(8 * 8, c.texel);
    const SoftPixels from{texels.data(), 8, 8, 8};
    for (bool turned : {false, true}) {
      std::vector<uint32_t> target(16 * 16, c.under);
      const SoftPixels into{target.data(), 16, 16, 16};
      SDL_Vertex v[4]{};
      const float xs[4] = {2, 10, 10, 2}, ys[4] = {2, 2, 10, 10}, us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
      for (int i = 0; i < 4; ++i) {
        // Turned a little about the middle, the quad still covers the pixel at (6, 6).
        const float dx = xs[i] - 6, dy = ys[i] - 6;
        v[i].position = turned ? SDL_FPoint{6 + dx * 0.96f - dy * 0.28f, 6 + dx * 0.28f + dy * 0.96f} : SDL_FPoint{xs[i], ys[i]};
        v[i].tex_coord = SDL_FPoint{us[i], vs[i]};
        v[i].color = c.tint;
      }
      const int indices[6] = {0, 1, 2, 0, 2, 3};
      if (turned) {
        FillTexturedTriangles(into, SoftClip{0, 0, 16, 16}, from, v, indices, 6, c.blend);
      } else {
        FillUprightQuad(into, from, v, c.blend, false);
      }
      EXPECT_EQ(target[6 * 16 + 6], c.want) << std::hex << target[6 * 16 + 6] << (turned ? " turned" : " upright");
      EXPECT_EQ(target[0], c.under) << "outside the quad";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Blends, SoftTriangles,
    ::testing::Values(Case{"Blend", SDL_BLENDMODE_BLEND, false, 2, 90, false},
                      Case{"BlendTinted", SDL_BLENDMODE_BLEND, true, 2, 90, false},
                      Case{"BlendPastTheEdges", SDL_BLENDMODE_BLEND, true, -30, 120, false},
                      Case{"BlendTurnedQuads", SDL_BLENDMODE_BLEND, true, -10, 100, true},
                      Case{"None", SDL_BLENDMODE_NONE, true, -10, 100, false},
                      Case{"Add", SDL_BLENDMODE_ADD, true, -10, 100, true},
                      Case{"Multiply", SDL_BLENDMODE_MUL, true, -10, 100, true},
                      Case{"UprightBlendTinted", SDL_BLENDMODE_BLEND, true, 0, 1, false, true},
                      Case{"UprightNone", SDL_BLENDMODE_NONE, false, 0, 1, false, true},
                      Case{"UprightAdd", SDL_BLENDMODE_ADD, true, 0, 1, false, true},
                      Case{"UprightMultiply", SDL_BLENDMODE_MUL, false, 0, 1, false, true},
                      Case{"UnscaledBlend", SDL_BLENDMODE_BLEND, false, 0, 1, false, true, true},
                      Case{"UnscaledBlendTinted", SDL_BLENDMODE_BLEND, true, 0, 1, false, true, true},
                      Case{"UnscaledNone", SDL_BLENDMODE_NONE, true, 0, 1, false, true, true},
                      Case{"UnscaledNonePlain", SDL_BLENDMODE_NONE, false, 0, 1, false, true, true},
                      Case{"UnscaledAdd", SDL_BLENDMODE_ADD, true, 0, 1, false, true, true},
                      Case{"UnscaledAddPlain", SDL_BLENDMODE_ADD, false, 0, 1, false, true, true},
                      Case{"UnscaledMultiply", SDL_BLENDMODE_MUL, true, 0, 1, false, true, true},
                      Case{"UnscaledMultiplyPlain", SDL_BLENDMODE_MUL, false, 0, 1, false, true, true},
                      Case{"UnscaledBlendBlocky", SDL_BLENDMODE_BLEND, false, 0, 1, false, true, true, true},
                      Case{"BlockyBlend", SDL_BLENDMODE_BLEND, false, 0, 1, false, true, false, true},
                      Case{"BlockyBlendTinted", SDL_BLENDMODE_BLEND, true, 0, 1, false, true, false, true},
                      Case{"BlockyNone", SDL_BLENDMODE_NONE, true, 0, 1, false, true, false, true},
                      Case{"BlockyNonePlain", SDL_BLENDMODE_NONE, false, 0, 1, false, true, false, true},
                      Case{"BlockyAdd", SDL_BLENDMODE_ADD, true, 0, 1, false, true, false, true},
                      Case{"BlockyMultiply", SDL_BLENDMODE_MUL, true, 0, 1, false, true, false, true},
                      Case{"MirroredBlend", SDL_BLENDMODE_BLEND, false, 0, 1, false, true, false, true, true},
                      Case{"MirroredBlendTinted", SDL_BLENDMODE_BLEND, true, 0, 1, false, true, false, false, true},
                      Case{"MirroredUnscaled", SDL_BLENDMODE_BLEND, false, 0, 1, false, true, true, true, true},
                      Case{"MirroredMultiply", SDL_BLENDMODE_MUL, true, 0, 1, false, true, false, true, true},
                      Case{"MirroredAdd", SDL_BLENDMODE_ADD, true, 0, 1, false, true, false, false, true}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
