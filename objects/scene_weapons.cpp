/*
 * Turns stock records of hand-held objects into scene slots when a place opens, and writes the
 * slots back to the stock. LoadWeapons settles where each object of the world is, picks those that
 * belong here and passes them to LoadWeapon, which looks up item slots, so the items must be
 * loaded first. CreateWeapon makes a stock record and then loads it by the same path. An object
 * taken out of play keeps its slot but is parked far off with no holder; writing it back carries
 * that to the stock, and either slot can then be used again. Slots and ids count from 1, and 0
 * means none.
 */
#include "objects/scene_weapons.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "characters/depth_sort.h"
#include "characters/roster.h"
#include "objects/scene_objects.h"
#include "objects/weapon_stock.h"
#include "shell/display_objects.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/trace.h"

namespace {

// Position of an object out of play. CreateWeapon takes a slot with a y this low and no holder as
// free, so an object in play must not be put here.
constexpr double kParked = -1000;
// In the main hall a rest of -1 to -4 names a hook instead of an item. Anywhere else a negative
// rest loads as 0.
constexpr int kMainHallHooks = 4;

bool Within(int v, int lo, int hi) { return v >= lo && v <= hi; }
int StockWeapons(const Game& g) { return std::clamp(g.weapStock, 0, kMaxStockWeapons); }

// Whether roster character `c` is one of the scene's players.
bool PlaysHere(const Game& g, int c) {
  for (int v = 1; v <= std::min(g.no_plays, kMaxPlayers); ++v) {
    if (g.pChar[v] == c) return true;
  }
  return false;
}

// Loose food and drink the kitchen clears away between meals.
bool ClearedFromCafeteria(int type) {
  return type == kWeapWaterBottle || type == kWeapBeerBottle || (type >= kWeapSandwich && type <= kWeapSoda);
}

}  // namespace

void LoadWeapons(Game& g) {
  Trace(g, "Loading weapons");
  g.no_weaps = 0;
  const int stock = StockWeapons(g);
  // Every object of the world follows what it rests on and who holds it.
  std::vector<int> listed;
  for (int id = 1; id <= stock; ++id) {
    // The base is applied before the holder, so an object with both ends up with its holder. Item
    // locations must already be settled, or the object would follow its base to an outdated place.
    const int base = g.stock_weapStacked[id];
    if (Within(base, 1, std::clamp(g.iStock, 0, kMaxStockItems))) g.stock_weapLocation[id] = g.stock_iLocation[base];
    const int c = g.stock_weapHolder[id];
    if (RosterChar(c)) {
      g.stock_weapLocation[id] = g.charLocation[c];
      g.stock_weapX[id] = g.charX[c];
      g.stock_weapY[id] = g.charY[c];
    }
    if (g.stock_weapLocation[id] != g.gamLocation) continue;
    // A held object comes in only in the hand of its holder: one whose holder is not among the
    // scene's players stays with that holder.
    if (RosterChar(c) && !PlaysHere(g, c)) continue;
    listed.push_back(id);
  }
  // A crowded place keeps the objects in its players' hands first, then the rest in stock order.
  if (static_cast<int>(listed.size()) > kMaxWeapons) {
    std::vector<int> kept;
    for (int id : listed) {
      if (RosterChar(g.stock_weapHolder[id]) && static_cast<int>(kept.size()) < kMaxWeapons) kept.push_back(id);
    }
    for (int id : listed) {
      if (!RosterChar(g.stock_weapHolder[id]) && static_cast<int>(kept.size()) < kMaxWeapons) kept.push_back(id);
    }
    // The two passes put held objects in front, and sorting restores stock order. With 120
    // objects, of which 111 to 113 are held, the list becomes 1 to 97 followed by 111 to 113.
    std::sort(kept.begin(), kept.end());
    listed.swap(kept);
  }
  for (int id : listed) g.weapStockID[++g.no_weaps] = id;
  for (int w = 1; w <= g.no_weaps; ++w) LoadWeapon(g, w, g.weapStockID[w], 0);
}

