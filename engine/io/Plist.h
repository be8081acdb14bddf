// Reader for XML property lists (the particle-designer files): dict, array, string,
// real, integer, true/false, data (kept as its text). Malformed input gives nullopt.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace mg {

struct PlistValue;
using PlistDict = std::map<std::string, PlistValue>;
using PlistArray = std::vector<PlistValue>;

struct PlistValue {
    std::variant<std::monostate, bool, double, std::string, PlistArray, PlistDict> v;

    double number(double def = 0) const;   // real, integer, bool or numeric string
    std::string string(const std::string& def = "") const;
    const PlistDict* dict() const { return std::get_if<PlistDict>(&v); }
    const PlistArray* array() const { return std::get_if<PlistArray>(&v); }
};

[[nodiscard]] std::optional<PlistValue> parsePlist(const std::string& xml);

}  // namespace mg
