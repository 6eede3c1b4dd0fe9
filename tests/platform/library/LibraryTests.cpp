/*
 * Loads a counting module twice, and checks that its statics start afresh and that unloading takes
 * away its window class, window, message filter, keyboard hook and timer.
 */
#include "platform/Clock.h"
#include "platform/Library.h"
#include "platform/windows/MessageLoop.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

TEST(Library, EveryLoadFindsFreshStaticsAndLeavesNothingBehind)
{
    int keys = 0;
    const Window desktop =
        Window::create({.style = Style::Desktop | Style::Visible, .procedure = [&](const Message& message) {
                            return message.match([&](const msg::KeyDown&) { ++keys; });
                        }});
    for (int load = 1; load <= 2; ++load) {
        const Library library = Library::load("COUNTER.DLL");
        ASSERT_TRUE(library);
        // A fresh load gives 1 + 1; statics kept from the first load would give 4 on the second.
        EXPECT_EQ(library.find<int(Window)>("RunCounter")(desktop), 2);
        EXPECT_TRUE(isClassRegistered("CounterClass") && Window::find("CounterClass"));

        library.unload();
        EXPECT_FALSE(isClassRegistered("CounterClass") || Window::find("CounterClass"));
        EXPECT_FALSE(library.find<int(Window)>("RunCounter"));
        // A filter or hook left behind would swallow this key, and the sleep outlasts the module's
        // timer of 1 ms.
        strikeKey(Key::Space);
        Clock::sleep(10);
        dispatchPending();
        EXPECT_EQ(keys, load);
    }
    EXPECT_FALSE(Library::load("MISSING.DLL"));
}

} // namespace