// Sets up slot w afresh from stock record id; an index out of range leaves the slot untouched.
// Some findings go back into the stock at once, such as a rest on an absent item.
void LoadWeapon(Game& g, int w, int id, int replace) {
  (void)replace;
  if (!Within(w, 1, kMaxWeapons) || !Within(id, 1, StockWeapons(g))) return;
  const int type = std::clamp(g.stock_weapType[id], 0, kWeaponTypes);
  g.weapType[w] = type;
  g.weapSprite[w] = AddSprite(g, g.weapFile[type]);
  g.weapColour[w] = std::clamp(g.stock_weapColour[id], 0, 1);
  if (type == kWeapSteelChair && g.weapColour[w] == 1) ChangeColour(g, g.weapSprite[w], 0.35, 0.3, 0.25);
  // The random draw stands last, so it is made only for loose food that nobody holds, in the
  // Cafeteria outside the lunch hour.
  const bool cleared = g.gamLocation == kCafeteria && g.gamHours != g.optLunchTime && g.gotim == 0 &&
                       ClearedFromCafeteria(type) && g.stock_weapHolder[id] == 0 && Rnd(g, 0, 2) > 0;
  if (cleared) {
    // The stock record is parked as well, because the lines below copy the position and the rest
    // from it.
    g.stock_weapX[id] = g.stock_weapY[id] = kParked;
    g.stock_weapStacked[id] = 0;
  }
  g.weapX[w] = g.stock_weapX[id];
  g.weapY[w] = g.stock_weapY[id];
  g.weapOldX[w] = g.weapOldY[w] = -1;
  // The floor line is never above the horizon: with the horizon at 200, a stored y of 150 gives a
  // ground of 200.
  g.weapGround[w] = std::max(g.weapY[w], static_cast<double>(g.arenaHorizon));
  g.weapZ[w] = g.weapFilterZ[w] = g.weapGround[w];
  g.weapDir[w] = g.stock_weapDir[id] < 0 ? -1 : 1;
  g.weapOldDir[w] = 0;
  LogEntity(g, g.weapSprite[w], g.weapZ[w] * 1000);
  // The entry just logged is the newest, so the count is its index. Logging anything else in
  // between would make this point at another object's depth entry.
  g.weapLogID[w] = g.no_entities;
  const int hook = g.stock_weapStacked[id];
  g.weapStacked[w] = g.gamLocation == kMainHall && hook < 0 && hook >= -kMainHallHooks ? hook : 0;
  if (hook > 0) {
    int item = 0;
    for (int i = 1; i <= std::min(g.no_items, kMaxItems); ++i) {
      if (g.iStockID[i] == hook) item = i;
    }
    if (item > 0) {
      const int t = ItemTypeOf(g, item);
      g.weapStacked[w] = item;
      // An object stored beyond its item's edges is moved to a random spot on it: a cue at 900 on
      // a table at 500 lands within the table's width of 500.
      if (g.weapX[w] < g.iX[item] - g.iWidth[t] || g.weapX[w] > g.iX[item] + g.iWidth[t]) {
        g.weapX[w] = g.iX[item] + Rnd(g, -g.iWidth[t], g.iWidth[t]);
      }
      // Ground and height get the same value, so the object starts at rest on top instead of
      // falling to the floor.
      g.weapGround[w] = g.weapY[w] = g.iY[item] - g.iHeight[t] - 10;
    } else {
      g.stock_weapStacked[id] = 0;
    }
  }
  // The slot starts without a holder even if the stock names one. RestoreItemInteraction joins
  // player and object afterwards, so it has to run after this.
  g.weapHolder[w] = g.weapOldHolder[w] = g.weapWear[w] = 0;
  g.weapAnim[w] = g.weapAnimTim[w] = 0;
  g.weapGravity[w] = g.weapFlight[w] = 0;
  g.weapReboundTim[w] = 0;
  g.weapAngle[w] = g.weapOldAngle[w] = 0;
  g.weapOldFrame[w] = 0;
  g.weapFrame[w] = 1;
  if (type == kWeapSnookerCue && g.weapStacked[w] > 0) g.weapAngle[w] = Rnd(g, -25, 25);
  g.weapTargetAngle[w] = g.weapAngle[w];
  const int flame = ChildPart(g, g.weapSprite[w], "Flame");
  if (flame > 0) {
    g.weapFire[w] = std::max(0, g.stock_weapFire[id]);
    SetVisible(g, flame, g.weapFire[w] > 0);
  } else {
    // A picture without a flame part cannot show fire, so the stored fire is dropped and the whole
    // type stops being flammable.
    g.weapFire[w] = 0;
    g.weapFlammable[type] = 0;
  }
  g.weapShoot[w] = 0;
  SetVisible(g, ChildPart(g, g.weapSprite[w], "GunFire"), false);
  g.weapRinging[w] = 0;
  // Food the kitchen cleared leaves play altogether, so that its stock slot is free again for
  // the next meal.
  if (cleared) RemoveWeapon(g, w);
}

