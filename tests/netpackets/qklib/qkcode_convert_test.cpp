/*
 * Drives one small versioned object through the codec in both directions. A single field list
 * serves Reader and Writer, and since() splits it into blocks that a sender may or may not know.
 * The tests cover mixed versions, malformed input, buffers of every size up to the full object,
 * and a field list whose versions run backwards.
 */
#include "netpackets/qklib/include/qkcode_convert.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "tests/support/hex.h"

namespace {

using qk::CodeError;
using support::hex;

// Version 0 has number and text, version 1 adds the list, version 3 adds late; 2 adds nothing. The
// default of 9 tells an unread late from one read as 0.
struct Sample : qk::CCodeObject {
    int16_t number = 0;
    qk::CSizeString<4> text;
    qk::CArray<int16_t, 2> list;
    uint8_t late = 9;

    void fields(auto& wire) {
        wire(number, "number");
        wire(text, "text");
        wire.since(1);
        wire(list, "list");
        wire.since(3);
        wire(late, "late");
    }

    std::string describe() const {
        return fmt::format("v{} {} '{}' [{}] {}", __ver__, number, text.view(), fmt::join(list, " "), late);
    }
};

// Length 1a is 26 and counts itself: 4 + 4 + 2 + (4 + 3) + (4 + 2 + 2) + 1.
constexpr std::string_view kWhole = "0000001a 00000003 fffe 00000003 'abc' 00000002 0001 0002 05";

// The version shown is that of the last block read, not the sender's number: 2 gives v1, 7 gives
// v3, and a negative one counts as 0.
TEST(Codec, ReadsWhatOlderAndNewerSendersWrite) {
    const struct {
        std::string_view object, expected;
    } cases[] = {
        {kWhole, "v3 -2 'abc' [1 2] 5"},
        // Blocks that the sender's version lacks are skipped, even if there are bytes for them.
        {"00000015 00000000 0001 00000000 00000001 0007 05", "v0 1 '' [] 9"},
        {"00000015 00000002 0001 00000000 00000001 0007 05", "v1 1 '' [7] 9"},
        {"00000015 ffffffff 0001 00000000 00000001 0007 05", "v0 1 '' [] 9"},
        // A newer sender appends fields; any sender may stop early.
        {"00000017 00000007 0001 00000000 00000000 05 aabbccdd", "v3 1 '' [] 5"},
        {"0000000a 00000003 0001", "v3 1 '' [] 9"},
        {"00000008 00000000", "v0 0 '' [] 9"},
        // A negative count is an empty list.
        {"00000013 00000003 0001 00000000 ffffffff 05", "v3 1 '' [] 5"},
    };
    for (const auto& c : cases) {
        // The eight marker bytes follow the object. Reading them back intact proves that the
        // reader ended at the declared length, whether it skipped bytes or stopped early.
        const auto bytes = hex(std::string(c.object) + " 1122334455667788");
        qk::Reader stream(bytes);
        Sample sample;
        uint64_t next = 0;
        qk::CodeConvert(stream, sample);
        EXPECT_EQ(qk::CodeConvert(stream, next), CodeError::None) << c.object;
        EXPECT_EQ(sample.describe(), c.expected);
        EXPECT_EQ(next, 0x1122334455667788U) << c.object;
    }
}

// A text of capacity 4 holds three bytes, so 'abcd' is too long. A negative text length is an
// error, unlike a negative list count.
TEST(Codec, ReportsTheFirstErrorAndStoresNothingAfterIt) {
    const struct {
        std::string_view object;
        CodeError error;
        int number;
    } cases[] = {
        {"", CodeError::BufferTooShort, 0},
        {"00000008 0000", CodeError::BufferTooShort, 0},
        // Object lengths: below the prefix, negative, just past the end, far past it.
        {"00000007 00000000 0001", CodeError::BufferTooShort, 0},
        {"80000000 00000000 0001", CodeError::BufferTooShort, 0},
        {"0000000b 00000000 0001", CodeError::BufferTooShort, 0},
        {"7fffffff 00000000 0001", CodeError::BufferTooShort, 0},
        {"00000009 00000000 00", CodeError::BufferTooShort, 0},
        {"00000010 00000003 0001 00000003 'ab'", CodeError::BufferTooShort, 1},
        {"00000019 00000003 0001 00000004 'abcd' 00000003 0001 05", CodeError::StringTooLong, 1},
        {"0000000e 00000003 0001 ffffffff", CodeError::StringTooLong, 1},
        {"00000019 00000003 0001 00000000 00000003 0001 0002 0003 05", CodeError::ArrayTooLong, 1},
    };
    for (const auto& c : cases) {
        const auto bytes = hex(c.object);
        qk::Reader stream(bytes);
        Sample sample;
        EXPECT_EQ(qk::CodeConvert(stream, sample), c.error) << c.object;
        // Fields read before the error keep their values, so number may be 1, but the version
        // stays 0 and the failed field keeps its default.
        EXPECT_EQ(sample.describe(), fmt::format("v0 {} '' [] 9", c.number)) << c.object;

        const size_t position = stream.position();
        // The error stays with the stream: a later read returns the same one, consumes nothing and
        // leaves its target alone.
        EXPECT_EQ(qk::CodeConvert(stream, sample.late), c.error);
        EXPECT_EQ(stream.position(), position);
    }
}

TEST(Codec, WritesEveryBlockOrFails) {
    // The sample's own version is still 0, but the expected bytes say 3: the writer takes the
    // version from the field list.
    const Sample sample{.number = -2, .text = "abc", .list = {1, 2}, .late = 5};
    const auto expected = hex(kWhole);
    // Every size from 0 to 25 must fail, wherever in a field the room runs out; 26 is just enough.
    for (size_t room = 0; room <= expected.size(); ++room) {
        std::vector<uint8_t> buffer(room);
        qk::Writer stream(buffer);
        const CodeError error = qk::CodeConvert(stream, sample);
        if (room < expected.size()) {
            EXPECT_EQ(error, CodeError::BufferTooShort) << room;
        } else {
            EXPECT_EQ(error, CodeError::None);
            EXPECT_EQ(buffer, expected);
        }
    }
}

struct Misordered : qk::CCodeObject {
    void fields(auto& wire) {
        wire.since(2);
        wire.since(1);
    }
};

// Versions passed to since() must not fall within a field list; going from 2 to 1 trips an
// assertion that names iVersion.
TEST(CodecDeathTest, BlocksOutOfOrderStopTheProgram) {
    std::array<uint8_t, 8> buffer{};
    qk::Writer stream(buffer);
    EXPECT_DEATH(qk::CodeConvert(stream, Misordered()), "iVersion");
}

}  // namespace
