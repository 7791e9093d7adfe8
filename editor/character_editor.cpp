#include "editor/character_editor.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "animation/animation_step.h"
#include "characters/cast_file.h"
#include "characters/depth_sort.h"
#include "characters/dressing.h"
#include "characters/figure_renderer.h"
#include "characters/pose_tables.h"
#include "characters/relocation.h"
#include "characters/roster.h"
#include "characters/roster_store.h"
#include "editor/character_editor_pages.h"
#include "grapple/ground/ground_moves.h"
#include "objects/scene_weapons.h"
#include "players/player_load.h"
#include "players/status.h"
#include "shell/display_objects.h"
#include "shell/frontend/menu.h"
#include "shell/game.h"
#include "shell/go_codes.h"
#include "shell/helpers.h"
#include "shell/screens.h"
#include "shell/sound.h"
#include "shell/text.h"
#include "shell/trace.h"

namespace {

constexpr int kControlBox = 5;
constexpr int kWardenDraws = 10000;  // random draws before the warden search takes the first one

// One hit box of the picking table, in multiples of the figure's scale around the limb sprite.
struct PickBox {
  int limb;
  double x0, x1, y0, y1;
};
constexpr PickBox kPickOrder[] = {
    {kBody, -0.1, 0.1, -0.4, 0},          {kHead, -0.1, 0.1, -0.25, 0.05},
    {kRightThigh, -0.1, 0.1, 0, 0.25},    {kRightFoot, -0.1, 0.1, 0, 0.4},
    {kLeftThigh, 0, 0.15, 0, 0.25},       {kLeftFoot, -0.1, 0.1, 0, 0.4},
    {kHips, -0.15, 0.15, -0.05, 0.17},    {kRightBicep, -0.1, 0.1, 0, 0.25},
    {kRightForearm, -0.05, 0.1, 0, 0.25}, {kRightHand, -0.1, 0.1, 0, 0.15},
    {kLeftBicep, -0.1, 0.1, 0, 0.25},     {kLeftForearm, 0, 0.15, 0, 0.2},
    {kLeftHand, 0, 0.1, 0, 0.15},
};

int NextScreen(const Game& g) { return NewCareerEditing(g) ? kScreenCourt : kScreenEditSelect; }

// The main page: the four page buttons, "Control" where it may be offered, and the way out.
int BuildMainBoxes(Game& g) {
  const char* titles[] = {"Profile", "Attributes", "Costumes", "Moves"};
  int n = 0;
  for (const char* title : titles) {
    ++n;
    SetBox(g, n, kMenuButton, kEditorBoxX, 30 + 50 * n, title);
  }
  if (!NewCareerEditing(g) && g.gamActive > 0 && g.editChar != g.gamChar) {
    ++n;
    SetBox(g, n, kMenuButton, kEditorBoxX, 30 + 50 * n, "Control");
  }
  ++n;
  SetBox(g, n, kMenuButton, kEditorBoxX, 30 + 50 * n, NewCareerEditing(g) ? ">>> Start >>>" : "Save & Exit");
  return n;
}

// Makes the edited character the user's, putting it somewhere in the world and alive.
void TakeControl(Game& g) {
  g.gamChar = g.editChar;
  if (g.charLocation[g.gamChar] < kNorthBlock || g.charLocation[g.gamChar] > kLastPlace) {
    RelocateChar(g, g.gamChar, kYard, 0, 0);
  }
  g.gamLocation = g.charLocation[g.gamChar];
  g.charDead[g.gamChar] = 0;
  g.confirmer = 0;
}

void MainPage(Game& g) {
  const bool control = g.no_boxes == 6;  // "Control" sits between the page buttons and the way out
  if (control) {
    std::string& title = g.menuTitle[kControlBox];
    const char* wanted = g.editChar == g.gamChar ? "Controlling" : g.confirmer == 1 ? "Are You Sure?" : "Control";
    if (title != wanted) title.assign(wanted);
    g.menuActive[kControlBox] = g.editChar == g.gamChar ? 0 : 1;
  }
  constexpr int pages[] = {kEditorProfile, kEditorAttributes, kEditorCostumes, kEditorMoves};
  for (int box = 1; box <= 4; ++box) {
    if (!BoxPressed(g, box)) continue;
    ProduceSound(g, g.sBrowse, 0, 0, 1);
    ChangePage(g, pages[box - 1], true);
    return;
  }
  if (control && BoxPressed(g, kControlBox)) {
    if (g.menuActive[kControlBox] <= 0) {
      ProduceSound(g, g.sBlock, 0, 0, 1);
    } else if (g.confirmer == 0) {
      ProduceSound(g, g.sProceed, 0, 0, 1);
      g.confirmer = 1;
    } else {
      ProduceSound(g, g.sBrowse, 0, 0, 1);
      TakeControl(g);
    }
    g.keytim = 10;
  }
  if (BoxPressed(g, g.no_boxes)) {
    ProduceSound(g, g.sProceed, 0, 0, 1);
    g.go = kGoOn;
    g.screen = NextScreen(g);
  }
}

// Where the back arrow leads from each page.
int BackPage(const Game& g) {
  const int page = g.screenPage;
  if (page >= 1 && page <= 13) return g.optGamepad > 0 ? kEditorLimbList : kEditorCostumes;
  if (page == kEditorLimbList) return kEditorCostumes;
  if (page >= kEditorAttacks) return kEditorMoves;
  return kEditorMain;
}

void BackArrow(Game& g) {
  const int arrow = g.menuArrow[0];
  if (ValidHandle(g.display, arrow) && g.display.alpha[arrow] < 0.75 - 1e-9) g.display.alpha[arrow] += 0.1;
  if (g.keytim > 0) return;
  bool pressed = g.cExit > 0;
  if (g.cClick > 0 && ValidHandle(g.display, arrow)) {
    pressed = pressed || ReachedCord(g.cPointerX, g.cPointerY, g.display.x[arrow], g.display.y[arrow],
                                     TruncInt(40 * g.resX));
  }
  if (!pressed) return;
  ProduceSound(g, g.sBack, 0, 0, 1);
  g.keytim = 5;
  SetAlpha(g, arrow, 0.05);
  if (g.screenPage == kEditorMain) {
    g.go = kGoBack;
    g.screen = NextScreen(g);
    return;
  }
  const int back = BackPage(g);
  const int gotim = g.gotim;
  ChangePage(g, back, false);
  g.gotim = gotim;
  if (back == kEditorLimbList) {
    g.foc = 1;
    for (int i = 1; i <= 8; ++i) {
      if (g.limbMap[i] == g.limbFoc) g.foc = i;
    }
  }
}

void PickOnFigure(Game& g) {
  if (g.cClick <= 0 || g.cPointerX >= g.screenWidth / 2.0) return;
  const int limb = PickLimb(g, g.cPointerX, g.cPointerY);
  if (limb == 0 || g.keytim > 0) return;
  ProduceSound(g, g.sClick, 0, 0, 1);
  g.keytim = 5;
  g.screenPage = limb;
  g.foc = 1;
  g.limbFoc = limb;
  g.pLimbAlpha[1][limb] = 0.01;
  g.confirmer = 0;
  ChangeEditorMenu(g);
}

void AccessoryFade(Game& g) {
  if (g.limbFoc == g.limbOldFoc || (g.limbFoc <= 13 && g.limbOldFoc <= 13)) return;
  if (g.limbFoc >= 1 && g.limbFoc < kFadeSlots) g.pLimbAlpha[1][g.limbFoc] = 0.01;
  for (int i = 1; i <= 3; ++i) SetAlpha(g, g.menuSlider[i], 0.3);
  g.limbOldFoc = g.limbFoc;
}

void PreviewCostume(Game& g) {
  const int page = g.screenPage;
  if (page == kEditorMain || page > 20) g.pCostume[1] = std::clamp(g.charRole[0], 1, 3);
  const int coz = EditedCostume(g);
  g.pCostume[1] = coz;
  if (coz == g.oldCostume) return;
  Trace(g, "Replacing oldCostume " + std::to_string(g.oldCostume) + " with coz " + std::to_string(coz));
  for (int limb = 1; limb <= kNoLimbs; ++limb) ReplaceLimb(g, 1, limb, g.charLimb[0][coz][limb]);
  g.oldCostume = coz;
  Trace(g, "Old costume set to " + std::to_string(coz));
}

// The animation slot 1 should perform on the current page.
int WantedAnimation(Game& g) {
  if (g.screenPage == kEditorAttributes && g.foc == 6) {
    g.pRun[1] = 0;
    return 10;
  }
  if (g.screenPage >= kEditorAttacks) return MovePreviewCode(g);
  return 0;
}

bool MovePreviewPage(int page) { return page >= kEditorAttacks && page <= kEditorGroundMoves; }

// Puts the pair in the page's places. A move starting (`restart`) takes both to where the page
// starts a move, the opponent where a fight starts it; otherwise only what the page holds still
// is put back, and the rest stays where the move has taken it.
void PlacePreview(Game& g, bool restart) {
  const int page = g.screenPage;
  const PreviewAnchor a = MovePreviewAnchor(g);
  if (page == kEditorMainMoves || page == kEditorGroundMoves) {
    if (restart) {
      g.pX[1] = a.x;
      g.pY[1] = a.y;
    }
  } else {
    if (page != kEditorSpecialMoves || restart) g.pX[1] = a.x;
    g.pY[1] = a.y;
    if (page != kEditorSpecialMoves) g.pDir[1] = 1;
  }
  if (page < kEditorMainMoves) {
    g.pX[2] = g.pY[2] = -100;
  } else if (restart) {
    // The opponent starts where a fight starts the move: locked in the tie-up facing the figure,
    // half their mean size in front of it, or lying at arm's length for a ground move; never on
    // the figure's own spot nor as the last move left it.
    const bool ground = page == kEditorGroundMoves;
    const double apart = ground ? std::min(0.5 * g.pScale[2], 50.0) : 0.5 * (g.pScale[1] + g.pScale[2]) / 2;
    g.pX[2] = g.pX[1] + g.pDir[1] * apart;
    g.pY[2] = g.pY[1];
    // The figure takes hold from the tie-up, leaning in over the opponent bent under its grip,
    // not in the last move's end pose; a ground move starts from the kneel the body was laid
    // down in.
    if (!ground) {
      SnapToPose(g, 1, kPoseTieUpLeaning);
      SnapToPose(g, 2, kPoseTieUpHeld);
      g.pDir[2] = -g.pDir[1];
    }
  }
}

// Draws preview slot v. On the move pages the pair's places are the fight's, so they are drawn
// spread about the move's starting place by as much as the page enlarges the figures.
void DrawPreviewFigure(Game& g, int v) {
  const double fight = g.charScale[g.pChar[v]][0];
  const bool shown = v == 1 || g.screenPage >= kEditorMainMoves;
  if (!MovePreviewPage(g.screenPage) || !shown || fight <= 0) {
    RenderFrame(g, v);
    return;
  }
  const double k = FigureScale(g, g.pChar[v]) / fight;
  const PreviewAnchor a = MovePreviewAnchor(g);
  const double x = g.pX[v], y = g.pY[v], bounce = g.pBounce[v];
  g.pX[v] = a.x + (x - a.x) * k;
  g.pY[v] = a.y + (y - a.y) * k;
  g.pBounce[v] = bounce * k;
  RenderFrame(g, v);
  g.pX[v] = x;
  g.pY[v] = y;
  g.pBounce[v] = bounce;
  // A pose's sideways offsets are drawn in stage units whatever the figure's size; the fight
  // drawn enlarged has them enlarged too, carried down each limb's chain from the hips.
  const int dir = g.pDir[v] < 0 ? -1 : 1;
  double across[kNoLimbs + 1] = {};
  for (int limb = 1; limb <= kNoLimbs; ++limb) {
    const int parent = limb == kHips ? 0 : g.limbParent[limb];
    across[limb] = (parent >= 1 && parent < limb ? across[parent] : 0) + g.pLimbX[v][limb] * dir;
    const int sprite = g.pLimb[v][limb];
    if (ValidHandle(g.display, sprite)) g.display.x[sprite] += (k - 1) * across[limb];
  }
}

void PreviewFigures(Game& g) {
  const int page = g.screenPage;
  const bool grapplePage = page >= kEditorMainMoves;
  if (grapplePage) g.pGrappling[1] = 2;
  for (int v = 1; v <= 2; ++v) {
    int wanted = -1;
    if (v == 1) {
      g.pTaunt[1] = 0;
      wanted = WantedAnimation(g);
    }
    if (v == 1 || page >= kEditorAttacks) {
      const int running = g.pAnim[v];
      bool start = wanted != running;
      if (start && page >= kEditorAttacks && page <= kEditorSpecialMoves) {
        start = g.cClick > 0 || g.pAnimTim[v] <= 1 || running < 200 || running == 402 || running == 403;
      }
      if (start) ChangeAnim(g, v, wanted);
      // A standing move starts out of the tie-up, as a fight's does, so what a move does only out
      // of it (the backslide's turn, the sitting neckbreaker's own rows) plays in the preview too.
      if (start && v == 1 && (page == kEditorMainMoves || page == kEditorSpecialMoves)) g.pOldAnim[1] = kAnimTieUp;
      // Each move starts with the opponent free, as a fight's moves do: no stretch is left on it
      // from the hold shown before.
      if (start && v == 1) g.pStretched[2] = g.pStretchTim[2] = 0;
      // A ground move starts from a body on the floor, as it does in a fight: the opponent is
      // laid down at the side of the focused ring before the move takes hold of it.
      if (start && v == 1 && page == kEditorGroundMoves && wanted > 0) {
        LayDownForGroundMove(g, 1, 2, g.foc <= 3 ? 1 : 2);
      }
    }
    if (v == 1) {
      g.pSting[1] = 0;
      if (grapplePage) g.pGrappling[1] = 2;
      // A move plays at the size the pair has in a fight, so that every distance its rows keep
      // in stage units (reaches, steps, lifts, the floor a body lies on) keeps its share of the
      // figures; the page draws it enlarged below.
      if (MovePreviewPage(page)) {
        for (int p = 1; p <= 2; ++p) g.pScale[p] = g.charScale[g.pChar[p]][0];
      }
      // A move starts from the page's places: the pair is put there before its first step (the
      // move's tick still 0), which may already take several of its ticks, so that the step plays
      // from where a fight's would.
      PlacePreview(g, g.gotim <= 1 || g.pAnimTim[1] <= 0);
      ManageAnimations(g, 1);
    }
  }
  for (int v = 1; v <= 2; ++v) {
    if (page >= 1 && page <= 13) {
      g.pAnimFrame[v] = kPoseStanding;
      g.pTransition[v] = 5;
    }
  }
  if (page < kEditorAttacks) {
    g.pAnim[2] = 0;
    g.pAnimFrame[2] = kPoseStanding;
    g.pTransition[2] = 5;
  }
  PlacePreview(g, false);
  for (int v = 1; v <= 2; ++v) {
    g.pDT[v] = 0;
    g.pDizzy[v] = 0;
    g.pBlind[v] = 0;
    g.pTX[v] = g.pX[v];
    g.pTY[v] = g.pY[v] - g.optOffsetY;
    g.pGround[v] = g.pY[v];
    g.pZ[v] = g.pGround[v];
    if (g.pOverrideZ[v] > 0) {
      g.pZ[v] = g.pOverrideZ[v];
      g.pOverrideZ[v] = 0;
    }
    g.pFilterZ[v] = g.pZ[v];
    DrawPreviewFigure(g, v);
    FacialExpressions(g, v);
  }
}

// The warden who escorts the new career's user into court: drawn at random among the living
// wardens in the world, 0 when there is none.
int DrawEscort(Game& g) {
  const int last = std::clamp(g.no_chars, 1, kMaxChars);
  const auto qualifies = [&g](int c) {
    return g.charRole[c] == kRoleWarden && g.charLocation[c] != 0 && g.charDead[c] == 0;
  };
  int first = 0;
  for (int c = 1; c <= last && first == 0; ++c) {
    if (qualifies(c)) first = c;
  }
  if (first == 0) return 0;
  for (int draw = 0; draw < kWardenDraws; ++draw) {
    const int c = Rnd(g, 1, last);
    if (qualifies(c)) return c;
  }
  return first;
}

void RemovePreviews(Game& g) {
  for (int v = 1; v <= 2; ++v) {
    for (int limb = 1; limb <= kNoLimbs; ++limb) {
      RemoveSprite(g, g.pLimb[v][limb]);
      g.pLimb[v][limb] = 0;
    }
    RemoveSprite(g, g.weapSprite[v]);
    g.weapSprite[v] = 0;
  }
}

void LeaveEditor(Game& g) {
  if (g.chThemePlaying != 1) PlayTheme(g, 1, 0, g.optMusicVol / 100.0);
  ChangeMusicVol(g, g.optMusicVol / 100.0);
  const int c = g.editChar;
  if (c == g.gamChar && g.charHome[0] < 1) g.charHome[0] = Rnd(g, kNorthBlock, kLastBlock);
  // A name that cleans to nothing is refused: the character keeps the name it had.
  const std::string typed = ValidHandle(g.display, g.NameBox) ? CleanName(g.display.text[g.NameBox]) : "";
  if (!typed.empty()) g.charName[0] = typed;
  const bool moved = g.charHome[0] != g.charHome[c];
  CopyCharacter(g, 0, c);
  if (moved) {
    // The new home is a place of its own: the character takes a spawn point there.
    const int home = g.charHome[c] >= 0 && g.charHome[c] <= kLastPlace ? g.charHome[c] : 0;
    RelocateChar(g, c, home, 0, 0);
    if (home > 0) g.charDead[c] = 0;
  }
  if (g.optRestore > 0) SaveDeviceChars(g, c);

  RemovePreviews(g);
  RemoveSprite(g, g.gBackground);
  g.gBackground = 0;
  RemoveSprite(g, g.menuArrow[0]);
  g.menuArrow[0] = 0;
  LoadMenuBoxes(g, 0);
  RemoveSliders(g);
  RemoveNameField(g);
  if (g.screen == kScreenCourt) {
    g.negChar = DrawEscort(g);
    g.negTopic = -1;
    g.screenAgenda = 0;
  }
  g.confirmer = 0;
  DetachHandler(g);
  Redirect(g);
}

}  // namespace

