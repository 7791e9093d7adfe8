// A sleeper whose bed is not under him any more: the scene opens with him on the floor where he
// was left, inside his cell and clear of its walls, and nothing pulls him after the bed.
#include <gtest/gtest.h>

#include "characters/started_cast_fixture.h"
#include "objects/item_stock.h"
#include "world/cells.h"
#include "world/exit_walker_fixture.h"

namespace {

constexpr int kUser = 40, kSleeper = 41;
constexpr int kBedType = 16;

struct SleeperFloorTest : StartedCastTest {
  void SetUp() override {
    StartedCastTest::SetUp();
    PlayAsInmate(kUser);
    g.gamHours = 23;  // lock-up: the doors shut once everyone is in
  }

  // A bed of the stock laid in `place` at (x, y); its stock id.
  int Bed(int place, int x, int y) {
    const int id = ++g.iStock;
    g.stock_iType[id] = kBedType;
    g.stock_iLocation[id] = place;
    g.stock_iX[id] = x;
    g.stock_iY[id] = y;
    g.stock_iDir[id] = 1;
    g.stock_iStacked[id] = g.stock_iBroken[id] = g.stock_iFire[id] = 0;
    return id;
  }

  // The sleeper's scene slot.
  int SleeperSlot() const {
    for (int v = 1; v <= g.no_plays; ++v) {
      if (g.pChar[v] == kSleeper) return v;
    }
    return 0;
  }
};

TEST_F(SleeperFloorTest, ASleeperWhoseBedIsElsewhereLiesOnTheFloorOfHisCell) {
  // Cell 2 of the North Block; its bed carried into the corridor, or out of the block, or the
  // sleeper saved lying where no bed ever was.
  struct Case {
    const char* what;
    int bedPlace, bedX, bedY;
    bool linked;
    int x;  // where he was left lying
  } const cases[] = {
      {"bed carried into the corridor", 1, 1200, 400, true, 470},
      {"bed carried to another place", 5, 400, 300, true, 470},
      {"no bed at all", 0, 0, 0, false, 470},
      {"no bed, lying into the partition", 0, 0, 0, false, 415},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int i = 1; i <= kMaxStockItems; ++i) {
      if (g.stock_iLocation[i] == 1) g.stock_iLocation[i] = 0;
    }
    const int bed = c.linked ? Bed(c.bedPlace, c.bedX, c.bedY) : 0;
    g.charLocation[kSleeper] = 1;
    g.charRole[kSleeper] = 1;
    g.charDead[kSleeper] = 0;
    g.charHome[kSleeper] = 1;
    g.charCell[kSleeper] = 2;
    g.charX[kSleeper] = c.x;
    g.charY[kSleeper] = 215;
    g.charHealth[kSleeper] = 5000;  // too tired to wake soon
    g.charAnim[kSleeper] = 104;
    g.charPlatform[kSleeper] = bed > 0 ? kItemPlatform + bed : 0;
    g.charX[kUser] = 1200;
    g.charY[kUser] = 420;
    g.charAnim[kUser] = 0;
    g.charPlatform[kUser] = 0;
    // The scene with the user and the sleeper alone.
    for (int ch = 1; ch <= kMaxChars; ++ch) {
      if (ch != kUser && ch != kSleeper && g.charLocation[ch] == 1) g.charLocation[ch] = 0;
    }
    g.charLocation[kUser] = 1;
    GoTo(kScreenGame, 0, 0);
    const int v = SleeperSlot();
    ASSERT_GT(v, 0);
    EXPECT_EQ(g.pPlatform[v], 0) << "no link to a bed that is not under him";
    for (int frame = 0; frame < 150; ++frame) {
      RunFrames(g, 1);
      ASSERT_EQ(g.pAnim[v], 104) << "frame " << frame;
      ASSERT_NEAR(g.pY[v], g.pGround[v], 1) << "lying on the floor, frame " << frame;
      ASSERT_EQ(InsideCell(g, g.pX[v], g.pGround[v]), 2) << "still in his cell at " << g.pX[v] << ", frame " << frame;
      for (double reach : {-60.0, 0.0, 60.0}) {
        ASSERT_TRUE(OnWalkableFloor(g, g.pX[v] + reach, g.pGround[v])) << "his body lies clear of the walls";
      }
    }
    EXPECT_NEAR(g.pX[v], c.x, 60) << "moved no further than it takes";
    GoTo(kScreenTitles, 0, 0);
  }
}

}  // namespace
