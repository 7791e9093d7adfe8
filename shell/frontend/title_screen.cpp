/*
 * Runs the title screen as a small set of menu pages, with link logos, a version line and notices
 * drawn around them. ChangeMenu builds the boxes for g.screenPage, and TitleScreen calls that
 * page's function each frame to act on clicks. Page functions either switch page or set g.screen,
 * and a changed g.screen makes the handler clean up and redirect at the end of that frame. Two
 * counters pace the input: keytim blocks box clicks while above zero, and gotim delays the logos
 * and, when negative, times the opening of a link.
 */
#include "shell/frontend/title_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "characters/new_career.h"
#include "shell/display_objects.h"
#include "shell/frontend/menu.h"
#include "shell/frontend/online_file.h"
#include "shell/game.h"
#include "shell/screens.h"
#include "shell/sound.h"
#include "shell/stores.h"
#include "shell/text.h"
#include "world/camera.h"

namespace {

constexpr int kLinkLogos = 4;
constexpr size_t kTroubleLines = 3;  // lines of the notice of damaged stores and files
constexpr int kPromoLogo = 4;
constexpr int kHiddenVersionPromo = 4;  // that promotion's art carries its own version line
constexpr double kMenuX = 300;

struct LogoPlace {
  const char* asset;
  double x, y, scale;
};
// Entry 0 is blank so that the index equals the logo's number. Places and scales are for an
// unscaled stage and are multiplied by resX and resY on opening.
constexpr LogoPlace kLogoPlaces[kLinkLogos + 1] = {
    {"", 0, 0, 0},
    {"VelmoraLogo", 300, 352, 0.8},
    {"FacebookLogo", 135, 345, 0.8},
    {"TwitterLogo", 455, 345, 0.8},
    {"CrossPromo", 300, 350, 1},
};

bool Desktop(const Game& g) { return g.optDevice <= 1; }

// Page 1 may quit the application only where the device has a way back out of it.
bool BackArrowWorks(const Game& g) {
  // This relies on kTitleMain being the lowest page number. On that page device kinds 1 and 3, for
  // instance, get no way back, but on later pages they do.
  return g.screenPage > kTitleMain || g.optDevice == 0 || g.optDevice == 2 || g.optDevice == 4;
}

void PlaceEntry(Game& g, int box, double y, const char* title) {
  g.menuType[box] = kMenuButton;
  g.menuX[box] = kMenuX;
  g.menuY[box] = y;
  g.menuTitle[box] = title;
  g.menuVariable[box].clear();
}

// Moves to another page of the title.
void GoToPage(Game& g, int page) {
  // The page is set first because ChangeMenu reads it to choose the entries.
  g.screenPage = page;
  ChangeMenu(g);
  g.foc = 1;
}

// The same page change as a click does, with the input held for a moment.
void ClickToPage(Game& g, int page) {
  GoToPage(g, page);
  g.gotim = 0;
  // Clicked refuses clicks while keytim is above zero, so the press that changed the page cannot
  // also hit a box of the new one.
  g.keytim = 10;
}

void Proceed(Game& g) { ProduceSound(g, g.sProceed, 0, 0, 1); }

bool Clicked(const Game& g, int box) { return g.menuClicked[box] != 0 && g.keytim <= 0; }

// The new career on the current cast, which opens in the character editor.
void InheritUniverse(Game& g) {
  Proceed(g);
  GenerateCareer(g);
  // Copied after GenerateCareer, so the editor opens on the character that the new career has set.
  g.editChar = g.gamChar;
  g.screen = kScreenEditor;
  g.screenAgenda = 3;
}

void BackPressed(Game& g) {
  g.gotim = 0;
  switch (g.screenPage) {
    case kTitleMain:
      // Moving g.screen off the titles skips the page code for this frame and lets TitleScreen
      // release its objects at the end of it.
      g.screen = kScreenLoading;
      g.running = false;
      g.platform.Quit();
      break;
    case kTitlePlay: GoToPage(g, kTitleMain); break;
    case kTitleConfirm: GoToPage(g, kTitlePlay); break;
    // Back from here goes straight to the play page, passing over the confirmation even if the
    // player came through it.
    case kTitleNewCareer: GoToPage(g, kTitlePlay); break;
    default: break;
  }
}

void MainPage(Game& g) {
  if (Clicked(g, 1)) {
    ProduceSound(g, g.sBrowse, 0, 0, 1);
    ClickToPage(g, kTitlePlay);
    // Set after ClickToPage, which puts the focus on 1. Without an active career the focus starts
    // on "Start New", as "Continue" is blocked.
    g.foc = g.gamActive > 0 ? 1 : 2;
    g.gamMode = 1;
  } else if (Clicked(g, 2)) {
    Proceed(g);
    // With mode 0 the save screen stores the world but leaves "Progress" alone.
    g.gamMode = 0;
    g.screen = kScreenEditSelect;
    g.screenAgenda = 1;
  } else if (Clicked(g, 3)) {
    Proceed(g);
    g.screen = kScreenOptions;
  }
  // The screen test keeps this key from overriding a click that has already chosen another screen
  // in this frame.
  if (Desktop(g) && g.keyF > 0 && g.screen == kScreenTitles) {
    Proceed(g);
    g.screen = kScreenFramer;
  }
}

void PlayPage(Game& g) {
  g.menuActive[1] = g.gamActive > 0 ? 1 : 0;
  if (Clicked(g, 1)) {
    if (g.menuActive[1] <= 0) {
      ProduceSound(g, g.sBlock, 0, 0, 1);
      // Without this hold, a press kept down on the blocked entry would sound again each frame.
      g.keytim = 10;
    } else {
      Proceed(g);
      g.gamMode = 1;
      g.editChar = g.gamChar;
      g.screen = kScreenGame;
      g.screenAgenda = 0;
      // The scene opens at the hour's darkness rather than fading into it.
      InstantLighting(g);
    }
  } else if (Clicked(g, 2)) {
    Proceed(g);
    // Confirmation is asked only when there is an active career to replace.
    ClickToPage(g, g.gamActive > 0 ? kTitleConfirm : kTitleNewCareer);
  }
}

void ConfirmPage(Game& g) {
  // Slot +2 lies between the version line at +1 and the damage notices from +3, so all of them can
  // show in one frame.
  DisplayText(g, g.menuTextCount + 2, "Are you sure?", static_cast<int>(300 * g.resX),
              static_cast<int>(70 * g.resY), 1, fontComic, 30, 1, 0xFFFFFF, 0x000000, 100);
  if (Clicked(g, 1)) {
    Proceed(g);
    ClickToPage(g, kTitleNewCareer);
  }
}

void NewCareerPage(Game& g) {
  // On the first start there is no cast to choose between yet, so the current one is taken.
  if (g.gamBootCount == 1 || Clicked(g, 1)) {
    InheritUniverse(g);
  } else if (Clicked(g, 2) || Clicked(g, 3)) {
    Proceed(g);
    // Box 2 sends -1 and box 3 sends -2 as the save screen's agenda. That screen does the work and
    // then goes on to newScreen.
    g.screenAgenda = Clicked(g, 2) ? -1 : -2;
    g.screen = kScreenSave;
    g.newScreen = kScreenEditor;
  }
}

// Whether the pointer lies on link logo i's displayed rectangle.
bool OnLogo(const Game& g, int h) {
  const int asset = g.display.asset[h];
  if (asset < 0 || asset >= static_cast<int>(g.assets.entries.size())) return false;
  const AssetEntry& e = g.assets.entries[asset];
  // The position is the picture's centre, so half the size counts on each side: a width of 200 at
  // scale 0.5 reaches 50 either way. The absolute value keeps a mirrored picture's size positive.
  const double halfW = e.width * std::abs(g.display.scaleX[h]) / 2;
  const double halfH = e.height * std::abs(g.display.scaleY[h]) / 2;
  return std::abs(g.cPointerX - g.display.x[h]) <= halfW &&
         std::abs(g.cPointerY - g.display.y[h]) <= halfH;
}

void RunLinkLogos(Game& g) {
  for (int i = 1; i <= kLinkLogos; ++i) {
    const int h = g.gLinkLogo[i];
    if (!ValidHandle(g.display, h)) continue;
    // A logo fades in over twenty frames, from 0 to 1 in steps of 0.05.
    g.display.alpha[h] = std::min(1.0, g.display.alpha[h] + 0.05);
    const bool promoShows = g.adCrossover > 0;
    // Either the promotion shows or the three links do. The other group is held at alpha 0, which
    // also shuts it out of the click test below.
    if ((i == kPromoLogo) != promoShows) g.display.alpha[h] = 0;
    if (g.gotim > 10 && g.cClick > 0 && g.display.alpha[h] > 0 && g.display.visible[h] &&
        OnLogo(g, h)) {
      Proceed(g);
      g.display.alpha[h] = 0;
      g.linkFoc = i;
      // A negative gotim starts the countdown and fails the test above for the remaining logos, so
      // one click picks one logo.
      g.gotim = -1;
    }
  }
  // The click leaves gotim at -1 and TitleScreen lowers it by one a frame, so the link opens on
  // the third frame after the click, when it reads -4.
  if (g.gotim < -3 && g.linkFoc >= 1 && g.linkFoc <= kLinkLogos) {
    switch (g.linkFoc) {
      case 1: g.url = kTitleLinks.website; break;
      case 2: g.url = kTitleLinks.socialPage; break;
      case 3: g.url = kTitleLinks.socialAccount; break;
      default:
        g.url = CrossPromoAddress(g, g.adCrossover);
        // Cleared only after the address has been taken from it; from the next frame the three
        // links fade in again.
        g.adCrossover = 0;
        break;
    }
    g.platform.OpenLink(g.url);
    g.linkFoc = 0;
    g.gotim = 0;
  }
}

void DrawVersion(Game& g) {
  if (g.adCrossover == kHiddenVersionPromo) return;
  char version[24];
  // The %g format drops trailing zeros, so 1.50 is shown as "v1.5".
  std::snprintf(version, sizeof version, "v%g", g.gamVersion);
  DisplayText(g, g.menuTextCount + 1, version, static_cast<int>(543 * g.resX),
              static_cast<int>(287 * g.resY), 0, fontComic, 14, 1, 0x666666, 0x000000, 100);
}

// The pad diagnostics a developer reads while holding G.
void DrawDiagnostics(Game& g) {
  // The pad type indexes a table, so a value outside it falls back to no inversion.
  const int type = g.padType[1];
  const int invert = type >= 0 && type < static_cast<int>(g.padInvertLeftY.size())
                         ? g.padInvertLeftY[type] : 0;
  char pad[96];
  // The last entry is a comma expression: snprintf fills pad first, and the string is then made
  // from it.
  const std::string lines[4] = {
      g.testDevice, g.testInput, "padType=" + std::to_string(type),
      (std::snprintf(pad, sizeof pad, "padUp=%g invertY=%d", g.padUp[1], invert), pad)};
  // A long device name shrinks to end short of the stage's right edge.
  const int x = static_cast<int>(300 * g.resX);
  // On an unscaled stage 600 wide, this leaves 600 - 300 - 10 = 290 for each line.
  const double room = g.screenWidth - x - 10 * g.resX;
  for (int i = 0; i < 4; ++i) {
    DisplayText(g, i + 1, lines[i], x, static_cast<int>((260 + 20 * i) * g.resY), 0, fontComic,
                FitFont(g, i + 1, lines[i], fontComic, 14, 1, room), 1, 0xAAFFAA, 0xAAFFAA, 100);
  }
}

// Tells the player, on the title's first showing, what was damaged on disk and what stood in for
// it; the lines were built when the title opened.
void DrawTroubles(Game& g) {
  const double room = g.screenWidth - 20 * g.resX;
  for (size_t i = 0; i < g.troubleNotice.size() && i < kTroubleLines; ++i) {
    const int id = g.menuTextCount + 3 + static_cast<int>(i);
    const std::string& line = g.troubleNotice[i];
    // Lines stack upwards from 392, 16 apart: three lines lie at 360, 376 and 392, and a single
    // one at 392.
    DisplayText(g, id, line, static_cast<int>(300 * g.resX),
                static_cast<int>((392 - 16 * (std::min(g.troubleNotice.size(), kTroubleLines) - 1 - i)) * g.resY), 1,
                fontComic, FitFont(g, id, line, fontComic, 13, 1, room), 1, 0xFFD0A0, 0x000000, 100);
  }
}

void LeaveTitles(Game& g) {
  // Tested before the list is cleared. With nothing to tell, the flag stays as it was, so the next
  // opening builds the notice again.
  if (!g.troubleNotice.empty()) g.troublesTold = true;
  g.troubleNotice.clear();
  RemoveSprite(g, g.gBackground);
  RemoveSprite(g, g.gLogo);
  g.gBackground = g.gLogo = 0;
  for (int i = 1; i <= kLinkLogos; ++i) {
    RemoveSprite(g, g.gLinkLogo[i]);
    g.gLinkLogo[i] = 0;
  }
  RemoveSprite(g, g.menuArrow[0]);
  g.menuArrow[0] = 0;
  LoadMenuBoxes(g, 0);
  DetachHandler(g);
  Redirect(g);
}

}  // namespace

