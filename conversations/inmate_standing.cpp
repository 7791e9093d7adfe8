// Inmates on belonging and standing: gangs recruiting, deserted, thrown out, allied or taking
// their cut; money demanded, borrowed or sold for; beds, seats and cells; crimes and pastimes.
#include <cmath>
#include <string>

#include "animation/animation_step.h"
#include "characters/figure_renderer.h"
#include "characters/gang_looks.h"
#include "characters/garment_colours.h"
#include "characters/uniforms.h"
#include "animation/career_calls.h"
#include "conversations/inmate_kit.h"
#include "conversations/inmate_scripts.h"
#include "players/status.h"
#include "shell/helpers.h"
#include "shell/text.h"

namespace {

// The mood each Speak call gives the speaker, passed ahead of the gesture number.
constexpr int kHostile = 1, kNeutral = 2, kFriendly = 3;
constexpr int kCrimeInsubordination = 1, kCrimeConspiracy = 2;
constexpr int kPrayerOver = 1000;
// Script number that GangObjection queues and StandingScriptFor answers with Expelled.
constexpr int kExpulsion = 130;

// A gang of 0 means none, which is also what JoinGang is given to take somebody out.
int SpeakerGang(const Game& g) { return g.charGang[SpeakerChar(g)]; }
int UserGang(const Game& g) { return g.charGang[UserChar(g)]; }
std::string Dollars(int n) { return "$" + DisplayFigure(n); }

// A protection or loan sum: a tenth to a half of the user's money in fives, at least $10. It is
// asked whatever the user has, so paying it may leave the user in debt.
void DrawShare(Game& g) {
  // Scripts run again on every frame, so the draw is held to the opening frame of page 1. Drawing
  // later would change the sum between the demand, the yes label and the payment.
  if (g.negStage != 0 || g.promoPage != 1 || g.promoTim != 0) return;
  // From $1000 this gives $100 to $500. From $5 the share is at most $2 before rounding, and from
  // a debt it is negative; both end at the $10 minimum.
  const int p = static_cast<int>(RoundOff(TruncInt(g.gamBank * RandomDecimal(g, 0.1, 0.5)), 5));
  g.negPayOff = std::max(p, 10);
}

// How every roster member of `gang` regards the user, one way.
void GangViewOfUser(Game& g, int gang, int value) {
  // Bounded by the roster and by the size of the character tables. Only the members' side is
  // written, so the user's own feelings about the gang stay as they were.
  for (int c = 1; c <= g.no_chars && c < kCharRows; ++c)
    if (InGang(g, c, gang)) View(g, c, UserChar(g), value);
}

// The user stood in the speaker's cell.
void OutOfMyCell(Game& g) {
  // The first number given to OnPage and Ended is the stage: 0 is the talk before any choice and 2
  // the reply. This script has one page and no choice, and changes no standing, morale or
  // friendship itself.
  LeadIn(g);
  if (OnPage(g, 0, 1)) Speak(g, kHostile, -12, {"This is my cell, ", g.promoName[1], "."}, "Get out before they carry you out.");
  Ended(g, 0, 1);
}

// A gang wants the gangless user, or a rival gang's member.
void Recruit(Game& g) {
  // Script 110 approaches a member of another gang, 109 a user without one. Only the rival form
  // may name the user's gang in its lines.
  const bool rival = g.matchPromo == 110;
  // Looked up afresh on each call, so once the user has joined, `theirs` names the speaker's gang
  // as well. The yes reply therefore mentions neither name.
  const std::string_view mine = GangName(g, SpeakerChar(g)), theirs = GangName(g, UserChar(g));
  LeadIn(g);
  if (OnPage(g, 0, 1)) {
    if (rival) Speak(g, kHostile, -12, {theirs, ", ", g.promoName[1], "?"}, "That lot couldn't fight a cold.");
    else Speak(g, kNeutral, 0, "Nobody lasts alone in here,", {g.promoName[1], "."});
  }
  if (OnPage(g, 0, 2)) Speak(g, kFriendly, 481, {"Come and run with ", mine, "."}, "We look after our own.");
  ChoiceAfter(g, 2, {"I'm with ", mine, "."}, rival ? TextLine{"I stay with ", theirs, "."} : TextLine("I stand alone."));
  if (Replying(g, 1)) {
    Speak(g, kFriendly, 481, rival ? "Welcome to a real crew." : "Welcome aboard.", "Anyone touches you, they touch us.");
    // The reply page lasts many frames. Once lets its effects through a single time, while the
    // lines are spoken for as long as the page is up.
    if (Once(g)) {
      const int gang = SpeakerGang(g);
      JoinGang(g, UserChar(g), gang);
      // The gang goes along as the warrant's variable, so a conspiracy charge names the gang just
      // joined.
      RiskArrest(g, kCrimeConspiracy, gang, 10);
    }
  }
  if (Replying(g, -1)) {
    if (rival) Speak(g, kHostile, -8, "Then you'll go down", {"with ", theirs, "."});
    else Speak(g, kHostile, -8, "Not with us means against us.", "Sleep with one eye open.");
    Hostile(g);
    if (Once(g)) {
      if (rival) {
        const int ours = SpeakerGang(g), others = UserGang(g);
        // Refusing as a rival sets each of the speaker's members against each of the user's, one
        // way: with two in each gang, four views change. The speaker's view of the user is one of
        // them, so it needs no step of its own.
        for (int a = 1; a <= g.no_chars && a < kCharRows; ++a) {
          if (!InGang(g, a, ours)) continue;
          for (int b = 1; b <= g.no_chars && b < kCharRows; ++b)
            if (InGang(g, b, others)) View(g, a, b, -1);
        }
        Reputation(g, 1);
      } else {
        // Without a gang the user alone is hated. Staying loyal to a rival gang gains a point of
        // Reputation, while standing alone loses one.
        GangViewOfUser(g, SpeakerGang(g), -1);
        Reputation(g, -1);
      }
      Mind(g, -250);
    }
  }
  Ended(g, 2, 1);
}

// The gang objects to a recruit the user let in alone: on a draw that tests the recruit's
// stats against the user's, its members line up to throw both out.
void GangObjection(Game& g, int recruit, int gang) {
  // A 0 lets the recruit in, 1 to 4 pick the stat to compare, and 5 to 8 object whatever the
  // stats.
  const int r = Rnd(g, 0, 8);
  if (r == 0 || GangViable(g, recruit, gang) == 0) return;
  // Being weaker is what spares the recruit: 50 against the user's 70 ends here, while 70 against
  // 70 goes on to the objection.
  if (r >= 1 && r <= 4 && g.charStat[recruit][r] < g.charStat[UserChar(g)][r]) return;
  for (int c = 1; c <= g.no_chars && c < kCharRows; ++c) {
    // Members who already have something to say keep it, and neither the user nor the recruit can
    // be set to carry out its own expulsion.
    if (!InGang(g, c, gang) || c == UserChar(g) || c == recruit || g.charPromo[c] != 0) continue;
    g.charPromo[c] = kExpulsion;
    // The recruit travels as the parameter, from which Expelled gets its third character.
    g.charPromoVariable[c] = recruit;
  }
}

// An outsider asks the user to get it into the user's gang.
void LetMeIn(Game& g) {
  LeadIn(g);
  if (OnPage(g, 0, 1))
    Speak(g, kFriendly, -16, {"Put a word in with ", GangName(g, UserChar(g)), ","}, {g.promoName[1], ". I want in."});
  ChoiceAfter(g, 1, "Welcome in.", "We don't want you.");
  if (Replying(g, 1)) {
    Speak(g, kFriendly, 481, {"I won't forget it, ", g.promoName[1], "."}, "You've got my back and I've got yours.");
    if (Once(g)) {
      // The user's gang and the speaker's number are held here because the joining, the warrant
      // and the objection all need them.
      const int gang = UserGang(g), recruit = SpeakerChar(g);
      JoinGang(g, recruit, gang);
      UpdateCostume(g, Speaker(g), recruit, g.charRole[recruit]);
      RiskArrest(g, kCrimeConspiracy, gang, 10);
      // Raised before the objection is drawn, so the new point counts. With both at 70, the user
      // stands at 71 when the draw picks stat 1, and the recruit is the weaker one.
      Reputation(g, 1);
      GangObjection(g, recruit, gang);
    }
  }
  if (Replying(g, -1)) {
    Speak(g, kHostile, 0, "Your crew against mine, then.", "See who's left standing.");
    Hostile(g);
    if (Once(g)) {
      // Relate changes both sides, unlike the one-way View used when a whole gang takes offence.
      Relate(g, SpeakerChar(g), UserChar(g), -1);
      Reputation(g, -1);
      Mind(g, -250);
    }
  }
  Ended(g, 2, 1);
}

// A friend or cell mate has been moved.
void Moved(Game& g) {
  const int chr = SpeakerChar(g);
  LeadIn(g);
  if (OnPage(g, 0, 1)) {
    // The move happens before the line is spoken, because the text reads the new cell and block.
    // Without Once the speaker would be moved again on each frame and the cell in the line would
    // keep changing.
    if (Once(g)) {
      // A plain draw of block 1 to 4 and cell 1 to 12; nothing rules out landing in the old cell.
      g.charHome[chr] = Rnd(g, 1, 4);
      g.charCell[chr] = Rnd(g, 1, 12);
      ConsistentCostumeColours(g, chr, 1);
      UpdateCostume(g, Speaker(g), chr, 1);
    }
    Speak(g, kNeutral, -12, {"They've moved me, ", g.promoName[1], "."},
          {"Cell ", Dig(g.charCell[chr]), ", ", BlockName(g, g.charHome[chr]), "."});
  }
  Ended(g, 0, 1);
}

// What are you in for: the speaker despises a worse crime or scorns a lesser one.
void InFor(Game& g) {
  // In 127 the speaker's crime is the lesser one and the user's worse crime earns a point of
  // Reputation. In 128 it is the other way round and the user loses one.
  const bool lesser = g.matchPromo == 127;
  LeadIn(g);
  if (OnPage(g, 0, 1)) Speak(g, kNeutral, 0, {"Heard you're in for ", CrimeName(g, UserChar(g)), ","}, {g.promoName[1], "."});
  if (OnPage(g, 0, 2)) {
    if (lesser) Speak(g, kHostile, 0, {"I only did ", CrimeName(g, SpeakerChar(g)), "."}, "You're an animal.");
    else Speak(g, kHostile, -16, {"Cute. I'm in for ", CrimeName(g, SpeakerChar(g)), "."}, "You're a tourist.");
  }
  // With no choice there is no reply page to hang the effects on, so they fall at one moment
  // during the last page, after the insult has appeared.
  if (AtFifty(g, 0, 2)) {
    Reputation(g, lesser ? 1 : -1);
    Relate(g, SpeakerChar(g), UserChar(g), -1);
    Mind(g, -250);
  }
  Ended(g, 0, 2);
}

// The user walked out on the speaker's gang.
void Deserter(Game& g) {
  LeadIn(g);
  if (OnPage(g, 0, 1)) Speak(g, kHostile, -8, "You turned your back on", {GangName(g, SpeakerChar(g)), ", ", g.promoName[1], "."});
  if (OnPage(g, 0, 2)) Speak(g, kHostile, -5, "Nobody walks out on us.", "Not on their own legs.");
  if (AtFifty(g, 0, 2)) {
    // Both sides sour and morale drops by 250, but Reputation is left alone, unlike in the talk
    // about crimes.
    Relate(g, SpeakerChar(g), UserChar(g), -1);
    Mind(g, -250);
  }
  Ended(g, 0, 2);
}

// A gang mate throws the user and its recruit out.
void Expelled(Game& g) {
  LeadIn(g);
  // The script speaks of a third character, the recruit named by the speaker's pending parameter,
  // whose name is used in the first line.
  ThirdPortrait(g);
  if (OnPage(g, 0, 1))
    Speak(g, kHostile, -12, {"Who said ", g.promoName[3], " could join"}, {GangName(g, SpeakerChar(g)), ", ", g.promoName[1], "?"});
  if (OnPage(g, 0, 2)) Speak(g, kHostile, -8, "You're both out.", "Don't let us see you again.");
  if (AtFifty(g, 0, 2)) {
    // Both go to gang 0 and come out as friends of each other. The morale loss is ten times the
    // usual 250: from 8000 it leaves 5500.
    JoinGang(g, UserChar(g), 0);
    JoinGang(g, ThirdChar(g), 0);
    Relate(g, UserChar(g), ThirdChar(g), 1);
    Mind(g, -2500);
  }
  Ended(g, 0, 2);
}

// The speaker wants the bed or the seat the user is on.
void MyPlace(Game& g) {
  // 131 is about the bed and 132 about the seat; wording, animation and morale all follow this
  // flag.
  const bool bed = g.matchPromo == 131;
  const int user = User(g), stock = TopicStock(g);
  LeadIn(g);
  if (OnPage(g, 0, 1)) {
    if (bed) Speak(g, kHostile, -16, {"That's my kip, ", g.promoName[1], "."}, "Shift.");
    else Speak(g, kHostile, -16, {"You're in my seat, ", g.promoName[1], "."}, "Up.");
  }
  ChoiceAfter(g, 1, bed ? "It's all yours." : "Sit, then.", bed ? "Find your own bed." : "Find your own seat.");
  // The user number is checked before it indexes the player arrays. The animation is checked too,
  // so a user who has already left the place is not made to get up a second time.
  if (SaidYes(g) && user > 0) {
    if (bed && g.pAnim[user] == kAnimAsleep) ChangeAnim(g, user, kAnimWaking);
    if (!bed && (g.pAnim[user] == kAnimSeated || g.pAnim[user] == kAnimRiding)) ChangeAnim(g, user, kAnimGettingUp);
  }
  if (Replying(g, 1)) {
    if (bed) Speak(g, kNeutral, 0, "Ta very much.", "Now go and sleep on the floor.");
    else Speak(g, kNeutral, 0, "Good. Know your place.", "It's on your feet.");
    if (Once(g)) {
      // Giving way costs a point of Reputation for either place, but only the lost bed costs
      // morale.
      Reputation(g, -1);
      if (bed) Mind(g, -250);
    }
    Calm(g);
  }
  if (Replying(g, -1)) {
    if (bed) Speak(g, kHostile, -5, "Sweet dreams, then.", "You'll wake up in the infirmary.");
    else Speak(g, kHostile, -5, "Then I'll move you myself.", "In pieces.");
    Hostile(g);
    if (Once(g)) {
      Reputation(g, 1);
      Relate(g, SpeakerChar(g), UserChar(g), -1);
      // The reverse of the yes: refusing costs morale over the seat and not over the bed.
      if (!bed) Mind(g, -250);
      // Refusing a warden can bring a charge of insubordination. It has no gang or victim to name,
      // so its variable is 0.
      if (g.pRole[Speaker(g)] == kRoleWarden) RiskArrest(g, kCrimeInsubordination, 0, 1);
    }
  }
  // Runs through the whole reply stage, after a yes and after a no alike.
  if (g.negStage == 2) FetchPlace(g, stock);
  Ended(g, 2, 1);
}

// Two gangs join forces, or go to war.
void Alliance(Game& g) {
  const std::string_view mine = GangName(g, SpeakerChar(g)), theirs = GangName(g, UserChar(g));
  LeadIn(g);
  if (OnPage(g, 0, 1)) Speak(g, kNeutral, 0, {"Been thinking, ", g.promoName[1], "."}, "Strength in numbers.");
  if (OnPage(g, 0, 2)) Speak(g, kFriendly, 0, {theirs, " and ", mine, "."}, "Together we'd run this place.");
  ChoiceAfter(g, 2, "Deal.", "Not a chance.");
  if (Replying(g, 1)) {
    Speak(g, kFriendly, 0, "Pleasure doing business.", "The screws won't know what hit them.");
    if (Once(g)) {
      // The charge names the user's own gang here, since nobody changes gang in an alliance.
      RiskArrest(g, kCrimeConspiracy, UserGang(g), 10);
      Reputation(g, -1);
    }
  }
  if (Replying(g, -1)) {
    Speak(g, kHostile, 0, "Then it's war.", "Tell your lot to watch their backs.");
    Hostile(g);
    if (Once(g)) Reputation(g, 1);
  }
  // The feelings are settled once the reply page is past, for a yes and a no in the same loop. The
  // speaker and the user are one of the pairs, so neither answer relates them separately.
  if (PastPage(g, 2, 1)) {
    const int ours = SpeakerGang(g), others = UserGang(g), answer = g.negVerdict > 0 ? 1 : -1;
    for (int a = 1; a <= g.no_chars && a < kCharRows; ++a) {
      if (!InGang(g, a, ours)) continue;
      // Only pairs across the two gangs are touched, so friendships inside either gang are kept.
      // Relate also leaves partners as partners when the answer is yes.
      for (int b = 1; b <= g.no_chars && b < kCharRows; ++b)
        if (InGang(g, b, others)) Relate(g, a, b, answer);
    }
  }
  Ended(g, 2, 1);
}

// A gang claims all of the user's savings.
void GangsCut(Game& g) {
  const std::string_view mine = GangName(g, SpeakerChar(g));
  LeadIn(g);
  if (OnPage(g, 0, 1)) Speak(g, kHostile, 0, {mine, " run the money in here."}, "Every dollar.");
  // The sum is read from the balance on each frame, not stored. A user in debt is shown nothing to
  // take.
  if (OnPage(g, 0, 2)) Speak(g, kHostile, 0, {"So the ", Dollars(Balance(g)), " you're sitting on"}, "is ours.");
  ChoiceAfter(g, 2, {"Take the ", Dollars(Balance(g)), "."}, "Over my dead body.");
  if (Replying(g, 1)) {
    Speak(g, kFriendly, 0, {mine, " thank you."}, "Nice doing business.");
    if (Once(g)) {
      Reputation(g, -1);
      Relate(g, SpeakerChar(g), UserChar(g), 1);
      // Takes the whole balance, so $700 leaves 0. From here on the balance reads as nothing,
      // which is why the yes reply names no sum.
      Pay(g, Balance(g));
      Mind(g, -250);
    }
  }
  if (Replying(g, -1)) {
    Speak(g, kHostile, 0, "That can be arranged.", "You and your money both.");
    Hostile(g);
    if (Once(g)) Reputation(g, 1);
  }
  // The speaker's fellow members follow its answer, each written one way. A partner among them
  // comes down to a friend even when the user pays.
  if (PastPage(g, 2, 1)) GangViewOfUser(g, SpeakerGang(g), g.negVerdict > 0 ? 1 : -1);
  Ended(g, 2, 1);
}

// Protection money.
void Protection(Game& g) {
  LeadIn(g);
  // Called on each frame but draws only on the first; `sum` must be read after it, or the opening
  // frame would show an old figure.
  DrawShare(g);
  const std::string sum = Dollars(g.negPayOff);
  if (OnPage(g, 0, 1)) Speak(g, kHostile, 0, {"I run this corner, ", g.promoName[1], "."}, "Everything here pays.");
  if (OnPage(g, 0, 2)) Speak(g, kHostile, -5, {sum, " and nothing happens to you."}, "Funny how that works.");
  ChoiceAfter(g, 2, {"Pay ", sum, "."}, "Get lost.");
  if (Replying(g, 1)) {
    Speak(g, kNeutral, 0, {sum, ". Easiest money I made"}, "all week.");
    if (Once(g)) {
      // Paying buys the speaker's friendship at a point of Reputation and 1000 morale, from 8000
      // to 7000. Refusing gains the point and costs no morale, but makes an enemy.
      Reputation(g, -1);
      Relate(g, SpeakerChar(g), UserChar(g), 1);
      Pay(g, g.negPayOff);
      Mind(g, -1000);
    }
  }
  if (Replying(g, -1)) {
    Speak(g, kHostile, -5, "Good. I was hoping", "you'd say that.");
    Hostile(g);
    if (Once(g)) {
      Reputation(g, 1);
      Relate(g, SpeakerChar(g), UserChar(g), -1);
    }
  }
  Ended(g, 2, 1);
}

// A polite request for a loan.
void Loan(Game& g) {
  LeadIn(g);
  // The same draw as for protection, with its $10 minimum, so a user with $5 who agrees ends at
  // -5.
  DrawShare(g);
  const std::string sum = Dollars(g.negPayOff);
  if (OnPage(g, 0, 1)) Speak(g, kFriendly, -6, {"Could you lend me ", sum, ","}, {g.promoName[1], "? Just till payday."});
  ChoiceAfter(g, 1, {"Here's ", sum, "."}, "I'm skint.");
  if (Replying(g, 1)) {
    Speak(g, kFriendly, 0, {"You're a diamond, ", g.promoName[1], "."}, "I'll see you right.");
    if (Once(g)) {
      // The reverse of protection money: a favour freely given raises Reputation, and turning the
      // speaker down lowers it.
      Reputation(g, 1);
      Relate(g, SpeakerChar(g), UserChar(g), 1);
      Pay(g, g.negPayOff);
      Mind(g, -250);
    }
  }
  if (Replying(g, -1)) {
    Speak(g, kHostile, 0, "Remember that when", "you need a hand.");
    Hostile(g);
    if (Once(g)) {
      Reputation(g, -1);
      Relate(g, SpeakerChar(g), UserChar(g), -1);
    }
  }
  Ended(g, 2, 1);
}

// A pastime mocked: yes gives it up, no carries on. `yes` runs once as the user says yes.
// The rows: the mockery, the demand, the two labels, the yes reply and the no reply.
void Pastime(Game& g, const std::string (&lines)[5][2], int demandGesture, void (*yes)(Game&)) {
  // The text is indexed by row, so a table passed in has to keep the order given above. Scripts
  // that share this function differ only in their words, the gesture of the demand and what a yes
  // makes the user do.
  LeadIn(g);
  if (OnPage(g, 0, 1)) Speak(g, kHostile, 0, lines[0][0], lines[0][1]);
  if (OnPage(g, 0, 2)) Speak(g, kHostile, demandGesture, lines[1][0], lines[1][1]);
  ChoiceAfter(g, 2, lines[2][0], lines[2][1]);
  // Tied to the moment of the answer and not to the reply page, so the pastime has stopped by the
  // time the speaker comments on it.
  if (SaidYes(g)) yes(g);
  if (Replying(g, 1)) {
    Speak(g, kFriendly, 0, lines[3][0], lines[3][1]);
    if (Once(g)) {
      Reputation(g, 1);
      Relate(g, SpeakerChar(g), UserChar(g), 1);
      // Giving in costs 250 morale although it pleases the speaker; refusing costs Reputation and
      // the friendship but leaves morale alone.
      Mind(g, -250);
    }
    Calm(g);
  }
  if (Replying(g, -1)) {
    Speak(g, kHostile, -5, lines[4][0], lines[4][1]);
    Hostile(g);
    if (Once(g)) {
      Reputation(g, -1);
      Relate(g, SpeakerChar(g), UserChar(g), -1);
    }
  }
  Ended(g, 2, 1);
}

void PutDownTheBook(Game& g) {
  // Static, so the strings are built on the first call and not on every frame of the conversation.
  static const std::string lines[5][2] = {
      {"Reading, are we?", "Think you're cleverer than us?"},
      {"Put the book down", "or I'll put you down."},
      {"Alright, it's down.", "I'll read what I like."},
      {"That's better.", "Books rot your brain."},
      {"Then I'll knock the", "learning out of you."},
  };
  Pastime(g, lines, -5, HandOver);
}

// The sweeper lets go of anything it carries before the broom goes.
void DropTheBroom(Game& g) {
  const int user = User(g);
  // Both conditions matter: there must be a player to index, and something in its hands. With
  // empty hands only the hand-over at the end runs.
  if (user > 0 && g.pCarrying[user] > 0) {
    const int item = g.pCarrying[user];
    ChangeAnim(g, user, kAnimIdle);
    // The link is kept on both sides, so the item's carrier and the player's burden are cleared
    // together. Numbers above kMaxItems have no entry in the carrier table and only the player's
    // side is cleared.
    if (item <= kMaxItems) g.iCarrier[item] = 0;
    g.pCarrying[user] = 0;
  }
  HandOver(g);
}

void StopSweeping(Game& g) {
  static const std::string lines[5][2] = {
      {"Look at Cinderella,", "sweeping up after the screws."},
      {"Put that broom down.", "You're making us look bad."},
      {"Fair enough.", "Keep sweeping."},
      {"Good. Idle hands", "are the only honest ones."},
      {"Keep it up and they'll", "sweep you up next."},
  };
  // The broom needs its own step on a yes, where the book goes straight to HandOver.
  Pastime(g, lines, 0, DropTheBroom);
}

// The user's prayer mocked: worship the speaker instead.
void Prayer(Game& g) {
  const int user = User(g);
  LeadIn(g);
  if (OnPage(g, 0, 1)) Speak(g, kHostile, -16, "Nobody up there's listening,", {g.promoName[1], ". Pray to me."});
  ChoiceAfter(g, 1, "Alright. I'll pray to you.", "I'll keep my faith.");
  // Only a user still in one of the praying animations is affected. The timer is moved forward to
  // 1000 and not back, so a prayer already past that point runs on undisturbed.
  if (SaidYes(g) && user > 0 && g.pAnim[user] >= kAnimPrayingFirst && g.pAnim[user] <= kAnimPrayingLast &&
      g.pAnimTim[user] < kPrayerOver)
    g.pAnimTim[user] = kPrayerOver;
  if (Replying(g, 1)) {
    Speak(g, kFriendly, 0, "See? I've opened your eyes.", "That'll be one miracle.");
    if (Once(g)) {
      Reputation(g, 1);
      Relate(g, SpeakerChar(g), UserChar(g), 1);
      // Half of what the user has, not a fixed amount: 8000 becomes 4000. This is what keeps the
      // script apart from the other pastimes, which take 250.
      HalveMind(g);
    }
    Calm(g);
  }
  if (Replying(g, -1)) {
    Speak(g, kHostile, -5, "Then pray harder.", "You'll need it.");
    Hostile(g);
    if (Once(g)) {
      Reputation(g, -1);
      Relate(g, SpeakerChar(g), UserChar(g), -1);
    }
  }
  Ended(g, 2, 1);
}

// Steroids for sale.
void Steroids(Game& g) {
  LeadIn(g);
  // $20 to $200 in tens, cut to what the user has: a draw of 150 against $120 asks $120. Unlike a
  // protection sum it cannot leave a debt, and with nothing in the bank the price is 0. Drawn on
  // the opening frame only, so the label and the payment agree.
  if (g.negStage == 0 && g.promoPage == 1 && g.promoTim == 0) g.negPayOff = std::min(Rnd(g, 2, 20) * 10, Balance(g));
  const std::string sum = Dollars(g.negPayOff);
  if (OnPage(g, 0, 1)) Speak(g, kHostile, 0, "Still lifting like a kitten,", {g.promoName[1], "?"});
  if (OnPage(g, 0, 2)) Speak(g, kFriendly, 3, "I've got something that helps.", {sum, " and you'll be a house."});
  ChoiceAfter(g, 2, {"Sold, for ", sum, "."}, "I'll do it clean.");
  if (Replying(g, 1)) {
    Speak(g, kFriendly, -5, "You'll feel it by tomorrow.", "So will everyone else.");
    if (Once(g)) {
      const int chr = UserChar(g);
      Pay(g, g.negPayOff);
      Relate(g, SpeakerChar(g), chr, 1);
      Mind(g, 2500);
      Reputation(g, 1);
      Intelligence(g, -1);
      // Two stats gain ten points each, up to their limit: 95 stops at 99. The price beyond the
      // money is a point of intelligence and half the health.
      ChangeStat(g, chr, 4, 10);
      ChangeStat(g, chr, 2, 10);
      // Weight goes on in three body parts, so the figure itself grows along with the stats.
      for (int part = 0; part <= 2; ++part) ChangeWeight(g, chr, 5, part);
      // Rounded down, so an odd value loses the extra half point.
      if (User(g) > 0) g.pHealth[User(g)] = std::floor(g.pHealth[User(g)] / 2);
    }
  }
  // No Hostile here and no Calm after a yes, so whoever the speaker was angry with before stays
  // its target.
  if (Replying(g, -1)) {
    Speak(g, kHostile, 0, "Suit yourself. The lads on it", "will fold you in half.");
    if (Once(g)) {
      Reputation(g, -1);
      Relate(g, SpeakerChar(g), UserChar(g), -1);
    }
  }
  Ended(g, 2, 1);
}

}  // namespace

// Numbers that share a function are variants of one conversation, and the function tells them
// apart by the running script's number. A new variant therefore needs a case here and a test
// inside the function. Numbers of other families give nullptr.
PromoScript StandingScriptFor(int promo) {
  switch (promo) {
    case 108: return OutOfMyCell;
    case 109:
    case 110: return Recruit;
    case 116: return LetMeIn;
    case 117: return Moved;
    case 127:
    case 128: return InFor;
    case 129: return Deserter;
    case 130: return Expelled;
    case 131:
    case 132: return MyPlace;
    case 133: return Alliance;
    case 134: return GangsCut;
    case 135: return Protection;
    case 136: return Loan;
    case 137: return PutDownTheBook;
    case 138: return Prayer;
    case 139: return StopSweeping;
    case 140: return Steroids;
    default: return nullptr;
  }
}
