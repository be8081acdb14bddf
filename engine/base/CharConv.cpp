#include "engine/base/CharConv.h"

#include <cctype>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace mg::charconv {
namespace {

// The C library's number functions read and write '.' only in the "C" locale: the game never
// changes its locale, but a host may have; the radix character is swapped either way.
void toDot(char* s) {
    const char radix = *std::localeconv()->decimal_point;
    if (radix == '.') return;
    for (; *s; ++s)
        if (*s == radix) *s = '.';
}

// "1.5e+07" as printf writes it; std::to_chars writes the exponent with at least two digits too.
template <class T>
std::to_chars_result shortest(char* first, char* last, T value, int maxDigits) {
    char buf[64];
    if (std::isnan(value)) {
        std::snprintf(buf, sizeof buf, "%s", std::signbit(value) ? "-nan" : "nan");
    } else if (std::isinf(value)) {
        std::snprintf(buf, sizeof buf, "%s", value < 0 ? "-inf" : "inf");
    } else if (value == 0) {
        std::snprintf(buf, sizeof buf, "%s", std::signbit(value) ? "-0" : "0");
    } else {
        // The fewest significant digits that read back to the same value, in %g's shape;
        // a fixed form is used instead when it is no longer (std::to_chars picks the shorter).
        for (int digits = 1; digits <= maxDigits; ++digits) {
            std::snprintf(buf, sizeof buf, "%.*e", digits - 1, double(value));
            toDot(buf);
            T back{};
            fallbackFromChars(buf, buf + std::strlen(buf), back);
            if (back == value) break;
        }
        // buf is d[.ddd]e±XX: also form the plain decimal and keep the shorter.
        std::string sci = buf;
        const size_t e = sci.find('e');
        std::string mant = sci.substr(0, e);
        const int exp = std::atoi(sci.c_str() + e + 1);
        const bool neg = mant[0] == '-';
        if (neg) mant.erase(0, 1);
        std::string digits;
        for (char c : mant)
            if (c != '.') digits += c;
        std::string fixed;
        const int n = int(digits.size());
        if (exp >= 0) {
            if (exp + 1 >= n) {
                fixed = digits + std::string(size_t(exp + 1 - n), '0');
            } else {
                fixed = digits.substr(0, size_t(exp + 1)) + "." + digits.substr(size_t(exp + 1));
            }
        } else {
            fixed = "0." + std::string(size_t(-exp - 1), '0') + digits;
        }
        if (neg) fixed.insert(0, "-");
        const std::string& out = fixed.size() <= sci.size() ? fixed : sci;
        std::snprintf(buf, sizeof buf, "%s", out.c_str());
    }
    const size_t len = std::strlen(buf);
    if (size_t(last - first) < len) return {last, std::errc::value_too_large};
    std::memcpy(first, buf, len);
    return {first + len, std::errc()};
}

// The length of the longest prefix in std::from_chars's general syntax: [-](inf|infinity|nan
// |digits[.digits][e[±]digits]) with at least one digit in the mantissa; 0 when none.
size_t scanNumber(const char* s, size_t n) {
    size_t i = 0;
    if (i < n && s[i] == '-') ++i;
    auto lower = [&](size_t k) { return k < n ? char(s[k] | 0x20) : '\0'; };
    auto word = [&](const char* w) {
        size_t k = 0;
        while (w[k] && lower(i + k) == w[k]) ++k;
        return w[k] ? size_t(0) : k;
    };
    if (size_t k = word("infinity")) return i + k;
    if (size_t k = word("inf")) return i + k;
    if (size_t k = word("nan")) {
        size_t j = i + k;
        if (j < n && s[j] == '(') {  // nan(chars)
            size_t m = j + 1;
            while (m < n && (std::isalnum(static_cast<unsigned char>(s[m])) || s[m] == '_')) ++m;
            if (m < n && s[m] == ')') return m + 1;
        }
        return j;
    }
    size_t digits = 0;
    while (i < n && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < n && (s[j] == '+' || s[j] == '-')) ++j;
        size_t expDigits = 0;
        while (j < n && s[j] >= '0' && s[j] <= '9') ++j, ++expDigits;
        if (expDigits) i = j;
    }
    return i;
}

template <class T>
std::from_chars_result parse(const char* first, const char* last, T& value) {
    const size_t len = scanNumber(first, size_t(last - first));
    if (len == 0) return {first, std::errc::invalid_argument};
    std::string text(first, len);
    // In a locale with another radix character strtod would stop at the '.'.
    const char radix = *std::localeconv()->decimal_point;
    if (radix != '.')
        for (char& c : text)
            if (c == '.') c = radix;
    errno = 0;
    char* end = nullptr;
    T v;
    if constexpr (sizeof(T) == sizeof(float))
        v = std::strtof(text.c_str(), &end);
    else
        v = std::strtod(text.c_str(), &end);
    if (errno == ERANGE && (v == 0 || std::isinf(v))) return {first + len, std::errc::result_out_of_range};
    value = v;
    return {first + len, std::errc()};
}

}  // namespace

std::to_chars_result fallbackToChars(char* first, char* last, float value) { return shortest(first, last, value, 9); }
std::to_chars_result fallbackToChars(char* first, char* last, double value) {
    return shortest(first, last, value, 17);
}
std::from_chars_result fallbackFromChars(const char* first, const char* last, float& value) {
    return parse(first, last, value);
}
std::from_chars_result fallbackFromChars(const char* first, const char* last, double& value) {
    return parse(first, last, value);
}

}  // namespace mg::charconv
