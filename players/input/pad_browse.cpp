#include "players/input/pad_browse.h"

#include "shell/game.h"

int ButtonBrowse(Game& g, int port, int stick) {
  if (port < 0 || port >= static_cast<int>(g.padConnected.size())) return 0;
  // The keyboard stands in for a missing pad with its grapple and pick-up keys.
  const bool spare = g.padConnected[1] == 0;
  int browse = 0;
  if (g.padButtonA[port] > 0 || (spare && g.padButtonS[port] > 0)) browse = -1;
  if (g.padButtonZ[port] > 0 || (spare && g.padButtonX[port] > 0)) browse = 1;
  if (stick > 0) {
    const double x = g.padRightStickX[port], y = g.padRightStickY[port];
    if (x < -0.25 || y < -0.25) browse = -1;
    if (x > 0.25 || y > 0.25) browse = 1;
  }
  return browse;
}
