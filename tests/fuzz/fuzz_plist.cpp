// Fuzz target: the property-list reader behind particle files.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/io/Plist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto v = mg::parsePlist(std::string(reinterpret_cast<const char*>(data), size));
    if (v && v->dict())
        for (auto& [k, val] : *v->dict()) (void)val.number(0), (void)val.string();
    return 0;
}
