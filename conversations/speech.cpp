/*
 * Draws the talk bubble, stages the players who speak, chooses how one character names another and
 * builds the head portrait. LoadSpeechBubble adds the bubble hidden and fixes its height on the
 * screen. Each time a line is said, MakeSpeech records the speaker in promoFoc and turns the pair
 * to each other; DisplayPromo then reads promoFoc to aim the pointer and writes promoLineA and
 * promoLineB over the bubble. The names given to RegisterAsset are the ones AddSprite and
 * ChildPart look up later, so they have to stay the same in both places.
 */
#include "conversations/speech.h"

#include <algorithm>
#include <cmath>

#include "characters/costume.h"
#include "characters/dressing.h"
#include "characters/figure_tables.h"
#include "characters/limb_table.h"
#include "characters/names.h"
#include "conversations/conversations.h"
#include "platform/assets.h"
#include "platform/canvas.h"
#include "platform/display_list.h"
#include "players/player_cycle.h"
#include "shell/display_objects.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/screens.h"
#include "shell/screen_codes.h"
#include "shell/text.h"
#include "shell/trace.h"

namespace {

// The art is sized in design units; resX and resY turn them into screen units when a sprite is
// placed.
constexpr int kBubbleW = 580, kBubbleH = 66;
constexpr int kMouthW = 34, kMouthH = 22;
// The pointer's base sits just inside the bubble's top rim, in units from the bubble's centre.
constexpr double kMouthTop = -kBubbleH / 2.0 + 5;
constexpr int kTanoyW = 44, kTanoyH = 44;
constexpr int kFrameW = 124, kFrameH = 150;
constexpr double kFrameRim = 3;  // the width of the card's dark rim
// The bubble reaches 290 units either side of its centre. Even a whole pointer width past this
// limit ends at 245 + 34 = 279, so the wedge never hangs beyond the bubble.
constexpr int kPointerLimit = 245;
// An ordinary line starts to shrink at its 51st character, an announcement at its 46th.
constexpr int kLineSize = 20, kLineBudget = 50, kAnnouncementBudget = 45;
constexpr uint32_t kPaper = 0xFFFDF4, kInk = 0x1A1A1A;
constexpr int kArrest = 310;

// A white rounded bubble with a dark rim; the pointer is a separate part so it can slide.
void DrawBubble(PixelCanvas& c, const AssetEntry&, int) {
  FillRoundRect(c, 1.5, 1.5, kBubbleW - 3, kBubbleH - 3, 26, Rgb(kPaper, 245));
  StrokeRoundRect(c, 1.5, 1.5, kBubbleW - 3, kBubbleH - 3, 26, 3, Rgb(kInk));
}

// The pointer: a wedge rising from the bubble's top edge toward whoever talks.
void DrawMouth(PixelCanvas& c, const AssetEntry&, int) {
  // The wedge runs a little below its base so that it covers the bubble's rim where they join.
  const double tip[] = {1.5, kMouthH - 5, kMouthW - 1.5, kMouthH - 5, kMouthW * 0.62, 1.5};
  FillPolygon(c, tip, 3, Rgb(kPaper));
  FillRect(c, 3, kMouthH - 6, kMouthW - 6, 6, Rgb(kPaper));
  // Just the two slopes are stroked. A dark line along the base would show as a seam between
  // pointer and bubble.
  StrokeLine(c, 1.5, kMouthH - 5, kMouthW * 0.62, 1.5, 3, Rgb(kInk));
  StrokeLine(c, kMouthW - 1.5, kMouthH - 5, kMouthW * 0.62, 1.5, 3, Rgb(kInk));
}

// The public-address horn on a grey plate.
void DrawTanoy(PixelCanvas& c, const AssetEntry&, int) {
  FillRoundRect(c, 1, 1, kTanoyW - 2, kTanoyH - 2, 8, Rgb(0x59616E));
  StrokeRoundRect(c, 1, 1, kTanoyW - 2, kTanoyH - 2, 8, 2, Rgb(kInk));
  // Six x, y pairs: a narrow mouthpiece between x 10 and 18 that flares to 30 units high at x 34.
  const double horn[] = {10, 17, 18, 17, 34, 7, 34, 37, 18, 27, 10, 27};
  FillPolygon(c, horn, 6, Rgb(0xE8E2D0));
  StrokeLine(c, 37, 15, 40, 12, 2, Rgb(0xE8E2D0));
  StrokeLine(c, 37, 29, 40, 32, 2, Rgb(0xE8E2D0));
}

// A mugshot card: a pale board with height lines behind the head.
void DrawPortraitFrame(PixelCanvas& c, const AssetEntry&, int) {
  FillRoundRect(c, 1, 1, kFrameW - 2, kFrameH - 2, 4, Rgb(0xC9CDD3));
  // The lines fall at 18, 36 and so on down to 126; 144 fails the test, which keeps the last one
  // off the bottom rim.
  for (int y = 18; y < kFrameH - 6; y += 18) StrokeLine(c, 5, y, kFrameW - 5, y, 1.5, Rgb(0x8D939C));
  StrokeRoundRect(c, 1.5, 1.5, kFrameW - 3, kFrameH - 3, 5, kFrameRim, Rgb(kInk));
}

// Numbers 1 to 99 are announcements on the game screen alone; on another screen they are laid out
// as ordinary speech.
bool Announcing(const Game& g) { return g.screen == kScreenGame && g.matchPromo >= 1 && g.matchPromo <= 99; }

// Whether `speaker` shares the user's cell.
bool CellMate(const Game& g, int speaker, int chr) {
  // Both values have to match, since the same cell number under another home is a different cell.
  return g.charHome[speaker] == g.charHome[chr] && g.charCell[speaker] == g.charCell[chr];
}

}  // namespace

