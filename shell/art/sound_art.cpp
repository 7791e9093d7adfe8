#include "shell/art/sound_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 2 * kPi;

// Entry parameters: which variant of a family, which voice set, and how loud.
constexpr int kParamVariant = 0;
constexpr int kParamHigher = 1;
constexpr int kParamLoudness = 7;  // thousandths of full scale: the loudest 50 ms as RMS

using Samples = std::vector<float>;

// A small repeatable noise source, so that every stand-in sounds the same on every run.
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
uint32_t SeedOf(const AssetEntry& e) {
  uint32_t h = 2166136261u;
  for (unsigned char c : e.name) h = (h ^ c) * 16777619u;
  h ^= static_cast<uint32_t>(e.param[kParamVariant]) * 0x9E3779B1u;
  h ^= h >> 16;
  h *= 0x85EBCA6Bu;
  h ^= h >> 13;
  return h;
}

// Seconds as a count of samples.
size_t ToSamples(double seconds) { return seconds <= 0 ? 0 : static_cast<size_t>(seconds * kRate + 0.5); }

// Grows a buffer with silence to hold at least `n` samples.
void Ensure(Samples& s, size_t n) {
  if (s.size() < n) s.resize(n, 0.0f);
}

// An S-shaped ease from 0 to 1 over x in 0..1.
double Smooth(double x) {
  x = std::clamp(x, 0.0, 1.0);
  return x * x * (3 - 2 * x);
}

// A cheap, smooth saturation close to tanh: overdrive for buzzers, engines and synth notes.
double SoftClip(double x) {
  if (x >= 3) return 1;
  if (x <= -3) return -1;
  return x * (27 + x * x) / (27 + 9 * x * x);
}

// The frequency of a MIDI note number.
double MidiHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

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
Biquad Filter(Band band, double freq, double q) {
  Biquad f;
  if (band == Band::All) return f;
  const double w = kTwoPi * std::clamp(freq, 10.0, 0.45 * kRate) / kRate;
  const double cw = std::cos(w), alpha = std::sin(w) / (2 * q);
  const double a0 = 1 + alpha;
  switch (band) {
    case Band::Low:
      f.b0 = f.b2 = (1 - cw) / 2 / a0;
      f.b1 = (1 - cw) / a0;
      break;
    case Band::High:
      f.b0 = f.b2 = (1 + cw) / 2 / a0;
      f.b1 = -(1 + cw) / a0;
      break;
    default:
      f.b0 = alpha / a0;
      f.b1 = 0;
      f.b2 = -alpha / a0;
      break;
  }
  f.a1 = -2 * cw / a0;
  f.a2 = (1 - alpha) / a0;
  return f;
}

