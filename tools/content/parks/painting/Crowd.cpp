#include "content/parks/painting/Crowd.h"

#include "content/common/Toml.h"
#include "content/parks/model/Face.h"
#include "content/parks/painting/Noise.h"

namespace content {
namespace {

using ballpark::CrowdSize;

constexpr int DifferentFans = 160;
constexpr Colour Concrete = {150, 148, 144};

std::vector<Colour> coloursOf(const Toml& list)
{
    std::vector<Colour> colours;
    std::ranges::transform(list.items(), std::back_inserter(colours), colourOf);
    return colours;
}

struct Outfit {
    Colour hair;
    Colour skin;
    Colour shirt;
    Colour trousers;
};

/// A pose is drawn this many times larger than a texel, and then reduced.
constexpr int Enlarged = 4;

/// A pose as a solid: at each point of the enlarged figure, the part that is there and the light that falls on it.
/// Each part is rounded like a limb, lit by a key light above and to the left of the camera and by a soft fill, so
/// that from close by a fan has a round head, shoulders and arms, and a neighbour's shirt does not run into his.
struct ShapedPose {
    Grid<char> parts;
    Grid<double> light;
};

/// What a pose shows at a point of its enlarged picture, with the corners of its texels rounded off.
char partAt(const std::vector<std::string>& pose, int x, int y)
{
    const auto texel = [&](int column, int row) {
        if (row < 0 || row >= std::ssize(pose) || column < 0 || column >= std::ssize(pose[row]))
            return '.';
        return pose[row][column];
    };
    const double u = (x + 0.5) / Enlarged - 0.5;
    const double v = (y + 0.5) / Enlarged - 0.5;
    const int left = static_cast<int>(std::floor(u));
    const int top = static_cast<int>(std::floor(v));
    const double across = u - left;
    const double down = v - top;
    double filled = 0;
    char nearest = '.';
    double nearestWeight = 0;
    for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        const double weight = (dx ? across : 1 - across) * (dy ? down : 1 - down);
        const char part = texel(left + dx, top + dy);
        if (part == '.')
            continue;
        filled += weight;
        if (weight > nearestWeight) {
            nearest = part;
            nearestWeight = weight;
        }
    }
    return filled >= 0.5 ? nearest : '.';
}

ShapedPose shape(const std::vector<std::string>& pose)
{
    constexpr double Radius = 1.6 * Enlarged;
    constexpr double Fill = 0.6;
    constexpr double Key = 0.62;
    constexpr double KeyX = -0.45;
    constexpr double KeyY = -0.55;
    constexpr double KeyZ = 0.7;

    const int width = Crowd::SeatWidth * Enlarged;
    const int height = static_cast<int>(pose.size()) * Enlarged;
    ShapedPose shaped = {Grid<char>(width, height, '.'), Grid<double>(width, height, 0)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            shaped.parts.at(x, y) = partAt(pose, x, y);
    }

    // How far each point lies inside its part, by two passes of a chamfer, which is near enough to a circle's.
    Grid<double> inside(width, height, Radius);
    const auto sameAs = [&](int x, int y, char part) {
        return x >= 0 && y >= 0 && x < width && y < height && std::tolower(shaped.parts.at(x, y)) == std::tolower(part);
    };
    const auto pass = [&](int x, int y, std::initializer_list<std::pair<int, int>> neighbours) {
        const char part = shaped.parts.at(x, y);
        double& here = inside.at(x, y);
        for (const auto& [dx, dy] : neighbours) {
            const double step = dx && dy ? 1.41 : 1;
            here = std::min(here, sameAs(x + dx, y + dy, part) ? inside.at(x + dx, y + dy) + step : step - 0.5);
        }
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            pass(x, y, {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}});
    }
    for (int y = height; y-- > 0;) {
        for (int x = width; x-- > 0;)
            pass(x, y, {{1, 0}, {1, 1}, {0, 1}, {-1, 1}});
    }

    // A round profile over that distance, and the light on its slope.
    const auto rise = [&](int x, int y) {
        const double depth = inside.at(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
        const double fromTheRim = Radius - std::min(depth, Radius);
        return std::sqrt(Radius * Radius - fromTheRim * fromTheRim);
    };
    const double keyLength = std::hypot(KeyX, KeyY, KeyZ);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double slopeX = (rise(x + 1, y) - rise(x - 1, y)) / 2;
            const double slopeY = (rise(x, y + 1) - rise(x, y - 1)) / 2;
            const double facing = (-slopeX * KeyX - slopeY * KeyY + KeyZ) / std::hypot(slopeX, slopeY, 1) / keyLength;
            shaped.light.at(x, y) = Fill + Key * std::max(0.0, facing);
        }
    }
    return shaped;
}

Image dress(const ShapedPose& pose, const Outfit& outfit)
{
    // Where the pose paints a part in capitals, it is turned from the light.
    constexpr double InShade = 0.8;
    Image large(pose.parts.width(), pose.parts.height());
    for (int y = 0; y < large.height(); ++y) {
        for (int x = 0; x < large.width(); ++x) {
            const char painted = pose.parts.at(x, y);
            const int part = std::tolower(painted);
            if (part == '.')
                continue;
            const Colour colour = part == 'h'   ? outfit.hair
                                  : part == 'f' ? outfit.skin
                                  : part == 's' ? outfit.shirt
                                                : outfit.trousers;
            large.at(x, y) = shaded(colour, pose.light.at(x, y) * (part == painted ? 1 : InShade));
        }
    }
    return large.reduced(Enlarged);
}

