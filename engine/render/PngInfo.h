// Reads a PNG's width and height straight from its bytes, without decoding the picture,
// so the null backend knows real picture sizes. Bounds-checked everywhere: any byte
// buffer, however broken or short, gives either a header or nothing.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace mg {

struct PngInfo {
    int width = 0, height = 0;
    uint8_t bitDepth = 0, colorType = 0;
    bool interlaced = false;
};

// True when the buffer starts with the 8-byte PNG signature.
bool hasPngSignature(std::span<const uint8_t> bytes);

// The signature and a well-formed IHDR (length, CRC, sizes and a legal depth/colour-type
// pair): what the first kPngHeaderBytes of a file tell, the rest of it unseen.
constexpr size_t kPngHeaderBytes = 33;
[[nodiscard]] std::optional<PngInfo> readPngHeader(std::span<const uint8_t> bytes);

// The header of a complete PNG: signature, a well-formed IHDR (length, CRC, sizes and a
// legal depth/colour-type pair) first, at least one IDAT, and every chunk up to IEND lying
// wholly inside the buffer. A truncated or damaged file gives nullopt.
[[nodiscard]] std::optional<PngInfo> readPngInfo(std::span<const uint8_t> bytes);

// CRC-32 as PNG chunks use it (over chunk type and data).
uint32_t pngCrc(std::span<const uint8_t> bytes, uint32_t crc = 0);

}  // namespace mg
