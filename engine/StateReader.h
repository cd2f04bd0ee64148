#pragma once

#include <juce_data_structures/juce_data_structures.h>

// Reads a value tree in JUCE's binary form from bytes that a host hands back, which may be
// anything. JUCE's own reader trusts the counts and sizes it finds: a huge child count
// reserves that many slots up front, a huge binary size allocates that many bytes, a huge
// property or array count loops billions of times, a corrupt count can overflow, and deep
// nesting overflows the stack. So the bytes are first walked here with bounded counts, sizes
// and depth, and only a complete, well-formed tree is handed to JUCE's reader.
namespace StateReader
{
    // Far above anything the plug-in writes (a saved state holds two parameter trees of
    // 77 parameters each, a few kilobytes), and small enough that reading stays cheap.
    constexpr size_t maximumBytes = 1 << 20;
    constexpr int maximumDepth = 32;         // trees and nested arrays together
    constexpr int maximumTrees = 4096;
    constexpr int maximumPropertiesPerTree = 256;

    // True when the bytes begin with one complete tree within the limits above. Bytes after
    // the tree are ignored, as JUCE's reader ignores them.
    bool isWellFormed (const void* data, size_t numBytes);

    // The tree that the bytes begin with, or an invalid tree when they are not well formed.
    juce::ValueTree read (const void* data, int numBytes);
}