bool NewCareerEditing(const Game& g) { return g.gamMode > 0 && g.screenAgenda == 3; }

int EditedCostume(const Game& g) { return std::clamp(g.pCostume[1], 1, 3); }

void SetBox(Game& g, int box, int type, double x, double y, const char* title) {
  if (box < 1 || box > kMaxMenuBoxes) return;
  g.menuType[box] = type;
  g.menuX[box] = x;
  g.menuY[box] = y;
  g.menuTitle[box].assign(title);
  g.menuVariable[box].clear();
}

bool BoxPressed(const Game& g, int box) {
  return box >= 1 && box <= g.no_boxes && g.menuClicked[box] != 0 && g.keytim <= 0;
}

void ChangePage(Game& g, int page, bool byPress) {
  g.screenPage = page;
  g.foc = 1;
  if (page != kEditorMain) g.confirmer = 0;
  if (byPress) {
    g.keytim = 10;
    g.gotim = 0;
  }
  ChangeEditorMenu(g);
}

void SetValueText(Game& g, int box, const char* format, int value) {
  if (box < 1 || box > kMaxMenuBoxes) return;
  char text[48];
  std::snprintf(text, sizeof text, format, value);
  if (g.menuVariable[box] != text) g.menuVariable[box].assign(text);
}

int PickLimb(Game& g, double px, double py) {
  const double s = g.pScale[1];
  int hit = 0;
  for (const PickBox& box : kPickOrder) {
    const int sprite = g.pLimb[1][box.limb];
    if (!ValidHandle(g.display, sprite)) continue;
    const double x = g.display.x[sprite], y = g.display.y[sprite];
    if (px >= x + box.x0 * s && px <= x + box.x1 * s && py >= y + box.y0 * s && py <= y + box.y1 * s) {
      hit = box.limb;
    }
  }
  return hit;
}