void RegisterSpeechArt(AssetCatalogue& cat) {
  // The origin is the tip's x, about 21 of 34, on the bottom edge: placing the part at x puts the
  // tip over x.
  RegisterAsset(cat, PictureAsset("SpeechMouth", AssetKind::Bitmap, 1, kMouthW, kMouthH, kMouthW * 0.62, kMouthH,
                                  DrawMouth));
  AssetEntry bubble = PictureAsset("SpeechBubble", AssetKind::Clip, 1, kBubbleW, kBubbleH, kBubbleW / 2.0,
                                   kBubbleH / 2.0, DrawBubble);
  // The pointer's base overlaps the rim so the two read as one outline.
  bubble.parts = {{"Mouth", "SpeechMouth", 0, kMouthTop}};
  RegisterAsset(cat, bubble);
  RegisterAsset(cat, PictureAsset("TanoyIcon", AssetKind::Bitmap, 1, kTanoyW, kTanoyH, 0, kTanoyH / 2.0, DrawTanoy));
  // With its origin in the middle, the card can be mirrored by a negative scale without moving.
  RegisterAsset(cat, PictureAsset("PortraitBG", AssetKind::Bitmap, 1, kFrameW, kFrameH, kFrameW / 2.0, kFrameH / 2.0,
                                  DrawPortraitFrame));
}

int BubbleLineSize(const std::string& line, int budget) {
  // An empty line is drawn at the default size rather than divided by its length.
  if (line.empty() || static_cast<int>(line.size()) <= budget) return kLineSize;
  // A line of 75 characters on a budget of 50 gets 20 * 50 / 75 = 13.3, so 13. The floor of 1
  // keeps an extremely long line from rounding to size 0.
  return std::max(1, static_cast<int>(std::lround(static_cast<double>(kLineSize) * budget / line.size())));
}

void DisplayPromo(Game& g) {
  SetVisible(g, g.gSpeech, true);
  // Raised on every call, so that sprites added since the last one do not cover the bubble.
  DisplayToFront(g.display, g.gSpeech);
  const int mouth = ChildPart(g, g.gSpeech, "Mouth");
  const int foc = ScenePlayer(g, g.promoFoc);
  const double halfW = g.screenWidth / 2.0;
  if (foc > 0) {
    // The talker's distance from the middle of the screen: at 600 on a screen 800 wide it is 200,
    // negative to the left.
    g.promoTX = static_cast<int>(std::lround(g.pX[foc] + g.camX - halfW));
    // The bubble is scaled by the design scale, so the talker's offset is turned into its units.
    const double x = std::clamp(g.promoTX / (g.resX > 0 ? g.resX : 1), -double(kPointerLimit), double(kPointerLimit));
    SetVisible(g, mouth, true);
    SetPosition(g, mouth, x, kMouthTop);
  } else {
    SetVisible(g, mouth, false);
  }
  const bool announcing = Announcing(g);
  const int budget = announcing ? kAnnouncementBudget : kLineBudget;
  int x = static_cast<int>(halfW);
  if (announcing) x += static_cast<int>(20 * g.resX) + (g.optTV > 0 ? 10 : 0);
  g.promoX = x;
  // The slots follow the menu's own texts and menuTextCount is not raised, so the lines replace
  // those of the previous frame instead of piling up.
  const int slotA = g.menuTextCount + 1, slotB = g.menuTextCount + 2;
  if (g.promoLineB.empty()) {
    DisplayText(g, slotA, g.promoLineA, x, g.promoY, 1, fontComic, BubbleLineSize(g.promoLineA, budget), 1,
                g.promoColourA, g.promoColourA, 100);
    return;
  }
  // A pair of lines stays on the true centre; the announcement's shift applies to a single line.
  const int centre = static_cast<int>(halfW);
  // The lines sit 16 units above and below promoY. Each is sized by its own length, so a long one
  // shrinks alone.
  DisplayText(g, slotA, g.promoLineA, centre, static_cast<int>(g.promoY - 16 * g.resY), 1, fontComic,
              BubbleLineSize(g.promoLineA, budget), 1, g.promoColourA, g.promoColourA, 100);
  DisplayText(g, slotB, g.promoLineB, centre, static_cast<int>(g.promoY + 16 * g.resY), 1, fontComic,
              BubbleLineSize(g.promoLineB, budget), 1, g.promoColourB, g.promoColourB, 100);
}

