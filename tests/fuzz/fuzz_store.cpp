// Fuzz target: the key-value store's file loader.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/io/KeyValueStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mg::KeyValueStore::Map out;
    // Only that parsing any bytes is safe matters here, not whether they were a settings file.
    (void)mg::KeyValueStore::parse(std::string(reinterpret_cast<const char*>(data), size), out);
    return 0;
}
