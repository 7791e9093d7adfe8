#include "career/missions.h"

#include "shell/game.h"
#include "shell/text.h"

namespace {

constexpr int kGreen = 65280, kRed = 16711680;

}  // namespace

// Ends the running mission with its banner over the user's player: "Failed!" or "Accomplished!".
void EndMission(Game& g, int success) {
  if (g.gamMission <= 0) return;
  if (success < 0) OverheadMessage(g, 0, "Failed!", kRed);
  if (success > 0) OverheadMessage(g, 0, "Accomplished!", kGreen);
  g.gamMission = 0;
}

// Stands in until the missions are built: no mission kind has a goal to meet yet.
void CheckMission(Game& g, int p) {
  (void)g;
  (void)p;
}
