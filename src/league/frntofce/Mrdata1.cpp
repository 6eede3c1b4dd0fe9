/*
 * Keeps one association and one copy of the user's team for the whole office, each loaded at the
 * first request and held until the office is closed. Pointers handed out before a close dangle
 * after it.
 */
#include "league/frntofce/Mrdata1.h"

#include "league/Records/ShellSettings.h"

namespace league {
namespace {

OfficeHost shell;
std::unique_ptr<Association> association;
std::string overrideName;
std::optional<Team> userTeam;
TickHandler tickHandler = nullptr;
std::array<std::uint8_t, MaxTeams> list{};

} // namespace

void SetOfficeHost(const OfficeHost& host)
{
    shell = host;
}

Association* OfficeAssociation()
{
    if (association)
        return association.get();

    // Only an association that opened is kept, so after a failure the next call tries again, and
    // reports again.
    auto opened = std::make_unique<Association>();
    const std::string& name = overrideName.empty() ? theShellSettings.get().association : overrideName;
    if (opened->open(AssociationFolder, name, Association::Mode::Whole) == 0)
        association = std::move(opened);
    else if (shell.reportMissingAssociation)
        shell.reportMissingAssociation();
    return association.get();
}

Team* OfficeUserTeam()
{
    if (!userTeam) {
        const Association* office = OfficeAssociation();
        if (!office)
            return nullptr;
        if (!office->copyTeamTo(theShellSettings.get().teamNumber, userTeam.emplace()))
            office->copyTeamTo(1, *userTeam);
    }
    return &*userTeam;
}

void OfficeAssociationClose()
{
    // The name must be taken before the reset.
    if (association)
        overrideName = association->baseName();
    association.reset();
    userTeam.reset();
}

void OfficeAssociationForget()
{
    // An open association stays open, and closing it would set the name again, so to go back to
    // the settings, close first and then forget.
    overrideName.clear();
}

void OfficeTickHandler(TickHandler handler)
{
    if (tickHandler && shell.removeTickHandler)
        shell.removeTickHandler(tickHandler);
    tickHandler = handler;
    if (tickHandler && shell.addTickHandler)
        shell.addTickHandler(tickHandler);
}

std::array<std::uint8_t, MaxTeams>& OfficeList()
{
    return list;
}

void OfficeClearList()
{
    list = {};
}

} // namespace league
