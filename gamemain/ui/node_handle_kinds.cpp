// The operations of each kind of handle.

#include <algorithm>

#include "engine/controls/button.h"
#include "engine/controls/scroll_view.h"
#include "engine/input/touch_dispatcher.h"
#include "gamemain/ui/node_handle.h"
#include "gamemain/ui/widgets/card_sprite.h"
#include "gamemain/ui/widgets/layer_event.h"
#include "gamemain/ui/widgets/touch_text_field.h"

using engine::ScrollView;

namespace {

/// Calls a method of the handle's node if that is a `Kind`, and hands the handle on.
template <class Kind, class Self, class Method, class... Args>
Self callAs(const Self& handle, Method method, const Args&... args) {
    // A failed cast covers both an empty handle and a node of another kind, so either way the call
    // is dropped silently and chaining goes on.
    if (Kind* target = handle.template as<Kind>()) (target->*method)(args...);
    return handle;
}

/// What a getter of the handle's node gives; zero, false or empty unless that is a `Kind`.
template <class Kind, class Getter>
auto readAs(const NodeRef& handle, Getter getter) {
    using Value = std::remove_cvref_t<std::invoke_result_t<Getter, Kind&>>;
    // Value is the getter's result without const or reference, so the caller gets a copy that
    // stays valid after the node is gone.
    Kind* target = handle.as<Kind>();
    return target ? Value((target->*getter)()) : Value{};
}

// A layer that is already registered for touches is registered anew after the flag changes, then
// given back its old priority. One that is not registered only has its flag set. The early return
// spares layers whose flag is already right.
void setSwallowing(engine::Layer* layer, bool swallows) {
    if (!layer || layer->swallowsTouches() == swallows) return;
    layer->setSwallowsTouches(swallows);
    // The priority that it has was computed under its window's rules, which need not be the present ones.
    if (const auto priority = engine::touches().priorityOf(*layer)) {
        // The priority was read before this call, since registering may assign another. A layer
        // that stood at -5 is put back at -5, whatever registration gave it.
        layer->registerWithTouchDispatcher();
        engine::touches().setPriority(*layer, *priority);
    }
}

}  // namespace

std::string LabelHandle::text() const {
    return readAs<engine::TextHolder>(*this, &engine::TextHolder::text);
}

LabelHandle LabelHandle::setText(std::string_view text) const {
    return callAs<engine::TextHolder>(*this, &engine::TextHolder::setText, text);
}

// Narrower than `text`: a bitmap or other label that is no engine::Label gives 0 here although its
// text can be read.
float LabelHandle::fontSize() const {
    const auto* plain = as<engine::Label>();
    return plain ? plain->style().fontSize : 0;
}

LabelHandle LabelHandle::setFontSize(float fontSize) const {
    return callAs<engine::Label>(*this, &engine::Label::setFontSize, fontSize);
}

SpriteHandle SpriteHandle::setPicture(const std::string& path) const {
    return callAs<engine::Sprite>(*this, &engine::Sprite::loadFile, path);
}

SpriteHandle SpriteHandle::setGray(bool gray) const {
    if (auto* card = as<CardSprite>()) {
        // A card is switched through its own render mode, not by setting the program directly. For
        // both kinds, turning gray off means the normal look, not whatever program was set before.
        card->setRenderMode(gray ? CardSprite::RENDER_MODE_GRAY : CardSprite::RENDER_MODE_NORMAL);
        return *this;
    }
    return callAs<engine::Sprite>(*this, &engine::Sprite::setProgram,
                                  gray ? engine::ShaderProgram::Gray : engine::ShaderProgram::Normal);
}

SpriteHandle SpriteHandle::setFlipX(bool flipped) const {
    return callAs<engine::Sprite>(*this, &engine::Sprite::setFlippedX, flipped);
}

SpriteHandle SpriteHandle::cropToWidth(float width) const {
    if (auto* picture = as<engine::Sprite>()) {
        engine::Rect part = picture->textureRect();
        // Only the width changes; the origin and height of the current rectangle stay. From 200 by
        // 16, a width of 50 leaves the left 50 by 16, and a later 200 brings the full picture
        // back. A negative width becomes 0, but there is no upper limit, so work out a share from
        // the full width and not from the cropped one.
        part.size.width = std::max(0.0f, width);
        picture->setTextureRect(part);
    }
    return *this;
}

bool ButtonHandle::isEnabled() const {
    return readAs<engine::Button>(*this, &engine::Button::isEnabled);
}

ButtonHandle ButtonHandle::setEnabled(bool enabled) const {
    return callAs<engine::Button>(*this, &engine::Button::setEnabled, enabled);
}

ButtonHandle ButtonHandle::setTitle(std::string_view title) const {
    // Sets the normal title only. A state with a title of its own goes on showing that one.
    return callAs<engine::Button>(*this, &engine::Button::setTitle, title, engine::ButtonState::Normal);
}

