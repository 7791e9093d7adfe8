// The world's tables that the shell reads.
#pragma once

struct WorldTables {
  // The camera offset: world positions are drawn at the offset plus the position.
  double camX = 0, camY = 0;
};
