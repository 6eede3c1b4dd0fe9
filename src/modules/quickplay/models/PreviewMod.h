#pragma once

/// The coming game as a picture: its park from behind the plate, with its surface, its sky and both uniforms.

#include "engine/Utility/files/Volume.h"
#include "league/Records/GameRecordData.h"
#include "modules/quickplay/models/ModBase.h"
#include "modules/quickplay/pictures/Dib.h"

namespace clubhouse {

class PreviewMod : public ModBase {
public:
    static constexpr ModId Id = ModId::Preview;

    explicit PreviewMod(ModLibr& mods);

    /// They show after the next `compose`.
    void setVisitingColours(const league::UniformRamps& ramps) { visitors_ = ramps; }
    void setHomeColours(const league::UniformRamps& ramps) { home_ = ramps; }

    /// Brings the picture up to date. Its pixels are read again only for another park, surface or sky.
    void compose();
    const Dib& picture() const { return picture_; }

private:
    /// The parts of its files' names.
    struct Setting {
        std::string stadium;
        std::string_view field;
        std::string_view sky;

        bool operator==(const Setting&) const = default;
    };

    Setting currentSetting() const;
    void readImages();
    void addPlayers();
    void refreshPalette();

    ModLibr& mods_;
    engine::Volume dataVolume_;
    engine::Volume stadiumVolume_;
    Setting shown_;
    league::UniformRamps visitors_{};
    league::UniformRamps home_{};
    Dib picture_;
};

} // namespace clubhouse
