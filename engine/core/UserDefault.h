// The framework's one persisted key-value store, installed by whoever starts the game
// (the runner, the host glue or a test) before launch.
#pragma once
#include <memory>

#include "engine/io/KeyValueStore.h"

namespace mg {

KeyValueStore& userDefault();
void setUserDefault(std::unique_ptr<KeyValueStore> store);

}  // namespace mg