// Say calls this on every frame a page shows, so repeating it must not restart anything. Without a
// valid speaker nothing changes; without a valid listener the speaker still talks and gestures but
// turns to nobody.
void MakeSpeech(Game& g, int cyc, int v, int expression, int gesture) {
  cyc = ScenePlayer(g, cyc);
  if (cyc == 0) return;
  g.promoFoc = cyc;
  g.pSpeaking[cyc] = 1;
  if (expression > 0) g.pEyes[cyc] = std::clamp(expression, 1, 3);
  // A taunt state of 2 or more means a gesture is already under way and is left to run. If both
  // the page's gesture and promoGesture are 0, none starts.
  if (g.pTaunt[cyc] < 2) {
    const int frame = gesture != 0 ? gesture : g.promoGesture;
    if (frame != 0) {
      g.pTaunt[cyc] = 2;
      g.pTauntFrame[cyc] = frame;
    }
  }
  v = ScenePlayer(g, v);
  if (v == 0 || v == cyc) return;
  g.pFoc[cyc] = v;
  g.pFoc[v] = cyc;
  const bool court = g.screen == kScreenCourt;
  // Outside the court only an idle player is turned, so one in the middle of another move keeps
  // its direction.
  if (court || g.pAnim[cyc] == kAnimIdle) FaceTarget(g, cyc, g.pX[v]);
  if (court || g.pAnim[v] == kAnimIdle) FaceTarget(g, v, g.pX[cyc]);
}

void GetNewPromoGesture(Game& g) {
  g.promoGesture = 0;
  if (Round(RandomDecimal(g, 0, 1)) != 0) return;
  // The draw is spread over indices 0 to 15. Rounding to the nearest gives the first and last
  // entries about half the chance of the others.
  const int index = static_cast<int>(Round(RandomDecimal(g, 0, 1) * (kGesturePoolSize - 1)));
  g.promoGesture = kGesturePool[std::clamp(index, 0, kGesturePoolSize - 1)];
}

std::string GetPromoName(Game& g, int speaker, int chr) {
  if (!RosterChar(chr)) return "";
  speaker = RosterChar(speaker);
  std::string name = g.charName[chr];
  // One draw of seven values serves both rules, so they exclude each other: below 0 may give the
  // prison name, 0 or 1 the short name, and 2 or 3 leaves the full name.
  const int draw = Rnd(g, -3, 3);
  const bool userInmate = chr == g.gamChar && g.charRole[chr] == kRoleInmate;
  if (draw < 0 && speaker > 0 && speaker != chr && userInmate) {
    const bool judge = g.screen == kScreenCourt && speaker == CharOf(g, 3);
    const bool outsider = g.charRole[speaker] == kRoleInmate && !CellMate(g, speaker, chr);
    if (g.charRole[speaker] == kRoleWarden || outsider || judge) name = PrisonName(g, chr);
  }
  const bool phone = g.screen == kScreenGame && g.matchPromo >= 401 && g.matchPromo <= 499;
  // Someone else named in an arrest keeps the full name, so the charge says clearly who was
  // harmed.
  const bool arrestVictim = g.screen == kScreenGame && g.matchPromo == kArrest && chr != g.gamChar;
  if ((draw == 0 || draw == 1) && (speaker > 0 || phone) && !arrestVictim) name = ShortName(g.charName[chr], draw);
  // This comes last so that a warden's official name replaces whatever the draw chose.
  if (g.charRole[chr] == kRoleWarden) name = OfficialName(g, chr);
  if (Tracing(g)) Trace(g, "Promo name for char" + std::to_string(chr) + " = " + name);
  return name;
}

