#pragma once

/// What the reader and the writer of LZHUF-coded archive entries share: matches into a ring of earlier bytes, with
/// literals and match lengths in one adaptive Huffman code and match distances in a fixed one.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::lzhuf {

constexpr std::size_t RingSize = 4096;
constexpr std::size_t MinMatch = 3;
constexpr std::size_t MaxMatch = 60;

/// Symbols below this are literal bytes; those from it on are the match lengths in turn.
constexpr std::size_t FirstMatchSymbol = 256;
constexpr std::size_t SymbolCount = FirstMatchSymbol + MaxMatch - MinMatch + 1;

/// A distance less one is stored as its upper six bits in a canonical code, then its lower six as they are.
constexpr int PlainDistanceBits = 6;
constexpr std::array<unsigned, 9> DistanceCodesOfLength{0, 0, 0, 1, 3, 8, 12, 24, 16};

/// A Huffman tree that follows the symbols seen so far. Its nodes stay in order of weight, siblings side by side.
class AdaptiveCode {
public:
    AdaptiveCode();

    /// Reads one symbol with a function that gives the next bit.
    template <class NextBit>
    std::size_t decode(NextBit nextBit)
    {
        std::size_t node = Root;
        while (!nodes_[node].isLeaf)
            node = nodes_[node].content + (nextBit() ? 1 : 0);
        const std::size_t symbol = nodes_[node].content;
        count(symbol);
        return symbol;
    }

    /// The bits of one symbol, first bit first.
    std::vector<bool> encode(std::size_t symbol);

private:
    static constexpr std::size_t NodeCount = 2 * SymbolCount - 1;
    static constexpr std::size_t Root = NodeCount - 1;

    struct Node {
        unsigned weight = 0;
        bool isLeaf = false;
        std::size_t content = 0; ///< A leaf's symbol, or else the first of the two children.
    };

    void count(std::size_t symbol);
    void halveWeights();
    void joinLeaves();
    void link(std::size_t node);

    std::array<Node, NodeCount> nodes_{};
    std::array<std::size_t, NodeCount> parents_{};
    std::array<std::size_t, SymbolCount> leaves_{};
};

} // namespace engine::lzhuf
