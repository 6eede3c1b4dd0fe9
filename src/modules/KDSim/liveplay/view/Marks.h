#pragma once

/// What live play writes and draws over the 3D view: labels, and marks on the ground.

#include "engine/Graphics/BitmapFont.h"
#include "modules/KDSim/Baseball.h"

#include <string>

namespace ballpark {

class DBMImage;

/// The palette's yellow, for labels, banners and the catch zone.
constexpr int MarkColour = 251;

/// "4x5.fon".
extern BitmapFont theLabelFont;

/// Centred on x, its top at y.
void drawCentredText(const BitmapFont& font, std::string_view text, int x, int y);
/// For the debugging labels.
std::string describePose(LongVec3 position, Angles3 angles);

void drawGroundRing(Vec2 centre, int radius, int colour);
void drawGroundDisc(Vec2 centre, int radius, int colour);
/// A picture that stands in the field, leaning back by `tilt` from upright and facing a camera with that heading.
void drawPictureAt(DBMImage& picture, Vec3 centre, int width, int tilt, BinAngle heading);
/// The tilt of a picture that lies on the ground, its top toward the heading.
constexpr int LyingFlat = -QuarterTurn;

} // namespace ballpark
