#pragma once

#include "engine/component.hpp"
#include "engine/math/color.hpp"
#include "engine/math/matrix.hpp"
#include "engine/math/vector.hpp"

namespace engine {

class Engine;

// How a camera starts its picture: the sky of RenderSettings (its background colour when there
// is no sky material) or a plain colour.
enum class CameraClear { Skybox, SolidColor };

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A view of the scene from its object's transform, looking along the transform's forward (+Z)
// with its up (+Y) up on screen. Screen points are in pixels from the bottom-left corner.
class Camera : public Component {
  public:
    bool orthographic = false;
    // Orthographic: half the height of the view in scene units.
    float orthographicSize = 5;
    // Perspective: the vertical field of view in degrees.
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    CameraClear clearFlags = CameraClear::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0};
    // Cameras draw in increasing depth; later ones draw over earlier ones.
    float depth = 0;
    // Moves the picture across the screen, in halves of its width and height (x right, y up),
    // without turning the camera: what it looks straight at shows off the screen's centre as
    // it would at the centre, without the slant of a view from the side.
    Vec2 lensShift;

    // Scene to OpenGL view space (the camera looks down -Z there); the transform's scale plays
    // no part.
    Mat4 ViewMatrix() const;
    // OpenGL clip space for a width / height aspect.
    Mat4 ProjectionMatrix(float aspect) const;
    // `projection` with its picture moved by `shift` (see lensShift).
    static Mat4 ShiftLens(Mat4 projection, Vec2 shift);
    Mat4 ViewProjectionMatrix(float aspect) const {
        return ProjectionMatrix(aspect) * ViewMatrix();
    }

    // x, y: the pixel under the point on a screen of `screenSize` pixels; z: the distance in
    // front of the camera along its forward axis (negative behind it).
    Vec3 WorldToScreenPoint(Vec3 world, Vec2 screenSize) const;
    // The ray from the near plane through a pixel, for picking.
    Ray ScreenPointToRay(Vec2 screen, Vec2 screenSize) const;
    // The scene point at pixel (x, y) and distance z in front of the camera.
    Vec3 ScreenToWorldPoint(Vec3 screen, Vec2 screenSize) const;

    // The first enabled camera on an active object tagged "MainCamera", else the first enabled
    // camera; null when there is none.
    static Camera* Main(const Engine& engine);
};

}  // namespace engine
