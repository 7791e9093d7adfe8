/*
 * Carries the system record, the options and the career between their named stores and the game
 * object. Tables pair each key with a pointer to its field, so loading and saving share one
 * description of it. Loads expect the start-up defaults to be in place, leave a field alone when
 * its key is absent, and bring most stored values back into range. Changes sit in the store's
 * memory copy until FlushStore, which ends each save and also LoadSystem. TroubleNotice turns
 * damaged stores and unreadable files into lines for the player.
 */
#include "shell/stores.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "characters/character_tables.h"
#include "shell/display_objects.h"
#include "shell/game.h"
#include "shell/trace.h"

namespace {

// A kept option: its key, its field and the values its option screen allows.
struct IntOption {
  const char* key;
  // A pointer to member, applied as g.*field, lets one loop serve all the options. It fits int
  // fields only, which is why the button size is handled by hand.
  int ShellTables::*field;
  int min, max;
};

// The order in which "Options" is read (button size, prompts, resolution and window mode follow
// with rules of their own).
const IntOption kReadOptions[] = {
    {"optControl", &ShellTables::optControl, 1, 2},
    {"optMultiplayer", &ShellTables::optMultiplayer, 0, 2},
    {"optFrameRate", &ShellTables::optFrameRate, 15, 30},
    {"optSpeedUp", &ShellTables::optSpeedUp, 0, 2},
    {"optSaving", &ShellTables::optSaving, 0, 1},
    {"optMusicVol", &ShellTables::optMusicVol, 0, 100},
    {"optPopulation", &ShellTables::optPopulation, 25, 100},
    {"optUniforms", &ShellTables::optUniforms, 0, 8},
    {"optDisplays", &ShellTables::optDisplays, 0, 2},
    {"optLighting", &ShellTables::optLighting, 0, 1},
    {"optShadows", &ShellTables::optShadows, 0, 1},
    {"optFX", &ShellTables::optFX, 0, 3},
};
const IntOption kKeyPrompts = {"optKeyPrompts", &ShellTables::optKeyPrompts, 0, 1};
// Resolution and window mode stay out of kReadOptions because LoadOptions acts right after reading
// each of them.
const IntOption kResolution = {"optResolution", &ShellTables::optResolution, 0, 3};
const IntOption kFullscreen = {"optFullscreen", &ShellTables::optFullscreen, 0, 2};

// A stored value outside its screen's range is brought back into it: a frame rate of 0 would
// freeze the game and an effects level past 3 would index past the effect pools.
void ReadOption(Game& g, const StoreData& s, const IntOption& o) {
  int v = 0;
  // An absent key leaves the default; a stored population of 10 becomes 25 and one of 200 becomes
  // 100.
  if (StoreGetInt(s, o.key, v)) g.*o.field = std::clamp(v, o.min, o.max);
}

void WriteOption(Game& g, StoreData& s, const char* key) {
  auto write = [&](const IntOption& o) {
    // The std::string makes this a comparison of text; two bare char pointers would compare
    // addresses. A key found in no table writes nothing and gives no error, so a misspelt key is
    // silently not saved.
    if (std::string(o.key) == key) StorePutInt(s, key, g.*o.field);
  };
  for (const IntOption& o : kReadOptions) write(o);
  write(kKeyPrompts);
  write(kResolution);
  write(kFullscreen);
}

// The career's whole-number keys, in their order.
struct ProgressKey {
  const char* key;
  int CareerTables::*field;
};
// Loading and saving both walk this table, so a new whole-number field needs only a row here, plus
// a range check in LoadProgress if it is used as an index. The generation must stay in it:
// OpenStore compares it with the number in the other career stores, and one missing here would
// count as 0 and make those stores look ahead.
const ProgressKey kProgress[] = {
    {"gamActive", &CareerTables::gamActive},
    {"gamChar", &CareerTables::gamChar},
    {"gamBank", &CareerTables::gamBank},
    {"gamWarrant", &CareerTables::gamWarrant},
    {"gamWarrantVariable", &CareerTables::gamWarrantVariable},
    {"gamFatality", &CareerTables::gamFatality},
    {"gamMins", &CareerTables::gamMins},
    {"gamHours", &CareerTables::gamHours},
    {"gamDay", &CareerTables::gamDay},
    {"gamSentence", &CareerTables::gamSentence},
    {"gamCamX", &CareerTables::gamCamX},
    {"gamCamY", &CareerTables::gamCamY},
    {"gamMission", &CareerTables::gamMission},
    {"missionClient", &CareerTables::missionClient},
    {"missionTarget", &CareerTables::missionTarget},
    {"missionProp", &CareerTables::missionProp},
    {"missionDeadline", &CareerTables::missionDeadline},
    {"missionReward", &CareerTables::missionReward},
    {"missionContext", &CareerTables::missionContext},
    {"missionFinished", &CareerTables::missionFinished},
    {"gamPhonePromo", &CareerTables::gamPhonePromo},
    {"gamSaveGeneration", &CareerTables::gamSaveGeneration},
};

// Arrays are kept as their entries 1..n in order; an entry never set is an empty item.
std::string JoinEntries(const int* entries, int n, bool emptyWhenZero) {
  // Entry 0 is not written, so the array needs n + 1 elements. Entries 5, 0, 7 give "5,,7" with
  // emptyWhenZero and "5,0,7" without; the comma is written either way, so each item keeps its
  // place.
  std::string out;
  for (int i = 1; i <= n; ++i) {
    if (i > 1) out += ',';
    if (!(emptyWhenZero && entries[i] == 0)) out += std::to_string(entries[i]);
  }
  return out;
}

// The stored list counts from 0 and the entries from 1. With n = 4 a stored 5, 0, 7 fills entries
// 1 to 4 with 5, 0, 7, 0; items beyond n are ignored and entry 0 is left as it was.
void ReadEntries(StoreData& s, const char* key, int* entries, int n) {
  std::vector<int> stored;
  if (!StoreGetInts(s, key, stored)) {
    StorePutText(s, key, "");  // an empty array, not flushed
    stored.clear();
  }
  for (int i = 1; i <= n; ++i) entries[i] = i - 1 < static_cast<int>(stored.size()) ? stored[i - 1] : 0;
}

}  // namespace

