// A player handling the scene's objects: lifting, carrying, placing and repairing furniture;
// taking, putting down, handing over, throwing and snatching hand-held objects; setting fire.
// Then the short gestures with a held object: strapping on and off, showing, pocketing money,
// buying from a vending machine and reloading.
#pragma once

struct Game;

// States 40..49.
void ObjectHandling(Game& g, int p);
// States 130..133, 139 and 142.
void ObjectGestures(Game& g, int p);
