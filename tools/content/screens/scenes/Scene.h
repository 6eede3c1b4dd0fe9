#pragma once

/// A picture, or a shot of a movie, made of drawings and posed ballplayers. content/screens/README.md explains its
/// source.

#include "content/common/NamedPalette.h"
#include "content/people/figure/Figure.h"

#include <optional>

namespace content {

/// What the scenes share.
struct Cast {
    explicit Cast(Build& build);

    Build& build;
    const figure::PoseBook poses;
    const figure::Wardrobe wardrobe;
    const NamedPalette palette;
    const Toml uniforms;
};

class Scene {
public:
    /// The cast must outlive it.
    Scene(const Cast& cast, const Toml& source);

    /// 0 for a picture.
    double seconds() const { return seconds_; }
    Image at(double time = 0) const;

private:
    /// How a layer stands at one moment.
    struct Key {
        double time = 0;
        double x = 0;
        double y = 0;
        double scale = 1;
        double turn = 0;
        double opacity = 1;
        /// It slows down as it comes to this key.
        bool settles = false;
        figure::Pose pose;
    };

    struct Layer {
        Image drawing;
        /// Null for a drawing.
        const figure::Outfit* outfit = nullptr;
        ColourTable uniform{};
        std::vector<Key> keys;

        std::optional<Key> at(double time) const;
    };

    static Key readKey(const Cast& cast, const Toml& source, Key before);
    static Layer readLayer(const Cast& cast, const Toml& source);
    static void drawFigure(Image& picture, const Layer& layer, const Key& key);

    int width_ = 0;
    int height_ = 0;
    double seconds_ = 0;
    std::vector<Layer> layers_;
};

} // namespace content
