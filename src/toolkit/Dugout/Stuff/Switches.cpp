/*
 * Applies the shells' command line, switch by switch, to the settings, the game record, the input
 * journal and the random generator. ApplySwitches drops the leading sign and compares the
 * beginnings in a fixed order; what starts with "x" goes on to applyRemoteSwitch. The generator is
 * seeded once, after the last argument, so the last "-n" counts.
 */
#include "toolkit/Dugout/Stuff/Switches.h"

#include "engine/Utility/random/AdditiveRandom.h"
#include "league/Records/GameRecord.h"
#include "league/Records/ShellSettings.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "toolkit/Vm/ShellApp.h"

#include <climits>

namespace toolkit {
namespace {

using platform::leadingInteger;

/// What follows the letters, if the switch starts with them.
std::optional<std::string_view> valueOf(std::string_view text, std::string_view letters)
{
    // A text shorter than the letters gives a shorter piece, which does not match.
    if (!platform::equalIgnoringCase(text.substr(0, letters.size()), letters))
        return std::nullopt;
    return text.substr(letters.size());
}

void applyRemoteSwitch(std::string_view text)
{
    constexpr struct {
        std::string_view letters;
        int mode;
    } Modes[] = {{"cs", 1}, {"cu", 2}, {"p", 3}};

    league::ShellSettings& settings = league::theShellSettings;
    if (const auto address = valueOf(text, "a"))
        settings.setRemoteAddress(*address);
    if (const auto remoteText = valueOf(text, "d"))
        settings.setRemoteText(*remoteText);
    if (const auto team = valueOf(text, "t"))
        settings.setRemoteTeam(leadingInteger(*team));
    for (const auto& [letters, mode] : Modes) {
        // What follows the letters is ignored.
        if (valueOf(text, letters)) {
            settings.setRemoteMode(mode);
            platform::files::makeFolder("Remote");
        }
    }
}

} // namespace

int ApplySwitches(std::span<const std::string> arguments)
{
    // Stands for "no -n given", so this one number cannot be used as a seed.
    constexpr int NoSeed = INT_MIN;
    int seed = NoSeed;
    int autoAdvanceDays = 0;
    for (const std::string_view argument : arguments) {
        if (!argument.starts_with('-') && !argument.starts_with('/'))
            continue;
        const std::string_view text = argument.substr(1);
        if (const auto days = valueOf(text, "ez")) {
            autoAdvanceDays = leadingInteger(*days);
        } else if (const auto gameSeed = valueOf(text, "ns")) {
            league::GameRecord::setSeedOption(static_cast<std::uint16_t>(leadingInteger(*gameSeed)));
        } else if (const auto number = valueOf(text, "n")) {
            // Has to come after "ns": "-ns7" begins with "n" as well, and would be taken for this
            // switch.
            seed = leadingInteger(*number, seed);
        } else if (const auto journal = valueOf(text, "p"); journal && !valueOf(text, "px")) {
            // "-px" does not get here; it matches none of the later tests and is passed over.
            theShellApp.startPlayback(*journal);
            theShellApp.addTickHandler(AlwaysCycle);
        } else if (valueOf(text, "r")) {
            theShellApp.startRecording();
        } else if (const auto remote = valueOf(text, "x")) {
            applyRemoteSwitch(*remote);
        }
    }

    if (seed == NoSeed)
        engine::AdditiveRandom::seedFromTime();
    else
        engine::AdditiveRandom::seed(seed);
    return autoAdvanceDays;
}

} // namespace toolkit
