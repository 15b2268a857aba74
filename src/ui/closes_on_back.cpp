/*
 * Closes the panel by deactivating its object, which fires `closed` through OnDisable.
 */
#include "ui/closes_on_back.hpp"

#include "engine/scene_object.hpp"

namespace tandem {

void ClosesOnBack::Close() {
    gameObject().SetActive(false);
}

}  // namespace tandem
