/// What the views show of the park, the players and the ball. These settings are stored for later games.

#include "modules/KDSim/flow/options/OptionsPage.h"
#include "modules/KDSim/stadium/figures/Backdrop.h"
#include "modules/KDSim/stadium/figures/FigureObjects.h"
#include "modules/KDSim/stadium/park/DisplayOptions.h"
#include "modules/KDSim/stadium/park/StadiumList.h"
#include "modules/KDSim/stadium/park/StadiumModel.h"
#include "modules/KDSim/stadium/park/TopViewMap.h"
#include "modules/KDSim/state/RealismSettings.h"

namespace ballpark {

using namespace platform;
using namespace platform::layout;

namespace {

/// A check box for one bit of a set of options.
struct BitBox {
    // The id of the control, except in PlayerGraphicsPage::Labels, where it is an offset to add to
    // a group's id.
    int id;
    std::string_view text;
    // Handed as it is to the owner's getter and setter, so a table must go with the owner whose
    // bits it lists.
    unsigned bit;
};

using BitBoxes = std::span<const BitBox>;

// The boxes come in the order of the table, so rearranging a table rearranges the page.
std::vector<Layout> layoutOf(BitBoxes boxes)
{
    std::vector<Layout> items;
    for (const BitBox& box : boxes)
        items.push_back(checkBox(box.id, box.text));
    return items;
}

// The getter is passed as a member pointer so that DisplayOptions and TopViewMap can share this
// code. storeBits is its counterpart and should be given the same table.
template <class Owner>
void showBits(Dialog page, BitBoxes boxes, const Owner& owner, bool (Owner::*isOn)(unsigned) const)
{
    for (const BitBox& box : boxes)
        page.setChecked(box.id, (owner.*isOn)(box.bit));
}

template <class Owner>
void storeBits(Dialog page, BitBoxes boxes, Owner& owner, void (Owner::*set)(unsigned, bool))
{
    // Writes cleared boxes as well as checked ones, so that an option can be turned off. Bits that
    // are not in the table are not touched.
    for (const BitBox& box : boxes)
        (owner.*set)(box.bit, page.isChecked(box.id));
}

// Detail and textures can be changed whenever the page is open, but the park and its ground only
// while play allows it. That is decided once, in load(), and remembered as the enabled state of
// the stadium list.
class StadiumGraphicsPage : public OptionsPage {
public:
    std::string_view title() const override { return "Stadium Graphics"; }

    Layout layout() const override
    {
        // The rows run from most to least, while the stored detail counts upwards, so load() and
        // apply() both subtract from MaxDetail. Four rows fit a MaxDetail of 3: detail 3 is row 0,
        // "High", and detail 0 is row 3, "None".
        const std::vector<std::string> levels{"High", "Medium", "Low", "None"};
        return column({group("Ballpark",
                             {grid(2, {label("Stadium"), dropList(StadiumId).sorted().width(240), label("Ground Type"),
                                       dropList(GroundId).choices({"Default", "Turf", "Grass"})})
                                  .align(Align::Start)}),
                       row({group("Detail", {grid(2, {label("Level"), dropList(LevelId).choices(levels).grow(),
                                                      label("Crowd"), dropList(CrowdId).choices(levels)})})
                                .grow(),
                            group("Textures", layoutOf(Textures)).grow()})
                           .even()});
    }

private:
    // Ids without a number follow the one before: GroundId is 1052 and CrowdId 1060. The stadium
    // texture box has a name because the crowd list depends on it.
    enum ControlId { StadiumId = 1051, GroundId, LevelId = 1059, CrowdId, StadiumTextureId = 1062 };

    static constexpr BitBox Textures[] = {{1061, "Field Texture", DisplayOptions::FieldTexture},
                                          {StadiumTextureId, "Stadium Texture", DisplayOptions::StadiumTexture},
                                          {1064, "Sky Texture", DisplayOptions::SkyTexture},
                                          {1092, "Weather Texture", DisplayOptions::WeatherTexture}};

