/*
 * Checks how binding text becomes an input and is written back, how a binding list assigns inputs
 * to commands, and which glyphs and map file names result.
 */
#include "libraries/controllers/ControlMenuRow.h"
#include "libraries/controlmaps/Maps.h"

#include <gtest/gtest.h>

using namespace joyset;

TEST(Binding, IsReadAndWrittenAsText)
{
    const struct {
        // The last direction given for an axis wins, so X- followed by X+ leaves X+. The written
        // form puts the axes first and the button last, and a semicolon ends the binding. Text
        // such as "X?" still parses, as an input with nothing in it, whereas lower-case "x-" does
        // not parse at all.
        const char* text;
        const char* written; // Null when it binds nothing.
    } cases[] = {{"X-,Y+,B2", "X-,Y+,B2"},
                 {"B2,Y+,X-,X+", "X+,Y+,B2"},
                 {"X?", ""},
                 {"H", ""},
                 {"H0", "H0"},
                 {"H9000,B1", "H9000,B1"},
                 {"Y-,;X+", "Y-"},
                 {"B1;x", "B1"},
                 {"x-", nullptr},
                 {"", nullptr}};
    for (const auto& [text, written] : cases) {
        const auto input = Input::parse(text);
        ASSERT_EQ(input.has_value(), written != nullptr) << text;
        EXPECT_EQ(input.value_or(Input{}).text(), written ? written : "") << text;
    }
}

TEST(Binding, GoesToTheFirstCommandThatAsksAndIsFoundFromRest)
{
    // The first command to ask for an input keeps it, and buttons run up to 32. No binding here
    // names a direction, so they are all filed under the stick at rest, where commands is indexed
    // by button number.
    BindingList list;
    EXPECT_TRUE(list.store(*Input::parse("B1"), 7, false));
    EXPECT_FALSE(list.store(*Input::parse("B1"), 8, false));
    EXPECT_TRUE(list.store(*Input::parse("B32"), 9, false));
    EXPECT_FALSE(list.store(*Input::parse("B33"), 10, false));
    EXPECT_FALSE(list.store(*Input::parse("B-1"), 10, false));

    ASSERT_TRUE(list.find(InputPosition::stick(0, 0)));
    EXPECT_EQ(list.find(InputPosition::stick(0, 0))->commands[1], 7);
    EXPECT_FALSE(list.find(InputPosition::stick(-1, 0)));
}

TEST(Binding, IsShownByItsGlyphs)
{
    // Two directions pressed together share one glyph, so X- with Y- shows as 1 and not as a pair.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"X-,Y-,B2", {1, 22}}, {"Y+", {8}}, {"Z-,R+,H27000", {13, 10, 20}}, {"H,B12", {}}};
    for (const auto& [text, glyphs] : cases)
        EXPECT_EQ(ControlMenuRow{.input = *Input::parse(text)}.glyphs(), glyphs) << text;
}

TEST(ControlMap, IsNamedAfterItsDescription)
{
    EXPECT_EQ(pilot::mapFileNameFromDescription("My Stick #2 (pro)"), "MyStick2.JOY");
    EXPECT_EQ(pilot::mapFileNameFromDescription("--"), std::nullopt);
}
