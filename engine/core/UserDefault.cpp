/*
 * Keeps one process-wide store in a slot that is never destroyed: the setter replaces its content,
 * and reading an empty slot opens UserDefault.kv in the writable directory.
 */
#include "engine/core/UserDefault.h"

#include "engine/io/FileUtils.h"

namespace mg {
namespace {
std::unique_ptr<KeyValueStore>& slot() {
    // Allocated once and never freed, so a store still held at exit does not run its destructor's
    // final write.
    static std::unique_ptr<KeyValueStore>* s = new std::unique_ptr<KeyValueStore>;
    return *s;
}
}  // namespace

KeyValueStore& userDefault() {
    auto& s = slot();
    if (!s) s = std::make_unique<KeyValueStore>(FileUtils::get().writablePath() + "UserDefault.kv");
    return *s;
}

void setUserDefault(std::unique_ptr<KeyValueStore> store) { slot() = std::move(store); }

}  // namespace mg
