// The settings file's bytes, with no I/O: encoding the header and the records of typed
// values, and parsing a file's bytes back. Every record carries its own length and CRC-32,
// so a torn or damaged tail is found and cut at the last whole record.
#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <variant>

namespace mg::storecodec {

using Value = std::variant<bool, int, float, double, std::string>;
using Map = std::map<std::string, Value>;

// "MGKV" and the format version: the bytes every file starts with.
inline constexpr size_t kHeaderSize = 8;
std::string header();

// Bytes of one record as appendRecord writes it.
size_t recordSize(const std::string& key, const Value& v);
// Appends the record that sets `key` to `v`.
void appendRecord(std::string& out, const std::string& key, const Value& v);
// A whole file holding exactly `values`: the header, then one record per key.
std::string snapshot(const Map& values);

struct Parsed {
    bool headerOk = false;  // the bytes start with this format's header
    size_t goodEnd = 0;     // end of the last whole, valid record (0 without a header)
};
// Reads the records of a file's bytes into `out` (cleared first), later records overriding
// earlier ones, up to the first one that is cut short or damaged.
Parsed parseRecords(const std::string& bytes, Map& out);
// True when the bytes are a whole, undamaged file (out may hold what was read before a fault).
[[nodiscard]] bool parse(const std::string& bytes, Map& out);

}  // namespace mg::storecodec
