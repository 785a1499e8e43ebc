#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/service.h"

namespace engine {

enum class MissKind { Node, File, Text };

/// Notes that the content lacks something that the client needs. Asking for an optional thing is no miss.
/// It logs nothing, and does nothing unless a `MissRecorder` exists. Any thread.
void reportMiss(MissKind kind, std::string_view what);

/// Collects the misses reported while it exists, so that a test can tell that the content is complete.
class MissRecorder : public Service<MissRecorder> {
public:
    void record(MissKind kind, std::string_view what);
    /// The misses since the last call, each once, as lines such as "file image/a.png".
    std::vector<std::string> take();

private:
    std::mutex m_mutex;
    std::vector<std::string> m_misses;
};

}  // namespace engine
