#pragma once

/// Walks both managers through the starters and then the lineups, the home team first, and does the computer's part.

#include "league/TRV_Sys/League/lineups/AutoLineup.h"
#include "platform/windows/ModuleRecord.h"
#include "toolkit/Vm/input/HandlerTables.h"

#include <functional>

namespace lineup {

enum class EditMode { Lineup, Starter };

/// These fill a two-part field, whose parts must never be empty. A hand is "L", "R" or "S".
std::string nameText(const league::PlayerRecord* player);
std::string handText(const league::PlayerRecord* player, league::Hand (league::PlayerRecord::*hand)() const);

class PregameDialog {
public:
    struct Host {
        std::function<void()> gameChanged; ///< The host draws itself, and opens the dialog again.
        std::function<void(int side, EditMode mode)> edit;
        std::function<void(platform::ModuleId next)> finish;
    };

    PregameDialog(league::GameRecord& game, league::Matchup& matchup, Host host)
        : game_(game), matchup_(matchup), host_(std::move(host))
    {
    }
    PregameDialog(const PregameDialog&) = delete;
    PregameDialog& operator=(const PregameDialog&) = delete;
    ~PregameDialog() { stopTicks(); }

    /// At the step that it has reached.
    void open();

private:
    enum Step { HomeStarter, VisitingStarter, HomeLineup, VisitingLineup, Ready };

    void showTeam(int side);
    void showStep();
    void handle(int event);
    void advance();
    void close();
    void stopTicks();
    int sideOfStep() const
    {
        return step_ == HomeStarter || step_ == HomeLineup ? league::HomeSide : league::VisitingSide;
    }
    bool waitsForPerson() const;

    league::GameRecord& game_;
    league::Matchup& matchup_;
    Host host_;
    int step_ = HomeStarter;
    int tickSlot_ = toolkit::NoSlot;
};

} // namespace lineup
