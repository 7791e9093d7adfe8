#include "career/court_screen.h"

#include <algorithm>
#include <string>

#include "animation/animation_step.h"
#include "career/missions.h"
#include "characters/depth_sort.h"
#include "characters/figure_renderer.h"
#include "characters/pose_tables.h"
#include "characters/relocation.h"
#include "characters/roster.h"
#include "conversations/conversations.h"
#include "conversations/speech.h"
#include "objects/scene_weapons.h"
#include "players/player_cycle.h"
#include "players/player_load.h"
#include "players/status.h"
#include "shell/display_objects.h"
#include "shell/game.h"
#include "shell/go_codes.h"
#include "shell/helpers.h"
#include "shell/screens.h"
#include "shell/sound.h"
#include "shell/text.h"
#include "shell/trace.h"
#include "world/camera.h"

namespace {

constexpr int kJudge = 3;
constexpr int kHallAmbience = 4;
constexpr int kHearingStarts = 10;  // frames of quiet before the judge speaks
constexpr int kHoursPassing = 12;
constexpr int kHighlight = 25;
constexpr double kMusicFade = 0.01;
constexpr int kStandY = 355, kBenchY = 260;
constexpr int kYardY = 235, kHallX = 1022, kHallY = 220;
constexpr int kAfterConviction = 329, kAfterAcquittal = 330, kInduction = 300;
constexpr int kNewsOfConviction = 156, kNewsOfAcquittal = 155;

// The judge sits a little to the side he faces, his chair a little further.
void SeatJudge(Game& g, int offset) {
  const int dir = g.pDir[kJudge] < 0 ? -1 : 1;
  g.pX[kJudge] = (300 + offset * dir) * g.resX;
  SetPosition(g, g.gChair[kJudge], (300 + 11 * dir) * g.resX, 258 * g.resY);
  SetScale(g, g.gChair[kJudge], dir * g.resX, g.resY);
}

// A living warden of the roster who is not the user, for a hearing handed no counterpart.
int AnyWarden(const Game& g) {
  for (int c = 1; c <= std::min(g.no_chars, kMaxChars); ++c) {
    if (g.charRole[c] == kRoleWarden && g.charDead[c] == 0 && c != g.gamChar) return c;
  }
  return 0;
}

int Bitmap(Game& g, const char* name, double x, double y, double depth) {
  const int h = AddSprite(g, name);
  SetScale(g, h, g.resX, g.resY);
  SetPosition(g, h, x, y);
  LogEntity(g, h, depth);
  return h;
}

// One of the three on stage: loaded from the roster, placed, posed and drawn.
void StagePlayer(Game& g, int slot, double x, double y, int dir, int anim) {
  LoadPlayer(g, slot);
  g.pX[slot] = x;
  g.pY[slot] = g.pGround[slot] = y;
  g.pTX[slot] = x;
  g.pTY[slot] = y - g.optOffsetY;
  g.pDir[slot] = dir;
  g.pAnim[slot] = anim;
  g.pAnimTim[slot] = 0;
  g.pZ[slot] = g.pFilterZ[slot] = y;
  LoadPortraitProp(g, slot);
  RenderFrame(g, slot);
  g.promoActor[slot] = slot;
  g.promoChar[slot] = g.pChar[slot];
  g.promoName[slot] = GetPromoName(g, g.pChar[kJudge], g.pChar[slot]);
}

void OpenCourtScreen(Game& g) {
  ScreenPrologue(g, kScreenCourt);
  g.matchPromo = 0;
  ClearDepthList(g);
  g.gCourtBG = Bitmap(g, "CourtBG", 0, 0, 1);
  g.gChair[kJudge] = Bitmap(g, "OfficeChair", 311 * g.resX, 258 * g.resY, 2);
  SetFrame(g, g.gChair[kJudge], 1);
  SetVisible(g, ChildPart(g, g.gChair[kJudge], "Flame"), false);
  g.gCourtOverlay = Bitmap(g, "CourtOverlay", 0, 180 * g.resY, 290 * g.resY * 1000);
  g.gBenchOverlay = Bitmap(g, "BenchOverlay", 300 * g.resX, 400 * g.resY, 400 * g.resY * 1000);

  g.no_plays = 3;
  g.matchPlayer = Rnd(g, 1, 2);
  g.negVisitor = Counterpart(g.matchPlayer);
  if (!RosterChar(g.negChar) || g.negChar == g.gamChar) g.negChar = AnyWarden(g);
  g.pChar[g.matchPlayer] = g.gamChar;
  g.pChar[g.negVisitor] = g.negChar;
  g.pChar[kJudge] = std::clamp(g.no_chars, 1, kMaxChars);
  // The TV's picture loses its edges: the two parties stand a little further in.
  const double tv = g.optTV > 0 ? 25 : 0;
  StagePlayer(g, 1, 50 * g.resX + tv, kStandY * g.resY, 1, kAnimIdle);
  StagePlayer(g, 2, 550 * g.resX - tv, kStandY * g.resY, -1, kAnimIdle);
  const int judgeDir = 1 - 2 * Rnd(g, 0, 1);
  StagePlayer(g, kJudge, (300 + 11 * judgeDir) * g.resX, kBenchY * g.resY, judgeDir, kAnimSeated);
  DepthSorting(g);
  LoadSpeechBubble(g);
  LoadTextFields(g, 10);
  g.menuTextCount = 0;
  g.foc = g.oldFoc = 0;
  LoadAtmos(g, kHallAmbience);
  AttachHandler(g, CourtScreen);
}

// The music of the screen before fades out while the court sits.
void FadeMusic(Game& g) {
  if (g.chThemePlaying <= 0) return;
  const double vol = std::max(0.0, g.chThemeVol - kMusicFade);
  ChangeMusicVol(g, vol);
  if (vol <= 0) PlayTheme(g, 0, 0, 0);
}

// One hour of the twelve a hearing takes, with the mission that runs out in it.
void PassHour(Game& g) {
  if (++g.gamHours >= 24) {
    ++g.gamDay;
    g.gamHours = 0;
    g.gamDayHighlight = kHighlight;
  }
  if (g.gamMission > 0 && g.gamHours == g.missionDeadline) EndMission(g, -1);
}

// An inmate somewhere in the world who carries the news of the verdict; the draws are bounded,
// and with nobody to find the news goes untold.
void SpreadNews(Game& g, int promo) {
  const int last = std::clamp(g.no_chars, 1, kMaxChars);
  for (int draw = 0; draw < last * 20; ++draw) {
    const int c = Rnd(g, 1, last);
    if (g.charRole[c] == kRoleInmate && g.charLocation[c] != 0 && c != g.gamChar) {
      g.charPromo[c] = promo;
      return;
    }
  }
}

// What the verdict does to the user's career.
void ApplyVerdict(Game& g, int u) {
  for (int h = 0; h < kHoursPassing; ++h) PassHour(g);
  g.gamClockHighlight = kHighlight;
  g.charHealth[u] /= 2;
  g.charMind[u] /= 2;
  const int w = RosterChar(g.negChar);
  if (g.negVerdict > 0) {
    g.charMind[u] += 2500;
    g.charStat[u][kStatReputation] -= 1;
    if (Rnd(g, 0, 1) == 0 && w > 0) g.charPromo[w] = kAfterAcquittal;
  } else {
    if (g.charRole[u] != kRoleInmate) {
      g.charRole[u] = kRoleInmate;
      g.charHome[u] = Rnd(g, 1, 4);
      g.charCell[u] = Rnd(g, 1, 12);
      g.gamDay = 1;
    }
    g.gamSentence = g.gamNewSentence;
    g.charStat[u][kStatReputation] += 1;
    g.charCrime[u] = g.gamWarrant > 0 ? g.gamWarrant : g.negTopic;
    g.gamRights[1] = 0;
    if (Rnd(g, 0, 1) == 0 && w > 0) g.charPromo[w] = kAfterConviction;
  }
  if (Rnd(g, 0, 1) == 0) SpreadNews(g, g.negVerdict > 0 ? kNewsOfAcquittal : kNewsOfConviction);
  g.gamWarrant = 0;
}

// Where the user comes back into the world: the yard for a civilian, else the Main Hall.
void PlaceUser(Game& g, int u) {
  if (g.charRole[u] == kRoleCivilian) RelocateChar(g, u, kYard, Rnd(g, 0, 1) == 0 ? 160 : 1525, kYardY);
  else RelocateChar(g, u, kMainHall, kHallX, kHallY);
  g.charDir[u] = 1 - 2 * Rnd(g, 0, 1);
  g.charAnim[u] = 0;
  g.charAnimFrame[u] = kPoseStanding;
  g.charHolding[u] = g.charCarrying[u] = g.charPlatform[u] = g.charSeat[u] = 0;
  g.gamCamX = TruncInt(g.screenWidth / 2.0 - g.charX[u]);
  g.gamCamY = TruncInt(g.screenHeight / 2.0 - (g.charY[u] - 85));
  InstantLighting(g);
}

// After a first sentencing the warden who brought the user in stands beside him to process him.
void PlaceEscort(Game& g, int u) {
  const int w = RosterChar(g.negChar);
  if (w == 0 || w == u) return;
  const int dir = 1 - 2 * Rnd(g, 0, 1);
  RelocateChar(g, w, g.charLocation[u], TruncInt(g.charX[u] - 75 * dir), TruncInt(g.charY[u] + 25));
  g.charDir[w] = dir;
  g.charAnim[w] = 0;
  g.charAnimFrame[w] = kPoseStanding;
  g.charCarrying[w] = g.charPlatform[w] = g.charSeat[w] = 0;
  g.charPromo[w] = kInduction;
  Trace(g, "Moved char" + std::to_string(w) + " to Area" + std::to_string(g.charLocation[w]) + " X=" +
               std::to_string(TruncInt(g.charX[w])) + " Y=" + std::to_string(TruncInt(g.charY[w])));
}

void Drop(Game& g, int& handle) {
  RemoveSprite(g, handle);
  handle = 0;
}

void LeaveCourt(Game& g) {
  Drop(g, g.gCourtBG);
  Drop(g, g.gChair[kJudge]);
  Drop(g, g.gCourtOverlay);
  Drop(g, g.gBenchOverlay);
  Drop(g, g.gSpeech);
  for (int slot = 1; slot <= 3; ++slot) {
    CheckStatLimits(g, g.pChar[slot]);
    for (int limb = 1; limb <= kNoLimbs; ++limb) Drop(g, g.pLimb[slot][limb]);
    Drop(g, g.weapSprite[slot]);
  }
  ClearDepthList(g);
  const int u = RosterChar(g.gamChar);
  if (u > 0) {
    if (g.negTopic > 0) ApplyVerdict(g, u);
    PlaceUser(g, u);
    if (g.negTopic < 0) PlaceEscort(g, u);
  }
  g.gamOldLocation = 0;
  g.screen = kScreenMap;
  g.newScreen = kScreenGame;
  DetachHandler(g);
  Redirect(g);
}

}  // namespace

