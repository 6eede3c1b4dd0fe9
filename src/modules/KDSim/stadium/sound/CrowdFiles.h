#pragma once

/// The crowd's wave files. They come in two qualities, and each set is played from the hard disk or else from the CD.

#include <array>
#include <string>
#include <string_view>

namespace ballpark {

enum class CrowdQuality { Standard, High };

/// A dome rings, and an open park does not.
struct RoofedWave {
    std::string_view indoor;
    std::string_view outdoor;

    std::string_view operator()(bool isIndoor) const { return isIndoor ? indoor : outdoor; }
};

constexpr RoofedWave AmbienceWave = {"CR_AM_ID.WAV", "CR_AM_OD.WAV"};
constexpr RoofedWave EventCrowdWave = {"CR_EV_ID.WAV", "CR_EV_OD.WAV"};
/// By Outburst, by OrganCue and by BallparkMusic.
constexpr RoofedWave OutburstWaves[] = {
    {"CHER1_ID.WAV", "CHER1_OD.WAV"}, {"SIGH1_ID.WAV", "SIGH1_OD.WAV"}, {"BOOING.WAV", "BOOING.WAV"}};
constexpr std::string_view CueWaves[] = {"WILDNESS.WAV", "HEYHO.WAV",    "CALLIOPE.WAV", "ADMSFAM.WAV", "JEOPARDY.WAV",
                                         "STMPCLAP.WAV", "PRELUDE2.WAV", "3_CHRGS.WAV",  "CHARGE.WAV",  "3B_MICE.WAV"};
constexpr std::string_view MusicWaves[] = {"ANTHEM.WAV",   "ANTHEM2.WAV",  "OHCANADA.WAV", "BALL_JAZ.WAV",
                                           "BALL_ORG.WAV", "BALL_PNO.WAV", "BALL_FUS.WAV"};

/// The folders of one set. Both end in a backslash.
struct CrowdFolders {
    std::string local;
    std::string cd;
};

/// Both roots end in a backslash.
CrowdFolders crowdFolders(const CrowdFolders& roots, CrowdQuality quality);
bool isInstalled(const CrowdFolders& set);
/// Asks whether to copy the set from the CD, unless the player never wants to be asked again.
void offerToInstall(const CrowdFolders& set, CrowdQuality quality);

} // namespace ballpark
