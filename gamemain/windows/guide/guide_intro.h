#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "gamemain/logic/guide/guide_records.h"
#include "gamemain/ui/screen.h"

struct GWGuideIntro_EventListener : UIEventListener {
    void layDialogStepCallback();
};

/// What the guide says in a step, with a hand and a frame that follow the control to touch.
class GWindowGuideIntro : public Screen<GWGuideIntro_EventListener>, public TakesRecord<int> {
public:
    GWindowGuideIntro();

    /// The argument is a `GuideIntroMode`.
    bool open(int mode, GameScene* scene) override;

private:
    struct Target {
        WindowId window;
        int tag;
    };
    /// How the target was last seen.
    struct Sighting {
        engine::Point position;
        engine::Size size;
        bool visible = false;

        bool operator==(const Sighting&) const = default;
    };

    void onLoad() override;
    void fill() override { updateWindowContent(); }
    void onBeforeFrame() override;
    void updateWindowContent();
    void showTalk(const std::string& talk) const;
    void stopPointing();
    void checkPointIconPos();
    void placePointer(const engine::Rect& target) const;
    void placeHighlight(const engine::Rect& target, bool visible) const;
    /// Moves the talk off the target, the hand and the buttons of the boxes that are open.
    void placeTalk() const;
    std::vector<engine::Rect> placesToLeaveFree() const;

    std::optional<Target> m_target;
    std::optional<Sighting> m_lastSighting;
    engine::Point m_arrowHome;
    engine::Point m_panelHome;
    uint32_t m_frames = 0;
};
