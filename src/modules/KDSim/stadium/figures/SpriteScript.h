#pragma once

/// The scripts of the broadcast view: for each frame of each figure's action, which image goes where.

#include "engine/Math/ShortRect.h"
#include "modules/KDSim/Baseball.h"
#include "modules/KDSim/stadium/figures/ScriptId.h"

#include <optional>
#include <string_view>
#include <vector>

namespace ballpark {

struct SpriteFrame {
    static constexpr int NoArray = BroadcastArrayCount + 1;

    std::uint16_t array = NoArray; ///< Of "bpidbm.dat".
    std::uint16_t image = 0;
    std::int16_t x = 0; ///< Of the image's top left corner.
    std::int16_t y = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
    ShortRect box;               ///< As much of it as may be drawn. It is worked out when the frame is shown.
    std::uint16_t drawFlags = 0; ///< 1 mirrors it left to right.

    bool hasImage() const { return array < BroadcastArrayCount; }
    bool operator==(const SpriteFrame&) const = default;
};

struct SpriteScript {
    int frameCount = 0;
    int variantCount = 0;
    std::vector<SpriteFrame> frames; ///< Variant by variant.

    /// Null outside the script.
    const SpriteFrame* frame(int index, int variant) const;
};

/// All ScriptCount scripts. A missing or damaged file is reported, and gives none.
std::vector<SpriteScript> readSpriteScripts(std::string_view fileName);

} // namespace ballpark
