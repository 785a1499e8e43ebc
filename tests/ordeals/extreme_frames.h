#pragma once

#include <random>
#include <vector>

#include "netpackets/frame.h"

/// Makes well-formed frames whose values no honest server would send.
class ExtremeFrames {
public:
    /// How a message's values are chosen.
    enum class Style { Zero, MinusOne, Largest, Mixed, Plausible };
    static constexpr Style kStyles[] = {Style::Zero, Style::MinusOne, Style::Largest, Style::Mixed,
                                        Style::Plausible};

    /// Of every answer and notice that the client decodes.
    static std::vector<qk::MsgId> ids();
    /// Empty for any other id.
    static qk::Bytes make(qk::MsgId id, Style style, std::mt19937& random);
};
