// JSON-lines trace output; see TraceWriter.h.
#include "desktop/TraceWriter.h"

#include <cerrno>
#include <cstring>

namespace mg {

std::unique_ptr<TraceWriter> TraceWriter::open(const std::string& target, std::string& error) {
    if (target == "-") return std::unique_ptr<TraceWriter>(new TraceWriter(stdout));
    std::FILE* f = std::fopen(target.c_str(), "w");
    if (!f) {
        error = "cannot write the trace to " + target + ": " + std::strerror(errno);
        return nullptr;
    }
    return std::unique_ptr<TraceWriter>(new TraceWriter(f));
}

TraceWriter::~TraceWriter() {
    if (out_ == stdout)
        std::fflush(out_);
    else
        std::fclose(out_);
}

void TraceWriter::write(const nlohmann::json& event) {
    // Texts from the game or a script may hold broken UTF-8; the line must still be JSON.
    std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), out_);
}

void TraceWriter::flush() { std::fflush(out_); }

}  // namespace mg
