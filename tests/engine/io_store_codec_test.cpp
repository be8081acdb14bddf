// Tests of the settings file's bytes: the layout players' files already have on disk, and
// records whose checksum is right but whose payload describes no value.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>

#include "engine/io/StoreCodec.h"

namespace codec = mg::storecodec;

namespace {

// A file holding b=true, d=-1.25, f=0.5f, i=-2, s="hi", as the game has always written it.
const std::string kEveryType(
    "MGKV\x01\x00\x00\x00"
    "\x07\x00\x00\x00\x79\x4e\x2c\xa9\x00\x01\x00\x00\x00" "b" "\x01"
    "\x0e\x00\x00\x00\x96\x7b\x40\xf5\x03\x01\x00\x00\x00" "d" "\x00\x00\x00\x00\x00\x00\xf4\xbf"
    "\x0a\x00\x00\x00\xf2\xc8\x16\xb0\x02\x01\x00\x00\x00" "f" "\x00\x00\x00\x3f"
    "\x0a\x00\x00\x00\x9b\x8e\x10\x09\x01\x01\x00\x00\x00" "i" "\xfe\xff\xff\xff"
    "\x08\x00\x00\x00\x85\x5b\x19\x90\x04\x01\x00\x00\x00" "s" "hi",
    97);

TEST(StoreCodec, EveryTypeEncodesToTheBytesOnDiskAndParsesBack) {
    const codec::Map values = {{"b", true}, {"d", -1.25}, {"f", 0.5f}, {"i", -2}, {"s", std::string("hi")}};
    EXPECT_EQ(codec::snapshot(values), kEveryType);
    codec::Map out;
    ASSERT_TRUE(codec::parse(kEveryType, out));
    EXPECT_EQ(out, values);
}

std::string le32(uint32_t v) {
    return {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
}

// A record around `payload` with its length and a correct CRC-32 over (length, payload).
std::string framed(const std::string& payload) {
    const std::string len = le32(uint32_t(payload.size()));
    const std::string covered = len + payload;
    return len + le32(uint32_t(::crc32(0, reinterpret_cast<const Bytef*>(covered.data()), uInt(covered.size())))) +
           payload;
}

TEST(StoreCodec, ARecordThatDescribesNoValueEndsTheFileThere) {
    const std::string good = kEveryType.substr(0, 8 + 15);  // the header and b=true
    struct Case {
        const char* name;
        std::string payload;  // type, key length, key, value
        bool accepted;
    };
    const Case cases[] = {
        {"a well-formed string (the fixture itself is sound)", std::string("\x04\x01\x00\x00\x00kv", 7), true},
        {"unknown type", std::string("\x05\x01\x00\x00\x00k\x01", 7), false},
        {"bool that is neither 0 nor 1", std::string("\x00\x01\x00\x00\x00k\x02", 7), false},
        {"int of three bytes", std::string("\x01\x01\x00\x00\x00k\x01\x02\x03", 9), false},
        {"float of five bytes", std::string("\x02\x01\x00\x00\x00k\x00\x00\x00\x3f\x00", 11), false},
        {"double of four bytes", std::string("\x03\x01\x00\x00\x00k\x00\x00\xf4\xbf", 10), false},
        {"key longer than the record", std::string("\x04\x09\x00\x00\x00kv", 7), false},
        {"shorter than type and key length", std::string("\x04\x00\x00", 3), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = good + framed(c.payload);
        codec::Map out;
        const codec::Parsed r = codec::parseRecords(bytes, out);
        EXPECT_TRUE(r.headerOk);
        EXPECT_EQ(r.goodEnd, c.accepted ? bytes.size() : good.size());
        EXPECT_EQ(codec::parse(bytes, out), c.accepted);
        EXPECT_EQ(out.size(), c.accepted ? 2u : 1u);
        EXPECT_EQ(out.at("b"), codec::Value(true));
    }
}

}  // namespace
