// The parts the place pictures are made of: floors, walls, doors, windows, signs and solid blocks,
// drawn with the shared canvas primitives in world units, so a picture's coordinates are the
// place's own.
#pragma once

#include <cstdint>
#include <string>

#include "platform/canvas.h"
#include "world/art/location_art.h"

namespace place_art {

// Which way an arrow or a side exit points.
enum class Side { West, East };

// The look of a door leaf.
enum class DoorKind { Steel, Wood, Glass, Bars, Gate, Open };

// Mid-tone colours: the night overlay multiplies, so nothing is drawn near black.
constexpr uint32_t kInk = 0x2A2E36, kWhite = 0xF2F0EA, kSteel = 0x7C8794, kSteelDark = 0x4F5A66;
constexpr uint32_t kExitGreen = 0x2E8B57, kWarnYellow = 0xE2B53A;

// The floor of a place: a gradient from the back-wall line down to the bottom of the picture.
void Floor(PixelCanvas& c, const PlaceSize& p, uint32_t far, uint32_t near);
// Rows of tiles or boards on a floor: seams every `row` units deep (wider toward the front) and
// joints every `joint` units across, staggered row by row.
void FloorSeams(PixelCanvas& c, const PlaceSize& p, double row, double joint, uint32_t seam);
// The back wall from the top of the picture to the back-wall line, with a skirting at its foot.
void BackWall(PixelCanvas& c, const PlaceSize& p, uint32_t top, uint32_t bottom, uint32_t skirting);
// A sky gradient over the top of the picture down to `bottom`.
void Sky(PixelCanvas& c, const PlaceSize& p, double bottom, uint32_t top, uint32_t low);
// The floor below the place's front edge, darkened a little, so a tall stage shows more floor
// without mistaking it for the place.
void BeyondFront(PixelCanvas& c, const PlaceSize& p, uint32_t colour);

// A solid block from its floor corners (north-east, south-east, south-west, north-west) raised by
// `height`; its front, sides and top in their own tones.
void SolidBlock(PixelCanvas& c, const Pt corner[4], double height, uint32_t front, uint32_t side,
                uint32_t top);

// A door in a wall, from floorY up by `height`, across x0..x1, in its frame.
void Door(PixelCanvas& c, double x0, double x1, double floorY, double height, DoorKind kind,
          uint32_t leaf, uint32_t frame);
// A name plate centred on cx with its top at y; the plate fits the text.
void Sign(PixelCanvas& c, const std::string& text, double cx, double y, double textH, uint32_t plate,
          uint32_t ink);
// A sign with an arrow pointing to a side, for a way out at the edge of a place.
void ArrowSign(PixelCanvas& c, const std::string& text, double cx, double y, double textH, Side side,
               uint32_t plate, uint32_t ink);
// A broad arrow on the floor centred on (cx, cy), pointing out at a side.
void FloorArrow(PixelCanvas& c, double cx, double cy, Side side);
// A filled arrow pointing down (a way out at the front edge), centred on (cx, cy).
void DownArrow(PixelCanvas& c, double cx, double cy, double size, uint32_t colour);
// A window: frame, glass graded from top to bottom, optional bars and cross.
void Window(PixelCanvas& c, double x, double y, double w, double h, uint32_t frame, uint32_t glassTop,
            uint32_t glassBottom, int bars, bool cross);

// A way out at a place's west or east edge indoors: the passage along the edge from the foot of
// the wall there (`wallFootY`) to the front edge, an arrow on the floor and a sign with the
// destination.
void SideExitIndoor(PixelCanvas& c, const PlaceSize& p, Side side, double wallFootY,
                    const std::string& to, uint32_t frame);
// A way out at the front edge across x0..x1: a threshold strip with arrows and a mat.
void FrontExit(PixelCanvas& c, const PlaceSize& p, double x0, double x1, uint32_t strip);
// A way out at a place's edge outdoors: a signpost with the destination.
void Signpost(PixelCanvas& c, double x, double footY, const std::string& to, Side side);

// A chain-link mesh over the upright panel standing on the floor line from a to b (a.x != b.x),
// `height` tall, its diamonds `spacing` across; painted pixel by pixel, so it stays cheap at any size.
void ChainLink(PixelCanvas& c, Pt a, Pt b, double height, double spacing, uint32_t wire);

}  // namespace place_art
