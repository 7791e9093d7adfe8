// The recipes of the voices: cries, groans, sobs and snores.
#include "shell/art/sound_recipes.h"

namespace sound_synth {

// ---------------------------------------------------------------------------------------------
// Recipes: voices. Variant picks the cry; the higher voice set is used for women and the young.

namespace {

// An utterance in the entry's voice set.
Utterance Voiced(const AssetEntry& e, Utterance u) { return e.param[kParamHigher] ? Higher(u) : u; }

}  // namespace

// A short cry of pain, one of five.
void SynthPain(Samples& s, Noise& n, const AssetEntry& e) {
  Utterance u;
  u.attack = 0.008;
  u.open = 0.45;
  u.rough = 0.04;
  switch (std::clamp(e.param[kParamVariant], 1, 5)) {
    case 1:  // "ugh!"
      u.seconds = 0.3, u.pitch = 122, u.contour = {1.15, 1.2, 0.95, 0.75};
      u.from = u.to = kUh, u.release = 0.14, u.breath = 0.12;
      break;
    case 2:  // "aah!"
      u.seconds = 0.38, u.pitch = 132, u.contour = {1.35, 1.45, 1.15, 0.85};
      u.from = kAh, u.to = kUh, u.release = 0.18;
      break;
    case 3:  // "oof!"
      u.seconds = 0.28, u.pitch = 115, u.contour = {1.1, 1.2, 0.9, 0.7};
      u.from = kOo, u.to = kUh, u.breath = 0.35, u.open = 0.55, u.attack = 0.02, u.release = 0.12;
      break;
    case 4:  // "urgh"
      u.seconds = 0.42, u.pitch = 128, u.contour = {1.2, 1.3, 1.0, 0.8};
      u.from = kEr, u.to = kUh, u.fry = 0.3, u.rough = 0.05, u.open = 0.4, u.release = 0.15;
      break;
    default:  // "ow!"
      u.seconds = 0.36, u.pitch = 138, u.contour = {1.3, 1.55, 1.2, 0.8};
      u.from = kAh, u.to = kOo, u.release = 0.14;
      break;
  }
  Speak(s, n, 0, Voiced(e, u), 1);
}

// A long cry of agony in one of three styles.
void SynthAgony(Samples& s, Noise& n, const AssetEntry& e) {
  Utterance u;
  u.open = 0.4;
  u.breath = 0.15;
  u.attack = 0.04;
  u.release = 0.35;
  switch (std::clamp(e.param[kParamVariant], 1, 3)) {
    case 1:  // a long scream
      u.seconds = 1.0, u.pitch = 125, u.contour = {1.5, 1.75, 1.65, 1.2};
      u.from = kAh, u.to = kUh, u.vibratoHz = 6, u.vibrato = 0.03, u.tremoloHz = 5, u.tremolo = 0.25;
      u.rough = 0.06;
      break;
    case 2:  // through gritted teeth, opening up
      u.seconds = 1.2, u.pitch = 118, u.contour = {1.2, 1.6, 1.8, 1.3};
      u.from = kEr, u.to = kAe, u.vibratoHz = 7, u.vibrato = 0.04, u.tremoloHz = 8, u.tremolo = 0.35;
      u.rough = 0.08;
      break;
    default:  // a sobbing howl
      u.seconds = 0.9, u.pitch = 130, u.contour = {1.4, 1.9, 1.5, 1.1};
      u.from = kOh, u.to = kAh, u.tremoloHz = 10, u.tremolo = 0.4, u.rough = 0.07;
      break;
  }
  Speak(s, n, 0, Voiced(e, u), 1);
}

// A dying groan sinking into a creak and a last breath.
void SynthDeath(Samples& s, Noise& n, const AssetEntry& e) {
  Utterance u;
  u.attack = 0.03;
  u.release = 0.6;
  u.rough = 0.04;
  switch (std::clamp(e.param[kParamVariant], 1, 3)) {
    case 1:
      u.seconds = 1.4, u.pitch = 120, u.contour = {1.2, 1.05, 0.85, 0.6};
      u.from = kOh, u.to = kUh, u.fry = 0.35, u.breath = 0.25, u.tremoloHz = 3, u.tremolo = 0.15;
      break;
    case 2:
      u.seconds = 1.6, u.pitch = 128, u.contour = {1.35, 1.2, 0.9, 0.55};
      u.from = kAh, u.to = kUh, u.fry = 0.4, u.breath = 0.3;
      break;
    default:
      u.seconds = 1.2, u.pitch = 114, u.contour = {1.1, 1.0, 0.8, 0.6};
      u.from = kUh, u.to = kEr, u.fry = 0.45, u.breath = 0.2, u.tremoloHz = 4, u.tremolo = 0.3;
      break;
  }
  Speak(s, n, 0, Voiced(e, u), 1);
  // The last breath leaving.
  Burst(s, n, u.seconds - 0.3, Band::Pass, 900, 0.8, 0.15, 0.12, 0.06);
}

// A strangled, gagging voice.
void SynthChoke(Samples& s, Noise& n, const AssetEntry& e) {
  Utterance u;
  u.seconds = 1.0, u.pitch = 126, u.contour = {1.45, 1.55, 1.4, 1.2};
  u.from = kEe, u.to = kUh, u.breath = 0.35, u.open = 0.35;
  u.tremoloHz = 11, u.tremolo = 0.85, u.rough = 0.12, u.attack = 0.03, u.release = 0.2;
  Speak(s, n, 0, Voiced(e, u), 1);
  for (double t : {0.15, 0.45, 0.8}) Burst(s, n, t, Band::Pass, 1800, 2, 0, 0.004, 0.15);  // gagging
}

// A breathy sigh of relief.
void SynthRelief(Samples& s, Noise& n, const AssetEntry& e) {
  Utterance u;
  u.seconds = 1.0, u.pitch = 118, u.contour = {1.15, 1.05, 0.9, 0.75};
  u.from = kAh, u.to = kUh, u.breath = 0.6, u.open = 0.75, u.attack = 0.12, u.release = 0.5;
  Burst(s, n, 0, Band::High, 900, 0.7, 0.05, 0.1, 0.2);  // the "h" of the sigh
  Speak(s, n, 0.04, Voiced(e, u), 1);
}

// Sobbing: rising wails with catches of breath.
void SynthCry(Samples& s, Noise& n, const AssetEntry& e) {
  double t = 0;
  for (int sob = 0; sob < 4; ++sob) {
    Utterance u;
    const bool last = sob == 3;
    u.seconds = last ? 0.5 : n.Range(0.26, 0.34);
    u.pitch = 124;
    u.contour = last ? std::array<double, 4>{1.6, 1.7, 1.4, 1.0} : std::array<double, 4>{1.4, 1.75, 1.6, 1.25};
    u.from = kUh, u.to = kEh, u.vibratoHz = 8, u.vibrato = 0.05, u.breath = 0.3, u.rough = 0.06;
    u.attack = 0.02, u.release = last ? 0.3 : 0.12;
    Speak(s, n, t, Voiced(e, u), last ? 0.9 : 1);
    t += u.seconds + 0.02;
    if (!last) {
      Whoosh(s, n, t, 0.12, 1200, 2200, 2, 0.12);  // the catch of breath between sobs
      t += 0.14;
    }
  }
}

// A sleeper's rattling snore and the breath out after it.
void SynthSnore(Samples& s, Noise& n, const AssetEntry&) {
  Utterance u;
  u.seconds = 1.1, u.pitch = 38, u.contour = {0.9, 1.05, 1.0, 0.85};
  u.from = kOh, u.to = kUh, u.breath = 0.5, u.open = 0.6, u.rough = 0.25;
  u.attack = 0.35, u.release = 0.4, u.tremoloHz = 28, u.tremolo = 0.6;  // the soft palate flutters
  Speak(s, n, 0, u, 1);
  Burst(s, n, 1.3, Band::Low, 900, 0.7, 0.15, 0.25, 0.12);  // breathing out
}

}  // namespace sound_synth
