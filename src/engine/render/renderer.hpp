#pragma once

#include <cstdint>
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
//
// A frame that would show exactly what the last drawn one shows is not drawn (the backend then
// presents nothing): DrawFrame says whether it drew. After a frame that drew, the next one is
// due at once (what changed may go on changing: a surface's pulse, a component moving things in
// its Update); after one that did not, the renderer asks for no frame, so an idle screen waits
// for input or for whatever else is due (see Engine::SecondsUntilNextFrame).
class Renderer : public Subsystem {
  public:
    explicit Renderer(Engine& engine) : engine_(engine) {}
    void OnStage(Stage stage) final;
    double SecondsUntilDue() const override;

    // Draws the frame as it stands now, whether or not it changed: for a picture of a frame
    // that was not drawn (a screenshot taken after it).
    void DrawNow();

    // Frames drawn, and frames not drawn because they would have shown nothing new.
    int64_t framesDrawn() const { return framesDrawn_; }
    int64_t framesSkipped() const { return framesSkipped_; }
    // Whether the last render stage (or DrawNow) drew.
    bool drewLastFrame() const { return drewLast_; }

  protected:
    // Draw the frame, usually CollectFramePicture(engine, size) and each camera's view of it;
    // unless `mustDraw`, a frame whose picture has the signature of the last one drawn is not
    // drawn. Returns whether it drew.
    virtual bool DrawFrame(Engine& engine, bool mustDraw) = 0;
    // A backend's own reason for the next frame to come at once (work it spreads over frames).
    virtual bool WantsNextFrame() const { return false; }
    Engine& engine() const { return engine_; }

  private:
    void Draw(bool mustDraw);

    Engine& engine_;
    int64_t framesDrawn_ = 0;
    int64_t framesSkipped_ = 0;
    bool drewLast_ = false;
};

}  // namespace engine
