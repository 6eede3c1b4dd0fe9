#pragma once

/// TOML sources. A value that is missing, of another kind or out of range stops the build with its file and line.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace content {

class Build;

/// A table, an array or a single value of a source. It keeps its document alive, and is cheap to copy.
class Toml {
public:
    static Toml load(Build& build, std::string_view name);
    static Toml parse(std::string_view contents, std::string_view fileName);

    bool has(std::string_view key) const;
    Toml operator[](std::string_view key) const;
    /// A table's keys, in the order in which they were written.
    std::vector<std::string> keys() const;
    /// Refuses any other key, which is most likely misspelt.
    void allowOnly(const std::vector<std::string_view>& keys) const;
    /// An array's elements; with a count, exactly that many.
    std::vector<Toml> items() const;
    std::vector<Toml> items(std::size_t count) const;

    bool isTable() const;
    bool isArray() const;
    bool isText() const;

    std::string text() const;
    bool boolean() const;
    int integer() const;
    int integer(int least, int most) const;
    /// An integer or a fraction.
    double number() const;
    std::vector<std::string> texts() const;
    std::vector<int> integers() const;
    std::vector<double> numbers() const;
    /// Which of these texts the value is.
    std::size_t choice(const std::vector<std::string_view>& choices) const;

    /// A table's optional values.
    std::string textOr(std::string_view key, std::string_view fallback) const;
    bool booleanOr(std::string_view key, bool fallback) const;
    int integerOr(std::string_view key, int fallback) const;
    double numberOr(std::string_view key, double fallback) const;

    /// Throws "<file>:<line>: expected <expectation>".
    [[noreturn]] void fail(std::string_view expectation) const;
    void expect(bool holds, std::string_view expectation) const;

private:
    explicit Toml(std::shared_ptr<const void> node) : node_(std::move(node)) {}

    std::shared_ptr<const void> node_; ///< A toml++ node. Its header is too slow to compile to be included here.
};

} // namespace content
