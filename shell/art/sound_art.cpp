/*
 * Fills the asset catalogue with one entry for each named sound. Registering makes no samples: an
 * entry holds a recipe and three parameters, and the recipe reads them from the entry when it is
 * run. One recipe can therefore serve several names, told apart by variant or by the higher flag.
 * Single sounds go straight through Add, while AddFamily builds numbered names and calls Add for
 * each.
 */
#include "shell/art/sound_art.h"

#include <cstdio>
#include <string>

#include "shell/art/sound_recipes.h"

using namespace sound_synth;

namespace {

// Loudness by group of sounds, copied into each entry's kParamLoudness. Effects and voices share
// the highest value, and the room tone has the lowest, half that of the other ambiences.
constexpr int kUi = 140, kFx = 200, kVoice = 200, kLoop = 160, kAmbience = 90, kRoomTone = 45, kMusic = 190;

// Adds one sound entry to the catalogue.
void Add(AssetCatalogue& cat, const std::string& name, SoundRecipe synth, int variant, int higher, int loudness) {
  AssetEntry e;
  e.name = name;
  e.kind = AssetKind::Sound;
  e.synth = synth;
  e.param[kParamVariant] = variant;
  e.param[kParamHigher] = higher;
  e.param[kParamLoudness] = loudness;
  RegisterAsset(cat, e);
}

// Adds entries 1..count of a numbered family: "Step01", "Step02", ...
void AddFamily(AssetCatalogue& cat, const char* stem, int count, SoundRecipe synth, int higher, int loudness) {
  // The counter is both the name's suffix and the variant, so "Step" at 3 becomes "Step03" with
  // variant 3. Names keep two digits up to 99.
  for (int i = 1; i <= count; ++i) {
    char number[8];
    std::snprintf(number, sizeof number, "%02d", i);
    Add(cat, std::string(stem) + number, synth, i, higher, loudness);
  }
}

}  // namespace