// Returns the scene slot of the new object, or 0 when the scene or the stock has no room, so a
// caller can avoid charging for nothing.
int CreateWeapon(Game& g, int specificType, int replace, double spawnX, double spawnY, double spawnZ, int dir) {
  spawnZ = std::max(spawnZ, static_cast<double>(g.arenaHorizon));
  // A full scene takes the new object into the slot of one already out of play, once that one
  // is written back.
  int w = g.no_weaps + 1;
  if (w > kMaxWeapons) {
    w = 0;
    for (int n = 1; n <= kMaxWeapons && w == 0; ++n) {
      if (g.weapY[n] <= kParked && g.weapHolder[n] == 0) w = n;
    }
    if (w == 0) {
      Trace(g, "No weapon created: every scene slot is in play");
      return 0;
    }
    // This has to come before the slot is overwritten, or the stock would keep the old object's
    // outdated place and holder.
    PreserveWeapon(g, w);
    RemoveSprite(g, g.weapSprite[w]);
    g.weapSprite[w] = 0;
    // The old depth entry must not name whatever display object takes the freed handle.
    const int logged = g.weapLogID[w];
    if (logged > 0 && logged < static_cast<int>(g.unsortedEntities.size())) g.unsortedEntities[logged].sprite = 0;
  }
  // Writing the parked object back may have freed the stock slot the new one takes.
  const int id = NewWeaponSlot(g);
  if (id == 0) {
    Trace(g, "No weapon created: the weapon stock is full");
    return 0;
  }
  Trace(g, "Creating weapon at stock " + std::to_string(id));
  // The count grows only once a stock slot is certain. A reused slot is already within it.
  if (w > g.no_weaps) g.no_weaps = w;
  g.weapStockID[w] = id;
  GenerateWeapon(g, id, specificType, g.gamLocation);
  g.stock_weapDir[id] = dir < 0 ? -1 : 1;
  g.stock_weapX[id] = spawnX;
  // The stock's y takes the floor line, from which LoadWeapon works out the ground; the starting
  // height is put in after loading.
  g.stock_weapY[id] = spawnZ;
  g.stock_weapStacked[id] = 0;
  Trace(g, "Adding new weapon to scene at slot " + std::to_string(w));
  LoadWeapon(g, w, id, replace);
  g.weapY[w] = spawnY;
  SetPosition(g, g.weapSprite[w], g.camX + g.weapX[w], -1000);
  // Negative gravity is upward, so the object is tossed up first: a weight of 2 gives -8 to -16.
  // The sideways drift follows its facing.
  g.weapGravity[w] = -(g.weapWeight[g.weapType[w]] * Rnd(g, 4, 8));
  g.weapFlight[w] = g.weapDir[w] * Rnd(g, 0, 6);
  Trace(g, "weapType=" + std::to_string(g.weapType[w]) + " weapX=" + std::to_string(TruncInt(g.weapX[w])) +
               " weapY=" + std::to_string(TruncInt(g.weapY[w])) +
               " weapGround=" + std::to_string(TruncInt(g.weapGround[w])));
  return w;
}