    void load() override
    {
        for (const StadiumEntry& stadium : theStadiumList.entries())
            page_.list(StadiumId).add(stadium.record.displayName);
        // The list is sorted, so a row says nothing about the place in theStadiumList, and the
        // stadium is found by its name.
        select(StadiumId, page_.list(StadiumId).find(theStadiumList.displayName()));
        select(GroundId, theRealism.fieldTypeChoice());
        select(LevelId, DisplayOptions::MaxDetail - theDisplayOptions.stadiumDetail());
        select(CrowdId, DisplayOptions::MaxDetail - theDisplayOptions.crowdDetail());
        showBits(page_, Textures, theDisplayOptions, &DisplayOptions::textureOn);

        // Both lists go together, because apply() asks only about the stadium list before it uses
        // the two.
        for (const int id : {StadiumId, GroundId})
            page_.setEnabled(id, mayChangePlay() && areConditionsFree());
        // Reads the box that showBits has just set, so it must come after that call.
        page_.setEnabled(CrowdId, page_.isChecked(StadiumTextureId));
    }

    bool react(const msg::Command& command) override
    {
        // Another stadium puts the ground list back to StadiumsOwnField, so a surface chosen for
        // the former park is not carried over by accident.
        if (command.id == StadiumId && command.notice == Notice::SelectionChanged)
            select(GroundId, StadiumsOwnField);
        // Done on any command, so it also catches a click on the stadium texture box, which is
        // what enables or disables the crowd list.
        page_.setEnabled(CrowdId, page_.isChecked(StadiumTextureId));
        return true;
    }

    void apply() override
    {
        theDisplayOptions.setStadiumDetail(DisplayOptions::MaxDetail - selection(LevelId));
        theDisplayOptions.setCrowdDetail(DisplayOptions::MaxDetail - selection(CrowdId));
        storeBits(page_, Textures, theDisplayOptions, &DisplayOptions::setTexture);
        // Saves what the lines above have just set, so new settings of this page belong before it.
        theDisplayOptions.saveStadiumPage();
        // A disabled list means that the park may not be changed now, though the rest of the page
        // has still been applied.
        if (page_.isEnabled(StadiumId))
            moveToChosenPark();
    }

    void moveToChosenPark() const
    {
        // The park and field in force are noted before anything is changed, for the comparison at
        // the end.
        const int stadium = theStadiumList.currentIndex();
        const FieldType field = theRealism.fieldType();
        theStadiumList.selectName(page_.list(StadiumId).selectedText());
        // Comes after the new stadium is selected and before the field type is set, so the user's
        // choice of ground has the last word.
        theRealism.readStadiumSurface();
        // The row is used as a FieldType, so the choices in layout() must keep the order of that
        // enum.
        theRealism.setFieldType(static_cast<FieldType>(selection(GroundId)));
        // Applying the page without a new park or field spares the loading of model and backdrop.
        if (theStadiumList.currentIndex() != stadium || theRealism.fieldType() != field) {
            theStadiumModel.load();
            theBackdrop.load();
        }
    }
};

// Shows two sets of options with different owners: the labels and numbers belong to
// theDisplayOptions, and the top view's boxes to theTopViewMap.
class PlayerGraphicsPage : public OptionsPage {
public:
    std::string_view title() const override { return "Player Graphics"; }

