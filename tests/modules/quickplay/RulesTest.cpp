/// The weather, the lineups and the pictures, without a window.

#include "league/TRV_Sys/League/ComposeGame.h"
#include "league/TRV_Sys/League/TeamColours.h"
#include "libraries/palette/Tintbox.h"
#include "modules/quickplay/dialogs/PlayerDlg.h"
#include "modules/quickplay/game/GameLineup.h"
#include "modules/quickplay/game/WeatherGen.h"
#include "modules/quickplay/models/PlayerPoolMod.h"
#include "modules/quickplay/pictures/ResLibr.h"
#include "support/Damage.h"
#include "support/Home.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

namespace clubhouse {
namespace {

using namespace league;

/// It is 100 degrees in April and 40 in May. It never rains in April, and always pours in May.
Climate twoSeasons()
{
    // The lists begin with April, so month 4 reads the first entry and month 5 the second.
    CityClimate city = {.name = "Testville", .temperature = {100, 40}, .rainChance = {0, 100}, .region = 1};
    city.windDie = 20;
    city.windOffset = 30;
    city.calmTable = 1;
    return {{city}, {RainRegion{}}, {CalmTable{}}};
}

TEST(WeatherGen, FollowsTheClimateWithinItsLimits)
{
    const Climate climate = twoSeasons();
    std::set<int> warm, cold, winds;
    for (int day = 0; day < 2000; ++day) {
        // The generator is made anew for each draw, so the variety among the days cannot come from
        // what an earlier draw left in it.
        const Weather april = WeatherGen(climate, 1).generate({.month = 4}, false).weather;
        const Weather may = WeatherGen(climate, 1).generate({.month = 5}, false).weather;
        ASSERT_TRUE(april.sky <= Sky::Cloudy && april.rainKind == Weather::NoRain);
        ASSERT_TRUE(may.sky == Sky::RainoutPossible && may.rainKind == 5);
        warm.insert(april.temperature);
        cold.insert(may.temperature);
        winds.insert(april.windSpeed);
    }
    const auto span = [](const std::set<int>& values) { return std::pair(*values.begin(), *values.rbegin()); };
    // The limits are not even about the mean: April's 100 gives 85 to 105, and May's 40 gives 35
    // to 55. The comparison is exact, so the 2000 days have to reach both ends and not go beyond
    // them.
    EXPECT_EQ(span(warm), std::pair(85, 105));
    EXPECT_EQ(span(cold), std::pair(35, 55));
    EXPECT_EQ(span(winds), std::pair(0, 40));
}

TEST(WeatherGen, DelaysFallWhileItRains)
{
    // Both tables are indexed by the kind of rain, 0 to 5. Kind 3, for example, has at most two
    // delays, and they last at least 20 minutes together.
    constexpr int MostDelays[] = {0, 0, 1, 2, 3, 4};
    constexpr int LeastMinutes[] = {0, 0, 5, 20, 80, 80};
    const Climate climate = twoSeasons();
    std::set<int> kinds;
    for (int day = 0; day < 4000; ++day) {
        const Sky sky = day % 2 == 0 ? Sky::RainPossible : Sky::RainoutPossible;
        // The sky is given, because April's rain chance of nought would otherwise keep every day
        // dry. The two skies take turns so that all six kinds turn up.
        const Weather rain = WeatherGen(climate, 1).generate({.month = 4, .sky = sky}, false).weather;
        kinds.insert(rain.rainKind);
        ASSERT_LE(rain.rainStart + rain.rainLength, 51);
        ASSERT_LE(rain.delayCount, MostDelays[rain.rainKind]);
        ASSERT_GE(std::accumulate(rain.delayMinutes.begin(), rain.delayMinutes.end(), 0), LeastMinutes[rain.rainKind]);
        int before = rain.rainStart;
        for (const int time : std::span(rain.delayTimes).first(rain.delayCount)) {
            // Each delay comes at least 2 after the one before, and the first at least 2 after the
            // rain starts. For rain from 10 with length 9, the first may fall from 12 to 19, and
            // after one at 14 the next from 16.
            ASSERT_TRUE(time >= before + 2 && time <= rain.rainStart + rain.rainLength);
            before = time;
        }
        // By now this is the time of the last delay, or the start of the rain if there was none.
        // For kind 5 it has to be a multiple of three.
        ASSERT_TRUE(rain.rainKind != 5 || before % 3 == 0);
    }
    EXPECT_EQ(kinds.size(), 6U);
}

TEST(GameLineup, EachPlaceGoesToItsKindOfHitter)
{
    // Id, batting value, contact and speed, contact and power, contact, power.
    std::vector<BattingCandidate> men = {
        {101, 1500, 70, 30, 60, 30}, {102, 1500, 60, 20, 55, 10}, {103, 2500, 40, 80, 50, 90},
        {104, 2400, 45, 70, 70, 60}, {105, 2100, 30, 60, 50, 65}, {106, 1200, 20, 50, 40, 50},
        {107, 1000, 10, 25, 30, 20}, {108, 900, 15, 10, 30, 15},
    };
    // The best value does not lead off: 103, with 2500 and the most power, bats fourth. From the
    // fifth place on, the value falls: 2100, 1200, 1000, 900. Eight men leave the ninth place
    // open.
    EXPECT_EQ(orderBatters(men, false), (BattingOrder{102, 101, 104, 103, 105, 106, 107, 108, OpenSlot}));
    // The ninth man has the lowest value and takes the last place, and the other eight stay where
    // they were.
    men.push_back({109, 800, 5, 35, 20, 40});
    EXPECT_EQ(orderBatters(men, true), (BattingOrder{102, 101, 104, 103, 105, 106, 107, 108, 109}));
}

TEST(GameLineup, EveryTeamFieldsNineMenUnderEitherRule)
{
    ResLibr pictures;
    ModLibr mods(pictures);
    const PlayerPoolMod& pool = mods.get<PlayerPoolMod>();
    // An empty pool would skip the loop and pass without checking anything.
    ASSERT_GT(pool.teamCount(), 0);
    for (int index = 0; index < pool.teamCount(); ++index) {
        Team team = *pool.teamAt(index);
        // With the rotation at index 2, the roster's third starter has to come first in the block,
        // which is checked below.
        team.roster().edit().rotationIndex = 2;
        for (const bool designatedHitter : {false, true}) {
            GameRecord game;
            FillTeamBlock(game, HomeSide, team, DefaultAssociation);
            TeamBlock& block = game.block(HomeSide);
            buildGameLineup(block, team, Hand::Left, designatedHitter);

            // A set drops repeated men, so a size of nine means nine different ones. An empty
            // place among the fielders is the starter's, and he is put in for it before counting.
            std::set<PlayerId> playing(block.fielders.begin(), block.fielders.end());
            if (playing.erase(NoPlayer) != 0)
                playing.insert(block.starter);
            EXPECT_EQ(playing.size(), 9U);
            EXPECT_EQ(std::set(block.battingOrder.begin(), block.battingOrder.end()), playing);
            // The starter bats last without the designated hitter, and does not with him.
            EXPECT_EQ(block.battingOrder.back() == block.starter, !designatedHitter);
            EXPECT_EQ(block.staff.rotation.front(), team.roster().record().staff.rotation[2]);
            // A whole saved lineup for the designated hitter is played as it was saved.
            const BattingOrder& saved = team.battingOrderVsLeft();
            if (designatedHitter && team.savedAlignmentHasDH() && std::ranges::find(saved, OpenSlot) == saved.end()) {
                EXPECT_EQ(std::pair(block.fielders, block.battingOrder), std::pair(team.fieldersVsLeft(), saved));
            }
        }
    }
}

TEST(PlayerDlg, AnAverageLosesOnlyALeadingZero)
{
    // The average is given in thousandths.
    EXPECT_EQ(formatAverage(300), ".300");
    EXPECT_EQ(formatAverage(1000), "1.000");
}

TEST(TeamColours, EachDyeIsKeptInItsRangeAndShaded)
{
    ColourBlock colours;
    // The dyes go below nought and up to 63, so that both limits are met.
    colours.sets[ColourBlock::Road] = {{{60, 0, -3}, {60, 30, 10}, {63, 63, 63}, {20, 52, 53}, {40, 4, 48}}};
    const UniformRamps ramps = TeamColours::ramp(colours, ColourBlock::Road);
    // The jersey's middle dye shows the sum: 30 at 130 percent is 39, and four times that is 156;
    // at 60 percent it is 18, which gives 72. Its first dye, cut to 48, comes to 62.4 at 130
    // percent, which gives 248 after dropping the fraction.
    constexpr struct {
        std::size_t entry;
        std::array<std::uint8_t, 3> colour;
    } Shades[] = {
        {0, {248, 24, 24}},    // the cap's brightest: the dye is cut to 52, and the light to the full scale
        {5, {144, 12, 12}},    // its darkest, at 70
        {6, {248, 156, 52}},   // the jersey's brightest, at 130 of a dye cut to 48
        {13, {112, 72, 24}},   // its darkest, at 60
        {14, {248, 248, 248}}, // the trousers
        {22, {96, 248, 248}},  // the sleeves are cut to 52 too
        {28, {208, 24, 248}},  // the trim has only four shades
        {31, {96, 12, 112}},
    };
    for (const auto& [entry, colour] : Shades)
        EXPECT_EQ(ramps.at(entry), colour) << entry;
    // The other set is the other uniform.
    EXPECT_EQ(TeamColours::ramp(colours, ColourBlock::Home)[0], (std::array<std::uint8_t, 3>{24, 24, 24}));
}

TEST(Pictures, AllLoadAndThoseBesideThePreviewLeaveItsColoursAlone)
{
    ResLibr pictures;
    for (const std::string& name : allPictureNames())
        EXPECT_FALSE(pictures.picture(name).empty()) << name;

    constexpr platform::Color Marker = {1, 2, 3};
    // This marks entries 16 to 239, so that an entry which a picture sets can be told from one it
    // leaves alone.
    tintbox::palSetColors(16, std::vector(224, Marker));
    pictures.picture(picture::Arcade).realizePalette();
    pictures.buttonPicture(ButtonFace::Start, ButtonState::Highlighted).realizePalette();
    for (unsigned entry = 16; entry < 240; ++entry) {
        // Entries 16 to 47 and 61 to 66 have to be overwritten, and 48 to 60 and 67 to 239 have to
        // keep the marker. A change in either direction fails.
        const bool isShared = entry < 48 || (entry >= 61 && entry < 67);
        EXPECT_EQ(tintbox::palGetColor(entry) != Marker, isShared) << entry;
    }
}

TEST(Pictures, ADamagedFileIsNeverReadPastItsEnd)
{
    const platform::Bytes file = support::readFile("sshell\\retnorm.bmp");
    // A file that is cut short gives an empty picture, not a part of one.
    for (const platform::Bytes& cut : support::cutCopies(file))
        EXPECT_TRUE(Dib::fromBmpFile(cut).empty());
    // A corrupted file may still load, but its picture must not claim more bytes than the file
    // had.
    for (const platform::Bytes& corrupted : support::corruptedCopies(file))
        EXPECT_LE(Dib::fromBmpFile(corrupted).bitmap().bits().size(), file.size());
}

TEST(ModLibr, AModelAndItsListenerMayGoInEitherOrder)
{
    auto model = std::make_unique<ModBase>();
    const ModListener stays(*model);
    // This listener goes while the model is alive and has to sign off. The one above outlives the
    // model, and has to be told that it is gone.
    std::make_unique<ModListener>(*model).reset();
    model.reset();
    EXPECT_EQ(stays.model(), nullptr);
}

} // namespace
} // namespace clubhouse