void DisplayPhoto(Game& g, int photoChar) {
  if (!RosterChar(photoChar)) return;
  // The role doubles as the costume number, clamped to the 1 to 3 LoadPortrait accepts. A scale of
  // -3 is three times the size, mirrored.
  LoadPortrait(g, photoChar, std::clamp(g.charRole[photoChar], 1, 3), 510 * g.resX, 116 * g.resY, -3);
}

void LoadPortrait(Game& g, int chr, int coz, double displayX, double displayY, double scale) {
  if (!RosterChar(chr) || coz < 1 || coz > 3) return;
  // At most one portrait shows: a second call replaces the first.
  RemoveSprite(g, g.gPortrait);
  RemoveSprite(g, g.gPortraitBG);
  const double mirror = scale < 0 ? -1 : 1;
  g.gPortraitBG = AddSprite(g, "PortraitBG");
  // The card takes only the sign of the scale: it turns with the head but is not enlarged with it.
  SetScale(g, g.gPortraitBG, g.resX * mirror, g.resY);
  const double cardY = displayY - 34 * g.resY;  // the card's centre; the head stands lower on it
  SetPosition(g, g.gPortraitBG, displayX, cardY);
  g.gPortrait = AddSprite(g, LimbClip(g, kHead, g.charLimb[chr][coz][kHead]));
  SetFrame(g, g.gPortrait, 2);
  SetFrame(g, ChildPart(g, g.gPortrait, "Eyebrows"), 3);
  SetFrame(g, ChildPart(g, g.gPortrait, "Mouth"), 5);
  const int blood = ChildPart(g, g.gPortrait, "Blood");
  SetFrame(g, blood, 5);
  SetVisible(g, blood, false);
  // The sign goes into the width alone, or the head would stand upside down. With a charScale of
  // 110 and a scale of -3, the width factor is -3 and the height factor 3.3, before resX and resY.
  SetScale(g, g.gPortrait, g.resX * scale, g.charScale[chr][kHead] / 100.0 * g.resY * std::abs(scale));
  SetPosition(g, g.gPortrait, displayX, displayY + 5);
  ChangeColour(g, g.gPortrait, g.charR[chr][coz][kHead], g.charG[chr][coz][kHead], g.charB[chr][coz][kHead]);
  RenderAccessory(g, ChildPart(g, g.gPortrait, "Hair"), kSlotHair, chr, coz, kHead, 1, 0);
  RenderAccessory(g, ChildPart(g, g.gPortrait, "Hat"), kSlotHeadwear, chr, coz, kHead, 1, 0);
  RenderAccessory(g, ChildPart(g, g.gPortrait, "Beard"), kSlotBeard, chr, coz, kHead, 1, 0);
  // Tall or long hair and tall hats would stand out of the card: the head is cut to the card's
  // inside, within its rim.
  const double cardX = displayX;
  // Inside the rim the card leaves 62 - 3 = 59 units either side of its centre and 75 - 3 = 72
  // above and below.
  const double insideX = (kFrameW / 2.0 - kFrameRim) * g.resX, insideY = (kFrameH / 2.0 - kFrameRim) * g.resY;
  DisplaySetClip(g.display, g.gPortrait, cardX - insideX, cardY - insideY, cardX + insideX, cardY + insideY);
}

void LoadSpeechBubble(Game& g) {
  g.promoX = g.screenWidth / 2;
  g.promoY = static_cast<int>((g.optTV > 0 ? 350 : 355) * g.resY);
  g.promoTX = g.promoX;
  g.gSpeech = AddSprite(g, "SpeechBubble");
  SetFrame(g, g.gSpeech, 1);
  SetScale(g, g.gSpeech, g.resX * (g.optTV > 0 ? 0.95 : 1), g.resY);
  SetPosition(g, g.gSpeech, g.screenWidth / 2.0, g.promoY);
  // Hidden until DisplayPromo has a line to show.
  SetVisible(g, g.gSpeech, false);
  // The horn is added for the game screen alone; elsewhere gTanoy keeps its value.
  if (g.screen != kScreenGame) return;
  g.gTanoy = AddSprite(g, "TanoyIcon");
  SetScale(g, g.gTanoy, g.resX, g.resY);
  SetPosition(g, g.gTanoy, -5 * g.resX, g.promoY);
  SetVisible(g, g.gTanoy, false);
}
