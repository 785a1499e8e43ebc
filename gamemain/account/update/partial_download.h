#pragma once

#include <cstdint>
#include <string>

namespace engine {
struct HttpResponse;
}

/// The temporary file in which a large download grows. It holds nothing but the start of that one file.
class PartialDownload {
public:
    enum class Stored { WholeAnswer, PartOrNothing, WriteFailed };

    PartialDownload() = default;
    /// Takes up what an earlier run has left, unless that belongs to another URL, version or size.
    PartialDownload(const std::string& resourceDir, const std::string& url, int version, int64_t fullSize);

    const std::string& path() const { return m_path; }
    int64_t size() const;

    /// Stores an answer's payload, also that of a broken transfer: a 200 starts the file anew, a 206 goes on
    /// at its end, and an error page is left out.
    [[nodiscard]] Stored store(const engine::HttpResponse& answer) const;
    [[nodiscard]] bool moveTo(const std::string& target) const;
    void discard() const;

private:
    bool start(const std::string& bytes) const;
    std::string notePath() const { return m_path + ".id"; }

    std::string m_folder;
    std::string m_path;
    std::string m_identity;
};
