/*
 * Gives game code its calls on display objects by integer handle. Adding, removing and finding
 * child parts pass to the display list, while the setters write straight into its per-handle
 * arrays once ValidHandle accepts the handle. Window and scale options go to the platform instead.
 */
#include "shell/display_objects.h"

#include "shell/game.h"

int AddSprite(Game& g, const std::string& name) {
  return DisplayAdd(g.display, g.assets, FindAsset(g.assets, name));
}

int AddTextField(Game& g) { return DisplayAddText(g.display); }

void RemoveSprite(Game& g, int h) { DisplayRemove(g.display, h); }

void SetFrame(Game& g, int h, int frame) {
  if (ValidHandle(g.display, h)) g.display.frame[h] = frame;
}

int ChildPart(Game& g, int h, const std::string& part) { return DisplayChild(g.display, g.assets, h, part); }

void SetPosition(Game& g, int h, double x, double y) {
  if (!ValidHandle(g.display, h)) return;
  g.display.x[h] = x;
  g.display.y[h] = y;
}

void SetScale(Game& g, int h, double sx, double sy) {
  if (!ValidHandle(g.display, h)) return;
  g.display.scaleX[h] = sx;
  g.display.scaleY[h] = sy;
}

void SetVisible(Game& g, int h, bool visible) {
  if (ValidHandle(g.display, h)) g.display.visible[h] = visible ? 1 : 0;
}

void SetAlpha(Game& g, int h, double alpha) {
  if (ValidHandle(g.display, h)) g.display.alpha[h] = alpha;
}

void ChangeColour(Game& g, int entity, double r, double gr, double b) {
  if (!ValidHandle(g.display, entity)) return;
  g.display.red[entity] = r;
  g.display.green[entity] = gr;
  g.display.blue[entity] = b;
  // A caller that wants an object both tinted and faded must call SetAlpha after this, as any
  // earlier alpha is lost here.
  g.display.alpha[entity] = 1;
}

void ChangeResolution(Game& g, int newResolution) {
  // A refused value leaves the last mode in force: after 2, a call with 4 or -1 still leaves 2.
  if (newResolution < 0 || newResolution > 3) return;
  g.platform.SetScaleMode(newResolution);
}

void ApplyFullscreen(Game& g) {
  switch (g.optFullscreen) {
    case 1:
      g.platform.SetFullscreenSourceStage(true);
      g.platform.SetFullscreen(true);
      break;
    case 2:
      // A Mac build keeps whatever source rectangle it had.
      if (g.optMac == 0) g.platform.SetFullscreenSourceStage(false);
      g.platform.SetFullscreen(true);
      break;
    case 0:
      // Asks first, so applying windowed options to a window makes no mode change.
      if (g.platform.Fullscreen()) g.platform.SetFullscreen(false);
      break;
    default:
      break;
  }
}
