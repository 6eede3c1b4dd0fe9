/*
 * Tests the database from the raw CTree calls, through MemberTable, up to the statistics tables. A
 * CTree object keeps the library running while it lives, and work on an open file is committed
 * when it is closed, so the tests reopen or copy a file to see what lasted. Results below zero are
 * failures. Tests that kill the writer or limit file sizes do so under EXPECT_EXIT, in a child
 * process, so that the test program itself goes on.
 */
#include "league/Rowbase/Ctree/StatSuperFile.h"
#include "platform/Files.h"
#include "support/Home.h"

#include <csignal>
#include <gmock/gmock.h>
#include <sys/resource.h>

namespace {

using namespace league;
using platform::bytesOf;
using testing::ElementsAre;
namespace files = platform::files;

// Records are 4 bytes long and the first 3 are the key, so the last character of a word can change
// without making it another record.
constexpr MemberLayout Words{"words", 4, 3};
constexpr MemberLayout Pages{"pages", 1000, 2};

// The record goes through the table's buffer. A key that is already there has its record replaced.
int put(MemberTable& table, std::string_view record)
{
    table.copyIn(bytesOf(record));
    return table.write();
}

// The buffer holds the prefix, and just that many bytes are compared, so an empty prefix gives the
// whole table.
std::vector<std::string> wordsStarting(MemberTable& table, std::string_view prefix)
{
    table.copyIn(bytesOf(prefix));
    std::vector<std::string> words;
    for (const Bytes& record : table.readAll(prefix.size()))
        words.emplace_back(platform::textOf(record));
    return words;
}

std::vector<std::string> wordsOf(std::string_view path)
{
    MemberTable table(Words);
    EXPECT_GE(table.openMember(path), 0);
    return wordsStarting(table, "");
}

/// Makes "main.dat", with a few words.
class Database : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(CTree::closeFile(CTree::createSuperFile("main.dat")), 0);
        ASSERT_GE(words.createMember("main.dat"), 0);
        // The words go in unsorted. The one starting with byte F0 would come first if characters
        // were compared as signed.
        for (const std::string_view word : {"bat1", "\xF0zz2", "bag3", "ace4", "bun5"})
            ASSERT_EQ(put(words, word), 0);
        ASSERT_EQ(words.close(), 0);
    }

    /// Changes a word and adds far more than fits under a limit on the size of files. Gives the result of the close.
    int overfillTheDisk()
    {
        // Lowering the hard limit as well means an ordinary process cannot raise it again, so this
        // must run in a child process.
        const rlimit limit{100'000, 100'000};
        setrlimit(RLIMIT_FSIZE, &limit);
        MemberTable pages(Pages);
        words.openMember("main.dat");
        pages.createMember("main.dat");
        // The changed word shares the commit with the pages, so it must be lost together with
        // them.
        put(words, "aceX");
        // The 300 pages of 1000 bytes come to three times the limit. The page number, split over
        // the two key bytes, makes each key different.
        for (int page = 100; page < 400; ++page)
            put(pages, std::string{static_cast<char>(page), static_cast<char>(page >> 8)});
        return pages.close();
    }

    // Declared before the table, so it is destroyed after it and the library outlives its user.
    CTree database;
    MemberTable words{Words};
    const std::vector<std::string> committed = {"ace4", "bag3", "bat1", "bun5", "\xF0zz2"};
};

TEST_F(Database, WalksASetInRawByteOrderEvenWhileDeleting)
{
    ASSERT_GE(words.openMember("main.dat"), 0);
    EXPECT_EQ(wordsStarting(words, ""), committed);
    EXPECT_THAT(wordsStarting(words, "ba"), ElementsAre("bag3", "bat1"));
    EXPECT_THAT(wordsStarting(words, "bb"), ElementsAre());

    // Erasing the current record must not lose the place of the walk: nextInSet still has to find
    // the next word starting with b.
    words.copyIn(bytesOf("b"));
    for (int result = words.firstInSet(1); result == 0; result = words.nextInSet())
        EXPECT_EQ(words.erase(), 0);
    EXPECT_LT(words.erase(), 0) << "the walk has ended, so nothing is current";
    EXPECT_THAT(wordsStarting(words, ""), ElementsAre("ace4", "\xF0zz2"));
}

