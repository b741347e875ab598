#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

/// A list of listeners called in the order they were added (button clicks, value changes).
///
/// Listeners belong to the code that added them: Instantiate copies a widget's declared fields
/// only, so a template's handlers never fire for its copies.
/// Lifetime: a listener may Destroy its widget (deferred to the end of the frame) but must not
/// destroy it immediately, since the event is still running.
template <class... A>
class UIEvent {
public:
    using Handler = std::function<void(A...)>;

    /// Adds a listener; the returned handle removes it again.
    int AddListener(Handler handler) {
        listeners.push_back(
            std::make_unique<Listener>(Listener{++lastHandle, std::move(handler), false}));
        return lastHandle;
    }
    /// Removes one listener; safe while the event is being invoked.
    void RemoveListener(int handle) {
        for (auto& l : listeners) {
            l->removed = l->removed || l->handle == handle;
        }
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& l : listeners) {
            l->removed = true;
        }
        Compact();
    }
    size_t ListenerCount() const {
        size_t n = 0;
        for (const auto& l : listeners) {
            n += l->removed ? 0 : 1;
        }
        return n;
    }

    /// Calls every listener. Listeners added meanwhile wait for the next call; removed ones
    /// are skipped at once.
    void Invoke(A... args) {
        ++depth;
        const size_t count = listeners.size();
        for (size_t i = 0; i < count; ++i) {
            // Listeners live behind pointers, so adding one meanwhile moves none of them.
            Listener* l = listeners[i].get();
            if (!l->removed) {
                l->handler(args...);
            }
        }
        --depth;
        Compact();
    }

private:
    struct Listener {
        int handle;
        Handler handler;
        bool removed;
    };

    void Compact() {
        if (depth > 0) {
            return;
        }
        std::erase_if(listeners, [](const auto& l) { return l->removed; });
    }

    std::vector<std::unique_ptr<Listener>> listeners;
    int lastHandle = 0;
    int depth = 0;
};

}  // namespace Engine
