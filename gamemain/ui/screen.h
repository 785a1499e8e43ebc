#pragma once

#include <type_traits>
#include <utility>

#include "gamemain/ui/game_window.h"
#include "gamemain/ui/ui_event_listener.h"
#include "gamemain/ui/window_record.h"

/// A window with its listener. docs/screens.md walks through a whole one.
///
///     struct GWShop_EventListener : ListenerOf<class GWindowShop> {
///         void btnBuyCallback(int goodsId);
///     };
///
///     class GWindowShop : public Screen<GWShop_EventListener> {
///     public:
///         GWindowShop() : Screen({.name = "GWindowShop", .layout = "shop.layout.xml", .modal = true}) {}
///
///     private:
///         friend Listener;
///         void onLoad() override;
///         void fill() override;
///     };
///
/// `Base` is for a family of screens that share more, such as the grids.
template <class ListenerType = UIEventListener, class Base = GameWindow>
class Screen : public Base {
public:
    using Listener = ListenerType;

protected:
    explicit Screen(const WindowInfo& info) : Base(info) { m_listener.setWindow(*this); }

    Listener& listener() { return m_listener; }

    /// Binds a button's touch-up-inside, or a touch layer's click, followed by the click sound unless the
    /// handler returns `TapSound::None`. The target is a tag or a handle. The handler is a lambda or a method
    /// of the listener; it is called with copies of `values`, after the sender (`engine::Node&`) if it asks.
    ///
    ///     onTap(kClose, [this] { close(); });
    ///     onTap(row.button(kBuy), &Listener::btnBuyCallback, goods.id);
    template <class Target, class Handler, class... Values>
    NodeHandle onTap(const Target& target, Handler handler, Values... values) {
        return onEvent(target, NodeRef::kTapEvent, std::move(handler), std::move(values)...);
    }

    /// The same for a touch that hardly moved: what a button in a scroll view wants.
    template <class Target, class Handler, class... Values>
    NodeHandle onClick(const Target& target, Handler handler, Values... values) {
        return onEvent(target, NodeRef::kClickEvent, std::move(handler), std::move(values)...);
    }

    /// The same for any `CONTROL_EVENT_*` of a control or `LAYER_EVENT_*` of a touch layer.
    template <class Target, class Handler, class... Values>
    NodeHandle onEvent(const Target& target, int events, Handler handler, Values... values) {
        return resolve(target).onEvent(events, [this, handler, values...](engine::Node& sender) {
            if constexpr (!std::is_member_function_pointer_v<Handler>)
                return this->deliver(handler, sender, values...);
            else if constexpr (std::is_invocable_v<Handler, Listener&, const Values&...>)
                return (this->m_listener.*handler)(values...);
            else
                return (this->m_listener.*handler)(sender, values...);
        });
    }

private:
    NodeHandle resolve(int tag) const { return this->node(tag); }
    NodeHandle resolve(const NodeRef& handle) const { return handle; }

    template <class Handler, class... Values>
    auto deliver(const Handler& handler, engine::Node& sender, const Values&... values) const {
        if constexpr (std::is_invocable_v<const Handler&, const Values&...>)
            return handler(values...);
        else
            return handler(sender, values...);
    }

    Listener m_listener;
};
