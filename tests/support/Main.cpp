/// The main() of every test program.

#include "support/Home.h"

#include <gmock/gmock.h>

#include <optional>

namespace {

class FreshStart : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { home_.emplace(); }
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
