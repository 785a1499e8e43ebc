#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/scene/node.h"

class ButtonHandle;
class LabelHandle;
class LayerHandle;
class NodeHandle;
class ScrollHandle;
class SpriteHandle;
class TextFieldHandle;

/// Finds nodes by tag below a window or a handle. Whatever the layout lacks, or has as another kind of node,
/// is reported as a miss and gives an empty handle.
class NodeLookup {
public:
    NodeHandle node(int tag) const;
    /// Any node that shows a text: plain, bitmap, rich or scrolling.
    LabelHandle label(int tag) const;
    SpriteHandle sprite(int tag) const;
    ButtonHandle button(int tag) const;
    /// A `LayerEvent`.
    LayerHandle layer(int tag) const;
    ScrollHandle scrollView(int tag) const;
    TextFieldHandle textField(int tag) const;
    /// A node that a layout may leave out: its absence is no miss.
    NodeHandle optionalNode(int tag) const;

    /// For what the handles do not offer: `with<CardButton>(kCard, [&](auto& card) { ... });`
    template <class T, class Use>
    void with(int tag, Use&& use) const {
        if (T* found = require<T>(tag)) use(*found);
    }

    /// Shows the one node and hides the others: the pages or markers of a tab strip, the states of a row.
    /// A tag that is not among them hides them all.
    void showOnly(int shownTag, std::initializer_list<int> tags) const;

protected:
    NodeLookup() = default;
    NodeLookup(const NodeLookup&) = default;
    NodeLookup& operator=(const NodeLookup&) = default;
    ~NodeLookup() = default;

    virtual engine::Node* findNode(int tag) const = 0;
    /// Tells a miss where it was looked for; empty when there was nothing to look in, which is no new miss.
    virtual std::string lookupPlace() const = 0;

private:
    void reportMissing(int tag) const;

    template <class T>
    T* require(int tag) const {
        T* found = dynamic_cast<T*>(findNode(tag));
        if (!found) reportMissing(tag);
        return found;
    }
};

/// The node with this tag below `parent`: its direct children first, then each child's subtree in order.
engine::Node* getNodeByID_impl(const engine::Node& parent, int tag);

/// A tap's handler that returns nothing is followed by the click sound. One that is sometimes or always
/// silent returns this.
enum class TapSound { Click, None };

/// What every handle is: a weak reference to a node. It is empty when the layout lacks the node and once the
/// node is gone; then every setter does nothing and every getter gives zero, false or an empty text.
class NodeRef : public NodeLookup {
public:
    NodeRef() = default;
    explicit NodeRef(engine::Node* target);
    NodeRef(const NodeRef&) = default;
    NodeRef& operator=(const NodeRef&) = default;
    virtual ~NodeRef() = default;

    explicit operator bool() const { return !m_node.expired(); }
    /// Null when empty. Do not keep the pointer.
    engine::Node* get() const { return m_node.lock().get(); }
    /// Null when empty or of another kind.
    template <class T>
    T* as() const {
        return dynamic_cast<T*>(get());
    }

    /// Whether the node and all its ancestors are visible.
    bool isVisible() const;
    int tag() const;
    engine::Point position() const;
    engine::Size size() const;
    NodeHandle parent() const;

    /// Adds a visible deep copy of `original` as a child, at the original's position and z, and returns it.
    /// The copy and its children keep their tags; bindings and actions are not copied.
    NodeHandle addCopy(const NodeRef& original) const;
    /// Adds a node that was made in code, and returns its handle.
    NodeHandle add(engine::NodePtr child, int z = 0) const;
    void removeAllChildren() const;
    /// Takes the node out of its parent, which destroys it unless someone else holds it.
    void remove() const;

    /// Stand-ins for event bits in `bind`, since buttons and touch layers number their events differently.
    static constexpr int kTapEvent = -1;
    static constexpr int kClickEvent = -2;
    /// What the handles' `onTap`, `onClick` and `onEvent` come down to.
    void bind(int events, std::function<TapSound(engine::Node& sender)> handler) const;

protected:
    engine::Node* findNode(int tag) const override;
    std::string lookupPlace() const override;

private:
    std::weak_ptr<engine::Node> m_node;
};

/// The setters that all handles share. Each returns the handle, so calls chain.
template <class Self>
class Handle : public NodeRef {
public:
    using NodeRef::NodeRef;

    Self setVisible(bool visible) const { return apply(&engine::Node::setVisible, visible); }
    Self show() const { return setVisible(true); }
    Self hide() const { return setVisible(false); }
    Self setPosition(engine::Point point) const { return apply(&engine::Node::setPosition, point); }
    Self setX(float x) const { return apply(&engine::Node::setPositionX, x); }
    Self setY(float y) const { return apply(&engine::Node::setPositionY, y); }
    Self setSize(engine::Size newSize) const { return apply(&engine::Node::setContentSize, newSize); }
    Self setScale(float scale) const { return setScaleX(scale).setScaleY(scale); }
    Self setScaleX(float scale) const { return apply(&engine::Node::setScaleX, scale); }
    Self setScaleY(float scale) const { return apply(&engine::Node::setScaleY, scale); }
    Self setRotation(float degrees) const { return apply(&engine::Node::setRotation, degrees); }
    Self setColor(engine::Color color) const { return apply(&engine::Node::setColor, color); }
    Self setOpacity(uint8_t opacity) const { return apply(&engine::Node::setOpacity, opacity); }
    Self setZOrder(int z) const { return apply(&engine::Node::setZOrder, z); }
    /// Only for a node that the guide points at: a binding carries its own values.
    Self setTag(int newTag) const { return apply(&engine::Node::setTag, newTag); }
    Self run(const engine::Action& action) const { return apply(&engine::Node::run, action, engine::kNoTag); }
    Self stopActions() const { return apply(&engine::Node::stopAllActions); }

