#pragma once

/// 3D models, such as a stadium's field and stands, and the library that they are read from.

#include "engine/Polyvane/PvCamera.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {

struct PvModelData;

/// The models of one file, which is read when one of them is first needed. A missing or damaged file gives none.
class PvModelLib {
public:
    explicit PvModelLib(std::string_view fileName = {}) : fileName_(fileName) {}
    PvModelLib(const PvModelLib&) = delete;
    PvModelLib& operator=(const PvModelLib&) = delete;
    ~PvModelLib();

    void setFile(std::string_view fileName);
    /// The file is read again on next use.
    void reset() { contents_.reset(); }
    /// Makes this the library that model numbers refer to.
    void makeCurrent();

    bool load();
    bool isLoaded() const { return contents_ != nullptr; }
    int count();

    /// A model of the current library, or null.
    static const PvModelData* model(int index);

private:
    friend class PvModel;
    struct Contents;

    std::string fileName_;
    std::shared_ptr<Contents> contents_;
};

/// One use of a model of the current library.
class PvModel {
public:
    void setModel(int index) { index_ = index; }
    /// The control bytes, which stay the caller's. A part's byte picks its variant, or hides it when it is 255.
    void setData(std::span<const std::uint8_t> controls) { controls_ = controls; }

    /// Both are 0 when there is no such model.
    int radius() const;
    int controlCount() const;
    int controlDefault(int control) const;

    /// Draws it through the selected camera.
    void draw(const PvPose& pose) const;

private:
    int index_ = 0;
    std::span<const std::uint8_t> controls_;
};

} // namespace engine
