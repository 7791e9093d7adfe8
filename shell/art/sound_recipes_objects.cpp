// Furniture breaking and hand-held objects knocking: what a smashed table, crate or television
// sounds like, and the sound of each kind of object landing, bouncing, striking or being taken.
#include <algorithm>

#include "shell/art/sound_recipes.h"

namespace sound_synth {

namespace {

// Splinters, shards or pieces coming down after a break: `count` small struck sounds from
// `from` to `to` Hz, thick at first and then fewer and quieter.
void Debris(Samples& s, Noise& n, int count, double from, double to, double ring, double amp) {
  for (int i = 0; i < count; ++i) {
    const double u = n.Unit();
    const double t = 0.03 + 0.6 * u * u, f = n.Range(from, to);
    Strike(s, t, {{f, ring * n.Range(0.6, 1.4), 1}, {f * 2.3, ring * 0.5, 0.4}}, amp * n.Range(0.3, 1) * (1 - 0.7 * u));
  }
}

}  // namespace

// Furniture breaking, by what it is made of: 1 wood splitting, 2 cardboard crushed, 3 plastic
// cracking, 4 a machine caving in, 5 a set's tube bursting, 6 metal buckling.
void SynthBreak(Samples& s, Noise& n, const AssetEntry& e) {
  switch (std::clamp(e.param[kParamVariant], 1, 6)) {
    case 1:  // the crack of the grain, the boards knocking apart
      Burst(s, n, 0, Band::Pass, 1800, 0.9, 0.0003, 0.012, 1);
      Thump(s, 0, 120, 60, 0.03, 0.12, 0.9);
      Creak(s, n, 0.01, 0.12, 180, 60, {520, 1300, 2400}, 0.5);
      for (double t : {0.09, 0.2, 0.31}) {
        Strike(s, t, {{n.Range(300, 450), 0.05, 1}, {n.Range(900, 1200), 0.03, 0.5}}, n.Range(0.3, 0.6));
      }
      Debris(s, n, 10, 1500, 3500, 0.015, 0.25);
      break;
    case 2:  // a box folding in: a dull crumple and the sides tearing
      Thump(s, 0, 90, 55, 0.03, 0.08, 0.8);
      for (int i = 0; i < 14; ++i) Burst(s, n, n.Range(0, 0.3), Band::Pass, n.Range(700, 2500), 1.2, 0.002, 0.02, n.Range(0.2, 0.6));
      Burst(s, n, 0.08, Band::High, 3000, 0.7, 0.04, 0.1, 0.3);
      break;
    case 3:  // a hard shell snapping, the pieces clattering hollow
      Burst(s, n, 0, Band::Pass, 2800, 1.0, 0.0002, 0.008, 1);
      Strike(s, 0, {{700, 0.04, 1}, {1650, 0.03, 0.6}, {2900, 0.02, 0.4}}, 0.7);
      Thump(s, 0, 140, 80, 0.02, 0.06, 0.6);
      Debris(s, n, 8, 900, 2200, 0.025, 0.35);
      break;
    case 4:  // panels and works of a machine caving in: a crash, glass and a long rattle
      Thump(s, 0, 80, 40, 0.05, 0.25, 1);
      Strike(s, 0, {{210, 0.4, 1}, {210 * 2.4, 0.3, 0.7}, {210 * 3.9, 0.25, 0.5}, {210 * 6.1, 0.15, 0.3}}, 0.7);
      Burst(s, n, 0, Band::High, 2500, 0.7, 0.0005, 0.05, 0.5);
      Debris(s, n, 14, 2500, 6500, 0.03, 0.3);
      Debris(s, n, 8, 600, 1400, 0.06, 0.3);
      break;
    case 5:  // the tube's pop, its glass showering and a dying crackle
      Thump(s, 0, 180, 50, 0.01, 0.05, 1);
      Burst(s, n, 0, Band::High, 3000, 0.7, 0.0003, 0.05, 0.9);
      Debris(s, n, 24, 3000, 7500, 0.04, 0.35);
      for (int i = 0; i < 20; ++i) Burst(s, n, n.Range(0.05, 0.5), Band::High, n.Range(3000, 6000), 0.7, 0, 0.002, n.Range(0.1, 0.3));
      Buzz(s, 0.02, 0.25, 120, 0.3, 1500, 0.12);
      break;
    default:  // a frame bending and its joints giving
      Strike(s, 0, {{330, 0.3, 1}, {330 * 2.6, 0.2, 0.6}, {330 * 4.1, 0.15, 0.4}, {330 * 5.8, 0.1, 0.3}}, 0.9);
      Thump(s, 0, 100, 50, 0.03, 0.1, 0.6);
      Creak(s, n, 0.04, 0.3, 40, 15, {240, 610, 1500}, 0.6);
      Debris(s, n, 5, 1200, 2800, 0.05, 0.2);
      break;
  }
}

// Hand-held objects landing, bouncing or striking, by kind: 1 a ball, 2 a bag of coins, 3 a
// blade, 4 a book, 5 a bottle, 6 a cane or broom, 7 a steel chair, 8 food, 9 a guitar, 10 a
// gun or gadget, 11 a hammer or dumbbell, 12 a microphone, 13 paper, 14 a phone, 15 a
// syringe, 16 a racket, 17 a plank or bat.
void SynthKnock(Samples& s, Noise& n, const AssetEntry& e) {
  switch (std::clamp(e.param[kParamVariant], 1, 17)) {
    case 1:  // rubber slapping the floor and the air in the ball thumping
      Burst(s, n, 0, Band::Pass, 1400, 1.0, 0.0005, 0.006, 0.7);
      Thump(s, 0, 190, 120, 0.015, 0.05, 1);
      break;
    case 2:  // the sack's thud and the coins inside jingling
      Thump(s, 0, 110, 60, 0.03, 0.06, 0.8);
      Burst(s, n, 0, Band::Low, 700, 0.7, 0, 0.03, 0.5);
      for (int i = 0; i < 12; ++i) {
        const double f = n.Range(3500, 6500);
        Strike(s, n.Range(0, 0.15), {{f, 0.04, 1}, {f * 1.5, 0.02, 0.4}}, n.Range(0.15, 0.35));
      }
      break;
    case 3:  // a ring of thin steel
      Strike(s, 0, {{2600, 0.25, 1}, {2600 * 2.7, 0.12, 0.5}, {2600 * 4.2, 0.06, 0.3}}, 0.8);
      Burst(s, n, 0, Band::High, 5000, 0.7, 0, 0.004, 0.5);
      break;
    case 4:  // a flat slap of covers and pages
      Burst(s, n, 0, Band::Pass, 900, 0.9, 0.0005, 0.012, 1);
      Thump(s, 0, 130, 80, 0.02, 0.04, 0.6);
      Burst(s, n, 0.01, Band::High, 3500, 0.7, 0.005, 0.04, 0.25);
      break;
    case 5:  // glass clinking without breaking
      Strike(s, 0, {{1900, 0.12, 1}, {1900 * 2.45, 0.08, 0.6}, {1900 * 4.1, 0.05, 0.3}}, 0.8);
      Strike(s, 0.07, {{1950, 0.08, 1}, {1950 * 2.45, 0.05, 0.5}}, 0.35);
      break;
    case 6:  // a thin stick's tock
      Strike(s, 0, {{780, 0.035, 1}, {2100, 0.02, 0.5}, {3400, 0.012, 0.3}}, 1);
      Burst(s, n, 0, Band::Pass, 3000, 1.0, 0, 0.003, 0.4);
      break;
    case 7:  // a folded steel chair clattering down, bouncing once on its legs
      Strike(s, 0, {{520, 0.22, 1}, {520 * 2.3, 0.16, 0.7}, {520 * 3.7, 0.12, 0.5}, {520 * 5.4, 0.08, 0.3}}, 1);
      Burst(s, n, 0, Band::Pass, 2500, 1.0, 0, 0.006, 0.5);
      Strike(s, 0.09, {{610, 0.15, 1}, {610 * 2.3, 0.1, 0.6}, {610 * 3.7, 0.08, 0.4}}, 0.5);
      Thump(s, 0, 120, 70, 0.02, 0.05, 0.5);
      break;
    case 8:  // something soft and wet landing
      Burst(s, n, 0, Band::Low, 900, 0.8, 0.002, 0.04, 1);
      Thump(s, 0, 90, 60, 0.02, 0.05, 0.6);
      Drip(s, 0.02, 500, 0.25);
      break;
    case 9:  // the hollow body booming and the strings sounding with it
      Thump(s, 0, 150, 95, 0.03, 0.12, 1);
      Strike(s, 0, {{240, 0.15, 1}, {480, 0.1, 0.5}}, 0.5);
      for (double f : {82.4, 110.0, 146.8}) Pluck(s, n, 0.005, f, 0.8, 0.7, 0.3, 0.25);
      break;
    case 10:  // a dense metal and plastic clack
      Strike(s, 0, {{1300, 0.05, 1}, {1300 * 2.2, 0.03, 0.6}, {1300 * 3.6, 0.02, 0.3}}, 0.9);
      Burst(s, n, 0, Band::Pass, 2200, 1.0, 0.0002, 0.006, 0.7);
      Thump(s, 0, 160, 100, 0.01, 0.03, 0.4);
      break;
    case 11:  // a heavy iron clunk
      Thump(s, 0, 100, 55, 0.03, 0.09, 1);
      Strike(s, 0, {{380, 0.12, 1}, {380 * 2.5, 0.08, 0.5}, {380 * 4.3, 0.05, 0.3}}, 0.6);
      Burst(s, n, 0, Band::Low, 600, 0.7, 0, 0.03, 0.5);
      break;
    case 12:  // the grille's knock and the line crackling
      Strike(s, 0, {{900, 0.05, 1}, {2300, 0.03, 0.5}}, 0.7);
      Thump(s, 0, 140, 90, 0.02, 0.05, 0.6);
      for (int i = 0; i < 6; ++i) Burst(s, n, n.Range(0.01, 0.15), Band::High, 4000, 0.7, 0, 0.002, n.Range(0.1, 0.3));
      break;
    case 13:  // paper flapping down
      Burst(s, n, 0, Band::High, 2500, 0.7, 0.01, 0.05, 1);
      Burst(s, n, 0.03, Band::Pass, 1800, 1.0, 0.005, 0.03, 0.6);
      break;
    case 14:  // a plastic handset's clack and the bell inside answering
      Strike(s, 0, {{1100, 0.04, 1}, {2500, 0.025, 0.5}}, 0.8);
      Burst(s, n, 0, Band::Pass, 2800, 1.0, 0, 0.004, 0.5);
      Strike(s, 0.005, {{2900, 0.2, 1}, {2900 * 1.52, 0.12, 0.5}}, 0.2);
      break;
    case 15:  // a little plastic tick
      Strike(s, 0, {{3200, 0.02, 1}, {5100, 0.012, 0.5}}, 0.8);
      Burst(s, n, 0, Band::High, 5000, 0.7, 0, 0.002, 0.4);
      break;
    case 16:  // the frame's knock and the strings twanging
      Strike(s, 0, {{620, 0.06, 1}, {1500, 0.03, 0.4}}, 0.7);
      Glide(s, 0, 0.12, 700, 520, 0.002, 0.08, 0.4);
      Burst(s, n, 0, Band::Pass, 1800, 1.2, 0, 0.005, 0.4);
      break;
    default:  // a solid length of wood knocking
      Strike(s, 0, {{330, 0.07, 1}, {900, 0.04, 0.6}, {1650, 0.025, 0.35}}, 1);
      Thump(s, 0, 130, 80, 0.02, 0.06, 0.6);
      Burst(s, n, 0, Band::Pass, 2000, 1.0, 0, 0.004, 0.4);
      break;
  }
}

}  // namespace sound_synth
