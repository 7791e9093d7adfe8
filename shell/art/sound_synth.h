// The elements the generated sounds are built of: a repeatable noise source, filters,
// oscillator corrections, envelopes of struck, plucked, blown and voiced sounds, a room's echo,
// and the placing, levelling and looping that turn a recipe's samples into a finished sound.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <vector>

#include "platform/assets.h"

namespace sound_synth {

// Entry parameters: which variant of a family, which voice set, and how loud.
constexpr int kParamVariant = 0;
constexpr int kParamHigher = 1;
constexpr int kParamLoudness = 7;  // thousandths of full scale: the loudest 50 ms as RMS

constexpr int kRate = 22050;

constexpr double kTwoPi = 2 * std::numbers::pi;

using Samples = std::vector<float>;

// A small repeatable noise source, so that every generated sound is the same on every run.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed | 1u) {}
  uint32_t Bits() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  double Unit() { return (Bits() >> 8) * (1.0 / 16777216.0); }
  double White() { return Unit() * 2 - 1; }
  double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
  int Pick(int n) { return std::min(n - 1, static_cast<int>(Unit() * n)); }

 private:
  uint32_t state_;
};

// The noise seed of an entry: its name and variant, so that siblings differ.
uint32_t SeedOf(const AssetEntry& e);

// Seconds as a count of samples.
size_t ToSamples(double seconds);

// Grows a buffer with silence to hold at least `n` samples.
void Ensure(Samples& s, size_t n);

// An S-shaped ease from 0 to 1 over x in 0..1.
double Smooth(double x);

// A cheap, smooth saturation close to tanh: overdrive for buzzers, engines and synth notes.
double SoftClip(double x);

// The frequency of a MIDI note number.
double MidiHz(double midi);

// ---------------------------------------------------------------------------------------------
// Filters.

enum class Band { All, Low, High, Pass };

