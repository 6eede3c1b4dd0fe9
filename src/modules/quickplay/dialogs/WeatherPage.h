#pragma once

/// The choice of a climate, and of how much of the weather is left to it.

#include "modules/quickplay/dialogs/BaseDlg.h"
#include "modules/quickplay/models/WeatherMod.h"

namespace clubhouse {

class WeatherPage : public BaseDlg {
public:
    WeatherPage(ModLibr& mods, platform::Window parent)
        : BaseDlg(mods, parent, "Weather"), weather_(mods.get<WeatherMod>())
    {
    }

private:
    platform::Layout content() const override;
    void init() override;
    void changed(int id) override;
    void scrolled(const platform::msg::Scroll&) override;
    void apply() override;

    int checkedMode() const;
    void enableByMode() const;
    void showNumbers() const;

    WeatherMod& weather_;
};

} // namespace clubhouse
