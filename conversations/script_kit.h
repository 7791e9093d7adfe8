// The small vocabulary conversation scripts are written in: which page is up, saying a page,
// one-shot effects, the lead-in and moving on.
#pragma once

#include <string>

#include "conversations/speech.h"
#include "shell/game.h"
#include "shell/text.h"

// True on the frames page `page` of stage `stage` shows its lines.
inline bool OnPage(const Game& g, int stage, int page) {
  return g.negStage == stage && g.promoPage == page && g.promoTim > 0;
}
// True on the first text frame after the last page of a stage: time to move on.
inline bool PastPage(const Game& g, int stage, int lastPage) {
  return g.negStage == stage && g.promoPage > lastPage && g.promoTim > 0;
}
// Puts the camera on the speaker before the first line shows.
inline void LeadIn(Game& g) {
  if (g.negStage == 0 && g.promoPage == 1 && g.promoTim <= 0 && g.promoActor[2] > 0) g.promoFoc = g.promoActor[2];
}
// True once per page: the page's effects run on this frame only.
inline bool Once(Game& g) {
  if (g.promoReact >= g.promoPage) return false;
  g.promoReact = g.promoPage;
  return true;
}
// Player `who` says one page to `to`. The lines are written into the bubble's own, which keep
// their room from frame to frame.
inline void Say(Game& g, int who, int to, int expression, int gesture, const TextLine& a, const TextLine& b = TextLine()) {
  WriteLine(g.promoLineA, a);
  WriteLine(g.promoLineB, b);
  MakeSpeech(g, who, to, expression, gesture);
}
