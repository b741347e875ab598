/*
 * Queues announced events and hands them out one per Dispatch, which Update calls, so a burst of
 * events is spread over several frames. Annouce only appends; Dispatch takes the event at `head`,
 * finds its chain in `actions` and passes both to Deliver, which calls copies of the handlers.
 * Handlers may therefore announce, subscribe, unsubscribe or dispatch again while they run.
 */
#include "game/frame/EventManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace Orvo {
namespace {

constexpr size_t INITIAL_ROOM = 16;

}  // namespace

EventManager::EventManager() {
    Reserve();
}

void EventManager::Reserve() {
    events.reserve(INITIAL_ROOM);
    delivering.reserve(INITIAL_ROOM);
}

std::vector<EventHandler>* EventManager::ChainOf(EventType type) {
    const auto index = static_cast<size_t>(type);
    // A negative value becomes a huge index in the cast, so this one comparison covers both ends
    // of the table.
    if (index >= actions.size()) {
        Engine::Log::Error("EVENT: unknown event type {}", index);
        return nullptr;
    }
    return &actions[index];
}

void EventManager::Subscribe(EventType type, const EventHandler& handler) {
    std::vector<EventHandler>* chain = ChainOf(type);
    if (!chain) {
        return;
    }
    // Owners destroyed without unsubscribing leave here rather than pile up.
    std::erase_if(*chain, [](const EventHandler& h) { return !h.IsAlive(); });
    if (std::find(chain->begin(), chain->end(), handler) == chain->end()) {
        chain->push_back(handler);
    }
}

void EventManager::Unsubscribe(EventType type, const EventHandler& handler) {
    std::vector<EventHandler>* chain = ChainOf(type);
    if (!chain) {
        return;
    }
    const auto it = std::find(chain->begin(), chain->end(), handler);
    if (it != chain->end()) {
        chain->erase(it);
    }
}

void EventManager::Annouce(EventType type, std::any data) {
    events.push_back({type, std::move(data)});
}

void EventManager::Dispatch() {
    if (head == events.size()) {
        return;
    }
    // Taken out, with `head` advanced, before any handler runs: a handler may call Annouce and
    // reallocate `events`, or Dispatch and need the next event.
    Event event = std::move(events[head++]);
    if (head == events.size()) {
        events.clear();
        head = 0;
    } else if (head >= INITIAL_ROOM && head * 2 >= events.size()) {
        // Move the waiting tail to the front rather than letting the vector grow forever.
        events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(head));
        // Of 40 events, for example, the 20 still waiting move to index 0 when `head` reaches 20.
        head = 0;
    }
    std::vector<EventHandler>* chain = ChainOf(event.type);
    if (chain && !chain->empty()) {
        Deliver(event, *chain);
    }
}

void EventManager::Deliver(const Event& event, std::vector<EventHandler>& chain) {
    // Handlers see the chain as it stood when the delivery began.
    const size_t begin = delivering.size();
    delivering.insert(delivering.end(), chain.begin(), chain.end());
    const size_t end = delivering.size();
    // The try encloses the whole loop: a handler that throws ends this event's delivery for the
    // handlers after it, but the copies are still removed below.
    try {
        for (size_t i = begin; i < end; ++i) {
            const EventHandler handler = delivering[i];  // the list may grow during the call
            handler(event.data);
        }
    } catch (const std::exception& e) {
        Engine::Log::Error("EVENT: a handler of {} failed: {}", EventTypeName(event.type),
                           e.what());
    } catch (...) {
        Engine::Log::Error("EVENT: a handler of {} failed", EventTypeName(event.type));
    }
    delivering.erase(delivering.begin() + static_cast<std::ptrdiff_t>(begin), delivering.end());
}

}  // namespace Orvo