ButtonHandle ButtonHandle::setPicture(const std::string& path) const {
    auto* target = as<engine::Button>();
    // Null when the handle has no button or the file gives no picture. Either way the method
    // returns before anything is changed, so the old background stays.
    auto picture = target ? engine::NineSlice::fromFile(path) : nullptr;
    if (!picture) return *this;
    // An icon stretches as a whole, a frame by its slices: the new picture is what the old one was.
    picture->setStretchWhole(!target->background() || target->background()->stretchesWhole());
    // Pins the present size before the background changes: a 120 by 40 button stays that size when
    // it gets a 64 by 64 picture.
    target->setPreferredSize(target->contentSize());
    // Without its own highlighted background the button cannot show the old picture while pressed.
    // A background set for the disabled state is left as it is.
    target->setBackground(nullptr, engine::ButtonState::Highlighted);
    target->setBackground(std::move(picture));
    return *this;
}

ButtonHandle ButtonHandle::setSwallowsTouches(bool swallows) const {
    setSwallowing(as<engine::Button>(), swallows);
    return *this;
}

LayerHandle LayerHandle::setSwallowsTouches(bool swallows) const {
    setSwallowing(as<LayerEvent>(), swallows);
    return *this;
}

engine::Point LayerHandle::touchPoint() const {
    return readAs<LayerEvent>(*this, &LayerEvent::getPrevTouchLocation);
}

engine::Size ScrollHandle::viewSize() const {
    return readAs<ScrollView>(*this, &ScrollView::viewSize);
}

engine::Size ScrollHandle::scrolledSize() const {
    // A scroll view's content size is that of what scrolls, while `viewSize` is the window onto
    // it: 300 by 1000 of rows may sit in a view of 300 by 400. No kind is checked here or in the
    // setter below, so on another node both work on its plain size.
    return size();
}

ScrollHandle ScrollHandle::setScrolledSize(engine::Size newSize) const {
    return setSize(newSize);
}

engine::Point ScrollHandle::offset() const {
    return readAs<ScrollView>(*this, &ScrollView::offset);
}

ScrollHandle ScrollHandle::setOffset(engine::Point newOffset) const {
    return callAs<ScrollView>(*this, &ScrollView::setOffset, newOffset);
}

float ScrollHandle::topOffset() const {
    // Caps the view's figure at 0: -600 is kept, while 150, for content shorter than the view,
    // becomes 0, so `scrollToTop` does not push short content out of place.
    return std::min(0.0f, readAs<ScrollView>(*this, &ScrollView::topOffset));
}

ScrollHandle ScrollHandle::setVertical() const {
    return callAs<ScrollView>(*this, &ScrollView::setDirection, ScrollView::Direction::Vertical);
}

ScrollHandle ScrollHandle::setHorizontal() const {
    return callAs<ScrollView>(*this, &ScrollView::setDirection, ScrollView::Direction::Horizontal);
}

ScrollHandle ScrollHandle::setBounces(bool bounces) const {
    return callAs<ScrollView>(*this, &ScrollView::setBounces, bounces);
}

ScrollHandle ScrollHandle::onScroll(std::function<void()> listener) const {
    // The wrapper is installed even for an empty function and tests it on each call, so passing an
    // empty one silences the earlier listener.
    return callAs<ScrollView>(*this, &ScrollView::setScrollListener,
                              [heard = std::move(listener)](ScrollView&) {
                                  if (heard) heard();
                              });
}

ScrollHandle ScrollHandle::dropTouch() const {
    return callAs<ScrollView>(*this, &ScrollView::onTouchDropped);
}

bool ScrollHandle::isMoving() const {
    // Two separate states: the finger's drag, and the movement that goes on after it is lifted.
    // Code that must wait for the content to rest needs both to be false.
    return readAs<ScrollView>(*this, &ScrollView::isDragging) ||
           readAs<ScrollView>(*this, &ScrollView::isCoasting);
}

std::string TextFieldHandle::text() const {
    return readAs<TouchTextFieldTTF>(*this, &TouchTextFieldTTF::getRealText);
}

TextFieldHandle TextFieldHandle::setText(std::string_view text) const {
    return callAs<TouchTextFieldTTF>(*this, &TouchTextFieldTTF::setText, text);
}

TextFieldHandle TextFieldHandle::setPlaceholder(std::string_view text) const {
    return callAs<TouchTextFieldTTF>(*this, &TouchTextFieldTTF::setPlaceholder, text);
}

TextFieldHandle TextFieldHandle::setMaxLength(int length) const {
    // Clamped before the cast, because a negative length would wrap to a huge limit: -1 becomes 0
    // and not the largest unsigned value.
    return callAs<TouchTextFieldTTF>(*this, &TouchTextFieldTTF::setMaxLimitLength,
                                     static_cast<unsigned>(std::max(0, length)));
}

TextFieldHandle TextFieldHandle::closeKeyboard() const {
    return callAs<TouchTextFieldTTF>(*this, &TouchTextFieldTTF::closeIME);
}
