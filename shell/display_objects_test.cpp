/*
 * Checks the handle routines against a headless platform and a display list of 16. The fixture
 * registers a clip with two parts and the clip those parts are made of, so adding one head fills
 * several handles, and the tests read the display arrays and the recorded platform state directly.
 */
#include "shell/display_objects.h"

#include <gtest/gtest.h>

#include "platform/headless/game_fixture.h"

namespace {

struct DisplayObjectsTest : GameTest {
  void SetUp() override {
    InitDisplayList(g.display, 16);
    AssetEntry head;
    head.name = "TestHead";
    head.kind = AssetKind::Clip;
    head.frames = 3;
    // Both parts use TestHair, so each TestHead takes three handles: the head, its hair and its
    // mouth.
    head.parts = {{"Hair", "TestHair", 0, -10}, {"Mouth", "TestHair", 0, 8}};
    RegisterAsset(g.assets, head);
    AssetEntry hair;
    hair.name = "TestHair";
    hair.kind = AssetKind::Clip;
    RegisterAsset(g.assets, hair);
  }
};

TEST_F(DisplayObjectsTest, TintRestoresFullOpacityAndReplacesTheOldTint) {
  const int s = AddSprite(g, "TestHead");
  SetAlpha(g, s, 0.5);
  // The alpha of 0.5 set just above must come back as 1.
  ChangeColour(g, s, 1.25, 0.1, 0.1);
  EXPECT_EQ(g.display.alpha[s], 1);
  EXPECT_EQ(g.display.red[s], 1.25);
  ChangeColour(g, s, 1, 1, 1);
  EXPECT_EQ(g.display.green[s], 1);
  EXPECT_EQ(g.display.blue[s], 1);
  ChangeColour(g, 0, 1, 1, 1);  // no object: nothing happens
}

TEST_F(DisplayObjectsTest, ChildPartsInheritTheParentsTransformAndTint) {
  const int s = AddSprite(g, "TestHead");
  const int mouth = ChildPart(g, s, "Mouth");
  ASSERT_NE(mouth, 0);
  EXPECT_EQ(ChildPart(g, s, "Beard"), 0);
  SetPosition(g, s, 100, 50);
  SetScale(g, s, -2, 2);
  g.display.rotation[s] = 90;
  ChangeColour(g, s, 0.5, 1, 1);
  // Parent and part are both tinted, so the red multipliers combine as 0.5 * 0.5 = 0.25.
  ChangeColour(g, mouth, 0.5, 1, 1);
  const DrawTransform t = DisplayWorldTransform(g.display, mouth);
  // (0, 8) mirrored, doubled and turned a quarter clockwise lands 16 to the left of the centre.
  EXPECT_NEAR(t.tx, 100 - 16, 1e-9);
  EXPECT_NEAR(t.ty, 50, 1e-9);
  EXPECT_DOUBLE_EQ(t.red, 0.25);
  // Only the head is hidden; the mouth's own flag is untouched, yet it must count as invisible.
  SetVisible(g, s, false);
  EXPECT_FALSE(DisplayWorldTransform(g.display, mouth).visible);
}

TEST_F(DisplayObjectsTest, RemovingAnObjectFreesItsPartsAndHandlesAreReused) {
  const int a = AddSprite(g, "TestHead");
  const int b = AddSprite(g, "Unknown");  // an unknown name still gives an empty sprite
  // Three handles for the head with its parts and one for the empty sprite.
  EXPECT_EQ(g.display.live, 4);
  RemoveSprite(g, a);
  EXPECT_EQ(g.display.live, 1);
  EXPECT_FALSE(ValidHandle(g.display, a));
  RemoveSprite(g, a);  // twice is harmless
  const int c = AddSprite(g, "TestHead");
  EXPECT_EQ(g.display.live, 4);
  // The order lists top-level objects from back to front, without their parts; the newer head
  // stands last, on top.
  EXPECT_EQ(g.display.order, (std::vector<int>{b, c}));
  DisplaySetStackIndex(g.display, c, 0);
  EXPECT_EQ(g.display.order, (std::vector<int>{c, b}));
}

TEST_F(DisplayObjectsTest, ScaleModesAndWindowModes) {
  ChangeResolution(g, 2);
  EXPECT_EQ(platform.scaleMode, 2);
  // These two values lie just outside the accepted range of 0 to 3.
  ChangeResolution(g, 4);
  ChangeResolution(g, -1);
  EXPECT_EQ(platform.scaleMode, 2);

  g.optFullscreen = 0;
  ApplyFullscreen(g);  // already windowed: nothing happens
  EXPECT_FALSE(platform.fullscreen);
  g.optFullscreen = 1;
  ApplyFullscreen(g);
  EXPECT_TRUE(platform.fullscreen);
  EXPECT_TRUE(platform.fullscreenSourceStage);
  g.optFullscreen = 2;
  ApplyFullscreen(g);
  EXPECT_FALSE(platform.fullscreenSourceStage);
  g.optFullscreen = 0;
  ApplyFullscreen(g);
  EXPECT_FALSE(platform.fullscreen);

  g.optMac = 1;  // a Mac build keeps the stage-size source after "Low Res"
  // The steps above left the source flag false, so "Low Res" has to set it again before the switch
  // to mode 2 can show that it is kept.
  g.optFullscreen = 1;
  ApplyFullscreen(g);
  g.optFullscreen = 2;
  ApplyFullscreen(g);
  EXPECT_TRUE(platform.fullscreenSourceStage);
}

}  // namespace
