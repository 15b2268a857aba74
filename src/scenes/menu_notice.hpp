#pragma once

#include <functional>
#include <string>

#include "engine/subsystem.hpp"

namespace engine {
class Engine;
}

namespace tandem {

class DialogueBox;
class Language;

// A message for the player that waits for the menu: the next menu scene shows it in its
// dialogue box once the splash is over, in the language current then, and forgets it.
class MenuNotice : public engine::Subsystem {
  public:
    explicit MenuNotice(engine::Engine& /*engine*/) {}

    // The message in a language; empty: nothing to show.
    std::function<std::string(const Language&)> text;
};

// Has the menu scene show the waiting notice (if any) in `box`.
void WireMenuNotice(engine::Engine& engine, DialogueBox& box);

}  // namespace tandem
