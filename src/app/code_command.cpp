/*
 * Turns a level image into its share code and back. RunCode loads the cell catalogue, which both
 * directions need, then either hands over to DecodeToFile or checks the image as a board and
 * encodes its pixels. Results go to standard output, and every failure leaves through Fail as one
 * line on standard error with the bad-input exit status.
 */
#include <cstdio>

#include "app/commands.hpp"
#include "content/cell_catalogue.hpp"
#include "content/level_board.hpp"
#include "content/level_code_image.hpp"
#include "content/level_generator.hpp"

namespace tandem {
namespace {

int Fail(const std::string& problem) {
    std::fprintf(stderr, "tandem: %s\n", problem.c_str());
    return kExitBadInput;
}

// `tandem code --decode CODE --out FILE.png`: the level image of a share code.
int DecodeToFile(const Options& options, const CellCatalogue& catalogue) {
    if (!options.out) return Fail("code --decode needs --out FILE.png, the level image to write");
    if (!options.arguments.empty())
        return Fail("code --decode takes no level image (the code is the level)");
    // `decode` is dereferenced unchecked: RunCode calls this only when it is set.
    LevelCodeImage level = ImageOfLevelCode(*options.decode, catalogue);
    if (!level.image) return Fail(level.error);
    // WriteRgbaPng returns the problem as text, empty when the file was written.
    if (std::string problem = WriteRgbaPng(*level.image, *options.out); !problem.empty())
        return Fail(problem);
    std::printf("%s: %d x %d level written\n", options.out->c_str(), level.image->width,
                level.image->height);
    return kExitOk;
}

}  // namespace

// `tandem code FILE.png`: prints the level's share code.
int RunCode(const Options& options) {
    CatalogueLoad cells = LoadCellCatalogue(ContentDir(options) + "/cells.json");
    if (!cells.catalogue) return Fail(cells.error);
    if (options.decode) return DecodeToFile(options, *cells.catalogue);
    if (options.arguments.size() != 1)
        return Fail("code needs one level image (tandem code FILE.png) or --decode CODE");
    const std::string& path = options.arguments.front();
    // Only a playable level gets a code: the same checks as playing it.
    BoardLoad board = LoadLevelBoard(path, *cells.catalogue);
    if (!board.board) return Fail(board.error);
    // The board above serves only as the check; the code is made from the image's pixels, so the
    // file is read again.
    ImageLoad image = LoadLevelPng(path);
    if (!image.image) return Fail(image.error);
    LevelCodeEncode code = LevelCodeOfImage(*image.image, *cells.catalogue);
    if (!code.error.empty()) return Fail(path + ": " + code.error);
    std::printf("%s\n", code.code.c_str());
    return kExitOk;
}

}  // namespace tandem
