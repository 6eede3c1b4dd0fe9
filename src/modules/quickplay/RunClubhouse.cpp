/*
 * Runs quick play once and gives the next module, also through the record.
 */
#include "modules/quickplay/KDSuperShell.h"

extern "C" [[gnu::visibility("default")]] platform::ModuleId RunClubhouse(platform::RQ_INFO* record)
{
    clubhouse::KDSuperShell shell(*record);
    shell.start();
    shell.runMessageLoop();
    return record->nextModule = shell.stop();
}
