/*
 * Keeps a snapshot of one pitch and paints it, along with the players' names and numbers, into
 * bitmaps lent through attach. capturePitch copies what it needs out of theDefence, while the
 * players are read afresh at each redraw, so a change of player shows up once markChanged has been
 * called. Two flags carry the state: isChanged_ asks draw to repaint, and isDrawn_ tells the
 * caller of takeDrawn that the bitmap has new contents. StatusPanel::draw paints the background
 * first and then calls the derived panel's drawContents, which draws on top of it.
 */
#include "modules/KDSim/pitchbat/panels/Panels.h"

#include "engine/Graphics/BitmapFont.h"
#include "engine/Graphics/VmGraph.h"
#include "engine/Utility/Reporter.h"
#include "engine/Utility/memory/MemBuf.h"
#include "modules/KDSim/pitchbat/Bpi.h"
#include "modules/KDSim/pitchbat/batting/Offence.h"
#include "modules/KDSim/pitchbat/fielding/Defence.h"
#include "modules/KDSim/records/RecordsObjects.h"
#include "modules/KDSim/records/Scoreboard.h"
#include "modules/KDSim/records/roster/PlayerLines.h"
#include "modules/KDSim/records/roster/TeamRoster.h"
#include "modules/KDSim/stadium/figures/DBMFile.h"
#include "modules/KDSim/stadium/figures/DrawTextBox.h"
#include "modules/KDSim/stadium/figures/FigureObjects.h"
#include "modules/KDSim/stadium/figures/SpriteRemaps.h"
#include "modules/KDSim/stadium/park/DisplayOptions.h"
#include "modules/KDSim/stadium/park/ParkObjects.h"
#include "modules/KDSim/state/Game.h"

#include <utility>

