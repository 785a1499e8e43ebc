/*
 * Builds encoded frames for the messages that the client receives, with extreme or random values.
 * A table maps each id to a function made for that message type, which lets Filler walk the
 * message's own field list and then encodes the result. Lengths and counts therefore stay
 * consistent while the values do not.
 */
#include "tests/ordeals/extreme_frames.h"

#include <limits>
#include <map>
#include <string>

#include "netpackets/catalogue.h"

namespace {

using Style = ExtremeFrames::Style;

/// Counts, positions, kinds and item ids that exist, so that a message gets past the first checks.
constexpr int kPlausibleNumbers[] = {0, 1,  1,   1,   2,    2,    3,    4,    5,
                                     6, 13, 100, 999, 1001, 2001, 3001, 4011, 30001};
// Format specifiers, unclosed markup, broken UTF-8 and line breaks.
constexpr const char* kTexts[] = {"", "%s%n%999999d", "[color=1][image=../x][link", "\xE5\xA4 \xFF\xC0",
                                  "a\n\n\nb"};

/// The `wire` of a field list that writes to the fields.
class Filler {
public:
    Filler(Style style, std::mt19937& random) : m_style(style), m_random(random) {}

    template <class T>
    void operator()(T& field, const char* /*name*/) {
        fill(field);
    }
    // Versions are ignored, so the fields of every block are filled.
    void since(int32_t /*version*/) {}

private:
    size_t below(size_t count) { return m_random() % count; }
    // Mixed draws anew for each value and may draw itself, which number() turns into the smallest
    // value or a raw random one. The 5 must match the length of kStyles.
    Style pick() { return m_style == Style::Mixed ? ExtremeFrames::kStyles[below(5)] : m_style; }

    int64_t number(int64_t largest) {
        switch (pick()) {
        case Style::Zero: return 0;
        case Style::MinusOne: return -1;
        case Style::Largest: return largest;
        case Style::Mixed: return below(2) ? -largest - 1 : static_cast<int64_t>(m_random());
        case Style::Plausible: break;
        }
        return kPlausibleNumbers[below(std::size(kPlausibleNumbers))];
    }

    template <qk::WireNumber T>
    void fill(T& field) {
        // The shift gives the largest signed value of the field's width: for two bytes, 63
        // one-bits shifted by 48 leave 32767. An unsigned byte thus gets 127, and 255 from
        // MinusOne.
        field = static_cast<T>(number(std::numeric_limits<int64_t>::max() >> (64 - 8 * sizeof(T))));
    }
    template <int N>
    void fill(qk::CSizeString<N>& text) {
        // N characters are one more than fit beside the terminator, so the assignment cuts the
        // text to full length.
        text = pick() == Style::Largest ? std::string(N, 'W') : kTexts[below(std::size(kTexts))];
    }
    template <class T, int N>
    void fill(qk::CArray<T, N>& array) {
        // The size is set first because the loop visits only used items; a capacity below the
        // drawn count limits it.
        array.resize(pick() == Style::Largest ? N : static_cast<int>(below(6)));
        for (T& item : array) fill(item);
    }
    template <qk::WireObject T>
    void fill(T& object) {
        object.fields(*this);
    }

    Style m_style;
    std::mt19937& m_random;
};

template <class Message>
qk::Bytes frameOf(Filler& filler) {
    const auto message = std::make_unique<Message>();
    message->fields(filler);
    return qk::encodeFrame(*message);
}

using Makers = std::map<qk::MsgId, qk::Bytes (*)(Filler&)>;

// The argument only carries the types. Ids must be unique, since the map keeps just one entry for
// each.
template <class... Messages>
Makers makersOf(qk::MessageList<Messages...>) {
    return {{Messages::kId, frameOf<Messages>}...};
}

// Filled during static initialisation, so static initialisers in other source files must not rely
// on it.
const Makers kMakers = makersOf(qk::ReceivedMessages());

}  // namespace

std::vector<qk::MsgId> ExtremeFrames::ids() {
    std::vector<qk::MsgId> all;
    for (const auto& [id, maker] : kMakers) all.push_back(id);
    return all;
}

// Draws advance the caller's generator: the same id, style and generator state give the same
// frame.
qk::Bytes ExtremeFrames::make(qk::MsgId id, Style style, std::mt19937& random) {
    Filler filler(style, random);
    return kMakers.contains(id) ? kMakers.at(id)(filler) : qk::Bytes();
}
