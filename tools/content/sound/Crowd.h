#pragma once

/// Crowds, made of many single people. A chorus is a stock of takes of people all doing one thing, and a layer of a
/// crowd seats hundreds of them near and far.

#include "content/common/Toml.h"
#include "content/sound/Signal.h"

#include <functional>
#include <map>

namespace content {

class Crowd {
public:
    /// Records the choruses of sound/choruses.toml.
    explicit Crowd(const Toml& source);

    /// `secondsAt` turns the times of the layers, which may be a tune's beats, into seconds.
    Signal gather(const Toml& layers, const std::function<double(double)>& secondsAt, Dice& dice) const;

private:
    std::map<std::string, std::vector<Signal>> choruses_;
};

} // namespace content