void RegisterSoundAssets(AssetCatalogue& cat) {
  Add(cat, "ThemeSong", Looped<SynthTheme>, 1, 0, kMusic);

  Add(cat, "ClickSound", Shot<SynthClick>, 1, 0, kUi);
  Add(cat, "BrowseSound", Shot<SynthBrowse>, 1, 0, kUi);
  // One recipe makes both tones: variant 1 rises from 660 to 990 Hz, variant 2 falls from 880 to
  // 587.
  Add(cat, "ProceedSound", Shot<SynthTwoTone>, 1, 0, kUi);
  Add(cat, "BackSound", Shot<SynthTwoTone>, 2, 0, kUi);
  Add(cat, "BlockSound", Shot<SynthBlock>, 1, 0, kUi);

  Add(cat, "CashSound", Shot<SynthCash>, 1, 0, kFx);
  Add(cat, "SignatureSound", Shot<SynthSignature>, 1, 0, kFx);

  Add(cat, "ThudSound", Shot<SynthThud>, 1, 0, kFx);
  Add(cat, "FallSound", Shot<SynthFall>, 1, 0, kFx);
  Add(cat, "HardFall", Shot<SynthFall>, 2, 0, kFx);
  Add(cat, "SwingSound", Shot<SynthSwing>, 1, 0, kFx);
  // SynthStep clamps its variant to 1..8, so a ninth step would repeat the pitch and ring of the
  // eighth.
  AddFamily(cat, "Step", 8, Shot<SynthStep>, 0, kFx);
  // Both impact recipes clamp to 1..5, and from 4 upwards they add a second knock 14 ms after the
  // blow.
  AddFamily(cat, "HighImpact", 5, Shot<SynthHighImpact>, 0, kFx);
  AddFamily(cat, "LowImpact", 5, Shot<SynthLowImpact>, 0, kFx);

  AddFamily(cat, "Pain", 5, Shot<SynthPain>, 0, kVoice);
  AddFamily(cat, "Agony", 3, Shot<SynthAgony>, 0, kVoice);
  AddFamily(cat, "Death", 3, Shot<SynthDeath>, 0, kVoice);
  Add(cat, "ChokeSound", Shot<SynthChoke>, 1, 0, kVoice);
  Add(cat, "ReliefSound", Shot<SynthRelief>, 1, 0, kVoice);
  Add(cat, "CrySound", Shot<SynthCry>, 1, 0, kVoice);
  // The Fem names reuse the recipes and variants of the voices above, with only the higher flag
  // set to 1.
  AddFamily(cat, "FemPain", 5, Shot<SynthPain>, 1, kVoice);
  AddFamily(cat, "FemAgony", 3, Shot<SynthAgony>, 1, kVoice);
  AddFamily(cat, "FemDeath", 3, Shot<SynthDeath>, 1, kVoice);
  Add(cat, "FemChoke", Shot<SynthChoke>, 1, 1, kVoice);
  Add(cat, "FemRelief", Shot<SynthRelief>, 1, 1, kVoice);
  Add(cat, "FemCry", Shot<SynthCry>, 1, 1, kVoice);

  Add(cat, "SnoreSound", Shot<SynthSnore>, 1, 0, kVoice);
  Add(cat, "BleedSound", Shot<SynthBleed>, 1, 0, kFx);
  Add(cat, "BendSound", Shot<SynthBend>, 1, 0, kFx);

  Add(cat, "ItemSound", Shot<SynthItem>, 1, 0, kFx);
  // SynthMetal tests for variant 1 alone, the shaking cage; any other number gives the single
  // clank.
  Add(cat, "SmashCage", Shot<SynthMetal>, 1, 0, kFx);
  Add(cat, "MetalImpact", Shot<SynthMetal>, 2, 0, kFx);
  Add(cat, "SplashSound", Shot<SynthSplash>, 1, 0, kFx);
  Add(cat, "SmashGlass", Shot<SynthGlass>, 1, 0, kFx);
  // The furniture's smash sounds, by what each item is made of.
  Add(cat, "SmashWood", Shot<SynthBreak>, 1, 0, kFx);
  // The variants here do not follow the order of the lines: this second entry is 6. Keep each
  // number with its name when moving lines.
  Add(cat, "SmashMetal", Shot<SynthBreak>, 6, 0, kFx);
  Add(cat, "SmashCard", Shot<SynthBreak>, 2, 0, kFx);
  Add(cat, "SmashPlastic", Shot<SynthBreak>, 3, 0, kFx);
  Add(cat, "SmashMachine", Shot<SynthBreak>, 4, 0, kFx);
  Add(cat, "SmashElectric", Shot<SynthBreak>, 5, 0, kFx);
  // The hand-held objects' own sounds, landing, bouncing, striking or taken up, by kind.
  {
    const char* const kKnocks[] = {"BallSound",    "BagImpact",   "BladeImpact", "BookImpact",  "BottleImpact",
                                   "CaneImpact",   "ChairImpact", "FoodImpact",  "GuitarImpact", "GunImpact",
                                   "HammerImpact", "MicImpact",   "PaperImpact", "PhoneSound",  "StabImpact",
                                   "TennisImpact", "WoodImpact"};
    // A name's place in the table is its variant. The counter goes up before it is used, so
    // BallSound gets 1 and WoodImpact 17. Inserting a name in the middle would shift the variant
    // of every later one, so new names belong at the end, with a matching variant in SynthKnock.
    int variant = 0;
    for (const char* name : kKnocks) Add(cat, name, Shot<SynthKnock>, ++variant, 0, kFx);
  }
  Add(cat, "EngineSound", Looped<SynthEngine>, 1, 0, kLoop);
  Add(cat, "WheelSound", Shot<SynthWheels>, 1, 0, kFx);
  Add(cat, "GunShot", Shot<SynthGunshot>, 1, 0, kFx);
  Add(cat, "ReloadSound", Shot<SynthReload>, 1, 0, kFx);
  // The variant less one indexes the recipe's table of three notes, so GuitarNote01 is 164.81 Hz
  // and GuitarNote03 is 261.63 Hz.
  AddFamily(cat, "GuitarNote", 3, Shot<SynthGuitar>, 0, kFx);
  Add(cat, "EatSound", Shot<SynthEat>, 1, 0, kFx);
  Add(cat, "SipSound", Shot<SynthSip>, 1, 0, kFx);
  Add(cat, "GulpSound", Shot<SynthGulp>, 1, 0, kFx);
  Add(cat, "NetSound", Shot<SynthNet>, 1, 0, kFx);

  Add(cat, "FireLoop", Looped<SynthFireLoop>, 1, 0, kLoop);
  Add(cat, "IgniteSound", Shot<SynthIgnite>, 1, 0, kFx);
  Add(cat, "ExpireSound", Shot<SynthExpire>, 1, 0, kFx);
  Add(cat, "ExplodeSound", Shot<SynthExplode>, 1, 0, kFx);

  Add(cat, "DoorSound", Shot<SynthDoor>, 1, 0, kFx);
  Add(cat, "CellDoorSound", Shot<SynthCellDoor>, 1, 0, kFx);
  Add(cat, "BuzzerSound", Shot<SynthBuzzer>, 1, 0, kFx);
  Add(cat, "AnnounceSound", Shot<SynthAnnounce>, 1, 0, kFx);
  Add(cat, "CheerSound", Shot<SynthCrowd>, 1, 0, kFx);
  Add(cat, "JeerSound", Shot<SynthCrowd>, 2, 0, kFx);
  Add(cat, "ScurrySound", Shot<SynthScurry>, 1, 0, kFx);

  // The siren recipe fills four seconds, two whole sweeps around 950 Hz. That makes 3800 full
  // cycles, so the wave ends where it began and repeats without a jump.
  Add(cat, "AlarmLoop", Looped<SynthAlarm>, 1, 0, kLoop);
  Add(cat, "PhoneLoop", Looped<SynthPhone>, 1, 0, kLoop);

  Add(cat, "QuietAtmos", Looped<SynthQuietAtmos>, 1, 0, kRoomTone);
  Add(cat, "CityAtmos", Looped<SynthCityAtmos>, 1, 0, kAmbience);
  Add(cat, "BeachAtmos", Looped<SynthBeachAtmos>, 1, 0, kAmbience);
  Add(cat, "HallAtmos", Looped<SynthTalkAtmos>, 1, 0, kAmbience);
  Add(cat, "CafeAtmos", Looped<SynthTalkAtmos>, 2, 0, kAmbience);
  Add(cat, "BathAtmos", Looped<SynthBathAtmos>, 1, 0, kAmbience);
}
