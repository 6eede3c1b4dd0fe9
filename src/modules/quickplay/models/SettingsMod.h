#pragma once

/// "clubhouse.cfg". A model takes its values as it is made and stores them as it goes; the file is written last of all.

#include "modules/quickplay/models/ModBase.h"
#include "platform/Ini.h"

namespace clubhouse {

struct Setting {
    std::string_view section;
    std::string_view key;
};

class SettingsMod : public ModBase {
public:
    static constexpr ModId Id = ModId::Settings;

    explicit SettingsMod(ModLibr& mods);
    ~SettingsMod() override;

    /// None when it is missing, no number or out of range.
    std::optional<int> saved(Setting setting, int least, int most) const;
    void store(Setting setting, int value);

private:
    std::string path_;
    platform::Ini file_;
    bool changed_ = false;
};

} // namespace clubhouse
