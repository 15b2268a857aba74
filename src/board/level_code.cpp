/*
 * Packs a board's cells into a short base 32 text and reads such text back. Encoding streams the
 * version, a blank checksum, the sides and the cells through BitWriter, then patches the checksum
 * in and turns each 5-bit symbol into a character. Decoding turns characters into symbols, lets
 * BitReader take the sides and cells from those after the header, and judges the checksum, cell
 * values and pawns last. Both directions share the header layout, the bit order and Checksum, so a
 * change to one must be matched in the other.
 */
#include "board/level_code.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace tandem {
namespace {

// A character's place here is its symbol value, so A is 10 and Z is 31; reordering would change
// what existing codes mean.
constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kSymbolBits = 5;
constexpr int kChecksumSymbols = 4;
constexpr int kHeaderSymbols = 1 + kChecksumSymbols;
constexpr int kSideBits = 7;
constexpr int kValueBits = 4;
// The longest code a board within the limits needs: every cell written out in full.
constexpr size_t kMostSymbols =
    kHeaderSymbols +
    (2 * kSideBits + kMaxLevelCodeSide * kMaxLevelCodeSide * (2 + kValueBits) + kSymbolBits - 1) /
        kSymbolBits;

constexpr uint8_t kGroundValue = 1;
constexpr uint8_t kHoleValue = 0;

const std::string kPrefix = "level code: ";

// The value of a code character, or -1. Lower case reads as upper case; O is 0, I and L are 1.
int SymbolValue(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c == 'O') return 0;
    if (c == 'I' || c == 'L') return 1;
    const size_t at = kAlphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

bool Ignored(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v' || c == '-';
}

uint32_t Crc32(std::span<const uint8_t> bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (uint8_t byte : bytes) {
        crc ^= byte;
        // The subtraction gives a mask of all ones when the lowest bit is set and zero otherwise,
        // so the polynomial is applied without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The checksum of a code's characters: everything but the checksum itself.
uint32_t Checksum(const std::vector<uint8_t>& symbols) {
    // Needs at least kHeaderSymbols symbols. Places 1 to 4 are left out, so the sum is the same
    // whether they still hold the encoder's zeros or the stored sum the decoder reads.
    std::vector<uint8_t> covered;
    covered.reserve(symbols.size());
    covered.push_back(symbols[0]);
    covered.insert(covered.end(), symbols.begin() + kHeaderSymbols, symbols.end());
    return Crc32(covered) & ((1u << (kChecksumSymbols * kSymbolBits)) - 1);
}

// Appends bits, highest first, to a row of 5-bit symbols. filled_ is how many bits of the last
// symbol are taken, and 0 means the next bit opens a new one. Writing 2 in two bits to an empty
// writer gives 10000, the symbol 16.
class BitWriter {
  public:
    void Write(uint32_t value, int bits) {
        for (int b = bits - 1; b >= 0; --b) {
            if (filled_ == 0) symbols_.push_back(0);
            symbols_.back() = static_cast<uint8_t>(
                symbols_.back() | (((value >> b) & 1u) << (kSymbolBits - 1 - filled_)));
            filled_ = (filled_ + 1) % kSymbolBits;
        }
    }
    std::vector<uint8_t>& symbols() { return symbols_; }

  private:
    std::vector<uint8_t> symbols_;
    int filled_ = 0;
};

// Takes bits in the order BitWriter laid them. It only views the symbols, so their vector must
// outlive it and not be resized meanwhile.
class BitReader {
  public:
    explicit BitReader(std::span<const uint8_t> symbols) : symbols_(symbols) {}

    size_t left() const { return symbols_.size() * kSymbolBits - position_; }
    // Reads `bits` bits; false (and nothing read) when fewer are left.
    bool Read(int bits, uint32_t& value) {
        if (left() < static_cast<size_t>(bits)) return false;
        value = 0;
        for (int b = 0; b < bits; ++b, ++position_) {
            const uint8_t symbol = symbols_[position_ / kSymbolBits];
            const int shift = kSymbolBits - 1 - static_cast<int>(position_ % kSymbolBits);
            value = (value << 1) | ((symbol >> shift) & 1u);
        }
        return true;
    }
    // The characters not yet touched, and whether the bits left in the current one are zero.
    size_t untouchedSymbols() const {
        // Rounds the position up to whole symbols: after 14 bits three symbols count as touched,
        // and the unread bit of the third is left to restOfSymbolZero.
        return symbols_.size() - (position_ + kSymbolBits - 1) / kSymbolBits;
    }
    bool restOfSymbolZero() const {
        if (position_ % kSymbolBits == 0) return true;
        const uint8_t symbol = symbols_[position_ / kSymbolBits];
        const int used = static_cast<int>(position_ % kSymbolBits);
        return (symbol & ((1u << (kSymbolBits - used)) - 1)) == 0;
    }

  private:
    std::span<const uint8_t> symbols_;
    size_t position_ = 0;
};

// Reads one cell; false when the code ends inside it.
bool ReadCell(BitReader& in, uint8_t& value) {
    // No cell pattern begins another, so cells need no separators: 0 ends at once, 10 after two
    // bits, and 11 announces four more. The long form may spell any value, even 0 or 1, which
    // WriteCell writes short.
    uint32_t bit = 0;
    if (!in.Read(1, bit)) return false;
    if (bit == 0) {
        value = kGroundValue;
        return true;
    }
    if (!in.Read(1, bit)) return false;
    if (bit == 0) {
        value = kHoleValue;
        return true;
    }
    uint32_t full = 0;
    if (!in.Read(kValueBits, full)) return false;
    value = static_cast<uint8_t>(full);
    return true;
}

void WriteCell(BitWriter& out, uint8_t value) {
    if (value == kGroundValue) return out.Write(0, 1);
    if (value == kHoleValue) return out.Write(2, 2);
    out.Write(3, 2);
    out.Write(value, kValueBits);
}

std::string Cell(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

LevelCodeDecode Refuse(const std::string& problem) {
    return {std::nullopt, kPrefix + problem};
}

// The pawns' rule: exactly one of each colour, standing on each other's ring.
std::string PawnProblem(const LevelCells& cells, std::span<const CellRole> roles) {
    // Roles are looked up by cell value without a check, so each value must already be below
    // roles.size(). An empty string means the pawns are fine.
    struct Found {
        int count = 0;
        int x = -1, y = -1;
    } red, blue;
    for (int x = 0; x < cells.rows; ++x) {
        for (int y = 0; y < cells.columns; ++y) {
            const CellRole role = roles[cells.at(x, y)];
            Found* pawn = role == CellRole::RedPawn    ? &red
                          : role == CellRole::BluePawn ? &blue
                                                       : nullptr;
            if (!pawn) continue;
            ++pawn->count;
            pawn->x = x;
            pawn->y = y;
        }
    }
    for (auto [found, colour] : {std::pair{&red, "red"}, std::pair{&blue, "blue"}}) {
        if (found->count == 1) continue;
        if (found->count == 0) return std::string("has no ") + colour + " pawn (needs exactly one)";
        return "has " + std::to_string(found->count) + " " + colour + " pawns (needs exactly one)";
    }
    const int dr = std::abs(red.x - blue.x), dc = std::abs(red.y - blue.y);
    // A larger offset of 2 puts one pawn on the border of the 5 x 5 square around the other, and
    // the second test drops the corners: offsets (2, 0) and (2, 1) pass, (2, 2) and (1, 1) do not.
    if (std::max(dr, dc) == 2 && !(dr == 2 && dc == 2)) return "";
    return "the red pawn at " + Cell(red.x, red.y) + " and the blue pawn at " +
           Cell(blue.x, blue.y) +
           " are not bonded: they must stand two cells apart in a line or a knight's move apart";
}

}  // namespace

LevelCodeEncode EncodeLevelCode(const LevelCells& cells) {
    auto refuse = [](const std::string& problem) { return LevelCodeEncode{"", kPrefix + problem}; };
    if (cells.rows < 1 || cells.columns < 1 || cells.rows > kMaxLevelCodeSide ||
        cells.columns > kMaxLevelCodeSide)
        return refuse("a board of " + std::to_string(cells.columns) + " x " +
                      std::to_string(cells.rows) + " cells has no code (sides are 1 to " +
                      std::to_string(kMaxLevelCodeSide) + ")");
    if (cells.values.size() != static_cast<size_t>(cells.rows) * cells.columns)
        return refuse("the cells do not fill the board");
    BitWriter out;
    out.Write(kLevelCodeVersion, kSymbolBits);
    // Keeps the checksum's place with zeros, as the sum can be computed only once the sides and
    // cells are written.
    out.Write(0, kChecksumSymbols * kSymbolBits);
    // Sides are stored less one. A 1 x 1 ground board takes 14 bits for its sides and one for its
    // cell: three symbols after the header, eight characters in all.
    out.Write(static_cast<uint32_t>(cells.columns - 1), kSideBits);
    out.Write(static_cast<uint32_t>(cells.rows - 1), kSideBits);
    for (uint8_t value : cells.values) {
        if (value > kMaxLevelCodeValue)
            return refuse("cell value " + std::to_string(value) + " is beyond what a code holds");
        WriteCell(out, value);
    }
    std::vector<uint8_t>& symbols = out.symbols();
    const uint32_t sum = Checksum(symbols);
    // The highest five bits go first, the order in which the decoder joins them: a sum of 33
    // becomes 0, 0, 1, 1.
    for (int i = 0; i < kChecksumSymbols; ++i)
        symbols[static_cast<size_t>(1 + i)] =
            static_cast<uint8_t>((sum >> (kSymbolBits * (kChecksumSymbols - 1 - i))) & 31u);
    LevelCodeEncode result;
    result.code.reserve(symbols.size());
    for (uint8_t s : symbols) result.code.push_back(kAlphabet[s]);
    return result;
}

LevelCodeDecode DecodeLevelCode(std::string_view code, std::span<const CellRole> roles) {
    std::vector<uint8_t> symbols;
    for (size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (Ignored(c)) continue;
        const int value = SymbolValue(c);
        if (value < 0) {
            const unsigned char u = static_cast<unsigned char>(c);
            std::string shown =
                u >= 0x21 && u < 0x7f ? std::string("\"") + c + "\"" : "byte " + std::to_string(u);
            return Refuse(shown + " (character " + std::to_string(i + 1) +
                          ") is not a code character");
        }
        // Tested before the push, so even a huge paste stops at 4923 symbols; ignored characters
        // do not count.
        if (symbols.size() == kMostSymbols)
            return Refuse("too long: no board within " + std::to_string(kMaxLevelCodeSide) + " x " +
                          std::to_string(kMaxLevelCodeSide) + " needs more than " +
                          std::to_string(kMostSymbols) + " characters");
        symbols.push_back(static_cast<uint8_t>(value));
    }
    if (symbols.empty()) return Refuse("the code is empty");
    // Comes before the header's length check, so a code of another version is named as such and
    // not judged by this layout.
    if (symbols[0] != kLevelCodeVersion)
        return Refuse("version " + std::to_string(symbols[0]) + " is unknown (this game reads " +
                      "version " + std::to_string(kLevelCodeVersion) + ")");
    // Guards the subspan below and Checksum, which both skip the header without checking the
    // length.
    if (symbols.size() < kHeaderSymbols) return Refuse("cut short: it ends inside its checksum");

    BitReader in(std::span<const uint8_t>(symbols).subspan(kHeaderSymbols));
    uint32_t width = 0, height = 0;
    if (!in.Read(kSideBits, width) || !in.Read(kSideBits, height))
        return Refuse("cut short: it ends before the board's size");
    LevelCells cells;
    cells.columns = static_cast<int>(width) + 1;
    cells.rows = static_cast<int>(height) + 1;
    // Must come before the resize: seven bits a side can declare up to 128 x 128 cells.
    if (cells.columns > kMaxLevelCodeSide || cells.rows > kMaxLevelCodeSide)
        return Refuse("declares a board of " + std::to_string(cells.columns) + " x " +
                      std::to_string(cells.rows) + " cells (boards are at most " +
                      std::to_string(kMaxLevelCodeSide) + " x " +
                      std::to_string(kMaxLevelCodeSide) + ")");
    const size_t count = static_cast<size_t>(cells.rows) * static_cast<size_t>(cells.columns);
    cells.values.resize(count);
    for (size_t i = 0; i < count; ++i)
        if (!ReadCell(in, cells.values[i]))
            return Refuse("cut short: it ends after " + std::to_string(i) + " of the " +
                          std::to_string(count) + " cells of its " + std::to_string(cells.columns) +
                          " x " + std::to_string(cells.rows) + " board");
    // Length is judged before the checksum, so a truncated paste gets a precise message. In
    // return, a mistyped cell can shift the bits after it and be reported as a wrong length
    // instead of a wrong checksum.
    if (const size_t extra = in.untouchedSymbols(); extra > 0)
        return Refuse("too long: " + std::to_string(extra) + " character" +
                      (extra == 1 ? "" : "s") + " after the board's last cell");

    uint32_t stored = 0;
    for (int i = 0; i < kChecksumSymbols; ++i) stored = (stored << kSymbolBits) | symbols[1 + i];
    if (stored != Checksum(symbols))
        return Refuse("wrong checksum: a character was mistyped, lost or added");
    // Only a code made by hand with its checksum recomputed gets this far with them.
    if (!in.restOfSymbolZero()) return Refuse("too long: bits set after the board's last cell");

    for (int x = 0; x < cells.rows; ++x)
        for (int y = 0; y < cells.columns; ++y)
            if (cells.at(x, y) >= roles.size())
                return Refuse("cell " + Cell(x, y) + " has value " +
                              std::to_string(cells.at(x, y)) + ", which no cell type has");
    if (std::string problem = PawnProblem(cells, roles); !problem.empty()) return Refuse(problem);
    return {std::move(cells), ""};
}

}  // namespace tandem
