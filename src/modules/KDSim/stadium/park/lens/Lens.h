#pragma once

/// The camera crew of the 3D view. At every update it decides where the eye is and what it looks at. It is switched on
/// only while the user edits the cameras.

#include "engine/Math/Flags16.h"
#include "engine/Polyvane/PvCamera.h"
#include "engine/Utility/Switchable.h"
#include "modules/KDSim/stadium/park/ParkObjects.h"
#include "modules/KDSim/stadium/park/lens/CameraView.h"
#include "modules/KDSim/stadium/park/lens/UserMove.h"

namespace engine {
class AFile;
class MemBuf;
class Transfer;
} // namespace engine

namespace ballpark {

class Lens : public Switchable {
public:
    /// The scene must outlive its use here. Without one the cameras look at an empty park.
    void watch(const LiveScene* scene) { scene_ = scene; }
    /// The 3D view's camera, for its viewport and its orthographic switch.
    PvCamera& camera() { return camera_; }

    void init();
    void load();

    /// One tick of live play, which cuts when the ball is hit, is ruled fair or leaves the field.
    void tick();
    void update();
    /// The camera jumps to its target after that many updates, of which this makes the first.
    void scheduleCut(int updates);
    void applyView();
    void drawTargetArea() const;

    LongVec3 position() const { return view_.eye; }
    Angles3 angles() const { return view_.angles; }
    LongPose pose() const { return {view_.eye, view_.angles}; }
    int zoom() const { return view_.zoom; }

    void switchOn() override;
    void switchOff() override;

    CameraKind kind() const { return settings_.live.kind; }
    CameraTarget targetObject() const { return settings_.live.targetObject; }
    int targetArea() const { return settings_.live.targetArea; }
    void setKind(CameraKind kind) { settings_.live.kind = kind; }
    void setTargetObject(CameraTarget target) { settings_.live.targetObject = target; }
    void setTargetArea(int area) { settings_.live.targetArea = area; }

    /// A move goes on at every update, ever faster, until it is stopped.
    void userMove(Vec2 delta) { userMove_.start(UserMove::Mode::Move, delta); }
    void userZoom(Vec2 delta) { userMove_.start(UserMove::Mode::Zoom, delta); }
    void userRaise(Vec2 delta) { userMove_.start(UserMove::Mode::Raise, delta); }
    void userTurn(Vec2 delta) { userMove_.start(UserMove::Mode::Turn, delta); }
    void stopUserControl() { userMove_.stop(); }

    void storePreset(int slot, std::optional<std::string_view> name = {});
    void selectPreset(int slot);
    int currentPreset() const { return settings_.currentPreset; }
    std::string_view presetName(int slot) const;

    void readConfig(AFile& file);
    /// Only once a file has been read.
    void saveConfig() const;
    /// These three go back to the settings that the game came with: all of them, one camera, or one preset.
    void loadConfig();
    void reloadCamera();
    void reloadPreset();
    void backupSettings() { backup_ = settings_; }
    void restoreSettings() { settings_ = backup_; }

    bool isAdvanced() const { return advanced_; }
    void setAdvanced(bool advanced);

    /// The view of one replay frame.
    static constexpr int StateSize = 28;
    bool saveState(MemBuf& buffer) const;
    bool loadState(MemBuf& buffer);
    void transfer(Transfer& io);

private:
    enum Flag : unsigned { CutNow = 1 };

    const LiveScene& scene() const;
    bool isEditingArea() const;
    void applyUserMove();
    void placeEye(const Aim& aim, bool cut);
    void coverZone();
    void steadyOn(LongVec3 point);

    const LiveScene* scene_ = nullptr;
    PvCamera camera_;
    CameraView view_;
    Vec2 steadying_;
    Flags16 flags_;
    int cutCountdown_ = 0;
    /// Only carried from one replay frame to the next.
    Vec3 replayLookPoint_;
    BinAngle replayLookHeading_ = 0;

    UserMove userMove_;
    bool advanced_ = false;
    bool configLoaded_ = false;
    LensSettings settings_;
    LensSettings backup_;
};

} // namespace ballpark
