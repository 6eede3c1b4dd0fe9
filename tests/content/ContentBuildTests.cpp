#include "content/common/Build.h"

#include "support/Home.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace content {
namespace {

namespace fs = std::filesystem;

/// A family of two items, "first" and "second", that each copy a source of their own into the data after reading
/// "shared.txt"; the family itself reads "family.txt". It counts how often each item is made.
class ItemFamily : public testing::Test {
protected:
    void SetUp() override
    {
        write("family.txt", "f");
        write("first.txt", "1");
        write("second.txt", "2");
        write("shared.txt", "s");
    }

    void write(const std::string& name, std::string_view text) const
    {
        fs::create_directories(sources_);
        std::ofstream(sources_ / name, std::ios::binary) << text;
    }

    std::string data(const std::string& name) const
    {
        std::ifstream file(built_ / "data" / name, std::ios::binary);
        return file.is_open() ? std::string(std::istreambuf_iterator<char>(file), {}) : "(none)";
    }

    /// Makes the family with these items, and fails part way if `failing`. `only` is the argument of a run by hand.
    int run(std::vector<std::string> items = {"first", "second"}, bool failing = false, std::string only = "")
    {
        std::string program = "build-test";
        std::string sources = sources_.string();
        std::string built = built_.string();
        char* argv[] = {program.data(), sources.data(), built.data(), only.data()};
        return Build::run("test", only.empty() ? 3 : 4, argv, [&](Build& build) {
            build.readSource("family.txt");
            for (const std::string& name : items) {
                build.item(name, [&] {
                    ++made_[name];
                    // Read by the workers of a loop inside the item: still the item's own.
                    std::string text;
                    parallelFor(2, [&](std::size_t part) {
                        const std::string read = build.readSource(part == 0 ? name + ".txt" : "shared.txt");
                        if (part == 0)
                            text = read;
                    });
                    build.writeWork(name, platform::bytesOf(text));
                    build.writeData(name, platform::bytesOf(text));
                });
            }
            for (const std::string& name : items)
                EXPECT_EQ(platform::textOf(build.readWork(name)), data(name)) << name;
            if (failing)
                throw Error("the family fails after its items");
        });
    }

    std::map<std::string, int> madeSince() { return std::exchange(made_, {}); }

    const fs::path sources_ = fs::path(support::homePath()) / "content";
    const fs::path built_ = fs::path(support::homePath()) / "build";
    std::map<std::string, int> made_;
};

using Made = std::map<std::string, int>;

TEST_F(ItemFamily, MakesAgainOnlyTheItemsWhoseSourcesChanged)
{
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(madeSince(), (Made{{"first", 1}, {"second", 1}}));
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(madeSince(), Made{});
    EXPECT_EQ(data("first"), "1");

    write("first.txt", "one");
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(madeSince(), (Made{{"first", 1}}));
    EXPECT_EQ(data("first"), "one");
    EXPECT_EQ(data("second"), "2");

    // A source that every item read, and one that the family read outside them.
    write("shared.txt", "S");
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(madeSince(), (Made{{"first", 1}, {"second", 1}}));
    write("family.txt", "F");
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(madeSince(), (Made{{"first", 1}, {"second", 1}}));
}

TEST_F(ItemFamily, MakesAgainAnItemWhoseProductIsGoneAndRemovesThoseOfAnItemNoLongerMade)
{
    ASSERT_EQ(run(), 0);
    madeSince();
    fs::remove(built_ / "data" / "second");
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(madeSince(), (Made{{"second", 1}}));
    EXPECT_EQ(data("second"), "2");

    ASSERT_EQ(run({"first"}), 0);
    EXPECT_EQ(madeSince(), Made{});
    EXPECT_EQ(data("second"), "(none)");
    EXPECT_EQ(data("first"), "1");
}

TEST_F(ItemFamily, AfterAFailedRunOrOneByHandMakesEveryItemAgain)
{
    for (const bool byHand : {false, true}) {
        ASSERT_EQ(run(), 0);
        write("second.txt", "two");
        EXPECT_EQ(run({"second"}, !byHand, byHand ? "second" : ""), byHand ? 0 : 1);
        // Back as it was when the record was made; but the data now holds what the last run wrote.
        write("second.txt", "2");
        madeSince();
        ASSERT_EQ(run(), 0);
        EXPECT_EQ(madeSince(), (Made{{"first", 1}, {"second", 1}})) << byHand;
        EXPECT_EQ(data("second"), "2");
    }
}

} // namespace
} // namespace content
