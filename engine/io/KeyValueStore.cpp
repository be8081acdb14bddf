// flush() appends only the changed records in one write (enough to survive a killed
// process); the file is rewritten as a fresh snapshot when the journal grows large or its
// tail was found torn.
#include "engine/io/KeyValueStore.h"
#include "engine/base/CharConv.h"

#include <algorithm>
#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/platform/Platform.h"
#include "engine/platform/Trace.h"

namespace mg {
namespace {

constexpr uint64_t kMinJournal = 16 * 1024;  // never compact a file smaller than this
constexpr uint64_t kJournalFactor = 4;       // ... or one under 4x the live data

// Bit for bit, so that a NaN written again is no change and 0.0 after -0.0 is one.
bool sameValue(const KeyValueStore::Value& a, const KeyValueStore::Value& b) {
    if (a.index() != b.index()) return false;
    if (auto* f = std::get_if<float>(&a)) return std::memcmp(f, &std::get<float>(b), 4) == 0;
    if (auto* d = std::get_if<double>(&a)) return std::memcmp(d, &std::get<double>(b), 8) == 0;
    return a == b;
}

// The JSON value of a stored value; a float is given as its shortest decimal form, so a
// trace shows 0.1 rather than the double nearest to the float 0.1.
nlohmann::json toJson(const KeyValueStore::Value& v) {
    if (auto* f = std::get_if<float>(&v)) {
        char buf[32];
        auto res = toChars(buf, buf + sizeof buf, *f);
        double d = *f;
        fromChars(buf, res.ptr, d);
        return d;
    }
    return std::visit([](const auto& x) { return nlohmann::json(x); }, v);
}

}  // namespace

KeyValueStore::KeyValueStore(std::string filePath) : journal_(std::move(filePath)) { load(); }

KeyValueStore::~KeyValueStore() {
    // Writes made since the last flush are not dropped on an orderly shutdown.
    writePending();
}

void KeyValueStore::load() {
    const std::string& path = journal_.path();
    if (!journal_.lockDirectory()) {
        readOnly_ = true;
        logLine("another game process uses this data directory; playing without saving: " + path);
    }
    std::string bytes;
    const char* why = "";
    switch (journal_.read(bytes, why)) {
        // First launch (or a writable directory that is not there): every key at its default.
        case StoreJournal::ReadStatus::Missing: return;
        case StoreJournal::ReadStatus::Unreadable:
            // It may still hold the player's settings, so it is left alone and the game
            // plays on defaults without saving.
            readOnly_ = true;
            logLine(std::string("settings file ") + why + "; playing on defaults and not saving: " + path);
            return;
        case StoreJournal::ReadStatus::Read: break;
    }
    const storecodec::Parsed r = storecodec::parseRecords(bytes, values_);
    liveBytes_ = storecodec::kHeaderSize;
    for (const auto& [k, v] : values_) liveBytes_ += storecodec::recordSize(k, v);
    if (!r.headerOk) {
        logLine("settings file is unreadable or corrupt, using defaults: " + path);
    } else if (r.goodEnd != bytes.size()) {
        logLine("settings file had a damaged tail, dropped " + std::to_string(bytes.size() - r.goodEnd) +
                " bytes: " + path);
    } else {
        journal_.adopt(bytes.size());
        return;
    }
    // Replace the damaged file now, so nothing is ever appended after bad bytes.
    journal_.markDamaged();
    if (!readOnly_) compact();
}

void KeyValueStore::assign(const std::string& key, Value v) {
    if (Trace::enabled()) Trace::emit({{"ev", "store"}, {"key", key}, {"value", toJson(v)}});
    auto it = values_.find(key);
    if (it != values_.end()) {
        if (sameValue(it->second, v)) return;  // rewriting a value is not a change
        liveBytes_ -= storecodec::recordSize(key, it->second);
        it->second = v;
    } else {
        values_.emplace(key, v);
    }
    liveBytes_ += storecodec::recordSize(key, v);
    dirty_[key] = std::move(v);
}

void KeyValueStore::flush() {
    Trace::emit({{"ev", "flush"}});
    writePending();
}

void KeyValueStore::sync() {
    writePending();
    journal_.sync();
}

void KeyValueStore::writePending() {
    if (readOnly_ || (dirty_.empty() && !journal_.damaged())) return;
    if (!journal_.canAppend() || !appendDirty()) compact();
}

// Appends the changed records in one write. False when the journal should be compacted
// instead (too large, or the file cannot be appended to).
bool KeyValueStore::appendDirty() {
    std::string buf;
    for (const auto& [k, v] : dirty_) storecodec::appendRecord(buf, k, v);
    if (journal_.size() + buf.size() > std::max(kMinJournal, kJournalFactor * liveBytes_)) return false;
    switch (journal_.append(buf)) {
        case StoreJournal::Append::CannotOpen: return false;
        case StoreJournal::Append::Failed: return true;  // the changes stay pending for the next flush
        case StoreJournal::Append::Done: break;
    }
    dirty_.clear();
    return true;
}

// Replaces the file by a snapshot of every value.
void KeyValueStore::compact() {
    if (journal_.replace(storecodec::snapshot(values_))) dirty_.clear();
}

}  // namespace mg
