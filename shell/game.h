// The one game object: every subsystem's tables, the platform, the display list and the one
// random source. It is large, so it lives on the heap.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "animation/animation_tables.h"
#include "career/career_tables.h"
#include "characters/character_tables.h"
#include "characters/figure_tables.h"
#include "characters/name_tables.h"
#include "conversations/conversation_tables.h"
#include "grapple/grapple_tables.h"
#include "objects/object_tables.h"
#include "platform/assets.h"
#include "platform/display_list.h"
#include "platform/platform.h"
#include "players/input/input_tables.h"
#include "players/player_tables.h"
#include "shell/frontend/menu_tables.h"
#include "shell/location_tables.h"
#include "shell/random.h"
#include "shell/shell_tables.h"
#include "shell/sound_tables.h"
#include "shell/text_tables.h"
#include "strikes/attack_tables.h"
#include "world/place_tables.h"
#include "world/world_tables.h"

struct Game : ShellTables, LocationTables, SoundTables, TextTables, NameTables, MenuTables, CharacterTables, FigureTables, WorldTables, PlaceTables, TunnelTables, PlayerTables, InputTables, ObjectTables, AnimationTables, GrappleTables, StrikeTables, ConversationTables, CareerTables {
  explicit Game(Platform& p) : platform(p) {}
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  Platform& platform;
  DisplayList display;
  AssetCatalogue assets;
  Random rng;
  std::vector<PlatformEvent> events;  // reused each frame
  std::map<std::string, StoreData> stores;  // stores opened this run
};

// What a scene player holds and sits on, as checked slots of the scene's objects.
// The scene weapon player p holds, 0 when none or when the link names no scene weapon.
inline int HeldWeapon(const Game& g, int p) { return SceneWeapon(g, g.pHolding[SafePlayer(p)]); }
// The type of the weapon player p holds, 0 when it holds nothing.
inline int HeldType(const Game& g, int p) { return WeaponTypeOf(g, HeldWeapon(g, p)); }
// The grip class of what player p holds, 0 when empty-handed.
inline int HeldGrip(const Game& g, int p) {
  const int w = HeldWeapon(g, p);
  return w > 0 ? g.weapHold[HeldType(g, p)] : 0;
}
inline bool HoldsCrutch(const Game& g, int p) { return HeldType(g, p) == kWeapCrutch; }
// The scene item player p is seated on, 0 when none or when the link names no scene item.
inline int SeatItem(const Game& g, int p) { return SceneItem(g, g.pSeat[SafePlayer(p)]); }
