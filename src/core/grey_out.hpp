#pragma once

namespace tandem {

// Marks a field that authoring tools show read-only: `GreyOut<int> count;` is an int in every
// respect. It has no run-time behaviour.
template <class T>
using GreyOut = T;

}  // namespace tandem
