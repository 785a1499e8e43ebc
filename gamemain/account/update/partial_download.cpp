#include "gamemain/account/update/partial_download.h"

#include <fmt/format.h>

#include "engine/files/disk.h"
#include "engine/http/http_client.h"
#include "gamemain/account/update/update_paths.h"
#include "gamemain/misc_utils.h"

PartialDownload::PartialDownload(const std::string& resourceDir, const std::string& url, int version,
                                 int64_t fullSize)
    : m_folder(resourceDir + kUpdatesFolder),
      m_path(resourceDir + temporaryDownloadName(url)),
      m_identity(fmt::format("{}\n{}\n{}\n", url, version, fullSize)) {
    if (engine::disk::read(notePath()) != m_identity) discard();
}

int64_t PartialDownload::size() const {
    return static_cast<int64_t>(MiscUtils::getFileSize(m_path));
}

PartialDownload::Stored PartialDownload::store(const engine::HttpResponse& answer) const {
    const auto present = static_cast<uint64_t>(size());
    const bool startsAnew = answer.serverStatus == engine::HttpResponse::kOk;
    const bool goesOn = answer.serverStatus == engine::HttpResponse::kPartialContent &&
                        answer.rangeStart.value_or(present) == present;
    if (!startsAnew && !goesOn) return Stored::PartOrNothing;

    const bool written =
        startsAnew || present == 0 ? start(answer.body) : engine::disk::append(m_path, answer.body);
    if (!written) return Stored::WriteFailed;
    return answer.code == answer.serverStatus ? Stored::WholeAnswer : Stored::PartOrNothing;
}

bool PartialDownload::start(const std::string& bytes) const {
    return MiscUtils::createDir(m_folder) && MiscUtils::writeFile(m_path, bytes) &&
           MiscUtils::writeFile(notePath(), m_identity);
}

bool PartialDownload::moveTo(const std::string& target) const {
    if (!MiscUtils::renameFile(m_path, target)) return false;
    MiscUtils::deleteFile(notePath());
    return true;
}

void PartialDownload::discard() const {
    MiscUtils::deleteFile(notePath());
    MiscUtils::deleteFile(m_path);
}
