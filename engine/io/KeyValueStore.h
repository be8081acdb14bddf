// The persisted key-value store (bool, int, float, double, string by key) in the writable
// directory. Crash-safe: a process killed at any moment never loses or corrupts a key that
// was flushed before; a corrupt or truncated file loads as defaults with one log line.
// A flush of an unchanged store writes nothing.
// This is the policy: the values in memory, what changed since the last flush, and when to
// append the changes or rewrite the whole file (StoreJournal does the writing, StoreCodec
// the bytes).
#pragma once
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/io/StoreCodec.h"
#include "engine/io/StoreJournal.h"

namespace mg {

class KeyValueStore {
public:
    using Value = storecodec::Value;
    using Map = storecodec::Map;
    // The types a key can hold.
    template <typename T>
    static constexpr bool holds = std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                                  std::is_same_v<T, double> || std::is_same_v<T, std::string>;

    explicit KeyValueStore(std::string filePath);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;  // owns an open file
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // The value under `key`, or `def` when the key is absent or holds another type. The type
    // is always named (get<float>(k, 1.0) reads a float), never guessed from the default.
    template <typename T>
    T get(const std::string& key, std::type_identity_t<T> def = T{}) const {
        static_assert(holds<T>, "the store keeps bool, int, float, double and std::string");
        auto it = values_.find(key);
        const T* p = it == values_.end() ? nullptr : std::get_if<T>(&it->second);
        return p ? *p : def;
    }

    // Each write emits {"ev":"store","key":K,"value":V} to the trace. A value of another
    // type replaces the old one.
    template <typename T>
    void set(const std::string& key, std::type_identity_t<T> v) {
        static_assert(holds<T>, "the store keeps bool, int, float, double and std::string");
        assign(key, Value(std::in_place_type<T>, std::move(v)));
    }

    // Makes every write so far survive a killed process; emits {"ev":"flush"}.
    void flush();
    // Additionally survives power loss (fsync); called when the game goes to background.
    void sync();

    const Map& values() const { return values_; }
    const std::string& path() const { return journal_.path(); }
    uint64_t syncCount() const { return journal_.syncCount(); }  // durable syncs performed
    uint64_t bytesWritten() const { return journal_.bytesWritten(); }
    // False when this run must not write the file: it could not be read (it may still hold
    // the player's settings) or another game process holds the data directory.
    bool saving() const { return !readOnly_; }

private:
    void assign(const std::string& key, Value v);
    void load();
    void writePending();
    bool appendDirty();
    void compact();

    StoreJournal journal_;
    Map values_;
    Map dirty_;                // written since the last successful flush
    uint64_t liveBytes_ = 0;   // size a fresh snapshot of values_ would take
    bool readOnly_ = false;    // see saving()
};

}  // namespace mg
