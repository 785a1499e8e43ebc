// Reads what a game server sent from standard input and prints one JSON line for each frame.

#include <iostream>
#include <limits>

#include "tools/wiredump/frame_printer.h"

namespace {

/// Reads on until `frame` has `size` bytes, or the input ends.
void readUpTo(qk::Bytes& frame, size_t size) {
    const size_t had = frame.size();
    frame.resize(size);
    std::cin.read(reinterpret_cast<char*>(frame.data() + had), static_cast<std::streamsize>(size - had));
    frame.resize(had + static_cast<size_t>(std::cin.gcount()));
}

}  // namespace

int main(int argc, char** /*argv*/) {
    if (argc > 1) {
        std::cerr
            << "usage: wiredump < CAPTURE\nPrints one JSON line for each frame that a game server sent.\n";
        return 2;
    }
    // The input stays tied to the output, so each line appears before the next frame is waited for.
    std::ios::sync_with_stdio(false);

    const wiredump::FramePrinter printer;
    while (std::cin.peek() != std::istream::traits_type::eof()) {
        qk::Bytes received;
        readUpTo(received, qk::kFrameLengthSize);
        if (const size_t announced = qk::cutFrame(received).size) readUpTo(received, announced);

        const qk::FrameCut frame = qk::cutFrame(received);
        switch (frame.status) {
        case qk::FrameCut::Status::Complete: std::cout << printer.line(frame.body) << '\n'; break;
        case qk::FrameCut::Status::Incomplete:
            std::cout << wiredump::errorLine({}, "input ends inside a frame") << '\n';
            break;
        case qk::FrameCut::Status::BadLength:
            // The client closes the connection here, and nothing tells where the next frame starts.
            std::cout << wiredump::errorLine({}, "impossible frame length") << '\n';
            std::cin.ignore(std::numeric_limits<std::streamsize>::max());
            break;
        }
    }
    return std::cout.flush() ? 0 : 1;
}