void RegisterCourtScreen(Game& g) { RegisterScreen(g, kScreenCourt, OpenCourtScreen); }

void CourtScreen(Game& g) {
  // In the background the court stands still, the hearing's page clock with it.
  if (g.screenPaused == 1) return;
  ResetText(g);
  FadeMusic(g);
  for (int slot = 1; slot <= 3; ++slot) {
    if (slot == kJudge) SeatJudge(g, 8);
    // Gestures and taunts play over a standing or seated body, never as a move of their own.
    if (g.pAnim[slot] != kAnimIdle && g.pAnim[slot] != kAnimSeated) ChangeAnim(g, slot, kAnimIdle);
    ManageAnimations(g, slot);
    RenderFrame(g, slot);
    FacialExpressions(g, slot);
  }
  DepthSorting(g);
  if (g.gotim >= kHearingStarts && g.matchPromo == 0) {
    // A court opened with nothing to hear rises at once.
    if (g.negTopic != 0) TriggerPromo(g, 0, 0, g.negTopic);
    else g.go = kGoOn;
  }
  ManagePromos(g);
  ++g.gotim;
  if (g.keytim > 0) --g.keytim;
  if (g.cClick < 0) g.cClick = 0;
  if (g.go != kGoNone) LeaveCourt(g);
}
