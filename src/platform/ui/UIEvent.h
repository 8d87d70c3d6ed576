#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"

namespace grue {

// The listeners of a widget's event (a click, a new slider value, a carousel selection).
// A listener bound to a component keeps only a weak reference to it: when the widget is copied
// from a template, a listener pointing into the template follows to the copy, and a listener
// whose component is gone is skipped.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    template <class T>
    void AddListener(T* target, void (T::*method)(Args...)) {
        listeners_.push_back([ref = Ref<T>(target), method](Args... args) {
            if (T* t = ref.get()) (t->*method)(args...);
        });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    // Each listener runs guarded: one that throws is logged and the others still hear the event.
    void Invoke(Args... args) const {
        auto listeners = listeners_;  // a listener may add or remove listeners
        for (const auto& listener : listeners) Guarded([&] { listener(args...); });
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace grue
