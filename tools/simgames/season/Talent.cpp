/*
 * Ranks hitters and teams by their ratings and compares how the best and the worst group fare in
 * played games. The constructor fixes the ratings and who plays for whom; each game added then
 * raises tries and successes under the same ids, and the contrasts sum those records when asked.
 * The games must be between that association's teams, for a batter unknown to it makes the lookup
 * throw.
 */
#include "simgames/season/Talent.h"

#include "league/TRV_Sys/League/ComposeGame.h"
#include "simgames/season/SeededGame.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace simgames {

using namespace league;

namespace {

constexpr int AtBatsInSeason = 600;

} // namespace

TalentTotals::TalentTotals()
{
    Association association;
    openDefaultAssociation(association);
    for (Team* team : association.teamList()) {
        if (!association.loadTeamPlayers(*team))
            throw std::runtime_error("the default association lacks a player");
        // Only the active part of the roster counts. Pitchers add to their team's strength but get
        // no contact or power record, which is how addBatting knows to pass them over.
        for (const RosterSlot& slot : std::span(team->roster().record().slots).first(RosterRecord::ActiveEnd)) {
            const PlayerRecord& player = *team->playerById(slot.id);
            teamOfPlayer_[slot.id] = team->number();
            byStrength_[team->number()].rating += player.valueAtPosition(Hand::Right, player.primaryPosition());
            if (!player.isPitcher()) {
                byContact_[slot.id].rating = player.currentRatings().contact;
                byPower_[slot.id].rating = player.currentRatings().power;
            }
        }
    }
}

void TalentTotals::addGame(std::span<const std::uint8_t> stream)
{
    std::array<int, 2> teams{};
    for (const EventRecord& event : readEvents(stream).records) {
        if (const auto* batting = std::get_if<BattingEvent>(&event)) {
            // The batters tell which team each side is, so both sides must have batted before the
            // exit event comes.
            teams[batting->team] = teamOfPlayer_.at(batting->player);
            addBatting(*batting);
        } else if (const auto* result = std::get_if<ExitGameEvent>(&event)) {
            for (const int team : teams)
                ++byStrength_.at(team).tries;
            // The comparison serves as the winner's index: at 3 to 5 it is true, so 1.
            ++byStrength_.at(teams[result->lines[1].runs > result->lines[0].runs]).successes;
        }
    }
}

void TalentTotals::addBatting(const BattingEvent& event)
{
    using enum BattingCode;
    if (!byContact_.contains(event.player))
        return;
    Record& hits = byContact_[event.player];
    Record& homeRuns = byPower_[event.player];
    // The right-hand += runs first and its result goes to the hits, which keeps the two counts of
    // at-bats equal.
    hits.tries = homeRuns.tries += event.code == AtBat;
    // Relies on the codes from Single to HomeRun standing together in the enumeration.
    hits.successes += event.code >= Single && event.code <= HomeRun;
    homeRuns.successes += event.code == HomeRun;
}

Contrast TalentTotals::contrastOf(const Records& records, std::size_t groups)
{
    std::vector<Record> ranked;
    for (const auto& [id, record] : records)
        ranked.push_back(record);
    // Equal ratings stay in order of id, so ties fall the same way in every run.
    std::ranges::stable_sort(ranked, std::greater{}, &Record::rating);

    const auto rateOf = [](std::span<const Record> group) {
        Record sum;
        // Sums are pooled before dividing, so a man with more at-bats weighs more.
        for (const Record& record : group) {
            sum.successes += record.successes;
            sum.tries += record.tries;
        }
        return ratio(sum.successes, sum.tries);
    };
    // Rounded down, with the middle left out: 28 teams in thirds make groups of 9. With fewer
    // records than groups the size is 0, and so are both rates.
    const std::size_t size = ranked.size() / groups;
    return {rateOf(std::span(ranked).first(size)), rateOf(std::span(ranked).last(size))};
}

Contrast TalentTotals::averageByContact() const
{
    return contrastOf(byContact_, 10);
}

Contrast TalentTotals::homeRunsByPower() const
{
    // A rate of .05 home runs an at-bat becomes 30 in 600.
    const Contrast perAtBat = contrastOf(byPower_, 10);
    return {perAtBat.best * AtBatsInSeason, perAtBat.worst * AtBatsInSeason};
}

Contrast TalentTotals::winsByStrength() const
{
    return contrastOf(byStrength_, 3);
}

std::string TalentTotals::report() const
{
    const std::pair<std::string, Contrast> rows[] = {
        {"batting average, hitters' tenths by contact", averageByContact()},
        {fmt::format("home runs in {} at-bats, tenths by power", AtBatsInSeason), homeRunsByPower()},
        {"share of games won, teams' thirds by value", winsByStrength()},
    };
    std::string text = fmt::format("{:<44}{:>8}{:>8}\n", "", "best", "worst");
    for (const auto& [name, contrast] : rows)
        text += fmt::format("{:<44}{:8.3f}{:8.3f}\n", name, contrast.best, contrast.worst);
    return text;
}

} // namespace simgames
