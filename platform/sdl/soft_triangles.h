// Textured triangles filled straight into a picture in memory, the picture SDL's software
// renderer would make of them, without its per-pixel divisions and its scratch picture a triangle.
#pragma once

#include <cstdint>

struct SDL_Vertex;

// A picture of 0xAARRGGBB pixels, `pitch` pixels from one row to the next.
struct SoftPixels {
  uint32_t* pixels = nullptr;
  int width = 0, height = 0, pitch = 0;
};

// Where a quad takes its texels from, and the blend it is laid on in.
struct SoftQuad {
  SoftPixels source;
  int blend = 0;
};

// The part of a picture that may change: x0 <= x < x1, y0 <= y < y1.
struct SoftClip {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Fills the triangles `indices` names (three a triangle, counting from `vertices`) into `dst`,
// textured from `src` by nearest texel, tinted by the first vertex colour of each triangle and
// laid on in `blend` (an SDL_BlendMode: none, blend, add or multiply). Vertices of one triangle
// share their colour, as every quad we draw does. Pixels outside `clip` (and `dst`) are left alone.
void FillTexturedTriangles(const SoftPixels& dst, const SoftClip& clip, const SoftPixels& src,
                           const SDL_Vertex* vertices, const int* indices, int indexCount, int blend);

// Whether the picture lies turned over on a quad (its corners run the other way round from its
// texture coordinates): SDL fills such a quad as two triangles even when it is upright.
bool SoftQuadMirrored(const SDL_Vertex* quad);

// Whether a blend is one FillTexturedTriangles lays on.
bool SoftBlendSupported(int blend);

// Two blends beyond SDL's own four. Screen lightens: each channel becomes d + s (255 - d) / 255,
// the source premultiplied by its alpha and tinted; it is the blend SDL's GPU renderers compose
// from their factors (SoftScreenBlend). Difference lays on |s - d| by the source's alpha, which no
// blend factors can make: only our fills lay it, and its code is never given to SDL.
int SoftScreenBlend();
constexpr int kSoftDifferenceBlend = 0x7E000000;

// Whether SDL would copy this quad (corners clockwise from the top left, as a rectangle along
// the axes, texture coordinates growing rightwards and downwards) as a rectangle that
// FillUprightQuad lays the same: wholly inside `clip`, and, for an untinted plain blend scaled
// smoothly, a texel to a pixel (smooth scaling goes through a blend of SDL's own rounding).
// `smooth`: the texture is scaled smoothly rather than blockily.
bool SoftUprightQuadSupported(const SDL_Vertex* quad, int blend, int texWidth, int texHeight, const SoftClip& clip,
                              bool smooth);

// Copies the picture under an upright quad onto `dst`, tinted and laid on in `blend`, as SDL's
// software renderer copies such a rectangle: a texel to a pixel where the sizes match, else
// scaled smoothly between the four nearest texels or blockily from the texel under each pixel.
// Only the target's rows rowFrom <= y < rowTo change; each comes out as a whole copy makes it.
void FillUprightQuad(const SoftPixels& dst, const SoftPixels& src, const SDL_Vertex* quad, int blend, bool smooth,
                     int rowFrom = 0, int rowTo = 1 << 30);
