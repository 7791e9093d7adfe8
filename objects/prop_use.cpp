#include "objects/prop_use.h"

void PropEffects(Game& g, int p, int pose, int w) { (void)g; (void)p; (void)pose; (void)w; }
