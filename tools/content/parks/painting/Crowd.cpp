#include "content/parks/painting/Crowd.h"

#include "content/common/Toml.h"
#include "content/parks/model/Face.h"
#include "content/parks/painting/Noise.h"

namespace content {
namespace {

using ballpark::CrowdSize;

constexpr int DifferentFans = 160;
constexpr Colour Concrete = {176, 174, 168};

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
    const double threshold = size == CrowdSize::Full ? 0.87 : size == CrowdSize::Thin ? 0.42 : 0;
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
            image.draw(Image(SeatWidth - 1, 16, seats_), left, floor - 20);
            image.draw(Image(SeatWidth - 3, 2, shaded(seats_, 1.2)), left + 1, floor - 20);
            image.draw(Image(SeatWidth - 1, 4, shaded(seats_, 0.72)), left, floor - 8);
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
                image.draw(*fan, AisleWidth + seat * SeatWidth, floor - fan->height());
            }
        }
    }
    return image;
}

std::array<ballpark::CrowdStrip, 4> Crowd::strips()
{
    constexpr int HeadHeight = 18;
    const auto through = [](int row) {
        return ballpark::CrowdStrip{(Side - floorOfRow(row) + HeadHeight) * Side, 2 * Side, Side};
    };
    return {through(1), through(4), through(7), through(10)};
}

} // namespace content
