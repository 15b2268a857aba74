#pragma once

namespace tandem {

// What every input scheme offers: input is allowed (true) or must be ignored (false).
class IPlayerInput {
  public:
    virtual ~IPlayerInput() = default;

    virtual void PlayerReady(bool isReady) = 0;
    // Shows how the scheme is played (its controls light up or move); nothing by default.
    virtual void ShowControlHint() {}
};

}  // namespace tandem
