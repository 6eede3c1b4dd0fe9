#pragma once

#include "league/TRV_Sys/League/Association.h"

#include <gmock/gmock.h>

namespace league {

/// The built association, open, with every team's players loaded.
class DefaultLeague : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(association.open("ASSN\\", "_DEFAULT.ASN", Association::Mode::Whole), 0);
        for (Team* team : association.teamList())
            ASSERT_TRUE(association.loadTeamPlayers(*team));
    }

    Association association;
};

} // namespace league
