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

Image dress(const std::vector<std::string>& pose, const Outfit& outfit)
{
    Image fan(Crowd::SeatWidth, static_cast<int>(pose.size()));
    for (int y = 0; y < fan.height(); ++y) {
        for (int x = 0; x < fan.width() && x < std::ssize(pose[y]); ++x) {
            const int part = std::tolower(pose[y][x]);
            if (part == '.')
                continue;
            const Colour colour = part == 'h'   ? outfit.hair
                                  : part == 'f' ? outfit.skin
                                  : part == 's' ? outfit.shirt
                                                : outfit.trousers;
            fan.at(x, y) = part == pose[y][x] ? colour : shaded(colour, 0.72);
        }
    }
    return fan;
}

/// The stands are seen at a slant, which flattens whatever is painted on them.
Image stretched(const Image& fan)
{
    constexpr double Stretch = 1.75;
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
    std::vector<std::vector<std::string>> poses;
    for (const Toml& pose : source["pose"].items())
        poses.insert(poses.end(), pose["share"].integer(1, 100), pose["rows"].texts());

    Dice dice(seed_);
    const Colour teamColours[] = {plan.primary(), plan.primary(), plan.secondary()};
    for (int i = 0; i < DifferentFans; ++i) {
        const Outfit outfit = {dice.chance(0.3) ? plan.primary() : dice.oneOf(hair), dice.oneOf(skin),
                               dice.chance(0.36) ? dice.oneOf(teamColours) : dice.oneOf(shirts), dice.oneOf(trousers)};
        fans_.push_back(dress(dice.oneOf(poses), outfit));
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
        for (int left = AisleWidth; left < Side; left += SeatWidth) {
            image.draw(Image(SeatWidth - 1, 24, seats_), left, floor - 28);
            image.draw(Image(SeatWidth - 3, 4, shaded(seats_, 1.2)), left + 1, floor - 28);
            image.draw(Image(SeatWidth - 1, 8, shaded(seats_, 0.72)), left, floor - 12);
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
                image.draw(Image(SeatWidth, 20, shaded(seats_, 0.4)), AisleWidth + seat * SeatWidth, floor - 20);
                image.draw(tall, AisleWidth + seat * SeatWidth, floor - tall.height());
            }
        }
    }
    return image;
}

std::array<ballpark::CrowdStrip, 4> Crowd::strips()
{
    constexpr int HeadHeight = 27;
    const auto through = [](int row) {
        return ballpark::CrowdStrip{(Side - floorOfRow(row) + HeadHeight) * Side, 2 * Side, Side};
    };
    return {through(0), through(2), through(4), through(6)};
}

} // namespace content
