/// Getting everything ready for the first pitch.

#include "engine/Graphics/LoadScx.h"
#include "engine/Graphics/VmGraph.h"
#include "engine/Graphics/VmPalette.h"
#include "engine/Utility/MonoScreen.h"
#include "engine/Utility/Reporter.h"
#include "engine/Utility/files/VolFile.h"
#include "engine/Utility/input/KeyQueue.h"
#include "engine/Utility/input/Mouse.h"
#include "engine/Utility/random/Random.h"
#include "engine/Utility/sound/PositionalSound.h"
#include "engine/Utility/time/FrameTimer.h"
#include "modules/KDSim/flow/GameAssets.h"
#include "modules/KDSim/flow/SaveFile.h"
#include "modules/KDSim/flow/windows/MainWindow.h"
#include "modules/KDSim/flow/windows/WindowObjects.h"
#include "modules/KDSim/liveplay/Arcade.h"
#include "modules/KDSim/liveplay/fielding/FieldTeam.h"
#include "modules/KDSim/pitchbat/Bpi.h"
#include "modules/KDSim/pitchbat/fielding/Defpos.h"
#include "modules/KDSim/records/EventLog.h"
#include "modules/KDSim/records/GameHost.h"
#include "modules/KDSim/records/InjuryTable.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/records/roster/TeamRoster.h"
#include "modules/KDSim/stadium/figures/Anim.h"
#include "modules/KDSim/stadium/figures/Backdrop.h"
#include "modules/KDSim/stadium/figures/FigureObjects.h"
#include "modules/KDSim/stadium/figures/SpriteRemaps.h"
#include "modules/KDSim/stadium/park/DisplayOptions.h"
#include "modules/KDSim/stadium/park/ParkConditions.h"
#include "modules/KDSim/stadium/park/StadiumList.h"
#include "modules/KDSim/stadium/park/TopViewMap.h"
#include "modules/KDSim/stadium/sound/GameSound.h"
#include "modules/KDSim/state/Game.h"
#include "modules/KDSim/state/GameSet.h"
#include "modules/KDSim/state/GameUpdates.h"
#include "modules/KDSim/state/PlayBalance.h"
#include "modules/KDSim/state/Precipitation.h"
#include "modules/KDSim/state/RealismSettings.h"
#include "modules/KDSim/state/Situation.h"
#include "modules/KDSim/state/replay/Highlights.h"
#include "platform/drawing/Palette.h"

