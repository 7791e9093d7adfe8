// Inmates trading with the user: cures for a price, objects asked for, demanded or snatched,
// new cell mates, a beaten opponent, a block's claim on the user's money, and clothes.
#include <algorithm>
#include <cmath>
#include <string>

#include "characters/costume.h"
#include "characters/figure_renderer.h"
#include "characters/garment_colours.h"
#include "characters/skin_and_shape.h"
#include "conversations/inmate_kit.h"
#include "conversations/inmate_scripts.h"
#include "shell/helpers.h"
#include "shell/text.h"

namespace {

// Expression values for Speak, 1 to 3. Each script chooses one per page, so the same speaker can
// change face between its offer and its reply.
constexpr int kHostile = 1, kNeutral = 2, kFriendly = 3;

std::string Dollars(int n) { return "$" + DisplayFigure(n); }
// True on the opening tick of page 1 only. Scripts run again on every frame, so a random price
// drawn outside this test would change between the offer, the option and the payment; negPayOff
// carries the one draw through all three.
bool PriceFrame(const Game& g) { return g.negStage == 0 && g.promoPage == 1 && g.promoTim == 0; }

// Painkillers for the user in a bad way.
void Painkillers(Game& g) {
  LeadIn(g);
  // The draw is counted in tens, so 15 means $150, and the balance caps it: with $90 to hand the
  // same draw costs $90.
  if (PriceFrame(g)) g.negPayOff = std::min(Rnd(g, 2, 20) * 10, Balance(g));
  // Built from negPayOff afresh each frame, and after the price is set, so the pages and the
  // option quote the amount that Pay takes.
  const std::string sum = Dollars(g.negPayOff);
  if (OnPage(g, 0, 1)) Speak(g, kHostile, 0, {"You look like death, ", g.promoName[1], "."}, "Warmed up.");
  if (OnPage(g, 0, 2)) Speak(g, kFriendly, 0, "I've got pills for that.", {sum, " and the pain goes away."});
  ChoiceAfter(g, 2, {"Pills, for ", sum, "."}, "I'll sleep it off.");
  if (Replying(g, 1)) {
    Speak(g, kFriendly, 0, "Down the hatch.", "Better already, eh?");
    // Speak has to run for as long as the reply shows, while the effects must land a single time;
    // Once separates the two. Anything that adds or subtracts belongs inside it.
    if (Once(g)) {
      Relate(g, SpeakerChar(g), UserChar(g), 1);
      Mended(g);
      Reputation(g, -1);
      Intelligence(g, -1);
      Pay(g, g.negPayOff);
    }
  }
  if (Replying(g, -1)) {
    Speak(g, kHostile, 0, "Suffer, then.", "See if I care.");
    if (Once(g)) {
      // Turning down the pills earns a point of reputation, where taking them costs one.
      Reputation(g, 1);
      Relate(g, SpeakerChar(g), UserChar(g), -1);
    }
  }
  Ended(g, 2, 1);
}

// A back-room doctor offers to mend the user's injury.
void Surgery(Game& g) {
  LeadIn(g);
  if (PriceFrame(g)) {
    // At least a hundred, whatever the user has: the treatment may leave the user in debt.
    g.negPayOff = std::max(TruncInt(g.gamBank * RandomDecimal(g, 0.1, 0.5)), 100);
  }
  const std::string sum = Dollars(g.negPayOff);
  if (OnPage(g, 0, 1)) Speak(g, kFriendly, 481, {"I was a doctor once, ", g.promoName[1], "."}, "Let me fix that for you.");
  if (OnPage(g, 0, 2)) Speak(g, kFriendly, 3, {"Call it ", sum, "."}, "Cheaper than the infirmary.");
  ChoiceAfter(g, 2, {"Fix me for ", sum, "."}, "It'll mend itself.");
  if (Replying(g, 1)) {
    Speak(g, kFriendly, 481, "Good as new.", "Don't ask where I trained.");
    if (Once(g)) {
      Relate(g, SpeakerChar(g), UserChar(g), 1);
      Mended(g);
      Reputation(g, -1);
      Pay(g, g.negPayOff);
    }
  }
  if (Replying(g, -1)) {
    Speak(g, kHostile, 0, "Limp about, then.", "Your loss.");
    if (Once(g)) {
      // Unlike a refusal in Painkillers, a refusal here lowers reputation, so both answers cost a
      // point and only the relationship differs.
      Reputation(g, -1);
      Relate(g, SpeakerChar(g), UserChar(g), -1);
    }
  }
  Ended(g, 2, 1);
}

// The speaker asks for, or demands, the object the user holds.
void WantIt(Game& g) {
  // Promo 143 is the request; 144, the other number sent here, is the demand. The flag picks the
  // wording, the effects and what happens after the last page.
  const bool polite = g.matchPromo == 143;
  // The stock number is read at the top of the frame because the lines, the options and both Fetch
  // calls need it, before HandOver has had a chance to run.
  const int stock = TopicStock(g);
  const std::string thing = ObjectName(g, stock);
  LeadIn(g);
  if (OnPage(g, 0, 1)) {
    if (polite) Speak(g, kFriendly, -8, {"Could I have that ", thing, ","}, {g.promoName[1], "? I need one."});
    else Speak(g, kHostile, -8, {"Hand over the ", thing, ","}, {g.promoName[1], "."});
  }
  ChoiceAfter(g, 1, polite ? TextLine{"Have the ", thing, "."} : TextLine{"Take the ", thing, "."},
              polite ? TextLine{"Get your own ", thing, "."} : TextLine{"Not my ", thing, "."});
  if (SaidYes(g)) HandOver(g);
  if (Replying(g, 1)) {
    if (polite) Speak(g, kFriendly, 0, {"Cheers, ", g.promoName[1], "."}, {"I owe you for the ", thing, "."});
    else Speak(g, kHostile, 0, "Good dog.", "Fetch me something else tomorrow.");
    if (Once(g)) {
      // A gift on request gains a point of reputation and a friend for 250 of mind. Giving in to a
      // demand loses a point and 1000 of mind, and leaves the relationship as it was.
      if (polite) {
        Reputation(g, 1);
        Relate(g, SpeakerChar(g), UserChar(g), 1);
        Mind(g, -250);
      } else {
        Reputation(g, -1);
        Mind(g, -1000);
      }
    }
    // Fetch and Calm stand outside Once, so they are called again whenever this reply is still
    // showing; only the counted effects above are limited to one go.
    Fetch(g, stock);
    Calm(g);
  }
  if (Replying(g, -1)) {
    if (polite) Speak(g, kHostile, 0, "Fine. Be like that.", "I'll remember it.");
    else Speak(g, kHostile, -8, "Then I'll take it", "off your body.");
    Hostile(g);
    if (Once(g)) {
      // Standing up to a demand raises reputation by one, while snubbing a polite request lowers
      // it by one. Either refusal sours the relationship.
      Reputation(g, polite ? -1 : 1);
      Relate(g, SpeakerChar(g), UserChar(g), -1);
    }
  }
  // After a demand the speaker goes for the object whichever answer was given. Ended must stay the
  // left operand: with !polite first, a polite conversation would skip the call and not be closed.
  if (Ended(g, 2, 1) && !polite) Fetch(g, stock);
}

// The speaker gloats over the object it snatched.
void Gloat(Game& g) {
  LeadIn(g);
  if (OnPage(g, 0, 1)) {
    Speak(g, kHostile, -16, {"Nice ", ObjectName(g, TopicStock(g)), ". Mine now,"}, {g.promoName[1], "."});
    if (Once(g)) {
      Reputation(g, -1);
      Relate(g, SpeakerChar(g), UserChar(g), -1);
      Mind(g, -250);
    }
  }
  // There is no question to answer, so the conversation ends in stage 0, after its single page.
  Ended(g, 0, 1);
}

// A new cell mate says hello, warmly or not.
void CellMate(Game& g) {
  const bool warm = g.matchPromo == 146;
  LeadIn(g);
  if (OnPage(g, 0, 1)) Speak(g, warm ? kFriendly : kNeutral, 0, {"Name's ", g.charName[SpeakerChar(g)], "."}, "Looks like we're sharing.");
  if (OnPage(g, 0, 2)) {
    if (warm) Speak(g, kFriendly, 0, {"Let's get along, ", g.promoName[1], "."}, "Time goes quicker with a friend.");
    else Speak(g, kHostile, -16, {"Top bunk's mine, ", g.promoName[1], "."}, "Touch my stuff and you're dead.");
  }
  // No Once wraps these effects: AtFifty is given the stage and page itself and must pick out one
  // moment of page 2, or the mind change would add up.
  if (AtFifty(g, 0, 2)) {
    Relate(g, SpeakerChar(g), UserChar(g), warm ? 1 : -1);
    Mind(g, warm ? 250 : -250);
  }
  Ended(g, 0, 2);
}

// A beaten opponent calls it quits.
void Concede(Game& g) {
  LeadIn(g);
  if (OnPage(g, 0, 1)) {
    Speak(g, kFriendly, -4, {"Alright, ", g.promoName[1], ", you win."}, "Let's call it square.");
    Calm(g);
  }
  if (AtFifty(g, 0, 1)) {
    Reputation(g, 1);
    // Zero lies between the 1 of a friend and the -1 of an enemy, so conceding settles the quarrel
    // without making a friend.
    Relate(g, SpeakerChar(g), UserChar(g), 0);
    Mind(g, 250);
  }
  Ended(g, 0, 1);
}

// Every inmate whose home is `block` regards the user as `value`, both ways.
void BlockRelates(Game& g, int block, int value) {
  // Characters count from 1. The kCharRows bound holds the index below that limit even if no_chars
  // is larger.
  for (int c = 1; c <= g.no_chars && c < kCharRows; ++c)
    if (g.charRole[c] == kRoleInmate && g.charHome[c] == block) Relate(g, c, UserChar(g), value);
}

// A block mate asks the user's money for their own block.
void ForTheBlock(Game& g) {
  const std::string_view block = BlockName(g, g.charHome[UserChar(g)]);
  LeadIn(g);
  if (OnPage(g, 0, 1)) Speak(g, kFriendly, 481, {"You do ", block, " proud,"}, {g.promoName[1], "."});
  if (OnPage(g, 0, 2)) Speak(g, kNeutral, -6, "Share the wealth with the block?", "We'd remember it.");
  ChoiceAfter(g, 2, {"It's for ", block, "."}, "My money stays mine.");
  if (Replying(g, 1)) {
    Speak(g, kFriendly, -19, {"All hail ", g.charName[UserChar(g)], ","}, {"boss of ", block, "!"});
    if (Once(g)) {
      Reputation(g, 10);
      // The whole balance goes, whatever it is; the large gains in reputation and mind are what
      // the user gets for it.
      Pay(g, Balance(g));
      Mind(g, 2500);
    }
  }
  if (Replying(g, -1)) {
    Speak(g, kHostile, -5, "The block won't forget", "this either.");
    if (Once(g)) {
      Reputation(g, -1);
      HalveMind(g);
    }
  }
  // One call serves both answers: a verdict above 0 makes the block's inmates friends, anything
  // else makes them enemies. It runs as the reply page finishes, ahead of Ended, which closes the
  // conversation.
  if (PastPage(g, 2, 1)) BlockRelates(g, g.charHome[UserChar(g)], g.negVerdict > 0 ? 1 : -1);
  Ended(g, 2, 1);
}

// An inmate of another block demands the user's money for that block.
void ForOurBlock(Game& g) {
  // Both names are from the speaker's side: ours is the speaker's block and theirs the user's. The
  // refusal option is the user's own line, which is why it names yours.
  const int ours = g.charHome[SpeakerChar(g)], theirs = g.charHome[UserChar(g)];
  const std::string_view mine = BlockName(g, ours), yours = BlockName(g, theirs);
  LeadIn(g);
  if (OnPage(g, 0, 1)) Speak(g, kNeutral, 481, {"Word in ", mine, " is you're loaded,"}, {g.promoName[1], "."});
  if (OnPage(g, 0, 2)) Speak(g, kHostile, -16, {"Time you paid ", mine, "."}, "All of it.");
  ChoiceAfter(g, 2, {"It's for ", mine, "."}, {"I'm ", yours, " to the bone."});
  if (Replying(g, 1)) {
    Speak(g, kFriendly, -8, {mine, " has a new boss:"}, {g.promoName[1], "!"});
    if (Once(g)) {
      Reputation(g, 10);
      Pay(g, Balance(g));
      Mind(g, 2500);
      // Paying wins over the speaker's block and loses the user's own. The two must be different
      // blocks, since with equal numbers the second call would undo the first.
      BlockRelates(g, ours, 1);
      BlockRelates(g, theirs, -1);
    }
  }
  if (Replying(g, -1)) {
    Speak(g, kHostile, -5, {mine, " against ", yours, ", then."}, "It's war.");
    if (Once(g)) {
      Reputation(g, -1);
      HalveMind(g);
      // Pairs each inmate of the speaker's block with each of the user's, so the work grows with
      // the square of the roster and belongs inside Once. The speaker and the user are covered too
      // when they are inmates, so no separate Relate is needed.
      for (int a = 1; a <= g.no_chars && a < kCharRows; ++a) {
        if (g.charRole[a] != kRoleInmate || g.charHome[a] != ours) continue;
        for (int b = 1; b <= g.no_chars && b < kCharRows; ++b)
          if (g.charRole[b] == kRoleInmate && g.charHome[b] == theirs) Relate(g, a, b, -1);
      }
    }
  }
  Ended(g, 2, 1);
}

// `wearer` takes on `model`'s outfit of its role's slot; head, hair and beard stay its own.
void DressLike(Game& g, int model, int wearer, int wearerPlayer) {
  // The user's role picks the slot for model and wearer alike, even when the speaker is the one
  // dressing. The clamp keeps out slot 0 and anything past the last costume: a role of 0 uses slot
  // 1.
  const int slot = std::clamp(g.charRole[UserChar(g)], 1, kCostumes - 1);
  CopyCostume(g, model, slot, wearer, slot, 0);
  // The three adjustments work on the outfit just copied, so they must follow CopyCostume and come
  // before UpdateCostume, which applies the finished costume to the player in the scene. A
  // wearerPlayer of 0 skips that last step.
  ConsistentSkin(g, wearer, 1);
  ConsistentCostumeColours(g, wearer, slot);
  ConsistentBodyShape(g, wearer, slot);
  if (wearerPlayer > 0) UpdateCostume(g, wearerPlayer, wearer, slot);
}

// Clothes: the speaker mocks the user's and offers its own look, or admires the user's.
void Clothes(Game& g) {
  const bool mock = g.matchPromo == 151;
  const std::string& full = g.charName[UserChar(g)];
  LeadIn(g);
  if (mock) {
    if (OnPage(g, 0, 1)) Speak(g, kHostile, 481, "What are you wearing,", {full, "?"});
    if (OnPage(g, 0, 2)) Speak(g, kFriendly, -16, "Dress like me.", "Then people might talk to you.");
  } else if (OnPage(g, 0, 1)) {
    Speak(g, kFriendly, 481, {"Sharp threads, ", full, "."}, "Mind if I wear the same?");
  }
  // The mocking version has two opening pages and the admiring one has one; ChoiceAfter must get
  // the matching number, or the question would come at the wrong page.
  const int last = mock ? 2 : 1;
  ChoiceAfter(g, last, mock ? "Fine, I'll dress like you." : "Go on, copy me.", mock ? "You look worse." : "Get your own look.");
  if (Replying(g, 1)) {
    if (mock) Speak(g, kFriendly, 481, "Now you look like somebody.", "You're welcome.");
    else Speak(g, kFriendly, -17, "Twins!", "Nobody will tell us apart.");
    if (Once(g)) {
      // The wearer is passed twice, as a character and as a player, and the two must belong
      // together: User goes with UserChar, Speaker with SpeakerChar.
      if (mock) DressLike(g, SpeakerChar(g), UserChar(g), User(g));
      else DressLike(g, UserChar(g), SpeakerChar(g), Speaker(g));
      Relate(g, SpeakerChar(g), UserChar(g), 1);
      Mind(g, 250);
      Reputation(g, 1);
    }
  }
  if (Replying(g, -1)) {
    if (mock) Speak(g, kHostile, 0, "Says the face like", "a dropped pie.");
    else Speak(g, kHostile, 0, "Too good for me, are you?", "We'll see.");
    if (Once(g)) {
      Reputation(g, -1);
      Relate(g, SpeakerChar(g), UserChar(g), -1);
      Mind(g, -250);
    }
  }
  Ended(g, 2, 1);
}

}  // namespace

// Paired numbers share a script that reads matchPromo again to tell them apart, so renumbering
// here also means changing the tests for 143, 146 and 151. Other numbers give nullptr, which the
// caller has to check before calling.
PromoScript TradeScriptFor(int promo) {
  switch (promo) {
    case 141: return Painkillers;
    case 142: return Surgery;
    case 143:
    case 144: return WantIt;
    case 145: return Gloat;
    case 146:
    case 147: return CellMate;
    case 148: return Concede;
    case 149: return ForTheBlock;
    case 150: return ForOurBlock;
    case 151:
    case 152: return Clothes;
    default: return nullptr;
  }
}
