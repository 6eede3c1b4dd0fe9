/*
 * Carries the chosen batter or pitcher and his list's filters over from one run of the model to
 * the next through the settings. The constructor restores them and the destructor stores them,
 * both by way of the SavedGroup for the view, so one path serves both lists. The choice is kept as
 * a place in the filtered list and not as a player, so the filters must be back before select() is
 * called.
 */
#include "modules/quickplay/models/ChosenPlayerMod.h"

namespace clubhouse {
namespace {

constexpr int Nobody = -1;
constexpr int LastPlace = 999;

struct SavedGroup {
    Setting current;
    Setting hand;
    Setting team;
    /// A batter's position, or a pitcher's role.
    Setting job;
    // Points at the FilterKey field that the job number belongs to. The field that the view does
    // not use is neither restored nor stored.
    int FilterKey::*jobFilter;
};

constexpr SavedGroup BatterGroup = {{"Batter", "current batter"},
                                    {"Batter", "batting hand"},
                                    {"Batter", "batter's team"},
                                    {"Batter", "batter's position"},
                                    &FilterKey::position};
constexpr SavedGroup PitcherGroup = {{"Pitcher", "current pitcher"},
                                     {"Pitcher", "pitching hand"},
                                     {"Pitcher", "pitcher's team"},
                                     {"Pitcher", "pitcher's role"},
                                     &FilterKey::role};

const SavedGroup& groupOf(PoolView view)
{
    return view == PoolView::Batters ? BatterGroup : PitcherGroup;
}

} // namespace

ChosenPlayerMod::ChosenPlayerMod(ModLibr& mods, PoolView view)
    : pool_(mods.get<PlayerPoolMod>()), settings_(mods.get<SettingsMod>()), view_(view)
{
    restore();
}

/// His place means nothing without the filters, so it is all or none.
void ChosenPlayerMod::restore()
{
    const SavedGroup& group = groupOf(view_);
    // A fresh FilterKey holds the wildcards, so this is 10 for batters and 4 for pitchers.
    const int allJobs = FilterKey{}.*group.jobFilter;
    const auto current = settings_.saved(group.current, Nobody, LastPlace);
    const auto hand = settings_.saved(group.hand, 1, FilterKey::AllHands);
    const auto job = settings_.saved(group.job, 1, allJobs);
    const auto team = settings_.saved(group.team, 0, FilterKey::AllTeams);
    // A team number may lie within the limits and still name no team in the pool. 63 is let
    // through, as it stands for all teams.
    if (!current || !hand || !job || !team || (*team != FilterKey::AllTeams && !pool_.teamAt(*team)))
        return;
    filters_.hand = *hand;
    filters_.*group.jobFilter = *job;
    filters_.team = *team;
    select(*current);
}

ChosenPlayerMod::~ChosenPlayerMod()
{
    const SavedGroup& group = groupOf(view_);
    const std::vector<const PoolEntry*> list = matches();
    const auto place = std::ranges::find(list, player_);
    // A man whom the filters have since dropped is not found and is stored as -1, which select()
    // turns back into nobody. The pool must still be alive here.
    settings_.store(group.current, place == list.end() ? Nobody : static_cast<int>(place - list.begin()));
    settings_.store(group.job, filters_.*group.jobFilter);
    settings_.store(group.hand, filters_.hand);
    settings_.store(group.team, filters_.team);
}

void ChosenPlayerMod::select(int place)
{
    const std::vector<const PoolEntry*> list = matches();
    player_ = place >= 0 && place < std::ssize(list) ? list[place] : nullptr;
}

} // namespace clubhouse
