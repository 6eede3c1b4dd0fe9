/// The weather of an exhibition game.

#include "modules/KDSim/flow/options/OptionsPage.h"
#include "modules/KDSim/stadium/figures/Backdrop.h"
#include "modules/KDSim/stadium/figures/FigureObjects.h"
#include "modules/KDSim/stadium/park/ParkObjects.h"
#include "modules/KDSim/stadium/park/SkyBackdrop.h"
#include "modules/KDSim/state/RealismSettings.h"

namespace ballpark {

using namespace platform;
using namespace platform::layout;

namespace {

/// Each number's arrows have the id after its own.
enum ControlId { TemperatureId = 1053, SkyId = 1055, WindSpeedId = 1056, WindDirectionId = 1058 };

/// In degrees Fahrenheit and miles an hour.
constexpr int Coldest = 35;
// With the three characters that numberField allows, this highest value can just be typed.
constexpr int Hottest = 105;
constexpr int StrongestWind = 40;

// The box and its arrows are tied only by their ids, id and id + 1, which showNumber, takeNumber
// and scrolled rely on.
Layout numberField(int id, int least, int most)
{
    return row({edit(id).limit(3).width(50), numberBar(id + 1, least, most).vertical().reversed()}).gap(0);
}

// The arrows hold the number that counts, and the box beside them is text that may be out of range
// until takeNumber passes it through the arrows.
class GameWeatherPage : public OptionsPage {
public:
    std::string_view title() const override { return "Weather"; }

    Layout layout() const override
    {
        return column({group(
            "&Weather",
            {grid(2,
                  {label("Temperat&ure"), numberField(TemperatureId, Coldest, Hottest), label("Sk&y Condition"),
                   dropList(SkyId).choices({"Clear", "Partly Cloudy", "Cloudy", "Rain Possible", "Rainout Possible"}),
                   label("Wind Sp&eed"), numberField(WindSpeedId, 0, StrongestWind), label("Wind &Direction"),
                   dropList(WindDirectionId).choices({std::begin(WindDirectionNames), std::end(WindDirectionNames)})})
                 .align(Align::Start)})});
    }

private:
    void load() override
    {
        showNumber(TemperatureId, theRealism.temperature());
        // Sky and wind direction are stored as the row in their lists, so reordering the choices
        // would change what a stored setting means.
        select(SkyId, theRealism.sky());
        showNumber(WindSpeedId, theRealism.windSpeed());
        select(WindDirectionId, theRealism.windDirection());
        // The loop counts on the ids being consecutive from 1053 to 1058, arrows included. A
        // control with an id outside that run would not be greyed.
        for (int id = TemperatureId; id <= WindDirectionId; ++id)
            page_.setEnabled(id, areConditionsFree());
    }

    /// The arrows hold it to its range.
    void showNumber(int id, int number) const
    {
        // The arrows are set first and then read back, so 120 degrees is shown as 105.
        setPosition(id + 1, number);
        page_.setNumber(id, position(id + 1));
    }

    int takeNumber(int id) const
    {
        // An empty or unreadable box counts as 0, which becomes 35 for the temperature and stays 0
        // for the wind.
        showNumber(id, page_.number(id).value_or(0));
        return position(id + 1);
    }

    bool react(const msg::Command& command) override
    {
        // The box is corrected when it is left and not while it is typed in, or the 7 of 72 would
        // at once become 35.
        if (command.notice == Notice::FocusLost && (command.id == TemperatureId || command.id == WindSpeedId))
            takeNumber(command.id);
        return true;
    }

    // The box is one below its arrows: 1054 writes to 1053, and 1057 to 1056.
    void scrolled(const msg::Scroll& scroll) override { page_.setNumber(scroll.id - 1, scroll.position); }

    void apply() override
    {
        if (!areConditionsFree())
            return;
        // The numbers are taken again here, since a box that still has the focus has not been
        // corrected yet.
        theRealism.setTemperature(takeNumber(TemperatureId));
        theRealism.setWindSpeed(takeNumber(WindSpeedId));
        theRealism.setWindDirection(selection(WindDirectionId));
        // The backdrops are loaded again only for a sky that has changed, and after it has been
        // set.
        if (selection(SkyId) != theRealism.sky()) {
            theRealism.setSky(selection(SkyId));
            theSkyBackdrop.load();
            theBackdrop.load();
        }
    }
};

} // namespace

OptionsPagePtr makeWeatherPage()
{
    return std::make_unique<GameWeatherPage>();
}

} // namespace ballpark
