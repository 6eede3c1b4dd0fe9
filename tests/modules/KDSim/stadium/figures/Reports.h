#pragma once

#include "platform/headless/Headless.h"

#include <string>

namespace ballpark {

/// The text of the one assertion that `action` may report; empty if it reports none.
template <typename Action>
std::string reportOf(Action action)
{
    platform::headless::reset();
    platform::headless::answerBox("Assertion Failed");
    action();
    const auto& boxes = platform::headless::boxesShown();
    return boxes.empty() ? "" : boxes.front().text;
}

} // namespace ballpark
