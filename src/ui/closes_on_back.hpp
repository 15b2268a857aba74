#pragma once

#include "engine/component.hpp"
#include "engine/response.hpp"

namespace tandem {

// A panel over a scene that the back key (Escape, a gamepad's B) closes: while the panel is open
// the scene's back key closes it instead of leaving the scene. Closing deactivates the panel's
// object; `opened` and `closed` run as it comes and goes (the play scene holds the controls
// meanwhile).
class ClosesOnBack : public engine::Component {
  public:
    engine::Response<> opened;
    engine::Response<> closed;

    void Close();

  protected:
    void OnEnable() override { opened.Invoke(); }
    void OnDisable() override { closed.Invoke(); }
};

}  // namespace tandem
