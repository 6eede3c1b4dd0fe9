#pragma once

/// The front office: the association and the team that the user's settings name, opened when they are first needed.

#include "league/TRV_Sys/League/Association.h"

namespace league {

using TickHandler = bool (*)();

/// What the office needs of the shell, which lies in a higher layer and hands these over as it starts.
struct OfficeHost {
    /// Shows the launcher's "Unable to open association data file." through the shell's fatal reporter.
    void (*reportMissingAssociation)() = nullptr;
    void (*addTickHandler)(TickHandler) = nullptr;
    void (*removeTickHandler)(TickHandler) = nullptr;
};

void SetOfficeHost(const OfficeHost& host);

/// None, after the report, when it does not open.
Association* OfficeAssociation();
/// A copy of the user's team, or of team 1 if the association has no such team. None without an association.
Team* OfficeUserTeam();

/// The same association is opened the next time, whatever the settings say by then, until it is forgotten.
void OfficeAssociationClose();
void OfficeAssociationForget();

/// Takes the place of the office's earlier handler. It may be null.
void OfficeTickHandler(TickHandler handler);

/// A mark for each team, for the office's screens.
std::array<std::uint8_t, MaxTeams>& OfficeList();
void OfficeClearList();

} // namespace league
