#pragma once

#include <utility>

namespace platform {

/// Gives a variable a value until the end of the scope, however that is left.
template <class Value>
class ScopedValue {
public:
    ScopedValue(Value& variable, Value value) : variable_(variable), before_(std::exchange(variable, value)) {}
    ~ScopedValue() { variable_ = before_; }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    Value& variable_;
    Value before_;
};

} // namespace platform
