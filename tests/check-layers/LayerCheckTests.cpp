/*
 * Runs the check-layers script under bash on a small source tree and judges it by its exit status
 * and by what it prints. The tree is written afresh by check from a list of includes. Both tests
 * start from the Allowed list: one adds a single forbidden include per case and expects exactly
 * one complaint, the other adds nothing and expects silence.
 */
#include "support/Home.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

using testing::HasSubstr;

namespace {

namespace fs = std::filesystem;

/// One include line in a file of a made-up `src/`. The headers need not exist: the check reads only include lines.
struct Include {
    // Relative to `src/`, as in "platform/Clock.cpp".
    const char* file;
    // Written in quotes unless it starts with '<', in which case it brings its own brackets.
    const char* header;
};

struct Checked {
    // As std::system returns it, which need not be the script's exit code itself, so it is only
    // compared with zero.
    int status = 0;
    std::string printed;
};

/// Runs the check on a tree of its own that holds only these includes, each file's in the order given.
Checked check(const std::vector<Include>& includes)
{
    const fs::path root = fs::path(support::homePath()) / "tree";
    // The cases of one test share this path, so a file left from the case before would bring its
    // complaint into the next.
    fs::remove_all(root);
    fs::create_directories(root / "tools");
    // Neither an argument nor a change of directory tells the script which tree to read, so it is
    // run from a copy inside this one.
    fs::copy_file(CHECK_LAYERS, root / "tools" / "check-layers", fs::copy_options::overwrite_existing);
    std::map<std::string, std::string> texts;
    for (const auto& [file, header] : includes)
        texts[file] +=
            header[0] == '<' ? fmt::format("#include {}\n", header) : fmt::format("#include \"{}\"\n", header);
    for (const auto& [file, text] : texts) {
        const fs::path path = root / "src" / file;
        fs::create_directories(path.parent_path());
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // before the script starts.
        std::ofstream(path) << text;
    }
    // Outside `src/`, so that the output is not among the sources under test.
    const fs::path printed = root / "printed.txt";
    // Errors go into the same file, so a failure of bash itself also shows up in the text that the
    // tests compare.
    const std::string command =
        fmt::format("bash '{}' >'{}' 2>&1", (root / "tools" / "check-layers").string(), printed.string());
    Checked checked{std::system(command.c_str())};
    std::ifstream file(printed);
    checked.printed.assign(std::istreambuf_iterator<char>(file), {});
    return checked;
}

/// Allowed, so that a refusal beside them is the case's own.
const std::vector<Include> Allowed = {
    {"platform/headless/Script.cpp", "platform/dialogs/Dialog.h"},
    {"platform/windows/Frame.cpp", "platform/drawing/Theme.h"},
    {"platform/Clock.cpp", "platform/Housekeeping.h"},
    {"platform/sdl/SdlBackend.cpp", "platform/Backend.h"},
    {"platform/controls/parts/ControlWidget.h", "platform/controls/ControlSpec.h"},
    {"modules/KDSim/flow/GameSetup.cpp", "modules/KDSim/liveplay/Arcade.h"},
    {"modules/KDSim/liveplay/Arcade.cpp", "modules/KDSim/pitchbat/Bpi.h"},
    {"modules/KDSim/state/replay/Highlights.cpp", "modules/KDSim/state/GameSet.h"},
    {"modules/KDSim/stadium/sound/CrowdSound.cpp", "modules/KDSim/Baseball.h"},
    {"modules/KDSim/records/Scoreboard.cpp", "platform/Files.h"},
    {"platform/sdl/HostKeys.cpp", "<SDL.h>"},
    // Outside the platform any of its rooms may be included; the layers still hold.
    {"modules/quickplay/QuickPlay.cpp", "platform/headless/Headless.h"},
    {"toolkit/Gui/Screen.cpp", "platform/windows/Window.h"},
    {"engine/Graphics/Raster.cpp", "engine/Math/Vector.h"},
};

} // namespace

/// The rooms of the game and of the platform layer are held to their order, as the layers are.
TEST(LayerCheck, RefusesAnIncludeThatRunsUpTheRooms)
{
    // The complaint is the text that follows the file and line number in the script's output, or
    // the beginning of it.
    const struct {
        Include include;
        const char* complaint;
    } cases[] = {
        {{"platform/drawing/Canvas.cpp", "platform/windows/Compositor.h"}, "drawing includes the higher room windows"},
        {{"platform/Backend.h", "platform/windows/Mouse.h"}, "(top) includes the higher room windows"},
        {{"platform/controls/parts/ButtonWidget.h", "platform/dialogs/Layout.h"},
         "controls includes the higher room dialogs"},
        {{"platform/dialogs/MessageBox.cpp", "platform/headless/HeadlessBackend.h"},
         "dialogs includes the higher room headless"},
        {{"platform/sdl/HostWindow.cpp", "platform/headless/Headless.h"},
         "sdl includes headless, which stands beside it"},
        {{"platform/headless/Turns.cpp", "platform/sdl/HostWindow.h"}, "headless includes sdl, which stands beside it"},
        {{"platform/input/Keyboard.cpp", "platform/Clock.h"}, "input has no place among the rooms of platform"},
        {{"platform/windows/ToolTip.cpp", "platform/gadgets/Knob.h"},
         "gadgets has no place among the rooms of platform"},
        {{"modules/KDSim/state/GameSet.cpp", "modules/KDSim/flow/SaveFile.h"}, "state includes the higher room flow"},
        {{"modules/KDSim/Baseball.h", "modules/KDSim/state/Situation.h"}, "(top) includes the higher room state"},
        {{"modules/KDSim/stadium/sound/CrowdVoices.cpp", "modules/KDSim/records/Scoreboard.h"},
         "stadium includes the higher room records"},
        {{"modules/KDSim/records/roster/Bullpen.cpp", "modules/KDSim/pitchbat/Bpi.h"},
         "records includes the higher room pitchbat"},
        {{"modules/KDSim/umpiring/Crew.cpp", "modules/KDSim/Baseball.h"},
         "umpiring has no place among the rooms of modules/KDSim"},
        // Outside both places, the layers.
        {{"libraries/palette/Tint.cpp", "engine/Math/Vector.h"}, "libraries includes the higher layer engine"},
        {{"modules/lineup/Card.cpp", "modules/KDSim/Baseball.h"}, "only the module KDSim may include"},
    };
    for (const auto& [include, complaint] : cases) {
        // The first case must print "src/platform/drawing/Canvas.cpp:1: drawing includes the
        // higher room windows". The number is 1 only because no case uses a file that is in
        // Allowed too; there its include would be appended on a later line.
        std::vector<Include> includes = Allowed;
        includes.push_back(include);
        const Checked checked = check(includes);
        EXPECT_NE(checked.status, 0) << include.file;
        EXPECT_THAT(checked.printed, HasSubstr(fmt::format("src/{}:1: {}", include.file, complaint)));
        // One line in all: the allowed includes add no complaint, and the forbidden one is not
        // reported under a second rule.
        EXPECT_EQ(std::count(checked.printed.begin(), checked.printed.end(), '\n'), 1) << checked.printed;
    }
}

// Without this, a script that refused everything could not be told from one that found the
// forbidden include.
TEST(LayerCheck, LetsARoomIncludeItselfAndWhatIsBelow)
{
    const Checked checked = check(Allowed);
    EXPECT_EQ(checked.status, 0) << checked.printed;
    EXPECT_EQ(checked.printed, "");
}
