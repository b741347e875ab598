#pragma once

#include <any>
#include <array>
#include <type_traits>
#include <vector>

#include "game/frame/EventHandler.h"
#include "game/frame/EventType.h"
#include "game/frame/Singleton.h"

namespace Orvo {

/// The game's publish/subscribe bus. Announcements are queued and handed out by the bus's
/// own per-frame step, one event per frame, to the handlers of its type in subscription
/// order. Main thread only.
class EventManager : public Singleton<EventManager> {
public:
    EventManager();

    /// Adds `handler` at the end of the chain of `type`, unless an equal one is there already.
    void Subscribe(EventType type, const EventHandler& handler);
    /// Subscribes `owner->method`: `bus->Subscribe(EventType::X, this, &Label::OnX)`.
    template <class O, class C>
    requires std::is_convertible_v<O*, C*>
    void Subscribe(EventType type, O* owner, void (C::*method)(const std::any&)) {
        Subscribe(type, EventHandler(static_cast<C*>(owner), method));
    }
    /// Removes the handler equal to `handler` from the chain of `type`, if any.
    void Unsubscribe(EventType type, const EventHandler& handler);
    template <class O, class C>
    requires std::is_convertible_v<O*, C*>
    void Unsubscribe(EventType type, O* owner, void (C::*method)(const std::any&)) {
        Unsubscribe(type, EventHandler(static_cast<C*>(owner), method));
    }

    /// Queues an event; no handler runs inside this call.
    void Annouce(EventType type, std::any data = {});
    /// Hands the oldest queued event to the handlers of its type; drops it when there are none.
    void Dispatch();

    /// Events waiting to be handed out.
    size_t QueuedCount() const { return events.size() - head; }

    void Update() override { Dispatch(); }

private:
    struct Event {
        EventType type;
        std::any data;
    };

    void Reserve();
    std::vector<EventHandler>* ChainOf(EventType type);
    void Deliver(const Event& event, std::vector<EventHandler>& chain);

    std::array<std::vector<EventHandler>, EVENT_TYPE_COUNT> actions;
    // FIFO: `events[head..]` are waiting; the vector keeps its room once it has grown.
    std::vector<Event> events;
    size_t head = 0;
    // Copies of chains under delivery, stacked so that a nested Dispatch stays correct.
    std::vector<EventHandler> delivering;
};

}  // namespace Orvo
