#pragma once

/// The launcher's texts, which the modules show too.

#include <string_view>

namespace platform {

enum class LauncherStrings {
    NoAssociations = 1,
    ReadOnlyAssociation = 2,
    PaletteMissing = 3,
    SimulationMissing = 4,
    SimulationEntryMissing = 5,
    CodecMissing = 6,
    SlowProcessor = 7,
    SlowVideo = 8,
    LowMemory = 9,
    TooFewColors = 10,
    TooManyColors = 11,
    AssociationNotOpened = 12,
    DatabaseFailed = 13,
    Caption = 14,
    SystemError = 15,
    DatabaseAssertion = 16,
    WrongStart = 17,
    DialogMissing = 18,
    AssociationDataMissing = 19,
    ScreenLoad = 20,
    NoMemoryForHelp = 21,
    WrongResultVersion = 24,
    AssociationNotWritten = 25,
    DiskFull = 26,
    /// Styles of lettering: colour, face, weight, size, and "C" for centred.
    YellowHeadingStyle = 3501,
    OrangeHeadingStyle = 3502,
    GreenTextStyle = 3503,
    BlackTextStyle = 3504,
};

/// Empty for a number that has no text.
std::string_view launcherString(LauncherStrings id);

} // namespace platform
