/*
 * Drives AssignMission, CheckMission, EndMission and LoadProgress on the fixture's game state `g`
 * and compares the fields they leave behind. Most tests walk a table of cases: they write the
 * mission fields directly, make one call and read back the mission, banner, target or conversation
 * number. The draw is random, so its tests make many offers and look at which kinds turn up. The
 * cases of a table share `g`, so a loop must put back whatever the next case could trip over.
 */
#include "career/missions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "players/status_test_fixture.h"
#include "platform/store.h"
#include "shell/stores.h"

namespace {

// Player 1 the user (an inmate), player 2 a computer character who gives missions, player 3 an
// onlooker; characters 4..8 are elsewhere in the prison, ready to be targets.
struct MissionTest : StatusTest {
  // The base setup runs first, so the values written here are the ones the tests see.
  void SetUp() override {
    StatusTest::SetUp();
    g.no_chars = 8;
    for (int c = 1; c <= g.no_chars; ++c) {
      g.charName[c] = "Con " + std::to_string(c);
      g.charRole[c] = kRoleInmate;
      g.charLocation[c] = c <= 3 ? g.gamLocation : 3;
      // Homes cycle through 1 to 4: character 3 gets 4, character 4 gets 1, character 5 gets 2.
      g.charHome[c] = 1 + c % 4;
      g.charCell[c] = c;
    }
    // The balance must not be negative here: the debt test shows that a negative one turns the
    // warden's offers into money missions, which would hide the other kinds.
    g.gamBank = 500;
    g.gamSentence = 0;
  }
  // The kinds drawn over many offers from `speaker`.
  std::set<int> Kinds(int speaker, int draws = 400) {
    // A set drops repeats, so a test can ask only whether a kind came up. With 400 draws, a kind
    // offered one time in 50 is missed with a chance of about 3 in 10,000.
    std::set<int> kinds;
    for (int n = 0; n < draws; ++n) {
      AssignMission(g, speaker);
      kinds.insert(g.gamMission);
    }
    return kinds;
  }
};

TEST_F(MissionTest, AMissionEndsWithItsBannerOnlyWhileOneRuns) {
  // The colours are plain RGB numbers: 65280 is 0x00FF00, green, and 16711680 is 0xFF0000, red.
  // The last row has no mission running, so text and colour must stay as cleared.
  struct Case { int mission, success; const char* banner; int colour; } cases[] = {
      {3, 1, "Accomplished!", 65280}, {3, -1, "Failed!", 16711680}, {0, 1, "", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.success);
    g.messText.clear();
    g.messColour = 0;
    g.gamMission = c.mission;
    EndMission(g, c.success);
    EXPECT_EQ(g.gamMission, 0);
    EXPECT_EQ(g.messText, c.banner);
    EXPECT_EQ(g.messColour, c.colour);
  }
}

TEST_F(MissionTest, TheContextFollowsWhoOffers) {
  // With no shared gang the context equals the speaker's role. Gang 2 on both sides raises it to
  // 4, gangs 2 and 3 leave it at 1, and two characters of role 3 in one gang give 5.
  struct Case { int speakerRole, userRole, speakerGang, userGang, context; } cases[] = {
      {1, 1, 0, 0, 1}, {2, 1, 0, 0, 2}, {3, 1, 0, 0, 3}, {1, 1, 2, 2, 4}, {1, 1, 2, 3, 1}, {3, 3, 2, 2, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.speakerRole << "/" << c.speakerGang);
    // A role is held both by player slot and by character, so both are set together and agree
    // whichever one the draw reads.
    g.pRole[2] = g.charRole[2] = c.speakerRole;
    g.pRole[1] = g.charRole[1] = c.userRole;
    g.charGang[2] = c.speakerGang;
    g.charGang[1] = c.userGang;
    AssignMission(g, 2);
    EXPECT_EQ(g.missionContext, c.context);
    EXPECT_EQ(g.missionClient, 2);
    EXPECT_GT(g.gamMission, 0);
  }
}

TEST_F(MissionTest, TheDrawKeepsToWhatEachContextAllows) {
  // A phone call never asks for anything handed over; strangers and inmates want no stat work.
  g.gamSentence = 30;
  // Speaker 0 is the phone; speaker 2 below is the character on stage.
  std::set<int> phone = Kinds(0);
  for (int k : {8, 10, 11, 12}) EXPECT_EQ(phone.count(k), 0u) << k;
  // The absences above would also hold for a draw stuck on one kind, so two kinds that are allowed
  // must be seen as well.
  EXPECT_TRUE(phone.count(14) > 0 && phone.count(7) > 0);
  std::set<int> inmate = Kinds(2);
  for (int k : {1, 2, 3, 4, 5, 13}) EXPECT_EQ(inmate.count(k), 0u) << k;
  g.pRole[2] = g.charRole[2] = kRoleWarden;
  std::set<int> warden = Kinds(2);
  for (int k : {1, 14}) EXPECT_EQ(warden.count(k), 0u) << k;
  EXPECT_TRUE(warden.count(2) > 0 && warden.count(13) > 0);
  // An armed warden does not hand over the nightstick: weapon jobs become the weapon-type job.
  g.no_weaps = 1;
  // Makes player 2 hold weapon 1, of type 26. Kinds 8 and 10 must then vanish from the warden's
  // offers while kind 9 still comes up.
  g.weapType[1] = 26;
  g.weapStockID[1] = 1;
  g.pHolding[2] = 1;
  std::set<int> armed = Kinds(2);
  EXPECT_EQ(armed.count(8), 0u);
  EXPECT_EQ(armed.count(10), 0u);
  EXPECT_GT(armed.count(9), 0u);
}

TEST_F(MissionTest, DebtTakesOverTheDrawAndSetsTheTargetSum) {
  g.pRole[2] = g.charRole[2] = kRoleWarden;
  // Both rows fit a target 100 above the balance with a floor of zero: -30 gives 70, while -250
  // would give -150 and is held at 0.
  struct Case { int bank, target; } cases[] = {{-250, 0}, {-30, 70}};
  for (const Case& c : cases) {
    g.gamBank = c.bank;
    AssignMission(g, 2);
    EXPECT_EQ(g.gamMission, kMissionMoney);
    EXPECT_EQ(g.missionTarget, c.target);
  }
}

TEST_F(MissionTest, TargetsAndDeadlinesFollowTheKind) {
  // A late hour makes the deadline cross midnight: kinds 10 and 11 expect 1, which is 22 + 3 = 25
  // less 24. The other kinds expect the current hour, 22.
  g.gamHours = 22;
  for (int n = 0; n < 300; ++n) {
    AssignMission(g, 2);
    const int k = g.gamMission;
    if (k == 6 || k == 7 || k == 9 || k == 15) {
      EXPECT_GE(g.missionTarget, 4) << "a target elsewhere, never the user, the client or anyone here";
    }
    if (k == 11 || k == 10) {
      EXPECT_EQ(g.missionDeadline, 1);
    } else {
      EXPECT_EQ(g.missionDeadline, 22);
    }
    EXPECT_EQ(g.missionReward, k == 6 ? 1000 : k == 14 ? 250 : 100);
  }
}

TEST_F(MissionTest, WithNobodyToTargetTheOfferStillEnds) {
  // Location 0 takes characters 4 to 8 out of the choice, and 1 to 3 are the user, the client and
  // an onlooker in the same place.
  for (int c = 4; c <= g.no_chars; ++c) g.charLocation[c] = 0;
  std::set<int> kinds = Kinds(2, 50);
  for (int k : {6, 7, 8, 9, 15}) EXPECT_EQ(kinds.count(k), 0u) << k;
  // Each call must also return: a search for a target that kept retrying would hang here, and one
  // that gave up would leave kind 0.
  EXPECT_EQ(kinds.count(0), 0u);
}

TEST_F(MissionTest, EndingLeavesTheResultWithTheClientOrOnThePhone) {
  // For kind 7 the number is 590 plus the context on success and 580 plus it on failure: context 1
  // won gives 591, context 3 lost 583, context -1 lost 579. Kind 16 uses 598 and 588. Clients 0
  // and -1 leave it on the phone.
  struct Case { int kind, client, context, success, charPromo, phonePromo; } cases[] = {
      {7, 2, 1, 1, 591, 0}, {7, 2, 3, -1, 583, 0}, {7, 0, 0, 1, 0, 590},
      {7, -1, -1, -1, 0, 579}, {16, 2, 2, 1, 598, 0}, {16, 2, 2, -1, 588, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " ctx " << c.context << " " << c.success);
    g.charPromo[2] = 0;
    g.gamPhonePromo = 0;
    // Set to -1 so that any write by EndMission shows; a fight must leave it alone.
    g.promoUsed[500] = -1;
    g.gamMission = c.kind;
    g.missionClient = c.client;
    g.missionContext = c.context;
    EndMission(g, c.success);
    EXPECT_EQ(g.charPromo[2], c.charPromo);
    EXPECT_EQ(g.gamPhonePromo, c.phonePromo);
    EXPECT_EQ(g.missionFinished, c.kind);
    EXPECT_EQ(g.promoUsed[500] != -1, c.kind != 16) << "a fight does not hold back new offers";
  }
}

// Each kind met by the state it asks for, and left running by a near miss.
TEST_F(MissionTest, EachKindIsMetByItsOwnGoal) {
  // `slot` is the player CheckMission is called for, which matters: the strength row run on slot 2
  // stays unmet although the user's figure is high enough.
  struct Case {
    const char* name;
    int kind, target, prop, slot;
    void (*arrange)(Game&);
    bool met;
  };
  // A negative target names a place: -6 is met when item 9 lies in location 6, and not when it
  // lies in 8.
  const Case cases[] = {
      {"strength reached", 2, 75, 0, 1, [](Game& g) { g.charStat[1][2] = 75; }, true},
      {"strength short", 2, 75, 0, 1, [](Game& g) { g.charStat[1][2] = 74; }, false},
      {"strength tested on another", 2, 75, 0, 2, [](Game& g) { g.charStat[1][2] = 80; }, false},
      {"reputation lowered", 5, 65, 0, 1, [](Game& g) { g.charStat[1][1] = 65; }, true},
      {"killed", 6, 3, 0, 3, [](Game& g) { g.pDead[3] = 1; }, true},
      {"alive", 6, 3, 0, 3, [](Game&) {}, false},
      {"savings", 13, 600, 0, 1, [](Game& g) { g.gamBank = 600; }, true},
      {"savings short", 13, 600, 0, 1, [](Game& g) { g.gamBank = 599; }, false},
      {"knocked down by the user", 15, 3, 0, 3, [](Game& g) { g.pAnim[3] = 95; g.pDT[3] = 10; g.pAttacker[3] = 1; }, true},
      {"knocked down by another", 15, 3, 0, 3, [](Game& g) { g.pAnim[3] = 95; g.pDT[3] = 10; g.pAttacker[3] = 2; }, false},
      {"fetched by the client itself", 12, 0, 7, 2,
       [](Game& g) { g.no_weaps = 1; g.weapType[1] = 7; g.pHolding[2] = 1; }, true},
      {"delivered to the target's hand", 8, 3, 5, 3,
       [](Game& g) { g.no_weaps = 1; g.weapType[1] = 7; g.weapStockID[1] = 5; g.pHolding[3] = 1; }, true},
      {"wrong weapon in the target's hand", 8, 3, 5, 3,
       [](Game& g) { g.no_weaps = 1; g.weapType[1] = 7; g.weapStockID[1] = 6; g.pHolding[3] = 1; }, false},
      {"item moved to a place elsewhere", 11, -6, 9, 1, [](Game& g) { g.stock_iLocation[9] = 6; }, true},
      {"item not there yet", 11, -6, 9, 1, [](Game& g) { g.stock_iLocation[9] = 8; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g.gamMission = c.kind;
    g.missionClient = 2;
    g.missionContext = 1;
    g.missionTarget = c.target;
    g.missionProp = c.prop;
    c.arrange(g);
    CheckMission(g, c.slot);
    EXPECT_EQ(g.gamMission == 0, c.met);
    g.messText.clear();
    // Undoes what the rows did to the players and weapons; "alive" would fail if the death before
    // it remained. Stats, balance and item places are left, since each row that depends on one
    // writes it first.
    g.pDead[3] = g.pAnim[3] = g.pAttacker[3] = 0;
    g.pDT[3] = 0;
    g.pHolding.fill(0);
    g.no_weaps = 0;
  }
}

TEST_F(MissionTest, FindingAndHandingOverStartTheirConversationOnlyInReach) {
  g.pX[2] = 360;
  struct Case { int kind, promo; } cases[] = {{7, 550}, {8, 551}, {12, 553}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    g.no_weaps = 1;
    g.weapType[1] = 7;
    g.weapStockID[1] = 5;
    g.pHolding[1] = 1;
    g.gamMission = c.kind;
    g.missionClient = 2;
    // Kind 12 has no target and its prop is a weapon type, 7. The other two aim at player 2, and
    // for kind 8 the prop is the stock number, 5.
    g.missionTarget = c.kind == 12 ? 0 : 2;
    g.missionProp = c.kind == 12 ? 7 : 5;
    // The same state is checked twice with only the distance changed, so reach alone decides
    // between the two results.
    g.pX[2] = 1000;
    CheckMission(g, 2);
    EXPECT_EQ(g.gamMission, c.kind) << "out of reach";
    g.pX[2] = 360;
    CheckMission(g, 2);
    EXPECT_EQ(g.gamMission, 0);
    EXPECT_EQ(g.matchPromo, c.promo);
    g.matchPromo = 0;
  }
}

TEST_F(MissionTest, AFightIsWonByTheFoeGoingDownAndLostByTheUserOrByLeaving) {
  // The last two rows check the onlooker's slot: the foe's location 5 loses the fight and 8 lets
  // it run, so leaving is noticed without checking the foe's own slot.
  struct Case { int slot, anim, stretched, location; const char* banner; } cases[] = {
      {2, 101, 0, 8, "Accomplished!"}, {2, 0, 2, 8, "Accomplished!"}, {1, 102, 0, 8, "Failed!"},
      {3, 0, 0, 5, "Failed!"}, {3, 0, 0, 8, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    g.messText.clear();
    g.gamMission = kMissionFight;
    g.missionTarget = g.missionClient = 2;
    g.pAnim[c.slot] = c.anim;
    g.pStretched[c.slot] = c.stretched;
    g.charLocation[2] = c.location;
    CheckMission(g, c.slot);
    EXPECT_EQ(g.messText, c.banner);
    g.pAnim[c.slot] = g.pStretched[c.slot] = 0;
    g.charLocation[2] = 8;
  }
}

TEST_F(MissionTest, AStoredMissionOutOfRangeIsDropped) {
  // The mission number 77 is dropped to 0, while the other two are pulled to the top of their
  // ranges: context 12 to 5 and hour 30 to 23.
  StoreData& s = OpenStore(g, "Progress");
  StorePutText(s, "gamMission", "77");
  StorePutText(s, "missionContext", "12");
  StorePutText(s, "missionDeadline", "30");
  LoadProgress(g);
  EXPECT_EQ(g.gamMission, 0);
  EXPECT_EQ(g.missionContext, 5);
  EXPECT_EQ(g.missionDeadline, 23);
  EXPECT_EQ(g.missionFinished, 0) << "a store from before the finished kind was kept reads it as 0";
}

}  // namespace
