#pragma once

/// The pictures on one park's walls, signs and scenery: drawings of content/parks/art/, in that park's colours.

#include "content/common/Svg.h"
#include "content/parks/ParkPlan.h"
#include "content/parks/model/Face.h"

namespace content {

/// At the size of its view box, or at that height.
Image renderParkArt(Build& build, const std::string& name, const SvgValues& values, int height = 0);

class Artwork {
public:
    /// Where every scoreboard has its screen, in shares of its width and height: left, top, right, bottom.
    static constexpr std::array<double, 4> ScreenOnBoard = {0.33, 0.36, 0.67, 0.9};

    Artwork(Build& build, const ParkPlan& plan, const TeamTable& league);

    /// A drawing is named by its folder and its file, as in "walls/ivy".
    Paint paint(const std::string& name);
    /// The next of the park's sponsors.
    Paint sponsor();
    Paint distanceMark(double distance);
    /// The picture that changes.
    Paint screen() const { return paintOf(0); }
    /// A quarter of the view, in two parts: the solid land below the cover, and what rises from it against the sky.
    Paint horizonTile(int tile, bool crest);
    /// Width over height.
    double aspect(const Paint& paint) const;

    const Image& picture(int number) const { return pictures_[number]; }
    const Image& panorama() const { return panorama_; }
    /// In the order of "txmap.dbm": the screen's later frames come last.
    std::vector<Image> textureMap() const;
    int laterFrameCount() const { return static_cast<int>(laterFrames_.size()); }

private:
    template <typename Make>
    Paint once(const std::string& key, Make make);
    Paint paintOf(int number) const;
    Image render(const std::string& name, SvgValues own = {}) const;

    Build& build_;
    SvgValues values_;
    std::vector<SvgValues> sponsors_;
    std::size_t signsLet_ = 0;
    Image panorama_;
    /// The view in front of the far country, all round the horizon ring.
    Image horizon_;
    std::vector<Image> pictures_;
    std::vector<Image> laterFrames_;
    std::map<std::string, int> numbers_;
};

} // namespace content
