/*
 * Gathers the pictures, sounds and other assets of separate subsystems into one Game's catalogue
 * by passing the same g.assets to each registration function in turn.
 */
#include "shell/asset_registry.h"

#include "career/art/court_art.h"
#include "characters/art/limb_art.h"
#include "conversations/speech.h"
#include "editor/character_editor.h"
#include "editor/pose_editor.h"
#include "objects/art/object_art.h"
#include "players/art/player_art.h"
#include "players/input/onscreen_controls.h"
#include "shell/art/game_scene_art.h"
#include "shell/art/loader_art.h"
#include "shell/art/map_art.h"
#include "shell/art/menu_art.h"
#include "shell/art/sound_art.h"
#include "shell/art/title_art.h"
#include "shell/frontend/controls_screen.h"
#include "shell/game.h"
#include "world/art/lighting_art.h"
#include "world/art/location_art.h"

// Has no guard against a second call on the same Game, so callers check first: the band test calls
// it only while g.assets.entries is empty.
void RegisterAssets(Game& g) {
  RegisterLoaderArt(g.assets);
  RegisterMenuArt(g.assets);
  RegisterSoundAssets(g.assets);
  RegisterLimbArt(g.assets);
  RegisterMapArt(g.assets);
  // Registers draw functions with their sizes and frame counts, not painted pixels: CrossPromo
  // goes in as 13 frames of 200 by 60.
  RegisterTitleArt(g.assets);
  RegisterControlsAssets(g.assets);
  RegisterGameSceneArt(g.assets);
  RegisterPlayerArt(g.assets);
  RegisterSpeechArt(g.assets);
  RegisterLightingArt(g.assets);
  RegisterLocationArt(g.assets);
  RegisterOnscreenControlsArt(g.assets);
  RegisterPoseEditorArt(g.assets);
  RegisterCharacterEditorArt(g.assets);
  RegisterItemArt(g.assets);
  RegisterWeaponArt(g.assets);
  RegisterCourtArt(g.assets);
  RegisterEffectArt(g.assets);
}
