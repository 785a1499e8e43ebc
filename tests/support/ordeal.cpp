#include "tests/support/ordeal.h"

#include <cstdlib>

#include "engine/controls/button.h"
#include "engine/scene/director.h"
#include "gamemain/app/game_app.h"
#include "gamemain/shared/parse_number.h"

namespace {

using engine::Point;

constexpr int kHighestModalPriority = -1'000'000;
constexpr const char* kTypedTexts[] = {"7",        "99999999999", "-1",        "Ye Wei",
                                       "天下第一", "%s%n",        "[image=x]", "\n"};

int setting(const char* name) {
    const char* text = std::getenv(name);
    return text ? parseInt(text) : 1;
}

struct Control {
    Point centre;
    int tag;
    bool modal;
    bool isButton;
    const engine::Node* node;
};

void collectControls(const engine::Node& node, std::vector<Control>& controls) {
    if (!node.isSelfVisible()) return;
    const auto* handler = dynamic_cast<const engine::TouchHandler*>(&node);
    if (const auto priority = handler ? engine::touches().priorityOf(*handler) : std::nullopt) {
        const engine::Rect shown =
            node.worldBoundingBox().intersection({{}, engine::director().screenSize()});
        const auto* button = dynamic_cast<const engine::Button*>(&node);
        // An untagged button that nothing listens to is no control: it is the blank guard that keeps
        // touches from the screens below a page, and a tap on it rightly does nothing.
        const bool isGuard = button && node.tag() == -1 && button->listeners().isEmpty();
        if (!shown.empty())
            controls.push_back({shown.center(), node.tag(), *priority <= kHighestModalPriority,
                                button && button->isEnabled() && !isGuard, &node});
    }
    for (const engine::NodePtr& child : node.children()) collectControls(*child, controls);
}

}  // namespace

Ordeal::Ordeal(Role role) : m_random(static_cast<uint32_t>(seedSetting())) {
    skipGallery();
    if (role == kVeteran) server.makeVeteran();
}

int Ordeal::seedSetting() {
    return setting("QORVEX_SEED");
}

int Ordeal::rounds(int usual) const {
    return usual * setting("QORVEX_LENGTH");
}

Point Ordeal::anyPoint() {
    const engine::Size screen = engine::director().screenSize();
    const auto x = static_cast<float>(below(static_cast<size_t>(screen.width)));
    return {x, static_cast<float>(below(static_cast<size_t>(screen.height)))};
}

Point Ordeal::chooseTarget() {
    std::vector<Control> controls;
    if (const engine::Scene* scene = engine::director().runningScene()) collectControls(*scene, controls);
    if (std::ranges::any_of(controls, &Control::modal))
        std::erase_if(controls, [](const Control& control) { return !control.modal; });
    m_isButtonChosen = false;
    m_chosenNode = nullptr;
    if (controls.empty()) return anyPoint();

    const auto wearOf = [this](const Control& control) -> int& {
        return m_wear[{static_cast<int>(control.centre.x), static_cast<int>(control.centre.y), control.tag}];
    };
    Control chosen = anyOf(controls);
    for (int draw = 0; draw < 4; ++draw) {
        if (const Control other = anyOf(controls); wearOf(other) < wearOf(chosen)) chosen = other;
    }
    ++wearOf(chosen);
    m_isButtonChosen = chosen.isButton;
    m_chosenTag = chosen.tag;
    m_chosenNode = chosen.node;
    return chosen.centre;
}

void Ordeal::swipe(Point from, Point to) {
    onInput();
    client.engine().touchBegan(0, from);
    // What opens or closes meanwhile does so under the finger.
    pass(25ms * below(3));
    if (!client.isRunning()) return;
    onInput();
    client.engine().touchMoved(0, to);
    client.engine().touchEnded(0, to);
    onTouchEnded();
    pass(25ms * below(8));
}

void Ordeal::tapSomething() {
    const Point point = chooseTarget();
    ++m_tally.taps;
    beforeTap();
    swipe(point, point);
}

void Ordeal::doSomething() {
    if (engine::inputMethod().receiver() && oneIn(2)) {
        ++m_tally.typings;
        onInput();
        if (oneIn(2)) client.engine().deleteBackward();
        return client.engine().insertText(anyOf(kTypedTexts));
    }
    if (oneIn(12)) {
        const Point from = chooseTarget();
        ++m_tally.drags;
        return swipe(from, anyPoint());
    }
    if (oneIn(200)) {
        ++m_tally.backKeys;
        onInput();
        return client.engine().pressBackKey();
    }
    if (oneIn(25)) {
        ++m_tally.waits;
        return fastForward(3s);
    }
    tapSomething();
}

bool Ordeal::isPlaying() const {
    return client.isRunning() && gameApp().getGameState() == GAME_STATE_IN_GAME;
}