namespace ballpark {

InfoPanel theInfoPanel;
PitchPanel thePitchPanel;

namespace {

constexpr int InfoImage = 0;
constexpr int PitchImage = 2;
constexpr int White = 16;
constexpr int LightGrey = 19;
constexpr int Black = 31;

/// The rows and columns of the Info panel's picture. A number is centred on its column.
constexpr int HeadingRow = 2;
constexpr int PitcherRow = 21;
constexpr int BatterRow = 59;
constexpr int RunnerRowHeight = 19;
constexpr int PositionColumn = 17;
constexpr int ContactColumn = 220;
constexpr int PowerColumn = 242;
constexpr int BatterNumberColumn = 264;
constexpr int RunnerNumberColumn = 482;
constexpr int FirstPitchColumn = 198;
constexpr int PitchColumnWidth = 22;
constexpr int PitchMarkWidth = 20;
constexpr int PitchMarkHeight = 15;

// Here x is the left edge of the text, unlike the number columns, which give its middle.
struct NameColumn {
    int x;
    int width;
};

constexpr NameColumn PitcherName{9, 172};
constexpr NameColumn BatterName{31, 173};
constexpr NameColumn RunnerName{307, 159};

void printName(const SpritePerson& figure, NameColumn column, int y)
{
    if (figure.entry().isPresent())
        DrawTextBox(theBpi.font(), fullName(figure.entry()),
                    {.x = column.x, .y = y, .width = column.width, .shadowColour = Black});
}

// Takes the box by value and fills in its x, so callers leave that out. A text 30 pixels wide on
// column 220 starts at 220 - 15 = 205.
void printCentred(std::string_view text, int x, TextBox box)
{
    box.x = x - theBpi.font().textWidth(text) / 2;
    DrawTextBox(theBpi.font(), text, box);
}

void printNumber(int number, int x, int y)
{
    printCentred(std::to_string(number), x, {.y = y, .shadowColour = Black});
}

// The position and the skills come from the batting roster, but the name and the uniform number
// come from the figure at the plate, so both must stand for the same man when the panel is
// redrawn.
void drawBatter()
{
    const RosterEntry& batter = battingRoster().batter();
    printCentred(batter.status.positionName(), PositionColumn, {.y = BatterRow, .shadowColour = Black});
    printName(theOffence.batter(), BatterName, BatterRow);
    printNumber(batter.skills.at(Skill::Contact), ContactColumn, BatterRow);
    printNumber(batter.skills.at(Skill::Power), PowerColumn, BatterRow);
    printNumber(theOffence.batter().entry().player.uniformNumber, BatterNumberColumn, BatterRow);
}

void drawRunners()
{
    for (const Base base : {FirstBase, SecondBase, ThirdBase}) {
        if (const SpritePerson* runner = theOffence.runnerOn(base)) {
            // The numeric value of the base picks the row, counted down from the pitcher's row, so
            // the layout depends on the order of the Base values.
            printName(*runner, RunnerName, PitcherRow + base * RunnerRowHeight);
            printNumber(runner->entry().player.uniformNumber, RunnerNumberColumn, PitcherRow + base * RunnerRowHeight);
        }
    }
}

void drawPitcher()
{
    // Indexed by the pitch type held in a slot, so the order must match the PitchType values.
    constexpr std::string_view Codes[] = {"FB", "CB", "CU", "SL", "SC", "KB", "SI", ""};
    const Pitcher& pitcher = theDefence.pitcher();
    printName(pitcher, PitcherName, PitcherRow);
    for (int slot = 0; slot < pitcher.pitchCount(); ++slot) {
        const int x = FirstPitchColumn + slot * PitchColumnWidth;
        printNumber(pitcher.pitchRatingOf(slot), x, PitcherRow);
        printCentred(Codes[pitcher.repertoire(slot)], x,
                     {.y = HeadingRow, .colour = Black, .shadowColour = LightGrey, .shadowOffset = 0});
    }
}

// Works from the units leftward, taking the last digit and then dividing by ten. For 95 it draws
// the 5 at x 124 and the 9 at x 103, then stops because nothing is left, so there are no leading
// zeros. A speed of zero or less draws nothing. The picture for a digit sits one place after its
// value in the array.
void drawRadarGun(int mph)
{
    constexpr int Digits = 3;
    constexpr int DigitWidth = 21;
    constexpr Vec2 Units{124, 36};
    for (int place = 0; place < Digits && mph > 0; ++place, mph /= 10)
        theGame.pictures().array(DigitPictures).image(mph % 10 + 1).draw(Units.x - DigitWidth * place, Units.y);
}

/// A cell of the strike zone is a little under three pixels.
int zonePixels(int cells)
{
    // Takes one pixel off for every three cells or so: 1 cell gives 3 pixels, 2 give 5, 3 give 8
    // and 12 give 36 - 4 = 32.
    return 3 * cells - (cells + 1) / 3;
}

void drawAimMark(Vec2 aim)
{
    constexpr int Centre = 40;
    constexpr int Reach = 32;
    constexpr int MarkSide = 5;
    // The clamp holds an aim far outside the zone at the edge of the picture: 20 cells would be 53
    // pixels, but the mark stops at 32, which puts x at 72. Height is subtracted because screen
    // rows count downward.
    const int x = Centre + ClampInt(zonePixels(aim.x), -Reach, Reach);
    const int y = Centre - ClampInt(zonePixels(aim.y), -Reach, Reach);
    VmGraph::lineColour = White;
    VmGraph::fillOn = true;
    VmGraph::drawRect(x - MarkSide / 2, y - MarkSide / 2, MarkSide, MarkSide);
}

} // namespace

// Setting isChanged_ forces a full paint, since a new bitmap holds nothing of the old one, and
// isDrawn_ is cleared first so that it reports this paint alone. The panel keeps the pointer
// without owning the memory, so the bits must stay valid until attach is called again with others
// or with null.
void StatusPanel::attach(std::uint8_t* bits, int width, int height, int rowPitch)
{
    bitmap_ = {bits, width, height, rowPitch};
    isChanged_ = true;
    isDrawn_ = false;
    draw();
}

void StatusPanel::imageSize(int& width, int& height) const
{
    width = picture().width();
    height = picture().height();
}

DBMImage& StatusPanel::picture() const
{
    return theGame.pictures().array(PanelPictures).image(image_);
}

// The flight must have been started with this pitch, because getPitchInfo reads the path given to
// it. Speed is turned from feet a second into miles an hour with the fraction dropped: 139 * 3600
// / 5280 gives 94.
void StatusPanel::capturePitch()
{
    constexpr int FeetPerMile = 5280;
    constexpr int SecondsPerHour = 3600;
    const Pitcher& pitcher = theDefence.pitcher();
    pitch_ = theDefence.flight().getPitchInfo();
    mph_ = wrap16(pitch_.speed * SecondsPerHour / FeetPerMile);
    aimOffset_ = pitcher.aimOffset();
    // Runs from the last slot to the first without stopping, so the lowest matching slot wins.
    // With no match, slot_ keeps its earlier value.
    for (int slot = pitcher.pitchCount() - 1; slot >= 0; --slot) {
        if (pitcher.repertoire(slot) == pitcher.chosenPitch())
            slot_ = wrap16(slot);
    }
    isCaptured_ = isChanged_ = true;
}

// The old numbers stay in place; drawContents ignores them while isCaptured_ is false.
void StatusPanel::clearPitch()
{
    isCaptured_ = false;
    isChanged_ = true;
}

void StatusPanel::draw()
{
    // The bitmap is tested first, so that without a window the change flag is not used up and the
    // repaint stays pending.
    if (!bitmap_.bits || !std::exchange(isChanged_, false))
        return;
    const VmGraph::SurfaceScope onThePanel(bitmap_.bits, bitmap_.width, bitmap_.height, bitmap_.rowPitch);
    // Set on every repaint, with null in the top half, so that the team colours swapped for one
    // half do not carry over into the next.
    picture().setRemap(theScoreboard.isBottomHalf() ? &theRemaps.remapTeamSwap : nullptr);
    picture().draw(0, 0);
    drawContents();
    isDrawn_ = true;
}

bool StatusPanel::takeDrawn()
{
    return std::exchange(isDrawn_, false);
}

// The order, the widths and the padding make up the saved layout, so a change to one of them
// changes the format. The bitmap and the two drawing flags are left out, as they belong to the
// running window.
void StatusPanel::transfer(Transfer& io)
{
    io.padding(2)(mph_, pitch_.release, pitch_.target);
    io.as<std::int16_t>(pitch_.speed, pitch_.step, pitch_.breakScale, pitch_.arcHeight).padding(2)(pitch_.isInZone);
    io(aimOffset_, slot_, isCaptured_);
}

void StatusPanel::save(MemBuf& buffer) const
{
    if (!buffer.put(*this))
        AssertionFailed("Status too big for save");
}

void StatusPanel::load(MemBuf& buffer)
{
    if (!buffer.get(*this))
        AssertionFailed("Status too big for load");
    // The change flag is not part of the saved data, so without this the panel would go on showing
    // what it had before the load.
    markChanged();
}

InfoPanel::InfoPanel() : StatusPanel(InfoImage) {}

void InfoPanel::drawContents() const
{
    drawBatter();
    drawRunners();
    drawPitcher();
    if (isCaptured_) {
        VmGraph::lineColour = White;
        VmGraph::fillOn = false;
        // Frames the heading of the pitch thrown. Slot 1 starts at 198 - 11 + 22 = 209, and a
        // width of 20 leaves two pixels before the next slot's frame. Filling is off so that the
        // code inside stays readable.
        VmGraph::drawRect(FirstPitchColumn - PitchColumnWidth / 2 + slot_ * PitchColumnWidth, HeadingRow,
                          PitchMarkWidth, PitchMarkHeight);
    }
}

PitchPanel::PitchPanel() : StatusPanel(PitchImage) {}

void PitchPanel::drawContents() const
{
    if (isCaptured_ && theDisplayOptions.pitchInfoOn(DisplayOptions::RadarGun))
        drawRadarGun(mph_);
    if (isCaptured_ && theDisplayOptions.pitchInfoOn(DisplayOptions::StrikeZone))
        drawAimMark(aimOffset_);
}

} // namespace ballpark
