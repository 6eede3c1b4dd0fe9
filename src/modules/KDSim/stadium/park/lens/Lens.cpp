/*
 * Turns the live camera settings into one view per update. update() finds the aim of the chosen
 * target, has view_ place the eye as the kind of camera requires, hands the result to camera_
 * through applyView(), and for some kinds shifts the picture to steady it. While the camera editor
 * is off, a cut is a countdown that ends in a single update with CutNow set. The settings come
 * from the game's defaults and then from a file; settings_.live is the working copy, which presets
 * are stored from and applied to.
 */
#include "modules/KDSim/stadium/park/lens/Lens.h"

#include "engine/Polyvane/PvView.h"
#include "engine/Utility/Reporter.h"
#include "engine/Utility/files/File.h"
#include "engine/Utility/memory/MemBuf.h"
#include "libraries/Prefstore/Prefstore.h"
#include "modules/KDSim/stadium/park/StadiumList.h"
#include "modules/KDSim/stadium/park/StadiumModel.h"

namespace ballpark {

Lens theLens;

namespace {

constexpr std::string_view Section = "Play";
constexpr std::string_view AdvancedKey = "AdvancedLENS";

// Stands in when no scene is watched, so that the other methods need no null check. Since it is
// never running, an edited camera cuts at every update while this is in use.
class EmptyPark : public LiveScene {
    bool isRunning() const override { return false; }
    bool isReplaying() const override { return false; }
    MaybePerson fielder(FielderSlot) const override { return {}; }
    MaybePerson batter() const override { return {}; }
    MaybePerson onDeck() const override { return {}; }
    MaybePerson nthRunner(int) const override { return {}; }
    SeenBall ball() const override { return {}; }
    MaybePerson ballHolder() const override { return {}; }
    MaybePerson selectedFielder() const override { return {}; }
    MaybePerson chasingFielder() const override { return {}; }
    std::optional<Vec2> chaserCatchPoint() const override { return {}; }
};

constexpr bool isPresetSlot(int slot)
{
    return slot >= 0 && slot < LensSettings::PresetCount;
}

/// A file of another version is passed over; a damaged one is reported.
bool readSettings(AFile& file, LensSettings& settings)
{
    // A failed read goes on as empty bytes, for settings.read() to judge.
    const auto result = settings.read(file.readRest().value_or(platform::Bytes()));
    if (result == LensSettings::ReadResult::Damaged)
        AssertionFailed();
    return result == LensSettings::ReadResult::Read;
}

// Empty when the file can't be opened or isn't read as settings. The callers then leave the
// settings they have alone.
std::optional<LensSettings> defaultSettings()
{
    VolFile file;
    LensSettings settings;
    return file.open(LensFileName) && readSettings(file, settings) ? std::optional(settings) : std::nullopt;
}

} // namespace

const LiveScene& Lens::scene() const
{
    static const EmptyPark nobody;
    return scene_ ? *scene_ : nobody;
}

void Lens::init()
{
    load();
    advanced_ = prefstore::readInteger(Section, AdvancedKey, 1) != 0;
}

// Committed at once: this choice lives in the preferences and is no part of the settings that
// saveConfig() writes.
void Lens::setAdvanced(bool advanced)
{
    advanced_ = advanced;
    prefstore::writeInteger(Section, AdvancedKey, advanced);
    prefstore::commit();
}

void Lens::switchOn()
{
    Switchable::switchOn();
    userMove_.stop();
}

// Both switches drop the user's move, so that none held over from before goes on shifting a
// camera.
void Lens::switchOff()
{
    Switchable::switchOff();
    userMove_.stop();
}

void Lens::tick()
{
    const SeenBall ball = scene().ball();
    if (ball.justLeftField || ball.justRuledFair || ball.justBatted)
        scheduleCut(1);
    // After a cut this is the second update of the tick. It runs with CutNow cleared, so a
    // trailing camera goes on from where the cut has put it.
    update();
}

void Lens::scheduleCut(int updates)
{
    // With the editor off, 1 cuts in the update just below, and 3 in the second update after that
    // one.
    cutCountdown_ = updates;
    update();
}

void Lens::update()
{
    // A cut lasts for one update. While the editor is on, the countdown stands still.
    flags_.clear(CutNow);
    if (isOn())
        applyUserMove();
    else if (cutCountdown_ != 0 && --cutCountdown_ == 0)
        flags_.set(CutNow);
    // In the editor a trailing camera is put straight behind its target whenever play is stopped
    // or a move is active, so a changed distance shows at once.
    const bool cut = isOn() ? !scene().isRunning() || userMove_.isActive() : flags_.test(CutNow);

    const Aim aim = aimAt(targetObject(), scene());
    // Must be known before placeEye(), because the limits that hold the eye in depend on it.
    view_.isUnderRoof = theStadiumList.isIndoor();
    placeEye(aim, cut);
    // The old shift must be gone before applyView(), because steadyOn() measures from a centre
    // that hasn't been shifted.
    steadying_ = {};
    applyView();
    if (kind() >= CameraKind::TrackObject && kind() <= CameraKind::StaticTV)
        steadyOn(aim.point);
}

// Checks the zone number too, so once this is true targetArea() can be used as a zone index.
bool Lens::isEditingArea() const
{
    return isOn() && kind() == CameraKind::TargetArea && targetArea() >= 0 && targetArea() < ZoneCount;
}

void Lens::applyUserMove()
{
    // With TargetArea chosen but no valid zone there is no camera to change.
    if (!userMove_.isActive() || (kind() == CameraKind::TargetArea && !isEditingArea()))
        return;
    LensCamera& camera = isEditingArea() ? settings_.live.areaCamera(targetArea()) : settings_.live.camera(kind());
    userMove_.apply(kind(), camera, editTargetPoint(targetObject(), scene()));
}

void Lens::placeEye(const Aim& aim, bool cut)
{
    // Looked up only in the cases that call it: TargetArea takes its camera from areaCamera()
    // instead.
    const auto camera = [&] { return settings_.live.camera(kind()); };
    switch (kind()) {
    case CameraKind::FreeFloating: view_.floatFree(camera()); break;
    case CameraKind::AtObject: view_.standAt(aim, camera()); break;
    case CameraKind::TrackObject: view_.travelWith(aim.point, camera().heading, camera()); break;
    case CameraKind::FollowObject: view_.travelWith(aim.point, aim.heading, camera()); break;
    case CameraKind::TrailObject: view_.trail(aim, camera(), cut); break;
    case CameraKind::StaticTV: view_.televise(aim.point, camera()); break;
    case CameraKind::TargetArea: coverZone(); break;
    default: AssertionFailed();
    }
}

void Lens::coverZone()
{
    const SeenBall ball = scene().ball();
    const int zone = isEditingArea() ? targetArea() : FieldZones::zoneOf(ball.landingPoint);
    const Vec2 centre = FieldZones::zoneCentre(zone);
    // The camera pans to the ball, except that a loose ball still in the air is replaced by its
    // landing point on the ground. In the editor it looks at the middle of the zone being edited.
    Vec3 point = ball.position;
    if (isEditingArea())
        point = {centre, 0};
    else if (ball.loose && !ball.landed)
        point = {ball.landingPoint, 0};
    view_.coverZone(centre, point, settings_.live.areaCamera(zone));
}

/// The angles are too coarse for a long lens, and would make the target tremble. Shifting the picture holds it still.
void Lens::steadyOn(LongVec3 point)
{
    constexpr int MostShift = 255;
    Vec2 seen;
    if (!PvProjectPoint(point.toVec3(), seen))
        return;
    // With the centre at (320, 240) and the point seen at (323, 238), the offset is (3, -2) and
    // the centre moves to (317, 242). An offset of more than 255 either way leaves the picture
    // alone.
    const Vec2 offset = seen - PvView::centre;
    if (AbsInt(offset.x) <= MostShift && AbsInt(offset.y) <= MostShift) {
        steadying_ = -offset;
        // Added directly, since applyView() has already run in this update. steadying_ keeps the
        // shift for later calls of it.
        PvView::centre += steadying_;
    }
}

void Lens::applyView()
{
    if (view_.zoom < LensCamera::MinZoom)
        AssertionFailed();
    camera_.position = view_.eye;
    camera_.orientation = view_.angles;
    // Too small a zoom has been reported above, but the scale is still held to MinZoom.
    camera_.scale = MaxShort(view_.zoom, LensCamera::MinZoom);
    camera_.select();
    PvView::centre += steadying_;
}

void Lens::drawTargetArea() const
{
    if (isEditingArea())
        StadiumModel::outlineZone(targetArea());
}

// Overwrites the slot with the live settings. Without a name the slot keeps the one it has, and a
// slot out of range is ignored.
void Lens::storePreset(int slot, std::optional<std::string_view> name)
{
    if (!isPresetSlot(slot))
        return;
    LensPreset& preset = settings_.presets[slot];
    preset.used = true;
    preset.setup = settings_.live;
    if (name)
        preset.name = name->substr(0, LensPreset::NameSize - 1);
}

void Lens::selectPreset(int slot)
{
    // The live changes go back into the old preset first, because applying the new one replaces
    // them. They are stored even if the new slot turns out to be invalid.
    storePreset(currentPreset());
    if (!isPresetSlot(slot))
        return;
    settings_.currentPreset = slot;
    settings_.applyCurrentPreset();
    scheduleCut(1);
}

std::string_view Lens::presetName(int slot) const
{
    return isPresetSlot(slot) ? std::string_view(settings_.presets[slot].name) : "Invalid preset slot";
}

void Lens::load()
{
    // The defaults go in first, to be used if there is no file of the user's.
    loadConfig();
    if (File file; file.open(LensFileName))
        readConfig(file);
}

void Lens::readConfig(AFile& file)
{
    // Once true this stays true, even if a later file is passed over. loadConfig() doesn't set it,
    // so defaults alone don't let saveConfig() write.
    configLoaded_ |= readSettings(file, settings_);
}

void Lens::saveConfig() const
{
    if (configLoaded_)
        File::save(LensFileName, settings_.write());
}

void Lens::loadConfig()
{
    if (const auto defaults = defaultSettings()) {
        settings_ = *defaults;
        settings_.applyCurrentPreset();
    }
}

void Lens::reloadCamera()
{
    const auto defaults = defaultSettings();
    if (!defaults)
        return;
    // Only the target that this kind of camera uses goes back: the zone for TargetArea, the object
    // for the others.
    if (kind() == CameraKind::TargetArea)
        setTargetArea(defaults->live.targetArea);
    else
        setTargetObject(defaults->live.targetObject);
    settings_.live.copyCamerasOfKind(defaults->live);
}

void Lens::reloadPreset()
{
    if (const auto defaults = defaultSettings()) {
        settings_.presets[currentPreset()] = defaults->presets[currentPreset()];
        settings_.applyCurrentPreset();
    }
}

void Lens::transfer(Transfer& io)
{
    // One replay frame, in a fixed order. The fields must fill StateSize together, since
    // loadState() steps over an unwanted frame by that number. The roof flag and the steadying
    // shift aren't carried, because update() works them out afresh.
    io(flags_, view_.zoom, view_.angles.pitch, view_.angles.heading, view_.eye, replayLookPoint_, replayLookHeading_);
}

bool Lens::saveState(MemBuf& buffer) const
{
    return buffer.put(*this);
}

bool Lens::loadState(MemBuf& buffer)
{
    // A trailing camera goes on from where it was, so the one that the user is editing must not be put back.
    if (isOn() && kind() == CameraKind::TrailObject)
        return buffer.skip(StateSize);
    // The shift belonged to the view that is now being replaced.
    steadying_ = {};
    return buffer.get(*this);
}

} // namespace ballpark
