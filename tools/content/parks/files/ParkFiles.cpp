/*
 * Turns a finished park into its three files: the game's archive, a short description and a
 * picture for the list. The archive has a palette of its own, so all work goes in two passes.
 * First the pictures are rendered in full colour and counted, and the palette is chosen from the
 * counts. Then everything is painted or looked up with that palette, which is why nothing that
 * needs a colour number may be made before the choice.
 */
#include "content/parks/files/ParkFiles.h"

#include "content/common/Quantiser.h"
#include "content/formats/PictureFiles.h"
#include "content/formats/SpriteArchive.h"
#include "content/formats/Volumes.h"
#include "content/parks/files/Portraits.h"
#include "content/parks/files/Shapes.h"
#include "content/parks/painting/Noise.h"
#include "content/parks/painting/Sky.h"
#include "league/Stadia/description/StadiumDescription.h"

namespace content {
namespace {

using namespace ballpark;

/// The park's own entries, and the game's that never change.
Quantiser emptyPalette(const NamedPalette& game)
{
    // These ramps keep the game's colours in every park, so they are handed over as fixed entries.
    std::vector<Ramp> fixed;
    for (const char* name : {"accent", "grey", "skin", "wood", "umpire", "parkDirt"})
        fixed.push_back(game.ramp(name));
    const Ramp own = game.ramp("park");
    // The park's ramp is free to be chosen, except for the plain dirt entry in its midst, which
    // splits it in two. With a ramp of 100 to 150 and plain dirt at 120, the free runs are 20
    // entries from 100 and 30 entries from 121.
    return {game.colours(),
            fixed,
            {{own.first, PlainDirtColour - own.first}, {PlainDirtColour + 1, own.last() - PlainDirtColour}}};
}

Image concretePattern()
{
    Image pattern(32, 16);
    for (int y = 0; y < pattern.height(); ++y) {
        // About three pixels in ten are slightly darker. The choice depends on the position alone,
        // so the speckle is the same in each build.
        for (int x = 0; x < pattern.width(); ++x)
            pattern.at(x, y) = shaded({150, 148, 142}, hashed(x, y) < 0.7 ? 1 : 0.93);
    }
    return pattern;
}

/// Flat streaks, which pass for rough ground, sand or ripples. On green land, clumps of trees and bushes are dotted
/// about, each with its sunny top and its shadow, so that from a high camera the ground round the park is not bare.
/// They wrap round the edges, as the pattern repeats.
Image outskirtsPattern(Colour colour)
{
    Image pattern(256, 128);
    for (int y = 0; y < pattern.height(); ++y) {
        for (int x = 0; x < pattern.width(); ++x) {
            // Dividing only x by 7 stretches the noise sideways, which makes streaks of it rather
            // than spots.
            const double streak = smoothNoise(x / 7.0, y);
            pattern.at(x, y) = shaded(colour, streak > 0.72 ? 1.06 : streak < -0.4 ? 0.92 : 1);
        }
    }
    // Land counts as green when neither red nor blue exceeds green. Sand of 190, 170, 120 stops
    // here with its streaks alone, and so does blue water.
    if (colour.blue > colour.green || colour.red > colour.green)
        return pattern;

    // A fixed seed gives the same clumps in every build and every park.
    Dice dice(7);
    const auto dab = [&](int x, int y, double shade) {
        // The size is added first because the remainder of a negative number is negative in C++:
        // -9 becomes 247 of 256, at the opposite edge.
        Colour& pixel = pattern.at((x + pattern.width()) % pattern.width(), (y + pattern.height()) % pattern.height());
        pixel = shaded(colour, shade);
    };
    for (int clump = 0; clump < 70; ++clump) {
        const double middleX = dice.between(0, pattern.width());
        const double middleY = dice.between(0, pattern.height());
        const int count = static_cast<int>(dice.between(1, 9));
        for (int bush = 0; bush < count; ++bush) {
            const int x = static_cast<int>(middleX + dice.between(-9, 9));
            const int y = static_cast<int>(middleY + dice.between(-3, 3));
            const int width = static_cast<int>(dice.between(2, 5));
            // Each column is drawn from the shadow up. A bush of width 4 has a body of five
            // pixels, a top of the middle three, and a shadow one pixel down and to the right. The
            // left is lighter, as if lit from there. The body of a later column covers the shadow
            // of the one before where they meet.
            for (int across = 0; across <= width; ++across) {
                dab(x + across + 1, y + 1, 0.55);
                dab(x + across, y, across < width / 2 ? 0.86 : 0.66);
                if (across > 0 && across < width)
                    dab(x + across, y - 1, across <= width / 2 ? 1.02 : 0.78);
            }
        }
    }
    return pattern;
}

/// Rows of fans at a fraction of their size, without the aisle.
Image crowdPattern(const Image& section, int reduction, int shift)
{
    // The aisle is cut off before the reduction, so that none of its colour is blended into the
    // fans.
    const Image small =
        section.cropped(Crowd::AisleWidth, 0, Crowd::Side - Crowd::AisleWidth, Crowd::Side).reduced(reduction);
    Image pattern(256, 128);
    for (int y = 0; y < pattern.height(); ++y) {
        // Only every second row is taken, which squeezes the fans to half their height. Each time
        // the section starts again from its top, it moves 31 pixels sideways, so the copies do not
        // line up in columns. With a section 64 high, row 32 of the pattern is row 0 of the
        // section, moved by 31.
        for (int x = 0; x < pattern.width(); ++x)
            pattern.at(x, y) =
                small.at((x + shift + 31 * (2 * y / small.height())) % small.width(), 2 * y % small.height());
    }
    return pattern;
}

std::vector<Image> fillPatterns(const ParkPlan& plan, const Image& fullSection)
{
    // The fill's number is its place in the archive's picture array. The second crowd is the first
    // moved by 96 pixels, so that neighbouring blocks can differ, and the other three are reduced
    // by 2, 3 and 4.
    std::vector<Image> fills(ParkFillCount);
    fills[ConcreteFill] = concretePattern();
    fills[OutskirtsFill] = outskirtsPattern(plan.outskirts);
    fills[CrowdFill] = crowdPattern(fullSection, 1, 0);
    fills[OtherCrowdFill] = crowdPattern(fullSection, 1, 96);
    fills[MiddleCrowdFill] = crowdPattern(fullSection, 2, 0);
    fills[FarCrowdFill] = crowdPattern(fullSection, 3, 0);
    fills[FarthestCrowdFill] = crowdPattern(fullSection, 4, 0);
    return fills;
}

Bytes arrayOf(std::span<const Image> pictures, const Quantiser& palette)
{
    // The palette must have been chosen by now, as painting turns each colour into an entry
    // number.
    std::vector<IndexedImage> painted;
    for (const Image& picture : pictures)
        painted.push_back(palette.paint(picture));
    return spriteArray(painted, SpritePacking::Raw);
}

Bytes infoFile(const Park& park, Surface surface, const Quantiser& palette)
{
    const ParkPlan& plan = park.plan;
    StadiumFields fields;
    // A dome has its own air colour for the sky entry; an open park leaves it 0.
    fields.skyColour = plan.roof == Roof::Dome ? Sky::DomeAir : 0;
    fields.surface = surface;
    fields.wallKind = plan.wallKind;
    fields.animatedFrames = park.artwork.laterFrameCount();
    const int aisle = palette.nearest({176, 174, 168});
    // Two pairs of seat and aisle: the second has darker seats and the same aisle.
    fields.crowdColours = {{{palette.nearest(plan.seats), aisle}, {palette.nearest(shaded(plan.seats, 0.72)), aisle}}};
    fields.crowdStrips = Crowd::strips();
    for (const Side side : BothSides) {
        constexpr double TopStep = feet(4);
        const Point dugout = park.perimeter.dugouts()[side];
        fields.foulPoles[side] = rounded(park.perimeter.foulPoles()[side]);
        // Four feet from the dugout back towards the origin of the field.
        fields.walkOffPoints[side] = rounded(dugout - dugout.unit() * TopStep);
        fields.onDeckSpots[side] = rounded(Perimeter::onDeckCircles()[side]);
    }
    return writeStadiumInfo({plan.team.park.roof, plan.team.park.name}, fields);
}

Bytes gameArchive(const Park& park, Surface surface, std::span<const Sky> skies)
{
    const std::vector<Image> backdrops = renderBackdrops(park);
    const std::vector<Image> textureMap = park.artwork.textureMap();
    std::vector<Image> crowds;
    for (const CrowdSize size : CrowdSizes)
        crowds.push_back(park.crowd.picture(size));
    // The last of CrowdSizes is the full crowd, which the fills need.
    const std::vector<Image> fills = fillPatterns(park.plan, crowds.back());

    Quantiser palette = emptyPalette(skies[0].palette());
    for (const auto* pictures : {&backdrops, &textureMap}) {
        for (const Image& picture : *pictures)
            palette.count(picture);
    }
    // The backdrops are counted a second time as they look under a grey sky, at half weight, so
    // that the overcast pictures find fitting colours too.
    for (const Image& backdrop : backdrops)
        palette.count(underGreySky(backdrop, park), 0.5);
    palette.count(crowds.front(), 0.3);
    palette.count(crowds.back(), 0.6);
    // The weight is high because the pattern is tiny: 32 by 16 is 512 pixels, which at 10 count as
    // 5,120. Without it the large backdrops would outweigh the concrete.
    palette.count(fills[ConcreteFill], 10);
    palette.count(fills[OutskirtsFill], 0.3);
    countPlainColours(park, palette);
    palette.choose();

    std::vector<Member> members = {
        {std::string(StadiumInfoName), infoFile(park, surface, palette)},
        {"shape.tbl", shapeTable(park, palette)},
        {"wall.tbl", wallTable(park)},
        {"stadium.pal", paletteFile(palette.colours())},
        {"txfill.dbm", arrayOf(fills, palette)},
        {"txmap.dbm", arrayOf(textureMap, palette)},
    };
    // The size's value indexes both the crowds and the backdrops, so CrowdSizes must list the
    // sizes in the order of their values. Each size adds one crowd picture and one backdrop for
    // each sky; with three skies that is 12 members after the 6 above.
    for (const CrowdSize size : CrowdSizes) {
        const auto number = static_cast<std::size_t>(size);
        members.push_back({crowdFileName(size), arrayOf(std::span(crowds).subspan(number, 1), palette)});
        for (const Sky& sky : skies) {
            const IndexedImage backdrop[] = {finishBackdrop(backdrops[number], park, sky, palette)};
            members.push_back({backdropFileName(size, sky.look()), spriteArray(backdrop, SpritePacking::Raw)});
        }
    }
    return keyedVolume(members);
}

} // namespace

void writeParkFiles(Build& build, const Park& park, Surface surface, std::span<const Sky> skies)
{
    const ParkRow& row = park.plan.team.park;
    const std::string name = "stadia/" + row.file;
    build.writeData(name + ".DAT", gameArchive(park, surface, skies));
    const league::StadiumDescription description = {row.name, row.roof, row.turf};
    build.writeData(name + ".DT",
                    keyedVolume({{std::string(league::StadiumDescription::MemberName), description.encode()}}));
    // The look is used as an index, so the caller must pass the skies in the order of SkyLook.
    build.writeData(name + ".BMP", listPicture(park, skies[static_cast<int>(SkyLook::PartlyCloudy)]));
}

} // namespace content
