/*
 * Maps each text's number to fixed English wording through a single switch, with no state and no
 * loading, so it can be called at any time and in any order. Most entries are messages, some of
 * them with line breaks for the layout; the last four are lettering styles packed into
 * comma-separated fields.
 */
#include "platform/LauncherStrings.h"

namespace platform {

// The views point at string literals, which last as long as the code that holds them, so callers
// need not copy the text. Each literal also ends in a null character just past the view.
std::string_view launcherString(LauncherStrings id)
{
    using enum LauncherStrings;
    // There is no default case, so a compiler that checks switches over enumerations can report a
    // new number that was given no text.
    switch (id) {
    case NoAssociations: return "No valid association files could be found.\nPlease check your installation.";
    case ReadOnlyAssociation:
        return "This file is read only and will be ignored. Association files must be writable to be accessed.";
    case PaletteMissing:
        return "This palette file is required for the application to run.\nPlease check your installation.";
    case SimulationMissing:
        return "The simulation library or one of its components could not be loaded.\nPlease check your installation.";
    case SimulationEntryMissing: return "The simulation procedure could not be found in the library.";
    case CodecMissing:
        // Adjacent literals are joined with nothing between them, so the blank before the closing
        // quote is what separates "the" from "video?". Keep it when rewrapping a long text.
        return "Your system does not have the right video CODEC installed to play the introduction video.\n\nSkip the "
               "video?";
    case SlowProcessor:
        // The line break at the end is part of the text, here and in the other warnings that offer
        // OK and Cancel.
        return "Your computer has an 80386 processor. This game was designed for a 66MHz 80486 or better. The game "
               "will run very slowly.\n\nPress OK to continue or Cancel to quit.\n";
    case SlowVideo:
        return "Your computer has an unaccelerated video card or is set to a display mode where it runs slower than "
               "normal. The game will run slowly because of this.\n\nPress OK to continue or Cancel to quit.\n";
    case LowMemory:
        return "Your computer has less memory than this game requires. The game may not function correctly.\n\nPress "
               "OK to continue or Cancel to quit.\n";
    case TooFewColors:
        return "Your current display mode has less than 256 colors. This game was designed for displays with at least "
               "256 colors. Some screens may look incorrect.\n\nPress OK to continue or Cancel to quit.\n";
    case TooManyColors:
        return "Your current display mode has more than 256 colors. This game was designed for 256 color mode. The "
               "game may not run as fast as it would in 256 color mode. You can change this mode by right-clicking on "
               "the Windows desktop, selecting Properties and selecting Settings to view the display mode.\n\nPress OK "
               "to continue or Cancel to quit.\n";
    case AssociationNotOpened: return "Internal error: could not open the association file.";
    case DatabaseFailed: return "The database library failed to initialize.";
    case Caption: return "TRV: Pennantry";
    case SystemError: return "system error";
    case DatabaseAssertion: return "CTREE assert";
    case WrongStart: return "wrong start";
    case DialogMissing: return "Unable to load dialog box from volume file.";
    case AssociationDataMissing:
        return "Unable to open association data file.\n\nPlease make sure the ASSN and STATS directories exist, and "
               "that there is enough system memory available.";
    case ScreenLoad: return "<screen load>";
    case NoMemoryForHelp: return "Out of memory to load help text.";
    case WrongResultVersion: return "The GDO: blocks in the game.out file have an incompatible version number.";
    case AssociationNotWritten: return "Error writing association data.\nThis is often caused by a lack of disk space.";
    case DiskFull: return "Disk space is too low to continue.\nFree up some room and try again.";
    // The first three fields are red, green and blue from 0 to 255, so 255,255,0 is yellow. Then
    // come the face "AdLib BT", the weight "Normal", the size 10 and the mark for centring.
    case YellowHeadingStyle: return "255,255,0,AdLib BT,Normal,10,C";
    case OrangeHeadingStyle: return "255,128,0,AdLib BT,Normal,8,C";
    // With only six fields, this style and the next leave out the centring mark.
    case GreenTextStyle: return "0,255,0,Arial,Normal,8";
    case BlackTextStyle: return "0,0,0,MS Sans Serif,Normal,8";
    }
    // Reached by a number converted to the enumeration that has no case, such as 22, which lies in
    // the gap between 21 and 24. The result is an empty view, whose data pointer is null, so check
    // for emptiness before handing it to a function that expects a C string.
    return {};
}

} // namespace platform
