/*
 * Writes settings, commits them and reads them back under other letter cases, then reads a store
 * whose text is partly garbage, where each key that can't be used yields the caller's default.
 */
#include "libraries/Prefstore/Prefstore.h"
#include "support/Home.h"

#include <gtest/gtest.h>

TEST(Prefstore, KeepsWhatWasCommittedAndNothingElse)
{
    prefstore::open("store");
    prefstore::writeInteger("Sim", "WindowX", -1000);
    prefstore::writeText("Menu", "Left", "42");
    prefstore::writeText("Menu", "Gone", "soon");
    prefstore::writeText("Debug", "HitLog", "1");
    prefstore::removeKey("menu", "gone");
    prefstore::removeSection("DEBUG");
    ASSERT_TRUE(prefstore::commit());
    // This comes after the commit, so opening the store again has to drop it and the read gives
    // the default of 7.
    prefstore::writeInteger("Sim", "Uncommitted", 1);

    prefstore::open("STORE");
    EXPECT_EQ(prefstore::readInteger("SIM", "windowx", 0), -1000);
    EXPECT_EQ(prefstore::readInteger("Menu", "Left", 0), 42);
    EXPECT_EQ(prefstore::readText("Menu", "Gone", "default"), "default");
    EXPECT_EQ(prefstore::readInteger("Debug", "HitLog", 7), 7);
    EXPECT_EQ(prefstore::readInteger("Sim", "Uncommitted", 7), 7);
}

TEST(Prefstore, ADamagedStoreFallsBackKeyByKey)
{
    // A word and a number too large for an integer both give the default, while the unclosed
    // heading still names its section and the last line needs no line break.
    support::writeText("store",
                       "\xff\xfe junk\n[Play]\nGood=3\nWord=three\nHuge=99999999999\n=5\nno equals\n[Cut\nLast=9");
    prefstore::open("store");

    EXPECT_EQ(prefstore::readInteger("Play", "Good", -1), 3);
    EXPECT_EQ(prefstore::readInteger("Play", "Word", -1), -1);
    EXPECT_EQ(prefstore::readInteger("Play", "Huge", -1), -1);
    EXPECT_EQ(prefstore::readInteger("Cut", "Last", -1), 9);
}
