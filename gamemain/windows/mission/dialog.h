#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>

#include "gamemain/logic/mission/mission_records.h"
#include "gamemain/ui/animation/character.h"
#include "gamemain/ui/screen.h"

struct GWMissionDialog_EventListener : ListenerOf<class GWindowMissionDialog> {
    TapSound nextCallback();
    void skipCallback();
};

/// Plays a chain of story lines, from the one that it is handed, with the speakers standing on the map.
class GWindowMissionDialog : public Screen<GWMissionDialog_EventListener>, public TakesRecord<int32_t> {
public:
    static constexpr int kPositions = 6;

    GWindowMissionDialog() : Screen({.name = "GWindowMissionDialog", .layout = "missiondialog.layout.xml"}) {}

    /// Shows that line; an unknown id changes nothing.
    void setUserData(const int32_t& lineId) override;
    /// Sets the stage for the chain.
    bool open(GameScene* scene) override;
    /// Keeps the stage, and lights the speaker of the line.
    bool open(int position, GameScene* scene) override;
    bool close() override;

private:
    friend Listener;

    void onLoad() override;
    void fill() override;
    void onBeforeFrame() override;
    void createNpcs();
    void flash() const;
    bool isPlaying() const { return isOpen() && !m_endedAt; }
    void end();

    int m_position = 1;
    std::deque<int32_t> m_comingLines;
    std::array<std::unique_ptr<Npc>, kPositions> m_figures;
    std::optional<uint32_t> m_endedAt;
};
