#pragma once

/// The playing surfaces, which all parks share: the broadcast view's four grounds, and the patterns of the 3D field.

#include "content/common/Image.h"
#include "modules/KDSim/stadium/park/formats/StadiumFile.h"

namespace content {

class Build;

/// Entries of the field's part of the palette, whose colours change with the surface.
enum FieldEntry : int { LightGrass = 50, DarkGrass = 52, DryDirt = 55, InfieldDirt = 56, TrackDirt = 58, Chalk = 60 };

/// The broadcast view's ground begins at this row, below the park's backdrop.
constexpr int GroundTop = 120;

/// The name of its picture and of its palette.
std::string_view groundName(ballpark::Surface surface);

void writeGrounds(Build& build);

} // namespace content
