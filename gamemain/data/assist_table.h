#pragma once

#include <string>

#include "gamemain/data/table_rows.h"
#include "gamemain/shared/singleton.h"

/// A topic of the help pages.
struct sAssistType {
    int id = 0;
    std::string name;
    std::string normalPicName;
    std::string selectedPicName;
};

/// One entry of a help topic.
struct sAssistInfo {
    int id = 0;
    int topicId = 0;
    std::string title;
    int needLevel = 0;
    int windowId = 0;  ///< the screen that the entry is about
    int windowArgument = 0;
    std::string text;
};

class AssistTable : public Singleton<AssistTable> {
public:
    /// Always true.
    bool loadFromFile();

    int getAssistTypeSize() const { return m_topics.size(); }
    const sAssistType* getAssistTypeByIndex(int index) const { return m_topics.at(index); }
    const sAssistType* getAssistTypeById(int id) const { return m_topics.findById(id); }
    int getAssistInfoSize() const { return m_entries.size(); }
    const sAssistInfo* getAssistInfoByIndex(int index) const { return m_entries.at(index); }

private:
    ListedRows<sAssistType> m_topics;
    ListedRows<sAssistInfo> m_entries;
};