    Layout layout() const override
    {
        // Four cells make one row of the grid: the group's name and its three boxes. Another kind
        // of label would need a wider grid as well as free ids after each group's.
        std::vector<Layout> cells;
        for (const BitBox& players : Groups) {
            cells.push_back(label(players.text));
            for (const BitBox& kind : Labels)
                cells.push_back(checkBox(players.id + kind.id, kind.text));
        }
        return column({row({column({group("&Player Information", {grid(4, std::move(cells))}),
                                    group("&Numbers", {row(layoutOf(Numbers))}).grow()})
                                .grow(),
                            group("&Top View Display", layoutOf(TopView)).grow()})});
    }

private:
    /// A group's three boxes have its id and the two after it.
    static constexpr BitBox Groups[] = {
        {1070, "Batter", DisplayOptions::BatterGroup},       {1073, "Runners", DisplayOptions::RunnersGroup},
        {1076, "On Deck", DisplayOptions::OndeckGroup},      {1079, "Selected", DisplayOptions::SelectedGroup},
        {1082, "Battery", DisplayOptions::BatteryGroup},     {1085, "Infield", DisplayOptions::InfieldersGroup},
        {1088, "Outfield", DisplayOptions::OutfieldersGroup}};
    // The first number is an offset here. The "Position" box of the runners is 1073 + 2 = 1075,
    // just below the 1076 where the next group begins.
    static constexpr BitBox Labels[] = {{0, "Name", DisplayOptions::NameLabel},
                                        {1, "Number", DisplayOptions::NumberLabel},
                                        {2, "Position", DisplayOptions::PositionLabel}};
    // These two bits go through the same textureOn and setTexture as the stadium page's textures.
    // The pages do not disturb each other, because each stores only the bits in its own table.
    static constexpr BitBox Numbers[] = {{3092, "Batter", DisplayOptions::BPITexture},
                                         {3093, "Players", DisplayOptions::NumberTexture}};
    // The order is that of the boxes on the page, which is not the order of the ids.
    static constexpr BitBox TopView[] = {
        {3023, "Ball", TopViewMap::ShowBall},         {3024, "Catch Zone", TopViewMap::ShowCatchzone},
        {3026, "Selected", TopViewMap::ShowSelected}, {3027, "Battery", TopViewMap::ShowBattery},
        {3028, "Infield", TopViewMap::ShowInfield},   {3029, "Outfield", TopViewMap::ShowOutfield},
        {3025, "Batter", TopViewMap::ShowBatter},     {3031, "Runners", TopViewMap::ShowRunners},
        {3030, "On Deck", TopViewMap::ShowOndeck}};

    void load() override
    {
        for (const BitBox& players : Groups) {
            // playerLabels gives the labels of one group as a mask, from which each box takes its
            // own bit.
            for (const BitBox& kind : Labels)
                page_.setChecked(players.id + kind.id, (theDisplayOptions.playerLabels(players.bit) & kind.bit) != 0);
        }
        showBits(page_, Numbers, theDisplayOptions, &DisplayOptions::textureOn);
        showBits(page_, TopView, theTopViewMap, &TopViewMap::showOption);
    }

    void apply() override
    {
        for (const BitBox& players : Groups) {
            // The mask is built up from nothing and replaces the group's labels as a whole. With
            // "Name" and "Position" checked it is NameLabel | PositionLabel, and with no box
            // checked it is 0.
            unsigned labels = 0;
            for (const BitBox& kind : Labels)
                labels |= page_.isChecked(players.id + kind.id) ? kind.bit : 0;
            theDisplayOptions.setPlayerLabels(players.bit, labels);
        }
        storeBits(page_, Numbers, theDisplayOptions, &DisplayOptions::setTexture);
        storeBits(page_, TopView, theTopViewMap, &TopViewMap::setShowOption);
        // Comes last, so that the values just set are the ones saved.
        theDisplayOptions.savePlayerPage();
    }
};

// The trail length is held by the scroll bar. The field beside it is read-only and merely repeats
// the bar's number, so load() and scrolled() have to keep it in step.
class BallGraphicsPage : public OptionsPage {
public:
    std::string_view title() const override { return "Ball Graphics"; }

