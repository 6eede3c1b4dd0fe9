/*
 * Edits the city, the way the weather is chosen, and the weather itself. Tables tie the controls
 * to members of WeatherSettings through member pointers, and init() and apply() walk the same
 * tables in opposite directions. The checked mode button decides which controls are enabled, and
 * changed() brings that up to date. Nothing is stored until apply(), which then sends
 * WeatherChanged.
 */
#include "modules/quickplay/dialogs/WeatherPage.h"

namespace clubhouse {

using namespace platform;
using namespace platform::layout;

namespace {

enum {
    SkiesBox = 1001,
    WindDirectionBox,
    CityBox,
    MonthIsSetButton = 1005,
    ComputerPicksButton,
    AllIsSetButton,
    MonthBox,
    TemperatureField = 1014,
    WindSpeedField,
    TemperatureBar,
    WindSpeedBar,
};

// The index of a text is the value stored in the settings: April is 0 and October 6. Reordering
// any of these three arrays changes the meaning of stored values.
constexpr std::string_view Months[] = {"April", "May", "June", "July", "August", "September", "October"};
constexpr std::string_view Skies[] = {"Clear", "Partly Cloudy", "Cloudy", "Rain Possible"};
constexpr std::string_view WindDirections[] = {"In From Center", "In From Left", "Left to Right", "Out to Right",
                                               "Out to Center",  "Out to Left",  "Right to Left", "In From Right"};

// CityBox has no texts here because init() fills it from the climate data; it is in the table so
// that its selection is set and stored like the others.
constexpr struct {
    int id;
    int WeatherSettings::*value;
    std::span<const std::string_view> texts;
} Boxes[] = {
    {CityBox, &WeatherSettings::city, {}},
    {MonthBox, &WeatherSettings::month, Months},
    {SkiesBox, &WeatherSettings::skies, Skies},
    {WindDirectionBox, &WeatherSettings::windDirection, WindDirections},
};

constexpr struct Gauge {
    int field;
    int bar;
    int WeatherSettings::*value;
    int least;
    int most;
} Temperature = {TemperatureField, TemperatureBar, &WeatherSettings::temperature, Coldest, Hottest},
  WindSpeed = {WindSpeedField, WindSpeedBar, &WeatherSettings::windSpeed, 0, StrongestWind};

constexpr struct {
    int button;
    WeatherSettings::Mode mode;
} Modes[] = {
    {ComputerPicksButton, WeatherSettings::ComputerPicks},
    {MonthIsSetButton, WeatherSettings::MonthIsSet},
    {AllIsSetButton, WeatherSettings::AllIsSet},
};

Layout gaugeLayout(const Gauge& gauge)
{
    // A scroll bar's highest position is its maximum less the page size plus 1, so the range is
    // stretched to let the thumb reach gauge.most. For a most of 30, the range ends at 39, and 39
    // - 10 + 1 gives 30 again.
    constexpr int Page = 10;
    return row({label(gauge.field).boxed().textAlign(Align::Center).width(40),
                scrollBar(gauge.bar).range(gauge.least, gauge.most + Page - 1, Page).width(120).align(Align::Center)});
}

Layout indented(Layout content)
{
    return row({space(16), std::move(content)});
}

} // namespace

Layout WeatherPage::content() const
{
    return column({
                      row({label("Nearest City:"), dropList(CityBox).sorted().width(180)}),
                      radio(ComputerPicksButton,
                            "Allow the computer to pick the month and specific weather for the game."),
                      radio(MonthIsSetButton,
                            "Pick the month and allow the computer to pick the specific weather for the game."),
                      indented(row({label("Month:"), dropList(MonthBox).width(130)})),
                      radio(AllIsSetButton, "Set specific weather condtions:"),
                      indented(
                          grid(4, {label("Temperature:"), gaugeLayout(Temperature), label("Skies:"),
                                   dropList(SkiesBox).sorted().width(130), label("Wind Speed:"), gaugeLayout(WindSpeed),
                                   label("Wind Direction:"), dropList(WindDirectionBox).sorted().width(130)})
                              .gap(10)),
                  })
        .gap(12)
        .radioSet();
}

void WeatherPage::init()
{
    const WeatherSettings& settings = weather_.settings();
    const std::vector<league::CityClimate>& cities = weather_.climate().cities;
    // The cities must be in their box before the loop below selects the stored one. As the box is
    // sorted, each line carries its index in the climate data.
    for (ItemData city = 0; city < std::ssize(cities); ++city)
        dialog().list(CityBox).add(cities[city].name, city);
    for (const auto& [id, value, texts] : Boxes) {
        for (ItemData item = 0; item < std::ssize(texts); ++item)
            dialog().list(id).add(texts[item], item);
        select(id, settings.*value);
    }
    for (const Gauge& gauge : {Temperature, WindSpeed})
        dialog().slider(gauge.bar).setPosition(settings.*gauge.value);
    for (const auto& [button, mode] : Modes)
        dialog().setChecked(button, settings.mode == mode);
    // These two read the bars and the mode buttons, so both must already be set.
    showNumbers();
    enableByMode();
}

int WeatherPage::checkedMode() const
{
    for (const auto& [button, mode] : Modes)
        if (dialog().isChecked(button))
            return mode;
    // Reached only when no mode button is checked.
    return WeatherSettings::ComputerPicks;
}

// The month can be picked only in MonthIsSet, and the six detailed controls only in AllIsSet. In
// ComputerPicks all of these are disabled, but the city stays open in every mode.
void WeatherPage::enableByMode() const
{
    dialog().setEnabled(MonthBox, checkedMode() == WeatherSettings::MonthIsSet);
    for (const int id : {TemperatureField, TemperatureBar, SkiesBox, WindSpeedField, WindSpeedBar, WindDirectionBox})
        dialog().setEnabled(id, checkedMode() == WeatherSettings::AllIsSet);
}

void WeatherPage::showNumbers() const
{
    for (const Gauge& gauge : {Temperature, WindSpeed})
        dialog().setNumber(gauge.field, dialog().slider(gauge.bar).position());
}

// The id is ignored: enabling depends only on the checked mode, so it can be worked out again
// after any change.
void WeatherPage::changed(int)
{
    enableByMode();
    dialog().markChanged();
}

// Either bar may have moved, so both numbers are refreshed from their positions.
void WeatherPage::scrolled(const msg::Scroll&)
{
    showNumbers();
    dialog().markChanged();
}

void WeatherPage::apply()
{
    WeatherSettings& settings = weather_.settings();
    settings.mode = checkedMode();
    // Disabled controls are stored too, so a month or temperature set earlier is kept while the
    // computer picks. A box without a selection leaves its setting as it was.
    for (const auto& box : Boxes)
        settings.*box.value = selected(box.id, settings.*box.value);
    for (const Gauge& gauge : {Temperature, WindSpeed})
        settings.*gauge.value = dialog().slider(gauge.bar).position();
    send(parent(), Command::WeatherChanged);
}

} // namespace clubhouse
