#include "engine/StateReader.h"

namespace
{
// The markers with which juce::var tags each value in the binary form.
enum ValueMarker : juce::uint8
{
    intMarker = 1,
    boolTrueMarker = 2,
    boolFalseMarker = 3,
    doubleMarker = 4,
    stringMarker = 5,
    int64Marker = 6,
    arrayMarker = 7,
    binaryMarker = 8,
    undefinedMarker = 9
};

// Walks the bytes exactly as juce::ValueTree::readFromStream would consume them, failing at
// the first count, size or string that runs past the end, breaks a limit or could not have
// come from JUCE's writer. Values of a kind JUCE does not know are skipped, as its reader
// skips them. Every loop consumes at least one byte per step, so the walk is linear in the
// input.
class TreeWalker
{
public:
    TreeWalker (const juce::uint8* bytesToWalk, size_t numBytes) : bytes (bytesToWalk), size (numBytes) {}

    bool walkTree (int depth)
    {
        if (depth > StateReader::maximumDepth || ++trees > StateReader::maximumTrees)
            return false;

        if (! walkName())
            return false;

        int numProperties = 0;
        if (! readCount (numProperties) || numProperties > StateReader::maximumPropertiesPerTree)
            return false;

        for (int i = 0; i < numProperties; ++i)
            if (! walkName() || ! walkValue (depth + 1))
                return false;

        int numChildren = 0;
        if (! readCount (numChildren))
            return false;

        for (int i = 0; i < numChildren; ++i)
            if (! walkTree (depth + 1))
                return false;

        return true;
    }

private:
    size_t remaining() const noexcept { return size - position; }

    // JUCE's compressed int: a length byte (sign in the top bit) and up to four little-endian
    // bytes. Counts and sizes are never negative; a magnitude beyond int's range would wrap
    // (or overflow when negated) inside JUCE's reader.
    bool readCount (int& result)
    {
        if (remaining() < 1)
            return false;

        const auto lengthByte = bytes[position++];
        const auto length = static_cast<size_t> (lengthByte & 0x7f);

        if ((lengthByte & 0x80) != 0 || length > 4 || remaining() < length)
            return false;

        juce::uint32 magnitude = 0;
        for (size_t i = 0; i < length; ++i)
            magnitude |= static_cast<juce::uint32> (bytes[position + i]) << (8 * i);

        position += length;

        if (magnitude > static_cast<juce::uint32> (std::numeric_limits<int>::max()))
            return false;

        result = static_cast<int> (magnitude);
        return true;
    }

    // A type or property name: non-empty UTF-8 ended by a zero byte.
    bool walkName()
    {
        const auto* start = bytes + position;
        const auto* end = static_cast<const juce::uint8*> (std::memchr (start, 0, remaining()));

        if (end == nullptr || end == start)
            return false;

        const auto length = static_cast<size_t> (end - start);
        if (! isValidText (start, length))
            return false;

        position += length + 1;
        return true;
    }

    // Lengths stay below the input limit, so they fit JUCE's int.
    static bool isValidText (const juce::uint8* text, size_t length)
    {
        return juce::CharPointer_UTF8::isValidString (reinterpret_cast<const char*> (text), static_cast<int> (length));
    }

    bool walkValue (int depth)
    {
        if (depth > StateReader::maximumDepth)
            return false;

        int numBytes = 0;
        if (! readCount (numBytes))
            return false;

        if (numBytes == 0)
            return true; // a void value

        if (remaining() < static_cast<size_t> (numBytes))
            return false;

        const auto end = position + static_cast<size_t> (numBytes);
        const auto marker = bytes[position++];
        const auto contentBytes = static_cast<size_t> (numBytes - 1);

        switch (marker)
        {
            case intMarker:
                if (contentBytes != 4) return false;
                break;

            case int64Marker:
            case doubleMarker:
                if (contentBytes != 8) return false;
                break;

            case boolTrueMarker:
            case boolFalseMarker:
            case undefinedMarker:
                if (contentBytes != 0) return false;
                break;

            case stringMarker:
            {
                // UTF-8 with its terminating zero, and no zero before it.
                if (contentBytes < 1 || bytes[end - 1] != 0)
                    return false;

                const auto* text = bytes + position;
                const auto length = contentBytes - 1;
                if (std::memchr (text, 0, length) != nullptr || ! isValidText (text, length))
                    return false;
                break;
            }

            case arrayMarker:
            {
                int numElements = 0;
                if (! readCount (numElements))
                    return false;

                for (int i = 0; i < numElements; ++i)
                    if (position >= end || ! walkValue (depth + 1))
                        return false;

                // The elements must fill the declared size exactly.
                return position == end;
            }

            case binaryMarker:
            default:
                // Raw bytes; JUCE's reader skips values of an unknown kind.
                break;
        }

        position = end;
        return true;
    }

    const juce::uint8* bytes;
    size_t size;
    size_t position = 0;
    int trees = 0;
};
} // namespace

namespace StateReader
{
bool isWellFormed (const void* data, size_t numBytes)
{
    if (data == nullptr || numBytes == 0 || numBytes > maximumBytes)
        return false;

    TreeWalker walker (static_cast<const juce::uint8*> (data), numBytes);
    return walker.walkTree (0);
}

juce::ValueTree read (const void* data, int numBytes)
{
    if (numBytes <= 0 || ! isWellFormed (data, static_cast<size_t> (numBytes)))
        return {};

    return juce::ValueTree::readFromData (data, static_cast<size_t> (numBytes));
}
} // namespace StateReader
