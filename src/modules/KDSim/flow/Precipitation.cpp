/*
 * Draws the rain over the picture and takes it off again. A fixed set of drops is scattered once
 * by start, and how many of them show follows from the density and a slowly moving level. Each
 * update moves that level, plots the drops from the front of the arrays and lets the plotter fill
 * in what they cover, so that erase can put those pixels back on the same page.
 */
#include "modules/KDSim/state/Precipitation.h"

#include "engine/Graphics/VmGraph.h"
#include "engine/Utility/Reporter.h"
#include "engine/Utility/memory/MemBuf.h"
#include "engine/Utility/random/Random.h"
#include "modules/KDSim/liveplay/Arcade.h"
#include "modules/KDSim/liveplay/LivePlayObjects.h"
#include "modules/KDSim/records/RecordsObjects.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/stadium/park/DisplayOptions.h"
#include "modules/KDSim/stadium/park/lens/Lens.h"
#include "modules/KDSim/state/Game.h"
#include "modules/KDSim/state/RealismSettings.h"
#include "modules/KDSim/state/replay/Vcr.h"

namespace ballpark {

Precipitation thePrecipitation;

namespace {

constexpr int MaxDrops = 1650;
constexpr int FullLevel = 1600;
// A level runs to 1600 so that one step per update is a small change: 1600 / 100 gives 16 steps
// for each percent.
constexpr int LevelsPerPercent = FullLevel / 100;
constexpr std::uint8_t DropColour = 20;

/// Drops start anywhere in a square of this side, and fall into the picture one by one.
constexpr int ScatterSide = 2048;
constexpr int SlowestFall = 17;
constexpr int FastestFall = 35;

} // namespace

// The same index means the same drop in all three arrays, so a shorter count shows the first drops
// and leaves the rest where they were.
struct Precipitation::Drops {
    std::array<std::uint32_t, MaxDrops> positions{};
    std::array<std::uint32_t, MaxDrops> speeds{};
    std::array<VmGraph::DropPixels, MaxDrops> covered{};
};

Precipitation::Precipitation() : drops_(std::make_unique<Drops>()) {}

Precipitation::~Precipitation() = default;

void Precipitation::start()
{
    // The draws come from a local generator that begins at theRandom's state, so scattering 1650
    // drops does not use up numbers from theRandom itself.
    Random random(theRandom.state());
    for (int i = 0; i < MaxDrops; ++i) {
        drops_->speeds[i] = VmGraph::packDrop(0, random.range(SlowestFall, FastestFall));
        // Drawn in a statement of its own, because C++ does not fix the order in which arguments
        // are evaluated, and two draws in one call could change places.
        const int column = random.below(ScatterSide);
        drops_->positions[i] = VmGraph::packDrop(column, random.below(ScatterSide));
    }
    VmGraph::dropColour = DropColour;
    rain_ = {.density = 400 + 200 * theRealism.precipitation()};
    dropsToErase_ = 0;
}

int Precipitation::dropCount() const
{
    // With density 800 and level 808, 808 / 16 is 50 percent, which makes 400 drops. A level below
    // 16 divides to 0 and shows none.
    return ClampInt(PercentOf(rain_.density, ClampInt(rain_.level, 0, FullLevel) / LevelsPerPercent), 0, MaxDrops);
}

void Precipitation::update(const Angles3& camera, bool willErase)
{
    // The rain thickens and thins only between the pitches: it keeps its level through a ball in play, and while a
    // play is looked at again or the cameras are set.
    if (!theArcade.isOn() && !theVcr.isOn() && !theLens.isOn()) {
        const int change = theRealism.isRaining(theScoreboard.outsPlayed()) ? 1 : -1;
        rain_.level = ClampShort(rain_.level + change, 0, FullLevel);
    }

    const int count = dropCount();
    if (count == 0 || !theDisplayOptions.textureOn(DisplayOptions::WeatherTexture))
        return;
    // The sine keeps only the part of the wind that blows across the view: none when the camera
    // looks along the wind, all of it at a right angle.
    const auto drift =
        static_cast<std::int8_t>(MulSin(theRealism.windSpeed(), camera.heading - theRealism.windHeading()));
    theGame.setViewClip();
    VmGraph::plotDrops(std::span(drops_->positions).first(count), drops_->speeds, drops_->covered, VmGraph::drawPage,
                       drift);
    // A count of 0 makes the next erase do nothing, for a caller that will not ask for the pixels
    // back.
    dropsToErase_ = willErase ? count : 0;
}

void Precipitation::erase()
{
    if (dropsToErase_ == 0)
        return;
    theGame.setViewClip();
    VmGraph::restoreDrops(std::span(drops_->positions).first(dropsToErase_), drops_->covered, VmGraph::drawPage);
    dropsToErase_ = 0;
}

void Precipitation::save(MemBuf& buffer) const
{
    // Only the level goes into a save, as start works the density out again from the realism
    // settings. A snapshot carries both, in the order in which readSnapshot takes them.
    if (!buffer.put(rain_.level))
        AssertionFailed("Precipitation too big for save");
}

void Precipitation::load(MemBuf& buffer)
{
    if (!buffer.get(rain_.level))
        AssertionFailed("Precipitation too big for load");
}

bool Precipitation::writeSnapshot(MemBuf& buffer) const
{
    return buffer.put(rain_.density, rain_.level);
}

bool Precipitation::readSnapshot(MemBuf& buffer)
{
    return buffer.get(rain_.density, rain_.level);
}

} // namespace ballpark
