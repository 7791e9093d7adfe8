#include "shell/asset_registry.h"

#include "characters/editor/character_editor.h"
#include "characters/limb_art.h"
#include "characters/pose_editor.h"
#include "players/input/onscreen_controls.h"
#include "players/player_art.h"
#include "shell/game_scene_art.h"
#include "world/lighting_art.h"
#include "world/location_art.h"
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
  RegisterGameSceneArt(g.assets);
  RegisterPlayerArt(g.assets);
  RegisterLightingArt(g.assets);
  RegisterLocationArt(g.assets);
  RegisterOnscreenControlsArt(g.assets);
  RegisterPoseEditorArt(g.assets);
  RegisterCharacterEditorArt(g.assets);
}
