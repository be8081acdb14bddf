// XML property-list reading with pugixml, strict about structure: a dict is key/value
// pairs, every element is a known type, numbers parse completely. Nesting is capped so a
// hostile file cannot exhaust the stack.
#include "engine/io/Plist.h"
#include "engine/base/CharConv.h"

#include <charconv>
#include <pugixml.hpp>

namespace mg {
namespace {

// The top value has depth 0, so a value at depth 128 is still read and one at 129 fails the whole
// document.
constexpr int kMaxDepth = 128;

std::string_view trim(std::string_view s) {
    const char* ws = " \t\r\n";
    const size_t b = s.find_first_not_of(ws);
    // Blank text ends here, so the search from the back below always finds a character. For "  12
    // " it yields start 2, last 3 and length 2.
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

// The whole text parses as a number (a leading '+' allowed), independent of the locale.
std::optional<double> parseReal(std::string_view s) {
    s = trim(s);
    // The from_chars family does not accept a leading '+', so it is removed first.
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    double d = 0;
    auto r = mg::fromChars(s.data(), s.data() + s.size(), d);
    // Stopping early counts as failure: "1.5x" parses 1.5 but leaves the pointer at 'x'.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return d;
}

// Parses as a 64-bit integer first, so "1.5" and out-of-range values are refused. The result is
// then held as a double, which is exact only up to 2^53 in magnitude.
std::optional<double> parseInteger(std::string_view s) {
    s = trim(s);
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    long long i = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), i);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return double(i);
}

// Character data (whitespace between elements is dropped by the parser already).
bool isText(const pugi::xml_node& n) { return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata; }

// The character data of a scalar element; nullopt when it holds elements.
std::optional<std::string> textOf(const pugi::xml_node& node) {
    // Text may arrive in several nodes, as when plain text is followed by a CDATA section, so the
    // pieces are joined in order.
    std::string out;
    for (auto c : node.children()) {
        if (isText(c)) {
            out += c.value();
        } else if (c.type() == pugi::node_element) {
            return std::nullopt;
        }
    }
    return out;
}

// The argument's type picks the variant alternative, so a bool stays a bool and does not turn into
// a number.
template <class T>
std::optional<PlistValue> wrap(T&& value) {
    std::optional<PlistValue> out(std::in_place);
    out->v = std::forward<T>(value);
    return out;
}

// Declared ahead because containers and convert call each other, one depth level per nested value.
std::optional<PlistValue> convert(const pugi::xml_node& node, int depth);

// Each pass consumes a key and the element after it. One bad entry fails the whole dict, and a
// repeated key keeps its last value.
std::optional<PlistValue> convertDict(const pugi::xml_node& node, int depth) {
    PlistDict dict;
    for (auto c = node.first_child(); c; c = c.next_sibling()) {
        if (isText(c)) return std::nullopt;
        if (c.type() != pugi::node_element) continue;
        if (std::string_view(c.name()) != "key") return std::nullopt;
        auto key = textOf(c);
        auto valueNode = c.next_sibling();
        // Skips nodes such as comments between key and value, but text there is an error.
        while (valueNode && valueNode.type() != pugi::node_element) {
            if (isText(valueNode)) return std::nullopt;
            valueNode = valueNode.next_sibling();
        }
        // Refuses a key that contains elements and a last key with no value after it.
        if (!key || !valueNode) return std::nullopt;
        auto value = convert(valueNode, depth + 1);
        if (!value) return std::nullopt;
        dict[*key] = std::move(*value);
        // Moves onto the value, so the loop's own step lands on the next key.
        c = valueNode;
    }
    return wrap(std::move(dict));
}

// Keeps document order; a single unreadable element fails the whole array rather than shifting the
// later indexes.
std::optional<PlistValue> convertArray(const pugi::xml_node& node, int depth) {
    PlistArray array;
    for (auto c : node.children()) {
        if (isText(c)) return std::nullopt;
        if (c.type() != pugi::node_element) continue;
        auto value = convert(c, depth + 1);
        if (!value) return std::nullopt;
        array.push_back(std::move(*value));
    }
    return wrap(std::move(array));
}

// Containers recurse; everything else must be a scalar holding only text.
std::optional<PlistValue> convert(const pugi::xml_node& node, int depth) {
    if (depth > kMaxDepth) return std::nullopt;
    const std::string_view name = node.name();
    if (name == "dict") return convertDict(node, depth);
    if (name == "array") return convertArray(node, depth);
    auto text = textOf(node);
    if (!text) return std::nullopt;
    // Strings keep their surrounding spaces, unlike numbers, which are trimmed before parsing.
    if (name == "string" || name == "data" || name == "date") return wrap(std::move(*text));
    if (name == "true" || name == "false") {
        if (!trim(*text).empty()) return std::nullopt;
        return wrap(name == "true");
    }
    // An unknown element name matches neither line below, leaves this empty and is refused just
    // like a malformed number.
    std::optional<double> number;
    if (name == "real") number = parseReal(*text);
    if (name == "integer") number = parseInteger(*text);
    if (!number) return std::nullopt;
    return wrap(*number);
}

}  // namespace

// A string goes through the same strict parse as a real: "2.5" gives 2.5, while "2.5px" gives the
// default, as do arrays, dicts and an unset value.
double PlistValue::number(double def) const {
    if (auto* d = std::get_if<double>(&v)) return *d;
    if (auto* b = std::get_if<bool>(&v)) return *b ? 1.0 : 0.0;
    if (auto* s = std::get_if<std::string>(&v)) return parseReal(*s).value_or(def);
    return def;
}

// Does not convert: a number or bool gives the default, not its text.
std::string PlistValue::string(const std::string& def) const {
    auto* s = std::get_if<std::string>(&v);
    return s ? *s : def;
}

std::optional<PlistValue> parsePlist(const std::string& xml) {
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size(), pugi::parse_default)) return std::nullopt;
    const pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "plist") return std::nullopt;
    for (auto n = root.next_sibling(); n; n = n.next_sibling()) {
        if (n.type() == pugi::node_element || isText(n)) return std::nullopt;  // one root only
    }
    // Stays a null node until the first element is found, which lets the loop detect a second one
    // and the check after it an empty plist.
    pugi::xml_node top;
    for (auto c : root.children()) {
        if (isText(c)) return std::nullopt;
        if (c.type() != pugi::node_element) continue;
        if (top) return std::nullopt;  // a property list holds one value
        top = c;
    }
    if (!top) return std::nullopt;
    return convert(top, 0);
}

}  // namespace mg
