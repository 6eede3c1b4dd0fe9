#pragma once

/// A dialog that holds every control, for the tests with and without a display.

#include "platform/dialogs/Dialog.h"

namespace gallery {

enum ControlId {
    NameId = 100,
    ParkId,
    GrassId,
    TurfId,
    DirtId,
    HitterId,
    ErrorsId,
    PlayersId,
    InningsId,
    CrowdId,
    NotesId,
    LogoId,
    BallId,
    ResetId,
};

platform::Window openDesktop();

/// Runs the dialog, and gives what it held when it was closed with OK; else "cancelled".
std::string run(platform::Window owner);

} // namespace gallery
