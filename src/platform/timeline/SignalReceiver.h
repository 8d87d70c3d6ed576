#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace grue {

// Hears a timeline's signals and calls the component methods bound to each signal's name. The
// bindings are weak: a method whose component is gone is skipped, and a copy of a template calls
// its own components.
class SignalReceiver : public Cloneable<SignalReceiver> {
public:
    template <class T>
    void Bind(std::string signal, T* target, void (T::*method)());
    // Calls every method bound to the signal, in binding order; each runs guarded.
    void Receive(const std::string& signal);

private:
    struct Binding {
        std::string signal;
        Ref<Component> target;
        std::function<void(Component&)> invoke;
    };
    std::vector<Binding> bindings_;
};

template <class T>
void SignalReceiver::Bind(std::string signal, T* target, void (T::*method)()) {
    bindings_.push_back({std::move(signal), Ref<Component>(target),
                         [method](Component& c) { (static_cast<T&>(c).*method)(); }});
}

}  // namespace grue
