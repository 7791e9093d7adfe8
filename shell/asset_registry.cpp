#include "shell/asset_registry.h"

#include "characters/limb_art.h"
#include "shell/frontend/loader_art.h"
#include "shell/frontend/controls_screen.h"
#include "shell/frontend/map_art.h"
#include "shell/frontend/title_art.h"
#include "shell/frontend/menu_art.h"
#include "shell/game.h"
#include "shell/sound_art.h"

void RegisterAssets(Game& g) {
  RegisterLoaderArt(g.assets);
  RegisterMenuArt(g.assets);
  RegisterSoundAssets(g.assets);
  RegisterLimbArt(g.assets);
  RegisterMapArt(g.assets);
  RegisterTitleArt(g.assets);
  RegisterControlsAssets(g.assets);
}
