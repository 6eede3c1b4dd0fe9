/*
 * Keeps the selected park in the page until apply() passes it to the stadium model.
 */
#pragma once

/// The choice of the park and its surface.

#include "modules/quickplay/dialogs/BaseDlg.h"
#include "modules/quickplay/models/StadiumMod.h"

namespace clubhouse {

class StadiumPage : public BaseDlg {
public:
    StadiumPage(ModLibr& mods, platform::Window parent)
        : BaseDlg(mods, parent, "Stadium"), stadiums_(mods.get<StadiumMod>())
    {
    }

private:
    platform::Layout content() const override;
    void init() override;
    void changed(int id) override;
    void apply() override;

    void show(int index, Surface surface);

    StadiumMod& stadiums_;
    // The model index of the park on view; init() sets it through show() before changed() compares
    // against it.
    int shown_ = 0;
};

} // namespace clubhouse