void ChangeEditorMenu(Game& g) {
  const int page = g.screenPage;
  int n = 0;
  if (page == kEditorMain) n = BuildMainBoxes(g);
  else if (page >= 1 && page <= 13) n = BuildLimbBoxes(g, page);
  else if (page == kEditorLimbList) n = BuildLimbListBoxes(g);
  else if (page == kEditorProfile) n = BuildProfileBoxes(g);
  else if (page == kEditorAttributes) n = BuildAttributeBoxes(g);
  else if (page == kEditorCostumes) n = BuildCostumeBoxes(g);
  else if (page == kEditorMoves) n = BuildMovesBoxes(g);
  else if (page >= kEditorAttacks && page <= kEditorGroundMoves) n = BuildMovePageBoxes(g, page);
  LoadMenuBoxes(g, n);
  LoadTextFields(g, g.menuTextCount + 10);
}

void OpenCharacterEditor(Game& g) {
  ScreenPrologue(g, kScreenEditor);
  g.go = kGoNone;
  g.gotim = 0;
  g.keytim = 10;
  g.oldScreen = g.screen;
  ClearDepthList(g);
  g.no_chars = std::clamp(g.no_chars, 1, kMaxChars);
  g.editChar = std::clamp(g.editChar, 1, g.no_chars);
  CopyCharacter(g, g.editChar, 0);

  g.no_plays = 2;
  g.pChar[1] = 0;
  g.pChar[2] = g.editChar;
  const double homeX[3] = {0, 140 * g.resX, -100};
  const double homeY[3] = {0, 380 * g.resY, -100};
  for (int v = 1; v <= 2; ++v) {
    LoadPlayer(g, v);
    g.pX[v] = g.pTX[v] = homeX[v];
    g.pY[v] = g.pGround[v] = g.pZ[v] = g.pFilterZ[v] = homeY[v];
    g.pDir[v] = 1;
    for (double& fade : g.pLimbAlpha[v]) fade = 1;
    RenderFrame(g, v);
    LoadPortraitProp(g, v);
  }
  g.oldCostume = g.pCostume[1];
  g.limbFoc = g.limbOldFoc = 3;
  g.camX = g.camY = 0;

  g.gBackground = AddSprite(g, "MenuBG");
  SetScale(g, g.gBackground, g.resX, g.resY);
  LoadBackArrow(g);
  g.screenPage = kEditorMain;
  g.foc = g.oldFoc = 1;
  g.confirmer = 0;
  ChangeEditorMenu(g);
  g.limbMap = {0, 3, 2, 8, 9, 10, 1, 4, 5};
  AddSliders(g);
  SetUpNameField(g);
  DepthSorting(g);
  DisplaySetStackIndex(g.display, g.gBackground, 0);
  AttachHandler(g, EditScreen);
}