// A two-pole filter in transposed direct form.
struct Biquad {
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, z1 = 0, z2 = 0;
  double Run(double x) {
    const double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
};

// A low-, high- or band-pass (0 dB at its centre) biquad at `freq` Hz.
Biquad Filter(Band band, double freq, double q);

// A state-variable filter whose cutoff may move while it runs.
struct Svf {
  double a1 = 0, a2 = 0, a3 = 0, k = 1, ic1 = 0, ic2 = 0;
  double low = 0, band = 0, high = 0;
  void Tune(double freq, double q) {
    const double g = std::tan(std::numbers::pi * std::clamp(freq, 10.0, 0.45 * kRate) / kRate);
    k = 1 / q;
    a1 = 1 / (1 + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
  }
  void Run(double x) {
    const double v3 = x - ic2;
    const double v1 = a1 * ic1 + a2 * v3;
    const double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    low = v2;
    band = v1;
    high = x - k * v1 - v2;
  }
};

// One formant of the vocal tract: a resonator with unit gain at zero frequency, so a chain of
// them keeps the natural balance between the formants.
struct Formant {
  double a = 1, b = 0, c = 0, y1 = 0, y2 = 0;
  void Tune(double freq, double width) {
    const double r = std::exp(-std::numbers::pi * width / kRate);
    c = -r * r;
    b = 2 * r * std::cos(kTwoPi * std::min(freq, 0.45 * kRate) / kRate);
    a = 1 - b - c;
  }
  double Run(double x) {
    const double y = a * x + b * y1 + c * y2;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// The correction that takes the alias out of a hard edge of an oscillator.
double PolyBlep(double t, double dt);

// ---------------------------------------------------------------------------------------------
// Placing, levelling and looping.

// Adds `part` into `s` from `at` seconds, scaled so that its peak is `amp`.
void Place(Samples& s, double at, const Samples& part, double amp);

// Brings a sound to `loudness` (the loudest 50 ms, as RMS), never letting its peak pass 0.95.
void Level(Samples& s, double loudness);

// Ends a one-shot: the inaudible tail its decays leave is cut, the last moment faded, the
// level set.
void FinishShot(Samples& s, const AssetEntry& e);

// A recipe writes its sound into `s`, drawing its noise from `n`.
using Recipe = void (*)(Samples& s, Noise& n, const AssetEntry& e);

// A one-shot: the recipe's sound with its silent tail cut and its level set.
template <Recipe Make>
void Shot(SoundBuffer& sound, const AssetEntry& e) {
  Noise n(SeedOf(e));
  sound.rate = kRate;
  Make(sound.samples, n, e);
  FinishShot(sound.samples, e);
}

// A loop: the recipe makes it go round seamlessly; its level is set as a whole.
template <Recipe Make>
void Looped(SoundBuffer& sound, const AssetEntry& e) {
  Noise n(SeedOf(e));
  sound.rate = kRate;
  Make(sound.samples, n, e);
  Level(sound.samples, e.param[kParamLoudness] / 1000.0);
}

// Makes the first `loop` seconds repeat seamlessly: what lies past the end fades into the start.
// For beds of noise, where nothing would line up.
void CloseLoop(Samples& s, double loop, double fade);

// Folds everything past `loop` seconds back onto the start, as it sounds when played round:
// exact for events that ring on over the end.
void FoldLoop(Samples& s, double loop);

// Adds `src` into `dst` sample by sample.
void MixIn(Samples& dst, const Samples& src, double gain);

// ---------------------------------------------------------------------------------------------
// Elements that recipes are built of. Each is placed at `at` seconds with peak `amp`.

// A sine whose pitch drops from `from` to `to` Hz: the body of a thud or a kick drum.
void Thump(Samples& s, double at, double from, double to, double pitchTau, double ampTau, double amp);

// Filtered noise that rises over `attack` seconds and dies away with time constant `tau`.
void Burst(Samples& s, Noise& n, double at, Band band, double freq, double q, double attack, double tau,
           double amp);

struct Partial {
  double freq, tau, gain;
};

// Decaying sine partials struck together: bells, metal, wood and glass.
void Strike(Samples& s, double at, std::initializer_list<Partial> partials, double amp);

// A sine gliding from `f0` to `f1` Hz with straight ramps in and out: whistles, chirps, blips.
void Glide(Samples& s, double at, double dur, double f0, double f1, double attack, double release,
           double amp);

// Stick-slip friction: a train of irregular ticks through a few body resonances, the creak of a
// hinge, a floorboard or a twisted joint. The tick rate glides from `rate0` to `rate1`.
void Creak(Samples& s, Noise& n, double at, double dur, double rate0, double rate1,
           std::initializer_list<double> modes, double amp);

// Noise through a band-pass whose centre swings from `edge` up to `peak` Hz and back: a whoosh.
void Whoosh(Samples& s, Noise& n, double at, double dur, double edge, double peak, double q, double amp);

// A drop falling into water: a short sine whose pitch leaps upward as the bubble closes.
void Drip(Samples& s, double at, double f0, double amp);

// A plucked string (Karplus-Strong): a burst of noise circulating in a tuned, lossy delay.
// `ring` is how long it takes to die away by 60 dB; `bright` 0..1 the pick's sharpness.
void Pluck(Samples& s, Noise& n, double at, double freq, double dur, double ring, double bright, double amp);

// A buzzing square wave with its edges softened and a little overdrive.
void Buzz(Samples& s, double at, double dur, double freq, double duty, double cutoff, double amp);

// A room: four damped feedback delays in parallel, then two all-pass diffusers, added to the
// dry sound. `size` scales the room, `decay` (below 1) how long it rings, `wet` how much is heard.
void Reverb(Samples& s, double size, double decay, double wet);

// ---------------------------------------------------------------------------------------------
// Voices: a train of glottal pulses through a chain of formant resonators.

struct Vowel {
  double f1, f2, f3;
};

constexpr Vowel kAh{730, 1090, 2440}, kUh{640, 1190, 2390}, kEh{530, 1840, 2480}, kOh{570, 840, 2410},
    kOo{300, 870, 2240}, kEe{270, 2290, 3010}, kEr{490, 1350, 1690}, kAe{660, 1720, 2410};

constexpr Vowel kVowels[] = {kAh, kUh, kEh, kOh, kOo, kEe, kEr, kAe};

struct Utterance {
  double seconds = 0.4;
  double pitch = 120;                          // Hz where the contour is 1
  std::array<double, 4> contour{1, 1, 1, 1};   // pitch at the start, a third, two thirds, the end
  Vowel from = kAh, to = kAh;                  // the vowel glides from one to the other
  double attack = 0.02, release = 0.15;        // seconds
  double breath = 0.1;                         // aspiration mixed into the voice
  double open = 0.55;                          // share of a cycle the glottis is open: low is pressed
  double vibratoHz = 0, vibrato = 0;           // depth as a share of the pitch
  double tremoloHz = 0, tremolo = 0;           // depth 0..1 of the loudness
  double rough = 0.02;                         // cycle-to-cycle wobble of pitch and loudness
  double fry = 0;                              // share of the end spent in creaky voice
  double size = 1;                             // formant scale: 1 for men, higher for women
};

// The higher voice set: women and the young speak about an octave up with a shorter tract.
Utterance Higher(Utterance u);

// Voices one utterance into `s` at `at` seconds with peak `amp`.
void Speak(Samples& s, Noise& n, double at, const Utterance& u, double amp);

// One voice of a crowd or a murmur: a random man or woman.
Utterance Someone(Noise& n, bool woman);

// Talk heard through a wall of other talk: phrases of random syllables from `talkers` people.
void Babble(Samples& s, Noise& n, double seconds, int talkers, double amp);

// A steady bed of low, dark noise: the hum of a room, a city, a roaring fire.
void Rumble(Samples& s, Noise& n, double seconds, double cutoff, double amp);

// A steady hiss of noise above `freq` Hz, added over the first `seconds` of `s`.
void Hiss(Samples& s, Noise& n, double seconds, double freq, double amp);

}  // namespace sound_synth
