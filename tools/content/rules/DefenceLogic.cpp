/*
 * Turns a list of rules into tables that give the fielders a job for each situation in play.
 * buildDefenceLogic parses every rule once, then walks the rows of all the tables. logicCaseOf
 * tells which situation a row stands for, and rowFor lays the jobs of the rules that hold for it
 * over one another, so the order of the rules in the source matters. check tests the finished row
 * before any of it is written.
 */
#include "content/rules/DefenceLogic.h"

#include "content/common/Build.h"
#include "content/common/Toml.h"
#include "modules/KDSim/liveplay/fielding/LogicRows.h"

#include <fmt/format.h>

namespace content {
namespace {

using namespace ballpark;
using Names = std::vector<std::string_view>;

constexpr std::string_view Source = "rules/defence.toml";

// The position of a name is its FielderSlot, both when a rule is read and when an error is
// reported, so the order has to follow that enumeration.
const Names FielderNames = {"1B", "2B", "3B", "SS", "P", "C", "RF", "CF", "LF"};
// The position is also the bit in a case's runners: first is 1, second is 2 and third is 4.
const Names BaseNames = {"first", "second", "third"};
// The position of a job is cast straight to a LogicCode and ends up as the byte in the file.
const Names JobNames = {"cover first",    "cover second",          "cover third",  "cover home", "back up first",
                        "back up second", "back up third",         "back up home", "back up RF", "back up CF",
                        "back up LF",     "back up third or home", "cut off",      "relay"};
/// The kinds of batted ball, then the special plays, then practice.
const Names PlayNames = {"bunt",
                         "grounder",
                         "line drive",
                         "pop fly",
                         "single",
                         "extra bases",
                         "fly",
                         "strikeout",
                         "walk",
                         "intentional walk",
                         "pickoff at first",
                         "pickoff at second",
                         "pickoff at third",
                         "wild pitch",
                         "steal",
                         "hit batter",
                         "batting practice"};

// Gives the position in PlayNames. The special plays follow "fly", which is at 6, so special play
// 0 has to be "strikeout" at 7, and practice comes after the last special play.
int playNumber(const LogicCase& play)
{
    constexpr int FirstSpecial = static_cast<int>(BallKind::Fly) + 1;
    switch (play.table) {
    case SpecialTable: return FirstSpecial + play.special;
    case PracticeTable: return FirstSpecial + SpecialPlayCount;
    default: return static_cast<int>(play.kind);
    }
}

/// One bit for each name that a rule lists under a key.
unsigned listed(const Toml& rule, std::string_view key, const Names& names)
{
    // A key that is absent leaves 0, which holdsFor takes as no restriction. Listing "first" and
    // "third" gives 1 | 4 = 5.
    unsigned bits = 0;
    if (rule.has(key)) {
        for (const Toml& item : rule[key].items())
            bits |= 1u << item.choice(names);
    }
    return bits;
}

struct Rule {
    explicit Rule(const Toml& rule)
        : plays(listed(rule, "play", PlayNames)), fielders(listed(rule, "fielded_by", FielderNames)),
          occupied(listed(rule, "runners_on", BaseNames)), empty(listed(rule, "empty", BaseNames))
    {
        rule.allowOnly({"play", "fielded_by", "runners_on", "empty", "jobs"});
        const Toml table = rule["jobs"];
        table.allowOnly(FielderNames);
        // Only the men whom the rule names get an entry, so the rule leaves the others with what
        // earlier rules gave them.
        for (const FielderSlot slot : AllFielders) {
            if (table.has(FielderNames[slot]))
                jobs.emplace_back(slot, static_cast<LogicCode>(table[FielderNames[slot]].choice(JobNames)));
        }
    }

    bool holdsFor(const LogicCase& play) const
    {
        const auto allows = [](unsigned bits, int number) {
            // The test for a negative number comes before the shift, which would be undefined with
            // one. Such a number passes only where the rule lists nothing.
            return bits == 0 || (number >= 0 && (bits >> number & 1));
        };
        const auto runners = static_cast<unsigned>(play.runners);
        // A base in neither list may be occupied or not. With occupied = 001 and empty = 010,
        // runners 101 pass and runners 011 do not.
        return allows(plays, playNumber(play)) && allows(fielders, play.fielder) && (runners & occupied) == occupied &&
               (runners & empty) == 0;
    }

    unsigned plays;
    unsigned fielders;
    unsigned occupied;
    unsigned empty;
    std::vector<std::pair<FielderSlot, LogicCode>> jobs;
};

/// Whether the pitcher or the catcher may open the play with a throw to this base.
bool batteryThrowsTo(const LogicCase& play, Base base)
{
    if (play.table != SpecialTable || base == HomePlate)
        return false;
    // On a steal the throw may go to second or third, home being ruled out above. For a pickoff,
    // the distance from PICKOFF_1B is the base, so the pickoffs must be numbered in the order of
    // the bases.
    return play.special == RUNNER_STEALING ? base != FirstBase : play.special - PICKOFF_1B == base;
}

void check(const LogicRow& row, const LogicCase& play)
{
    const auto expect = [&](bool holds, std::string_view expectation) {
        require(holds, fmt::format("{}: {} on a {}{}{} (runners {:03b})", Source, expectation,
                                   PlayNames[playNumber(play)], play.fielder == NoFielder ? "" : " to ",
                                   play.fielder == NoFielder ? "" : FielderNames[play.fielder], play.runners));
    };
    for (const Base base : {FirstBase, SecondBase, ThirdBase, HomePlate}) {
        // Exactly one man, so both an uncovered base and two men at the same base are refused.
        expect(std::ranges::count(row, coverCode(base)) == 1, fmt::format("one man to {}", JobNames[coverCode(base)]));
        for (const FielderSlot thrower : {SlotP, SlotC}) {
            const bool receives = row[thrower] == coverCode(base) || row[thrower] == backupCode(base);
            expect(!(receives && batteryThrowsTo(play, base)), "the battery to stay away from the base it throws to");
        }
    }
    for (const FielderSlot slot : AllFielders)
        expect(!(isOutfielder(slot) && row[slot] == RELAY), "an infielder as the relay");
}

LogicRow rowFor(const LogicCase& play, const std::vector<Rule>& rules)
{
    // A man whom no rule names keeps code 0, which is "cover first" in JobNames. He then counts as
    // a man at first when check runs.
    LogicRow row{};
    for (const Rule& rule : rules) {
        if (!rule.holdsFor(play))
            continue;
        for (const auto& [slot, job] : rule.jobs)
            row[slot] = job;
    }
    check(row, play);
    return row;
}

} // namespace

void buildDefenceLogic(Build& build)
{
    std::vector<Rule> rules;
    for (const Toml& rule : Toml::load(build, Source)["rule"].items())
        rules.emplace_back(rule);

    constexpr std::size_t OffsetSize = 2;
    ByteWriter file;
    // Room for the offsets comes first, since each is known only when its table begins. They count
    // from the start of the file, so the first one equals the size of this block.
    file.zeros(LogicTableCount * OffsetSize);
    for (int table = 0; table < LogicTableCount; ++table) {
        file.patchU16(table * OffsetSize, static_cast<std::int64_t>(file.size()));
        // Rows have no number or padding of their own. A reader finds one by its position, so rows
        // must be written in order and be equally long.
        for (int row = 0; row < LogicRowCounts[table]; ++row) {
            for (const LogicCode job : rowFor(logicCaseOf(static_cast<LogicTableId>(table), row), rules))
                file.u8(job);
        }
    }
    build.writeMember("sim.dat", "logic.dat", file.data());
}

} // namespace content
