// A virtual game controller for the real-window tests that play with a pad in hand.
#pragma once

#include <SDL.h>

// Attaches a virtual game controller with every axis and the face, shoulder and pad buttons,
// called `name`; its device index, -1 on failure.
inline int AttachVirtualController(const char* name = "Virtual Pad") {
  SDL_VirtualJoystickDesc desc;
  SDL_zero(desc);
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;
  desc.name = name;
  return SDL_JoystickAttachVirtualEx(&desc);
}
