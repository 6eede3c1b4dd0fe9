/*
 * Checks the log of game events and the save file, mostly by writing them out and reading them
 * back. ShownLog is a log whose display is a string, so a test can see exactly which entries were
 * shown. Both formats are also read from cut copies, which must be refused.
 */
#include "modules/KDSim/flow/SaveFile.h"
#include "modules/KDSim/state/GameUpdates.h"
#include "support/Damage.h"
#include "support/Home.h"

#include <gtest/gtest.h>

using namespace ballpark;
using enum UpdateCategory;

namespace {

struct ShownLog : GameUpdates {
    ShownLog()
    {
        switchOn();
        setCategory(Scoring, true);
        // The callbacks hold the address of this object, so it must not be copied or moved once it
        // is built.
        setDisplay({.add = [this](std::string_view text) { shown += text; }, .clear = [this] { shown.clear(); }});
    }

    std::string shown;
};

} // namespace

TEST(GameUpdates, ShowsAndExportsOnlyTheCategoriesThatAreOn)
{
    ShownLog log;
    EXPECT_TRUE(log.add(Scoring, "Single"));
    // An entry can be accepted though its category is not displayed: it stays out of the shown
    // text and turns up only in the full export.
    EXPECT_TRUE(log.add(Injuries, "Hurt"));
    EXPECT_FALSE(log.add(DebugSubs, "Check"));
    log.showNew();
    // This is added after the last showNew, so neither the display nor the exports below include
    // it.
    log.add(Scoring, "Unseen");
    EXPECT_EQ(log.shown, "Single ");

    log.exportText("some.txt", false);
    log.exportText("all.txt", true);
    EXPECT_EQ(support::readText("some.txt"), "Single\r\n");
    EXPECT_EQ(support::readText("all.txt"), "Single\r\nHurt\r\n");
}

TEST(GameUpdates, LeavesOneByteOfItsRoomFree)
{
    ShownLog log;
    // An entry needs ten bytes of room beyond its text, so 262135 characters are refused and
    // 262134 fit. The refused entry takes up nothing, or the second would fail too.
    EXPECT_FALSE(log.add(Scoring, std::string(0x40000 - 9, 'x')));
    EXPECT_TRUE(log.add(Scoring, std::string(0x40000 - 10, 'x')));
}

TEST(GameUpdates, ComesBackAsItWasAtTheLastSaveOrNotAtAll)
{
    ShownLog log;
    log.add(Scoring, "Double");
    log.markSaved();
    // Entries added after markSaved are left out of the file, so only the double comes back.
    log.add(Scoring, "Triple");
    log.saveFile("game.upd");

    ShownLog resumed;
    EXPECT_TRUE(resumed.loadFile("game.upd"));
    EXPECT_EQ(resumed.shown, "Double ");

    const platform::Bytes file = support::readFile("game.upd");
    for (const platform::Bytes& cut : support::cutCopies(file)) {
        support::writeFile("game.upd", cut);
        EXPECT_FALSE(resumed.loadFile("game.upd"));
        // A failed load also clears what the earlier one had shown.
        EXPECT_EQ(resumed.shown, "");
    }
}

TEST(SaveFile, IsReadOnlyWhenWholeAndOfOurVersion)
{
    // This state begins with 32 and is refused when read, though it was written without damage.
    // The one below begins with 34 and is accepted.
    SaveFile{.state = {32, 0, 0, 0, 5}}.write();
    EXPECT_FALSE(SaveFile::read());

    const SaveFile save{.state = {34, 0, 0, 0, 5, 6, 7}, .gameIndex = 2, .eventBytes = 900, .eventChecksum = 0xBA5E};
    save.write();
    ASSERT_TRUE(SaveFile::read());
    EXPECT_EQ(SaveFile::read()->state, save.state);
    EXPECT_EQ(SaveFile::read()->eventBytes, 900u);
    EXPECT_EQ(SaveFile::read()->eventChecksum, 0xBA5Eu);

    const platform::Bytes file = support::readFile(SaveFile::Name);
    for (const auto& copies : {support::cutCopies(file), support::corruptedCopies(file)}) {
        for (const platform::Bytes& copy : copies) {
            support::writeFile(SaveFile::Name, copy);
            EXPECT_FALSE(SaveFile::read());
        }
    }
}
