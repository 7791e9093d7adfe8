// The pictures of the tunnel ends.
#pragma once

#include "platform/assets.h"

// Adds GroundTunnel and RearTunnel, clips of one frame per dig stage 1..7.
void RegisterTunnelArt(AssetCatalogue& cat);
