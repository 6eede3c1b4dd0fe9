/*
 * Paints the preview of a game's stadium, field, sky and uniforms as a picture of palette indices.
 * compose() compares the current stadium, field and sky with those last painted, and only if one
 * differs does it read the images again and put the players on top. The palette is rebuilt on
 * every call, since the uniforms can change while the images stay the same. General images and
 * colours come from sim.dat, and the park's from the stadium's own volume, which stays open
 * between calls for its palette.
 */
#include "modules/quickplay/models/PreviewMod.h"

#include "engine/Graphics/VmPalette.h"
#include "engine/Utility/files/File.h"
#include "modules/quickplay/models/StadiumMod.h"
#include "modules/quickplay/models/WeatherMod.h"
#include "modules/quickplay/pictures/FieldColours.h"
#include "modules/quickplay/pictures/ResLibr.h"

#include <fmt/format.h>

namespace clubhouse {

using platform::ColorTable;

namespace {

constexpr platform::Size PreviewSize = {640, 400};
/// The field's image begins here, and the park's is laid over it from the top.
constexpr int FieldTop = 119;
constexpr int StadiumMownInCircles = 3;

struct Entries {
    int first;
    int count;
};

// These are entries 10 to 245, which include all the ranges below: sky 67 to 79, field 48 to 60
// and stadium 144 to 239.
constexpr Entries GameEntries = {10, 236};
constexpr Entries SkyEntries = {67, 13};
constexpr Entries FieldEntries = {48, 13};
constexpr Entries StadiumEntries = {144, 96};
/// The home team's cap, jersey, trousers, sleeves and trim. The visitors' follow.
constexpr Entries UniformEntries[] = {{106, 6}, {80, 8}, {88, 8}, {96, 6}, {102, 4}};
// The five uniform ranges together fill entries 80 to 111 without a gap, so the visitors' take 112
// to 143 and end just before the stadium's.
constexpr int VisitorsOffset = 32;

std::optional<platform::Bytes> readMember(engine::Volume& volume, std::string_view name)
{
    // The volume is a shared setting of the file layer, so it is put in place for this one load
    // and taken out again before returning.
    engine::VolFile::setVolume(volume.isOpen() ? &volume : nullptr);
    auto bytes = engine::File::load(name);
    engine::VolFile::setVolume(nullptr);
    return bytes;
}

/// A file that is missing or is no palette changes nothing.
void readPalFile(ColorTable& palette, engine::Volume& volume, std::string_view name, Entries entries)
{
    const auto file = readMember(volume, name);
    // Colours keep their index: entry 67 of the file goes to entry 67 of the palette.
    if (const auto colours = file ? engine::VmPalette::decode(*file) : std::nullopt)
        std::copy_n(colours->begin() + entries.first, entries.count, palette.begin() + entries.first);
}

void dress(ColorTable& palette, const league::UniformRamps& ramps, int offset)
{
    // The shades are taken one after another across the ranges, 6 + 8 + 8 + 6 + 4 = 32 of them, so
    // the ramps must follow the order of UniformEntries.
    auto shade = ramps.begin();
    for (const auto& [first, count] : UniformEntries)
        for (int entry = first; entry < first + count; ++entry, ++shade)
            palette[entry + offset] = {(*shade)[0], (*shade)[1], (*shade)[2]};
}

/// The first image of a sprite array, which must not be crushed: as many of its rows as it has and as fit.
void copyImage(Dib& picture, int top, engine::Volume& volume, std::string_view name)
{
    constexpr std::size_t SizeAt = 8;
    constexpr std::size_t PixelOffsetAt = 34;
    const platform::Bytes array = readMember(volume, name).value_or(platform::Bytes());
    platform::ByteReader in(array);
    in.seek(SizeAt);
    const std::uint32_t width = in.u32();
    // The height follows the width in the file. An image of 300 rows placed at 119 would end at
    // 419 and is cut off at 400. The sum is made in 64 bits so that a huge height cannot overflow
    // it.
    const std::int64_t bottom = std::min<std::int64_t>(std::int64_t{top} + in.u32(), picture.size().height);
    in.seek(PixelOffsetAt);
    in.seek(in.u32());
    for (int y = top; y < bottom; ++y) {
        // A whole row is taken from the file even if the picture is narrower, which keeps the next
        // row aligned. The copy is limited to the shorter of the two.
        const platform::ByteView pixels = in.bytes(width);
        std::copy_n(pixels.begin(), std::min(pixels.size(), picture.row(y).size()), picture.row(y).begin());
    }
}

} // namespace

PreviewMod::PreviewMod(ModLibr& mods) : mods_(mods), picture_(PreviewSize, {})
{
    // It tells the file layer where to look.
    mods.get<PathsMod>();
    dataVolume_.open("sim.dat");
}

PreviewMod::Setting PreviewMod::currentSetting() const
{
    const StadiumMod& stadiums = mods_.get<StadiumMod>();
    const auto sky = static_cast<league::Sky>(mods_.get<WeatherMod>().settings().skies);
    const std::string_view grass = stadiums.currentIndex() == StadiumMownInCircles ? "fgcrc" : "fglin";
    // Turf takes precedence over the mowing pattern, and a sky that is neither clear nor partly
    // cloudy is shown as "oc".
    return {.stadium = stadiums.current().baseName,
            .field = stadiums.isTurf() ? "fatrf" : grass,
            .sky = sky == league::Sky::Clear          ? "cs"
                   : sky == league::Sky::PartlyCloudy ? "pc"
                                                      : "oc"};
}

void PreviewMod::compose()
{
    if (const Setting setting = currentSetting(); setting != shown_) {
        // This has to come first, since the reading of images and palettes takes its file names
        // from shown_.
        shown_ = setting;
        readImages();
        addPlayers();
    }
    refreshPalette();
}

void PreviewMod::readImages()
{
    stadiumVolume_.close();
    stadiumVolume_.freeDirectory();
    // Without a stadium name the volume stays closed, and readMember() then sets no volume for it.
    if (!shown_.stadium.empty())
        stadiumVolume_.open(fmt::format("stadia\\{}.DAT", shown_.stadium));
    // The field must be painted before the park, which overwrites it where the two overlap.
    copyImage(picture_, FieldTop, dataVolume_, fmt::format("{}.dbm", shown_.field));
    copyImage(picture_, 0, stadiumVolume_, fmt::format("bpi30{}.dbm", shown_.sky));
}

void PreviewMod::addPlayers()
{
    Dib players = mods_.pictures().picture(picture::Field);
    // The pixels are translated to this picture's palette indices before the blit. Doing it
    // afterwards would change the field and the park as well.
    for (int y = 0; y < players.size().height; ++y)
        for (std::uint8_t& pixel : players.row(y))
            pixel = FieldColours[pixel];
    picture_.blitKeyed(players, {FieldPictureLeft, FieldPictureTop});
}

void PreviewMod::refreshPalette()
{
    ColorTable& palette = picture_.palette();
    // The general palette goes first because its range covers the others. Read later, it would
    // overwrite the sky, field, stadium and uniform colours.
    readPalFile(palette, dataVolume_, "game.pal", GameEntries);
    readPalFile(palette, dataVolume_, fmt::format("sky_{}.pal", shown_.sky), SkyEntries);
    readPalFile(palette, dataVolume_, fmt::format("{}.pal", shown_.field), FieldEntries);
    readPalFile(palette, stadiumVolume_, "stadium.pal", StadiumEntries);
    dress(palette, home_, 0);
    dress(palette, visitors_, VisitorsOffset);
}

} // namespace clubhouse
