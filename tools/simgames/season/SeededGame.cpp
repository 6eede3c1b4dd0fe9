/*
 * Makes a whole game out of one seed, hands it to the game's library through "game.in", and reads
 * back what is left in "game.txt". A game has to be composed and written before the library is run
 * on a desktop, and its play-by-play can then be searched. All chance comes from one generator
 * drawn in a fixed order, so adding or moving a draw changes the later choices for the same seed.
 */
#include "simgames/season/SeededGame.h"

#include "league/Records/GameFile.h"
#include "league/TRV_Sys/League/ComposeGame.h"
#include "modules/KDSim/liveplay/CutOffNotice.h"
#include "platform/Files.h"

#include <random>
#include <stdexcept>

namespace simgames {

using namespace league;

namespace {

constexpr int RotationSize = 5;
constexpr int DaysInSeason = 180;

/// The standard library's distributions differ from one maker to the next; its generators do not.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : generator_(seed) {}

    // The limit must be above 0, and the result stays below it.
    int below(int limit) { return static_cast<int>(generator_() % static_cast<unsigned>(limit)); }
    int between(int low, int high) { return low + below(high - low + 1); }

private:
    std::mt19937 generator_;
};

Weather drawWeather(Dice& dice)
{
    const auto byte = [&](int low, int high) { return static_cast<std::uint8_t>(dice.between(low, high)); };
    // A braced list is evaluated from left to right, so these draws keep their order.
    Weather weather{.windDirection = WindDirection{byte(0, 7)},
                    .windSpeed = byte(0, 18),
                    .sky = Sky{byte(0, 2)},
                    .temperature = byte(45, 98),
                    .rainKind = Weather::NoRain};
    // About one game in ten gets rain, which replaces the sky already drawn.
    if (dice.below(10) == 0) {
        weather.sky = Sky::RainPossible;
        weather.rainKind = byte(0, 5);
        weather.rainStart = byte(0, 40);
        weather.rainLength = byte(7, 20);
        // The delay's time and length are filled in even if this count is 0, so every rainy game
        // takes the same number of draws.
        weather.delayCount = byte(0, 1);
        weather.delayTimes[0] = static_cast<std::uint8_t>(weather.rainStart + 3);
        weather.delayMinutes[0] = byte(15, 90);
    }
    return weather;
}

} // namespace

void openDefaultAssociation(Association& association)
{
    if (association.open(AssociationFolder, DefaultAssociation, Association::Mode::Whole) != 0)
        throw std::runtime_error("the default association cannot be opened");
}

GameRecord composeGame(std::uint32_t seed, GameType type)
{
    Association association;
    openDefaultAssociation(association);

    Dice dice(seed);
    const auto teams = static_cast<int>(association.teamList().size());
    const int home = dice.below(teams);
    // A step of 1 to teams - 1 around the circle never lands on the home team: of 28 teams, home
    // 26 and step 5 give 31 % 28 = 3. It needs at least two teams.
    const int visitors = (home + dice.between(1, teams - 1)) % teams;
    const auto turn = static_cast<std::size_t>(dice.below(RotationSize));
    const engine::DayNumber date(association.currentDate().value() + static_cast<unsigned>(dice.below(DaysInSeason)));
    // Teams are drawn from 0 but asked for from 1. The type takes no draw, so a seed gives the
    // same draws for every type.
    std::optional<GameRecord> game = ComposeGame(
        association, {.visitors = visitors + 1, .home = home + 1, .type = type, .rotationTurn = turn, .date = date});
    if (!game)
        throw std::runtime_error("the default association lacks a team or a player");

    game->data().weather = drawWeather(dice);
    // Never 0, the value with which writeGame puts the seed option back.
    game->data().seed = static_cast<std::uint16_t>(dice.between(1, UINT16_MAX));
    return *game;
}

void writeGame(GameRecord game)
{
    GameRecord::setSeedOption(game.data().seed);
    const bool isWritten = game.appendTo(GameFile::In);
    // The option is set for the class, not for this record, so it is put back before a failure is
    // thrown.
    GameRecord::setSeedOption(0);
    if (!isWritten)
        throw std::runtime_error("game.in cannot be written");
}

platform::Window createDesktop()
{
    platform::registerClass({.name = "Desktop"});
    return platform::Window::create(
        {.className = "Desktop", .style = platform::Style::Desktop | platform::Style::Visible});
}

platform::ModuleId runBallpark(platform::Window desktop)
{
    const platform::Library library = platform::Library::load("BALLPARK.DLL");
    auto* const entry = library.find<platform::ModuleEntry>("RunSim");
    if (!entry)
        throw std::runtime_error("the game's library cannot be loaded");

    platform::RQ_INFO record{.desktopWindow = desktop};
    // The library's code is needed until the entry returns, so it is unloaded only after that.
    const platform::ModuleId next = entry(&record);
    library.unload();
    return next;
}

int playsCutOff()
{
    const std::optional<platform::Bytes> file = platform::files::read("game.txt");
    // A missing file is an error here, whereas lastHalfInning takes it as nothing announced.
    if (!file)
        throw std::runtime_error("the game has left no play-by-play");

    const std::string_view text = platform::textOf(*file);
    int count = 0;
    for (auto at = text.find(ballpark::CutOffNotice); at != text.npos; at = text.find(ballpark::CutOffNotice, at + 1))
        ++count;
    return count;
}

std::string lastHalfInning()
{
    // As the pitch and bat phase heads each half-inning: "* * * Top of 5th inning * * *".
    constexpr std::string_view Opening = "* * * ";
    constexpr std::string_view Closing = " inning * * *";
    const std::optional<platform::Bytes> file = platform::files::read("game.txt");
    const std::string_view text = file ? platform::textOf(*file) : std::string_view();
    // Searches from the end for the latest heading. The space that ends Opening keeps it from
    // matching the closing stars at the end of a line, and a heading still without its closing
    // gives nothing.
    const std::size_t start = text.rfind(Opening);
    const std::size_t end = start == text.npos ? text.npos : text.find(Closing, start);
    if (end == text.npos)
        return {};
    return std::string(text.substr(start + Opening.size(), end - start - Opening.size()));
}

std::vector<platform::Bytes> splitResults(platform::ByteView file)
{
    std::vector<platform::Bytes> bodies;
    // Each body is copied, so the result does not depend on the file's bytes.
    for (const platform::ByteView body : league::SplitResults(file))
        bodies.emplace_back(body.begin(), body.end());
    return bodies;
}

} // namespace simgames
