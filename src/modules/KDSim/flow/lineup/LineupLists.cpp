/// Filling the lineup dialog's lists from the card.

#include "modules/KDSim/flow/lineup/LineupDialog.h"
#include "modules/KDSim/flow/lineup/LineupLayout.h"

#include <algorithm>
#include <fmt/format.h>

namespace ballpark {

using namespace lineup;
using platform::List;

namespace {

// Fills the lineup dialog's lists from the card and the roster. showPlaces and showPitchers write
// one-line lists through showOne, while listPlayers fills the three long lists through Listing,
// which sorts the players into sections. Lines are text split by tabs, so a list needs tab stops
// that fit its lines. The roster list and the selected line take both their columns and their
// stops from group_ and kind_, and must be filled again when either changes.
constexpr int HandTab[] = {18};
constexpr int PositionTab[] = {28};

/// "R<tab>Ortega, J."
std::string shortLine(std::string_view mark, const RosterEntry& entry)
{
    // substr(0, 1) of an empty first name is an empty string, so such a player gives "Ortega, ."
    // and nothing throws.
    return fmt::format("{}\t{}, {}.", mark, entry.lastName(), entry.player.firstName.substr(0, 1));
}

// An empty line leaves the list empty but with its tab stops set, which is how Listing prepares a
// list before it adds sections.
void showOne(List list, std::span<const int> tabs, std::string_view line)
{
    list.clear();
    list.setTabStops(tabs);
    if (!line.empty())
        list.add(line);
}

/// Each word of the heading after the first starts a column.
std::vector<int> tabStopsOf(std::string_view heading)
{
    std::vector<int> stops;
    for (std::size_t i = 1; i < heading.size(); ++i) {
        // A stop is put where a space is followed by a letter or figure. "Name  AB H" gives stops
        // at indexes 6 and 9, as wide as "Name  " and "Name  AB ".
        if (heading[i - 1] == ' ' && heading[i] != ' ')
            stops.push_back(platform::Font().width(heading.substr(0, i)));
    }
    return stops;
}

/// Fills a list with players under headings, each under the first that fits him.
class Listing {
public:
    using Test = std::function<bool(const RosterEntry&)>;

    // The scroll position is read in the initializers, before the body clears the list, so that
    // the destructor can put it back.
    Listing(List list, std::span<const int> tabs, std::vector<const RosterEntry*> players,
            std::function<std::string(const RosterEntry&)> lineOf)
        : list_(list), players_(std::move(players)), lineOf_(std::move(lineOf)), top_(list.topIndex())
    {
        showOne(list, tabs, {});
    }
    // The position can be restored only once the lines are there again, so a Listing has to live
    // until its last section is added.
    ~Listing() { list_.setTopIndex(top_); }

    void section(std::string_view title, const Test& belongs)
    {
        // The heading is added even if no player turns out to belong under it.
        list_.add(fmt::format("---{}---", title));
        // One pass both lists the players and takes them out, so a player listed here cannot come
        // up under a later heading. Those left over keep their order.
        std::erase_if(players_, [&](const RosterEntry* entry) {
            const bool isListed = belongs(*entry);
            if (isListed)
                list_.add(lineOf_(*entry), entry->id());
            return isListed;
        });
    }

