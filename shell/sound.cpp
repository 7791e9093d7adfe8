#include "shell/sound.h"

#include <string>

#include "shell/game.h"
#include "shell/trace.h"

namespace {
// The theme assets by number; the game has one theme.
const char* const kThemes[] = {"", "ThemeSong"};
}  // namespace

void PlayTheme(Game& g, int theme, int startTim, double vol) {
  Trace(g, "Playing theme #" + std::to_string(theme));
  g.platform.StopChannel(g.chTheme);
  g.chTheme = 0;
  if (theme > 0 && theme < static_cast<int>(std::size(kThemes))) {
    g.chTheme = g.platform.PlayChannel(kThemes[theme], startTim, 999, vol);
    ChangeMusicVol(g, vol);
  }
  g.chThemePlaying = theme;
}

void ChangeMusicVol(Game& g, double vol) {
  g.chThemeVol = vol;
  g.platform.SetChannelVolume(g.chTheme, vol);
}

void StopSounds(Game& g) {
  g.platform.StopAllSounds();
  g.chTheme = 0;
  g.chAlarm = 0;  // forgotten, so that it can start again
}

void RestoreSounds(Game& g) {
  if (g.chThemePlaying > 0) PlayTheme(g, g.chThemePlaying, 0, g.chThemeVol);
}
