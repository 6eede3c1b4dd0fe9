#pragma once

/// Who plays, and how hard. OK starts the game, and Cancel leads back to its setup screen.

#include "modules/quickplay/dialogs/BaseDlg.h"
#include "modules/quickplay/dialogs/DialogCtr.h"
#include "modules/quickplay/models/ControlsMod.h"
#include "modules/quickplay/models/DiffMod.h"

namespace clubhouse {

class ControlsDlg : public BaseDlg {
protected:
    /// A list of controllers, over the picture of the one that is selected.
    struct Seat {
        int box;
        int frame;
    };

    using BaseDlg::BaseDlg;

    void apply() override { post(parent(), Command::PlayBall); }
    void cancel() override { post(parent(), Command::ControllersCancelled); }

    static platform::Layout seatLayout(Seat seat);
    void offer(Seat seat, const Devices& choices, Device device) const;
    Device deviceAt(Seat seat) const { return selected(seat.box, Device::Computer); }
    void showDevice(Seat seat) const;

    static platform::Layout difficultyLayout(std::string_view caption, int box);
    void offerDifficulties(int box, const DiffMod& side) const;
    Difficulty difficultyIn(int box) const { return selected(box, Difficulty::Easy); }
    void openIfCustom(int box, DialogId settings) const;
};

class ArcadeControlsDlg : public ControlsDlg {
public:
    ArcadeControlsDlg(ModLibr& mods, platform::Window parent) : ControlsDlg(mods, parent, "Select Controllers") {}

protected:
    platform::Layout content() const override;
    virtual platform::Layout sideLayout(int side) const;
    void init() override;
    void changed(int id) override;
    void apply() override;
    void cancel() override;

private:
    /// By side.
    static constexpr Seat Seats[] = {{1021, 1022}, {1023, 1020}};
};

/// The arcade game's dialog, with a difficulty for each side.
class ExhibitionControlsDlg : public ArcadeControlsDlg {
public:
    using ArcadeControlsDlg::ArcadeControlsDlg;

private:
    platform::Layout sideLayout(int side) const override;
    void init() override;
    void changed(int id) override;
    void apply() override;
};

class PracticeControlsDlg : public ControlsDlg {
public:
    PracticeControlsDlg(ModLibr& mods, platform::Window parent) : ControlsDlg(mods, parent, "Select Controller") {}

private:
    static constexpr Seat Batter = {1027, 1026};

    platform::Layout content() const override;
    void init() override;
    void changed(int id) override;
    void apply() override;
};

} // namespace clubhouse
