/*
 * Wraps toml++ nodes so that reading a value also checks its kind and range. Parsing makes a root
 * Toml, from which keys and elements give further ones, all sharing ownership of the one document.
 * Each failed check ends in `fail`, which takes the file and line from the node itself, so errors
 * point at the value concerned. The optional readers and the list readers are built on the same
 * single-value ones and check just as strictly.
 */
#include "content/common/Toml.h"

#include "content/common/Build.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <climits>

namespace content {
namespace {

const toml::node& nodeOf(const std::shared_ptr<const void>& node)
{
    // The cast is valid only because every pointer put into `node_` was a toml::node pointer
    // before it lost its type. Storing a toml::table pointer directly would break that.
    return *static_cast<const toml::node*>(node.get());
}

// The first element that `read` refuses throws, and the error names that element's line.
template <typename Value>
std::vector<Value> each(const std::vector<Toml>& items, Value (Toml::*read)() const)
{
    std::vector<Value> values;
    values.reserve(items.size());
    for (const Toml& item : items)
        values.push_back((item.*read)());
    return values;
}

} // namespace

Toml Toml::load(Build& build, std::string_view name)
{
    return parse(build.readSource(name), build.sourcePath(name).string());
}

Toml Toml::parse(std::string_view contents, std::string_view fileName)
{
    try {
        // Held as a node rather than a table, so that the pointer converts to void in the form
        // that nodeOf expects. The file name given to the parser is kept in the nodes' source
        // regions, where `fail` finds it.
        const std::shared_ptr<const toml::node> root = std::make_shared<toml::table>(toml::parse(contents, fileName));
        return Toml(root);
    } catch (const toml::parse_error& error) {
        throw Error(fmt::format("{}:{}: {}", fileName, error.source().begin.line, error.description()));
    }
}

bool Toml::has(std::string_view key) const
{
    // Asking a text or an array for a key is an error, not a "no".
    expect(isTable(), "a table");
    return nodeOf(node_).as_table()->contains(key);
}

Toml Toml::operator[](std::string_view key) const
{
    if (!has(key))
        fail(fmt::format("the key \"{}\"", key));
    // The new pointer shares ownership of the whole document but points at the inner node, so a
    // value stays usable after its table's Toml is gone.
    return Toml({node_, nodeOf(node_).as_table()->get(key)});
}

std::vector<std::string> Toml::keys() const
{
    expect(isTable(), "a table");
    const toml::table& table = *nodeOf(node_).as_table();
    std::vector<std::string> keys;
    for (const auto& [key, value] : table)
        keys.emplace_back(key.str());
    // toml++ iterates a table sorted by key, so the written order has to be recovered from the
    // source positions.
    std::ranges::stable_sort(keys, [&](const auto& a, const auto& b) {
        return table.get(a)->source().begin < table.get(b)->source().begin;
    });
    return keys;
}

void Toml::allowOnly(const std::vector<std::string_view>& allowed) const
{
    for (const std::string& key : keys()) {
        if (std::ranges::find(allowed, key) == allowed.end())
            (*this)[key].fail(fmt::format("one of the keys {}, not \"{}\"", fmt::join(allowed, ", "), key));
    }
}

std::vector<Toml> Toml::items() const
{
    expect(isArray(), "an array");
    std::vector<Toml> items;
    for (const toml::node& item : *nodeOf(node_).as_array())
        items.push_back(Toml({node_, &item}));
    return items;
}

std::vector<Toml> Toml::items(std::size_t count) const
{
    std::vector<Toml> all = items();
    if (all.size() != count)
        fail(fmt::format("{} elements, not {}", count, all.size()));
    return all;
}

bool Toml::isTable() const
{
    return nodeOf(node_).is_table();
}

bool Toml::isArray() const
{
    return nodeOf(node_).is_array();
}

bool Toml::isText() const
{
    return nodeOf(node_).is_string();
}

std::string Toml::text() const
{
    expect(isText(), "a text");
    return nodeOf(node_).as_string()->get();
}

bool Toml::boolean() const
{
    expect(nodeOf(node_).is_boolean(), "true or false");
    return nodeOf(node_).as_boolean()->get();
}

int Toml::integer() const
{
    return integer(INT_MIN, INT_MAX);
}

int Toml::integer(int least, int most) const
{
    expect(nodeOf(node_).is_integer(), "an integer");
    const std::int64_t value = nodeOf(node_).as_integer()->get();
    // TOML integers have 64 bits. The range is checked at that width, before the cast could cut
    // off high bits.
    if (value < least || value > most)
        fail(fmt::format("an integer from {} to {}, not {}", least, most, value));
    return static_cast<int>(value);
}

double Toml::number() const
{
    expect(nodeOf(node_).is_number(), "a number");
    // Integers are converted as well, so 3 reads as 3.0.
    return nodeOf(node_).value_or(0.0);
}

std::vector<std::string> Toml::texts() const
{
    return each<std::string>(items(), &Toml::text);
}

std::vector<int> Toml::integers() const
{
    // The parameter type of `each` selects the overload without arguments.
    return each<int>(items(), &Toml::integer);
}

std::vector<double> Toml::numbers() const
{
    return each<double>(items(), &Toml::number);
}

std::size_t Toml::choice(const std::vector<std::string_view>& choices) const
{
    const auto found = std::ranges::find(choices, text());
    if (found == choices.end())
        fail(fmt::format("one of {}, not \"{}\"", fmt::join(choices, ", "), text()));
    // The result is an index into `choices`: with {"left", "right"}, the text "right" gives 1.
    // Callers that map it to an enum depend on the order of the list.
    return found - choices.begin();
}

std::string Toml::textOr(std::string_view key, std::string_view fallback) const
{
    // The fallback stands in only for an absent key. A key that is present with the wrong kind of
    // value still throws, here and in the three readers below.
    return has(key) ? (*this)[key].text() : std::string(fallback);
}

bool Toml::booleanOr(std::string_view key, bool fallback) const
{
    return has(key) ? (*this)[key].boolean() : fallback;
}

int Toml::integerOr(std::string_view key, int fallback) const
{
    return has(key) ? (*this)[key].integer() : fallback;
}

double Toml::numberOr(std::string_view key, double fallback) const
{
    return has(key) ? (*this)[key].number() : fallback;
}

void Toml::fail(std::string_view expectation) const
{
    const toml::source_region& source = nodeOf(node_).source();
    // `expectation` completes the sentence "expected ...", so it has to be a noun phrase such as
    // "a table". The path is null when the document was parsed without a name.
    throw Error(fmt::format("{}:{}: expected {}", source.path ? *source.path : "", source.begin.line, expectation));
}

void Toml::expect(bool holds, std::string_view expectation) const
{
    if (!holds)
        fail(expectation);
}

} // namespace content
