// The lessons: someone in the scene, or a voice on the phone, explains one thing about prison
// life, worded for the controls the user plays with.
#include <cctype>
#include <string>
#include <string_view>

#include "animation/animation_step.h"
#include "characters/relationships.h"
#include "characters/roster.h"
#include "conversations/mission_scripts.h"
#include "conversations/script_kit.h"
#include "players/status.h"
#include "shell/game.h"

namespace {

// ControlScheme: what the lesson pages name the controls after.
enum ControlScheme : int { kKeyboard = 0, kScreenButtons = 1, kGamepadScheme = 2, kTouchScheme = 3 };

// The order of the tests matters. A gamepad outranks the rest: with optControl at 2 and optGamepad
// at 1 the result is the gamepad scheme, and touch is chosen only when no gamepad is set.
// On-screen buttons and the keyboard are then told apart by optDevice.
ControlScheme Scheme(const Game& g) {
  if (g.optControl == 2 && g.optGamepad <= 0) return kTouchScheme;
  if (g.optGamepad > 0) return kGamepadScheme;
  if (g.optDevice >= 2) return kScreenButtons;
  return kKeyboard;
}

// The controls named in the pages, by scheme (keyboard, on-screen buttons, gamepad).
struct ControlWords {
  // A token is written in the page text with its braces and replaced by Fill. The three names
  // stand in the order of ControlScheme values 0 to 2; touch has no name of its own.
  const char* token;
  const char* names[3];
};
// "Hold the {run} while walking to run," reads "Hold the Z key while walking to run," on a
// keyboard and "Hold the A button while walking to run," on a gamepad. The names hold no braces,
// so one replacement can't create a token for a later row to match.
constexpr ControlWords kControls[] = {
    {"{run}", {"Z key", "R button", "A button"}},
    {"{attack}", {"A key", "A button", "X button"}},
    {"{grapple}", {"S key", "G button", "Y button"}},
    {"{pickup}", {"X key", "P button", "B button"}},
    {"{taunt}", {"space bar", "T button", "right stick"}},
    {"{keys}", {"keys", "buttons", "buttons"}},
};

// One page: expression, gesture and two lines; touch lines replace them under touch.
struct LessonPage {
  // Both numbers are handed straight to MakeSpeech. The first takes one of the values H, N or F
  // below.
  int expression, gesture;
  const char* a;
  const char* b;
  // Null means the page reads the same under touch. TutorialPromos tests only touchA before using
  // both, so the two must be set together: a lone touchB would be ignored, and a lone touchA would
  // send a null pointer to Fill.
  const char* touchA = nullptr;
  const char* touchB = nullptr;
};
// Lessons are found by position in kLessons, with row 0 left empty so that lesson 1 is row 1. The
// rows can't be reordered freely: TutorialViable, ExplainedStat and Demonstrate refer to lessons
// by number, such as 3 for fighting, 7 for grappling, 10 for picking up and 13 to 16 for the
// stats.
struct Lesson {
  // Must equal the number of pages filled in, 8 at most. The unfilled entries hold null lines, so
  // a count set too high would pass null to Fill.
  int pages;
  LessonPage page[8];
};

// Short forms for the page table, with the values that kHostile, kNeutral and kFriendly have in
// the other conversation scripts.
constexpr int H = 1, N = 2, F = 3;

// Lessons 601..620, by number less 600.
const Lesson kLessons[kMaxTutorials + 1] = {
    {},
    {4,
     {{H, 1074, "{name}, a word about the toilet.", "Everybody needs one, eventually."},
      {F, -12, "Get to the bathroom in good time.", "Nobody minds you in there."},
      {N, 1075, "Sit on a toilet, or hold some", "toilet paper. Simple."},
      {H, 0, "Wet yourself and your name's mud.", "Some wardens call it a crime."}}},
    {3,
     {{H, 0, "{name}, you've {sentence} days inside.", "You'll want to move faster than that."},
      {F, 0, "Hold the {run} while walking to run,", "or press it alone to charge ahead.",
       "Swipe toward where you want to go", "and you'll walk straight there."},
      {N, 0, "Running tires you out sooner,", "but jogging the yard builds agility."}}},
    {4,
     {{H, 2, "{name}, you'll have to fight here.", "Best learn how."},
      {F, 24, "Walk up to them and hold the", "{attack}. Let go to strike.",
       "Touch your opponent to walk up,", "then hold on to wind up the blow."},
      {F, 0, "Let go sooner and you're faster.", "Hold too long and they'll see it."},
      {N, -5, "Hold a direction for a quick high", "blow; stand still for a slow low one.",
       "Where you touch them aims the blow:", "high or low, left or right."}}},
    {3,
     {{H, -5, "{name}, want to hit twice as hard?", "Try a big attack."},
      {F, 242, "Press {run} and {attack} together", "for a big attack.",
       "Touch the opponent in two places", "at once for a big attack."},
      {F, 0, "Take a run-up at anyone", "and every blow gains momentum."}}},
    {4,
     {{H, -5, "{name}, once they're down,", "keep them down."},
      {N, 76, "Stand over them, hold the {attack}", "and let go to kick or stomp.",
       "Touch and release over them", "to kick or stomp."},
      {F, 0, "Add the {run} to the {attack}", "for a big crush instead.",
       "Add an extra touch", "for a big crush instead."},
      {F, 0, "A run-up makes it hurt more.", "Mind you don't slip."}}},
    {3,
     {{N, 199, "{name}, walk at furniture again", "and again and you'll climb it."},
      {F, 121, "Up there, hold and release {attack}", "to dive at the nearest target.",
       "Up there, swipe toward the target", "and you'll dive at it."},
      {N, 190, "Miss, though, and the floor", "hurts you more than them."}}},
    {8,
     {{H, -5, "{name}, fists aren't everything.", "Let's talk grappling."},
      {F, 31, "Near them, hold and release", "the {grapple} to grab them.",
       "Pinch the opponent", "to grab hold of them."},
      {F, -13, "Press {grapple} again with no", "direction and you let go.",
       "Part your fingers", "and you let go."},
      {N, 0, "Every move is a button and a", "direction. Mix and match.",
       "Swipe from the centre in any", "of eight directions for a move."},
      {F, 0, "Hold a direction with {grapple}", "to send them running.",
       "Swipe straight behind you", "to send them running."},
      {N, 0, "{attack}, {run} or {pickup} with a", "direction give the basic moves.",
       "The other seven swipes give", "seven basic moves."},
      {H, 461, "Press the {taunt} in a hold", "to lock it on tight.",
       "Pinch a second time", "to lock the hold on."},
      {F, 0, "Grab a runner and you use", "their momentum without thinking."}}},
    {3,
     {{N, -5, "{name}, want better moves?", "Swipe one way, then back again."},
      {F, 199, "That zig-zag gives special moves,", "better than the basic ones."},
      {F, 0, "Where it ends, up, down, left or", "right, picks one of four."}}},
    {5,
     {{F, 8, "{name}, someone on the floor", "can still be grabbed."},
      {F, 92, "By the head or by the legs,", "the same way as standing."},
      {N, 0, "Then {attack}, {run}, {pickup} or", "{grapple} for four options.",
       "Then swipe up, down, left or right", "for four options."},
      {F, 0, "Each end of the body", "has moves of its own."},
      {N, 0, "Hold a direction instead of", "{grapple} alone to drag them up.",
       "Swipe up to drag them back up;", "the other ways give moves."}}},
    {4,
     {{F, 480, "{name}, most things in here", "can be picked up."},
      {N, 0, "Press the {pickup} to grab", "the nearest item, big or small.",
       "Pinch an item", "to pick it up."},
      {F, 272, "You can carry a small weapon", "and a bigger item together."},
      {N, 0, "Press the {pickup} again", "to put it down.",
       "Part your fingers", "to put it down."}}},
    {3,
     {{F, 480, "{name}, not everything here", "is only for hurting people."},
      {H, -5, "Well, mostly it is.", "But most props have another use."},
      {N, 0, "Press the {taunt} with an item", "to use it.",
       "Keep still with it, standing", "or sitting, and you'll use it."}}},
    {4,
     {{F, 277, "{name}, anything you hold", "can be thrown."},
      {H, 278, "Hold a direction as you drop it", "and it flies."},
      {N, 147, "Hit someone with it, though,", "and they'll take it personally."},
      {F, 1024, "The balls in the yard are for", "throwing. Try for a basket."}}},
    {5,
     {{N, 187, "{name}, this place keeps records", "on everybody. Yours too."},
      {F, 0, "Reputation is respect among", "inmates. Wardens don't care."},
      {F, 0, "Intimidate people, break rules,", "finish jobs: it goes up."},
      {H, -5, "Become somebody's victim", "and it goes down. Fast."},
      {F, 147, "Keep your head up.", "People notice."}}},
    {3,
     {{N, 187, "{name}, this place keeps records", "on everybody. Yours too."},
      {F, 3, "Strength is the damage you deal", "and the damage you can take."},
      {F, -38, "Lift weights, eat your meat", "and get in a few fights."}}},
    {4,
     {{N, 187, "{name}, this place keeps records", "on everybody. Yours too."},
      {F, 0, "Intelligence is what you know,", "and how well you fight."},
      {H, 2, "Brains beat brawn,", "more often than you'd think."},
      {F, 1055, "Read books and talk to people", "to raise it."}}},
    {4,
     {{N, 187, "{name}, this place keeps records", "on everybody. Yours too."},
      {F, 0, "Agility is how far you jump", "and how fast you move."},
      {F, 1024, "Jog the yard or shoot hoops", "to train it."},
      {N, 0, "It tires you at first.", "Stick with it."}}},
    {4,
     {{N, 0, "{name}, your health drains", "away a little every day."},
      {F, 0, "Sleep puts it back.", "So does lunch."},
      {N, 0, "Some food does more good", "than others. Choose well."},
      {H, 2, "Fights cost health.", "Lose too much and you're dead."}}},
    {5,
     {{N, 92, "{name}, this place gets to you.", "Your mind wears down daily."},
      {F, 0, "Reading and television help.", "So does a game of sport."},
      {F, 0, "A prayer in the chapel", "works for some."},
      {H, 979, "Vices help the mind", "but wreck your health."},
      {F, 95, "Lose your mind entirely", "and you lose control of yourself."}}},
    {6,
     {{N, -8, "{name}, money talks in here.", "Here's how to get some."},
      {F, 0, "Honest work pays a little:", "sweeping, fixing furniture."},
      {N, -39, "Trading pays better,", "if you drive a hard bargain."},
      {N, 0, "Keep your eyes open.", "Money gets dropped."},
      {F, 1081, "For serious money,", "join a gang."},
      {H, -5, "Just don't ask", "where it came from."}}},
    {5,
     {{N, 0, "{name}, fancy playing with fire?", "Here's how."},
      {H, 8, "Press {run} and {pickup} together", "to light the nearest item faced."},
      {F, 0, "A small flame lights", "bigger things. Careful."},
      {H, 147, "Some things explode.", "Stand well back."},
      {H, -5, "A burning weapon hurts more,", "but get caught with it and you're done."}}},
};

// Writes lesson text `text` into `s` with its names and controls filled in; `s` keeps its room
// from frame to frame. A page's first line opens a sentence and is capitalised; its second line
// most often goes on with that sentence and keeps its own case.
void Fill(Game& g, std::string& s, const char* text, ControlScheme scheme, bool opensSentence) {
  s = text;
  auto swap = [&s](std::string_view token, std::string_view text) {
    // The search goes on after the inserted text, not at its start. Otherwise a replacement that
    // contained its own token, such as a user named "{name}", would be replaced for ever.
    for (size_t at = s.find(token); at != std::string::npos; at = s.find(token, at + text.size())) s.replace(at, token.size(), text);
  };
  swap("{name}", g.promoName[1]);
  swap("{sentence}", std::to_string(g.gamSentence));
  // Touch is scheme 3 and would index past the three names, so it borrows the keyboard column.
  // This shows only where a page has a control token and no touch lines, as in the lesson on fire.
  const int column = scheme == kTouchScheme ? 0 : static_cast<int>(scheme);
  for (const ControlWords& c : kControls) swap(c.token, c.names[column]);
  // This comes after the replacements because a page may open with a token, whose first character
  // is a brace: a user called "ray" gives "Ray, a word about the toilet." The cast to unsigned
  // char is needed because toupper is undefined for negative values other than EOF.
  if (opensSentence && !s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
}

// The stat each of lessons 613..616 explains, whose flash is held on the meter meanwhile.
int ExplainedStat(int lesson) { return lesson >= 13 && lesson <= 16 ? lesson - 12 : 0; }

// The items lesson shows how to pick up (page 2) and drop (page 4).
void Demonstrate(Game& g, int speaker) {
  // Acting on tick 50 alone starts the animation once per page. A voice on the phone has no figure
  // to move, and a speaker busy with some other animation on that tick is left to it, so that page
  // goes without its demonstration.
  if (speaker == 0 || g.promoTim != 50 || (g.pAnim[speaker] != kAnimIdle && g.pAnim[speaker] != kAnimWalking)) return;
  if (OnPage(g, 0, 2)) {
    ChangeAnim(g, speaker, kAnimTaking);
    g.pStagger[speaker] = g.pX[speaker];
    g.pPickUp[speaker] = 0;
  } else if (OnPage(g, 0, 4)) {
    ChangeAnim(g, speaker, kAnimPutDown);
    g.pPickUp[speaker] = 0;
  }
}

}  // namespace

// Takes the lesson number from 1, not the promo number from 601. It answers 1 when the lesson
// hasn't been given yet, the lessons it builds on have been, and its text suits the controls in
// use.
int TutorialViable(Game& g, int n) {
  // The range tests come first so that gamTutorial isn't read with a bad index.
  if (n < 1 || n > kMaxTutorials || g.gamTutorial[n] > 0) return 0;
  const bool touch = Scheme(g) == kTouchScheme;
  // Lessons 4 to 9 build on basic fighting, lesson 3. Lessons 8 and 9 need grappling as well, so
  // lesson 9 can come only after both 3 and 7.
  if (n >= 4 && n <= 9 && g.gamTutorial[3] <= 0) return 0;
  if ((n == 8 || n == 9) && g.gamTutorial[7] <= 0) return 0;
  // Throwing and fire wait for lesson 11, on using items.
  if ((n == 12 || n == 20) && g.gamTutorial[11] <= 0) return 0;
  // Lesson 8 teaches a swipe back and forth, which only touch has. Lessons 12 and 20 speak of held
  // directions and pressed buttons and carry no touch lines, so the test below keeps them from
  // touch players.
  if (n == 8 && !touch) return 0;
  if ((n == 12 || n == 20) && touch) return 0;
  return 1;
}

void TutorialPromos(Game& g) {
  const int n = g.matchPromo - 600;
  // A number outside the table ends the conversation before kLessons is indexed: promo 621 gives
  // 21 and is dropped here.
  if (n < 1 || n > kMaxTutorials) {
    g.matchPromo = 0;
    return;
  }
  const Lesson& lesson = kLessons[n];
  const int speaker = g.promoActor[2], user = g.promoActor[1];
  LeadIn(g);
  // Lessons 13 to 16 map to stats 1 to 4, so promo 614 lights stat 2; 0 means the lesson explains
  // no stat. The timer is set back to 25 on each frame, which keeps it from running out while the
  // lesson lasts.
  if (ExplainedStat(n) > 0) g.meterStatTim[static_cast<size_t>(ExplainedStat(n))] = 25;
  if (n == 10) Demonstrate(g, speaker);
  // Read again each frame, so picking up a gamepad in the middle of a page changes its wording at
  // once.
  const ControlScheme scheme = Scheme(g);
  // Pages count from 1 in the conversation and from 0 in the array, hence the p - 1 below.
  for (int p = 1; p <= lesson.pages; ++p) {
    if (!OnPage(g, 0, p)) continue;
    const LessonPage& page = lesson.page[p - 1];
    const bool touchWords = scheme == kTouchScheme && page.touchA != nullptr;
    Fill(g, g.promoLineA, touchWords ? page.touchA : page.a, scheme, true);
    Fill(g, g.promoLineB, touchWords ? page.touchB : page.b, scheme, false);
    // MakeSpeech isn't given the text, so promoLineA and promoLineB have to be filled before this
    // call.
    MakeSpeech(g, speaker, user, page.expression, page.gesture);
  }
  if (PastPage(g, 0, lesson.pages)) {
    // The count above 0 is what makes TutorialViable refuse this lesson from now on. Clearing
    // matchPromo next ends the conversation, so the rewards that follow are given once.
    ++g.gamTutorial[static_cast<size_t>(n)];
    g.matchPromo = 0;
    const int teacher = CharOf(g, speaker);
    // Friendship needs a teacher who is in the scene and has a character number. A voice on the
    // phone has neither, and a warden teaches without becoming a friend.
    if (speaker > 0 && teacher > 0 && g.charRole[teacher] != kRoleWarden) ChangeRelationship(g, teacher, g.gamChar, kFriend);
    ChangeStat(g, g.gamChar, kStatIntelligence, 1);
    if (user > 0) g.pMind[user] += 100;
  }
}