    // Players for whom isAvailable is false stay behind for a later section.
    void staffSections(const Test& isAvailable)
    {
        const std::pair<std::string_view, StaffRole> sections[] = {
            {"STARTING PITCHERS", StaffRole::Starter},
            {"LONG RELIEVERS", StaffRole::LongReliever},
            {"MIDDLE RELIEVERS", StaffRole::MiddleRelieverShortOfRest},
            {"SETUP RELIEVERS", StaffRole::SetupReliever},
            {"CLOSING RELIEVERS", StaffRole::Closer},
            {"UNASSIGNED PITCHERS", StaffRole::PositionPlayer}};
        for (const auto& [title, lastRole] : sections)
            section(title, [&, last = lastRole](const RosterEntry& entry) {
                // The test is an upper limit, not a match: the lower roles have already been taken
                // out by the sections before. The table must therefore name its roles in the
                // rising order of StaffRole.
                return isAvailable(entry) && entry.status.staffRole <= last;
            });
    }

private:
    List list_;
    // The players not listed yet. Any still here when the last section has been added do not
    // appear in the list.
    std::vector<const RosterEntry*> players_;
    std::function<std::string(const RosterEntry&)> lineOf_;
    int top_;
};

/// Those in the game first, in their batting order, and then the rest in the roster's.
std::vector<const RosterEntry*> playersInOrder(const TeamRoster& roster, const LineupCard& card)
{
    std::vector<const RosterEntry*> players;
    // Entries are told apart by address, so entryById and entry must refer to the same objects for
    // a player to be added once. The result points into the roster and is good only as long as its
    // entries stay in place.
    const auto add = [&](const RosterEntry& entry) {
        if (entry.isPresent() && std::ranges::count(players, &entry) == 0)
            players.push_back(&entry);
    };
    for (const LineupCard::Place& place : card.places())
        add(roster.entryById(place.id));
    // A pitcher who also has a place in the batting order is already in the vector, and add passes
    // over him.
    add(roster.entryById(card.pitcher(LineupCard::OnTheMound)));
    for (int index = 0; index < TeamRoster::Size; ++index)
        add(roster.entry(index));
    return players;
}

} // namespace

void LineupDialog::showPlaces() const
{
    // Indexed by the place's status, so the order of the texts must follow that enum.
    constexpr std::string_view StatusTexts[] = {" OD", " AB", " 1B", " 2B", " 3B", " Due", ""};
    // ids steps through Places together with the card's places, so the card may not have more
    // places than the table has rows.
    for (const PlaceIds* ids = Places; const LineupCard::Place& place : card_->places()) {
        const List positions = dialog_.list(ids->position);
        positions.clear();
        // A place that can be edited offers the fielding positions, and the designated hitter only
        // if it holds him now. The row of the current field shows the listed position instead. If
        // editing is off, the loop adds nothing.
        for (int position = PosP; position <= (place.field == PosDH ? PosDH : PosRF) && isEditable(); ++position)
            positions.add(positionName(position == place.field ? place.listed : static_cast<Position>(position)));
        // An editable list is selected by the field's value, which relies on rows and Position
        // values starting together at PosP. Otherwise the only row is added here and selected by
        // the index that add returns.
        positions.select(isEditable() ? place.field : positions.add(positionName(place.listed)));

        const RosterEntry& batter = roster().entryById(place.id);
        showOne(dialog_.list(ids->batter), HandTab,
                batter.isPresent() ? shortLine(letterOf(batter.player.bats), batter) : "");
        dialog_.setText(ids->status, StatusTexts[static_cast<int>(place.status)]);
        ++ids;
    }
}

void LineupDialog::showPitchers() const
{
    for (const auto slot : {LineupCard::OnTheMound, LineupCard::FirstBullpen, LineupCard::SecondBullpen}) {
        const RosterEntry& pitcher = roster().entryById(card_->pitcher(slot));
        // Id 0 means an empty slot. The entry is looked up regardless, but its data is used only
        // for a filled one.
        const bool isFilled = card_->pitcher(slot) != 0;
        showOne(dialog_.list(Pitchers[slot].pitcher), HandTab,
                isFilled ? shortLine(letterOf(pitcher.player.throws), pitcher) : "");
        dialog_.setText(Pitchers[slot].warmth, isFilled ? warmthText(pitcher.status.warmth) : "");
    }
}

std::string LineupDialog::lineOf(const RosterEntry& entry) const
{
    // The name is columns[1] and lies between the first two stops, so a heading must yield at
    // least two. With stops at 30 and 150, the name and one space after it must fit in 120.
    const std::vector<int> stops = tabStopsOf(headingOf(group_, kind_));
    std::vector<std::string> columns = columnsOf(entry, group_, kind_);
    // A name that reached into the next column would push all the figures out of theirs.
    for (std::string& name = columns[1]; platform::Font().width(name + " ") > stops[1] - stops[0];)
        name.pop_back();
    return fmt::to_string(fmt::join(columns, "\t"));
}

void LineupDialog::showSelectedLine() const
{
    showOne(dialog_.list(SelectedLineId), tabStopsOf(headingOf(group_, kind_)),
            selected_ != 0 ? lineOf(roster().entryById(selected_)) : "");
}

void LineupDialog::listPlayers() const
{
    const std::vector<const RosterEntry*> everyone = playersInOrder(roster(), *card_);
    // Works on a copy, because the full vector is still needed for the roster list below.
    const auto only = [&](bool pitchers) {
        std::vector<const RosterEntry*> some = everyone;
        std::erase_if(some, [&](const RosterEntry* entry) { return entry->player.isPitcher() != pitchers; });
        return some;
    };
    const auto isInGame = [&](const RosterEntry& entry) { return card_->isInGame(entry.id()); };
    const auto isEligible = [&](const RosterEntry& entry) { return card_->isEligible(entry.id()); };
    const auto isAnybody = [](const RosterEntry&) { return true; };

    Listing players(dialog_.list(PlayersListId), PositionTab, only(false), [](const RosterEntry& entry) {
        return shortLine(positionName(entry.player.primaryPosition), entry);
    });
    players.section("CURRENTLY PLAYING", isInGame);
    players.section("ELIGIBLE PLAYERS", isEligible);
    // The last section takes whoever is left, so nobody drops out of the list.
    players.section("INELIGIBLE PLAYERS", isAnybody);

    Listing pitchers(dialog_.list(PitchersListId), HandTab, only(true),
                     [](const RosterEntry& entry) { return shortLine(letterOf(entry.player.throws), entry); });
    pitchers.section("CURRENTLY PLAYING", isInGame);
    pitchers.staffSections(isEligible);
    pitchers.section("INELIGIBLE PITCHERS", isAnybody);

    Listing all(dialog_.list(RosterListId), tabStopsOf(headingOf(group_, kind_)), everyone,
                [&](const RosterEntry& entry) { return lineOf(entry); });
    all.section("CURRENTLY PLAYING", isInGame);
    // Eligible pitchers are held back here for the staff sections. One who is not in the game
    // fails the first test, is passed over here as a pitcher, and is then listed under the first
    // staff heading whose limit reaches his role.
    all.section("ELIGIBLE PLAYERS",
                [&](const RosterEntry& entry) { return isEligible(entry) && !entry.player.isPitcher(); });
    all.staffSections(isEligible);
    all.section("INELIGIBLE PLAYERS", isAnybody);
}

} // namespace ballpark
