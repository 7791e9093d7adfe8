/*
 * Plays announcements frame by frame through TriggerPromo and ManagePromos and checks the text,
 * the portrait, the tannoy's movement and what is changed once they end. Most tests go through
 * Listen, which runs one announcement until matchPromo drops to 0 and keeps the pages and the face
 * it saw. Fresh rebuilds the game between table cases, so that roles, names or warrants set by one
 * case do not reach the next. Tests that care about single frames step ManagePromos themselves.
 */
#include "conversations/announcements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "characters/crime_words.h"
#include "characters/gang_looks.h"
#include "characters/limb_table.h"
#include "characters/pose_library.h"
#include "conversations/conversation_test_cast.h"
#include "conversations/conversations.h"
#include "conversations/speech.h"
#include "players/status_test_fixture.h"
#include "shell/display_objects.h"
#include "shell/location_table.h"
#include "shell/text.h"

namespace {

constexpr int kUser = 1, kWarden = 2, kInmate = 3;

// The user (player 1, character 1) in the Main Hall with a computer warden (2) and a computer
// inmate (3); characters 4-6 are elsewhere. Everyone lives in the East Block, cell by number.
struct AnnouncementTest : StatusTest {
  void SetUp() override {
    StatusTest::SetUp();
    LoadLocations(g);
    LoadCrimeWords(g);
    LoadGangNames(g);
    LoadLimbs(g);
    SizeFrames(g, kStartFrames);
    RegisterSpeechArt(g.assets);
    g.gamLocation = 12;
    g.arenaWidth = 1800;
    CastSixInmates(g);
    for (int c = 1; c <= g.no_chars; ++c) {
      g.charHome[c] = 2;
      // Limb 3 is the head, and its width doubles as a name tag: character 4 gets 104, which
      // PortraitOf turns back into 4.
      g.charScale[c][3] = 100 + c;
      if (c > 3) g.charLocation[c] = 3;
    }
    // Has to follow CastSixInmates, which casts this character as an inmate too. The player's and
    // the character's role are set together because the code reads both.
    g.pRole[kWarden] = g.charRole[kWarden] = kRoleWarden;
    g.weapStock = 10;
    // Stock number 7 and weapon type 18 differ on purpose, as do item 9 and type 3 below: a
    // warrant holds the stock number, and "Knife" is found only if the type is looked up through
    // it.
    g.stock_weapType[7] = 18;
    g.weapName[18] = "Knife";
    g.iStock = 10;
    g.stock_iType[9] = 3;
    g.iName[3] = "Chair";
    LoadSpeechBubble(g);
  }
  // Rebuilds the game in the same storage, so the pointer that owns it stays valid. SetUp has to
  // run again, since the new object has none of the tables or the cast.
  void Fresh() {
    std::destroy_at(game.get());
    std::construct_at(game.get(), platform);
    SetUp();
  }