/// Where a fan keeps the light off his seat, the key light being up to the left.
Image shadowOf(const Image& fan)
{
    constexpr double Darkness = 0.5;
    Image shadow(fan.width(), fan.height());
    for (int y = 0; y < fan.height(); ++y) {
        for (int x = 0; x < fan.width(); ++x) {
            const Colour colour = fan.at(x, y);
            shadow.at(x, y) = {0, 0, 0, static_cast<std::uint8_t>(colour.alpha * Darkness)};
        }
    }
    return shadow;
}

/// The stands are seen at a slant, which flattens whatever is painted on them.
Image stretched(const Image& fan)
{
    constexpr double Stretch = 1.4;
    Image tall(fan.width(), static_cast<int>(fan.height() * Stretch));
    for (int y = 0; y < tall.height(); ++y)
        tall.draw(fan.cropped(0, static_cast<int>(y / Stretch), fan.width(), 1), 0, y);
    return tall;
}

int floorOfRow(int row)
{
    return Crowd::Side - row * Crowd::Side / Crowd::Rows;
}

} // namespace

Crowd::Crowd(Build& build, const ParkPlan& plan) : seats_(plan.seats), seed_(plan.seed)
{
    const Toml source = Toml::load(build, "parks/crowd.toml");
    const auto hair = coloursOf(source["hair"]);
    const auto skin = coloursOf(source["skin"]);
    const auto shirts = coloursOf(source["shirts"]);
    const auto trousers = coloursOf(source["trousers"]);
    std::vector<ShapedPose> shapes;
    std::vector<std::size_t> poses;
    for (const Toml& pose : source["pose"].items()) {
        poses.insert(poses.end(), pose["share"].integer(1, 100), shapes.size());
        shapes.push_back(shape(pose["rows"].texts()));
    }

    Dice dice(seed_);
    const Colour teamColours[] = {plan.primary(), plan.primary(), plan.secondary()};
    for (int i = 0; i < DifferentFans; ++i) {
        const Outfit outfit = {dice.chance(0.3) ? plan.primary() : dice.oneOf(hair), dice.oneOf(skin),
                               dice.chance(0.36) ? dice.oneOf(teamColours) : dice.oneOf(shirts), dice.oneOf(trousers)};
        fans_.push_back(dress(shapes[dice.oneOf(poses)], outfit));
    }
}

const Image* Crowd::fanAt(int seat, int row, CrowdSize size) const
{
    // People come in twos and threes.
    const double keenness = 0.75 * hashed((seat + row) / 3, row, seed_) + 0.25 * hashed(seat, row, seed_ + 1);
    const double threshold = size == CrowdSize::Full ? 0.89 : size == CrowdSize::Thin ? 0.42 : 0;
    return keenness < threshold ? &fans_[static_cast<std::size_t>(hashed(seat, row, seed_ + 2) * DifferentFans)]
                                : nullptr;
}

Image Crowd::emptySeats() const
{
    Image image(Side, Side, shaded(Concrete, 0.42));
    for (int row = 0; row < Rows; ++row) {
        const int floor = floorOfRow(row);
        const int pitch = floor - floorOfRow(row + 1);
        image.draw(Image(AisleWidth, pitch, Concrete), 0, floor - pitch);
        for (const int step : {floor - 4, floor - 4 - pitch / 2})
            image.draw(Image(AisleWidth, 4, shaded(Concrete, 0.76)), 0, step);
        // The seat, lit along its back and in shade at its front edge.
        const int seat = pitch * 3 / 4;
        for (int left = AisleWidth; left < Side; left += SeatWidth) {
            image.draw(Image(SeatWidth - 1, seat, seats_), left, floor - 4 - seat);
            image.draw(Image(SeatWidth - 3, 3, shaded(seats_, 1.2)), left + 1, floor - 4 - seat);
            image.draw(Image(SeatWidth - 1, seat / 3, shaded(seats_, 0.72)), left, floor - 4 - seat / 3);
        }
    }
    return image;
}

Image Crowd::picture(CrowdSize size) const
{
    Image image = emptySeats();
    // The front row is painted again above the last, whose place it takes when the picture repeats.
    for (int row = Rows - 1; row >= -1; --row) {
        for (int seat = 0; seat < SeatsPerRow; ++seat) {
            if (const Image* fan = fanAt(seat, (row + Rows) % Rows, size)) {
                const int floor = row < 0 ? Side + floorOfRow(Rows - 1) : floorOfRow(row);
                const Image tall = stretched(*fan);
                const int left = AisleWidth + seat * SeatWidth;
                image.draw(shadowOf(tall), left + 2, floor - tall.height() + 2);
                image.draw(tall, left, floor - tall.height());
            }
        }
    }
    return image;
}

std::array<ballpark::CrowdStrip, 4> Crowd::strips()
{
    constexpr int HeadHeight = 16;
    const auto through = [](int row) {
        return ballpark::CrowdStrip{(Side - floorOfRow(row) + HeadHeight) * Side, 2 * Side, Side};
    };
    return {through(0), through(3), through(6), through(9)};
}

} // namespace content