void ChangeMenu(Game& g) {
  // An unknown page keeps zero entries and so loads no boxes.
  int entries = 0;
  switch (g.screenPage) {
    case kTitleMain:
      PlaceEntry(g, 1, 50, "Play");
      PlaceEntry(g, 2, 100, "Editor");
      PlaceEntry(g, 3, 150, "Options");
      entries = 3;
      break;
    case kTitlePlay:
      PlaceEntry(g, 1, 70, "Continue");
      PlaceEntry(g, 2, 130, "Start New");
      entries = 2;
      break;
    case kTitleConfirm:
      PlaceEntry(g, 1, 125, "Restart");
      entries = 1;
      break;
    case kTitleNewCareer:
      PlaceEntry(g, 1, 50, "Inherit Universe");
      PlaceEntry(g, 2, 100, "Generate Universe");
      PlaceEntry(g, 3, 150, "Restore Default");
      entries = 3;
      break;
    default: break;
  }
  LoadMenuBoxes(g, entries);
  // The ten extra slots cover the version line, the confirmation and up to three notices, at
  // offsets 1 to 5.
  LoadTextFields(g, g.menuTextCount + 10);
}

void OpenTitleScreen(Game& g) {
  ScreenPrologue(g, kScreenTitles);
  g.oldScreen = kScreenTitles;
  // A desktop set to control 2 with no first pad connected falls back to control 1 and loses its
  // multiplayer setting.
  if (Desktop(g) && g.optControl == 2 && g.padConnected[1] == 0) {
    g.optControl = 1;
    g.optMultiplayer = 0;
  }
  g.optTextInput = g.optGamepad > 0 ? 2 : 1;
  if (!g.troublesTold) g.troubleNotice = TroubleNotice(g);
  g.gBackground = AddSprite(g, "MenuBG");
  SetScale(g, g.gBackground, g.resX, g.resY);
  g.gLogo = AddSprite(g, "GameLogo");
  SetPosition(g, g.gLogo, 300 * g.resX, 249 * g.resY);
  SetScale(g, g.gLogo, g.resX, g.resY);
  SetFrame(g, g.gLogo, Desktop(g) ? 1 : 2);
  for (int i = 1; i <= kLinkLogos; ++i) {
    const LogoPlace& p = kLogoPlaces[i];
    const int h = AddSprite(g, p.asset);
    g.gLinkLogo[i] = h;
    SetPosition(g, h, p.x * g.resX, p.y * g.resY);
    SetScale(g, h, p.scale * g.resX, p.scale * g.resY);
    // The promotion starts hidden; when one is running, the block below hides the links instead,
    // so the first frame already shows the right group.
    SetAlpha(g, h, i == kPromoLogo ? 0 : 1);
  }
  if (g.adCrossover > 0) {
    const int promo = g.gLinkLogo[kPromoLogo];
    // A number past the known ones opens the web site, so it shows the web site's poster.
    SetFrame(g, promo, g.adCrossover <= kPromoNumbers ? g.adCrossover : kPromoWebsiteFrame);
    for (int i = 1; i < kPromoLogo; ++i) SetAlpha(g, g.gLinkLogo[i], 0);
  }
  g.linkFoc = 0;
  LoadBackArrow(g);
  g.screenPage = kTitleMain;
  g.foc = g.oldFoc = 1;
  ChangeMenu(g);
  AttachHandler(g, TitleScreen);
}

