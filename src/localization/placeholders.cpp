/*
 * Fills named slots in a text, one name after another in the order given.
 */
#include "localization/placeholders.hpp"

namespace tandem {

std::string FillPlaceholders(std::string text,
                             const std::vector<std::pair<std::string_view, std::string>>& values) {
    for (const auto& [name, value] : values) {
        const std::string slot = "{" + std::string(name) + "}";
        // The search resumes behind the inserted value, so a value containing its own slot cannot
        // loop for ever.
        for (size_t at = text.find(slot); at != std::string::npos;
             at = text.find(slot, at + value.size()))
            text.replace(at, slot.size(), value);
    }
    return text;
}

}  // namespace tandem
