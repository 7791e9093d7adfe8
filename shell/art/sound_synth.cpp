// The elements the generated sounds are built of.
#include "shell/art/sound_synth.h"

#include <numbers>

namespace sound_synth {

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

// Makes the first `loop` seconds repeat seamlessly: what lies past the end fades into the start.
// For beds of noise, where nothing would line up.
void CloseLoop(Samples& s, double loop, double fade) {
  const size_t n = ToSamples(loop), f = ToSamples(fade);
  Ensure(s, n + f);
  for (size_t i = 0; i < f; ++i) {
    const double w = (i + 0.5) / f * std::numbers::pi / 2;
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
    tick[ToSamples(t)] += static_cast<float>(std::sqrt(std::sin(std::numbers::pi * p)) * n.Range(0.4, 1.0));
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
    const double shape = std::sin(std::numbers::pi * std::pow(p, 0.7));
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

// The higher voice set: women and the young speak about an octave up with a shorter tract.
Utterance Higher(Utterance u) {
  u.pitch *= 1.85;
  u.size = 1.17;
  u.breath += 0.05;
  return u;
}

namespace {

// The pitch contour at progress `p`, eased between its four points.
double Contour(const std::array<double, 4>& c, double p) {
  const double x = std::clamp(p, 0.0, 1.0) * 3;
  const int k = std::min(2, static_cast<int>(x));
  return c[k] + (c[k + 1] - c[k]) * (0.5 - 0.5 * std::cos(std::numbers::pi * (x - k)));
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

}  // namespace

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

}  // namespace sound_synth
