/*
 * Lays out one side's aids as sliders, check boxes and radio buttons, and moves them between those
 * controls and the Aids object that the dialog refers to. init() fills the controls from it and
 * apply() writes it back. The Easy and Normal buttons only move controls in between, so the stored
 * aids stay as they were until apply(). Without fielding ids, the fielding and movement parts are
 * neither laid out, filled nor read.
 */
#include "modules/quickplay/dialogs/DifficultyDlg.h"

namespace clubhouse {

using namespace platform;
using namespace platform::layout;

namespace {

/// A slider counts its steps from 1.
struct Scale {
    std::string_view name;
    std::string_view least;
    std::string_view most;
    int steps;
    int percentPerStep;

    Layout slider(int id) const
    {
        return row({label(name).width(90), label(least).width(44).textAlign(Align::End),
                    trackBar(id).range(1, steps).width(170).grow(), label(most).width(44)});
    }
    // Integer division drops a remainder: 250 at 100 percent a step is shown at position 2, and
    // percentOf() then gives 200. Whole multiples of percentPerStep come back unchanged.
    void show(Slider slider, int percent) const { slider.setPosition(percent / percentPerStep); }
    int percentOf(Slider slider) const { return slider.position() * percentPerStep; }
};

// As steps start at 1, bat size and glove size run from 100 to 500 percent, pitch speed from 10 to
// 100, and fielder speed from 100 to 300.
constexpr Scale BatSize = {"Bat Size", "Real", "Huge", 5, 100};
constexpr Scale PitchSpeed = {"Pitch Speed", "Slow", "Fast", 10, 10};
constexpr Scale FielderSpeed = {"Fielder Speed", "Real", "Fast", 3, 100};
constexpr Scale GloveSize = {"Glove size", "Real", "Huge", 5, 100};

Layout quickSets(int easy, int normal)
{
    return buttonRow({button(easy, "Easy"), button(normal, "Normal")});
}

} // namespace

Layout DifficultyDlg::content() const
{
    Layout batting = group("Batting", {BatSize.slider(batting_.batSize), PitchSpeed.slider(batting_.pitchSpeed),
                                       quickSets(batting_.easy, batting_.normal)});
    if (!fielding_)
        return batting;
    const FieldingIds& ids = *fielding_;
    return column({
        batting,
        group("Fielding",
              {FielderSpeed.slider(ids.fielderSpeed), GloveSize.slider(ids.gloveSize),
               row({checkBox(ids.smartMove, "Smart Move"), checkBox(ids.smartThrow, "Smart Throw")}).gap(16),
               quickSets(ids.easy, ids.normal)}),
        group("Movement Relative To", {row({radio(ids.camera, "Camera"), radio(ids.player, "Player")}).gap(16)}),
    });
}

void DifficultyDlg::init()
{
    show(aids_.batting);
    if (!fielding_)
        return;
    show(*fielding_, aids_.fielding);
    dialog().setChecked(aids_.movement == MovementRelation::Camera ? fielding_->camera : fielding_->player);
}

void DifficultyDlg::show(const BattingAids& aids) const
{
    BatSize.show(dialog().slider(batting_.batSize), aids.batSize);
    PitchSpeed.show(dialog().slider(batting_.pitchSpeed), aids.pitchSpeed);
}

void DifficultyDlg::show(const FieldingIds& ids, const FieldingAids& aids) const
{
    FielderSpeed.show(dialog().slider(ids.fielderSpeed), aids.fielderSpeed);
    GloveSize.show(dialog().slider(ids.gloveSize), aids.gloveSize);
    dialog().setChecked(ids.smartMove, aids.smartMove);
    dialog().setChecked(ids.smartThrow, aids.smartThrow);
}

void DifficultyDlg::changed(int id)
{
    // The batting buttons are compared first, and fielding_ is tested before its ids are read,
    // since it may be empty. Other controls need nothing here, because apply() reads them.
    if (id == batting_.easy || id == batting_.normal)
        show(id == batting_.easy ? EasyBatting : NormalBatting);
    else if (fielding_ && (id == fielding_->easy || id == fielding_->normal))
        show(*fielding_, id == fielding_->easy ? EasyFielding : NormalFielding);
}

void DifficultyDlg::apply()
{
    aids_.batting = {.batSize = BatSize.percentOf(dialog().slider(batting_.batSize)),
                     .pitchSpeed = PitchSpeed.percentOf(dialog().slider(batting_.pitchSpeed))};
    if (!fielding_)
        return;
    aids_.fielding = {.fielderSpeed = FielderSpeed.percentOf(dialog().slider(fielding_->fielderSpeed)),
                      .gloveSize = GloveSize.percentOf(dialog().slider(fielding_->gloveSize)),
                      .smartMove = dialog().isChecked(fielding_->smartMove),
                      .smartThrow = dialog().isChecked(fielding_->smartThrow)};
    // Only a checked Camera button gives Camera; any other state is stored as Player.
    aids_.movement = dialog().isChecked(fielding_->camera) ? MovementRelation::Camera : MovementRelation::Player;
}

} // namespace clubhouse
