/*
 * Drives the title through its frame handler instead of real input. A test sets career, device or
 * promotion fields on the fixture's game, raises click, exit or pointer fields, runs frames, then
 * reads the page, screen, display list and recorded platform calls. State that must be in place
 * while the title is built is set before Reopen, which also runs out the input hold so that the
 * next press counts.
 */
#include "shell/frontend/title_screen.h"

#include <gtest/gtest.h>

#include "characters/started_cast_fixture.h"
#include "shell/art/menu_art.h"
#include "shell/frontend/online_file.h"
#include "shell/art/title_art.h"

namespace {

struct TitleScreenTest : StartedCastTest {
  void SetUp() override {
    StartedCastTest::SetUp();
    RegisterMenuArt(g.assets);
    RegisterTitleArt(g.assets);
    // Any count but 1 will do: on the first start a new career skips its page, as
    // FirstStartTakesTheCurrentCastAtOnce shows.
    g.gamBootCount = 2;
    Reopen();
  }
  // Sets the title up again, as coming back to it does, and lets its input hold run out.
  void Reopen() {
    DetachHandler(g);
    OpenTitleScreen(g);
    Frames(12);
  }
  void Frames(int n) {
    // Stops once the title has been left, so the next screen's handler does not run and change the
    // state under test.
    for (int i = 0; i < n && g.screen == kScreenTitles; ++i) g.screenHandler(g);
  }
  // A click on box i of the page as the widget reports it, then the hold that follows.
  void Click(int i) {
    g.menuClicked[i] = 1;
    // Clearing the hold lets the click act on this very frame.
    g.keytim = 0;
    g.screenHandler(g);
    Frames(12);
  }
  void Back() {
    g.cExit = 1;
    g.screenHandler(g);
    // The exit command lasts one frame; left raised, it could step back again during the frames
    // that follow.
    g.cExit = 0;
    Frames(12);
  }
};

TEST_F(TitleScreenTest, PagesLeadWhereTheCareerAllows) {
  ASSERT_EQ(g.screenPage, kTitleMain);
  EXPECT_EQ(g.menuTitle[1], "Play");
  EXPECT_EQ(g.menuTitle[3], "Options");

  g.gamActive = 1;
  Click(1);
  EXPECT_EQ(g.screenPage, kTitlePlay);
  EXPECT_EQ(g.foc, 1);
  EXPECT_EQ(g.menuActive[1], 1);
  Click(2);
  EXPECT_EQ(g.screenPage, kTitleConfirm);
  EXPECT_EQ(g.menuTitle[1], "Restart");
  Back();
  EXPECT_EQ(g.screenPage, kTitlePlay);
  Click(2);
  Click(1);
  EXPECT_EQ(g.screenPage, kTitleNewCareer);
  EXPECT_EQ(g.menuTitle[2], "Generate Universe");
  Back();
  EXPECT_EQ(g.screenPage, kTitlePlay);
  Back();
  EXPECT_EQ(g.screenPage, kTitleMain);

  // Without a career, Play opens with box 1 inactive and the focus on box 2, and a new career
  // needs no confirmation.
  g.gamActive = 0;
  Click(1);
  EXPECT_EQ(g.foc, 2);
  EXPECT_EQ(g.menuActive[1], 0);
  // Counted before the click, so one refusal must sound once, not again on the frames that follow.
  const int blocks = platform.soundsPlayed(g.sBlock);
  Click(1);
  EXPECT_EQ(platform.soundsPlayed(g.sBlock), blocks + 1);
  EXPECT_EQ(g.screen, kScreenTitles);
  Click(2);
  EXPECT_EQ(g.screenPage, kTitleNewCareer);
}

TEST_F(TitleScreenTest, EntriesLeaveForTheirScreens) {
  struct Case {
    int page, box, screen, agenda, next;
  } cases[] = {
      {kTitleMain, 2, kScreenEditSelect, 1, -99},
      {kTitleMain, 3, kScreenOptions, -99, -99},
      {kTitlePlay, 1, kScreenGame, 0, -99},
      {kTitleNewCareer, 2, kScreenSave, -1, kScreenEditor},
      {kTitleNewCareer, 3, kScreenSave, -2, kScreenEditor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page * 10 + c.box);
    g.gamActive = 1;
    // -99 marks a field the click must leave alone: Options, for example, has to keep both values.
    g.screenAgenda = g.newScreen = -99;
    Reopen();
    g.screenPage = c.page;
    // The page is set directly, so its boxes have to be rebuilt before one can be clicked.
    ChangeMenu(g);
    const int logo = g.gLogo;
    const uint32_t logoVersion = g.display.version[logo];
    g.menuClicked[c.box] = 1;
    g.keytim = 0;
    g.screenHandler(g);
    EXPECT_EQ(g.screen, c.screen);
    EXPECT_EQ(g.screenAgenda, c.agenda);
    EXPECT_EQ(g.newScreen, c.next);
    // The title's logo is gone (the next screen may reuse its handle for an object of its own).
    EXPECT_TRUE(!ValidHandle(g.display, logo) || g.display.version[logo] != logoVersion);
    EXPECT_NE(g.screenHandler, TitleScreen);
  }
}

TEST_F(TitleScreenTest, ContinueSetsTheLightingOfTheHourAtOnce) {
  const struct {
    int hour;
    double alpha;
  } cases[] = {{23, 0.75}, {6, 0.5}, {19, 0.25}, {12, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hour);
    g.gamActive = 1;
    g.gamHours = c.hour;
    // Matches none of the expected values, so a leftover or a single small fade step from it
    // fails; hour 12 must give exactly 0 after one frame.
    g.lightAlpha = 0.4;  // what the last scene faded to
    Reopen();
    g.screenPage = kTitlePlay;
    ChangeMenu(g);
    g.menuClicked[1] = 1;
    g.keytim = 0;
    g.screenHandler(g);
    ASSERT_EQ(g.screen, kScreenGame);
    EXPECT_DOUBLE_EQ(g.lightAlpha, c.alpha);
  }
}

TEST_F(TitleScreenTest, FirstStartTakesTheCurrentCastAtOnce) {
  g.gamBootCount = 1;
  g.gamActive = 0;
  Reopen();
  // Box 2 of the play page leads straight to the editor here, with a character already chosen.
  Click(1);
  Click(2);
  EXPECT_EQ(g.screen, kScreenEditor);
  EXPECT_EQ(g.screenAgenda, 3);
  EXPECT_GE(g.gamChar, 1);
  EXPECT_EQ(g.editChar, g.gamChar);
}

TEST_F(TitleScreenTest, BackOnTheMainPageQuitsOnlyWhereTheDeviceAllows) {
  // The refusing device comes first because a granted quit leaves the title.
  g.optDevice = 3;
  Reopen();
  Back();
  EXPECT_EQ(g.screen, kScreenTitles);
  EXPECT_DOUBLE_EQ(g.display.alpha[g.menuArrow[0]], 0);
  g.optDevice = 0;
  Reopen();
  Back();
  EXPECT_EQ(g.screen, kScreenLoading);
  EXPECT_TRUE(platform.quitRequested);
}

TEST_F(TitleScreenTest, LinkLogoOpensItsPageOnTheThirdFrame) {
  const int logo = g.gLinkLogo[2];
  g.cClick = 1;
  g.cPointerX = static_cast<int>(g.display.x[logo]);
  g.cPointerY = static_cast<int>(g.display.y[logo]);
  g.screenHandler(g);
  // The press is released after one frame; linkFoc carries the choice on. Two more frames open
  // nothing, and the third opens the page.
  g.cClick = 0;
  EXPECT_EQ(g.linkFoc, 2);
  g.screenHandler(g);
  g.screenHandler(g);
  EXPECT_TRUE(platform.links.empty());
  g.screenHandler(g);
  ASSERT_EQ(platform.links.size(), 1u);
  EXPECT_EQ(platform.links[0], kTitleLinks.socialPage);
}

TEST_F(TitleScreenTest, CrossPromotionReplacesTheLinksUntilFollowed) {
  g.optDevice = 2;
  // A number past the known ones shows the web site's poster and opens the web site.
  const struct {
    int number, frame;
    std::string address;
  } cases[] = {{5, 5, CrossPromoAddress(g, 5)}, {30, kPromoWebsiteFrame, kTitleLinks.website}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    // The platform outlives each case, so the first case's link would spoil the second's count.
    platform.links.clear();
    g.adCrossover = c.number;
    Reopen();
    const int promo = g.gLinkLogo[4];
    EXPECT_TRUE(g.display.visible[promo]);
    EXPECT_EQ(g.display.frame[promo], c.frame);
    EXPECT_DOUBLE_EQ(g.display.alpha[g.gLinkLogo[1]], 0);
    EXPECT_GT(g.display.alpha[promo], 0.5);
    g.cClick = 1;
    g.cPointerX = static_cast<int>(g.display.x[promo]);
    g.cPointerY = static_cast<int>(g.display.y[promo]);
    g.screenHandler(g);
    g.cClick = 0;
    // Three frames to open the link, as with a link logo, and one to spare.
    Frames(4);
    ASSERT_EQ(platform.links.size(), 1u);
    EXPECT_EQ(platform.links[0], c.address);
    EXPECT_EQ(g.adCrossover, 0);
    Frames(2);
    EXPECT_GT(g.display.alpha[g.gLinkLogo[1]], 0);
    EXPECT_DOUBLE_EQ(g.display.alpha[promo], 0);
  }
}

TEST_F(TitleScreenTest, VersionTextShowsExceptUnderPromotionFour) {
  const int slot = g.menuTextCount + 1;
  EXPECT_EQ(g.display.text[g.textMessage[slot]], "v1.45");
  EXPECT_TRUE(g.display.visible[g.textMessage[slot]]);
  // Set without reopening, so the running handler itself must hide the text within one frame.
  g.adCrossover = 4;
  Frames(1);
  EXPECT_FALSE(g.display.visible[g.textMessage[slot]]);
}

}  // namespace
