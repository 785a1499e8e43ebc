#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/geometry.h"
#include "gamemain/shared/singleton.h"

/// The background of one combat type, for the values `from` to `to`.
struct CombatTypeBGAssign {
    int from = 0;
    int to = 0;
    int backgroundId = 0;
};

class CombatBackgroundTable : public Singleton<CombatBackgroundTable> {
public:
    bool loadTable();
    /// 1 when the table has nothing for the combat type and the value, which depends on that type.
    int getCombatBackgroundID(int combatType, int value) const;

private:
    std::map<int, CombatTypeBGAssign> m_byCombatType;
};

/// Where pictures whose blank borders were trimmed belong in their untrimmed frame.
class PictureOffsetSet : public Singleton<PictureOffsetSet> {
public:
    struct FileInfo {
        engine::Size origSize;
        engine::Point offset;
    };

    bool loadFromFile();

    bool isHaveFileName(std::string_view fileName) const { return m_files.contains(fileName); }
    // Both are zero for a file that is not listed.
    engine::Point getFileOffset(std::string_view fileName) const { return infoOf(fileName).offset; }
    engine::Size getFileOrigSize(std::string_view fileName) const { return infoOf(fileName).origSize; }

private:
    FileInfo infoOf(std::string_view fileName) const;

    std::map<std::string, FileInfo, std::less<>> m_files;
};
