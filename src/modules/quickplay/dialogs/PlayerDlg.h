#pragma once

/// The choice of a batter or a pitcher, from a list that three filters narrow. They hold even after Cancel, unless
/// they would hide the man who is chosen.

#include "modules/quickplay/dialogs/BaseDlg.h"
#include "modules/quickplay/models/PlayerPoolMod.h"

#include <span>

namespace clubhouse {

class ChosenPlayerMod;
struct PlayerForm;

/// ".300", and "1.000".
std::string formatAverage(int thousandths);

class PlayerDlg : public BaseDlg {
protected:
    PlayerDlg(ModLibr& mods, platform::Window parent, ChosenPlayerMod& choice, const PlayerForm& form);

private:
    platform::Layout content() const override;
    void init() override;
    void changed(int id) override;
    void apply() override;
    void cancel() override;

    void fillList();
    void showLine() const;

    ChosenPlayerMod& choice_;
    const PlayerForm& form_;
    FilterKey opened_;
    std::vector<const PoolEntry*> listed_;
};

class BatterDlg : public PlayerDlg {
public:
    BatterDlg(ModLibr& mods, platform::Window parent);
};

class PitcherDlg : public PlayerDlg {
public:
    PitcherDlg(ModLibr& mods, platform::Window parent);
};

} // namespace clubhouse