void TitleScreen(Game& g) {
  if (g.screenPaused != 0) return;
  ResetText(g);
  if (g.optGamepad > 0) NavigateMenu(g);
  if (BackArrowWorks(g)) {
    if (BackArrowPressed(g)) BackPressed(g);
  } else {
    SetAlpha(g, g.menuArrow[0], 0);
  }
  // Skipped once the back arrow has left the titles. After a step back between pages, the page
  // just entered runs in this same frame.
  if (g.screen == kScreenTitles) {
    switch (g.screenPage) {
      case kTitleMain: MainPage(g); break;
      case kTitlePlay: PlayPage(g); break;
      case kTitleConfirm: ConfirmPage(g); break;
      case kTitleNewCareer: NewCareerPage(g); break;
      default: break;
    }
  }
  if (g.keytim > 0) --g.keytim;
  MenuCycle(g);
  // Runs after the page code: a click that changed page has zeroed gotim, so a logo under the
  // pointer cannot take it too.
  RunLinkLogos(g);
  DrawVersion(g);
  DrawTroubles(g);
  if (Desktop(g) && g.keyG > 0) DrawDiagnostics(g);
  // Below zero the counter moves away from zero, which RunLinkLogos uses to time the link;
  // otherwise it counts the frames since the last reset.
  if (g.gotim < 0) --g.gotim;
  else ++g.gotim;
  // Leaving comes last, because the steps above still use the sprites and text slots that belong
  // to this screen.
  if (g.screen != kScreenTitles) LeaveTitles(g);
}
