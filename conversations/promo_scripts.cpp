// The scripts of the conversations written so far, by number. A number with no entry here has
// nothing to say, and the engine ends it on its first frame.
#include "career/crime_words.h"
#include "characters/relationships.h"
#include "conversations/conversations.h"
#include "conversations/script_kit.h"
#include "shell/game.h"

namespace {

constexpr int kArrestOrRelease = 99;  // `go`: the scene ends for the court or for release

// The arrest: the warden reads out the charge and the user is taken away.
void Arrest(Game& g) {
  const int warden = g.promoActor[2], user = g.promoActor[1];
  LeadIn(g);
  if (OnPage(g, 0, 1)) {
    const std::string charge = ChargeWords(g, g.gamWarrant, g.gamWarrantVariable);
    Say(g, warden, user, 1, 0, "Hands where I can see them, " + g.promoName[1] + ".",
        charge.empty() ? "You're coming with me." : "You're nicked for " + charge + ".");
  }
  if (PastPage(g, 0, 1)) {
    g.negTopic = g.gamWarrant;
    g.negChar = g.promoChar[2] > 0 ? g.promoChar[2] : g.negChar;
    g.go = kArrestOrRelease;
    g.matchPromo = 0;
  }
}

// The release: the warden sends the user home.
void Release(Game& g) {
  const int warden = g.promoActor[2], user = g.promoActor[1];
  LeadIn(g);
  if (OnPage(g, 0, 1)) Say(g, warden, user, 3, 0, "Pack your toothbrush, " + g.promoName[1] + ".", "You're going home.");
  if (PastPage(g, 0, 1)) {
    g.go = kArrestOrRelease;
    g.matchPromo = 0;
  }
}

// A friend of the user's asks why the user keeps company with someone the friend cannot stand.
void DoubtfulCompany(Game& g) {
  const int speaker = g.promoActor[2], user = g.promoActor[1];
  const std::string& who = g.promoName[3].empty() ? std::string("that lot") : g.promoName[3];
  g.optionA = "They're alright, actually.";
  g.optionB = "Friends? Not likely.";
  LeadIn(g);
  if (g.negStage == 0 && g.promoPage == 1 && g.promoTim == 0) DisplayPhoto(g, g.promoChar[3]);
  if (OnPage(g, 0, 1)) Say(g, speaker, user, 2, 0, "Word is you're pally with " + who + ".", "Is that right?");
  if (OnPage(g, 0, 2)) Say(g, speaker, user, 1, 0, "Because I wouldn't trust " + who, "with a plastic spoon.");
  if (PastPage(g, 0, 2)) NextStage(g, 1);
  if (g.negStage != 2) return;
  if (g.negVerdict > 0) {
    if (OnPage(g, 2, 1)) {
      Say(g, speaker, user, 1, 0, "Your funeral.", "Don't come crying to me.");
      if (Once(g)) ChangeRelationship(g, g.promoChar[2], g.promoChar[1], 0);
    }
  } else if (OnPage(g, 2, 1)) {
    Say(g, speaker, user, 3, 0, "Good. Keep it that way.");
  }
  if (PastPage(g, 2, 1)) g.matchPromo = 0;
}

}  // namespace

PromoScript PromoScriptFor(int promo) {
  switch (promo) {
    case 163: return DoubtfulCompany;
    case 310: return Arrest;
    case 316: return Release;
    default: return nullptr;
  }
}
