#include "shell/frontend/save_screen.h"

#include <string>

#include "characters/new_career.h"
#include "characters/roster_store.h"
#include "objects/item_stock.h"
#include "objects/weapon_stock.h"
#include "shell/display_objects.h"
#include "shell/frontend/cast_generation.h"
#include "shell/game.h"
#include "shell/go_codes.h"
#include "shell/helpers.h"
#include "shell/frontend/loading_chain.h"
#include "shell/screens.h"
#include "shell/stores.h"
#include "shell/text.h"
#include "shell/trace.h"
#include "world/tunnel_stock.h"

namespace {

// A restore whose default cast could not be read again: the screen says so, then goes back.
constexpr int kAgendaRestoreFailed = -3;
constexpr int kFailureFrames = 45;  // three seconds at the menus' rate
constexpr int kSaveFrames = 5;      // the screen finishes on the frame after these

// What the screen says it is doing; kept whole so that no frame builds a text.
const std::string& SaveText(int agenda) {
  static const std::string kGenerating = "Generating Characters", kRestoring = "Restoring Characters",
                           kFailed = "Restore Failed", kSaving = "Saving Progress";
  switch (agenda) {
    case kAgendaGenerateCast: return kGenerating;
    case kAgendaRestoreCast: return kRestoring;
    case kAgendaRestoreFailed: return kFailed;
    default: return kSaving;
  }
}

// Removes the screen's pictures, detaches it and opens `next`.
void LeaveSaveScreen(Game& g, int next) {
  RemoveSprite(g, g.gBackground);
  RemoveSprite(g, g.gLogo);
  g.gBackground = g.gLogo = 0;
  g.screen = next;
  DetachHandler(g);
  Redirect(g);
}

// The frame in which the screen's work is done: the new cast if one was asked for, the stores,
// and a new career on a new cast for the editor.
void FinishSaving(Game& g) {
  g.go = kGoOn;
  const int agenda = g.screenAgenda;
  const bool newCast = agenda == kAgendaGenerateCast || agenda == kAgendaRestoreCast;
  if (newCast) RebuildCast(g, agenda);
  StoreWorld(g, g.gamMode > 0);
  if (newCast) {
    if (g.gamMode > 0 && g.newScreen == kScreenEditor) {
      GenerateCareer(g);
      g.editChar = g.gamChar;
      g.screenAgenda = 3;
      // The stores already hold the new cast: bring them to the career that now stands on it.
      if (g.optRestore > 0) {
        ++g.gamSaveGeneration;
        SaveDeviceChars(g, 0);
        SaveTunnelStock(g);
        SaveProgress(g);
      }
    } else {
      g.screenAgenda = 1;
    }
  }
  LeaveSaveScreen(g, g.newScreen);
}

// The re-read of the default cast failed: nothing was replaced, so nothing is stored, and the
// screen goes back to where the restore was asked for.
void AbandonRestore(Game& g) {
  g.go = kGoOn;
  g.loaderMessage.clear();
  g.screenAgenda = 1;
  LeaveSaveScreen(g, g.newScreen == kScreenEditor ? kScreenTitles : g.newScreen);
}

}  // namespace

// The roster and the stocks are written before the career that stands on them, each marked
// with the save's generation: a save killed between them leaves them a generation ahead of
// "Progress", and the next start reads their last good copies, which go with it.
void StoreWorld(Game& g, bool progress) {
  if (g.optRestore <= 0) return;
  if (progress) ++g.gamSaveGeneration;
  SaveDeviceChars(g, 0);
  SaveItemStock(g);
  SaveWeaponStock(g);
  SaveTunnelStock(g);
  if (progress) SaveProgress(g);
}

void OpenSaveScreen(Game& g) {
  ScreenPrologue(g, kScreenSave);
  g.gBackground = AddSprite(g, "MenuBG");
  SetScale(g, g.gBackground, g.resX, g.resY);
  g.gLogo = AddSprite(g, "GameLogo");
  SetPosition(g, g.gLogo, 300 * g.resX, 249 * g.resY);
  SetScale(g, g.gLogo, g.resX, g.resY);
  SetFrame(g, g.gLogo, g.optDevice <= 1 ? 1 : 2);
  LoadTextFields(g, 1);
  // Every new cast hands out cells from the first of each block and posts from the first place.
  g.blockRotor = Rnd(g, 1, 4);
  g.patrolRotor = 0;
  for (int block = 1; block <= 4; ++block) g.cellRotor[block] = 0;
  AttachHandler(g, SaveScreen);
}

void SaveScreen(Game& g) {
  if (!ScreenFrameBegins(g)) return;
  ResetText(g);
  const int agenda = g.screenAgenda;
  DisplayText(g, 1, SaveText(agenda), TruncInt(300 * g.resX), TruncInt(350 * g.resY), 1, fontComic, 30, 1,
              0xFFFFFF, 0, 100);
  if (agenda == kAgendaRestoreFailed) {
    DisplayText(g, 0, g.loaderMessage, TruncInt(300 * g.resX), TruncInt(380 * g.resY), 1, fontComic,
                SqueezeFont(g.loaderMessage, 14, 60), 0, 0xFFD0A0, 0, 100);
    if (g.gotim > kFailureFrames) AbandonRestore(g);
    return;
  }
  if (agenda == kAgendaRestoreCast) {
    if (g.gotim == 1) {
      g.loaderMessage.clear();
      g.loadedDefaultChars = 0;
      LoadDefaultChars(g);
    } else if (g.loadedDefaultChars == 0 && !g.loaderMessage.empty()) {
      Trace(g, "Restoring the default cast failed: " + g.loaderMessage);
      g.screenAgenda = kAgendaRestoreFailed;
      g.gotim = 0;
      return;
    }
  }
  if (g.gotim <= kSaveFrames) return;
  if (agenda == kAgendaRestoreCast && g.loadedDefaultChars != 1) return;
  FinishSaving(g);
}