// A state-variable filter whose cutoff may move while it runs.
struct Svf {
  double a1 = 0, a2 = 0, a3 = 0, k = 1, ic1 = 0, ic2 = 0;
  double low = 0, band = 0, high = 0;
  void Tune(double freq, double q) {
    const double g = std::tan(kPi * std::clamp(freq, 10.0, 0.45 * kRate) / kRate);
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
    const double r = std::exp(-kPi * width / kRate);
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
double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

// ---------------------------------------------------------------------------------------------
// Placing, levelling and looping.

// Adds `part` into `s` from `at` seconds, scaled so that its peak is `amp`.
void Place(Samples& s, double at, const Samples& part, double amp) {
  float peak = 0;
  for (float x : part) peak = std::max(peak, std::fabs(x));
  if (!(peak > 0) || !std::isfinite(peak)) return;
  const double k = amp / peak;
  const size_t start = ToSamples(at);
  Ensure(s, start + part.size());
  for (size_t i = 0; i < part.size(); ++i) s[start + i] += static_cast<float>(part[i] * k);
}

// Brings a sound to `loudness` (the loudest 50 ms, as RMS), never letting its peak pass 0.95.
void Level(Samples& s, double loudness) {
  double peak = 0;
  for (float& x : s) {
    if (!std::isfinite(x)) x = 0;
    peak = std::max(peak, static_cast<double>(std::fabs(x)));
  }
  if (peak <= 0) return;
  const size_t window = ToSamples(0.05);
  double loudest = 0;
  for (size_t start = 0; start < s.size(); start += window / 2) {
    double sum = 0;
    for (size_t i = start; i < std::min(s.size(), start + window); ++i) sum += static_cast<double>(s[i]) * s[i];
    loudest = std::max(loudest, sum / window);
  }
  double k = loudness > 0 && loudest > 0 ? loudness / std::sqrt(loudest) : 1;
  k = std::min(k, 0.95 / peak);
  for (float& x : s) x = static_cast<float>(x * k);
}

// Ends a one-shot: the inaudible tail its decays leave is cut, the last moment faded, the
// level set.
void FinishShot(Samples& s, const AssetEntry& e) {
  float peak = 0;
  for (float x : s) peak = std::max(peak, std::fabs(x));
  size_t end = s.size();
  // About 50 dB below the peak the ring of a decay is lost under any other sound.
  while (end > 0 && std::fabs(s[end - 1]) <= peak * 0.003f) --end;
  s.resize(end);
  const size_t fade = std::min(s.size(), ToSamples(0.03));
  for (size_t i = 0; i < fade; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / fade;
  Level(s, e.param[kParamLoudness] / 1000.0);
}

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
void CloseLoop(Samples& s, double loop, double fade) {
  const size_t n = ToSamples(loop), f = ToSamples(fade);
  Ensure(s, n + f);
  for (size_t i = 0; i < f; ++i) {
    const double w = (i + 0.5) / f * kPi / 2;
    s[i] = static_cast<float>(s[i] * std::sin(w) + s[n + i] * std::cos(w));
  }
  s.resize(n);
}

// Folds everything past `loop` seconds back onto the start, as it sounds when played round:
// exact for events that ring on over the end.
void FoldLoop(Samples& s, double loop) {
  const size_t n = ToSamples(loop);
  Ensure(s, n);
  for (size_t i = n; i < s.size(); ++i) s[i % n] += s[i];
  s.resize(n);
}

// Adds `src` into `dst` sample by sample.
void MixIn(Samples& dst, const Samples& src, double gain) {
  Ensure(dst, src.size());
  for (size_t i = 0; i < src.size(); ++i) dst[i] += static_cast<float>(src[i] * gain);
}

// ---------------------------------------------------------------------------------------------
// Elements that recipes are built of. Each is placed at `at` seconds with peak `amp`.

// A sine whose pitch drops from `from` to `to` Hz: the body of a thud or a kick drum.
void Thump(Samples& s, double at, double from, double to, double pitchTau, double ampTau, double amp) {
  Samples part(ToSamples(ampTau * 6));
  const double pitchStep = std::exp(-1.0 / (pitchTau * kRate)), ampStep = std::exp(-1.0 / (ampTau * kRate));
  double phase = 0, sweep = from - to, env = 1;
  for (size_t i = 0; i < part.size(); ++i) {
    phase += (to + sweep) / kRate;
    sweep *= pitchStep;
    env *= ampStep;
    const double onset = std::min(1.0, static_cast<double>(i) / (0.001 * kRate));
    part[i] = static_cast<float>(onset * env * std::sin(kTwoPi * phase));
  }
  Place(s, at, part, amp);
}

// Filtered noise that rises over `attack` seconds and dies away with time constant `tau`.
void Burst(Samples& s, Noise& n, double at, Band band, double freq, double q, double attack, double tau,
           double amp) {
  Samples part(ToSamples(attack + tau * 6));
  Biquad f = Filter(band, freq, q);
  const size_t rise = ToSamples(attack);
  const double step = std::exp(-1.0 / (tau * kRate));
  double env = 1;
  for (size_t i = 0; i < part.size(); ++i) {
    double e = env;
    if (i < rise) {
      e = static_cast<double>(i) / rise;
    } else {
      env *= step;
    }
    part[i] = static_cast<float>(f.Run(n.White()) * e);
  }
  Place(s, at, part, amp);
}

struct Partial {
  double freq, tau, gain;
};

// Decaying sine partials struck together: bells, metal, wood and glass.
void Strike(Samples& s, double at, std::initializer_list<Partial> partials, double amp) {
  double longest = 0;
  for (const Partial& p : partials) longest = std::max(longest, p.tau);
  Samples part(ToSamples(longest * 7));
  for (const Partial& p : partials) {
    if (p.freq >= 0.45 * kRate) continue;
    const double decay = std::exp(-1.0 / (p.tau * kRate));
    const double w = kTwoPi * p.freq / kRate;
    const double cr = decay * std::cos(w), ci = decay * std::sin(w);
    double re = 1, im = 0;
    const size_t n = std::min(part.size(), ToSamples(p.tau * 7));
    for (size_t i = 0; i < n; ++i) {
      part[i] += static_cast<float>(p.gain * im);
      const double r2 = re * cr - im * ci;
      im = re * ci + im * cr;
      re = r2;
    }
  }
  Place(s, at, part, amp);
}

// A sine gliding from `f0` to `f1` Hz with straight ramps in and out: whistles, chirps, blips.
void Glide(Samples& s, double at, double dur, double f0, double f1, double attack, double release,
           double amp) {
  Samples part(ToSamples(dur));
  double phase = 0;
  for (size_t i = 0; i < part.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    phase += (f0 + (f1 - f0) * t / dur) / kRate;
    const double env = std::min({1.0, t / attack, (dur - t) / release});
    part[i] = static_cast<float>(std::max(0.0, env) * std::sin(kTwoPi * phase));
  }
  Place(s, at, part, amp);
}

// Stick-slip friction: a train of irregular ticks through a few body resonances, the creak of a
// hinge, a floorboard or a twisted joint. The tick rate glides from `rate0` to `rate1`.
void Creak(Samples& s, Noise& n, double at, double dur, double rate0, double rate1,
           std::initializer_list<double> modes, double amp) {
  Samples tick(ToSamples(dur + 0.08));
  for (double t = 0; t < dur;) {
    const double p = t / dur;
    tick[ToSamples(t)] += static_cast<float>(std::sqrt(std::sin(kPi * p)) * n.Range(0.4, 1.0));
    t += n.Range(0.7, 1.3) / (rate0 + (rate1 - rate0) * p);
  }
  std::vector<Biquad> bank;
  for (double m : modes) bank.push_back(Filter(Band::Pass, m, 10));
  Samples part(tick.size());
  for (size_t i = 0; i < tick.size(); ++i) {
    double y = 0;
    double gain = 1;
    for (Biquad& b : bank) {
      y += gain * b.Run(tick[i]);
      gain *= 0.7;
    }
    part[i] = static_cast<float>(y);
  }
  Place(s, at, part, amp);
}

// Noise through a band-pass whose centre swings from `edge` up to `peak` Hz and back: a whoosh.
void Whoosh(Samples& s, Noise& n, double at, double dur, double edge, double peak, double q, double amp) {
  Samples part(ToSamples(dur));
  Svf f;
  for (size_t i = 0; i < part.size(); ++i) {
    const double p = static_cast<double>(i) / part.size();
    // Quicker in than out, as a blade or an arm cuts the air.
    const double shape = std::sin(kPi * std::pow(p, 0.7));
    if (i % 8 == 0) f.Tune(edge + (peak - edge) * shape, q);
    f.Run(n.White());
    part[i] = static_cast<float>(f.band * shape * shape);
  }
  Place(s, at, part, amp);
}

// A drop falling into water: a short sine whose pitch leaps upward as the bubble closes.
void Drip(Samples& s, double at, double f0, double amp) {
  Samples part(ToSamples(0.07));
  double phase = 0;
  for (size_t i = 0; i < part.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    phase += f0 * (1 + 60 * t) / kRate;
    const double env = std::min(1.0, t / 0.0015) * std::exp(-t / 0.014);
    part[i] = static_cast<float>(env * std::sin(kTwoPi * phase));
  }
  Place(s, at, part, amp);
}

// A plucked string (Karplus-Strong): a burst of noise circulating in a tuned, lossy delay.
// `ring` is how long it takes to die away by 60 dB; `bright` 0..1 the pick's sharpness.
void Pluck(Samples& s, Noise& n, double at, double freq, double dur, double ring, double bright, double amp) {
  const double period = static_cast<double>(kRate) / freq - 0.5;
  int length = static_cast<int>(period);
  double frac = period - length;
  if (frac < 0.1) {
    --length;
    frac += 1;
  }
  const double c = (1 - frac) / (1 + frac);  // all-pass that tunes the fractional delay
  const double loss = std::pow(0.001, 1.0 / (freq * ring));
  std::vector<double> line(static_cast<size_t>(std::max(2, length)));
  double lp = 0, mean = 0;
  for (double& x : line) {
    lp += bright * (n.White() - lp);
    x = lp;
    mean += lp;
  }
  mean /= line.size();
  for (double& x : line) x -= mean;
  Samples part(ToSamples(dur));
  Biquad body = Filter(Band::Pass, 180, 1.5);
  double last = 0, apIn = 0, apOut = 0;
  size_t idx = 0;
  for (size_t i = 0; i < part.size(); ++i) {
    const double out = line[idx];
    const double next = loss * 0.5 * (out + last);
    last = out;
    const double ap = c * next + apIn - c * apOut;
    apIn = next;
    apOut = ap;
    line[idx] = ap;
    idx = (idx + 1) % line.size();
    const double t = static_cast<double>(i) / kRate;
    const double fade = std::min(1.0, (dur - t) / 0.03);
    part[i] = static_cast<float>((out + 0.4 * body.Run(out)) * fade);
  }
  Place(s, at, part, amp);
}

// A buzzing square wave with its edges softened and a little overdrive.
void Buzz(Samples& s, double at, double dur, double freq, double duty, double cutoff, double amp) {
  Samples part(ToSamples(dur));
  Biquad f = Filter(Band::Low, cutoff, 0.8);
  double phase = 0;
  const double dt = freq / kRate;
  for (size_t i = 0; i < part.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    phase += dt;
    if (phase >= 1) phase -= 1;
    double x = phase < duty ? 1 : -1;
    x += PolyBlep(phase, dt) - PolyBlep(std::fmod(phase + 1 - duty, 1.0), dt);
    const double env = std::min({1.0, t / 0.006, (dur - t) / 0.02});
    part[i] = static_cast<float>(SoftClip(2 * f.Run(x)) * std::max(0.0, env));
  }
  Place(s, at, part, amp);
}

// A room: four damped feedback delays in parallel, then two all-pass diffusers, added to the
// dry sound. `size` scales the room, `decay` (below 1) how long it rings, `wet` how much is heard.
void Reverb(Samples& s, double size, double decay, double wet) {
  constexpr int kCombs[4] = {558, 594, 638, 678};
  constexpr int kPasses[2] = {278, 170};
  std::vector<std::vector<float>> comb(4), pass(2);
  std::array<size_t, 4> ci{};
  std::array<size_t, 2> pi{};
  std::array<double, 4> store{};
  for (int k = 0; k < 4; ++k) comb[k].assign(static_cast<size_t>(std::max(8.0, kCombs[k] * size)), 0.0f);
  for (int k = 0; k < 2; ++k) pass[k].assign(static_cast<size_t>(std::max(8.0, kPasses[k] * size)), 0.0f);
  for (float& sample : s) {
    const double x = sample;
    double y = 0;
    for (int k = 0; k < 4; ++k) {
      const double out = comb[k][ci[k]];
      store[k] = out * 0.7 + store[k] * 0.3;
      comb[k][ci[k]] = static_cast<float>(x * 0.3 + store[k] * decay);
      ci[k] = (ci[k] + 1) % comb[k].size();
      y += out;
    }
    for (int k = 0; k < 2; ++k) {
      const double held = pass[k][pi[k]];
      pass[k][pi[k]] = static_cast<float>(y + held * 0.5);
      y = held - y;
      pi[k] = (pi[k] + 1) % pass[k].size();
    }
    sample = static_cast<float>(x + wet * y);
  }
}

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
Utterance Higher(Utterance u) {
  u.pitch *= 1.85;
  u.size = 1.17;
  u.breath += 0.05;
  return u;
}

// The pitch contour at progress `p`, eased between its four points.
double Contour(const std::array<double, 4>& c, double p) {
  const double x = std::clamp(p, 0.0, 1.0) * 3;
  const int k = std::min(2, static_cast<int>(x));
  return c[k] + (c[k + 1] - c[k]) * (0.5 - 0.5 * std::cos(kPi * (x - k)));
}

// Glottal flow over one cycle: rises over most of the open phase, closes fast, then rests.
// The curves are close polynomial fits of the usual raised cosine and quarter cosine.
double GlottalFlow(double phase, double open) {
  const double rise = open * 0.7, fall = open * 0.3;
  if (phase < rise) return Smooth(phase / rise);
  if (phase < open) {
    const double x = (phase - rise) / fall;
    return 1 - x * x * (1.2337 - 0.2337 * x * x);
  }
  return 0;
}

// Voices one utterance into `s` at `at` seconds with peak `amp`.
void Speak(Samples& s, Noise& n, double at, const Utterance& u, double amp) {
  Samples part(ToSamples(u.seconds + 0.03));
  Formant f1, f2, f3, f4;
  Biquad aspiration = Filter(Band::High, 1000, 0.7);
  double phase = 0, prevFlow = 0, jitter = 0, shimmer = 1;
  double f0Base = u.pitch, fryNow = 0, env = 0;
  const double width = std::sqrt(u.size);
  for (size_t i = 0; i < part.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double p = std::min(1.0, t / u.seconds);
    if (i % 32 == 0) {
      const double v = Smooth(p);
      f1.Tune((u.from.f1 + (u.to.f1 - u.from.f1) * v) * u.size, 90 * width);
      f2.Tune((u.from.f2 + (u.to.f2 - u.from.f2) * v) * u.size, 110 * width);
      f3.Tune((u.from.f3 + (u.to.f3 - u.from.f3) * v) * u.size, 170 * width);
      f4.Tune(3400 * u.size, 260 * width);
    }
    if (i % 16 == 0) {
      const double fry = u.fry > 0 && p > 1 - u.fry ? (p - (1 - u.fry)) / u.fry : 0;
      double pitch = u.pitch * Contour(u.contour, p);
      if (u.vibrato > 0) pitch *= 1 + u.vibrato * std::sin(kTwoPi * u.vibratoHz * t);
      f0Base = pitch * (1 - fry) + 42 * fry;
      fryNow = fry;
      env = std::min(1.0, t / u.attack);
      if (t > u.seconds - u.release) env *= Smooth((u.seconds - t) / u.release);
      if (u.tremolo > 0) env *= 1 - u.tremolo * (0.5 + 0.5 * std::sin(kTwoPi * u.tremoloHz * t));
    }
    const double f0 = f0Base * (1 + jitter);
    phase += f0 / kRate;
    if (phase >= 1) {
      phase -= 1;
      jitter = (u.rough + 0.2 * fryNow) * n.White();
      shimmer = 1 + (3 * u.rough + 0.5 * fryNow) * n.White();
    }
    const double flow = GlottalFlow(phase, u.open);
    // The flow's slope is what the mouth radiates; scaled by the period so pitch does not
    // change the loudness.
    double src = (flow - prevFlow) * kRate / f0 * 0.15 * shimmer;
    prevFlow = flow;
    src += u.breath * aspiration.Run(n.White()) * (flow > 0 ? 1.0 : 0.4);
    part[i] = static_cast<float>(f4.Run(f3.Run(f2.Run(f1.Run(src * env)))));
  }
  Place(s, at, part, amp);
}

// One voice of a crowd or a murmur: a random man or woman.
Utterance Someone(Noise& n, bool woman) {
  Utterance u;
  u.pitch = woman ? n.Range(185, 250) : n.Range(95, 140);
  u.size = (woman ? 1.17 : 1.0) * n.Range(0.95, 1.05);
  u.rough = n.Range(0.01, 0.04);
  u.breath = n.Range(0.05, 0.2);
  return u;
}

// Talk heard through a wall of other talk: phrases of random syllables from `talkers` people.
void Babble(Samples& s, Noise& n, double seconds, int talkers, double amp) {
  for (int k = 0; k < talkers; ++k) {
    const Utterance voice = Someone(n, k % 2 == 1);
    double t = n.Range(0, 1.2);
    while (t < seconds) {
      const int syllables = 3 + n.Pick(6);
      for (int j = 0; j < syllables && t < seconds; ++j) {
        Utterance u = voice;
        u.seconds = n.Range(0.09, 0.24);
        u.from = kVowels[n.Pick(8)];
        u.to = kVowels[n.Pick(8)];
        const double a = n.Range(0.85, 1.2), b = n.Range(0.85, 1.2);
        u.contour = {a, (a + b) / 2 * n.Range(0.95, 1.1), b, b * n.Range(0.85, 1.0)};
        u.attack = 0.015;
        u.release = 0.05;
        const double loud = amp * n.Range(0.5, 1.0);
        // A consonant now and then: the hiss or tap that starts a syllable.
        if (n.Unit() < 0.5) Burst(s, n, t, Band::High, n.Range(2500, 5000), 0.8, 0, 0.012, loud * 0.25);
        Speak(s, n, t + 0.01, u, loud);
        t += u.seconds + n.Range(0.0, 0.05);
      }
      t += n.Range(0.25, 1.6);
    }
  }
}

// A steady bed of low, dark noise: the hum of a room, a city, a roaring fire.
void Rumble(Samples& s, Noise& n, double seconds, double cutoff, double amp) {
  Samples part(ToSamples(seconds));
  Biquad f = Filter(Band::Low, cutoff, 0.7);
  double brown = 0;
  for (float& x : part) {
    brown = 0.995 * brown + 0.06 * n.White();
    x = static_cast<float>(f.Run(brown));
  }
  Place(s, 0, part, amp);
}

// A steady hiss of noise above `freq` Hz, added over the first `seconds` of `s`.
void Hiss(Samples& s, Noise& n, double seconds, double freq, double amp) {
  Samples part(ToSamples(seconds));
  Biquad f = Filter(Band::High, freq, 0.7);
  for (float& x : part) x = static_cast<float>(f.Run(n.White()));
  Place(s, 0, part, amp);
}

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
      part[i] = static_cast<float>(f.Run(n.White()) * std::sin(kPi * p) * catchy);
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

// A swing or a lunge cutting the air.
void SynthSwing(Samples& s, Noise& n, const AssetEntry&) {
  Whoosh(s, n, 0, 0.32, 400, 1800, 1.5, 1);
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

// Hits 1..5: `hard` ones crack (a fist on a jaw), soft ones smack and thump (a body blow).
void SynthImpact(Samples& s, Noise& n, const AssetEntry& e, bool hard) {
  const int v = std::clamp(e.param[kParamVariant], 1, 5);
  if (hard) {
    Burst(s, n, 0, Band::Pass, 1600 + 300 * v, 0.9, 0.0003, 0.018 + 0.004 * v, 1);
    Burst(s, n, 0, Band::High, 3000, 0.7, 0, 0.006, 0.5);
    Thump(s, 0, 130 - 8 * v, 62 - 3 * v, 0.025, 0.07, 0.9);
  } else {
    Burst(s, n, 0, Band::Low, 900 - 60 * v, 0.8, 0.001, 0.03, 0.8);
    Burst(s, n, 0, Band::Pass, 1200, 1.0, 0, 0.01, 0.35);
    Thump(s, 0, 95 - 5 * v, 50 - 2 * v, 0.03, 0.08, 1);
  }
  }
// A hard hit.
void SynthHighImpact(Samples& s, Noise& n, const AssetEntry& e) { SynthImpact(s, n, e, true); }
// A light hit.
void SynthLowImpact(Samples& s, Noise& n, const AssetEntry& e) { SynthImpact(s, n, e, false); }

// ---------------------------------------------------------------------------------------------
// Recipes: voices. Variant picks the cry; the higher voice set is used for women and the young.

// An utterance in the entry's voice set.
Utterance Voiced(const AssetEntry& e, Utterance u) { return e.param[kParamHigher] ? Higher(u) : u; }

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
    part[i] = static_cast<float>(f.band * std::sin(kPi * p) * gurgle);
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
    murmur[i] = static_cast<float>(f.Run(n.White()) * std::sin(kPi * std::sqrt(p)));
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
      const double fade = std::sin(kPi * (group * 4 + foot + 0.5) / 24);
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

// ---------------------------------------------------------------------------------------------
// Recipes: the ambience of each kind of place. Six seconds each, made to go round seamlessly:
// the beds of noise cross-fade, the events fold their tails back onto the start.

constexpr double kAtmosLoop = 6.0, kAtmosFade = 1.0;

// Mixes a cross-faded bed and folded events into the loop.
void FinishAtmos(Samples& s, Samples& bed, Samples& events) {
  CloseLoop(bed, kAtmosLoop, kAtmosFade);
  FoldLoop(events, kAtmosLoop);
  s = bed;
  MixIn(s, events, 1);
}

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
      const double swell = std::sin(kPi * p);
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

// ---------------------------------------------------------------------------------------------
// The catalogue.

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
  Add(cat, "ProceedSound", Shot<SynthTwoTone>, 1, 0, kUi);
  Add(cat, "BackSound", Shot<SynthTwoTone>, 2, 0, kUi);
  Add(cat, "BlockSound", Shot<SynthBlock>, 1, 0, kUi);

  Add(cat, "CashSound", Shot<SynthCash>, 1, 0, kFx);
  Add(cat, "SignatureSound", Shot<SynthSignature>, 1, 0, kFx);

  Add(cat, "ThudSound", Shot<SynthThud>, 1, 0, kFx);
  Add(cat, "FallSound", Shot<SynthFall>, 1, 0, kFx);
  Add(cat, "HardFall", Shot<SynthFall>, 2, 0, kFx);
  Add(cat, "SwingSound", Shot<SynthSwing>, 1, 0, kFx);
  AddFamily(cat, "Step", 8, Shot<SynthStep>, 0, kFx);
  AddFamily(cat, "HighImpact", 5, Shot<SynthHighImpact>, 0, kFx);
  AddFamily(cat, "LowImpact", 5, Shot<SynthLowImpact>, 0, kFx);

  AddFamily(cat, "Pain", 5, Shot<SynthPain>, 0, kVoice);
  AddFamily(cat, "Agony", 3, Shot<SynthAgony>, 0, kVoice);
  AddFamily(cat, "Death", 3, Shot<SynthDeath>, 0, kVoice);
  Add(cat, "ChokeSound", Shot<SynthChoke>, 1, 0, kVoice);
  Add(cat, "ReliefSound", Shot<SynthRelief>, 1, 0, kVoice);
  Add(cat, "CrySound", Shot<SynthCry>, 1, 0, kVoice);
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
  Add(cat, "SmashCage", Shot<SynthMetal>, 1, 0, kFx);
  Add(cat, "MetalImpact", Shot<SynthMetal>, 2, 0, kFx);
  Add(cat, "SplashSound", Shot<SynthSplash>, 1, 0, kFx);
  Add(cat, "SmashGlass", Shot<SynthGlass>, 1, 0, kFx);
  Add(cat, "EngineSound", Looped<SynthEngine>, 1, 0, kLoop);
  Add(cat, "WheelSound", Shot<SynthWheels>, 1, 0, kFx);
  Add(cat, "GunShot", Shot<SynthGunshot>, 1, 0, kFx);
  Add(cat, "ReloadSound", Shot<SynthReload>, 1, 0, kFx);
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

  Add(cat, "AlarmLoop", Looped<SynthAlarm>, 1, 0, kLoop);
  Add(cat, "PhoneLoop", Looped<SynthPhone>, 1, 0, kLoop);

  Add(cat, "QuietAtmos", Looped<SynthQuietAtmos>, 1, 0, kRoomTone);
  Add(cat, "CityAtmos", Looped<SynthCityAtmos>, 1, 0, kAmbience);
  Add(cat, "BeachAtmos", Looped<SynthBeachAtmos>, 1, 0, kAmbience);
  Add(cat, "HallAtmos", Looped<SynthTalkAtmos>, 1, 0, kAmbience);
  Add(cat, "CafeAtmos", Looped<SynthTalkAtmos>, 2, 0, kAmbience);
  Add(cat, "BathAtmos", Looped<SynthBathAtmos>, 1, 0, kAmbience);
}
