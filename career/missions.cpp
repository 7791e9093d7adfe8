#include "career/missions.h"

#include "characters/roster.h"
#include "shell/game.h"
#include "shell/screens.h"
#include "shell/text.h"
#include "world/camera.h"
#include "world/relocation.h"

namespace {

constexpr int kGreen = 65280, kRed = 16711680;

// Where a finished hearing leaves the user: the Main Hall, or the yard for a civilian, through
// the transit map into the next game scene.
void LeaveHearing(Game& g) {
  g.gamOldLocation = 0;
  const int u = g.gamChar;
  if (RosterChar(u)) RelocateChar(g, u, g.charRole[u] == kRoleCivilian ? kYard : kMainHall, 0, 0);
  InstantLighting(g);
  g.screen = kScreenMap;
  g.newScreen = kScreenGame;
  DetachHandler(g);
  Redirect(g);
}

// The court hearing: it ends in its first frame, and the trial clears the charge it was held for.
void CourtScreen(Game& g) {
  if (!ScreenFrameBegins(g)) return;
  ResetText(g);
  g.gamWarrant = g.gamWarrantVariable = 0;
  LeaveHearing(g);
}

// Opens the court's frame.
void OpenCourtScreen(Game& g) {
  ScreenPrologue(g, kScreenCourt);
  AttachHandler(g, CourtScreen);
}

}  // namespace

// Ends the running mission with its banner over the user's player: "Failed!" or "Accomplished!".
void EndMission(Game& g, int success) {
  if (g.gamMission <= 0) return;
  if (success < 0) OverheadMessage(g, 0, "Failed!", kRed);
  if (success > 0) OverheadMessage(g, 0, "Accomplished!", kGreen);
  g.gamMission = 0;
}

void RegisterCourtScreen(Game& g) {
  RegisterScreen(g, kScreenCourt, OpenCourtScreen);
}

// Stands in until the missions are built: no mission kind has a goal to meet yet.
void CheckMission(Game& g, int p) {
  (void)g;
  (void)p;
}