namespace {

// What a store holds, in the player's words.
std::string StoreWords(const std::string& name) {
  static const std::pair<const char*, const char*> kWords[] = {
      {"Progress", "Your career"},          {"Characters", "The roster of inmates and staff"},
      {"Options", "Your options"},          {"System", "The game's own record"},
      {"Items", "The prison's items"},      {"Weapons", "The prison's weapons"},
      {"Tunnels", "The tunnels"},           {"Calibration", "Your pad's calibration"},
  };
  for (const auto& [store, words] : kWords) {
    if (name == store) return words;
  }
  // A store without words of its own still gets a usable notice under its plain name.
  return "The store " + name;
}

}  // namespace

std::vector<std::string> TroubleNotice(Game& g) {
  std::vector<std::string> lines;
  for (const Platform::StoreTrouble& t : g.platform.TakeStoreTroubles()) {
    lines.push_back(StoreWords(t.name) + (t.restored ? " was damaged on disk: the last good copy was used."
                                                     : " was damaged on disk and had no good copy: what was left was used."));
  }
  for (const std::string& where : g.passedOverFiles) {
    // Only the part after the last slash is named first. Without a slash, rfind gives npos and
    // adding 1 wraps to 0, so the whole text is used.
    lines.push_back("Your own " + where.substr(where.rfind('/') + 1) + " could not be read: the game's was used (yours is kept at " + where + ").");
  }
  return lines;
}

void LoadSystem(Game& g) {
  Trace(g, "Loading system");
  StoreData& s = OpenStore(g, "System");
  // The running version overwrites the stored one without reading it, so the old number is gone
  // after this call.
  StorePutReal(s, "gamVersion", g.gamVersion);
  // A first run, with no stored count, gives 1; a stored 4 gives 5, and a negative count is raised
  // to 0 first and gives 1.
  int boots = 0;
  // The count stops at an int's end instead of wrapping round.
  g.gamBootCount = StoreGetInt(s, "gamBootCount", boots) ? std::clamp(boots, 0, INT_MAX - 1) + 1 : 1;
  StorePutInt(s, "gamBootCount", g.gamBootCount);
  FlushStore(g, "System");
}

void LoadOptions(Game& g) {
  Trace(g, "Loading options");
  StoreData& s = OpenStore(g, "Options");
  for (const IntOption& o : kReadOptions) ReadOption(g, s, o);
  double size = 0;
  if (StoreGetReal(s, "optButtonSize", size)) g.optButtonSize = size;
  // A zero means the normal size and is caught before the clamp, which would turn it into 0.7.
  // Other values are only limited: 3 becomes 1.2.
  if (g.optButtonSize == 0) g.optButtonSize = 1;
  g.optButtonSize = std::clamp(g.optButtonSize, 0.7, 1.2);
  ReadOption(g, s, kKeyPrompts);
  ReadOption(g, s, kResolution);
  // Runs even when nothing is stored, and then applies the start-up resolution.
  ChangeResolution(g, g.optResolution);
  // Taken before the read so that ApplyFullscreen runs only on a real change of mode.
  const int before = g.optFullscreen;
  ReadOption(g, s, kFullscreen);
  if (g.optDevice == 0) {
    if (g.optFullscreen != before) ApplyFullscreen(g);
    if (g.optFullscreen == 0) g.platform.SetFullscreenSourceStage(true);
  }
}

