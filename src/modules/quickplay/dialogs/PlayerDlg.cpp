/*
 * Runs the choice of a batter or a pitcher with one set of methods, driven by a constant
 * PlayerForm for each. A change of team or filter goes straight into the chosen player's model,
 * which then gives a new list of matches. listed_ and the list box are filled together, since each
 * line carries its place in listed_. apply() hands the selected place to the model and tells the
 * parent, while cancel() may put back the filters that init() saved.
 */
#include "modules/quickplay/dialogs/PlayerDlg.h"

#include "modules/quickplay/models/ChosenPlayerMod.h"

#include <fmt/format.h>

namespace clubhouse {

using namespace platform;
using namespace platform::layout;

/// All in which the batter's dialog and the pitcher's differ.
struct PlayerForm {
    struct Option {
        // Takes enumerators of different types and keeps them as int, so that one Option type
        // serves hands, positions and roles alike.
        constexpr Option(int control, std::string_view caption, auto filter, bool isEnabled = true)
            : id(control), text(caption), value(static_cast<int>(filter)), enabled(isEnabled)
        {
        }

        int id;
        std::string_view text;
        int value;
        bool enabled;
    };

    struct Filter {
        std::string_view title;
        // Points to the member of FilterKey that this group sets, which lets init() and changed()
        // loop over the groups without knowing what they filter.
        int FilterKey::*value;
        std::span<const Option> options;
    };

    struct Figure {
        int id;
        std::string_view heading;
        // A plain function pointer, so the lambdas in the tables must capture nothing.
        std::string (*text)(const PoolEntry&);
    };

