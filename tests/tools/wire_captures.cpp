// Writes captures of every message that the client receives, as this processor's encoder makes them, so that
// two processors' encoders, and their wiredump on the same captures, can be compared byte for byte:
//   wire_captures FOLDER  ->  FOLDER/full.bin, wide.bin, empty.bin, damaged.bin
// In wide.bin every number has all of its bytes set, so that one held anywhere in fewer bits shows.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>

#include "netpackets/catalogue.h"
#include "netpackets/frame.h"
#include "tests/support/full_message.h"

namespace {

void append(std::ofstream& file, const qk::Bytes& frame) {
    file.write(reinterpret_cast<const char*>(frame.data()), static_cast<std::streamsize>(frame.size()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: wire_captures FOLDER\n", stderr);
        return 2;
    }
    const std::string folder = argv[1];
    std::ofstream full(folder + "/full.bin", std::ios::binary);
    std::ofstream wide(folder + "/wide.bin", std::ios::binary);
    std::ofstream empty(folder + "/empty.bin", std::ios::binary);
    std::ofstream damaged(folder + "/damaged.bin", std::ios::binary);
    // The engine's output is the same everywhere; only the raw numbers are used, not a distribution's.
    std::mt19937 random(2024);
    qk::ReceivedMessages::forEach([&]<class Message>() {
        const qk::Bytes frame = qk::encodeFrame(support::fullMessage<Message>());
        append(full, frame);
        append(wide, qk::encodeFrame(support::fullMessage<Message>(true)));
        append(empty, qk::encodeFrame(Message()));
        // The frame's length stays, so that the next frame is found; a few of the other bytes change.
        qk::Bytes broken = frame;
        for (int change = 0; change < 3; ++change) {
            const uint32_t at = qk::kFrameLengthSize + random() % (broken.size() - qk::kFrameLengthSize);
            broken[at] = static_cast<uint8_t>(random());
        }
        append(damaged, broken);
    });
    return full && wide && empty && damaged ? 0 : 1;
}
