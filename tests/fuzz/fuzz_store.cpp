// Fuzz target: the settings file's parser.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/io/StoreCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mg::storecodec::Map out;
    // Only that parsing any bytes is safe matters here, not whether they were a settings file.
    (void)mg::storecodec::parse(std::string(reinterpret_cast<const char*>(data), size), out);
    return 0;
}