    std::string_view title;
    std::string_view listTitle;
    int list;
    int teamBox;
    std::array<Filter, 2> filters;
    std::span<const Figure> figures;
    Command chosen;
};

namespace {

using enum league::FieldPosition;
using league::Hand;
using Man = const PoolEntry&;

// Places in the list count from 0, so -1 can't be mistaken for one.
constexpr int Nobody = -1;

constexpr PlayerForm::Option Hands[] = {
    {1033, "All", FilterKey::AllHands},
    {1034, "Left Handers", Hand::Left},
    {1035, "Right Handers", Hand::Right},
    {1036, "Switch", Hand::Switch},
};

constexpr PlayerForm::Option Positions[] = {
    {1041, "All Positions", FilterKey::AllPositions},
    {1045, "Pitcher", Pitcher},
    {1048, "Catcher", Catcher},
    {1042, "First Base", FirstBase},
    {1043, "Second Base", SecondBase},
    {1044, "Third Base", ThirdBase},
    {1049, "Short Stop", Shortstop},
    {1050, "Left Outfield", LeftField},
    {1051, "Center Outfielder", CenterField},
    {1052, "Right Outfielder", RightField},
};

// The false at the end makes filterGroup() show "Short Relievers" as a disabled button.
constexpr PlayerForm::Option Roles[] = {
    {1069, "All", FilterKey::AllRoles},
    {1070, "Starters", PitcherRole::Starter},
    {1071, "Long Relievers", PitcherRole::LongReliever},
    {1072, "Short Relievers", PitcherRole::ShortReliever, false},
};

constexpr PlayerForm::Figure BattingFigures[] = {
    {1058, "CH", [](Man man) { return std::to_string(man.ratings.contact); }},
    {1059, "PH", [](Man man) { return std::to_string(man.ratings.power); }},
    {1060, "SP", [](Man man) { return std::to_string(man.ratings.speed); }},
    {1061, "BA", [](Man man) { return formatAverage(man.battingAverage); }},
    {1062, "HR", [](Man man) { return std::to_string(man.homeRuns); }},
    {1063, "RBI", [](Man man) { return std::to_string(man.runsBattedIn); }},
};

// The earned run average is held in thousandths: 3250 is shown as 3.25.
constexpr PlayerForm::Figure PitchingFigures[] = {
    {1004, "AS", [](Man man) { return std::to_string(man.ratings.arm); }},
    {1005, "CO", [](Man man) { return std::to_string(man.ratings.control); }},
    {1006, "EN", [](Man man) { return std::to_string(man.ratings.endurance); }},
    {1012, "W-L", [](Man man) { return fmt::format("{}-{}", man.wins, man.losses); }},
    {1011, "ERA", [](Man man) { return fmt::format("{:.2f}", man.earnedRunAverage / 1000.0); }},
    {1010, "K", [](Man man) { return std::to_string(man.strikeouts); }},
};

constexpr PlayerForm BatterForm = {
    .title = "Select Batter",
    .listTitle = "Available Batters:",
    .list = 1031,
    .teamBox = 1038,
    .filters = {{{"Bats", &FilterKey::hand, Hands}, {"Position", &FilterKey::position, Positions}}},
    .figures = BattingFigures,
    .chosen = Command::BatterChosen,
};

// first(3) cuts the shared table before Switch, so a pitcher can be filtered by All, Left Handers
// or Right Handers. The order of the entries in Hands therefore matters here.
constexpr PlayerForm PitcherForm = {
    .title = "Select Pitcher",
    .listTitle = "Available Pitchers:",
    .list = 1065,
    .teamBox = 1073,
    .filters = {{{"Throws", &FilterKey::hand, std::span(Hands).first(3)}, {"Role", &FilterKey::role, Roles}}},
    .figures = PitchingFigures,
    .chosen = Command::PitcherChosen,
};

Layout filterGroup(const PlayerForm::Filter& filter)
{
    std::vector<Layout> buttons;
    for (const PlayerForm::Option& option : filter.options)
        buttons.push_back(option.enabled ? radio(option.id, option.text) : radio(option.id, option.text).disabled());
    return group(filter.title, {grid(2, std::move(buttons)).even().width(270)});
}

Layout figureTable(std::span<const PlayerForm::Figure> figures)
{
    std::vector<Layout> cells;
    for (const PlayerForm::Figure& figure : figures)
        cells.push_back(column({label(figure.heading).bold().textAlign(Align::Center),
                                label(figure.id).boxed().textAlign(Align::Center).width(64)})
                            .gap(2)
                            .grow());
    return row(std::move(cells)).even();
}

} // namespace

std::string formatAverage(int thousandths)
{
    // 300 is formatted as "0.300" and loses its leading zero, and 0 becomes ".000". 1000 gives
    // "1.000", which starts with no zero and stays whole.
    const std::string text = fmt::format("{:.3f}", thousandths / 1000.0);
    return text.starts_with('0') ? text.substr(1) : text;
}

PlayerDlg::PlayerDlg(ModLibr& mods, Window parent, ChosenPlayerMod& choice, const PlayerForm& form)
    : BaseDlg(mods, parent, form.title), choice_(choice), form_(form)
{
}

BatterDlg::BatterDlg(ModLibr& mods, Window parent) : PlayerDlg(mods, parent, mods.get<BatterMod>(), BatterForm) {}

PitcherDlg::PitcherDlg(ModLibr& mods, Window parent) : PlayerDlg(mods, parent, mods.get<PitcherMod>(), PitcherForm) {}

Layout PlayerDlg::content() const
{
    return column({
        row({
                column({label(form_.listTitle), listBox(form_.list).sorted().lines(12).width(210).grow()}),
                column({label("Team:"), dropList(form_.teamBox).sorted(), filterGroup(form_.filters[0]),
                        filterGroup(form_.filters[1])}),
            })
            .gap(12),
        figureTable(form_.figures),
    });
}

void PlayerDlg::init()
{
    // Copied before changed() can write to the model's filters, so that cancel() has the old ones
    // to restore.
    opened_ = choice_.filters();
    const PlayerPoolMod& pool = mods().get<PlayerPoolMod>();
    const List teams = dialog().list(form_.teamBox);
    // The box is sorted, so a line's position says nothing about the team's index in the pool. The
    // index therefore goes in with the name as the line's data, and AllTeams is added the same
    // way.
    for (int team = 0; team < pool.teamCount(); ++team)
        teams.add(pool.teamName(team), team);
    teams.add(pool.teamName(FilterKey::AllTeams), FilterKey::AllTeams);
    select(form_.teamBox, choice_.filters().team);

    for (const PlayerForm::Filter& filter : form_.filters)
        for (const PlayerForm::Option& option : filter.options)
            dialog().setChecked(option.id, choice_.filters().*filter.value == option.value);

    // This has to come before the selection, because it fills listed_, in which the chosen man's
    // place is looked up.
    fillList();
    select(form_.list, std::ranges::find(listed_, choice_.player()) - listed_.begin());
    showLine();
}

void PlayerDlg::changed(int id)
{
    // A click in the list changes only the figures shown. Anything else is taken as a change of
    // filter: the team is read again, and if the id belongs to a radio button, its value is stored
    // through the group's member pointer. The list must then be rebuilt from the new filters.
    if (id != form_.list) {
        choice_.filters().team = selected(form_.teamBox, FilterKey::AllTeams);
        for (const PlayerForm::Filter& filter : form_.filters)
            for (const PlayerForm::Option& option : filter.options)
                if (option.id == id)
                    choice_.filters().*filter.value = option.value;
        fillList();
    }
    showLine();
}

void PlayerDlg::fillList()
{
    // The box is sorted, so each line carries its place in listed_ as data. Both must be renewed
    // together, or showLine() would use an old place to read a different man, or read past the
    // end.
    listed_ = choice_.matches();
    const List list = dialog().list(form_.list);
    list.clear();
    for (int place = 0; place < std::ssize(listed_); ++place)
        list.add(listed_[place]->name, place);
}

void PlayerDlg::showLine() const
{
    // With nothing selected the figures are blanked, and listed_ is not indexed with -1.
    const int place = selected(form_.list, Nobody);
    for (const PlayerForm::Figure& figure : form_.figures)
        dialog().setText(figure.id, place == Nobody ? std::string() : figure.text(*listed_[place]));
}

void PlayerDlg::apply()
{
    // The model is given the place, or Nobody, before the command goes out, so the parent's
    // handler finds the new choice in it.
    choice_.select(selected(form_.list, Nobody));
    send(parent(), form_.chosen);
}

/// His place in his list is what is kept for next time.
void PlayerDlg::cancel()
{
    // The filters in the model are those of the last change, not those at opening. If a
    // left-hander is chosen and the filter was moved to Right Handers, he is not among the
    // matches, and the saved filters come back. If he still matches, or nobody is chosen, the new
    // filters stay.
    const std::vector<const PoolEntry*> listed = choice_.matches();
    if (choice_.player() && std::ranges::find(listed, choice_.player()) == listed.end())
        choice_.filters() = opened_;
}

} // namespace clubhouse
