// Locale-independent floating-point text: the shortest decimal that reads back to the same
// bits, and parsing in std::from_chars's syntax. The standard library's own functions where
// it has them; elsewhere (emscripten's libc++ 13 has none for floating point) a portable
// fallback built on printf/strtod with the same results. Both halves of the fallback are
// callable directly, so the desktop tests check them against the standard library.
#pragma once
#include <charconv>
#include <system_error>

namespace mg {

namespace charconv {
std::to_chars_result fallbackToChars(char* first, char* last, float value);
std::to_chars_result fallbackToChars(char* first, char* last, double value);
std::from_chars_result fallbackFromChars(const char* first, const char* last, float& value);
std::from_chars_result fallbackFromChars(const char* first, const char* last, double& value);
}  // namespace charconv

#if defined(__cpp_lib_to_chars)
inline std::to_chars_result toChars(char* first, char* last, float v) { return std::to_chars(first, last, v); }
inline std::to_chars_result toChars(char* first, char* last, double v) { return std::to_chars(first, last, v); }
inline std::from_chars_result fromChars(const char* first, const char* last, float& v) {
    return std::from_chars(first, last, v);
}
inline std::from_chars_result fromChars(const char* first, const char* last, double& v) {
    return std::from_chars(first, last, v);
}
#else
inline std::to_chars_result toChars(char* first, char* last, float v) { return charconv::fallbackToChars(first, last, v); }
inline std::to_chars_result toChars(char* first, char* last, double v) { return charconv::fallbackToChars(first, last, v); }
inline std::from_chars_result fromChars(const char* first, const char* last, float& v) {
    return charconv::fallbackFromChars(first, last, v);
}
inline std::from_chars_result fromChars(const char* first, const char* last, double& v) {
    return charconv::fallbackFromChars(first, last, v);
}
#endif

}  // namespace mg
