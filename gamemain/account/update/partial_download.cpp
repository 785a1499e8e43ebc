#include "gamemain/account/update/partial_download.h"

#include <fmt/format.h>

#include "engine/files/disk.h"
#include "engine/http/http_client.h"
#include "gamemain/account/update/update_paths.h"
#include "gamemain/shared/misc_utils.h"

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

bool PartialDownload::prepare() const {
    return MiscUtils::createDir(m_folder) && MiscUtils::writeFile(notePath(), m_identity);
}

PartialDownload::Stored PartialDownload::store(const engine::HttpResponse& answer) const {
    using File = engine::HttpResponse::File;
    if (answer.file == File::Failed) return Stored::WriteFailed;
    if (answer.file == File::Untouched) return Stored::PartOrNothing;
    return answer.code == answer.serverStatus ? Stored::WholeAnswer : Stored::PartOrNothing;
}

void PartialDownload::restart() const {
    MiscUtils::deleteFile(m_path);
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
