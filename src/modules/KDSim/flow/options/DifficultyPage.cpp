/// How forgiving the game is to the person who plays one side.

#include "modules/KDSim/flow/options/OptionsPage.h"
#include "modules/KDSim/state/RealismSettings.h"
#include "platform/drawing/Art.h"

namespace ballpark {

using namespace platform;
using namespace platform::layout;

namespace {

// Sets the batting and fielding aids of one side. load() shows what theRealism holds, and apply()
// writes the controls back to it. The Quick Set buttons go through the same showBatting and
// showFielding as load(), so they only move controls, and the settings follow when the page is
// applied. Sizes and speeds are kept in percentage points but shown as notches, which makes the
// step constants part of both directions.
struct ControlIds {
    int battingEasy, battingNormal, batSize, pitchSpeed;
    int fieldingEasy, fieldingNormal, fielderSpeed, gloveSize;
    int camera, player, smartMove, smartThrow;
};

// The rows are indexed by Side and the columns follow the fields of ControlIds. The second row is
// not the first plus a fixed offset, so an id cannot be worked out from the other side's.
constexpr ControlIds IdsBySide[] = {{3006, 3007, 3013, 3015, 3010, 3011, 3016, 3017, 3018, 3019, 3020, 3021},
                                    {3050, 3051, 3052, 3053, 3057, 3058, 3059, 3060, 3061, 3062, 3064, 3065}};
constexpr int SaveAsDefaultId = 3094;

/// The percentage points of one notch.
constexpr int SizeStep = 100;
// Pitch speed has a finer step than the sizes: 80 points are notch 8.
constexpr int PitchSpeedStep = 10;

/// What the Quick Set buttons show.
constexpr Difficulty Easy{
    .batSize = 500, .pitchSpeed = 50, .fielderSpeed = 300, .gloveSize = 400, .smartMove = true, .smartThrow = true};
// Fields not named here take the defaults of Difficulty.
constexpr Difficulty Normal{.pitchSpeed = 80};

// The range starts at 1, so the least that a bar can stand for is one step and not zero.
Layout scale(std::string_view name, int id, int notches)
{
    return column({row({label(name), spring(), picture(loadArt("buttons\\scale"))}), trackBar(id).range(1, notches)})
        .gap(2);
}

Layout quickSet(int easyId, int normalId)
{
    return row({label("Quick Set"), spring(), button(easyId, "Easy"), button(normalId, "Normal")});
}

class DifficultyPage : public OptionsPage {
public:
    // The side is used as an index into a table of two rows.
    explicit DifficultyPage(Side side) : side_(side), ids_(IdsBySide[side]) {}

    std::string_view title() const override { return side_ == HomeTeam ? "Home Difficulty" : "Away Difficulty"; }

    Layout layout() const override
    {
        // The number of notches is the largest value divided by the step, so the last notch stands
        // for the largest value as long as that is a multiple of the step.
        Layout batting = group("Batting", {quickSet(ids_.battingEasy, ids_.battingNormal),
                                           scale("Bat Size", ids_.batSize, Difficulty::LargestBat / SizeStep),
                                           scale("Pitch Speed", ids_.pitchSpeed, Difficulty::Real / PitchSpeedStep)});
        Layout fielding = group(
            "Fielding", {quickSet(ids_.fieldingEasy, ids_.fieldingNormal),
                         scale("Fielder Speed", ids_.fielderSpeed, Difficulty::FastestFielder / SizeStep),
                         scale("Glove size", ids_.gloveSize, Difficulty::LargestGlove / SizeStep),
                         row({label("Movement relation:"), radio(ids_.camera, "Camera"), radio(ids_.player, "Player")}),
                         row({checkBox(ids_.smartMove, "Smart Move"), checkBox(ids_.smartThrow, "Smart Throw")})});
        return column({row({std::move(batting).grow(), std::move(fielding).grow()}).even(),
                       button(SaveAsDefaultId, "Save As Default").align(Align::End)});
    }

private:
    void load() override
    {
        const Difficulty& aids = theRealism.difficulty(side_);
        showBatting(aids);
        showFielding(aids);
        // The movement choice is set here and not in showFielding, so Quick Set leaves it alone.
        page_.setChecked(aids.playerRelativeMove ? ids_.player : ids_.camera);
    }

    void showBatting(const Difficulty& aids) const
    {
        // The division drops any remainder, so a setting must be a multiple of its step to survive
        // load() and apply(): 250 would show as notch 2 and come back as 200.
        setPosition(ids_.batSize, aids.batSize / SizeStep);
        setPosition(ids_.pitchSpeed, aids.pitchSpeed / PitchSpeedStep);
    }

    void showFielding(const Difficulty& aids) const
    {
        setPosition(ids_.fielderSpeed, aids.fielderSpeed / SizeStep);
        setPosition(ids_.gloveSize, aids.gloveSize / SizeStep);
        page_.setChecked(ids_.smartMove, aids.smartMove);
        page_.setChecked(ids_.smartThrow, aids.smartThrow);
    }

    bool react(const msg::Command& command) override
    {
        // Each Quick Set button fills its own group only: the batting pair leaves the fielding
        // controls as they are, and the other way round.
        if (command.id == ids_.battingEasy)
            showBatting(Easy);
        else if (command.id == ids_.battingNormal)
            showBatting(Normal);
        else if (command.id == ids_.fieldingEasy)
            showFielding(Easy);
        else if (command.id == ids_.fieldingNormal)
            showFielding(Normal);
        else if (command.id == SaveAsDefaultId)
            theRealism.saveDifficulty(side_);
        // True lets handleMessage mark the page as changed.
        return true;
    }

    // Turns notches back into points with the steps that the show methods divide by. After the
    // batting group's Easy, pitch speed is at notch 5 and is stored as 50.
    void apply() override
    {
        theRealism.setBatSize(side_, position(ids_.batSize) * SizeStep);
        theRealism.setPitchSpeed(side_, position(ids_.pitchSpeed) * PitchSpeedStep);
        theRealism.setFielderSpeed(side_, position(ids_.fielderSpeed) * SizeStep);
        theRealism.setGloveSize(side_, position(ids_.gloveSize) * SizeStep);
        theRealism.setPlayerRelativeMove(side_, page_.isChecked(ids_.player));
        theRealism.setSmartMove(side_, page_.isChecked(ids_.smartMove));
        theRealism.setSmartThrow(side_, page_.isChecked(ids_.smartThrow));
    }

    Side side_;
    // Refers to a row of the constant table, which outlives the page.
    const ControlIds& ids_;
};

} // namespace

OptionsPagePtr makeDifficultyPage(Side side)
{
    return std::make_unique<DifficultyPage>(side);
}

} // namespace ballpark
