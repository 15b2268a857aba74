#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/asset.hpp"

namespace engine {

// Registry of every data asset of the run, by unique name, in creation order.
class Assets {
  public:
    explicit Assets(Engine* engine = nullptr) : engine_(engine) {}

    // Creates an asset of type T under `name`. Names are unique across all types: a second asset
    // with a taken name is a content error and throws std::invalid_argument naming it.
    template <class T, class... Args>
    T& Create(std::string name, Args&&... args) {
        if (byName_.count(name)) throw std::invalid_argument("duplicate asset name: " + name);
        auto asset = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *asset;
        ref.name_ = name;
        ref.engine_ = engine_;
        byName_[std::move(name)] = asset.get();
        order_.push_back(std::move(asset));
        return ref;
    }

    // The asset named `name` if it exists and is a T, else null.
    template <class T = Asset>
    T* Find(std::string_view name) const {
        auto it = byName_.find(std::string(name));
        return it == byName_.end() ? nullptr : dynamic_cast<T*>(it->second);
    }

    // Every asset of type T, in creation order.
    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> out;
        for (const auto& a : order_)
            if (auto* t = dynamic_cast<T*>(a.get())) out.push_back(t);
        return out;
    }

    size_t size() const { return order_.size(); }

  private:
    Engine* engine_;
    std::map<std::string, Asset*, std::less<>> byName_;
    std::vector<std::unique_ptr<Asset>> order_;
};

}  // namespace engine
