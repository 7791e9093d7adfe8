// The go codes: what `g.go` asks of the screen at its next frame. kGoNone asks nothing; kGoBack
// leaves the screen backward (the game to the title, the editor unsaved, a calibration
// cancelled); kGoOn leaves it forward. In a scene a door number (1 and up, set by the exits)
// leaves through that door, kGoArrestOrRelease ends the scene for the court or for release, and
// kGoTunnel + n leaves by the tunnel that comes out at end n.
#pragma once

constexpr int kGoNone = 0, kGoBack = -1, kGoOn = 1, kGoArrestOrRelease = 99, kGoTunnel = 100;
