// The scripts of the conversations written so far, by number. A number with no entry here has
// nothing to say, and the engine ends it on its first frame.
#include "career/court_hearings.h"
#include "characters/relationships.h"
#include "conversations/conversations.h"
#include "conversations/inmate_scripts.h"
#include "conversations/mission_scripts.h"
#include "conversations/script_kit.h"
#include "conversations/warden_scripts.h"
#include "shell/game.h"

namespace {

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
    case 0: return CourtScripts;
    case 163: return DoubtfulCompany;
    default: break;
  }
  if (promo >= 300 && promo <= 399) return WardenScriptFor(promo);
  if (promo >= 101 && promo <= 199) return InmateScriptFor(promo);
  return MissionScriptFor(promo);
}
