#pragma once

/// One 8-bit image of a sprite archive, and the three ways in which it reaches the screen.

#include "engine/Graphics/VmGraph.h"
#include "engine/Math/ShortRect.h"
#include "engine/Math/Vec.h"
#include "modules/KDSim/Baseball.h"
#include "platform/Bytes.h"

#include <optional>

namespace engine {
class AFile;
}

namespace ballpark {

class DBMImage {
public:
    /// The most pixels that can be unpacked or drawn.
    static constexpr int MaxSize = 65536;
    static constexpr std::size_t HeadSize = 30;

    int width() const { return width_; }
    int height() const { return height_; }
    /// Where the top left corner lies from the anchor, rows counting downward.
    int xOffset() const { return xOffset_; }
    int yOffset() const { return yOffset_; }

    /// Row after row; none if they cannot be had. Unless the image is raw and in memory, they lie in a buffer that the
    /// next image to be asked overwrites.
    platform::ByteView pixels() const;

    /// Null for none. A table lasts for any number of flat draws, but for only one textured draw.
    void setRemap(const RemapTable* table) { remap_ = table; }

    /// The flags are BlitFlags. Shadows are cast only through a remap table.
    void draw(int x, int y, int flags = 0) const { drawScaled(x, y, width_, height_, flags); }
    void drawScaled(int x, int y, int width, int height, int flags = 0) const;

    /// Maps the image on a quad of the field, as the current camera sees it. The corners lie round `origin` and go
    /// clockwise from the image's top left; `size` is the longer side. Gives its box on the screen, if it was visible.
    std::optional<ShortRect> drawTextured(std::span<const Vec3, 4> corners, Vec3 origin, int size,
                                          bool mirrored = false);

    /// The same on the quad that the 3D view has just committed. False when it has no pixels to map.
    bool mapOnPolygon(bool mirrored, const RemapTable* remap = nullptr) const;

    /// Fills a polygon's spans with it as their pattern, if it is 4 x 4, 32 x 16 or 256 x 128.
    void useAsTexture(const VmGraph::SpanList& spans = VmGraph::spanList) const;

private:
    friend class DBMArray;

    /// Gives the offset of its data in the array's record. A head that contradicts itself fails the reader.
    std::uint32_t readHead(platform::ByteReader& head);
    std::size_t size() const { return static_cast<std::size_t>(width_) * height_; }

    int width_ = 0;
    int height_ = 0;
    int xOffset_ = 0;
    int yOffset_ = 0;
    bool crushed_ = false;
    std::uint32_t storedSize_ = 0;
    platform::ByteView data_;
    AFile* stream_ = nullptr; ///< Set, with the position, for an image that is read at every draw.
    std::int32_t streamPosition_ = 0;
    const RemapTable* remap_ = nullptr;
};

} // namespace ballpark
