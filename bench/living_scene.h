// The busiest scene as a player meets it: every player driven by the computer, the user's own
// character too, objects strewn among the crowd, some of them burning, objects thrown now and
// then, and a conversation up most of the time. Where the stirred scene (scene_stir.h) holds the
// scene still to compare renderers frame by frame, this one lets it live.
#pragma once

#include "animation/animation_step.h"
#include "conversations/conversations.h"
#include "objects/object_tables.h"
#include "objects/scene_objects.h"
#include "objects/scene_weapons.h"
#include "shell/game.h"

struct LivingScene {
  bool started = false;
  long long frames = 0;
  long long conversing = 0;  // frames with a conversation up
  long long burning = 0;     // frames with an object on fire
  long long thrown = 0;      // throws started
  long long quietSince = 0;  // the frame the last conversation ended
};

constexpr int kLivingObjects = 12;
constexpr int kLivingFires = 2;        // objects kept burning
constexpr int kThrowEvery = 40;        // frames between throws
constexpr int kConversationPromo = 163;  // a conversation an inmate opens with the user
constexpr int kConversationGap = 150;  // frames between one conversation's end and the next

// Hands every player to the computer and strews burnable objects across the view.
inline void StartLiving(Game& g, LivingScene& s) {
  s.started = true;
  for (int p = 1; p <= g.no_plays; ++p) g.pControl[p] = 0;
  // The user's character, driven by the computer as the rest, stays: the hall's doors are shut.
  g.no_doors = 0;
  static constexpr int kTypes[] = {kWeapBook, kWeapBroom, kWeapPlank, kWeapToiletPaper, kWeapGuitar, kWeapCane};
  const double left = -g.camX + 100, ground = (g.arenaHorizon + g.arenaHeight) / 2;
  for (int i = 0; i < kLivingObjects; ++i) {
    const double y = ground + (i % 3 - 1) * 30;
    CreateWeapon(g, kTypes[i % 6], 0, left + i * 60, y - 150, y, i % 2 == 0 ? 1 : -1);
  }
}

// One frame's life, before the frame runs: fires kept going, a throw every few frames and a
// conversation started again a while after the last one ended.
inline void Live(Game& g, LivingScene& s) {
  if (!s.started || g.no_plays <= 0) return;
  ++s.frames;
  int fires = 0;
  for (int w = 1; w <= g.no_weaps && w <= kMaxWeapons; ++w) fires += g.weapFire[w] > 0 ? 1 : 0;
  for (int w = 1; w <= g.no_weaps && w <= kMaxWeapons && fires < kLivingFires; ++w) {
    if (g.weapFire[w] > 0 || g.weapFlammable[g.weapType[w]] <= 0) continue;
    IgniteWeapon(g, w);
    fires += g.weapFire[w] > 0 ? 1 : 0;
  }
  s.burning += fires > 0 ? 1 : 0;
  if (s.frames % kThrowEvery == 0) {
    for (int p = 1 + static_cast<int>(s.frames / kThrowEvery) % g.no_plays, n = 0; n < g.no_plays; ++n, p = p % g.no_plays + 1) {
      if (SceneWeapon(g, g.pHolding[p]) == 0 || g.pAnim[p] != kAnimIdle || g.pGrappling[p] != 0) continue;
      ChangeAnim(g, p, kAnimThrow);
      ++s.thrown;
      break;
    }
  }
  if (g.matchPromo != 0) {
    ++s.conversing;
    s.quietSince = s.frames;
    // The user's answer to a choice, as a player gives it after reading it.
    if (g.negStage == 1 && g.promoTim > 40) g.negVerdict = 1;
  } else if (s.frames - s.quietSince > kConversationGap) {
    int user = 0, speaker = 0;
    for (int p = 1; p <= g.no_plays; ++p) {
      if (g.pChar[p] == g.gamChar) user = p;
      else if (speaker == 0 && g.pDead[p] == 0 && g.pGrappling[p] == 0 && g.charRole[g.pChar[p]] == kRoleInmate) speaker = p;
    }
    if (user > 0 && speaker > 0) {
      g.pX[speaker] = g.pX[user] + 120;
      TriggerPromo(g, speaker, user, kConversationPromo);
    }
    s.quietSince = s.frames;
  }
}
