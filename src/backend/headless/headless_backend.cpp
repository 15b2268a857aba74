#include "backend/headless/headless_backend.hpp"

#include <memory>

#include "backend/headless/headless_text_shaper.hpp"
#include "engine/canvas/text_shaper.hpp"
#include "engine/engine.hpp"
#include "engine/worker_jobs.hpp"

namespace engine {

void InstallHeadlessBackend(Engine& engine) {
    engine.Install<TextShaper>(std::make_unique<HeadlessTextShaper>());
    // Background work (a hint's search) runs on a worker thread, as on the desktop.
    engine.Install<Jobs>(std::make_unique<WorkerJobs>(engine));
}

}  // namespace engine
