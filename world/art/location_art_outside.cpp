// The places outside the prison: Arena, Park, Beach, Chinatown, Suburbs, High Street and the
// Bedroom.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "world/art/location_art_paint.h"

namespace place_art {

namespace {

// A place's name in large letters.
void Title(PixelCanvas& c, const std::string& text, double cx, double y, double h, uint32_t ink) {
  const double w = BlockTextWidth(text, h, h * 0.2);
  DrawBlockText(c, text, cx - w / 2, y, h, h * 0.2, Rgb(ink));
}

// A round-crowned tree standing on the floor line at x.
void Tree(PixelCanvas& c, double x, double footY, double size, uint32_t leaf) {
  FillRect(c, x - size * 0.08, footY - size * 1.1, size * 0.16, size * 1.1, Rgb(0x6B4F36));
  FillEllipse(c, x, footY - size * 1.35, size * 0.6, size * 0.5, Rgb(ShadeColour(leaf, 0.85)));
  FillEllipse(c, x - size * 0.25, footY - size * 1.5, size * 0.4, size * 0.38, Rgb(leaf));
  FillEllipse(c, x + size * 0.22, footY - size * 1.55, size * 0.38, size * 0.34, Rgb(MixColour(leaf, 0xFFFFFFFF, 0.12)));
}

// A pavement along the back of a street and the road in front of it.
void Street(PixelCanvas& c, const PlaceSize& p, double kerbY) {
  Floor(c, p, 0xA9A69E, 0xB5B2AA);
  for (double x = 0; x < p.width; x += 48) FillRect(c, x, p.horizon, 1.2, kerbY - p.horizon, Rgb(0x8E8B84));
  FillRect(c, 0, kerbY, p.width, 6, Rgb(0xCFCBC0));
  FillGradientRect(c, 0, kerbY + 6, p.width, kBackgroundHeight - kerbY - 6, Rgb(0x6A6C70), Rgb(0x7A7C80));
  for (double x = 20; x < p.width; x += 120) FillRect(c, x, (kerbY + p.height) / 2 + 30, 60, 5, Rgb(0xE8E2C8, 200));
}

// A shop front between x0 and x1 with its name over the window and a door.
void ShopFront(PixelCanvas& c, double x0, double x1, double footY, double height, const char* name,
               uint32_t body, uint32_t awning) {
  FillRect(c, x0, footY - height, x1 - x0, height, Rgb(body));
  FillRect(c, x0, footY - height, x1 - x0, 4, Rgb(ShadeColour(body, 0.75)));
  const double w = x1 - x0;
  Sign(c, name, (x0 + x1) / 2, footY - height + 10, 12, 0xF0EAD6, ShadeColour(awning, 0.6));
  for (double x = x0; x < x1; x += 20) {
    const Pt stripe[4] = {{x, footY - height + 40}, {x + 10, footY - height + 40}, {x + 14, footY - height + 56},
                          {x + 4, footY - height + 56}};
    FillPolygon(c, stripe, 4, Rgb(awning));
  }
  Window(c, x0 + 12, footY - height + 64, w * 0.55, height - 80, ShadeColour(body, 0.7), 0xC6DCE6, 0x8DAABA, 0,
         false);
  Door(c, x1 - w * 0.3, x1 - 12, footY, height - 70, DoorKind::Glass, ShadeColour(body, 0.8), ShadeColour(body, 0.6));
}

// A street lamp standing at x.
void Lamp(PixelCanvas& c, double x, double footY) {
  FillRect(c, x - 2.5, footY - 160, 5, 160, Rgb(0x3E4A52));
  StrokeLine(c, x, footY - 160, x + 18, footY - 168, 4, Rgb(0x3E4A52));
  FillEllipse(c, x + 22, footY - 164, 9, 5, Rgb(0xF4E6A8));
}

// The crowd in its tiers, the tunnels to the yard and the ring on its base.
void PaintArena(PixelCanvas& c, const PlaceSize& p) {
  // Tiers of seats rising to the roof, with the crowd as dots of colour.
  FillGradientRect(c, 0, 0, p.width, p.horizon, Rgb(0x3A3F5A), Rgb(0x5A5468));
  uint32_t seed = 77;
  const uint32_t crowd[5] = {0xC8A078, 0x8E5A3A, 0xE0C8A8, 0xB84A3A, 0x4A6AA8};
  for (double y = 40; y < p.horizon - 30; y += 18) {
    FillRect(c, 0, y + 12, p.width, 4, Rgb(0x6A6478));
    for (double x = 4 + std::fmod(y, 12); x < p.width; x += 12) {
      seed = seed * 1103515245u + 12345u;
      FillEllipse(c, x, y + 6, 4, 5, Rgb(crowd[(seed >> 16) % 5], 220));
    }
  }
  FillRect(c, 0, p.horizon - 30, p.width, 21, Rgb(0x9A2E2E));
  for (double x = 60; x < p.width; x += 300) Title(c, "ARENA", x + 90, p.horizon - 26, 12, 0xF0E0B0);
  FillRect(c, 0, p.horizon - 9, p.width, 9, Rgb(0x5E5648));
  // Spotlights from the roof.
  for (double x : {300.0, 900.0}) {
    const Pt beam[3] = {{x, 0}, {x - 140, 430}, {x + 140, 430}};
    FillPolygon(c, beam, 3, Rgb(0xFFF4C8, 26));
  }
  Floor(c, p, 0x7A7268, 0x948C80);
  FloorSeams(c, p, 40, 0, 0x6A6258);
  // The tunnels back to the yard.
  Door(c, 35, 145, p.horizon, 150, DoorKind::Gate, 0x4A4E54, 0x3A3E44);
  Sign(c, "EXERCISE YARD", 90, p.horizon - 186, 9, kExitGreen, kWhite);
  Door(c, 1075, 1165, p.horizon, 150, DoorKind::Gate, 0x4A4E54, 0x3A3E44);
  Sign(c, "EXERCISE YARD", 1120, p.horizon - 186, 9, kExitGreen, kWhite);
  // The ways out at the ends of the floor, to the park and the beach.
  Signpost(c, 110, 500, "PARK", Side::West);
  Signpost(c, p.width - 110, 500, "BEACH", Side::East);
  // The ring on its raised base in the middle: nobody walks through it.
  const Pt base[4] = {{905, 214}, {955, 425}, {295, 425}, {340, 214}};
  SolidBlock(c, base, 44, 0x2E3A5A, 0x3A4868, 0xD8D2C2);
  const double top = 44;
  const Pt corners[4] = {{340, 214 - top}, {905, 214 - top}, {955, 425 - top}, {295, 425 - top}};
  for (int rope = 1; rope <= 3; ++rope) {
    const double h = rope * 22;
    const uint32_t col = Rgb(rope == 2 ? 0xE8E8E8 : 0xC8352E);
    StrokeLine(c, corners[3].x, corners[3].y - h, corners[2].x, corners[2].y - h, 3, col);
    StrokeLine(c, corners[0].x, corners[0].y - h, corners[1].x, corners[1].y - h, 3, Rgb(0xB0B0B0));
    StrokeLine(c, corners[3].x, corners[3].y - h, corners[0].x, corners[0].y - h, 2.5, col);
    StrokeLine(c, corners[2].x, corners[2].y - h, corners[1].x, corners[1].y - h, 2.5, col);
  }
  for (const Pt& q : corners) FillRect(c, q.x - 4, q.y - 74, 8, 74, Rgb(0xB8B8C0));
  Title(c, "ARENA", 625, 432 - 40, 18, 0xE8E2D0);
  Signpost(c, 110, 520, "PARK", Side::West);
  Signpost(c, p.width - 110, 520, "BEACH", Side::East);
  BeyondFront(c, p, 0x3A3A40);
}

// Trees, a hedge, a pond and a path across the grass.
void PaintPark(PixelCanvas& c, const PlaceSize& p) {
  Sky(c, p, p.horizon, 0x7FB6E0, 0xCFE6F0);
  FillEllipse(c, 950, 40, 26, 26, Rgb(0xFFF2C0));
  // Low hills, a row of trees and a hedge along the back.
  FillEllipse(c, 300, p.horizon + 40, 420, 120, Rgb(0x8FB878));
  FillEllipse(c, 900, p.horizon + 50, 480, 110, Rgb(0x84AE70));
  for (double x = 40; x < p.width; x += 150) Tree(c, x + std::fmod(x * 7, 40), p.horizon - 8, 70, 0x4E8A44);
  FillRoundRect(c, 0, p.horizon - 26, p.width, 30, 10, Rgb(0x3E7A3C));
  Floor(c, p, 0x6EA452, 0x86BA62);
  // The gravel path winding across.
  const Pt path[6] = {{0, 290}, {500, 262}, {p.width * 1.0, 300}, {p.width * 1.0, 350}, {520, 312}, {0, 340}};
  FillPolygon(c, path, 6, Rgb(0xC9B58E));
  for (double x = 30; x < p.width; x += 90) FillEllipse(c, x, 300 + 20 * std::sin(x / 200), 3, 1.5, Rgb(0xA8946E));
  // The park's name on a wooden board, and a duck pond at the back.
  FillEllipse(c, 820, p.horizon + 22, 110, 16, Rgb(0x5E9AC0));
  FillEllipse(c, 820, p.horizon + 20, 90, 10, Rgb(0x7AB4D6));
  FillRect(c, 560, p.horizon - 80, 6, 90, Rgb(0x6B4F36));
  FillRect(c, 650, p.horizon - 80, 6, 90, Rgb(0x6B4F36));
  FillRoundRect(c, 548, p.horizon - 110, 120, 40, 4, Rgb(0x8A6543));
  Title(c, "PARK", 608, p.horizon - 100, 20, 0xF0E6C8);
  Signpost(c, 110, 380, "HIGH STREET", Side::West);
  Signpost(c, p.width - 110, 380, "EXERCISE YARD", Side::East);
  FrontExit(c, p, 0, p.width, 0xC9B58E);
}

// The sea rolling in, sand, palms and the lifeguard's tower.
void PaintBeach(PixelCanvas& c, const PlaceSize& p) {
  Sky(c, p, 150, 0x6FB0E8, 0xD8ECF4);
  FillEllipse(c, 300, 50, 28, 28, Rgb(0xFFF0B0));
  // The sea at the horizon, with white crests rolling in.
  FillGradientRect(c, 0, 150, p.width, p.horizon - 150, Rgb(0x2E7AB0), Rgb(0x4EA8C8));
  for (double y = 160; y < p.horizon; y += 14)
    for (double x = std::fmod(y * 3, 60); x < p.width; x += 60) FillRect(c, x, y, 22, 2, Rgb(0xE8F6FA, 170));
  Floor(c, p, 0xE2CC94, 0xEEDCA8);
  FillRect(c, 0, p.horizon, p.width, 8, Rgb(0xF6F6F0, 200));
  FillGradientRect(c, 0, p.horizon + 8, p.width, 20, Rgb(0xB8A878), Rgb(0xE2CC94));
  for (double x = 40; x < p.width; x += 170) FillEllipse(c, x, 300 + std::fmod(x, 70), 6, 2, Rgb(0xC8B27E));
  // Palms and the lifeguard's tower.
  for (double x : {120.0, 520.0, 1040.0}) {
    for (int i = 0; i < 8; ++i) {
      const double t = i / 8.0;
      FillEllipse(c, x + 20 * t * t, p.horizon + 20 - 150 * t, 6, 6, Rgb(0x8A6A44));
    }
    const double tx = x + 20, ty = p.horizon - 130;
    for (int k = 0; k < 5; ++k) {
      const double a = std::numbers::pi * (0.1 + 0.2 * k);
      const Pt leaf[3] = {{tx, ty}, {tx - 60 * std::cos(a), ty + 30 - 30 * std::sin(a)},
                          {tx - 54 * std::cos(a), ty + 40 - 26 * std::sin(a)}};
      FillPolygon(c, leaf, 3, Rgb(0x3E8A44));
    }
  }
  StrokeLine(c, 780, p.horizon + 20, 800, p.horizon - 90, 4, Rgb(0xE8E0D0));
  StrokeLine(c, 860, p.horizon + 20, 840, p.horizon - 90, 4, Rgb(0xE8E0D0));
  FillRect(c, 786, p.horizon - 120, 68, 34, Rgb(0xD8402E));
  Title(c, "BEACH", 820, p.horizon - 112, 14, 0xF6F0E0);
  Signpost(c, 110, 380, "EXERCISE YARD", Side::West);
  Signpost(c, p.width - 110, 380, "CHINATOWN", Side::East);
  FrontExit(c, p, 0, p.width, 0xC8B27E);
}

// A paper lantern hung at (x, y).
void Lantern(PixelCanvas& c, double x, double y) {
  StrokeLine(c, x, y - 14, x, y - 8, 1.2, Rgb(0x4A3A2A));
  FillEllipse(c, x, y, 9, 8, Rgb(0xD8302A));
  FillRect(c, x - 5, y - 9, 10, 2, Rgb(0xE2B53A));
  FillRect(c, x - 5, y + 7, 10, 2, Rgb(0xE2B53A));
}

// Red and gold shop fronts, lanterns and the gate to the High Street.
void PaintChinatown(PixelCanvas& c, const PlaceSize& p) {
  Sky(c, p, p.horizon, 0x8AB4D8, 0xD8E4EC);
  const uint32_t bodies[4] = {0xB8402E, 0xD8A84A, 0x8A3A4A, 0x4E8A6A};
  const char* names[4] = {"NOODLES", "TEA", "DUMPLINGS", "HERBS"};
  const double shops[5][2] = {{0, 260}, {395, 620}, {620, 860}, {860, 1060}, {1060, 1193}};
  for (int i = 0; i < 5; ++i) {
    ShopFront(c, shops[i][0], shops[i][1], p.horizon, 180, names[i % 4], bodies[i % 4], 0xE2B53A);
    // Upturned eaves above each front.
    const double eave = p.horizon - 172.0, ridge = p.horizon - 192.0;
    const Pt roof[4] = {{shops[i][0] - 10, eave}, {shops[i][1] + 10, eave}, {shops[i][1] - 10, ridge},
                        {shops[i][0] + 10, ridge}};
    FillPolygon(c, roof, 4, Rgb(0x3E5A4A));
  }
  // The gate to the High Street, with its curved roof and pillars.
  FillRect(c, 260, 30, 135, p.horizon - 30, Rgb(0x8A9AA4));
  Door(c, 280, 375, p.horizon, 140, DoorKind::Open, 0xA8B4BA, 0xB8302A);
  FillRect(c, 262, 60, 16, p.horizon - 60, Rgb(0xC8302A));
  FillRect(c, 377, 60, 16, p.horizon - 60, Rgb(0xC8302A));
  const Pt gateRoof[6] = {{240, 40}, {327, 22}, {415, 40}, {400, 56}, {327, 44}, {255, 56}};
  FillPolygon(c, gateRoof, 6, Rgb(0x2E6A4A));
  FillRect(c, 270, 52, 115, 14, Rgb(0xE2B53A));
  Sign(c, "HIGH STREET", 327, 64, 9, 0xC8302A, 0xF6E6B0);
  // Strings of lanterns across the street, and the quarter's name on a banner among them.
  for (double x = 20; x < p.width; x += 40) Lantern(c, x, 26 + 10 * std::sin(x / 60));
  Sign(c, "CHINATOWN", 700, 2, 14, 0xC8302A, 0xF6E6B0);
  Street(c, p, p.horizon + 40);
  Signpost(c, 110, 380, "BEACH", Side::West);
  Signpost(c, p.width - 110, 380, "SUBURBS", Side::East);
  FrontExit(c, p, 0, p.width, 0x8E8B84);
}

// A house with a pitched roof, its front door between dx0 and dx1.
void House(PixelCanvas& c, double x0, double x1, double footY, uint32_t wall, uint32_t roof, double dx0, double dx1,
           bool door) {
  const double h = 150;
  FillRect(c, x0, footY - h, x1 - x0, h, Rgb(wall));
  for (double y = footY - h + 8; y < footY; y += 10) FillRect(c, x0, y, x1 - x0, 1, Rgb(ShadeColour(wall, 0.9)));
  const Pt r[3] = {{x0 - 14, footY - h}, {x1 + 14, footY - h}, {(x0 + x1) / 2, footY - h - 80}};
  FillPolygon(c, r, 3, Rgb(roof));
  FillRect(c, x1 - 60, footY - h - 60, 18, 40, Rgb(0x8A4A3A));
  const double wx0 = dx0 - x0 > 80 ? x0 + 20 : dx1 + 16;
  Window(c, wx0, footY - h + 30, 60, 50, 0xF0EEE6, 0xB8D4E4, 0x88A8BC, 0, true);
  if (door) Door(c, dx0, dx1, footY, 118, DoorKind::Wood, 0x3E6A9A, 0xF0EEE6);
  else FillRect(c, dx0, footY - 110, dx1 - dx0, 110, Rgb(ShadeColour(wall, 0.8)));
}

// A row of houses behind their lawns; number 19 has the door to the Bedroom.
void PaintSuburbs(PixelCanvas& c, const PlaceSize& p) {
  Sky(c, p, p.horizon, 0x82B8E2, 0xDCEBF2);
  const double foot = p.horizon - 30;
  House(c, 320, 640, foot, 0xE8D8B8, 0x8A4A3A, 395, 495, true);
  House(c, 20, 260, foot, 0xC8D8E0, 0x5A5A6A, 150, 200, false);
  House(c, 720, 1000, foot, 0xE8C8B8, 0x6A4A3A, 900, 950, false);
  House(c, 1080, 1420, foot, 0xD8E0C8, 0x4A5A4A, 1300, 1350, false);
  // Front lawns behind a low fence, and the path up to the door.
  FillRect(c, 0, foot, p.width, 30, Rgb(0x76AE5A));
  for (double x = 0; x < p.width; x += 14) FillRect(c, x, foot + 4, 4, 22, Rgb(0xF0EEE6));
  FillRect(c, 0, foot + 8, p.width, 3, Rgb(0xF0EEE6));
  FillRect(c, 370, foot, 150, 30, Rgb(0xC8B898));
  FillRect(c, 395, foot, 100, 30, Rgb(0xB8A888));
  Sign(c, "NO 19", 445, foot - 150, 10, 0xF0EEE6, 0x3E6A9A);
  Street(c, p, p.horizon + 50);
  Tree(c, 680, foot, 60, 0x4E8A44);
  Tree(c, 1040, foot, 54, 0x5A944A);
  Title(c, "SUBURBS", 1200, 10, 16, 0x3E6A9A);
  Signpost(c, 110, 480, "CHINATOWN", Side::West);
  Signpost(c, p.width - 110, 480, "HIGH STREET", Side::East);
  FrontExit(c, p, 0, p.width, 0x8E8B84);
}

// Shop fronts with flats above them, lamps and the road.
void PaintHighStreet(PixelCanvas& c, const PlaceSize& p) {
  Sky(c, p, p.horizon, 0x8AB0D0, 0xD6E2EA);
  const char* names[6] = {"BANK", "CAFE", "NEWS", "SHOES", "PHONES", "BAKERY"};
  const uint32_t bodies[6] = {0x8A8E9A, 0xB8704A, 0x4A6A9A, 0x9A4A5A, 0x5A8A6A, 0xC8A86A};
  const uint32_t awnings[6] = {0x3A4A6A, 0xE8D8A8, 0xE8E0D0, 0xE8C8D0, 0xD8E8D0, 0x8A4A2A};
  const double w = p.width / 6.0;
  for (int i = 0; i < 6; ++i) {
    const double x0 = i * w + 6, x1 = (i + 1) * w - 6;
    // Upper floors above each shop.
    FillRect(c, x0, p.horizon - 236, x1 - x0, 60, Rgb(ShadeColour(bodies[i], 1.15)));
    Window(c, x0 + 24, p.horizon - 224, 40, 34, 0xF0EEE6, 0xB8D0DE, 0x8AA8BA, 0, true);
    Window(c, x1 - 64, p.horizon - 224, 40, 34, 0xF0EEE6, 0xB8D0DE, 0x8AA8BA, 0, true);
    ShopFront(c, x0, x1, p.horizon, 176, names[i], bodies[i], awnings[i]);
  }
  Street(c, p, p.horizon + 40);
  for (double x = 110; x < p.width; x += 300) Lamp(c, x, p.horizon + 36);
  Sign(c, "HIGH STREET", p.width / 2, 6, 14, 0x2F6E9E, kWhite);
  Signpost(c, 110, 380, "SUBURBS", Side::West);
  Signpost(c, p.width - 110, 380, "PARK", Side::East);
  FrontExit(c, p, 0, p.width, 0x8E8B84);
}

// Wallpaper, a curtained window, a poster and a rug between angled walls.
void PaintBedroom(PixelCanvas& c, const PlaceSize& p) {
  BackWall(c, p, 0xE0C8D0, 0xD0B4BE, 0x8A6A5A);
  // Striped wallpaper, a window with curtains and a poster.
  for (double x = 0; x < p.width; x += 24) FillRect(c, x, 0, 10, p.horizon - 9, Rgb(0xF0DCE2, 120));
  Window(c, 300, 40, 130, 90, 0xF4F0EA, 0x9CC8E8, 0x7AAAD0, 0, true);
  FillRoundRect(c, 280, 34, 32, 112, 6, Rgb(0x6A8AC0));
  FillRoundRect(c, 418, 34, 32, 112, 6, Rgb(0x6A8AC0));
  FillRect(c, 270, 30, 190, 5, Rgb(0x8A6A5A));
  FillRect(c, 470, 60, 60, 80, Rgb(0x2E3A5A));
  FillEllipse(c, 500, 90, 18, 18, Rgb(0xE2B53A));
  FillRect(c, 476, 118, 48, 6, Rgb(0xC8402E));
  Floor(c, p, 0x8E7AA0, 0xA08CB2);
  FillEllipse(c, 365, 300, 150, 40, Rgb(0xC8B8D8, 170));
  const Pt west[4] = {{165, 219}, {0, 320}, {-1000, 320}, {-1000, 219}};
  SolidBlock(c, west, 1000, 0xC8AEB8, 0xD8C0CA, 0xD8C0CA);
  const Pt east[4] = {{1730, 219}, {1730, 310}, {730, 310}, {550, 219}};
  SolidBlock(c, east, 1000, 0xC8AEB8, 0xD8C0CA, 0xD8C0CA);
  SideExitIndoor(c, p, Side::West, kEdgeWays[19].west.back, "SUBURBS", 0x8A6A5A);
  SideExitIndoor(c, p, Side::East, kEdgeWays[19].east.back, "SUBURBS", 0x8A6A5A);
  FrontExit(c, p, 0, p.width, 0x7A6A8A);
}

}  // namespace

// Paints the background of outside place 13..19.
void PaintOutside(PixelCanvas& c, int place) {
  const PlaceSize& p = kPlaceSizes[std::clamp(place, 0, kPlaces)];
  switch (place) {
    case 13: PaintArena(c, p); break;
    case 14: PaintPark(c, p); break;
    case 15: PaintBeach(c, p); break;
    case 16: PaintChinatown(c, p); break;
    case 17: PaintSuburbs(c, p); break;
    case 18: PaintHighStreet(c, p); break;
    case 19: PaintBedroom(c, p); break;
    default: break;
  }
}

}  // namespace place_art
