#pragma once

#include "platform/windows/ModuleRecord.h"

/// The test program plays the module's part. `callsSinceLoad` counts this call too.
extern "C" [[gnu::visibility("default")]] platform::ModuleId standInCalled(const char* library, int callsSinceLoad,
                                                                           platform::RQ_INFO* record);