namespace ballpark {

namespace {

constexpr int LateFrameLimit = 3;

// A run of count palette entries that starts at first.
struct PaletteRange {
    int first;
    int count;
};

// Entries 10 to 245. The ten at either end are left to the system colours of Windows, from which
// loadPalettes() starts. The field, sky and park ranges lie inside this one and are laid over it.
constexpr PaletteRange GameColours{10, 236};
constexpr PaletteRange FieldColours{48, 13};
constexpr PaletteRange SkyColours{67, 13};
constexpr PaletteRange ParkColours{144, 96};
/// The home team's five ramps, in the order of its record. The visitors' lie above them.
constexpr PaletteRange UniformRamps[] = {{106, 6}, {80, 8}, {88, 8}, {96, 6}, {102, 4}};
// The home ramps fill the 32 entries from 80 to 111, so this offset puts the visitors' at 112 to
// 143, right below ParkColours. A longer ramp would run into its neighbours.
constexpr int VisitorsOffset = 32;

/// The park looks as this game's settings say.
class GameConditions : public ParkConditions {
public:
    int sky() const override { return theRealism.sky(); }
    int windSpeed() const override { return theRealism.windSpeed(); }
    BinAngle windHeading() const override { return theRealism.windHeading(); }
    bool isTurf() const override { return theRealism.isTurf(); }
    int fieldType() const override { return theRealism.fieldType(); }
    int attendance() const override { return theGameSet.attendance(); }
    bool isSimMode() const override { return theGameSet.isSimMode(); }
    void loadPalettes() override { theGame.loadPalettes(); }
};

// Lives as long as the program, since ParkConditions::use() is given its address.
GameConditions theConditions;

// These are the copies that archiveSaveFiles() makes, such as game0001.sav. They are cleared at
// set-up so that the numbered files belong to one game only.
void removeNumberedCopies()
{
    for (const char* pattern : {"game????.sav", "game????.evt", "game????.upd"}) {
        for (const platform::FileEntry& file : platform::files::list(pattern))
            platform::files::remove(file.name);
    }
}

// The special kinds are tested first. Whatever is none of them gets the exhibition or the league
// picture.
std::string_view loadingPicture(const GameSet& game)
{
    if (game.isHighlights())
        return "loadhigh.scx";
    if (game.isBattingPractice())
        return "loadbat.scx";
    if (game.isArcade())
        return "loadarc.scx";
    return game.isExhibition() ? "loadexb.scx" : "loadleag.scx";
}

void startUpdates()
{
    using enum UpdateCategory;
    theGameUpdates.switchOn();
    for (const UpdateCategory category : {Game, Introductions, Scoring, Injuries, Substitutions})
        theGameUpdates.setCategory(category, true);
}

void dress(platform::ColorTable& palette, Side side)
{
    // The iterator runs on from ramp to ramp, so the order of UniformRamps decides where each
    // colour lands. The first colour of a record goes to entry 106 for the home team and to 138
    // for the visitors; the seventh starts the next ramp, at 80 or 112.
    auto colour = theGameSet.teamColours(side).begin();
    for (const PaletteRange ramp : UniformRamps) {
        for (int shade = 0; shade < ramp.count; ++shade, ++colour) {
            const auto [red, green, blue] = *colour;
            palette[ramp.first + shade + (side == Visitors ? VisitorsOffset : 0)] = {red, green, blue};
        }
    }
}

// Flattens the table to red, green and blue bytes in entry order, the form in which setPalette()
// takes it.
void buildShadows(const platform::ColorTable& palette)
{
    std::vector<std::uint8_t> components;
    for (const platform::Color colour : palette)
        components.insert(components.end(), {colour.red, colour.green, colour.blue});
    theRemaps.setPalette(components);
}

} // namespace

// The stadium's own surface becomes a field type by adding it to TurfField, so both enumerations
// must keep the same order. It needs a selected stadium.
void RealismSettings::readStadiumSurface()
{
    // A surface that we do not know is plain grass.
    const int surface = TurfField + static_cast<int>(theStadiumList.ownSurface());
    setStadiumSurface(surface >= TurfField && surface <= CircledGrassField ? static_cast<FieldType>(surface)
                                                                           : GrassField);
}

// The order matters: the archive comes before the pictures, the teams and the park before the play
// that uses them, and the palettes before the uniforms. idle() is called on the way, so a request
// to leave may come in before everything is ready; isStarted_ stays unset until then.
void Game::setup()
{
    hostRecordsInGame();
    ParkConditions::use(&theConditions);
    PlayBalance::load();
    removeNumberedCopies();
    FrameTimer::setLateLimit(LateFrameLimit);
    if (!volume().open("sim.dat"))
        AssertionFailed("Error opening SIM.DAT.");
    VolFile::setVolume(&volume());
    showLoadingPicture();

    // Seeded from the game's own record, so that the same game starts with the same random
    // numbers. A resumed game gets its saved state back in loadState().
    theRandom.seed(static_cast<std::uint32_t>(theGameSet.seed()));
    setUpDevices();
    if (!font().load("gadget.fon"))
        AssertionFailed("gadget.fon");
    font().setStyle(TextTransparent);
    Anim::setLabelFont(&font());
    // Allocated once at the largest size a state may have; saveState() rewinds and refills it
    // after each pitch.
    if (!assets_->saveBuffer.allocate(SaveFile::MaxStateSize))
        AssertionFailed("Not enough memory for save game buffer.");
    setUpTeamsAndPark();

    // The pictures are loaded before the backdrop and the map are given pointers to them.
    pictures().load("gamedbm.dat", GamePictureCount);
    theBackdrop.useGameSprites(&pictures());
    theTopViewMap.useMarkers(&pictures().array(MapMarkerPictures));
    startUpdates();
    VmGraph::clearPage(0);
    VmGraph::flipPages();
    idle();

    theBpi.setup();
    theArcade.setUp();
    // From here on stop() writes the reel, and keepPlayBeforeLeaving() keeps a play.
    isStarted_ = true;
    // loadPalettes() also hands the finished colours to theRemaps, so it must come before
    // buildUniforms().
    loadPalettes();
    theRemaps.buildUniforms();
    if (theGameSet.isNormalOrArcade() || theGameSet.isHighlights())
        theGameSound.soundsOn();
    theFieldTeam.loadTuning();
}

void Game::showLoadingPicture()
{
    // Drawing goes to the back page, and the flip below brings it into view.
    VmGraph::drawPage = VmGraph::backPage;
    // With nobody watching, the picture is not loaded, but the page is still flipped and idle()
    // still runs.
    if (platform::isWatched()) {
        VmGraph::clearPage(0);
        VmPalette::load("loading.pal");
        LoadScx(loadingPicture(theGameSet), 0);
    }
    VmGraph::flipPages();
    idle();
}

void Game::setUpDevices()
{
    KeyQueue::init();
    theMouse.reset();
    theMouse.setPageFlipper(VmGraph::flipPages);
    theMonoScreen.clear();
    // The sound system is opened before the bank is loaded.
    PositionalSound::open();
    theGameSound.loadBank();
}

void Game::setUpTeamsAndPark()
{
    theStadiumList.scan(theMainWindow.window());
    // Chooses from the list that scan() has just built. The surface that is read further down is
    // that of the stadium selected here.
    theStadiumList.selectFile(theGameSet.stadiumFileName());
    for (const Side side : BothSides)
        theRosters[side].setUp(side);

    theSituation.clearIds();
    theScoreboard.reset();
    theInjuryTable.load();
    theTapeLibrary.init();
    theHighlights.init();
    theDisplayOptions.readConfig();
    theTopViewMap.loadOptions();
    // Must follow selectFile(), and comes before setUp() so that the realism settings already know
    // the ground.
    theRealism.readStadiumSurface();
    theRealism.setUp();
    thePrecipitation.start();
    theDefpos.init();
    theEventLog.reset();
}

// Builds the palette in layers, from the general to the particular: system colours, game, sky,
// field, park and uniforms. A later layer replaces the entries of an earlier one, so game.pal has
// to be loaded first. It can be called again when the conditions change.
void Game::loadPalettes()
{
    constexpr std::string_view Skies[] = {"sky_cs.pal", "sky_pc.pal", "sky_oc.pal"};
    constexpr std::string_view Fields[] = {"fatrf.pal", "fglin.pal", "fgchx.pal", "fgcrc.pal"};

    platform::ColorTable palette = platform::Palette::systemColors();
    const auto load = [&](std::string_view name, PaletteRange range) {
        VmPalette::loadRange(palette, name, range.first, range.count);
    };
    load("game.pal", GameColours);
    // There are three skies, so a sky number of 2 or more takes the last one, sky_oc.pal.
    load(Skies[MinInt(theRealism.sky(), std::size(Skies) - 1)], SkyColours);
    // With the stadium's own field no file is loaded, and entries 48 to 60 keep the colours of
    // game.pal. Otherwise the types count from TurfField, which takes fatrf.pal at index 0.
    if (theRealism.fieldType() != StadiumsOwnField)
        load(Fields[theRealism.fieldType() - TurfField], FieldColours);
    {
        // The block limits this object's life to the loading of stadium.pal, the one palette that
        // comes from the park's archive.
        const InStadiumArchive inThePark;
        load("stadium.pal", ParkColours);
    }
    for (const Side side : BothSides)
        dress(palette, side);

    // Set once, when all layers are in place, so that no half-built palette is shown. The shadows
    // are built from the same table.
    VmPalette::set(palette);
    buildShadows(palette);
}

} // namespace ballpark
