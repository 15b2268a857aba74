// The cell catalogue (cells.json): any text is a catalogue or one line naming the file.
#include <string>

#include "content/cell_catalogue.hpp"
#include "fuzz_check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    tandem::CatalogueLoad load = tandem::ParseCellCatalogue(text, "cells.json");
    if (!load.catalogue) fuzz::RequireOneLine(load.error, "cells.json: ");
    return 0;
}