TEST_F(Database, RewritesOnlyTheRecordFoundLast)
{
    TableDescriptor member{Words.recordLength, Words.keyLength};
    const int number = CTree::openMember(member, "main.dat", "words");
    EXPECT_EQ(member.name, "main.dat!words");
    Bytes record(4);

    // The key "bat" is already taken, and adding does not replace.
    EXPECT_LT(CTree::addRecord(number, bytesOf("bat9")), 0);
    // Lookups take number + 1, while adding and rewriting take number itself. The result -101
    // means that no record has the key.
    EXPECT_EQ(CTree::findRecord(number + 1, bytesOf("bad"), record), -101);
    // The search just before found nothing, so there is no record to rewrite.
    EXPECT_LT(CTree::rewriteRecord(number, bytesOf("bat9")), 0);
    EXPECT_EQ(CTree::findRecord(number + 1, bytesOf("bat"), record), 0);
    // "bat" is the record found, and a rewrite may not change its key to "bag".
    EXPECT_LT(CTree::rewriteRecord(number, bytesOf("bag9")), 0);
    EXPECT_EQ(CTree::rewriteRecord(number, bytesOf("bat9")), 0);
    EXPECT_EQ(CTree::closeMember(member), 0);
    EXPECT_THAT(wordsOf("main.dat"), ElementsAre("ace4", "bag3", "bat9", "bun5", "\xF0zz2"));
}

TEST_F(Database, IsOneFileUnderAnyCaseAndCanBeCopiedWhileOpen)
{
    MemberTable again(Words);
    ASSERT_GE(words.openMember("main.dat"), 0);
    ASSERT_GE(again.openMember("MAIN.DAT"), 0);
    // Both tables work on the same open database, so each sees the other's words before any
    // commit.
    EXPECT_EQ(put(words, "run6"), 0);
    EXPECT_EQ(put(again, "rub7"), 0);
    EXPECT_THAT(wordsStarting(again, "ru"), ElementsAre("rub7", "run6"));

    ASSERT_TRUE(files::copy("main.dat", "main.bak"));
    // The copy has neither "run6" nor "rub7", because neither was committed when it was made.
    EXPECT_EQ(wordsOf("main.bak"), committed);
}

TEST_F(Database, RefusesWhatIsMissingOrDamagedAndChangesNothing)
{
    // Opening must not create a file, and creating must not replace a file or member that exists.
    EXPECT_LT(CTree::OpenSuperFile("other.dat"), 0);
    EXPECT_LT(words.openMember("other.dat"), 0);
    EXPECT_FALSE(files::exists("other.dat"));
    EXPECT_LT(CTree::createSuperFile("main.dat"), 0);
    EXPECT_LT(words.createMember("main.dat"), 0);
    // The stored records are 4 bytes long, so a layout of 5 does not fit. Quotes in a member's
    // name have no meaning of their own; it is simply a name that is not there.
    EXPECT_LT(MemberTable({"words", 5, 3}).openMember("main.dat"), 0);
    EXPECT_LT(MemberTable({"x' OR '1'='1", 4, 3}).openMember("main.dat"), 0);

    const Bytes whole = support::readFile("main.dat");
    Bytes foreign = whole;
    foreign[68] ^= 1; // The mark of the application whose database it is.
    for (const Bytes& bad : {Bytes{}, Bytes(5000, 'x'), foreign, Bytes(whole.begin(), whole.end() - 1),
                             Bytes(whole.begin(), whole.begin() + 4096)}) {
        support::writeFile("bad.dat", bad);
        EXPECT_LT(CTree::OpenSuperFile("bad.dat"), 0) << bad.size();
        EXPECT_EQ(support::readFile("bad.dat"), bad);
    }
}

