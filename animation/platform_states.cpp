#include "animation/platform_states.h"

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "animation/idle.h"
#include "shell/game.h"

namespace {

constexpr int kAnimCageHang = 35;
constexpr double kClimbSpeed = 0.5;  // feet per frame along a cage face
constexpr int kFaceInsideFront = 13, kFaceOutsideFront = 23;

// The start and hang poses of the climber on face `code`.
int StartPose(int code) { return code == kFaceInsideFront ? 274 : code == kFaceOutsideFront ? 215 : 688; }
int HangPose(int code) { return code == kFaceInsideFront ? 684 : code == kFaceOutsideFront ? 681 : 691; }

// A climber takes hold of its face, then climbs down it a half unit a frame; collision keeps it
// on the face and ends the state at the foot.
void OnCageFace(Game& g, int p) {
  const int face = g.pPlatform[p];
  const bool holding = g.pAnimTim[p] <= 2;
  g.pAnimFrame[p] = holding ? StartPose(face) : HangPose(face);
  g.pTransition[p] = holding ? 2 : 3;
  if (!holding) g.pY[p] += kClimbSpeed;
  g.pExcusedItems[p] = 1;
}

}  // namespace

void PlatformStates(Game& g, int p) {
  const bool onFace = CageFace(g.pPlatform[p]);
  if (g.pAnim[p] == kAnimPerched && onFace) {
    // The face's own row runs the hold in this same frame.
    ChangeAnim(g, p, kAnimCageHang);
  } else if (g.pAnim[p] == kAnimCageHang && onFace) {
    OnCageFace(g, p);
  } else {
    ReturnToIdle(g, p);
  }
}
