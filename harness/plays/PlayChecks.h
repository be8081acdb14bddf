// Checks made by the play drivers (harness/plays/*), which tests and benchmarks both use to
// bring the game to a moment by touch. A driver states what must hold on the way (the tool
// was taken, the step ended) and cannot go on sensibly when it does not; it knows nothing of
// a test framework, so a failed check goes to a process-wide failure sink:
//   - the scene tests install one in their shared main that records it as a test failure at
//     the driver's file and line, with the same text a GoogleTest check would have given;
//   - with no sink installed (a benchmark, a tool) the failure is printed and the process
//     exits with status 1, so a run that did not reach its moment reports nothing.
// PLAY_ASSERT_* report and return from the (void) driver; PLAY_EXPECT_* report and go on.
// Both take a streamed message: PLAY_ASSERT_EQ(a, b) << "tool " << tool.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace play {

struct Failure {
    bool fatal;  // the driver stopped there (an assert), else it went on
    const char* file;
    int line;
    std::string message;
};
using FailureSink = std::function<void(const Failure&)>;

inline FailureSink& failureSink() {
    static FailureSink sink;
    return sink;
}
inline void setFailureSink(FailureSink sink) { failureSink() = std::move(sink); }

inline void report(const Failure& f) {
    if (const FailureSink& sink = failureSink()) {
        sink(f);
        return;
    }
    std::fprintf(stderr, "%s:%d: Failure\n%s\n", f.file, f.line, f.message.c_str());
    std::exit(1);
}

// The text streamed after a check; numbers as precise as a test failure prints them.
class Message {
public:
    Message() { ss_.precision(std::numeric_limits<double>::digits10 + 2); }
    template <typename T>
    Message& operator<<(const T& v) {
        ss_ << v;
        return *this;
    }
    std::string str() const { return ss_.str(); }

private:
    std::ostringstream ss_;
};

// A check's outcome: on failure, what it saw.
struct Outcome {
    bool ok;
    std::string text;
    explicit operator bool() const { return ok; }
};

// Text in quotes, escaped as in a C++ literal (the drivers compare scene names, plain ASCII).
inline std::string inQuotes(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '\0': out += "\\0"; break;
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\a': out += "\\a"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\v': out += "\\v"; break;
            default: out += c;
        }
    }
    return out + "\"";
}

// Values as a failure message shows them: counts, indices, flags and scene names.
template <typename T>
std::string shown(const T& v) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return inQuotes(v);
    } else {
        static_assert(std::is_integral_v<T> && !std::is_same_v<T, char>, "shown as an integer");
        if constexpr (std::is_same_v<T, bool>) return v ? "true" : "false";
        else return std::to_string(v);
    }
}

inline Outcome truth(bool value, bool expected, const char* expr) {
    if (value == expected) return {true, {}};
    return {false, std::string("Value of: ") + expr + "\n  Actual: " + shown(value) + "\nExpected: " + shown(expected)};
}

template <typename A, typename B>
Outcome equal(const char* aExpr, const char* bExpr, const A& a, const B& b) {
    if (a == b) return {true, {}};
    std::string text = "Expected equality of these values:";
    const std::string as = shown(a), bs = shown(b);
    text += std::string("\n  ") + aExpr;
    if (as != aExpr) text += "\n    Which is: " + as;
    text += std::string("\n  ") + bExpr;
    if (bs != bExpr) text += "\n    Which is: " + bs;
    return {false, text};
}

template <typename A, typename B>
Outcome unequal(const char* aExpr, const char* bExpr, const A& a, const B& b) {
    if (a != b) return {true, {}};
    return {false, std::string("Expected: (") + aExpr + ") != (" + bExpr + "), actual: " + shown(a) + " vs " + shown(b)};
}

// Takes the streamed message by assignment, so that a failed check reads as one statement.
class Reporter {
public:
    Reporter(bool fatal, const char* file, int line, std::string text)
        : fatal_(fatal), file_(file), line_(line), text_(std::move(text)) {}
    void operator=(const Message& m) const {
        const std::string extra = m.str();
        report({fatal_, file_, line_, extra.empty() ? text_ : text_ + "\n" + extra});
    }

private:
    bool fatal_;
    const char* file_;
    int line_;
    std::string text_;
};

}  // namespace play

// The switch keeps a following `else` from binding to the check's own `if`.
#define PLAY_CHECK_(outcome, fatal, onFailure)                  \
    switch (0)                                                  \
    case 0:                                                     \
    default:                                                    \
        if (const ::play::Outcome play_outcome_ = (outcome)) \
            ;                                                   \
        else                                                    \
            onFailure ::play::Reporter(fatal, __FILE__, __LINE__, play_outcome_.text) = ::play::Message()

#define PLAY_EXPECT_TRUE(c) PLAY_CHECK_(::play::truth(bool(c), true, #c), false, )
#define PLAY_EXPECT_FALSE(c) PLAY_CHECK_(::play::truth(bool(c), false, #c), false, )
#define PLAY_EXPECT_NE(a, b) PLAY_CHECK_(::play::unequal(#a, #b, a, b), false, )
#define PLAY_ASSERT_TRUE(c) PLAY_CHECK_(::play::truth(bool(c), true, #c), true, return)
#define PLAY_ASSERT_EQ(a, b) PLAY_CHECK_(::play::equal(#a, #b, a, b), true, return)
