// Display objects by handle, as the game code uses them. Handle 0 is "none": every routine
// accepts it and does nothing.
#pragma once

#include <string>

struct Game;

// Adds the named asset on top of the display; an unknown name makes an empty sprite.
int AddSprite(Game& g, const std::string& name);
// Adds an empty text field on top of the display.
int AddTextField(Game& g);
void RemoveSprite(Game& g, int h);
// Shows frame `frame` of a clip (1-based).
void SetFrame(Game& g, int h, int frame);
// The child part of a clip by name, 0 when it has none.
int ChildPart(Game& g, int h, const std::string& part);
void SetPosition(Game& g, int h, double x, double y);
void SetScale(Game& g, int h, double sx, double sy);
void SetVisible(Game& g, int h, bool visible);
void SetAlpha(Game& g, int h, double alpha);

// Tints an object by red, green and blue multipliers. It replaces the whole colour transform, so
// it also returns the object to full opacity.
void ChangeColour(Game& g, int entity, double r, double gr, double b);
// Sets how the stage fits the window: 0 "Stretched", 1 "Proportionate", 2 "Cropped",
// 3 "Contained". Any other value changes nothing.
void ChangeResolution(Game& g, int newResolution);
// Applies the window mode of the options: 0 windowed, 1 "Low Res", 2 "High Res".
void ApplyFullscreen(Game& g);
