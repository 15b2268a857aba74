/*
 * Appends queued events to the caller's vector, then clears the queue.
 */
#include "backend/headless/headless_input.hpp"

namespace engine {

void HeadlessInput::Poll(std::vector<InputEvent>& events) {
    events.insert(events.end(), queued_.begin(), queued_.end());
    queued_.clear();
}

}  // namespace engine
