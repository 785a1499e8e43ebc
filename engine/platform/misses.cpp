/*
 * Collects misses as text lines in a list guarded by a mutex; reports are dropped while no
 * recorder exists.
 */
#include "engine/platform/misses.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

std::string nameOf(MissKind kind) {
    switch (kind) {
    case MissKind::Node: return "node";
    case MissKind::File: return "file";
    case MissKind::Text: return "text";
    }
    return {};
}

}  // namespace

void reportMiss(MissKind kind, std::string_view what) {
    if (MissRecorder::exists()) MissRecorder::instance().record(kind, what);
}

void MissRecorder::record(MissKind kind, std::string_view what) {
    std::string line = nameOf(kind) + ' ';
    line += what;
    const std::lock_guard lock(m_mutex);
    // The search drops repeats and keeps the order of first reports. It sees only lines not yet
    // taken, so a miss can appear again after `take`.
    if (std::find(m_misses.begin(), m_misses.end(), line) == m_misses.end())
        m_misses.push_back(std::move(line));
}

std::vector<std::string> MissRecorder::take() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_misses, {});
}

}  // namespace engine
