#pragma once

/// All that the rosters and the books need of the game around them, so that they can be kept without one.

#include "modules/KDSim/Baseball.h"

#include <string>
#include <string_view>

namespace ballpark {

enum class CrowdEvent;
enum class UpdateCategory;

/// As it stands, a game with every option on that nobody watches.
class GameHost {
public:
    virtual ~GameHost() = default;

    virtual std::string teamName(Side side) const { return side == Visitors ? "Away" : "Home"; }
    /// One of TeamOption.
    virtual bool teamOption(Side, unsigned /*option*/) const { return true; }
    virtual bool hasDarkColours(Side) const { return false; }
    virtual bool isBattingPractice() const { return false; }
    virtual bool isRemotePlay() const { return false; }
    virtual bool isArcadeOnly() const { return false; }

    virtual void post(UpdateCategory, std::string_view /*text*/) {}
    virtual void addHighlightPoints(int /*points*/) {}
    virtual void crowdReacts(CrowdEvent) {}
    virtual void writeSaveFiles() {}
};

GameHost& gameHost();
/// The host must last until it is replaced. Null gives the plain GameHost.
void setGameHost(GameHost* host);

/// Makes the running game the host. Game::setup begins with this.
void hostRecordsInGame();

} // namespace ballpark