// The count, the sprite and the stock id stay as they are; the stock learns of the removal when
// PreserveWeapon runs.
void RemoveWeapon(Game& g, int w) {
  w = SceneWeapon(g, w);
  if (w == 0) return;
  const int p = g.weapHolder[w];
  // The player's hand is emptied only if it still names this object, so something he has taken up
  // since is kept.
  if (ScenePlayer(g, p) && g.pHolding[p] == w) g.pHolding[p] = 0;
  g.weapHolder[w] = 0;
  g.weapX[w] = g.weapY[w] = g.weapGround[w] = kParked;
  g.weapGravity[w] = g.weapFlight[w] = 0;
  g.weapStacked[w] = 0;
  g.weapFire[w] = 0;
  g.weapRinging[w] = 0;
}

void PreserveWeapon(Game& g, int w) {
  if (!SceneWeapon(g, w)) return;
  const int id = g.weapStockID[w];
  if (!Within(id, 1, StockWeapons(g))) return;
  g.stock_weapType[id] = g.weapType[w];
  g.stock_weapX[id] = g.weapX[w];
  // A loose object is saved at its floor line: one in the air at 250 over a ground of 330 is
  // stored at 330. This is why RemoveWeapon parks the ground too.
  g.stock_weapY[id] = g.weapStacked[w] == 0 ? g.weapGround[w] : g.weapY[w];
  const int stacked = g.weapStacked[w];
  if (stacked < 0) {
    g.stock_weapStacked[id] = stacked;
  } else if (g.stock_weapStacked[id] >= 0) {
    // The rest turns back from a scene slot into a stock id, or 0 if the item is not valid. A
    // negative value in the stock is not overwritten here.
    g.stock_weapStacked[id] = SceneItem(g, stacked) ? g.iStockID[stacked] : 0;
  }
  g.stock_weapDir[id] = g.weapDir[w] < 0 ? -1 : 1;
  const int p = g.weapHolder[w];
  // The stock names roster characters, not scene players, so the player number is translated.
  g.stock_weapHolder[id] = ScenePlayer(g, p) ? g.pChar[p] : 0;
  g.stock_weapWear[id] = g.weapWear[w];
  g.stock_weapFire[id] = g.weapFire[w];
}

int FindWeapon(Game& g, int stockID) {
  if (stockID <= 0) return 0;
  int found = 0;
  for (int w = 1; w <= std::min(g.no_weaps, kMaxWeapons); ++w) {
    if (g.weapStockID[w] == stockID) found = w;
  }
  return found;
}

// Figure p's prop takes weapon slot p, so p must fit both limits. Its depth is that of the
// figure's hips, whose entry must be logged first; without one it is 0.
void LoadPortraitProp(Game& g, int p) {
  if (!Within(p, 1, std::min(kMaxPlayers, kMaxWeapons))) return;
  Trace(g, "Loading portrait prop");
  g.pHolding[p] = 0;
  g.weapType[p] = 0;
  g.weapSprite[p] = AddSprite(g, g.weapFile[kWeapMicrophone]);
  const int id = g.pLimbID[p][kHips];
  const double z = id > 0 && id < static_cast<int>(g.unsortedEntities.size()) ? g.unsortedEntities[id].displayZ : 0;
  LogEntity(g, g.weapSprite[p], z);
  g.weapLogID[p] = g.no_entities;
  UpdatePortraitProp(g, p);
}

void UpdatePortraitProp(Game& g, int p) {
  if (!Within(p, 1, std::min(kMaxPlayers, kMaxWeapons))) return;
  g.pHolding[p] = 0;
  SetVisible(g, g.weapSprite[p], false);
}

void HoldPortraitProp(Game& g, int p) {
  // Neither the editor nor the court hands a figure anything, so the prop stays hidden.
  if (!Within(p, 1, std::min(kMaxPlayers, kMaxWeapons)) || g.pHolding[p] <= 0) return;
  SetVisible(g, g.weapSprite[p], false);
}
