/*
 * Sets up two made-up clubs and the global state of a game, so that rosters, scoreboard and event
 * log can be tested without playing. The constructor fills the players and teams, and startGame
 * writes the players to a file and sets up the rosters anew. A test that changes a player, a team
 * or the DH option calls startGame again to make it count. goTo then moves the scoreboard to a
 * moment and stepUp fills the situation, while takeEvents turns what was logged into a short text
 * and empties the log.
 */
#include "modules/KDSim/records/Books.h"

#include "engine/Utility/random/Random.h"
#include "league/Records/Paths.h"
#include "league/Records/PlayerFile.h"
#include "modules/KDSim/records/scoring/EarnedRuns.h"

#include <fmt/format.h>

namespace ballpark {
namespace {

using league::FieldPosition;

FieldPosition primaryOf(int number)
{
    switch (number) {
    case Dh:
    case BenchBat: return FieldPosition::FirstBase;
    case BenchLegs: return FieldPosition::CenterField;
    case BenchGlove: return FieldPosition::Shortstop;
    // The cast relies on Number and FieldPosition agreeing from 1 to 9. The cases above have
    // already taken the DH and the bench, so what is left beyond 9 are pitchers.
    default: return number <= RightFielder ? static_cast<FieldPosition>(number) : FieldPosition::Pitcher;
    }
}

league::PlayerRecordData playerOf(Side side, int number)
{
    league::PlayerRecordData player;
    player.id = static_cast<league::PlayerId>(idOf(side, number));
    player.lastName = fmt::format("{}{}", side == Visitors ? "V" : "H", number);
    player.primaryPosition = primaryOf(number);
    league::Ratings& ratings = player.current;
    for (std::size_t i = 0; i < league::Ratings::Count; ++i)
        ratings[i] = 50;
    player.freshness = static_cast<std::uint8_t>(player.fullFreshness());

    // One test covers the three bench players: BenchBat gets 80 and the other two 10, so a search
    // for a bat has one clear answer.
    if (number >= BenchBat && number <= BenchGlove)
        ratings.contact = ratings.power = number == BenchBat ? 80 : 10;
    if (number == BenchLegs)
        ratings.speed = 90;
    if (number == BenchGlove)
        ratings.fielding[FieldPosition::Shortstop] = ratings.arm = 90;
    return player;
}

// The batting order and the fielders share an index that starts with the catcher at 0 and ends
// with the DH at 8. MopUpMan is on the roster but in none of the staff's groups.
league::TeamBlock teamOf(Side side)
{
    const auto id = [&](int number) { return static_cast<league::PlayerId>(idOf(side, number)); };
    league::TeamBlock team;
    for (int number = Ace; number <= NextStarter; ++number)
        team.roster[number - Ace] = id(number);
    for (int number = Catcher; number <= Dh; ++number)
        team.battingOrder[number - Catcher] = team.fielders[std::size_t(number - Catcher)] = id(number);
    team.starter = id(Ace);
    team.staff = {{id(Ace), id(NextStarter)}, {id(LongMan)}, {id(MiddleMan)}, {id(SetupMan)}, {id(CloserMan)}};
    return team;
}

struct Shorthand {
    std::string operator()(const league::BattingEvent& e) const
    {
        return fmt::format("{}:{}", nameOf(e.code), e.player);
    }
    std::string operator()(const league::PitchingEvent& e) const
    {
        return fmt::format("p{}:{}", nameOf(e.code), e.player);
    }
    std::string operator()(const league::FieldingEvent& e) const
    {
        return fmt::format("{}:{}", nameOf(e.code), e.position);
    }
    std::string operator()(const league::TeamEvent& e) const { return fmt::format("t{}", nameOf(e.code)); }
    std::string operator()(const league::SubstitutionEvent& e) const
    {
        return fmt::format("{}:{}/{}/{}/{}", nameOf(e.kind), e.player, e.battingSlot, e.position, e.runnersOn);
    }
    // Takes the kinds of event that have no overload of their own, and gives the bare name, as in
    // "Injury".
    std::string operator()(const auto& event) const { return std::string(nameOf(league::EventRecord(event))); }
};

// True for a pitching event and the batting event right after it if they tell of the same thing
// from both sides. Runs are left out. The pitcher must be the one in the game now, so events have
// to be taken before he is replaced or the sides change.
bool isMirrored(const league::EventRecord& first, const league::EventRecord& second)
{
    const auto* pitching = std::get_if<league::PitchingEvent>(&first);
    const auto* batting = std::get_if<league::BattingEvent>(&second);
    return pitching && batting && nameOf(pitching->code) == nameOf(batting->code) &&
           batting->code != BattingCode::Run && pitching->player == fieldingRoster().pitcher().id() &&
           pitching->team != batting->team;
}

} // namespace

Books::Books()
{
    // Comes first so that whatever startGame sets off already finds this object as its host.
    setGameHost(this);
    for (const Side side : BothSides) {
        teams[side] = teamOf(side);
        for (int number = Ace; number <= NextStarter; ++number)
            players[idOf(side, number)] = playerOf(side, number);
    }
    startGame();
}

Books::~Books()
{
    // The host is a global pointer and would outlive this object.
    setGameHost(nullptr);
}

RosterSource Books::sourceFor(Side side) const
{
    return {side, teams[side], "TEST", exhibition, false, 5, 75};
}

void Books::startGame()
{
    platform::files::makeFolder(league::AssociationFolder);
    league::PlayerFile file;
    file.open(league::PlayerFilePath("TEST"));
    for (const auto& [id, player] : players)
        file.writeRecord(player);
    // The file has to be complete and closed before the rosters are set up below.
    file.close();

    theRandom.seed(20240401);
    theSituation = {};
    theScoreboard.reset();
    theEarnedRuns.reset();
    for (const Side side : BothSides)
        theRosters[side].setUp(sourceFor(side));
    // Comes last, so that a test begins with nothing logged or posted by the set-up.
    theEventLog.reset();
    updates.clear();
}

// Moves forward only, half an inning at a time: from the start, the home half of the second takes
// three passes. For an earlier moment the scoreboard must be reset first. The batter's slot is
// cleared as well, so each call also brings up the next batter of the side at bat.
void Books::goTo(const Moment& moment)
{
    theScoreboard.setScore(0, 0);
    while (theScoreboard.inning() < moment.inning || theScoreboard.battingTeam() != moment.batting) {
        theScoreboard.setOuts(OutsPerHalf);
        theScoreboard.update();
    }
    theScoreboard.setOuts(moment.outs);
    // Only one side gets runs: a lead of -4 becomes 0 for the home side and 4 for the visitors.
    theScoreboard.setScore(std::max(moment.homeLead, 0), std::max(-moment.homeLead, 0));
    theEarnedRuns.reset();

    // The left fielder is on first, the centre fielder on second and the right fielder on third.
    theSituation.clearIds();
    for (const char base : moment.runners) {
        theSituation.ids.runners[FromFirstSlot + (base - '1')] =
            static_cast<std::int16_t>(idOf(moment.batting, LeftFielder + (base - '1')));
    }
    stepUp();
}

void Books::stepUp()
{
    for (const FielderSlot fielder : AllFielders)
        theSituation.ids.fielders[fielder] =
            static_cast<std::int16_t>(fieldingRoster().atPosition(positionOf(fielder)).id());
    if (theSituation.ids.runners[BatterSlot] == 0) {
        battingRoster().nextBatter();
        theSituation.ids.runners[BatterSlot] = static_cast<std::int16_t>(battingRoster().batter().id());
    }
}

std::string Books::takeEvents()
{
    std::vector<std::string> words;
    const auto records = theEventLog.unflushed();
    for (std::size_t i = 0; i < records.size(); ++i) {
        // The batting event that follows stands for both.
        if (i + 1 < records.size() && isMirrored(records[i], records[i + 1]))
            continue;
        words.push_back(std::visit(Shorthand(), records[i]));

        const auto* batting = std::get_if<league::BattingEvent>(&records[i]);
        // A batting event of these codes should come straight after its pitching twin. One without
        // it is marked, so that a test comparing the text fails unless it expects the mark.
        if (batting && batting->code <= BattingCode::CaughtStealing && batting->code != BattingCode::Run &&
            !(i > 0 && isMirrored(records[i - 1], records[i])))
            words.back() += "(unmirrored)";
    }
    theEventLog.reset();
    return fmt::format("{}", fmt::join(words, " "));
}

} // namespace ballpark