void EditScreen(Game& g) {
  if (g.screenPaused == 1) return;
  ResetText(g);
  if (g.optGamepad > 0) NavigateMenu(g);
  BackArrow(g);
  const int page = g.screenPage;
  if (g.go == kGoNone && page <= 29) {
    PickOnFigure(g);
    AccessoryFade(g);
  }
  if (g.screenPage >= 1 && g.screenPage <= 13) SliderStep(g);
  else HideSliders(g);
  if (g.go == kGoNone && g.screenPage == page) {
    switch (page) {
      case kEditorMain: MainPage(g); break;
      case kEditorProfile: ProfilePage(g); break;
      case kEditorAttributes: AttributesPage(g); break;
      case kEditorCostumes: CostumesPage(g); break;
      case kEditorLimbList: LimbListPage(g); break;
      case kEditorMoves: MovesPage(g); break;
      default:
        if (page >= 1 && page <= 13) LimbPage(g, page);
        if (page >= kEditorAttacks && page <= kEditorGroundMoves) MovePage(g, page);
        break;
    }
  }
  if (g.keytim > 0) --g.keytim;
  MenuCycle(g);
  NameFieldUpkeep(g);
  PreviewCostume(g);
  PreviewFigures(g);
  for (int v = 1; v <= 2; ++v) {
    if (g.pHolding[v] > 0) HoldPortraitProp(g, v);
  }
  DepthSorting(g);
  DisplaySetStackIndex(g.display, g.gBackground, 0);
  ++g.gotim;
  if (g.go != kGoNone) LeaveEditor(g);
}

void RegisterCharacterEditorScreen(Game& g) { RegisterScreen(g, kScreenEditor, OpenCharacterEditor); }
