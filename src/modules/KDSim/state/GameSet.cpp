/*
 * Picks the game to play, unpacks it and hands its controllers, rules and weather to the realism
 * settings. game_ keeps the game as it was stored, while block_ is the part that a replay may swap
 * for that of its own game, and backup_ is the copy that restoreBlock brings back. The attendance
 * is derived from block_ and today's date, so it is worked out again whenever block_ is replaced.
 */
#include "modules/KDSim/state/GameSet.h"

#include "engine/Utility/files/File.h"
#include "league/Events/Events.h"
#include "league/Records/Codec.h"
#include "modules/KDSim/state/RealismSettings.h"
#include "platform/Clock.h"

#include <fmt/format.h>

namespace ballpark {

GameSet theGameSet;

namespace {

constexpr std::size_t MaxListedGames = 24;
// The width of a file name in the saved block. Another width would shift everything after it in
// replays already saved.
constexpr std::size_t FileNameSize = 14;

struct Anniversary {
    int month;
    int day;
};

/// On these days of the player's own calendar, every game draws a full house.
constexpr Anniversary FullHouseDays[] = {{2, 4},  {4, 2},  {4, 11}, {4, 15},  {4, 21}, {5, 24}, {6, 9},  {6, 18},
                                         {7, 14}, {8, 29}, {9, 27}, {11, 10}, {12, 6}, {12, 9}, {12, 21}};

bool isFullHouseDay(const platform::DateTime& today)
{
    return std::ranges::any_of(FullHouseDays,
                               [&](Anniversary day) { return day.month == today.month && day.day == today.day; });
}

/// By the middle shade of the jersey, weighted as the eye sees it.
bool isDark(const league::UniformRamps& colours)
{
    constexpr std::size_t MiddleShade = 9;
    constexpr int HalfBright = 128;
    const auto [red, green, blue] = colours[MiddleShade];
    // The weights add up to 9, so the limit is 1152. A grey of 127 gives 1143 and is dark; one of
    // 128 gives 1152 and is not.
    return 3 * red + 4 * green + 2 * blue < (3 + 4 + 2) * HalfBright;
}

// The code indexes the table directly, so it must be 0 to 3, and the table must keep the order of
// ControlCode: 2 gives Advanced.
ControlLevel levelOf(league::ControlCode code)
{
    using enum ControlLevel;
    constexpr ControlLevel Levels[] = {Basic, Standard, Advanced, Computer};
    return Levels[static_cast<int>(code)];
}

// Adding the masks does the work of OR only while each is a bit of its own and each field is 0 or
// 1.
unsigned optionsOf(const league::TeamBlock& team)
{
    const league::TeamOptions& rules = team.options;
    return team.control.manageOnly * ManageOnly + rules.injuries * Injuries + rules.fatigue * Fatigue +
           rules.designatedHitter * DhRule + rules.useRatings * UseRatings + rules.fieldingErrors * FieldingErrors +
           rules.baseStealing * BaseStealing + rules.pitchToCenter * PitchToCenter;
}

// When several devices are marked, a joystick wins over KeyboardRight, and that over KeyboardLeft.
int deviceOf(league::Controller controller)
{
    if (controller.has(league::Controller::Joystick))
        return controller.joystickNumber();
    if (controller.has(league::Controller::KeyboardRight))
        return KeyboardRight;
    return controller.has(league::Controller::KeyboardLeft) ? KeyboardLeft : NoDevice;
}

} // namespace

bool GameSet::load(RealismSettings& realism)
{
    const std::vector<league::StoredGame> games = league::ReadGames(league::GameFileName(league::GameFile::In));
    readGameList(games);
    // Results match games by position, so their count is the index of our game: with three games
    // and two results it is games[2]. An empty list also ends here.
    if (gamesFinished_ >= gameCount_)
        return false;
    take(games[gamesFinished_], realism);
    return true;
}

void GameSet::readGameList(const std::vector<league::StoredGame>& games)
{
    gameCount_ = static_cast<int>(games.size());
    list_.clear();
    for (std::size_t i = 0; i < std::min(games.size(), MaxListedGames); ++i)
        list_.push_back({{games[i].teams[Visitors].name, games[i].teams[HomeTeam].name}});

    gamesFinished_ = 0;
    const platform::Bytes results = File::load(league::GameFileName(league::GameFile::Out)).value_or(platform::Bytes{});
    for (const platform::ByteView events : league::SplitResults(results)) {
        // A result counts even when it cannot be read or lies beyond the list, or else a finished
        // game would be played again. A listed game whose result is unreadable keeps its score of
        // 0.
        const auto index = static_cast<std::size_t>(gamesFinished_++);
        if (const auto result = league::readExitGame(events); result && index < list_.size()) {
            list_[index].runs = {result->lines[Visitors].runs, result->lines[HomeTeam].runs};
            list_[index].outs = result->outs;
        }
    }
}

void GameSet::take(const league::StoredGame& game, RealismSettings& realism)
{
    // The quick-play shell marks an arcade game by its season phase, which overrides the type.
    const bool isArcadeGame = game.phase == league::SeasonPhase::Arcade;
    game_ = game;
    // Kept apart from block_.type, which enterSimMode overwrites, so that leaveSimMode can put it
    // back.
    ownType_ = isArcadeGame ? league::GameType::Arcade : game.type;
    // The park's name gets ".dat" in place of everything from its first dot; a name without a dot
    // is kept whole.
    block_ = {.teams = game.teams,
              .type = ownType_,
              .phase = isArcadeGame ? league::SeasonPhase::Exhibition : game.phase,
              .month = game.month,
              .stadiumFileName = game.stadium.substr(0, game.stadium.find('.')) + ".dat",
              .gameFileName = game.name,
              .date = game.date.day,
              .darkColours = {isDark(game.teams[Visitors].colours), isDark(game.teams[HomeTeam].colours)}};
    // block_ must be complete by now, since the attendance, the controls and One Pitch Mode below
    // all ask it what kind of game this is.
    backupBlock();
    updateAttendance();

    for (const Side side : BothSides)
        giveControlsTo(realism, side);
    realism.setWeather(game.weather);
    realism.setAltitude(game.altitude);
    realism.setOption(OnePitchMode, game.onePitchMode && isNormalOrArcade());
    realism.normalise();
}

void GameSet::giveControlsTo(RealismSettings& realism, Side side) const
{
    const league::TeamBlock& team = game_.teams[side];
    // Outside exhibitions and batting practice, the stored devices count only for a side that is
    // marked as a person's.
    const bool mayBePlayed = isExhibition() || isBattingPractice() || isUserTeam(side);
    realism.giveSideTo(side, mayBePlayed ? deviceOf(team.controller) : NoDevice);

    const unsigned options = optionsOf(team);
    // Batting practice keeps just these two options, whatever else the team has set.
    realism.setTeamOption(side, isBattingPractice() ? options & (UseRatings | PitchToCenter) : options, true);

    const league::TeamControl& control = team.control;
    realism.setControlLevel(side, Role::Managing, levelOf(control.managing));
    realism.setControlLevel(side, Role::Pitching, levelOf(control.pitching));
    realism.setControlLevel(side, Role::Batting,
                            isBattingPractice() ? ControlLevel::Standard : levelOf(control.batting));
    realism.setControlLevel(side, Role::Fielding, levelOf(control.fielding));
    realism.setControlLevel(side, Role::Running, levelOf(control.running));
}

void GameSet::updateAttendance()
{
    constexpr int FullHouse = 90;
    constexpr int SeasonCrowd = 69;
    constexpr int ExhibitionCrowd = 30;

    // The calendar is asked first, so on such a day even batting practice, otherwise empty, draws
    // 90.
    if (isFullHouseDay(platform::Clock::date()))
        attendance_ = FullHouse;
    else if (isHighlights() || isBattingPractice())
        attendance_ = 0;
    else
        attendance_ = isPostseason() ? FullHouse : isRegularSeason() ? SeasonCrowd : ExhibitionCrowd;
}

std::string GameSet::formatDate() const
{
    return DateText(block_.date, DateStyle::Long);
}

std::string GameSet::formatShortDate() const
{
    const Date date = block_.date.split();
    return fmt::format("{}-{}-{:02}", date.month, date.day, date.year % 100);
}

// The same list serves saving and loading, so the order and the widths here are the format.
void GameSet::Block::transfer(Transfer& io)
{
    for (league::TeamBlock& team : teams)
        team.transferAppearance(io(team.number, team.control.personControlled));
    io(type, phase, month).text(stadiumFileName, FileNameSize).text(gameFileName, FileNameSize);
    league::transferDate(io, date);

    // The date is stored a second time, taken apart, but the day number is all that we go by.
    Date parts = date.split();
    // Stored from 0, so January 1 goes out as 0 and 0. On loading, the parts end in these locals
    // and are dropped, but they must still be read to reach darkColours.
    int monthIndex = parts.month - 1;
    int dayIndex = parts.day - 1;
    io.as<std::uint8_t>(monthIndex, dayIndex).as<std::int16_t>(parts.year)(darkColours);
}

bool GameSet::saveBlock(MemBuf& buffer) const
{
    return buffer.put(block_);
}

bool GameSet::loadBlock(MemBuf& buffer)
{
    // Read into a copy, so that a failure part way leaves no half-read block behind.
    Block loaded = block_;
    if (!buffer.get(loaded)) {
        restoreBlock();
        return false;
    }
    // The kind of game stays that of the game in progress, so a replay does not change what
    // isSimMode and its like answer.
    loaded.type = block_.type;
    loaded.phase = block_.phase;
    block_ = loaded;
    updateAttendance();
    return true;
}

void GameSet::restoreBlock()
{
    block_ = backup_;
    updateAttendance();
}

} // namespace ballpark
