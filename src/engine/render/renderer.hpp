#pragma once

#include <vector>

#include "engine/math/matrix.hpp"
#include "engine/subsystem.hpp"

namespace engine {

class Camera;
class Engine;
class LineRenderer;
class MeshRenderer;
class RenderSettings;
class Transform;

// Everything a backend draws in a frame, gathered from the scene. The pointers are valid until
// the scene next changes (use them within the frame).
struct RenderScene {
    // Enabled cameras on active objects, by increasing depth, equal depths in creation order.
    std::vector<Camera*> cameras;
    // Enabled renderers on active objects, in creation order.
    std::vector<MeshRenderer*> meshes;
    std::vector<LineRenderer*> lines;
    // The sky and light; null while nothing has asked for them (draw the defaults).
    const RenderSettings* settings = nullptr;
};

RenderScene CollectRenderScene(const Engine& engine);

// The local-to-scene matrix of a transform, through its parents.
Mat4 LocalToWorldMatrix(const Transform& transform);

// What a backend implements to draw: installed with engine.Install<Renderer>(impl), it is
// called once a frame in Stage::Render (after LateUpdate, before the end-of-frame routines).
// Without one installed nothing is drawn and the frame runs exactly the same.
class Renderer : public Subsystem {
  public:
    explicit Renderer(Engine& engine) : engine_(engine) {}
    void OnStage(Stage stage) final;

  protected:
    // Draw the frame: usually CollectRenderScene(engine), then each camera's view of it.
    virtual void DrawFrame(Engine& engine) = 0;
    Engine& engine() const { return engine_; }

  private:
    Engine& engine_;
};

}  // namespace engine
