// PNG header and chunk walk over a byte buffer; see PngInfo.h.
#include "engine/render/PngInfo.h"

#include <array>
#include <cstring>

#include <zlib.h>

namespace mg {
namespace {

constexpr std::array<uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr uint32_t kMaxChunk = 0x7fffffffu;  // lengths and sizes are 31-bit in PNG

// Each byte is widened before its shift, since a byte of 0x80 or more shifted by 24 would not fit
// a signed int. Bytes 00 00 04 00 give 1024.
uint32_t be32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

bool legalDepth(uint8_t colorType, uint8_t depth) {
    switch (colorType) {
        case 0:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case 3:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case 2:
        case 4:
        case 6:
            return depth == 8 || depth == 16;
        default:
            return false;
    }
}

}  // namespace

// Passing an earlier result as crc continues that checksum over further bytes.
uint32_t pngCrc(std::span<const uint8_t> bytes, uint32_t crc) {
    return uint32_t(::crc32_z(crc, bytes.data(), bytes.size()));
}

bool hasPngSignature(std::span<const uint8_t> bytes) {
    return bytes.size() >= kSignature.size() &&
           std::memcmp(bytes.data(), kSignature.data(), kSignature.size()) == 0;
}

std::optional<PngInfo> readPngHeader(std::span<const uint8_t> bytes) {
    // Signature (8) + IHDR chunk (4 length + 4 type + 13 data + 4 CRC).
    static_assert(kPngHeaderBytes == 8 + 25);
    // From here on 33 bytes are known to exist, so the fixed offsets below need no checks of their
    // own.
    if (!hasPngSignature(bytes) || bytes.size() < kPngHeaderBytes) return std::nullopt;
    const uint8_t* ihdr = bytes.data() + 8;
    if (be32(ihdr) != 13 || std::memcmp(ihdr + 4, "IHDR", 4) != 0) return std::nullopt;
    // The CRC covers type and data, 4 + 13 = 17 bytes, and is stored right after them at 4 + 17 =
    // 21.
    if (pngCrc(std::span(ihdr + 4, 17)) != be32(ihdr + 21)) return std::nullopt;

    const uint8_t* d = ihdr + 8;
    const uint32_t w = be32(d), h = be32(d + 4);
    // The upper limit also keeps the casts to int below from overflowing.
    if (w == 0 || h == 0 || w > kMaxChunk || h > kMaxChunk) return std::nullopt;
    PngInfo info;
    info.width = int(w);
    info.height = int(h);
    info.bitDepth = d[8];
    info.colorType = d[9];
    // The last three bytes are compression, filter and interlace method: PNG defines only 0 for
    // the first two, and 0 or 1 for the third.
    if (!legalDepth(info.colorType, info.bitDepth) || d[10] != 0 || d[11] != 0 || d[12] > 1)
        return std::nullopt;
    info.interlaced = d[12] == 1;
    return info;
}

std::optional<PngInfo> readPngInfo(std::span<const uint8_t> bytes) {
    const std::optional<PngInfo> info = readPngHeader(bytes);
    if (!info) return std::nullopt;

    // Walk the remaining chunks: each must fit, the picture data must be there, and the
    // file must reach its end marker.
    size_t pos = kPngHeaderBytes;
    bool sawData = false;
    // 12 bytes are a chunk's length, type and CRC. pos never passes the buffer's end, so the
    // subtraction cannot wrap. With 67 bytes, an IDAT of length 10 at 33 moves pos to 55, leaving
    // exactly 12 for IEND.
    while (bytes.size() - pos >= 12) {
        const uint8_t* c = bytes.data() + pos;
        const uint32_t len = be32(c);
        // Comparing with what is left, rather than adding len to pos, avoids overflow; the loop
        // condition guarantees the 12 can be subtracted.
        if (len > kMaxChunk || len > bytes.size() - pos - 12) return std::nullopt;
        if (std::memcmp(c + 4, "IDAT", 4) == 0) sawData = true;
        // The walk stops here, so bytes after IEND are ignored.
        if (std::memcmp(c + 4, "IEND", 4) == 0) return sawData ? info : std::nullopt;
        pos += 12 + size_t(len);
    }
    // Too few bytes remained for another chunk and IEND was not met: the file is cut short.
    return std::nullopt;
}

}  // namespace mg
