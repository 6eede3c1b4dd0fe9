#pragma once

/// A picture of a figure. It is kept as lit samples, several to a pixel, and developed for the use that it is put to:
///
///     const Wardrobe wardrobe(build, FineMesh);
///     const Figure batter(wardrobe.outfit("batter"), PoseBook(build).pose("contact"));
///     const Image picture = Rendering(batter, Frame::turned({150, 0, 0}), Camera::distant(2, 0.1F)).coloured(colours);

#include "content/people/figure/Camera.h"
#include "content/people/figure/Figure.h"

#include <optional>

namespace content::figure {

/// A place in the box that a number fills on the back of the shirt: 0 to 1 across as it is read, and down.
struct NumberPlace {
    float across = 0;
    float down = 0;
};

class Rendering {
public:
    /// Samples along the side of a pixel.
    static constexpr int Fineness = 3;
    static constexpr std::uint8_t ShadowColour = 48;

    /// `place` stands the figure before the camera. A mirrored one makes a left-hander of him.
    Rendering(const Figure& figure, const Frame& place, const Camera& camera, const Lighting& lighting = {});

    /// Where its top left pixel is in the camera's picture.
    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return shadow_.width(); }
    int height() const { return shadow_.height(); }

    /// In the game's palette, as a sprite: in the home uniform, on 0, with his shadow in ShadowColour.
    IndexedImage indexed() const;
    /// In true colour with soft edges, with each ramp as these colours have it.
    Image coloured(const ColourTable& colours) const;

    /// None unless that sample, of which there are Fineness to a pixel each way, shows the number's box.
    std::optional<NumberPlace> numberAt(int sampleColumn, int sampleRow) const;

private:
    struct Sample {
        static constexpr std::int8_t Empty = -1;

        std::int8_t material = Empty;
        bool onNumber = false;
        float light = 0;
        float glint = 0;
        NumberPlace number;
    };

    std::vector<Point> frame(const std::vector<Point>& places, const std::vector<Point>& shadow,
                             std::span<const Triangle> triangles, bool mirrored, const Camera& camera);
    std::uint8_t indexAt(int column, int row) const;

    std::vector<Material> materials_;
    int left_ = 0;
    int top_ = 0;
    Grid<Sample> samples_;
    IndexedImage shadow_;
};

} // namespace content::figure
