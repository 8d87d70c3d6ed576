#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace grue {

// A list of subscribers that hear one kind of news. A subscriber may unsubscribe itself or others
// while the news is being told: those it removes are not called, and those added meanwhile wait
// for the next time.
template <class... Args>
class Notice {
public:
    using Handler = std::function<void(Args...)>;
    using Id = std::uint64_t;  // 0 is never handed out

    Notice() = default;
    Notice(const Notice&) = delete;
    Notice& operator=(const Notice&) = delete;

    Id Subscribe(Handler handler) {
        Id id = nextId_++;
        handlers_.emplace(id, std::move(handler));
        return id;
    }
    void Unsubscribe(Id id) { handlers_.erase(id); }
    bool empty() const { return handlers_.empty(); }

    void Raise(Args... args) {
        std::vector<Id> ids;
        ids.reserve(handlers_.size());
        for (const auto& entry : handlers_) ids.push_back(entry.first);
        for (Id id : ids) {
            auto it = handlers_.find(id);
            if (it == handlers_.end()) continue;
            Handler handler = it->second;  // the call may unsubscribe it
            handler(args...);
        }
    }

private:
    std::map<Id, Handler> handlers_;
    Id nextId_ = 1;
};

}  // namespace grue
