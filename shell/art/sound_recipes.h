// The named sounds: each recipe writes one sound (or one family, told apart by the entry's
// variant) into a buffer from the synthesis elements, drawing its noise from the source given.
#pragma once

#include "shell/art/sound_synth.h"

namespace sound_synth {

// ---- The interface, bodies, objects, fire and the prison (sound_recipes.cpp).
void SynthClick(Samples& s, Noise& n, const AssetEntry& e);
void SynthBrowse(Samples& s, Noise& n, const AssetEntry& e);
void SynthTwoTone(Samples& s, Noise& n, const AssetEntry& e);
void SynthBlock(Samples& s, Noise& n, const AssetEntry& e);
void SynthCash(Samples& s, Noise& n, const AssetEntry& e);
void SynthSignature(Samples& s, Noise& n, const AssetEntry& e);
void SynthThud(Samples& s, Noise& n, const AssetEntry& e);
void SynthFall(Samples& s, Noise& n, const AssetEntry& e);
void SynthSwing(Samples& s, Noise& n, const AssetEntry& e);
void SynthStep(Samples& s, Noise& n, const AssetEntry& e);
void SynthHighImpact(Samples& s, Noise& n, const AssetEntry& e);
void SynthLowImpact(Samples& s, Noise& n, const AssetEntry& e);
void SynthBleed(Samples& s, Noise& n, const AssetEntry& e);
void SynthBend(Samples& s, Noise& n, const AssetEntry& e);
void SynthItem(Samples& s, Noise& n, const AssetEntry& e);
void SynthMetal(Samples& s, Noise& n, const AssetEntry& e);
void SynthSplash(Samples& s, Noise& n, const AssetEntry& e);
void SynthGlass(Samples& s, Noise& n, const AssetEntry& e);
void SynthEngine(Samples& s, Noise& n, const AssetEntry& e);
void SynthWheels(Samples& s, Noise& n, const AssetEntry& e);
void SynthGunshot(Samples& s, Noise& n, const AssetEntry& e);
void SynthReload(Samples& s, Noise& n, const AssetEntry& e);
void SynthGuitar(Samples& s, Noise& n, const AssetEntry& e);
void SynthEat(Samples& s, Noise& n, const AssetEntry& e);
void SynthSip(Samples& s, Noise& n, const AssetEntry& e);
void SynthGulp(Samples& s, Noise& n, const AssetEntry& e);
void SynthNet(Samples& s, Noise& n, const AssetEntry& e);
void SynthFireLoop(Samples& s, Noise& n, const AssetEntry& e);
void SynthIgnite(Samples& s, Noise& n, const AssetEntry& e);
void SynthExpire(Samples& s, Noise& n, const AssetEntry& e);
void SynthExplode(Samples& s, Noise& n, const AssetEntry& e);
void SynthDoor(Samples& s, Noise& n, const AssetEntry& e);
void SynthCellDoor(Samples& s, Noise& n, const AssetEntry& e);
void SynthBuzzer(Samples& s, Noise& n, const AssetEntry& e);
void SynthAnnounce(Samples& s, Noise& n, const AssetEntry& e);
void SynthCrowd(Samples& s, Noise& n, const AssetEntry& e);
void SynthScurry(Samples& s, Noise& n, const AssetEntry& e);
void SynthAlarm(Samples& s, Noise& n, const AssetEntry& e);
void SynthPhone(Samples& s, Noise& n, const AssetEntry& e);

// ---- Furniture breaking and hand-held objects knocking (sound_recipes_objects.cpp).
void SynthBreak(Samples& s, Noise& n, const AssetEntry& e);
void SynthKnock(Samples& s, Noise& n, const AssetEntry& e);

// ---- Voices (sound_recipes_voices.cpp).
void SynthPain(Samples& s, Noise& n, const AssetEntry& e);
void SynthAgony(Samples& s, Noise& n, const AssetEntry& e);
void SynthDeath(Samples& s, Noise& n, const AssetEntry& e);
void SynthChoke(Samples& s, Noise& n, const AssetEntry& e);
void SynthRelief(Samples& s, Noise& n, const AssetEntry& e);
void SynthCry(Samples& s, Noise& n, const AssetEntry& e);
void SynthSnore(Samples& s, Noise& n, const AssetEntry& e);

// ---- Ambiences and the title theme (sound_recipes_ambience.cpp).
void SynthQuietAtmos(Samples& s, Noise& n, const AssetEntry& e);
void SynthCityAtmos(Samples& s, Noise& n, const AssetEntry& e);
// One white sample a step feeds both the wave's low-pass and its fizz. The swell also drives the
// cutoff, from 300 Hz up to 2500 Hz at the crest, and the foam joins only after the crest.
void SynthBeachAtmos(Samples& s, Noise& n, const AssetEntry& e);
// Variant 2 gives the canteen and any other value the hall. The talk is low-passed before the
// cutlery is struck, so the clinks stay bright; the buffer is then stretched to 8 s to give the
// echo room before folding.
void SynthTalkAtmos(Samples& s, Noise& n, const AssetEntry& e);
// Drips fall at random times across the loop, so the echo is run over two extra seconds and folded
// back. The shower belongs to the cross-faded bed and stays dry.
void SynthBathAtmos(Samples& s, Noise& n, const AssetEntry& e);
void SynthTheme(Samples& s, Noise& n, const AssetEntry& e);

}  // namespace sound_synth
