// File layout: "MGKV" + u32 version, then records. Record: u32 length of the payload,
// u32 CRC-32 over (length, payload), payload = u8 type, u32 key length, key, value.
// Integers are little-endian; a value's type byte is its index in Value.
#include "engine/io/StoreCodec.h"

#include <zlib.h>

#include <cstdint>
#include <cstring>

namespace mg::storecodec {
namespace {

constexpr char kMagic[4] = {'M', 'G', 'K', 'V'};
constexpr uint32_t kVersion = 1;
constexpr size_t kFrameSize = 8;      // length + checksum
constexpr size_t kPayloadFixed = 5;  // type + key length

// These values must match the order of the alternatives in Value, because appendRecord writes
// v.index() as the type byte and decodePayload switches on it. Reordering Value would change the
// meaning of bytes already on disk.
enum Type : uint8_t { kBool = 0, kInt = 1, kFloat = 2, kDouble = 3, kString = 4 };

// zlib's CRC-32 (the common polynomial 0xEDB88320, reflected): `crc` continues an earlier run.
uint32_t checksum(const char* data, size_t n, uint32_t crc = 0) {
    return uint32_t(::crc32_z(crc, reinterpret_cast<const Bytef*>(data), n));
}

void put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}
void put64(std::string& out, uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}
uint32_t get32(const char* p) {
    uint32_t v = 0;
    // The cast to uint8_t stops sign extension: where char is signed, a byte 0xFF would otherwise
    // widen to 0xFFFFFFFF and set all the higher bits.
    for (int i = 0; i < 4; ++i) v |= uint32_t(uint8_t(p[i])) << (8 * i);
    return v;
}
uint64_t get64(const char* p) {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= uint64_t(uint8_t(p[i])) << (8 * i);
    return v;
}

// The same bits read as another type of that size (a float's IEEE bits and back).
template <typename To, typename From>
To sameBits(From from) {
    static_assert(sizeof(To) == sizeof(From));
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

// Must agree with the bytes appendRecord writes for the value, since the length field is computed
// from it before the value is appended.
size_t valueSize(const Value& v) {
    switch (v.index()) {
        case kBool: return 1;
        case kInt: case kFloat: return 4;
        case kDouble: return 8;
        default: return std::get<std::string>(v).size();
    }
}

// Decodes one payload; false when it does not describe a value.
bool decodePayload(const char* p, size_t n, std::string& key, Value& v) {
    if (n < kPayloadFixed) return false;
    const uint8_t type = uint8_t(p[0]);
    const uint64_t keyLen = get32(p + 1);
    // Comparing with the space left, after the check on n above, avoids both unsigned wraparound
    // and a key that runs past the payload.
    if (keyLen > n - kPayloadFixed) return false;
    const char* val = p + kPayloadFixed + keyLen;
    const size_t valLen = n - kPayloadFixed - size_t(keyLen);
    switch (type) {
        case kBool:
            if (valLen != 1 || uint8_t(val[0]) > 1) return false;
            v = val[0] == 1;
            break;
        case kInt:
            if (valLen != 4) return false;
            v = int(int32_t(get32(val)));
            break;
        case kFloat:
            if (valLen != 4) return false;
            v = sameBits<float>(get32(val));
            break;
        case kDouble:
            if (valLen != 8) return false;
            v = sameBits<double>(get64(val));
            break;
        // A string has no length field of its own: it takes whatever follows the key, possibly
        // nothing.
        case kString: v = std::string(val, valLen); break;
        default: return false;
    }
    key.assign(p + kPayloadFixed, size_t(keyLen));
    return true;
}

}  // namespace

std::string header() {
    std::string out(kMagic, 4);
    put32(out, kVersion);
    return out;
}

size_t recordSize(const std::string& key, const Value& v) {
    return kFrameSize + kPayloadFixed + key.size() + valueSize(v);
}

// Works at the end of out, so several records can be gathered into one batch. For key "a" and the
// value true the payload is 5 + 1 + 1 = 7 bytes, the length field holds 7 and the record adds 15
// bytes.
void appendRecord(std::string& out, const std::string& key, const Value& v) {
    const size_t start = out.size();
    put32(out, uint32_t(kPayloadFixed + key.size() + valueSize(v)));
    put32(out, 0);  // checksum, filled in below
    out.push_back(char(v.index()));
    put32(out, uint32_t(key.size()));
    out += key;
    switch (v.index()) {
        case kBool: out.push_back(std::get<bool>(v) ? 1 : 0); break;
        case kInt: put32(out, uint32_t(std::get<int>(v))); break;
        case kFloat: put32(out, sameBits<uint32_t>(std::get<float>(v))); break;
        case kDouble: put64(out, sameBits<uint64_t>(std::get<double>(v))); break;
        default: out += std::get<std::string>(v);
    }
    // The checksum runs over the four length bytes and then continues over the payload, skipping
    // its own slot. parseRecords must repeat the same two steps in the same order.
    uint32_t crc = checksum(out.data() + start, 4);
    crc = checksum(out.data() + start + kFrameSize, out.size() - start - kFrameSize, crc);
    std::string c;
    put32(c, crc);
    out.replace(start + 4, 4, c);
}

std::string snapshot(const Map& values) {
    std::string out = header();
    for (const auto& [k, v] : values) appendRecord(out, k, v);
    return out;
}

Parsed parseRecords(const std::string& bytes, Map& out) {
    Parsed r;
    out.clear();
    if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kMagic, 4) != 0 ||
        get32(bytes.data() + 4) != kVersion) {
        return r;
    }
    r.headerOk = true;
    size_t pos = kHeaderSize;
    std::string key;
    Value v;
    // pos never passes bytes.size(), so the subtraction cannot wrap. Fewer than 8 bytes left
    // cannot hold a frame and end the loop.
    while (bytes.size() - pos >= kFrameSize) {
        const char* frame = bytes.data() + pos;
        const uint64_t len = get32(frame);
        // Must come before the checksum, which reads len bytes and would run past the buffer on a
        // torn record.
        if (len > bytes.size() - pos - kFrameSize) break;
        const char* payload = frame + kFrameSize;
        if (checksum(payload, size_t(len), checksum(frame, 4)) != get32(frame + 4)) break;
        if (!decodePayload(payload, size_t(len), key, v)) break;
        out[key] = std::move(v);
        pos += kFrameSize + size_t(len);
    }
    r.goodEnd = pos;
    return r;
}

// A header with no records passes with an empty map, while trailing bytes that form no valid
// record fail because goodEnd stops before them.
bool parse(const std::string& bytes, Map& out) {
    const Parsed r = parseRecords(bytes, out);
    return r.headerOk && r.goodEnd == bytes.size();
}

}  // namespace mg::storecodec
