#pragma once

#include <functional>
#include <vector>

namespace engine {

// An ordered list of callbacks: what a listener, button or relay runs when it fires. Callbacks
// run in the order they were added; adding or clearing during Invoke affects the next Invoke.
template <class... Args>
class Response {
  public:
    using Callback = std::function<void(Args...)>;

    void Add(Callback callback) { calls_.push_back(std::move(callback)); }
    void Clear() { calls_.clear(); }
    size_t size() const { return calls_.size(); }
    bool empty() const { return calls_.empty(); }

    void Invoke(Args... args) const {
        auto calls = calls_;
        for (auto& call : calls) call(args...);
    }

  private:
    std::vector<Callback> calls_;
};

}  // namespace engine
