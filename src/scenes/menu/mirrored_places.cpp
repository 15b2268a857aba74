/*
 * Applies the shared mirror in the current language's direction, and leaves places alone without a
 * language.
 */
#include "scenes/menu/mirrored_places.hpp"

#include "localization/language.hpp"
#include "ui/screens/screen_common.hpp"

namespace tandem {

void MirroredPlaces::Apply() {
    if (Language* language = CurrentLanguage(engine())) mirror->Apply(language->rightToLeft);
}

}  // namespace tandem
