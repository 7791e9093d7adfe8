// The recipes of the interface, body, object, fire and prison sounds.
#include "shell/art/sound_recipes.h"

#include <numbers>

namespace sound_synth {

// ---------------------------------------------------------------------------------------------
// Recipes: the interface.

// The menu click: a tiny bright tick.
void SynthClick(Samples& s, Noise& n, const AssetEntry&) {
  Strike(s, 0, {{2200, 0.008, 1}, {3400, 0.005, 0.4}}, 0.8);
  Burst(s, n, 0, Band::High, 4000, 0.7, 0, 0.002, 0.3);
}

// Moving the focus in a menu: a soft blip.
void SynthBrowse(Samples& s, Noise&, const AssetEntry&) {
  Strike(s, 0, {{1320, 0.03, 1}, {2640, 0.015, 0.25}}, 1);
}

// Two quick tones: rising to go on (variant 1), falling to go back (variant 2).
void SynthTwoTone(Samples& s, Noise&, const AssetEntry& e) {
  const bool forward = e.param[kParamVariant] == 1;
  const double first = forward ? 660 : 880, second = forward ? 990 : 587;
  Strike(s, 0, {{first, 0.05, 1}, {first * 2, 0.03, 0.3}}, 0.8);
  Strike(s, 0.07, {{second, 0.09, 1}, {second * 2, 0.04, 0.3}}, 0.9);
}

// A click on an inactive box: a dull buzz of refusal.
void SynthBlock(Samples& s, Noise&, const AssetEntry&) {
  Buzz(s, 0, 0.15, 150, 0.5, 900, 1);
}

// ---------------------------------------------------------------------------------------------
// Recipes: money, papers, bodies and steps.

// Money changing hands: the till's bell, its drawer and the coins.
void SynthCash(Samples& s, Noise& n, const AssetEntry&) {
  // The bell, then the drawer sliding out and hitting its stop, and the coins in it.
  Strike(s, 0, {{2093, 0.3, 1}, {4186, 0.18, 0.35}, {5776, 0.1, 0.2}, {1046, 0.2, 0.25}}, 0.8);
  Burst(s, n, 0.12, Band::Low, 1200, 0.7, 0.05, 0.07, 0.35);
  Thump(s, 0.33, 110, 70, 0.02, 0.05, 0.6);
  Burst(s, n, 0.33, Band::Pass, 1800, 1.0, 0, 0.01, 0.4);
  for (int i = 0; i < 6; ++i) {
    const double f = n.Range(3000, 6000);
    const double t = 0.34 + n.Range(0, 0.15), amp = n.Range(0.1, 0.25);
    Strike(s, t, {{f, 0.04, 1}, {f * 1.47, 0.03, 0.5}}, amp);
  }
}

// A pen signing: strokes of scratching nib.
void SynthSignature(Samples& s, Noise& n, const AssetEntry&) {
  double t = 0;
  for (int stroke = 0; stroke < 7; ++stroke) {
    const double dur = n.Range(0.06, 0.14);
    Samples part(ToSamples(dur));
    Biquad f = Filter(Band::Pass, n.Range(3000, 5000), 1.5);
    Biquad grain = Filter(Band::Low, 60, 0.7);
    for (size_t i = 0; i < part.size(); ++i) {
      const double p = static_cast<double>(i) / part.size();
      // The nib catches on the paper's fibres: a rough, uneven drag.
      const double catchy = 0.5 + 4 * std::fabs(grain.Run(n.White()));
      part[i] = static_cast<float>(f.Run(n.White()) * std::sin(std::numbers::pi * p) * catchy);
    }
    Place(s, t, part, n.Range(0.5, 1.0));
    t += dur + n.Range(0.02, 0.06);
  }
  Burst(s, n, t + 0.04, Band::Pass, 3500, 1.2, 0, 0.004, 0.5);  // the dot over the i
}

// A body or an object against a wall or the floor.
void SynthThud(Samples& s, Noise& n, const AssetEntry&) {
  Thump(s, 0, 95, 50, 0.03, 0.09, 1);
  Burst(s, n, 0, Band::Low, 500, 0.7, 0, 0.04, 0.6);
}

// A body coming down: variant 2 is the heavy landing.
void SynthFall(Samples& s, Noise& n, const AssetEntry& e) {
  const bool hard = e.param[kParamVariant] == 2;
  Thump(s, 0, hard ? 70 : 85, hard ? 35 : 45, 0.04, hard ? 0.2 : 0.1, 1);
  Burst(s, n, 0, Band::Low, hard ? 400 : 700, 0.7, 0, hard ? 0.12 : 0.05, 0.7);
  Thump(s, hard ? 0.12 : 0.09, 70, 40, 0.03, 0.07, 0.55);
  Burst(s, n, hard ? 0.12 : 0.09, Band::Low, 600, 0.7, 0, 0.05, 0.4);
  if (hard) Burst(s, n, 0.01, Band::Pass, 1200, 1.0, 0, 0.05, 0.3);  // keys and buckles rattle
  Burst(s, n, 0.1, Band::High, 2000, 0.7, 0.03, 0.1, 0.12);         // clothes settling
}

// A swing or a lunge cutting the air: a quick rush that rises as the arm or leg comes through
// and drops away behind it.
void SynthSwing(Samples& s, Noise& n, const AssetEntry&) {
  Whoosh(s, n, 0, 0.2, 320, 1500, 1.4, 1);
  Whoosh(s, n, 0.03, 0.14, 700, 2600, 2.5, 0.35);  // the sleeve's flutter
}

// Footsteps 1..8 from soft and low to sharp and high; 7 and 8 are the robot's metal foot.
void SynthStep(Samples& s, Noise& n, const AssetEntry& e) {
  const int v = std::clamp(e.param[kParamVariant], 1, 8);
  const double fc = 650 * std::pow(1.17, v - 1);
  Burst(s, n, 0, Band::Pass, fc, 1.2, 0.0005, 0.012, 1);             // heel
  Thump(s, 0, 110, 70, 0.01, 0.02, 0.5);
  Burst(s, n, 0, Band::High, 4000, 0.7, 0, 0.006, 0.2);              // grit under the sole
  Burst(s, n, 0.045 + 0.005 * (v % 3), Band::Pass, fc * 1.3, 1.5, 0, 0.01, 0.45);  // toe
  if (v >= 7) Strike(s, 0, {{fc * 1.9, 0.06, 1}, {fc * 2.9, 0.04, 0.6}, {fc * 4.3, 0.03, 0.4}}, 0.6);
}

namespace {

// Hits 1..5, light to heavy: `hard` ones crack (a fist on a jaw: the slap of knuckles on skin,
// a click of bone, a short knock), soft ones smack and thump (a blow into the belly: cloth and
// flesh, then the deep thud of the body). The heaviest also carry a second knock of the body
// behind the blow.
void SynthImpact(Samples& s, Noise& n, const AssetEntry& e, bool hard) {
  const int v = std::clamp(e.param[kParamVariant], 1, 5);
  if (hard) {
    Burst(s, n, 0, Band::Pass, 2300 + 150 * v, 0.8, 0.0002, 0.005 + 0.0015 * v, 1);
    Burst(s, n, 0, Band::High, 4500, 0.7, 0, 0.003, 0.45);
    Burst(s, n, 0.001, Band::Low, 800, 0.7, 0, 0.018 + 0.004 * v, 0.6);
    Thump(s, 0, 160 - 10 * v, 62 - 4 * v, 0.018, 0.045 + 0.012 * v, 0.75 + 0.05 * v);
  } else {
    Burst(s, n, 0, Band::Pass, 1150, 0.8, 0.0004, 0.007 + 0.001 * v, 0.7);
    Burst(s, n, 0, Band::Low, 520 - 30 * v, 0.7, 0.001, 0.028 + 0.006 * v, 0.8);
    Thump(s, 0, 105 - 6 * v, 46 - 2 * v, 0.03, 0.065 + 0.015 * v, 1);
  }
  if (v >= 4) Thump(s, 0.014, 80, 40, 0.03, 0.05 + 0.02 * (v - 4), 0.55);
}

}  // namespace

// A hard hit.
void SynthHighImpact(Samples& s, Noise& n, const AssetEntry& e) { SynthImpact(s, n, e, true); }
// A light hit.
void SynthLowImpact(Samples& s, Noise& n, const AssetEntry& e) { SynthImpact(s, n, e, false); }

// ---------------------------------------------------------------------------------------------
// Recipes: body noises and objects.

// Blood dripping and spattering.
void SynthBleed(Samples& s, Noise& n, const AssetEntry&) {
  Burst(s, n, 0, Band::Low, 1500, 0.8, 0.005, 0.04, 0.4);
  for (double t : {0.02, 0.15, 0.33}) {
    Drip(s, t, n.Range(600, 900), 1);
    Burst(s, n, t, Band::Pass, 2500, 0.7, 0, 0.01, 0.3);
  }
}

// A limb twisted in a hold: a creak and a crack.
void SynthBend(Samples& s, Noise& n, const AssetEntry&) {
  Creak(s, n, 0, 0.45, 25, 60, {380, 900, 1700}, 1);
  Burst(s, n, 0.42, Band::Pass, 2200, 1.0, 0, 0.006, 0.7);  // the joint gives
}

// Furniture knocked or stepped on: a hollow wooden knock.
void SynthItem(Samples& s, Noise& n, const AssetEntry&) {
  Strike(s, 0, {{420, 0.05, 1}, {1150, 0.03, 0.6}, {1960, 0.02, 0.4}, {2900, 0.012, 0.25}}, 1);
  Burst(s, n, 0, Band::Pass, 3000, 1.0, 0, 0.003, 0.4);
  Thump(s, 0, 160, 120, 0.02, 0.03, 0.4);
}

// Metal struck: variant 1 the whole yard cage shaking, variant 2 one clank underfoot.
void SynthMetal(Samples& s, Noise& n, const AssetEntry& e) {
  if (e.param[kParamVariant] == 1) {
    const double b = 180;
    Strike(s, 0, {{b, 0.5, 1}, {b * 2.32, 0.4, 0.8}, {b * 3.87, 0.35, 0.6}, {b * 5.21, 0.3, 0.5},
                  {b * 6.93, 0.25, 0.4}, {b * 8.8, 0.2, 0.3}, {b * 11.3, 0.15, 0.2}}, 0.8);
    Burst(s, n, 0, Band::High, 1500, 0.7, 0, 0.15, 0.5);
    Thump(s, 0, 90, 70, 0.03, 0.08, 0.5);
    for (int i = 0; i < 20; ++i) {
      const double f = n.Range(900, 3000);
      const double t = n.Range(0.02, 0.6), ring = n.Range(0.03, 0.08), amp = n.Range(0.1, 0.3);
      Strike(s, t, {{f, ring, 1}, {f * 2.7, 0.03, 0.4}}, amp);
    }
  } else {
    const double b = 420;
    Strike(s, 0, {{b, 0.35, 1}, {b * 2.41, 0.25, 0.7}, {b * 3.93, 0.18, 0.5}, {b * 5.6, 0.12, 0.35},
                  {b * 7.7, 0.08, 0.25}}, 0.9);
    Burst(s, n, 0, Band::Pass, 2500, 1.0, 0, 0.008, 0.5);
    for (int i = 0; i < 3; ++i) {
      const double f = n.Range(1200, 2600);
      Strike(s, n.Range(0.05, 0.2), {{f, 0.04, 1}}, 0.15);
    }
  }
}

// Something hitting water: the smack, the spray and the bubbles.
void SynthSplash(Samples& s, Noise& n, const AssetEntry&) {
  Burst(s, n, 0, Band::Pass, 600, 0.7, 0.002, 0.03, 1);
  Samples spray(ToSamples(0.8));
  Svf f;
  for (size_t i = 0; i < spray.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    if (i % 8 == 0) f.Tune(800 + 5200 * std::exp(-t / 0.15), 0.8);
    f.Run(n.White());
    spray[i] = static_cast<float>(f.low * std::min(1.0, t / 0.02) * std::exp(-t / 0.25));
  }
  Place(s, 0, spray, 0.6);
  for (int i = 0; i < 12; ++i) {
    const double t = n.Range(0.05, 0.7), f = n.Range(400, 1600);
    Drip(s, t, f, n.Range(0.1, 0.3));
  }
}

// Glass smashing: a bright burst and shards tinkling down.
void SynthGlass(Samples& s, Noise& n, const AssetEntry&) {
  Burst(s, n, 0, Band::High, 2500, 0.7, 0.0005, 0.06, 1);
  Burst(s, n, 0, Band::Pass, 5000, 0.8, 0, 0.12, 0.5);
  for (int i = 0; i < 30; ++i) {
    // Shards keep landing, thick at first and then fewer and quieter.
    const double u = n.Unit();
    const double t = 0.02 + 0.9 * u * u;
    const double f = n.Range(3000, 7500);
    const double ring = n.Range(0.02, 0.09), amp = n.Range(0.1, 0.4) * (1 - 0.7 * u);
    Strike(s, t, {{f, ring, 1}, {f * 1.63, 0.03, 0.5}}, amp);
  }
}

// The motorcycle's engine: uneven firing through the exhaust, round and round.
void SynthEngine(Samples& s, Noise& n, const AssetEntry&) {
  constexpr double kLoop = 2.0;
  Samples fire(ToSamples(kLoop + 0.2));
  bool longBeat = true;
  for (double t = 0; t < kLoop; longBeat = !longBeat) {
    fire[ToSamples(t)] += static_cast<float>(n.Range(0.8, 1.2));
    t += (longBeat ? 0.041 : 0.026) * n.Range(0.95, 1.05);
  }
  Biquad pipe = Filter(Band::Pass, 90, 3), pipe2 = Filter(Band::Pass, 210, 4), hiss = Filter(Band::Low, 600, 0.7);
  Samples part(fire.size());
  double gate = 0;
  for (size_t i = 0; i < fire.size(); ++i) {
    gate = fire[i] > 0 ? 1 : gate * 0.995;
    part[i] = static_cast<float>(pipe.Run(fire[i]) + 0.5 * pipe2.Run(fire[i]) +
                                 0.02 * gate * hiss.Run(n.White()));
  }
  Place(s, 0, part, 1);
  FoldLoop(s, kLoop);
  for (float& x : s) x = static_cast<float>(SoftClip(1.5 * x));
}

// The wheelchair rolling: a rumble, the spokes' tick and an axle's squeak.
void SynthWheels(Samples& s, Noise& n, const AssetEntry&) {
  Samples roll(ToSamples(1.2));
  Biquad f = Filter(Band::Low, 250, 0.7);
  for (size_t i = 0; i < roll.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    roll[i] = static_cast<float>(f.Run(n.White()) * std::min({1.0, t / 0.1, (1.2 - t) / 0.2}));
  }
  Place(s, 0, roll, 0.6);
  for (double t = 0.08; t < 1.1; t += 0.32) Strike(s, t, {{1800, 0.01, 1}, {2900, 0.006, 0.5}}, 0.3);
  Creak(s, n, 0.5, 0.2, 170, 190, {1200, 2500}, 0.25);  // an axle squeak
}

// A gunshot: the crack, the boom and the walls answering.
void SynthGunshot(Samples& s, Noise& n, const AssetEntry&) {
  Burst(s, n, 0, Band::All, 0, 1, 0, 0.004, 1);
  Burst(s, n, 0, Band::Low, 2500, 0.7, 0, 0.05, 0.8);
  Thump(s, 0, 110, 40, 0.02, 0.12, 0.9);
  Burst(s, n, 0.01, Band::Low, 900, 0.7, 0.01, 0.35, 0.25);
  Burst(s, n, 0.12, Band::Low, 1500, 0.7, 0.005, 0.05, 0.2);  // the shot off the walls
  Burst(s, n, 0.27, Band::Low, 1000, 0.7, 0.005, 0.06, 0.1);
}

// A gun reloaded: two metallic clicks with a slide between.
void SynthReload(Samples& s, Noise& n, const AssetEntry&) {
  for (int k = 0; k < 2; ++k) {
    const double t = k * 0.28, drop = k == 0 ? 1.0 : 0.85;
    Burst(s, n, t, Band::High, 3000, 0.7, 0, 0.004, 0.8);
    Strike(s, t, {{2700 * drop, 0.025, 1}, {4100 * drop, 0.02, 0.6}, {6200 * drop, 0.012, 0.4}}, 0.6);
    Thump(s, t, 300 * drop, 200 * drop, 0.005, 0.01, 0.3);
  }
  Burst(s, n, 0.12, Band::Pass, 2000, 1.0, 0.06, 0.05, 0.15);  // the slide between
}

// One plucked note of the guitar, one of three.
void SynthGuitar(Samples& s, Noise& n, const AssetEntry& e) {
  constexpr double kNotes[] = {164.81, 220.0, 261.63};  // E, A and C: the tune's minor key
  Pluck(s, n, 0, kNotes[std::clamp(e.param[kParamVariant], 1, 3) - 1], 1.6, 1.4, 0.6, 1);
}

// Chewing: three crunchy bites.
void SynthEat(Samples& s, Noise& n, const AssetEntry&) {
  for (double chew : {0.0, 0.22, 0.44}) {
    const int crumbs = 6 + n.Pick(5);
    for (int i = 0; i < crumbs; ++i) {
      const double t = chew + n.Range(0, 0.06), f = n.Range(1500, 4000), amp = n.Range(0.3, 1.0);
      Burst(s, n, t, Band::Pass, f, 1.2, 0, 0.004, amp);
    }
    Burst(s, n, chew, Band::Low, 800, 0.7, 0.02, 0.04, 0.3);
  }
}

// A sip: a slurp that rises and a drop or two.
void SynthSip(Samples& s, Noise& n, const AssetEntry&) {
  Samples part(ToSamples(0.35));
  Svf f;
  for (size_t i = 0; i < part.size(); ++i) {
    const double p = static_cast<double>(i) / part.size();
    if (i % 8 == 0) f.Tune(800 + 1700 * p, 4);
    f.Run(n.White());
    const double gurgle = 1 - 0.5 * (0.5 + 0.5 * std::sin(kTwoPi * 25 * p * 0.35));
    part[i] = static_cast<float>(f.band * std::sin(std::numbers::pi * p) * gurgle);
  }
  Place(s, 0, part, 1);
  Drip(s, 0.12, 900, 0.3);
  Drip(s, 0.22, 1200, 0.25);
}

// A swallow: a low glug.
void SynthGulp(Samples& s, Noise& n, const AssetEntry&) {
  Burst(s, n, 0, Band::Pass, 1500, 1.0, 0, 0.003, 0.4);
  Glide(s, 0.01, 0.09, 180, 420, 0.005, 0.05, 1);
  Burst(s, n, 0.01, Band::Low, 600, 0.7, 0.005, 0.03, 0.4);
}

// The ball through the basketball net: a swish.
void SynthNet(Samples& s, Noise& n, const AssetEntry&) {
  Whoosh(s, n, 0, 0.35, 1500, 4500, 0.8, 1);
  Burst(s, n, 0.05, Band::High, 3000, 0.7, 0.02, 0.08, 0.3);  // the cords rubbing
}

// ---------------------------------------------------------------------------------------------
// Recipes: fire.

// A fire burning: a roar that breathes and crackles, round and round.
void SynthFireLoop(Samples& s, Noise& n, const AssetEntry&) {
  constexpr double kLoop = 4.0, kFade = 0.5;
  Samples roar;
  Rumble(roar, n, kLoop + kFade, 400, 0.5);
  // The flames breathe: the roar swells and sinks.
  for (size_t i = 0; i < roar.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    roar[i] *= static_cast<float>(0.7 + 0.15 * std::sin(kTwoPi * 0.7 * t) + 0.1 * std::sin(kTwoPi * 1.3 * t + 1) +
                                  0.05 * std::sin(kTwoPi * 2.1 * t + 2));
  }
  CloseLoop(roar, kLoop, kFade);
  Samples crackle;
  for (int i = 0; i < 90; ++i) {
    const double u = n.Unit();
    const double t = n.Range(0, kLoop), f = n.Range(1500, 5000), tau = n.Range(0.001, 0.004);
    Burst(crackle, n, t, Band::High, f, 0.7, 0, tau, u * u);
  }
  for (int i = 0; i < 10; ++i) {
    const double t = n.Range(0, kLoop), f = n.Range(800, 1500), amp = n.Range(0.6, 1.0);
    Burst(crackle, n, t, Band::Pass, f, 1.0, 0, 0.01, amp);
  }
  FoldLoop(crackle, kLoop);
  s = roar;
  MixIn(s, crackle, 1);
}

// A fire catching: a whoomp.
void SynthIgnite(Samples& s, Noise& n, const AssetEntry&) {
  Samples part(ToSamples(0.9));
  Svf f;
  for (size_t i = 0; i < part.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double cutoff = t < 0.15 ? 200 + 2300 * t / 0.15 : 600 + 1900 * std::exp(-(t - 0.15) / 0.2);
    if (i % 8 == 0) f.Tune(cutoff, 1.2);
    f.Run(n.White());
    const double env = t < 0.08 ? t / 0.08 : std::exp(-(t - 0.08) / 0.25);
    part[i] = static_cast<float>(f.low * env);
  }
  Place(s, 0, part, 1);
  Thump(s, 0.03, 60, 40, 0.05, 0.15, 0.5);
}

// A fire going out: a fading hiss.
void SynthExpire(Samples& s, Noise& n, const AssetEntry&) {
  Burst(s, n, 0, Band::High, 3000, 0.7, 0.03, 0.4, 1);
  Burst(s, n, 0, Band::Pass, 5000, 1.0, 0.02, 0.25, 0.4);
  for (int i = 0; i < 12; ++i) {  // the last embers spitting
    const double t = n.Range(0.02, 0.8), amp = n.Range(0.1, 0.4);
    Burst(s, n, t, Band::High, 4000, 0.7, 0, 0.002, amp);
  }
}

// An explosion: a crack, a long boom and debris falling.
void SynthExplode(Samples& s, Noise& n, const AssetEntry&) {
  Burst(s, n, 0, Band::All, 0, 1, 0, 0.006, 1);
  Thump(s, 0, 70, 28, 0.15, 0.5, 1);
  Samples body(ToSamples(2.5));
  Svf f;
  for (size_t i = 0; i < body.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    if (i % 8 == 0) f.Tune(300 + 2700 * std::exp(-t / 0.3), 0.7);
    f.Run(n.White());
    body[i] = static_cast<float>(f.low * std::min(1.0, t / 0.005) * std::exp(-t / 0.6));
  }
  Place(s, 0, body, 0.9);
  for (int i = 0; i < 15; ++i) {  // debris coming down
    const double t = n.Range(0.2, 1.5);
    if (n.Unit() < 0.5) {
      Thump(s, t, 120, 80, 0.02, 0.04, n.Range(0.05, 0.15));
    } else {
      const double fr = n.Range(1500, 4000);
      Strike(s, t, {{fr, 0.04, 1}, {fr * 1.5, 0.02, 0.4}}, n.Range(0.04, 0.12));
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Recipes: the prison.

// A door: the hinge creaks and it thumps shut.
void SynthDoor(Samples& s, Noise& n, const AssetEntry&) {
  Creak(s, n, 0, 0.55, 18, 45, {310, 720, 1500}, 0.6);
  Thump(s, 0.6, 85, 55, 0.03, 0.12, 1);
  Burst(s, n, 0.6, Band::Low, 600, 0.7, 0, 0.05, 0.7);
  Burst(s, n, 0.62, Band::Pass, 2500, 1.0, 0, 0.004, 0.3);  // the latch catches
}

// A cell door: the bars roll, clang home and the bolt drops.
void SynthCellDoor(Samples& s, Noise& n, const AssetEntry&) {
  Samples slide(ToSamples(0.45));
  Biquad f = Filter(Band::Low, 500, 0.7);
  for (size_t i = 0; i < slide.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The bars rattle in their runner as they roll.
    const double rattle = 0.6 + 0.4 * std::sin(kTwoPi * 18 * t);
    slide[i] = static_cast<float>(f.Run(n.White()) * rattle * std::min(1.0, t / 0.1));
  }
  Place(s, 0, slide, 0.4);
  const double b = 240;
  Strike(s, 0.45, {{b, 0.5, 1}, {b * 2.76, 0.35, 0.7}, {b * 5.4, 0.25, 0.5}, {b * 8.93, 0.15, 0.35},
                   {b * 13.3, 0.12, 0.2}}, 1);
  Burst(s, n, 0.45, Band::Pass, 1800, 1.0, 0, 0.01, 0.6);
  Thump(s, 0.45, 90, 60, 0.02, 0.08, 0.6);
  for (double t : {0.72, 0.78}) {  // the lock's bolt
    Burst(s, n, t, Band::High, 2500, 0.7, 0, 0.003, 0.6);
    Strike(s, t, {{3100, 0.03, 1}, {4700, 0.02, 0.6}}, 0.4);
  }
}

// The bed-time and wake-up buzzer: a harsh second of buzz.
void SynthBuzzer(Samples& s, Noise&, const AssetEntry&) {
  Buzz(s, 0, 1.0, 120, 0.5, 3500, 1);
  Buzz(s, 0, 1.0, 121.5, 0.3, 3500, 0.6);  // a second coil, a little off, for the rasp
  for (float& x : s) x = static_cast<float>(SoftClip(1.5 * x));
}

// The chime before an announcement, over the loudspeakers.
void SynthAnnounce(Samples& s, Noise&, const AssetEntry&) {
  Strike(s, 0, {{784, 0.4, 1}, {1568, 0.2, 0.3}, {2352, 0.1, 0.1}}, 1);
  Strike(s, 0.45, {{659, 0.45, 1}, {1318, 0.25, 0.3}, {1977, 0.12, 0.1}}, 1);
  // Through the loudspeakers: no deep bass, no sparkle, and the hall behind.
  Biquad lo = Filter(Band::High, 400, 0.7), hi = Filter(Band::Low, 3500, 0.7);
  for (float& x : s) x = static_cast<float>(hi.Run(lo.Run(x)));
  Ensure(s, s.size() + ToSamples(0.6));
  Reverb(s, 1.2, 0.8, 0.3);
}

// A crowd in court: variant 1 cheers, variant 2 boos.
void SynthCrowd(Samples& s, Noise& n, const AssetEntry& e) {
  const bool cheer = e.param[kParamVariant] == 1;
  const int voices = cheer ? 16 : 14;
  for (int i = 0; i < voices; ++i) {
    Utterance u = Someone(n, cheer ? i % 3 == 0 : i % 5 == 0);
    if (cheer) {
      u.pitch *= 1.3;
      u.seconds = n.Range(0.7, 1.5);
      u.contour = {1.0, 1.35, 1.25, 0.95};
      const int word = n.Pick(3);
      u.from = word == 0 ? kEh : word == 1 ? kOo : kAh;
      u.to = word == 0 ? kAh : word == 1 ? kAe : kEe;
    } else {
      u.seconds = n.Range(0.9, 1.6);
      u.contour = {1.0, 1.05, 0.95, 0.75};
      u.from = u.to = kOo;
    }
    u.vibratoHz = n.Range(4, 7);
    u.vibrato = 0.02;
    u.attack = 0.06;
    u.release = 0.3;
    const double t = n.Range(0, cheer ? 0.5 : 0.4), amp = n.Range(0.5, 1.0);
    Speak(s, n, t, u, amp);
  }
  if (cheer) {
    for (int i = 0; i < 40; ++i) {  // hands clapping
      const double t = n.Range(0.1, 2.0), f = n.Range(1200, 2500), amp = n.Range(0.15, 0.4);
      Burst(s, n, t, Band::Pass, f, 1.0, 0, 0.008, amp);
    }
  } else {
    Glide(s, 0.3, 0.5, 2400, 1500, 0.03, 0.1, 0.5);  // a whistle of contempt
    Glide(s, 1.0, 0.4, 2200, 1400, 0.03, 0.1, 0.4);
  }
  Samples murmur(ToSamples(2.2));
  Biquad f = Filter(Band::Pass, 800, 0.6);
  for (size_t i = 0; i < murmur.size(); ++i) {
    const double p = static_cast<double>(i) / murmur.size();
    murmur[i] = static_cast<float>(f.Run(n.White()) * std::sin(std::numbers::pi * std::sqrt(p)));
  }
  Place(s, 0, murmur, 0.3);
  Ensure(s, s.size() + ToSamples(0.5));
  Reverb(s, 1.0, 0.75, 0.2);
}

// Something small scurrying away: a quick patter.
void SynthScurry(Samples& s, Noise& n, const AssetEntry&) {
  double t = 0;
  for (int group = 0; group < 6; ++group) {
    for (int foot = 0; foot < 4; ++foot) {
      const double fade = std::sin(std::numbers::pi * (group * 4 + foot + 0.5) / 24);
      const double f = n.Range(3000, 6000), amp = n.Range(0.3, 1.0) * fade;
      Burst(s, n, t + foot * 0.018, Band::Pass, f, 2, 0, 0.002, amp);
    }
    t += n.Range(0.09, 0.13);
  }
  Burst(s, n, 0, Band::High, 4000, 0.7, 0.1, 0.2, 0.1);
}

// ---------------------------------------------------------------------------------------------
// Recipes: the scene's loops.

// A siren rising and falling once every two seconds. The average pitch times the period is a
// whole number of cycles, so the end meets the start exactly.
void SynthAlarm(Samples& s, Noise&, const AssetEntry&) {
  constexpr double kPeriod = 2.0, kCentre = 950, kSwing = 350;
  s.assign(ToSamples(2 * kPeriod), 0.0f);
  double phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double sn = std::sin(kTwoPi * phase), cs = std::cos(kTwoPi * phase);
    const double x = sn + 0.2 * (2 * sn * cs) + 0.35 * (3 * sn - 4 * sn * sn * sn);
    s[i] = static_cast<float>(SoftClip(1.5 * x));
    phase += (kCentre - kSwing * std::cos(kTwoPi * t / kPeriod)) / kRate;
    phase -= std::floor(phase);
  }
}

// A pay phone's bell: two rings, then a pause, over and over.
void SynthPhone(Samples& s, Noise&, const AssetEntry&) {
  constexpr double kLoop = 3.0;
  for (double ring : {0.0, 0.6}) {
    bool left = true;
    for (double t = ring; t < ring + 0.4; t += 0.025, left = !left) {
      const double f = left ? 1250 : 1550;  // the hammer strikes the two gongs in turn
      Strike(s, t, {{f, 0.15, 1}, {f * 2.7, 0.06, 0.3}}, 0.5);
    }
  }
  FoldLoop(s, kLoop);
}

}  // namespace sound_synth
