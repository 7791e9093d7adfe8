// The recipes of the places' ambiences and of the title theme.
#include "shell/art/sound_recipes.h"

#include <numbers>

namespace sound_synth {

// ---------------------------------------------------------------------------------------------
// Recipes: the ambience of each kind of place. Six seconds each, made to go round seamlessly:
// the beds of noise cross-fade, the events fold their tails back onto the start.

namespace {

constexpr double kAtmosLoop = 6.0, kAtmosFade = 1.0;

// Mixes a cross-faded bed and folded events into the loop.
void FinishAtmos(Samples& s, Samples& bed, Samples& events) {
  CloseLoop(bed, kAtmosLoop, kAtmosFade);
  FoldLoop(events, kAtmosLoop);
  s = bed;
  MixIn(s, events, 1);
}

}  // namespace

// A quiet room: low tone, a breath of air and the lights' hum.
void SynthQuietAtmos(Samples& s, Noise& n, const AssetEntry&) {
  Samples bed, events;
  Rumble(bed, n, kAtmosLoop + kAtmosFade, 250, 1);
  Hiss(bed, n, kAtmosLoop + kAtmosFade, 2000, 0.04);  // a little air
  // The lights' hum: a whole number of cycles in the loop, so it is added after the fade.
  events.assign(ToSamples(kAtmosLoop), 0.0f);
  for (size_t i = 0; i < events.size(); ++i) {
    const double w = kTwoPi * 50 * i / kRate;
    events[i] = static_cast<float>(0.06 * std::sin(w) + 0.03 * std::sin(2 * w) + 0.015 * std::sin(3 * w));
  }
  FinishAtmos(s, bed, events);
}

// The city: a rumble of traffic, cars going by and a far horn.
void SynthCityAtmos(Samples& s, Noise& n, const AssetEntry&) {
  Samples bed, events;
  Rumble(bed, n, kAtmosLoop + kAtmosFade, 180, 1);
  for (double start : {0.3, 2.2, 4.1}) {  // cars going by, a block away
    const double dur = n.Range(2.2, 2.8);
    Samples car(ToSamples(dur));
    Svf f;
    for (size_t i = 0; i < car.size(); ++i) {
      const double p = static_cast<double>(i) / car.size();
      if (i % 8 == 0) f.Tune(700 - 250 * p, 1.2);
      f.Run(n.White());
      const double swell = std::sin(std::numbers::pi * p);
      car[i] = static_cast<float>(f.band * swell * swell);
    }
    Place(events, start, car, n.Range(0.3, 0.45));
  }
  Buzz(events, 3.7, 0.35, 392, 0.5, 1200, 0.06);  // a horn, far off
  Buzz(events, 3.7, 0.35, 494, 0.5, 1200, 0.06);
  FinishAtmos(s, bed, events);
}

// The beach: waves breaking and washing back.
void SynthBeachAtmos(Samples& s, Noise& n, const AssetEntry&) {
  Samples bed, events;
  Rumble(bed, n, kAtmosLoop + kAtmosFade, 400, 0.3);
  for (double start : {0.0, 2.9}) {
    const double rise = n.Range(0.9, 1.1), wash = n.Range(1.8, 2.2);
    Samples wave(ToSamples(rise + wash));
    Svf f;
    Biquad fizz = Filter(Band::High, 3000, 0.7);
    for (size_t i = 0; i < wave.size(); ++i) {
      const double t = static_cast<double>(i) / kRate;
      const double env = t < rise ? Smooth(t / rise) : std::exp(-(t - rise) / (wash / 3));
      if (i % 8 == 0) f.Tune(300 + 2200 * env, 0.7);
      const double w = n.White();
      f.Run(w);
      const double foam = t > rise ? 0.3 * env : 0;
      wave[i] = static_cast<float>(f.low * env + foam * fizz.Run(w));
    }
    Place(events, start, wave, n.Range(0.8, 1.0));
  }
  FinishAtmos(s, bed, events);
}

// A hall full of people: talk under a long echo (variant 1), or a canteen's closer chatter with
// the clink of cutlery (variant 2).
void SynthTalkAtmos(Samples& s, Noise& n, const AssetEntry& e) {
  const bool cafe = e.param[kParamVariant] == 2;
  Samples bed, events;
  Rumble(bed, n, kAtmosLoop + kAtmosFade, 300, 0.3);
  Babble(events, n, kAtmosLoop, cafe ? 9 : 7, 0.5);
  Biquad distance = Filter(Band::Low, cafe ? 3500 : 2500, 0.7);
  for (float& x : events) x = static_cast<float>(distance.Run(x));
  if (cafe) {
    for (int i = 0; i < 12; ++i) {
      const double t = n.Range(0, kAtmosLoop), f = n.Range(2500, 5000);
      const double ring = n.Range(0.05, 0.2), amp = n.Range(0.15, 0.35);
      Strike(events, t, {{f, ring, 1}, {f * 1.52, 0.05, 0.4}}, amp);
      if (n.Unit() < 0.4) Strike(events, t + n.Range(0.05, 0.12), {{f * 1.1, 0.06, 1}}, 0.15);
    }
  }
  Ensure(events, ToSamples(kAtmosLoop + 2));
  Reverb(events, cafe ? 1.0 : 1.6, cafe ? 0.7 : 0.86, cafe ? 0.25 : 0.6);
  FinishAtmos(s, bed, events);
}

// The bathroom: drips echoing off the tiles over a hissing shower.
void SynthBathAtmos(Samples& s, Noise& n, const AssetEntry&) {
  Samples bed, events;
  Rumble(bed, n, kAtmosLoop + kAtmosFade, 220, 0.6);
  Hiss(bed, n, kAtmosLoop + kAtmosFade, 4000, 0.05);  // a shower hissing
  for (int i = 0; i < 14; ++i) {
    const double t = n.Range(0, kAtmosLoop), f = n.Range(700, 1600);
    Drip(events, t, f, n.Range(0.3, 0.8));
  }
  Ensure(events, ToSamples(kAtmosLoop + 2));
  Reverb(events, 1.5, 0.88, 0.7);
  FinishAtmos(s, bed, events);
}

// ---------------------------------------------------------------------------------------------
// The title theme: a driving groove in A minor at 120 beats a minute, sixteen bars that go round.

namespace {

constexpr int kBars = 16;
constexpr double kSixteenth = 0.125;
constexpr double kThemeLoop = kBars * 16 * kSixteenth;

// The chord of each bar: 0 A minor, 1 F, 2 G, 3 E.
constexpr int kChords[kBars] = {0, 0, 1, 2, 0, 0, 1, 3, 0, 0, 1, 2, 0, 0, 1, 3};
// The bass: a bar of eighth notes for each chord.
constexpr int kBassLine[4][8] = {
    {45, 45, 57, 45, 55, 45, 52, 55},
    {41, 41, 53, 41, 48, 41, 45, 48},
    {43, 43, 55, 43, 50, 43, 47, 50},
    {40, 40, 52, 40, 47, 40, 44, 47},
};
// The chopped guitar chord on the off-beats.
constexpr int kChordTones[4][3] = {{57, 60, 64}, {53, 57, 60}, {55, 59, 62}, {52, 56, 59}};
// The drums, one character a sixteenth: x a hit, o the open hat.
constexpr char kKick[] = "x.....x.x..x....";
constexpr char kSnare[] = "....x.......x...";
constexpr char kSnareFill[] = "....x.......xxxx";
constexpr char kHats[] = "x.x.x.x.x.x.x.xo";

// One note of the lead: its bar (1..16), its start and length in sixteenths, its pitch.
struct ThemeNote {
  int bar;
  double step, len;
  int midi;
};
constexpr ThemeNote kLead[] = {
    {5, 0, 6, 76},   {5, 6, 2, 74},   {5, 8, 4, 72},   {5, 12, 4, 69},
    {6, 0, 2, 72},   {6, 2, 2, 74},   {6, 4, 6, 76},   {6, 10, 2, 79},  {6, 12, 4, 76},
    {7, 0, 6, 77},   {7, 6, 2, 76},   {7, 8, 4, 72},   {7, 12, 4, 69},
    {8, 0, 6, 71},   {8, 6, 2, 68},   {8, 8, 8, 64},
    {9, 0, 3, 69},   {9, 3, 3, 72},   {9, 6, 2, 76},   {9, 8, 6, 81},   {9, 14, 2, 79},
    {10, 0, 4, 76},  {10, 4, 2, 74},  {10, 6, 2, 72},  {10, 8, 8, 74},
    {11, 0, 3, 72},  {11, 3, 3, 69},  {11, 6, 2, 65},  {11, 8, 4, 69},  {11, 12, 4, 72},
    {12, 0, 6, 74},  {12, 6, 2, 71},  {12, 8, 6, 67},  {12, 14, 2, 71},
    {13, 0, 4, 72},  {13, 4, 2, 71},  {13, 6, 2, 69},  {13, 8, 8, 76},
    {14, 0, 2, 74},  {14, 2, 2, 72},  {14, 4, 2, 74},  {14, 6, 6, 76},  {14, 12, 4, 72},
    {15, 0, 4, 69},  {15, 4, 4, 72},  {15, 8, 4, 77},  {15, 12, 4, 76},
    {16, 0, 4, 74},  {16, 4, 4, 71},  {16, 8, 8, 68},
};

// The time of a sixteenth step in a bar of the theme, in seconds.
double When(int bar, double step) { return ((bar - 1) * 16 + step) * kSixteenth; }

// An analogue-style voice: a saw (and a pulse, `pulse` of it) through a low-pass whose cutoff
// falls from `open` to `shut` Hz, held for `dur` seconds then let go.
void SynthNote(Samples& s, double at, double dur, int midi, double pulse, double shut, double open,
               double vibrato, double amp) {
  const double f = MidiHz(midi), release = 0.08;
  Samples part(ToSamples(dur + release));
  Svf filter;
  double phase = 0, vib = 0, fall = 1;
  for (size_t i = 0; i < part.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    if (i % 16 == 0) {
      vib = vibrato > 0 && t > 0.18 ? vibrato * std::sin(kTwoPi * 5.5 * t) * std::min(1.0, (t - 0.18) / 0.2) : 0;
      filter.Tune(shut + (open - shut) * std::exp(-t / 0.12), 1.3);
      fall = std::exp(-t / 0.1);
    }
    const double dt = f * (1 + vib) / kRate;
    phase += dt;
    if (phase >= 1) phase -= 1;
    const double saw = 2 * phase - 1 - PolyBlep(phase, dt);
    double sq = phase < 0.3 ? 1 : -1;
    const double edge = phase + 0.7;
    sq += PolyBlep(phase, dt) - PolyBlep(edge >= 1 ? edge - 1 : edge, dt);
    filter.Run((1 - pulse) * saw + pulse * sq);
    double env = std::min(1.0, t / 0.008) * (0.8 + 0.2 * fall);
    if (t > dur) env *= std::max(0.0, 1 - (t - dur) / release);
    part[i] = static_cast<float>(SoftClip(1.5 * filter.low) * env);
  }
  Place(s, at, part, amp);
}

}  // namespace

// The title theme: drums, bass, chopped guitar and the lead, folded into a loop.
void SynthTheme(Samples& s, Noise& n, const AssetEntry&) {
  Samples lead;
  for (int bar = 1; bar <= kBars; ++bar) {
    const int chord = kChords[bar - 1];
    const bool full = bar >= 3;
    const bool fill = bar % 8 == 0;
    for (int step = 0; step < 16; ++step) {
      const double t = When(bar, step);
      if (kKick[step] == 'x') {
        Thump(s, t, 120, 45, 0.03, 0.12, step == 0 ? 0.9 : 0.75);
        Burst(s, n, t, Band::High, 3000, 0.7, 0, 0.002, 0.12);
      }
      const char snare = (fill ? kSnareFill : kSnare)[step];
      if (full && snare == 'x') {
        const double vel = fill && step > 12 ? 0.3 + 0.1 * (step - 12) : 0.55;
        Strike(s, t, {{185, 0.05, 1}, {330, 0.035, 0.5}}, vel * 0.6);
        Burst(s, n, t, Band::High, 1800, 0.7, 0, 0.07, vel);
      }
      if (kHats[step] != '.') {
        const bool open = full && kHats[step] == 'o';
        const double vel = step % 4 == 2 ? 0.22 : 0.14;  // the off-beats lean forward
        Burst(s, n, t, Band::High, 7000, 0.7, 0, open ? 0.16 : 0.03, vel);
      }
      if (step % 2 == 0) {
        const int note = kBassLine[chord][step / 2];
        SynthNote(s, t, kSixteenth * (step % 4 == 0 ? 1.6 : 1.2), note, 0, 220, 1300, 0,
                  step == 0 ? 0.5 : 0.42);
      }
      if (full && step % 4 == 2) {
        for (int k = 0; k < 3; ++k) {
          Pluck(s, n, t + 0.006 * k, MidiHz(kChordTones[chord][k]), 0.16, 0.12, 0.5, 0.1);
        }
      }
    }
    if (bar == 5 || bar == 9 || bar == 13) {
      Burst(s, n, When(bar, 0), Band::High, 4000, 0.5, 0, 0.5, 0.2);
      Strike(s, When(bar, 0), {{3200, 0.4, 1}, {4700, 0.3, 0.7}, {6100, 0.25, 0.5}}, 0.08);
    }
  }
  for (const ThemeNote& note : kLead) {
    SynthNote(lead, When(note.bar, note.step), note.len * kSixteenth * 0.92, note.midi, 0.4, 900, 2700,
              0.006, 0.4);
  }
  // A dotted-eighth echo on the lead, as off the yard's walls.
  const size_t delay = ToSamples(3 * kSixteenth);
  Ensure(lead, ToSamples(kThemeLoop + 2));
  Biquad dark = Filter(Band::Low, 2000, 0.7);
  for (size_t i = delay; i < lead.size(); ++i) lead[i] += static_cast<float>(0.35 * dark.Run(lead[i - delay]));
  MixIn(s, lead, 1);
  FoldLoop(s, kThemeLoop);
}

}  // namespace sound_synth
