/*
 * Shares one dialog among the home side, the visitors and batting practice. The derived classes
 * differ only in the title, the model whose aids are edited and the control ids, while the base
 * does the work. Whether fielding ids are passed decides if there is a fielding part.
 */
#pragma once

/// A side's aids, one by one. Batting practice has only those for batting.

#include "modules/quickplay/dialogs/BaseDlg.h"
#include "modules/quickplay/models/DiffMod.h"

#include <optional>

namespace clubhouse {

class DifficultyDlg : public BaseDlg {
protected:
    // The ids are given by position and are all int, so the compiler can't catch a swap: for the
    // home side, 1300 is easy, 1301 normal, 1302 batSize and 1303 pitchSpeed.
    struct BattingIds {
        int easy, normal, batSize, pitchSpeed;
    };
    struct FieldingIds {
        int easy, normal, fielderSpeed, gloveSize, camera, player, smartMove, smartThrow;
    };

    DifficultyDlg(ModLibr& mods, platform::Window parent, std::string_view title, DiffMod& side, BattingIds batting,
                  std::optional<FieldingIds> fielding = {})
        : BaseDlg(mods, parent, title), aids_(side.aids()), batting_(batting), fielding_(fielding)
    {
    }

private:
    platform::Layout content() const override;
    void init() override;
    void changed(int id) override;
    void apply() override;

    void show(const BattingAids& aids) const;
    void show(const FieldingIds& ids, const FieldingAids& aids) const;

    // Refers to what side.aids() returned, which must outlive the dialog, since apply() writes
    // straight into it.
    Aids& aids_;
    BattingIds batting_;
    std::optional<FieldingIds> fielding_;
};

class HomeDifficultyDlg : public DifficultyDlg {
public:
    HomeDifficultyDlg(ModLibr& mods, platform::Window parent)
        : DifficultyDlg(mods, parent, "Home Team Difficulty Settings", mods.get<HomeDiffMod>(),
                        {1300, 1301, 1302, 1303}, FieldingIds{1307, 1308, 1309, 1310, 1311, 1312, 1314, 1315})
    {
    }
};

class VisitorDifficultyDlg : public DifficultyDlg {
public:
    VisitorDifficultyDlg(ModLibr& mods, platform::Window parent)
        : DifficultyDlg(mods, parent, "Visiting Team Difficulty Settings", mods.get<VisitorDiffMod>(),
                        {1325, 1326, 1327, 1328}, FieldingIds{1332, 1333, 1334, 1335, 1336, 1337, 1339, 1340})
    {
    }
};

// Passes no FieldingIds, so the optional stays empty.
class PracticeDifficultyDlg : public DifficultyDlg {
public:
    PracticeDifficultyDlg(ModLibr& mods, platform::Window parent)
        : DifficultyDlg(mods, parent, "Batting Practice Difficulty Settings", mods.get<PracticeDiffMod>(),
                        {1016, 1017, 1014, 1015})
    {
    }
};

} // namespace clubhouse
