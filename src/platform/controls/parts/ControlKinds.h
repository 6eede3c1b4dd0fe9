#pragma once

/// The controls of which nobody needs to know more than their base class. Each has a file of its own.

#include "platform/controls/parts/ControlWidget.h"

namespace platform {

std::shared_ptr<ControlWidget> makeLabel(const ControlSpec& spec);
std::shared_ptr<ControlWidget> makeGroupBox(const ControlSpec& spec);
std::shared_ptr<ControlWidget> makePushButton(const ControlSpec& spec);
std::shared_ptr<ControlWidget> makeCheckBox(const ControlSpec& spec);
std::shared_ptr<ControlWidget> makeRadioButton(const ControlSpec& spec);
std::shared_ptr<ControlWidget> makeDropList(const ControlSpec& spec);
std::shared_ptr<ControlWidget> makeScrollBar(const ControlSpec& spec);
std::shared_ptr<ControlWidget> makeTrackBar(const ControlSpec& spec);

} // namespace platform
