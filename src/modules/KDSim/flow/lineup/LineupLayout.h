#pragma once

/// The controls of the lineup dialog.

#include "platform/dialogs/Dialog.h"

namespace ballpark::lineup {

enum ControlId {
    UndoId = 3,
    PlayersListId = 1222,
    PitchersListId,
    ViewId,
    OtherTeamId,
    FirstGroupId,
    LastGroupId = 1230,
    BattingId = 1249,
    PitchingId,
    SelectedLineId,
    ClearFirstId,
    HeadingId = 1255,
    ApplyChangesId = 1257,
    RosterListId = 1267,
    ClearSecondId = 1276,
    RosterGroupId = 1374,
    RosterHeadingId,
};

struct PlaceIds {
    int position;
    int batter;
    int status;
};

constexpr PlaceIds Places[] = {{1231, 1233, 1232}, {1235, 1236, 1234}, {1238, 1239, 1237},
                               {1241, 1242, 1240}, {1244, 1245, 1243}, {1247, 1248, 1246},
                               {1259, 1260, 1258}, {1262, 1263, 1261}, {1265, 1266, 1264}};

struct PitcherIds {
    int pitcher;
    int warmth;
};

/// By LineupCard::PitcherSlot.
constexpr PitcherIds Pitchers[] = {{1271, 1270}, {1273, 1272}, {1275, 1274}};

platform::DialogSpec dialogSpec();
/// Shows the controls of one of the two views, and hides the other's.
void showView(platform::Dialog dialog, bool roster);

} // namespace ballpark::lineup
