/// The main() of every test program.

#include "platform/headless/Headless.h"
#include "support/Home.h"

#include <gmock/gmock.h>

#include <chrono>
#include <optional>

namespace {

/// Of virtual time. A test that plays a whole series sets a limit of its own.
constexpr std::chrono::milliseconds TimeLimit = std::chrono::hours(24);

class FreshStart : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        home_.emplace();
        platform::headless::reset();
        platform::headless::setTimeLimit(TimeLimit.count());
    }
    void OnTestEnd(const testing::TestInfo&) override { home_.reset(); }

    std::optional<support::Home> home_;
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
    return RUN_ALL_TESTS();
}
