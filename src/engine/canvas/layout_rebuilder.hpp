#pragma once

namespace engine {

class RectTransform;

// Runs layout groups over a UI subtree, parents before children (a parent's layout sets the
// sizes its children's layouts work in).
class LayoutRebuilder {
  public:
    // Every active layout group in the subtree of `root` (itself included), now.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // Only those whose inputs changed since they last ran; the event system calls it every
    // frame for every canvas.
    static void RebuildChanged(RectTransform& root);
};

}  // namespace engine