void SaveOptions(Game& g) {
  Trace(g, "Saving options");
  StoreData& s = OpenStore(g, "Options");
  // A new option must be added here as well as to kReadOptions, or it would be read but never
  // saved.
  for (const char* key : {"optControl", "optMultiplayer", "optFrameRate", "optSpeedUp", "optSaving",
                          "optMusicVol", "optPopulation", "optUniforms", "optFullscreen", "optResolution",
                          "optDisplays", "optLighting", "optShadows", "optFX"}) {
    WriteOption(g, s, key);
  }
  StorePutReal(s, "optButtonSize", g.optButtonSize);
  WriteOption(g, s, "optKeyPrompts");
  FlushStore(g, "Options");
}

void LoadProgress(Game& g) {
  Trace(g, "Loading progress");
  StoreData& s = OpenStore(g, "Progress");
  // Kept before the loop can overwrite it, for a stored number that is off the roster: a stored 0
  // with a drawn 37 gives 37 and no active career.
  const int defaultChar = g.gamChar;
  for (const ProgressKey& k : kProgress) {
    int v = 0;
    if (!StoreGetInt(s, k.key, v)) continue;
    g.*k.field = v;
    if (k.field == &CareerTables::gamCamX) Trace(g, "Loading gamCamX=" + std::to_string(v));
    if (k.field == &CareerTables::gamCamY) Trace(g, "Loading gamCamY=" + std::to_string(v));
  }
  // A career whose character is not on the roster cannot be continued: treat it as none.
  if (g.gamChar < 1 || g.gamChar > kMaxChars) {
    g.gamChar = defaultChar;
    g.gamActive = 0;
  }
  // The flag is reduced to 0 or 1 only after the roster check, which may have cleared it.
  g.gamActive = g.gamActive > 0 ? 1 : 0;
  g.gamMins = std::clamp(g.gamMins, 0, 59);
  g.gamHours = std::clamp(g.gamHours, 0, 23);
  g.gamDay = std::clamp(g.gamDay, 1, kMaxDay);
  g.gamSentence = std::clamp(g.gamSentence, 0, kMaxDay);
  // A mission record out of its ranges would index past the kinds and contexts it is read by.
  if (g.gamMission < 0 || g.gamMission > 16) g.gamMission = 0;
  // An invalid mission number is dropped to 0 and not clamped, since clamping 20 to 16 would turn
  // a bad record into a different mission.
  if (g.missionFinished < 0 || g.missionFinished > 16) g.missionFinished = 0;
  g.missionContext = std::clamp(g.missionContext, -1, 5);
  g.missionDeadline = std::clamp(g.missionDeadline, 0, 23);
  ReadEntries(s, "gamRights", g.gamRights.data(), g.no_rights);
  ReadEntries(s, "gamTutorial", g.gamTutorial.data(), kMaxTutorials);
  // Negative counters are raised to 0; the loop covers the whole array, entry 0 included.
  for (int& t : g.gamTutorial) t = std::max(0, t);
}

// Belongs after the other career stores have been flushed. OpenStore takes a store whose
// generation is ahead of "Progress" for a save that was cut short, and this write is what
// completes the set.
void SaveProgress(Game& g) {
  Trace(g, "Saving progress");
  StoreData& s = OpenStore(g, "Progress");
  for (const ProgressKey& k : kProgress) {
    StorePutInt(s, k.key, g.*k.field);
    if (k.field == &CareerTables::gamCamX) Trace(g, "Saving gamCamX=" + std::to_string(g.gamCamX));
    if (k.field == &CareerTables::gamCamY) Trace(g, "Saving gamCamY=" + std::to_string(g.gamCamY));
  }
  StorePutText(s, "gamRights", JoinEntries(g.gamRights.data(), g.no_rights, true));
  StorePutText(s, "gamTutorial", JoinEntries(g.gamTutorial.data(), kMaxTutorials, false));
  // A failed flush is only traced inside FlushStore, so the caller gets no sign of it.
  FlushStore(g, "Progress");
}
