// The input handlers: the platform calls them between frames and they only record state, but
// for the focus (which stops and restores sound) and the desktop full-screen key.
#pragma once

struct Game;

void KeyPress(Game& g, int code);
void KeyRelease(Game& g, int code);
// Records a key press (state 1) or release (state 0).
void SetKeyStatus(Game& g, int code, int state);
void MousePress(Game& g, int x, int y);
void MouseRelease(Game& g, int x, int y);
void PointerMove(Game& g, int x, int y);
void DeactivateDevice(Game& g);
void ReactivateDevice(Game& g);
