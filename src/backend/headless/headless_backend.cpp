/*
 * Installs the fixed-metrics shaper under its TextShaper interface and hands ownership of it to
 * the engine.
 */
#include "backend/headless/headless_backend.hpp"

#include <memory>

#include "backend/headless/headless_text_shaper.hpp"
#include "engine/canvas/text_shaper.hpp"
#include "engine/engine.hpp"

namespace engine {

void InstallHeadlessBackend(Engine& engine) {
    engine.Install<TextShaper>(std::make_unique<HeadlessTextShaper>());
}

}  // namespace engine
