#pragma once

/// The lineup card as a dialog. A manager chooses a player from a list and then clicks the place that he is to take;
/// Apply or OK hands the changes to the umpire. From the game's menu it only shows the two teams.

#include "modules/KDSim/flow/lineup/LineupCard.h"
#include "modules/KDSim/records/roster/PlayerLines.h"
#include "platform/dialogs/Dialog.h"

namespace ballpark {

class LineupDialog {
public:
    /// For a side it stays open beside the game; for none it is modal. False when it is open already.
    bool show(std::optional<Side> side, StatKind kind);
    void close();

private:
    bool handleMessage(const platform::Message& message);
    void obey(const platform::msg::Command& command);
    void obeyButton(int id);
    void changeView(int buttonId);
    void clearBullpenSlot(LineupCard::PitcherSlot slot);
    void clickSlot(int listId);
    void commit();
    bool isEditable() const { return isEditable_[side_]; }
    void loadTeam();

    void refresh();
    void showPlaces() const;
    void showPitchers() const;
    void showSelectedLine() const;
    void listPlayers() const;
    std::string lineOf(const RosterEntry& entry) const;
    const TeamRoster& roster() const;

    platform::Dialog dialog_;
    bool isModal_ = false;
    std::array<bool, SideCount> isEditable_{};
    Side side_ = HomeTeam;
    std::optional<LineupCard> card_;
    bool showsRoster_ = false;
    StatGroup group_ = StatGroup::Ratings;
    StatKind kind_ = StatKind::Batting;
    int selected_ = 0;
};

extern LineupDialog theLineupDialog;

} // namespace ballpark
