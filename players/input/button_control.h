// The per-frame controller of a button-driven player: a gamepad, the keyboard or the on-screen
// buttons, all read through a pad port.
#pragma once

struct Game;

// Turns the state of pad port `port` into player p's command fields.
void GamepadInput(Game& g, int p, int port);
