/*
 * Passes each call on to standInCalled with a count kept per loaded library.
 */
#include "launcher/modules/StandIn.h"

extern "C" [[gnu::visibility("default")]] platform::ModuleId ENTRY(platform::RQ_INFO* record)
{
    static int calls = 0;
    return standInCalled(LIBRARY, ++calls, record);
}
