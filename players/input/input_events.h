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
// A finger lands, moves or lifts: `id` is the platform's touch-point id, x and y stage pixels.
void TouchBegin(Game& g, int id, double x, double y);
void TouchMove(Game& g, int id, double x, double y);
void TouchRelease(Game& g, int id, double x, double y);
// The application went to the background (sounds stop, frames freeze) or came back.
void DeactivateDevice(Game& g);
void ReactivateDevice(Game& g);
