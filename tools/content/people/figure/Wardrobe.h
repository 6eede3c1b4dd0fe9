#pragma once

/// The body and all that is worn on it, from content/people/body.toml.

#include "content/common/NamedPalette.h"
#include "content/people/figure/Skeleton.h"
#include "content/people/figure/Solid.h"

namespace content::figure {

/// Each lies on one ramp of the game's palette, so that it can be recoloured.
struct Material {
    Ramp ramp;
    float lit = 0; ///< How far along the ramp it is in full light, and in none.
    float unlit = 1;
    float gloss = 0;
};

/// A patch of another material on a part: a stripe, a belt, an eye.
struct Mark {
    int material = 0;
    Point middle;
    Point reach; ///< From the middle to the edge, along each axis.
    bool oval = false;
    bool paired = false; ///< On both sides of the middle line.
    /// A drawing, as it is seen from in front, that gives the patch its shape. Most have none.
    std::shared_ptr<const Image> stencil;

    bool covers(Point modelled) const;
};

struct Part {
    Bone bone = Bone::Spine;
    Hand side = Hand::Right;
    int material = 0;
    std::vector<Mark> marks; ///< The last lies on top.
    bool bearsNumber = false;
    Skin skin;

    int materialAt(Point modelled) const;
};

/// One kind of person, such as a catcher, as he is modelled.
struct Outfit {
    std::vector<Material> materials;
    std::vector<Part> parts;
    bool hasGlove = false;
};

/// How far apart the vertices are: for figures of up to about 100 pixels, and for those that fill the screen.
constexpr float CoarseMesh = 4.5F;
constexpr float FineMesh = 1.2F;

class Wardrobe {
public:
    Wardrobe(Build& build, float spacing);

    /// Throws an Error if there is none of that name.
    const Outfit& outfit(const std::string& name) const;

private:
    std::map<std::string, Outfit> outfits_;
};

} // namespace content::figure