TEST_F(Database, KeepsWhatWasCommittedWhenItsWriterIsKilled)
{
    const auto dieBeforeTheCommit = [&] {
        words.openMember("main.dat");
        put(words, "aceX");
        // SIGKILL cannot be caught, so no destructor or close gets to run.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(dieBeforeTheCommit(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(wordsOf("main.dat"), committed);

    const Bytes before = support::readFile("main.dat");
    const auto dieInTheCommit = [&] {
        // SIGXFSZ dumps core by default, and a limit of zero keeps the child from leaving a core
        // file.
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        overfillTheDisk();
    };
    EXPECT_EXIT(dieInTheCommit(), testing::KilledBySignal(SIGXFSZ), "");
    // This check must come before the next one, as opening the file is what restores it to its
    // committed bytes.
    ASSERT_NE(support::readFile("main.dat"), before) << "the file should be half written";
    EXPECT_EQ(wordsOf("main.dat"), committed);
    EXPECT_EQ(support::readFile("main.dat"), before);
}

TEST_F(Database, ReportsAFullDiskAtTheCloseAndKeepsNoneOfTheWork)
{
    const auto failToCommit = [&] {
        // With the signal ignored, a write past the limit fails with an error instead of ending
        // the process, so the close can report it.
        std::signal(SIGXFSZ, SIG_IGN);
        // _Exit skips static destructors and exit handlers in the child; code 0 stands for a close
        // that failed as it should.
        std::_Exit(overfillTheDisk() < 0 ? 0 : 1);
    };
    EXPECT_EXIT(failToCommit(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(wordsOf("main.dat"), committed);
}

TEST(Ctree, RunsUntilItsLastUserGoes)
{
    std::optional<CTree> first(std::in_place);
    std::optional<CTree> second(std::in_place);
    const int number = CTree::createSuperFile("main.dat");
    // One user is left, so the file number must still work. After the second goes, even opening
    // fails.
    first.reset();
    EXPECT_EQ(CTree::writeHeader(number, bytesOf("head1")), 0);
    second.reset();
    EXPECT_LT(CTree::OpenSuperFile("main.dat"), 0);

    first.emplace();
    // The request holds the key and a spare byte, and the record found is written over it, which
    // puts '1' at the end.
    Bytes request = {'h', 'e', 'a', 'd', 0};
    EXPECT_EQ(CTree::ordinal22(CTree::OpenSuperFile("main.dat"), request), 0);
    EXPECT_EQ(request.back(), '1');
}

/// Makes "stats.dat" with the members that come before a type.
void createStatistics(StatSuperFileHandle& file, StatType end)
{
    ASSERT_EQ(CTree::closeFile(CTree::createSuperFile("stats.dat")), 0);
    // The end type itself is not made, which leaves later members missing on purpose.
    for (int type = 0; type < static_cast<int>(end); ++type)
        ASSERT_GE(StatTable::make(static_cast<StatType>(type))->createMember("stats.dat"), 0);
    ASSERT_GE(file.open("stats.dat"), 0);
}

TEST(StatSuperFile, KeepsLinesByPeriodAndPlayer)
{
    StatSuperFileHandle file;
    createStatistics(file, splitOf(StatType::Batting, Split::ScoringPosition));
    BattingTotals line;
    EXPECT_EQ(file.readRecord(line, StatPeriod::Season, 100, StatType::Batting), Failure) << "not opened yet";
    // Some splits have no member, so the call reports false, yet those that exist are opened.
    EXPECT_FALSE(file.openBattingSplits());
    EXPECT_TRUE(file.superFile().selectTable(splitOf(StatType::Batting, Split::AtHome))->isOpen());
    // One split is closed by hand, so closing them all reports false but must still close the
    // rest.
    EXPECT_EQ(file.superFile().closeMember(splitOf(StatType::Batting, Split::VsLeft)), 0);
    EXPECT_FALSE(file.closeBattingSplits());
    EXPECT_FALSE(file.superFile().selectTable(splitOf(StatType::Batting, Split::AtHome))->isOpen());
    EXPECT_FALSE(file.openTotals());
    EXPECT_EQ(file.superFile().openMember(StatType{StatTypeCount}), Failure);

    const struct {
        StatPeriod period;
        int id;
        Counter homeRuns;
    } writes[] = {{StatPeriod::Season, 100, 1},
                  {StatPeriod::Career, 100, 2},
                  {StatPeriod::Season, 300, 3},
                  {StatPeriod::Season, 100, 4}};
    // The fourth write has the period and player of the first, so 4 replaces 1. Career and season
    // lines of one player stay apart.
    for (const auto& [period, id, homeRuns] : writes) {
        line.homeRuns = homeRuns;
        EXPECT_EQ(file.writeRecord(line, period, id, StatType::Batting), 0);
    }
    EXPECT_EQ(file.readRecord(line, StatPeriod::Career, 300, StatType::Batting), -101);
    EXPECT_EQ(file.readRecord(line, StatPeriod::Career, 100, StatType::Batting), 0);
    EXPECT_EQ(line.homeRuns, 2);

    StatTable& table = *file.superFile().selectTable(StatType::Batting);
    // Just the period part of the key is compared, so the player number left at zero does not
    // matter.
    table.copyIn(encode(StatKey{StatPeriod::Season}));
    std::vector<int> homeRuns;
    // Byte 14 is the low byte of homeRuns, enough for values this small.
    for (const Bytes& record : table.readAll(StatKey::PeriodSize))
        homeRuns.push_back(record[14]);
    EXPECT_THAT(homeRuns, testing::UnorderedElementsAre(3, 4));

    // A failed open also gives up the file opened before, so the read that worked above now fails.
    EXPECT_LT(file.open("other.dat"), 0);
    EXPECT_EQ(file.readRecord(line, StatPeriod::Career, 100, StatType::Batting), Failure);
}

TEST(StatTable, AddsAndSubtractsEveryCounterButNotTheKey)
{
    // The key bytes differ from the counters, and between the two records, so a sum that touched
    // the key would show.
    const auto filled = [](std::size_t size, std::uint8_t key, std::uint8_t counters) {
        Bytes record(size, counters);
        std::fill_n(record.begin(), StatKey::Size, key);
        return record;
    };
    const std::pair<int, std::size_t> sizes[] = {{0, 40}, {1, 22}, {10, 22}, {11, 70}, {12, 36}, {21, 36}, {22, 150}};
    for (const auto& [type, size] : sizes) {
        const auto table = StatTable::make(StatType{type});
        table->copyIn(filled(size, 7, 1));
        // Each counter byte goes 1 + 2 + 2 - 2 = 3, with no carry between bytes. Taking away 4
        // then stops at 0 and does not wrap.
        table->add(filled(size, 9, 2));
        table->add(filled(size, 9, 2));
        table->subtract(filled(size, 9, 2));
        EXPECT_THAT(table->buffer(), testing::ElementsAreArray(filled(size, 7, 3))) << type;
        table->subtract(filled(size, 9, 4));
        EXPECT_THAT(table->buffer(), testing::ElementsAreArray(filled(size, 7, 0))) << type;
    }

    FieldingTotals fielding;
    // Outs have room for 80,000, but games are 16 bits wide and wrap: 80,000 - 65,536 = 14,464.
    fielding.positions[FieldPosition::RightField] = {.outsPlayed = 40'000, .games = 40'000};
    addCounters(fielding, fielding);
    EXPECT_EQ(fielding.positions[FieldPosition::RightField], (FieldingLine{.outsPlayed = 80'000, .games = 14'464}));
}

} // namespace
