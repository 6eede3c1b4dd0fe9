/*
 * Keeps a Huffman code that adapts to the symbols counted so far. `nodes_` is sorted by weight
 * with the root last, while `leaves_` and `parents_` lead back from a symbol or a child to its
 * node. encode reads a symbol's bits from that tree and then counts it, which may reshape the tree
 * for the next one.
 */
#include "engine/Utility/coding/Lzhuf.h"

#include <algorithm>

namespace engine::lzhuf {
namespace {

constexpr unsigned MaxWeight = 0x8000;

} // namespace

AdaptiveCode::AdaptiveCode()
{
    for (std::size_t symbol = 0; symbol < SymbolCount; ++symbol)
        nodes_[symbol] = {1, true, symbol};
    joinLeaves();
}

std::vector<bool> AdaptiveCode::encode(std::size_t symbol)
{
    std::vector<bool> bits;
    // The walk goes up from the leaf, so the bits come out last first; a second child gives a 1.
    for (std::size_t node = leaves_[symbol]; node != Root; node = parents_[node])
        bits.push_back(node != nodes_[parents_[node]].content);
    std::reverse(bits.begin(), bits.end());
    count(symbol);
    return bits;
}

void AdaptiveCode::count(std::size_t symbol)
{
    if (nodes_[Root].weight == MaxWeight)
        halveWeights();

    for (std::size_t node = leaves_[symbol]; node != Root; node = parents_[node]) {
        // A node that outgrows its neighbours changes places with the last of them.
        const unsigned weight = ++nodes_[node].weight;
        // With weights 1, 1, 1, 2, raising the first to 2 moves it to the third place: 1, 1, 2, 2.
        std::size_t place = node;
        while (place + 1 < Root && nodes_[place + 1].weight < weight)
            ++place;
        std::swap(nodes_[node], nodes_[place]);
        link(node);
        link(place);
        node = place;
    }
    ++nodes_[Root].weight;
}

void AdaptiveCode::halveWeights()
{
    std::size_t kept = 0;
    for (const Node node : nodes_) {
        // Rounding up keeps each weight at 1 or more, so a parent stays heavier than its child and
        // count cannot swap the two.
        if (node.isLeaf)
            nodes_[kept++] = {(node.weight + 1) / 2, true, node.content};
    }
    joinLeaves();
}

/// With the leaves at the front, pairs the nodes from the lightest up and sorts each parent in among the rest.
void AdaptiveCode::joinLeaves()
{
    std::size_t child = 0;
    for (auto last = nodes_.begin() + SymbolCount; last != nodes_.end(); ++last, child += 2) {
        *last = {nodes_[child].weight + nodes_[child + 1].weight, false, child};
        // Placed after equal weights, a parent lands behind its children, whose positions then no
        // longer move.
        std::rotate(std::ranges::upper_bound(nodes_.begin(), last, last->weight, {}, &Node::weight), last, last + 1);
    }
    for (std::size_t node = 0; node < NodeCount; ++node)
        link(node);
}

void AdaptiveCode::link(std::size_t node)
{
    const std::size_t content = nodes_[node].content;
    if (nodes_[node].isLeaf)
        leaves_[content] = node;
    else
        parents_[content] = parents_[content + 1] = node;
}

} // namespace engine::lzhuf
