#pragma once

#include <cstdint>
#include <string>

namespace engine {
struct HttpResponse;
}

/// The temporary file in which a package or an archive grows as it arrives. It holds nothing but the start of
/// that one file.
class PartialDownload {
public:
    enum class Stored { WholeAnswer, PartOrNothing, WriteFailed };

    PartialDownload() = default;
    /// Takes up what an earlier run has left, unless that belongs to another URL, version or size.
    PartialDownload(const std::string& resourceDir, const std::string& url, int version, int64_t fullSize);

    const std::string& path() const { return m_path; }
    int64_t size() const;

    /// Makes the folder and notes what the file belongs to, before a request with `path` as its file.
    [[nodiscard]] bool prepare() const;
    /// Tells what an answer has done to the file: a 200 has started it anew, a 206 has gone on at its end,
    /// also in a broken transfer, and an error page has left it as it was.
    [[nodiscard]] Stored store(const engine::HttpResponse& answer) const;
    /// Empties the file and keeps the note.
    void restart() const;
    [[nodiscard]] bool moveTo(const std::string& target) const;
    void discard() const;

private:
    std::string notePath() const { return m_path + ".id"; }

    std::string m_folder;
    std::string m_path;
    std::string m_identity;
};
