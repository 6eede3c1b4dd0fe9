#pragma once

/// Which game is being played, and what kind of game it is. "game.in" lists the day's games and "game.out" the results
/// so far; the first game without a result is ours.

#include "engine/Utility/time/DayNumber.h"
#include "modules/KDSim/Baseball.h"
#include "modules/KDSim/flow/FlowObjects.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class MemBuf;
class Transfer;
} // namespace engine

namespace league {
struct GameRecordData;
struct TeamBlock;
} // namespace league

namespace ballpark {

class GameSet {
public:
    /// Five ramps of a uniform, as 32 triples of red, green and blue.
    using TeamColours = std::array<std::uint8_t, 96>;

    GameSet();
    ~GameSet();

    /// Reads the game to play, and gives its controllers, rules and weather to the realism settings. False when
    /// there is none.
    bool load(RealismSettings& realism);
    /// The same for a game that is already in memory.
    void take(const league::GameRecordData& record, RealismSettings& realism);

    bool isDemoGame() const;
    bool isSimMode() const;
    bool isHighlights() const;
    bool isBattingPractice() const;
    bool isArcade() const;
    bool isNormalOrArcade() const;
    bool isExhibition() const;
    bool isRegularSeason() const;
    bool isPostseason() const;
    /// One Pitch Mode looks for its pitch as a simulated game.
    void enterSimMode();
    void leaveSimMode();

    const std::string& teamName(Side side) const;
    const std::string& teamSecondName(Side side) const;
    const std::string& teamShortName(Side side) const;
    /// The club's number in its association.
    int teamNumber(Side side) const;
    bool isUserTeam(Side side) const;
    const TeamColours& teamColours(Side side) const;
    /// Whether the shirt is so dark that its number must be light.
    bool hasDarkColours(Side side) const;
    /// The base name of the side's association.
    const std::string& teamFileName(Side side) const;
    /// The side's players, lineup and pitching staff, as the shell wrote them.
    const league::TeamBlock& rosterBlock(Side side) const;

    int seed() const;
    /// From 1 for January; 0 in an arcade game.
    int month() const;
    bool turf() const;
    /// With its ".dat".
    const std::string& stadiumFileName() const;
    const std::string& gameFileName() const;
    /// As a percentage of the seats.
    int attendance() const;
    /// "Saturday, January 1, 1994" and "1-1-94".
    std::string formatDate() const;
    std::string formatShortDate() const;

    bool moreGamesRemain() const;
    /// The day's games with their scores so far, on the current page.
    void drawGameList() const;

    /// A replay shows the teams and the park of its own game.
    bool saveBlock(MemBuf& buffer) const;
    bool loadBlock(MemBuf& buffer);
    void backupBlock();
    void restoreBlock();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace ballpark
