/*
 * Puts the whole dialog into a base class that is told its side and its command. The home and
 * visiting dialogs only supply these and a title, so a change to the base reaches both.
 */
#pragma once

/// The choice of one side's team.

#include "league/Records/GameRecordData.h"
#include "modules/quickplay/dialogs/BaseDlg.h"

namespace clubhouse {

class TeamDlg : public BaseDlg {
protected:
    TeamDlg(ModLibr& mods, platform::Window parent, std::string_view title, int side, Command chosen)
        : BaseDlg(mods, parent, title), side_(side), chosen_(chosen)
    {
    }

private:
    platform::Layout content() const override;
    void init() override;
    void apply() override;

    int side_;
    // Sent to the parent by apply() once the new index is stored.
    Command chosen_;
};

class HomeTeamDlg : public TeamDlg {
public:
    HomeTeamDlg(ModLibr& mods, platform::Window parent)
        : TeamDlg(mods, parent, "Select Home Team", league::HomeSide, Command::HomeChosen)
    {
    }
};

class VisitorTeamDlg : public TeamDlg {
public:
    VisitorTeamDlg(ModLibr& mods, platform::Window parent)
        : TeamDlg(mods, parent, "Select Visiting Team", league::VisitingSide, Command::VisitorsChosen)
    {
    }
};

} // namespace clubhouse
