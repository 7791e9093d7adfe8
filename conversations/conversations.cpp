#include "conversations/conversations.h"

#include <algorithm>

#include "shell/display_objects.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/screens.h"

namespace {

constexpr int kArrest = 310, kRelease = 316;
constexpr int kArrestOrRelease = 99;


}  // namespace

// Stands in until the conversations are built: the hidden bubble and, in a scene, the speaker.
void LoadSpeechBubble(Game& g) {
  g.gSpeech = AddSprite(g, "SpeechBubble");
  SetVisible(g, g.gSpeech, false);
  if (g.screen != kScreenGame) return;
  g.gTanoy = AddSprite(g, "Tanoy");
  SetVisible(g, g.gTanoy, false);
}

// Stands in until the conversations are built: starts `promo`, spoken by `slot` to `other`.
void TriggerPromo(Game& g, int slot, int other, int promo) {
  g.matchPromo = promo;
  g.promoPage = 1;
  g.promoTim = 0;
  g.promoActor[1] = ScenePlayer(g, other) ? other : 0;
  g.promoActor[2] = ScenePlayer(g, slot) ? slot : 0;
  g.promoFoc = g.promoActor[2];
  // Whoever speaks to the user is the one the user last dealt with.
  if (g.promoFoc > 0 && g.promoActor[1] > 0 && g.promoActor[1] == g.matchPlayer) g.negChar = g.pChar[g.promoFoc];
}

// Stands in until the conversations are built: the conversation ends at once, and a warden's
// arrest or release ends the scene with it.
void ManagePromos(Game& g) {
  if (g.matchPromo == 0) return;
  if (g.matchPromo == kArrest) {
    g.negTopic = g.gamWarrant;
    g.go = kArrestOrRelease;
  } else if (g.matchPromo == kRelease) {
    g.go = kArrestOrRelease;
  }
  g.matchPromo = 0;
  g.promoFoc = 0;
  g.promoActor = {};
}

int FindActor(Game& g, int p) {
  if (g.matchPromo <= 0 || p <= 0) return 0;
  if (g.promoActor[1] == p) return 1;
  if (g.promoActor[2] == p) return 2;
  return 0;
}

// Until the conversation engine keeps its memory of what was said lately: the pending conversation is set, without the
// conversation engine's memory of what was said lately.
void RiskPromo(Game& g, int chr, int promo, int variable, int chance) {
  if (chr < 1 || chr > kMaxChars) return;
  if (chance > 0 && Rnd(g, 0, chance) != 0) return;
  if (g.charPromo[chr] != 0) return;
  if (g.matchPromo > 0) {
    for (int a = 1; a <= 2; ++a) {
      if (ScenePlayer(g, g.promoActor[a]) && g.pChar[g.promoActor[a]] == chr) return;
    }
  }
  g.charPromo[chr] = promo;
  g.charPromoVariable[chr] = variable;
}
