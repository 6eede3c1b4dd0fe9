/*
 * Picks a side's starting pitcher and writes him into the game in place of the one scheduled.
 * StarterChoice weighs the team's players against the game's block and takes the scheduled starter
 * from that block, so the choice is made before setStarter is called. RotationStarterOnTeam and
 * ReplaceDepartedStarter look only at who is still on the team, not at rest or injury.
 */
#include "league/TRV_Sys/League/lineups/AutoLineup.h"

namespace league {
namespace {

constexpr int SpotStartersFreshness = 75;

class StarterChoice {
public:
    StarterChoice(const Team& team, const TeamBlock& block) : team_(team), block_(block) {}

    // Each step runs only if those before it found nobody: the rotation, a fresh long reliever,
    // the scheduled man on short rest, then a pitcher from the roster and at last a fielder,
    // neither of them a regular.
    PlayerId choose() const
    {
        PlayerId starter = fromRotation();
        if (starter == NoPlayer)
            starter = freshest(block_.staff.longRelievers,
                               [](const PlayerRecord& man) { return man.freshness() >= SpotStartersFreshness; });
        if (starter == NoPlayer)
            starter = onShortRest();
        for (const bool pitchers : {true, false}) {
            if (starter == NoPlayer)
                starter = freshest(block_.roster, [&](const PlayerRecord& man) {
                    return man.isPitcher() == pitchers && !isRegular(man.id());
                });
        }
        return starter;
    }

private:
    bool isAvailable(PlayerId id) const
    {
        const PlayerRecord* pitcher = team_.playerById(id);
        return pitcher && pitcher->restDays() == 0 && !pitcher->isInjured();
    }

    bool isRegular(PlayerId id) const
    {
        return std::ranges::count(team_.fieldersVsLeft(), id) + std::ranges::count(team_.fieldersVsRight(), id) > 0;
    }

    /// The fifth starter stands in for the other four, and is skipped whenever the ace is ready.
    PlayerId fromRotation() const
    {
        const PitchingStaff::Rotation& rotation = block_.staff.rotation;
        const bool oneOfTheFour = std::count(rotation.begin(), rotation.end() - 1, block_.starter) > 0;
        // With a rotation of A to E, a scheduled C who is not available gives way to E, while a
        // scheduled E pitches only if A is not available. A scheduled man from outside the
        // rotation is treated like E.
        const std::array choices =
            oneOfTheFour ? std::array{block_.starter, rotation.back()} : std::array{rotation.front(), block_.starter};
        const auto first = std::ranges::find_if(choices, [&](PlayerId id) { return isAvailable(id); });
        return first == choices.end() ? NoPlayer : *first;
    }

    PlayerId onShortRest() const
    {
        const PlayerRecord* pitcher = team_.playerById(block_.starter);
        return pitcher && pitcher->restDays() == 1 ? block_.starter : NoPlayer;
    }

    /// Of those who are not injured and qualify, the first with the highest freshness.
    PlayerId freshest(std::span<const PlayerId> ids, auto qualifies) const
    {
        const PlayerRecord* best = nullptr;
        for (const PlayerId id : ids) {
            const PlayerRecord* man = team_.playerById(id);
            if (man && !man->isInjured() && qualifies(*man) && (!best || man->freshness() > best->freshness()))
                best = man;
        }
        return best ? best->id() : NoPlayer;
    }

    const Team& team_;
    const TeamBlock& block_;
};

} // namespace

PlayerId RotationStarterOnTeam(const Team& team, std::size_t gamesAhead)
{
    const std::size_t turns = team.roster().record().staff.rotationLength();
    // One full turn is the limit, so the search ends even with nobody left. With five places and
    // gamesAhead at 2, it tries turns 2 to 6.
    for (std::size_t turn = gamesAhead; turn < gamesAhead + turns; ++turn)
        if (team.playerById(team.rotationStarter(turn)))
            return team.rotationStarter(turn);
    return team.rotationStarter(gamesAhead);
}

void ReplaceDepartedStarter(GameRecord& game, int side, const Team& team)
{
    const PlayerId scheduled = game.getStarter(side);
    if (team.playerById(scheduled))
        return;
    // The game was drawn up with the rotation's man of its turn, so that turn is the first empty place from now on; a
    // starter from outside the rotation gives way to the man whose turn it is.
    const std::size_t turns = team.roster().record().staff.rotationLength();
    // If turns 0 and 1 are filled and turn 2 is empty, the search starts at 2 and takes the man of
    // turn 3 if he is still on the team. With no empty place it starts at 0.
    std::size_t vacated = 0;
    while (vacated < turns && team.playerById(team.rotationStarter(vacated)))
        ++vacated;
    const PlayerId starter = RotationStarterOnTeam(team, vacated < turns ? vacated : 0);
    game.setStarter(side, starter);
    if (isPlayer(scheduled))
        game.replacePlayer(side, starter, scheduled);
}

void AutoStarter(GameRecord& game, int side, const Matchup& matchup)
{
    if (game.seasonPhase() != SeasonPhase::RegularSeason && game.seasonPhase() != SeasonPhase::Postseason)
        return;
    // Read before setStarter overwrites it, since replacePlayer needs the man who gives way.
    const PlayerId scheduled = game.getStarter(side);
    const PlayerId starter = StarterChoice(*matchup.teams.at(side), game.block(side)).choose();
    game.setStarter(side, starter);
    if (isPlayer(scheduled))
        game.replacePlayer(side, starter, scheduled);
}

} // namespace league