    Layout layout() const override
    {
        return column(
            {row({group("Pitch", layoutOf(PitchMarks)).grow(),
                  group("Pointer", {checkBox(PointerId, "IntelliPoint Cursor"),
                                    checkBox(PointerMagnifyId, "IntelliPoint Magnify")})
                      .grow()})
                 .even(),
             group("Ball in Play",
                   {row({checkBox(ProjectionId, "Ballpath Projection"), checkBox(MagnifyId, "Magnify Ball"),
                         checkBox(TrailId, "Ball Trail")}),
                    grid(2, {label("Ball Trail Length"),
                             row({numberBar(TrailBarId, 0, LongestTrail).align(Align::Center).grow(),
                                  edit(TrailLengthId).readOnly().noTabStop().width(50)})
                                 .grow(),
                             label("Catch Zone Type"),
                             dropList(CatchZoneId).choices({"None", "Floating", "Fixed"}).align(Align::Start)})})});
    }

private:
    // The ids without a number are 1159 for the bar, 1352 for the trail box and 3049 for the
    // magnify box. 3048 also occurs on DisplayWindowsPage, where it is a different control, so an
    // id means something only together with its page.
    enum ControlId {
        CatchZoneId = 1069,
        TrailLengthId = 1158,
        TrailBarId,
        MagnifyId = 1351,
        TrailId,
        ProjectionId = 3022,
        PointerId = 3048,
        PointerMagnifyId,
    };

    // The highest position that the bar can reach. numberBar allows for the width of the thumb
    // itself.
    static constexpr int LongestTrail = 256;
    static constexpr BitBox PitchMarks[] = {{1066, "Radar Gun", DisplayOptions::RadarGun},
                                            {1067, "Strike Zone Calls", DisplayOptions::StrikeZone},
                                            {1068, "Pitch Zone Indicator", DisplayOptions::PitchZone}};

    void load() override
    {
        const DisplayOptions& options = theDisplayOptions;
        showBits(page_, PitchMarks, options, &DisplayOptions::pitchInfoOn);
        page_.setChecked(ProjectionId, options.ballpathProjection());
        page_.setChecked(MagnifyId, options.ballMagnify());
        page_.setChecked(TrailId, options.ballTrail());
        setPosition(TrailBarId, options.ballTrailLength());
        // Reads the number back from the bar, which must be set first, so that the field shows
        // what the bar really holds.
        page_.setNumber(TrailLengthId, position(TrailBarId));
        // The mode is used as a row number, so the choices in layout() must stay in the order of
        // the modes: "None" is 0, "Floating" 1 and "Fixed" 2.
        select(CatchZoneId, options.catchZoneMode());
        page_.setChecked(PointerId, options.intelliPoint());
        page_.setChecked(PointerMagnifyId, options.intelliPointMagnify());
    }

    // Takes the position that came with the message. handleMessage marks the page as changed
    // afterwards, so that need not be done here.
    void scrolled(const msg::Scroll& scroll) override { page_.setNumber(TrailLengthId, scroll.position); }

    void apply() override
    {
        DisplayOptions& options = theDisplayOptions;
        storeBits(page_, PitchMarks, options, &DisplayOptions::setPitchInfo);
        options.setCatchZoneMode(selection(CatchZoneId));
        options.setBallpathProjection(page_.isChecked(ProjectionId));
        options.setBallMagnify(page_.isChecked(MagnifyId));
        options.setBallTrail(page_.isChecked(TrailId));
        // Taken from the bar and not from the text field, which is for display only.
        options.setBallTrailLength(position(TrailBarId));
        options.setIntelliPoint(page_.isChecked(PointerId));
        options.setIntelliPointMagnify(page_.isChecked(PointerMagnifyId));
        options.saveBallPage();
    }
};

} // namespace

// The page classes are local to this file, so other files get them only through these functions,
// as an OptionsPagePtr.
OptionsPagePtr makeStadiumGraphicsPage()
{
    return std::make_unique<StadiumGraphicsPage>();
}

OptionsPagePtr makePlayerGraphicsPage()
{
    return std::make_unique<PlayerGraphicsPage>();
}

OptionsPagePtr makeBallGraphicsPage()
{
    return std::make_unique<BallGraphicsPage>();
}

} // namespace ballpark
