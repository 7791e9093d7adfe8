// Registration of the figure art: every limb graphic clip and the shared sub-part clips.
#include "characters/art/limb_art.h"

namespace limb_art {

const char* const kHairClip = "LimbHairStyles";
const char* const kBeardClip = "LimbBeards";
const char* const kHeadwearClip = "LimbHeadwear";
const char* const kEyebrowsClip = "LimbEyebrows";
const char* const kMouthClip = "LimbMouths";
const char* const kBloodClip = "LimbFaceBlood";

}  // namespace limb_art

// Registers every family of limb art and the shared part clips into the catalogue.
void RegisterLimbArt(AssetCatalogue& cat) {
  using namespace limb_art;
  RegisterHeadArt(cat);
  RegisterFaceArt(cat);
  RegisterHairArt(cat);
  RegisterBeardArt(cat);
  RegisterHeadwearArt(cat);
  RegisterBodyArt(cat);
  RegisterHipsArt(cat);
  RegisterLegArt(cat);
  RegisterArmArt(cat);
  RegisterHandArt(cat);
}
