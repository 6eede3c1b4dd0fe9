#pragma once

/// Which game is being played, and what kind of game it is. "game.in" lists the day's games and "game.out" the results
/// so far; the first game without a result is ours.

#include "league/Records/GameFile.h"
#include "modules/KDSim/Baseball.h"
#include "modules/KDSim/state/FlowObjects.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class BitmapFont;
class MemBuf;
class Transfer;
} // namespace engine

namespace ballpark {

class GameSet {
public:
    /// Reads the game to play, and gives its controllers, rules and weather to the realism settings. False when
    /// there is none.
    bool load(RealismSettings& realism);
    /// The same for a game that is already in memory.
    void take(const league::StoredGame& game, RealismSettings& realism);

    bool isDemoGame() const { return block_.type == league::GameType::None; }
    bool isSimMode() const { return block_.type == league::GameType::Simulated; }
    bool isHighlights() const { return block_.type == league::GameType::Highlights; }
    bool isBattingPractice() const { return block_.type == league::GameType::BattingPractice; }
    bool isArcade() const { return block_.type == league::GameType::Arcade; }
    bool isNormalOrArcade() const { return block_.type == league::GameType::Normal || isArcade(); }
    bool isExhibition() const { return block_.phase == league::SeasonPhase::Exhibition || isArcade(); }
    bool isRegularSeason() const { return block_.phase == league::SeasonPhase::RegularSeason; }
    bool isPostseason() const { return block_.phase == league::SeasonPhase::Postseason; }
    /// One Pitch Mode looks for its pitch as a simulated game.
    void enterSimMode() { block_.type = league::GameType::Simulated; }
    void leaveSimMode() { block_.type = ownType_; }

    const std::string& teamName(Side side) const { return block_.teams[side].name; }
    const std::string& teamSecondName(Side side) const { return block_.teams[side].nickname; }
    const std::string& teamShortName(Side side) const { return block_.teams[side].shortName; }
    /// The club's number in its association.
    int teamNumber(Side side) const { return block_.teams[side].number; }
    bool isUserTeam(Side side) const { return block_.teams[side].control.personControlled; }
    const league::UniformRamps& teamColours(Side side) const { return block_.teams[side].colours; }
    /// Whether the shirt is so dark that its number must be light.
    bool hasDarkColours(Side side) const { return block_.darkColours[side]; }
    /// The base name of the side's association.
    const std::string& teamFileName(Side side) const { return game_.teams[side].association; }
    /// The side's players, lineup and pitching staff, as the shell wrote them.
    const league::TeamBlock& rosterBlock(Side side) const { return game_.teams[side]; }

    bool hasDifficultyRecord() const { return game_.hasDifficulty; }
    const league::GameDifficulty& difficultyRecord() const { return game_.difficulty; }
    int seed() const { return game_.seed; }
    /// From 1 for January; 0 in an arcade game.
    int month() const { return block_.month; }
    bool turf() const { return game_.turf; }
    /// With its ".dat".
    const std::string& stadiumFileName() const { return block_.stadiumFileName; }
    const std::string& gameFileName() const { return block_.gameFileName; }
    /// As a percentage of the seats.
    int attendance() const { return attendance_; }
    /// "Saturday, January 1, 1994" and "1-1-94".
    std::string formatDate() const;
    std::string formatShortDate() const;

    struct ListedGame {
        std::array<std::string, SideCount> names;
        std::array<int, SideCount> runs{};
        int outs = 0;
    };
    /// The day's games, or the first 24 of them.
    const std::vector<ListedGame>& gameList() const { return list_; }
    /// Which is also the index of this game.
    int gamesFinished() const { return gamesFinished_; }
    bool moreGamesRemain() const { return gamesFinished_ < gameCount_ - 1; }
    /// The day's games with their scores so far, on the current page. flow/GameList.cpp draws them.
    void drawGameList(const BitmapFont& font) const;

    /// A replay shows the teams and the park of its own game.
    bool saveBlock(MemBuf& buffer) const;
    bool loadBlock(MemBuf& buffer);
    void backupBlock() { backup_ = block_; }
    void restoreBlock();

private:
    /// What a replay needs to know of its game.
    struct Block {
        std::array<league::TeamBlock, SideCount> teams;
        league::GameType type{};
        league::SeasonPhase phase{};
        std::uint8_t month = 0;
        std::string stadiumFileName;
        std::string gameFileName;
        DayNumber date;
        std::array<bool, SideCount> darkColours{};

        void transfer(Transfer& io);
    };

    void readGameList(const std::vector<league::StoredGame>& games);
    void giveControlsTo(RealismSettings& realism, Side side) const;
    void updateAttendance();

    league::StoredGame game_;
    Block block_;
    Block backup_;
    league::GameType ownType_{};
    int attendance_ = 0;
    int gameCount_ = 0;
    int gamesFinished_ = 0;
    std::vector<ListedGame> list_;
};

} // namespace ballpark
