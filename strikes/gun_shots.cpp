// Shots of the three guns: the aim, the bang with its muzzle flash and the alarm it raises, the
// one bullet that looks for a victim across the screen, the recoil, the machine gun's burst and
// the odd reload, fired standing, seated, riding or out of the groggy crouch.
#include <array>

#include "animation/animation_codes.h"
#include "animation/animation_step.h"
#include "animation/player_calls.h"
#include "animation/strike_calls.h"
#include "characters/pose_tables.h"
#include "shell/game.h"
#include "shell/helpers.h"
#include "shell/sound.h"
#include "strikes/impacts.h"
#include "strikes/strike_script.h"
#include "strikes/strikes.h"

namespace {

constexpr int kMotorcycle = 14;
constexpr int kShotTick = 101, kBulletTick = 102;
constexpr int kLimbRightHand = 10;

struct GunShot {
  int code;
  int aimPose, minTim;
  double loud, loudSpread;  // the bang's volume, and a random part below the spread
  int flash;                // frames of muzzle flash
  int firePose, recoilFrom, recoilTo, recoilPose;
  int endTick, reloadOdds;  // a reload when Rnd(0, reloadOdds) is 0
};

constexpr GunShot kGuns[] = {
    {1181, 1006, 2, 1, 0, 3, 1006, 103, 104, 1007, 107, 5},     // pistol and revolver
    {1182, 1035, 0, 0.5, 0.5, 2, 1036, 102, 103, 1035, 102, 10},  // machine gun
    {1187, 1230, 2, 1, 0, 3, 1230, 103, 104, 1231, 107, 5},     // rifle
};

const GunShot* GunRow(int code) {
  for (const GunShot& s : kGuns) {
    if (s.code == code) return &s;
  }
  return nullptr;
}

// The legs of a shooter who sits, rides or crouches, drawn under whatever the arms do.
void ShooterLegs(Game& g, int p, const GunShot& s) {
  const int seat = SeatItem(g, p);
  const bool automatic = s.code == kAnimMachineGun;
  if (seat > 0) {
    const bool bike = ItemTypeOf(g, seat) == kMotorcycle;
    g.pLowerFrame[p] = bike ? kPoseMotorcycle : kPoseSeated;
    g.pOffsetY[p] += 5;
    g.pOverrideZ[p] = g.iGround[seat] + 1;
    if (bike && g.pScale[p] > 100) g.pOffsetY[p] += g.pScale[p] - 100;
    if (automatic) g.pUpperFrame[p] = g.pAnimFrame[p] + 2;
  } else if (g.pOldAnim[p] == kAnimGroggy || g.pAnim[p] == kAnimGroggy) {
    g.pLowerFrame[p] = kPoseCrouched;
    if (automatic) g.pUpperFrame[p] = g.pAnimFrame[p] + 2;
  }
}

// The shot is over: back to the crouch or to standing, to the seat, or into a reload.
void EndShot(Game& g, int p, const GunShot& s) {
  ChangeAnim(g, p, g.pOldAnim[p] == kAnimGroggy ? kAnimGroggy : kAnimIdle);
  if (g.pSeat[p] > 0) ChangeAnim(g, p, kAnimSeated);
  if (Rnd(g, 0, s.reloadOdds) == 0) ChangeAnim(g, p, kAnimReload);
}

}  // namespace

bool GunShotAnims(Game& g, int p) {
  const GunShot* row = GunRow(g.pAnim[p]);
  if (row == nullptr) return false;
  const GunShot& s = *row;
  const int t = g.pAnimTim[p];
  if (t < 100) {
    Pose(g, p, s.aimPose, 2);
    CockAttack(g, p, s.minTim, 0);
    if (g.pAnim[p] != s.code) return true;
  } else {
    if (t == kShotTick) {
      ProduceSound(g, g.sGunshot, g.pX[p], g.pY[p], s.loud + (s.loudSpread > 0 ? RandomDecimal(g, 0, s.loudSpread) : 0));
      const int w = HeldWeapon(g, p);
      if (w > 0) g.weapShoot[w] = s.flash;
      AlertToLocation(g, p, g.pX[p], g.pGround[p], 1);
    }
    Pose(g, p, t >= s.recoilFrom && t <= s.recoilTo ? s.recoilPose : s.firePose, 2);
    if (t == kBulletTick && g.pSting[p] > 0)
      FindImpacts(g, p, 1, g.screenWidth, LimbHeight(g, p, kLimbRightHand), 100 * Rnd(g, 1, 10), 0);
    if (g.pAnim[p] != s.code) return true;
    // A computer keeps its finger on a machine gun's trigger: one shot every three frames.
    if (s.code == kAnimMachineGun && t == kBulletTick && g.pControl[p] == 0 && Rnd(g, 0, 5) > 0) {
      g.pAnimTim[p] = 0;
    } else if (t >= s.endTick) {
      EndShot(g, p, s);
    }
  }
  ShooterLegs(g, p, s);
  return true;
}