  struct Heard {
    std::vector<std::string> pages;  // each page's two lines as they stood at half time
    int photo = 0;                   // the character whose portrait went up
  };
  // Runs announcement `promo` to its end and keeps what it showed.
  Heard Listen(int promo) {
    Heard h;
    TriggerPromo(g, 0, 0, promo);
    // The cap of 2000 frames turns an announcement that does not end into a failed check below
    // instead of a hang.
    for (int f = 0; f < 2000 && g.matchPromo != 0; ++f) {
      ManagePromos(g);
      // Timer 50 falls well inside a page's showing time, so each page is noted once. The blank
      // page at the end adds nothing, as the script stops as soon as its timer passes 0.
      if (g.promoTim == 50 && g.matchPromo != 0) h.pages.push_back(g.promoLineA + " / " + g.promoLineB);
      // Keeps the first face seen; the test for 0 stops later frames from reading it again.
      if (g.gPortrait != 0 && h.photo == 0) h.photo = PortraitOf();
    }
    EXPECT_EQ(g.matchPromo, 0) << promo << " ends by itself";
    return h;
  }
  // Whose head the portrait shows: each character's head is a size of its own.
  int PortraitOf() const {
    // Undoes the portrait's scaling of 3 * resY * width / 100: character 5, with a head of 105,
    // gives 105 percent and so 5. The sign is dropped because a mirrored image has a negative
    // scale, and rounding absorbs floating-point error.
    const double percent = std::abs(g.display.scaleY[g.gPortrait]) / (3 * g.resY) * 100;
    return static_cast<int>(std::lround(percent)) - 100;
  }
};

TEST_F(AnnouncementTest, EachAnnouncementSaysItsNewsAndShowsItsFace) {
  using Setup = std::function<void(Game&)>;
  struct Case {
    const char* what;
    int promo;
    Setup setup;
    std::vector<const char*> says, never;
    int pages, photo;
  };
  // These helpers return a second lambda that runs later, so it captures by value; references to
  // the parameters would be dangling by then.
  const auto warrant = [](int crime, int variable) {
    return [=](Game& g) {
      g.gamWarrant = crime;
      g.gamWarrantVariable = variable;
    };
  };
  const auto death = [](int role, int attacker) {
    return [=](Game& g) {
      // Character 5 is made female while the others keep their gender, so "her" and "she" in the
      // expected text show that the pronoun follows the subject.
      g.gamFatality = 5;
      g.charRole[5] = role;
      g.charGender[5] = 1;
      g.charAttacker[5] = attacker;
    };
  };
  const auto newcomer = [](int role, int topic) {
    return [=](Game& g) {
      g.gamNewcomer = 5;
      g.charRole[5] = role;
      g.charGender[5] = 1;
      // A warden's home is the block he patrols, so wardens get location 6, the Library, and the
      // rest keep the East Block.
      g.charHome[5] = role == kRoleWarden ? 6 : 2;
      g.gamNewcomerTopic = topic;
    };
  };
  // The two closing numbers are the pages and the character whose face is expected, 0 for none. In
  // warrant(3, 7) the 7 is a weapon in stock, so the face is the user's, 1; in warrant(13, 6) the
  // 6 is the victim and the face too.
  const Case cases[] = {
      {"assault on an inmate names both", 1, warrant(9, 4), {"ATTENTION", "E-01 Ray Finch", "assaulting Sal Pike"}, {}, 1, 4},
      {"assault on a civilian names the kind", 1, [&](Game& g) { warrant(9, 4)(g); g.charRole[4] = kRoleCivilian; },
       {"assaulting a civilian"}, {"Sal Pike"}, 1, 4},
      {"assault on a warden names the kind", 1, warrant(9, 2), {"assaulting a warden"}, {"Marsh"}, 1, 2},
      {"conspiracy names the gang, not the cell", 1, warrant(2, 3), {"Ray Finch", "The Dark Side"}, {"E-01"}, 1, 1},
      {"possession names the weapon", 1, warrant(3, 7), {"possessing a knife"}, {}, 1, 1},
      {"vandalism names the item", 1, warrant(4, 9), {"breaking a chair"}, {}, 1, 1},
      {"dealing in the plural", 1, warrant(17, 7), {"dealing knifes"}, {}, 1, 1},
      {"murder shows the victim", 1, warrant(13, 6), {"murdering Vic Hale"}, {}, 1, 6},
      {"defecating", 1, warrant(19, -1), {"defecating in public"}, {}, 1, 1},
      {"an intruder user is not named", 1, warrant(16, 12), {"intruder", "him"}, {"Ray Finch"}, 1, 1},
      {"an inmate's death and a quarrel", 2, death(kRoleInmate, 3),
       {"E-05", "Dee Stroud", "found dead", "question Lou Carver", "with her", "her family"}, {}, 3, 5},
      {"a death the user caused has no witness", 2, death(kRoleInmate, 1), {"No witnesses", "how she died"}, {"Ray"}, 3, 5},
      {"a warden died on duty", 2, death(kRoleWarden, 0), {"Officer Stroud", "on duty"}, {}, 3, 5},
      {"a civilian is not named", 2, death(kRoleCivilian, 0), {"member of the public"}, {"Dee"}, 3, 5},
      {"lunch", 3, [](Game&) {}, {"ATTENTION", "Lunch", "Cafeteria", "take a seat"}, {}, 1, 0},
      {"wake-up with the hour", 4, [](Game& g) { g.gamHours = 7; }, {"7:00", "rehabilitation"}, {"07:00"}, 1, 0},
      {"lock-down with the hour", 5, [](Game& g) { g.gamHours = 22; }, {"22:00", "cells"}, {}, 1, 0},
      {"no lunch", 6, [](Game&) {}, {"food shortage", "no lunch"}, {}, 1, 0},
      {"a new inmate and the cell", 11, newcomer(kRoleInmate, 0), {"Dee Stroud", "cell 05", "East Block"}, {}, 1, 5},
      {"a corrupt warden jailed", 11, newcomer(kRoleInmate, 1), {"Corrupt", "Stroud", "cell 05"}, {}, 1, 5},
      {"back from the dead", 11, newcomer(kRoleInmate, 2), {"lives", "her sentence"}, {}, 1, 5},
      {"an inmate freed", 12, newcomer(kRoleCivilian, 0), {"Dee Stroud", "served", "her time"}, {}, 1, 5},
      {"a warden retires", 12, newcomer(kRoleCivilian, 1), {"Officer Stroud", "her well", "her new"}, {}, 1, 5},
      {"a new warden's patrol", 13, newcomer(kRoleWarden, 0), {"Officer Stroud", "Library"}, {}, 1, 5},
      {"a former prisoner in uniform", 13, newcomer(kRoleWarden, 1), {"Dee Stroud", "warden", "Library"}, {}, 1, 5},
      {"a robot warden", 13, newcomer(kRoleWarden, 2), {"robot", "Library"}, {}, 1, 5},
      {"an intruder and the place", 14, [](Game& g) { g.gamIntruder = 6; g.charLocation[6] = 9; g.charGender[6] = 1; },
       {"Chapel", "Avoid her", "she is caught"}, {}, 1, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    c.setup(g);
    const Heard h = Listen(c.promo);
    ASSERT_EQ(static_cast<int>(h.pages.size()), c.pages);
    std::string all;
    // Separators stand between lines and pages, so an expected phrase has to lie within a single
    // line to be found.
    for (const std::string& p : h.pages) all += p + " | ";
    // Searching backwards from position 0 can match only at the start, which makes this a test of
    // the opening words.
    EXPECT_EQ(all.rfind("ATTENTION", 0) == 0 || all.rfind("RISE AND SHINE", 0) == 0, true) << all;
    for (const char* s : c.says) EXPECT_NE(all.find(s), std::string::npos) << s << " in " << all;
    for (const char* s : c.never) EXPECT_EQ(all.find(s), std::string::npos) << s << " in " << all;
    EXPECT_EQ(h.photo, c.photo);
  }
}

TEST_F(AnnouncementTest, TheSubjectIsForgottenOnlyOnceItsAnnouncementHasRunToItsEnd) {
  struct Case { int promo; int* field; } cases[] = {
      {2, &g.gamFatality}, {11, &g.gamNewcomer}, {12, &g.gamNewcomer}, {13, &g.gamNewcomer}, {14, &g.gamIntruder}};
  for (const Case& c : cases) {
    *c.field = 5;
    TriggerPromo(g, 0, 0, c.promo);
    // The scene is left half way: the next entry must announce it again.
    for (int f = 0; f < 60; ++f) ManagePromos(g);
    // Stands for leaving the scene. The script has not reached the page after its last, so
    // EndEffects has not run and the subject is still set.
    g.matchPromo = 0;
    EXPECT_EQ(*c.field, 5) << c.promo;
    Listen(c.promo);
    EXPECT_EQ(*c.field, 0) << c.promo;
  }
  // A warrant, unlike the subjects above, is marked as announced rather than cleared.
  g.gamWarrant = 9;
  Listen(1);
  EXPECT_EQ(g.gamWarrantAnnounced, 1);
}

TEST_F(AnnouncementTest, TheTannoySlidesInWithTheFirstPageAndOutAfterTheLast) {
  const int t = g.gTanoy;
  TriggerPromo(g, 0, 0, 4);
  std::vector<double> in;
  for (int f = 0; f < 10; ++f) {
    ManagePromos(g);
    in.push_back(g.display.x[t]);
  }
  EXPECT_TRUE(g.display.visible[t]);
  // The first frame places the panel nine steps of 5 design units to the left, at -45 * resX.
  EXPECT_DOUBLE_EQ(in.front(), -9 * 5 * g.resX) << "from off the left edge";
  for (size_t i = 1; i < in.size(); ++i) EXPECT_GT(in[i], in[i - 1]);
  ManagePromos(g);
  EXPECT_DOUBLE_EQ(g.display.x[t], 0) << "at rest while the page shows";
  for (int f = 0; f < 100 && g.promoEnded == 0; ++f) ManagePromos(g);
  ASSERT_EQ(g.promoEnded, 1) << "the last page is over";
  double last = g.display.x[t];
  int outFrames = 0;
  while (g.matchPromo != 0 && outFrames < 50) {
    ManagePromos(g);
    // The frame that clears matchPromo also hides the panel, so its position is compared just
    // while the script is running.
    if (g.matchPromo != 0) {
      EXPECT_LT(g.display.x[t], last);
      last = g.display.x[t];
    }
    ++outFrames;
  }
  EXPECT_EQ(outFrames, 11) << "the ten blank frames of the unshown page, then the end";
  EXPECT_FALSE(g.display.visible[t]);
}

TEST_F(AnnouncementTest, TheWantedNoticeSetsTheWardensAndNowAndThenOthersOnTheUser) {
  g.no_plays = 3;
  int inmateAlerted = 0;
  for (int run = 0; run < 200; ++run) {
    // Cleared before each run, as anger left from an earlier notice would count as a new alert.
    g.pAnger[kWarden] = g.pAnger[kInmate] = 0;
    g.pAgenda[kWarden] = g.pAgenda[kInmate] = 0;
    g.gamWarrant = 9;
    g.gamWarrantAnnounced = 0;
    Listen(1);
    ASSERT_EQ(g.pAnger[kWarden], kUser);
    EXPECT_EQ(g.pAgenda[kWarden], 1);
    inmateAlerted += g.pAnger[kInmate] == kUser;
  }
  // Rnd(0, 4) gives 0 one time in eight.
  EXPECT_GT(inmateAlerted, 10);
  // With 200 runs at one in eight, about 25 alerts are expected, with a spread of roughly 5, so
  // the band leaves room for chance on both sides.
  EXPECT_LT(inmateAlerted, 45);
}

TEST_F(AnnouncementTest, LunchEmptiesTheRoomOfInmatesAndLockDownOfThoseWhoLiveElsewhere) {
  // The third row is the exception: at lock-down in location 2, an inmate whose home is 2 stays.
  // The fourth shows that lunch sends even that inmate out.
  struct Case { int promo, location, home; bool leaves; } cases[] = {
      {3, 12, 2, true}, {5, 12, 2, true}, {5, 2, 2, false}, {3, 2, 2, true}};
  for (const Case& c : cases) {
    Fresh();
    g.gamLocation = c.location;
    g.charHome[3] = c.home;
    g.pX[kInmate] = g.pTX[kInmate] = 500;
    g.pX[kWarden] = g.pTX[kWarden] = 900;
    Listen(c.promo);
    // Leaving is judged by the target the inmate was given, not by where he has got to, and a
    // target past the left, right or near side counts.
    const bool away = g.pTX[kInmate] < 0 || g.pTX[kInmate] > g.arenaWidth || g.pTY[kInmate] > 400;
    EXPECT_EQ(away, c.leaves) << c.promo << " in " << c.location;
    EXPECT_EQ(g.pTX[kWarden], 900) << "the warden stays";
  }
}

TEST_F(AnnouncementTest, EveryLineFitsBesideTheTannoyWithLongNames) {
  // The bubble's inside, right of the tannoy panel, in design units either side of its centre.
  constexpr double kRoom = 2 * (290 - 50);
  double widest = 0;
  size_t longest = 0;
  std::string worst, longestLine;
  for (int promo = 1; promo <= 14; ++promo) {
    if (AnnouncementScriptFor(promo) == nullptr) continue;
    // One counter covers several choices at once: it is the crime number from 0 to 19, its
    // remainder by 3 picks the role and the newcomer's topic, and odd values add an attacker.
    for (int variant = 0; variant <= 19; ++variant) {
      Fresh();
      for (int c = 1; c <= 6; ++c) g.charName[c] = "Maximilian Fairweather";
      g.charGender[1] = g.charGender[5] = 1;
      g.weapName[18] = "Vending Machine";
      g.iName[3] = "Snooker Table";
      g.gamHours = 22;
      g.gamWarrant = variant;
      // Gives the crime a variable of the kind it reads: gang 2 for crime 2, weapon 7 for crimes
      // 3, 6, 10 and 17, item 9 for crime 4, and character 4 otherwise.
      g.gamWarrantVariable = variant == 2 ? 2 : variant == 3 || variant == 6 || variant == 10 || variant == 17 ? 7
                                              : variant == 4                                                    ? 9
                                                                                                                : 4;
      g.gamFatality = 5;
      g.charRole[5] = 1 + variant % 3;
      g.charAttacker[5] = variant % 2 ? 3 : 0;
      g.gamNewcomer = 5;
      g.gamNewcomerTopic = variant % 3;
      g.charHome[5] = 7;
      g.gamIntruder = 6;
      g.charLocation[6] = 7;
      TriggerPromo(g, 0, 0, promo);
      for (int f = 0; f < 2000 && g.matchPromo != 0; ++f) {
        ManagePromos(g);
        for (const std::string* line : {&g.promoLineA, &g.promoLineB}) {
          if (line->empty()) continue;
          // Length and width are tracked apart because letters differ in width, so the line with
          // the most characters need not be the widest.
          if (line->size() > longest) {
            longest = line->size();
            longestLine = *line;
          }
          // Dividing by resX brings the width back to design units, the measure kRoom is given in.
          const double w = TextWidthAt(g, *line, fontComic, BubbleLineSize(*line, 45), 1) / g.resX;
          if (w > widest) {
            widest = w;
            worst = *line;
          }
        }
      }
    }
  }
  EXPECT_LE(longest, 45u) << longestLine;
  EXPECT_LE(widest, kRoom) << worst;
}

}  // namespace
