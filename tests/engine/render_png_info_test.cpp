// PNG header reading from raw bytes: real files give their sizes; every truncation,
// damaged header or impossible chunk gives nothing; the header's bytes alone give the size.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/PngInfo.h"

namespace mg {
namespace {

namespace fs = std::filesystem;

// Builds small pictures with savePng, reads the files back as raw bytes, edits them at fixed
// offsets and checks what the two header readers accept. The edits rely on the PNG layout: 8
// signature bytes, then IHDR with its length at 8, type at 12, 13 data bytes from 16 and CRC at
// 29, so the next chunk starts at 33. Where a changed field itself is to be judged, fixHeaderCrc
// must run after the edit, since a stale CRC is reason enough for rejection.
std::vector<uint8_t> pngBytes(int w, int h) {
    // The process id keeps test processes that run at the same time out of each other's files.
    const fs::path dir = fs::temp_directory_path() / ("mg_pnginfo_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / (std::to_string(w) + "x" + std::to_string(h) + ".png")).string();
    Image img(w, h);
    for (size_t i = 0; i < img.rgba.size(); ++i) img.rgba[i] = uint8_t(i * 37);
    EXPECT_TRUE(savePng(path, img));
    auto bytes = readFileBytes(path);
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or(std::vector<uint8_t>{});
}

// PNG stores its integers most significant byte first, whatever the host's order: 14 becomes 00 00
// 00 0e.
void put32(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}

// IHDR data starts at 16; its CRC (over type + data) at 29.
void fixHeaderCrc(std::vector<uint8_t>& b) { put32(&b[29], pngCrc(std::span(&b[12], 17))); }

TEST(PngInfo, ReadsSizesOfRealFiles) {
    // The first element spells out std::pair so that the bare braces after it can convert to the
    // same type. Unequal sides such as 640x2 expose swapped width and height.
    for (auto [w, h] : {std::pair{1, 1}, {3, 7}, {640, 2}, {1024, 768}}) {
        const auto bytes = pngBytes(w, h);
        const auto info = readPngInfo(bytes);
        ASSERT_TRUE(info.has_value()) << w << "x" << h;
        EXPECT_EQ(info->width, w);
        EXPECT_EQ(info->height, h);
        EXPECT_TRUE(hasPngSignature(bytes));
    }
}

TEST(PngInfo, EveryTruncationIsRejected) {
    const auto bytes = pngBytes(5, 4);
    // Without this check a reader that refuses everything would pass the loop below.
    ASSERT_TRUE(readPngInfo(bytes).has_value());
    for (size_t n = 0; n < bytes.size(); ++n)
        EXPECT_FALSE(readPngInfo(std::span(bytes.data(), n)).has_value()) << "length " << n;
}

TEST(PngInfo, DamagedHeadersAreRejected) {
    struct Case {
        const char* what;
        void (*damage)(std::vector<uint8_t>&);
    };
    // The last two cases overwrite the length of the chunk after IHDR: 0x7ffffff0 is a legal
    // length that runs past the end of the file, 0xfffffff0 is above PNG's limit of 2^31 - 1.
    const Case cases[] = {
        {"signature", [](std::vector<uint8_t>& b) { b[1] = 'J'; }},
        {"header CRC", [](std::vector<uint8_t>& b) { b[30] ^= 0x55; }},
        {"zero width",
         [](std::vector<uint8_t>& b) {
             put32(&b[16], 0);
             fixHeaderCrc(b);
         }},
        {"zero height",
         [](std::vector<uint8_t>& b) {
             put32(&b[20], 0);
             fixHeaderCrc(b);
         }},
        {"width beyond 31 bits",
         [](std::vector<uint8_t>& b) {
             put32(&b[16], 0x80000000u);
             fixHeaderCrc(b);
         }},
        {"RGB at 4 bits",
         [](std::vector<uint8_t>& b) {
             // Colour type 2 (RGB) allows 8 or 16 bits per channel, so each value is legal alone
             // and the pair is not.
             b[24] = 4;
             b[25] = 2;
             fixHeaderCrc(b);
         }},
        {"unknown colour type",
         [](std::vector<uint8_t>& b) {
             b[25] = 5;
             fixHeaderCrc(b);
         }},
        {"unknown compression",
         [](std::vector<uint8_t>& b) {
             b[26] = 1;
             fixHeaderCrc(b);
         }},
        {"unknown interlace",
         [](std::vector<uint8_t>& b) {
             b[28] = 2;
             fixHeaderCrc(b);
         }},
        {"header not first", [](std::vector<uint8_t>& b) { std::memcpy(&b[12], "tEXt", 4); }},
        {"header length", [](std::vector<uint8_t>& b) { put32(&b[8], 14); }},
        {"chunk longer than the file", [](std::vector<uint8_t>& b) { put32(&b[33], 0x7ffffff0u); }},
        {"chunk length beyond 31 bits", [](std::vector<uint8_t>& b) { put32(&b[33], 0xfffffff0u); }},
    };
    const auto good = pngBytes(6, 3);
    ASSERT_TRUE(readPngInfo(good).has_value());
    for (const auto& c : cases) {
        // A fresh copy for each case, so that one damage cannot hide behind an earlier one.
        auto b = good;
        c.damage(b);
        EXPECT_FALSE(readPngInfo(b).has_value()) << c.what;
    }
}

// The first bytes of a file, as a reader that has not seen the rest gets them: the size is
// there, the picture data is not (a complete-file check still rejects them).
TEST(PngInfo, TheHeaderBytesAloneGiveTheSize) {
    const auto bytes = pngBytes(640, 2);
    const std::span head(bytes.data(), kPngHeaderBytes);
    const auto info = readPngHeader(head);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->width, 640);
    EXPECT_EQ(info->height, 2);
    EXPECT_FALSE(readPngInfo(head).has_value());
    for (size_t n = 0; n < kPngHeaderBytes; ++n)
        EXPECT_FALSE(readPngHeader(std::span(bytes.data(), n)).has_value()) << "length " << n;
    auto damaged = bytes;
    damaged[30] ^= 0x55;  // the header's CRC
    EXPECT_FALSE(readPngHeader(std::span(damaged.data(), kPngHeaderBytes)).has_value());
}

TEST(PngInfo, FileWithoutPictureDataIsRejected) {
    // Signature, IHDR and IEND, nothing between.
    auto b = pngBytes(2, 2);
    const std::vector<uint8_t> iend = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xae, 0x42, 0x60, 0x82};
    // Keeps 8 signature bytes and the 25 of IHDR: length 4, type 4, data 13, CRC 4.
    b.resize(33);
    b.insert(b.end(), iend.begin(), iend.end());
    EXPECT_FALSE(readPngInfo(b).has_value());
}

TEST(PngInfo, InterlaceFlagIsReported) {
    auto b = pngBytes(4, 4);
    // The picture data stays as it was saved; the flag is expected to come from the header alone.
    b[28] = 1;
    fixHeaderCrc(b);
    const auto info = readPngInfo(b);
    ASSERT_TRUE(info.has_value());
    EXPECT_TRUE(info->interlaced);
}

TEST(PngInfo, CrcMatchesTheStandardCheckValue) {
    const char* s = "123456789";
    // fixHeaderCrc uses pngCrc too, so an error in it could cancel out in the tests above; this
    // fixed value is independent of the PNG code.
    EXPECT_EQ(pngCrc(std::span(reinterpret_cast<const uint8_t*>(s), 9)), 0xcbf43926u);
}

}  // namespace
}  // namespace mg