    /// Binds a button's touch-up-inside or a touch layer's click. The handler takes nothing or the sender
    /// (`engine::Node&`), and returns nothing or a `TapSound`. Bindings add up, so bind a node once: where
    /// its layout is loaded or its row is built. Screens use `Screen::onTap`.
    template <class Handler>
    Self onTap(Handler handler) const {
        return onEvent(kTapEvent, std::move(handler));
    }
    /// The same for a touch that hardly moved: what a button in a scroll view wants.
    template <class Handler>
    Self onClick(Handler handler) const {
        return onEvent(kClickEvent, std::move(handler));
    }
    /// The same for any `CONTROL_EVENT_*` of a control or `LAYER_EVENT_*` of a touch layer.
    template <class Handler>
    Self onEvent(int events, Handler handler) const {
        bind(events, [handler = std::move(handler)](engine::Node& sender) {
            if constexpr (std::is_invocable_v<const Handler&>)
                return soundAfter(handler);
            else
                return soundAfter(handler, sender);
        });
        return self();
    }

protected:
    Self self() const { return static_cast<const Self&>(*this); }

private:
    template <class Method, class... Args>
    Self apply(Method method, const Args&... args) const {
        if (engine::Node* target = get()) (target->*method)(args...);
        return self();
    }

    template <class Handler, class... Args>
    static TapSound soundAfter(const Handler& handler, Args&... args) {
        if constexpr (std::is_same_v<decltype(handler(args...)), TapSound>) {
            return handler(args...);
        } else {
            handler(args...);
            return TapSound::Click;
        }
    }
};

/// A node of any kind.
class NodeHandle : public Handle<NodeHandle> {
public:
    using Handle::Handle;
    NodeHandle() = default;
    NodeHandle(const NodeRef& other) : Handle(other.get()) {}

    /// The same node as its kind, as after `addCopy`. The setters do nothing to a node of another kind.
    LabelHandle asLabel() const;
    SpriteHandle asSprite() const;
    ButtonHandle asButton() const;
    LayerHandle asLayer() const;
};

/// A plain, bitmap, rich or scrolling label.
class LabelHandle : public Handle<LabelHandle> {
public:
    using Handle::Handle;

    std::string text() const;
    /// A rich label reads markup: escape what a player or a server wrote.
    LabelHandle setText(std::string_view text) const;
    template <std::integral Number>
    LabelHandle setNumber(Number number) const {
        return setText(std::to_string(number));
    }
    /// Plain labels only.
    float fontSize() const;
    LabelHandle setFontSize(float fontSize) const;
};

/// A picture.
class SpriteHandle : public Handle<SpriteHandle> {
public:
    using Handle::Handle;

    /// Shows this file at its own size.
    SpriteHandle setPicture(const std::string& path) const;
    SpriteHandle setGray(bool gray) const;
    SpriteHandle setFlipX(bool flipped) const;
    /// Crops the picture to `width` from its left edge, as a bar shows a share.
    SpriteHandle cropToWidth(float width) const;
};

/// A button, also a `CardButton` or a `NumberImageButton`.
class ButtonHandle : public Handle<ButtonHandle> {
public:
    using Handle::Handle;

    bool isEnabled() const;
    ButtonHandle setEnabled(bool enabled) const;
    ButtonHandle setTitle(std::string_view title) const;
    /// Makes this file the background, pressed or not; the button keeps its size.
    ButtonHandle setPicture(const std::string& path) const;
    /// A button that does not swallow lets a drag that starts on it reach the scroll view around it.
    ButtonHandle setSwallowsTouches(bool swallows) const;
};

/// A `LayerEvent`.
class LayerHandle : public Handle<LayerHandle> {
public:
    using Handle::Handle;

    LayerHandle setSwallowsTouches(bool swallows) const;
    /// Where the touch of the current event is, in the layer's own space.
    engine::Point touchPoint() const;
};

/// A scroll view. `RowList` fills one with rows.
class ScrollHandle : public Handle<ScrollHandle> {
public:
    using Handle::Handle;

    engine::Size viewSize() const;
    /// The size of what scrolls.
    engine::Size scrolledSize() const;
    ScrollHandle setScrolledSize(engine::Size newSize) const;
    /// y is 0 at the bottom of the content and negative further up.
    engine::Point offset() const;
    ScrollHandle setOffset(engine::Point newOffset) const;
    /// The offset's y that shows the top; 0 when the content fits.
    float topOffset() const;
    ScrollHandle scrollToTop() const { return setOffset({0, topOffset()}); }

    ScrollHandle setVertical() const;
    ScrollHandle setHorizontal() const;
    ScrollHandle setBounces(bool bounces) const;
    /// Hears every scroll and every offset that is set. Replaces the earlier listener.
    ScrollHandle onScroll(std::function<void()> listener) const;
    /// Lets go of a drag that is under way.
    ScrollHandle dropTouch() const;
    /// Whether a finger holds the content, or it still glides or springs back after a drag.
    bool isMoving() const;
};

/// A `TouchTextFieldTTF`.
class TextFieldHandle : public Handle<TextFieldHandle> {
public:
    using Handle::Handle;

    /// What was entered, also in a password field.
    std::string text() const;
    TextFieldHandle setText(std::string_view text) const;
    TextFieldHandle setPlaceholder(std::string_view text) const;
    /// In characters.
    TextFieldHandle setMaxLength(int length) const;
    TextFieldHandle closeKeyboard() const;
};
