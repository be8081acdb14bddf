// Tests of the property-list reader: a particle-designer file with every value type, the
// number conversions the particle loader relies on, and malformed input of many shapes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Plist.h"

using mg::parsePlist;
using mg::PlistValue;

namespace {

// Feeds parsePlist one realistic file, single values and many broken inputs, and checks that it
// gives either a complete value tree or nothing at all. The sample below is shared by two tests:
// one reads back its values, the other cuts it at each length. Adding or removing a top-level key
// changes the entry count expected by the first, and the newline after the closing tag matters to
// the second. Number conversion is lenient for strings, which fall back to a default, but strict
// for real and integer elements, which fail the whole parse.
const std::string kParticleFile = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>maxParticles</key>
    <integer>120</integer>
    <key>duration</key>
    <real>-1</real>
    <key>particleLifespan</key>
    <real>0.75</real>
    <key>angle</key>
    <real>+90</real>
    <key>gravityy</key>
    <real>-2.5e2</real>
    <key>startColorRed</key>
    <string>0.5</string>
    <key>textureFileName</key>
    <string>spark &amp; star.png</string>
    <key>blendAdditive</key>
    <true/>
    <key>absolutePosition</key>
    <false/>
    <key>textureImageData</key>
    <data>H4sIAAAAAAAAA+3BMQEAAADCoPVPbQ==</data>
    <key>created</key>
    <date>2024-05-01T10:00:00Z</date>
    <key>note</key>
    <string><![CDATA[a <raw> note]]></string>
    <key>frames</key>
    <array>
        <integer>1</integer>
        <dict><key>inner</key><string>x</string></dict>
        <array/>
    </array>
</dict>
</plist>
)";

TEST(Plist, ReadsAParticleDesignerFile) {
    auto p = parsePlist(kParticleFile);
    ASSERT_TRUE(p);
    const mg::PlistDict* d = p->dict();
    ASSERT_NE(d, nullptr);
    // Counts top-level keys only; "inner" belongs to the dictionary within frames.
    EXPECT_EQ(d->size(), 13u);
    EXPECT_EQ(d->at("maxParticles").number(), 120);
    EXPECT_EQ(d->at("duration").number(), -1);
    EXPECT_EQ(d->at("particleLifespan").number(), 0.75);
    EXPECT_EQ(d->at("angle").number(), 90);
    EXPECT_EQ(d->at("gravityy").number(), -250);
    // A number written as a string element still converts.
    EXPECT_EQ(d->at("startColorRed").number(), 0.5);
    EXPECT_EQ(d->at("textureFileName").string(), "spark & star.png");
    EXPECT_EQ(d->at("blendAdditive").number(), 1);
    // The default of 7 shows that false converts to 0 and isn't treated as a non-number.
    EXPECT_EQ(d->at("absolutePosition").number(7), 0);
    // Data elements keep their base64 text undecoded.
    EXPECT_EQ(d->at("textureImageData").string(), "H4sIAAAAAAAAA+3BMQEAAADCoPVPbQ==");
    EXPECT_EQ(d->at("created").string(), "2024-05-01T10:00:00Z");
    EXPECT_EQ(d->at("note").string(), "a <raw> note");
    const mg::PlistArray* frames = d->at("frames").array();
    ASSERT_NE(frames, nullptr);
    // Must stop the test on a wrong size, since the lines below index up to 2.
    ASSERT_EQ(frames->size(), 3u);
    EXPECT_EQ((*frames)[0].number(), 1);
    ASSERT_NE((*frames)[1].dict(), nullptr);
    EXPECT_EQ((*frames)[1].dict()->at("inner").string(), "x");
    ASSERT_NE((*frames)[2].array(), nullptr);
    EXPECT_TRUE((*frames)[2].array()->empty());
}

TEST(Plist, NumberFallsBackToTheDefaultForNonNumbers) {
    // The whole text must be a number once surrounding spaces are dropped: "  12.5 " gives 12.5,
    // while "12px" gives the default and not 12. The default of -7 differs from each real result
    // here.
    const std::vector<std::pair<std::string, double>> cases = {
        {"<string>  12.5 </string>", 12.5}, {"<string>12px</string>", -7}, {"<string></string>", -7},
        {"<dict/>", -7},                    {"<array/>", -7},             {"<integer>-3</integer>", -3},
    };
    for (const auto& [xml, want] : cases) {
        SCOPED_TRACE(xml);
        auto p = parsePlist("<plist>" + xml + "</plist>");
        ASSERT_TRUE(p);
        EXPECT_EQ(p->number(-7), want);
    }
    EXPECT_EQ(PlistValue{}.number(4), 4);
    EXPECT_EQ(PlistValue{}.string("d"), "d");
}

TEST(Plist, MalformedInputGivesNothing) {
    // A plist element must hold exactly one value, and a dictionary must alternate keys and values
    // with no loose text. Integers reject a fraction or a value too large to hold. The NUL case
    // needs its length of 23 (14 + 1 + 8), or the string would end at the NUL and only test a
    // missing closing tag.
    const std::vector<std::string> cases = {
        "",
        "not xml at all",
        "<plist>",
        "<plist><dict></plist>",
        "<other><dict/></other>",
        "<plist></plist>",
        "<plist><dict/><dict/></plist>",
        "<plist><dict/></plist><plist><dict/></plist>",
        "<plist>loose text</plist>",
        "<plist><dict><key>a</key></dict></plist>",
        "<plist><dict><string>no key</string></dict></plist>",
        "<plist><dict>text<key>a</key><true/></dict></plist>",
        "<plist><dict><key>a</key><real>abc</real></dict></plist>",
        "<plist><dict><key>a</key><real></real></dict></plist>",
        "<plist><dict><key>a</key><real>1.5.2</real></dict></plist>",
        "<plist><dict><key>a</key><integer>1.5</integer></dict></plist>",
        "<plist><dict><key>a</key><integer>99999999999999999999999</integer></dict></plist>",
        "<plist><dict><key>a</key><unknown/></dict></plist>",
        "<plist><dict><key><b/></key><true/></dict></plist>",
        "<plist><true>yes</true></plist>",
        "<plist><string>a<b/>c</string></plist>",
        "<plist><array><integer>1</integer><bogus/></array></plist>",
        std::string("<plist><dict/>\0</plist>", 23),
        std::string(20000, '<'),
        "<plist>" + std::string(5000, '[') + "</plist>",
    };
    for (const auto& xml : cases) {
        // Shortened because some inputs run to thousands of characters.
        SCOPED_TRACE(xml.substr(0, 80));
        EXPECT_FALSE(parsePlist(xml).has_value());
    }
}

TEST(Plist, NestingIsCappedWithoutExhaustingTheStack) {
    // Builds well-formed input at any depth: nested(2) is two opening array tags, then two closing
    // ones, inside plist. Depth is thus the only ground for refusal.
    auto nested = [](int depth) {
        std::string s = "<plist>";
        for (int i = 0; i < depth; ++i) s += "<array>";
        for (int i = 0; i < depth; ++i) s += "</array>";
        return s + "</plist>";
    };
    // The cap may lie anywhere from 100 up to, but not including, 200000; a parser recursing once
    // per level without one could overflow the stack on the second input.
    EXPECT_TRUE(parsePlist(nested(100)).has_value());
    EXPECT_FALSE(parsePlist(nested(200000)).has_value());
}

TEST(Plist, EveryPrefixOfAFileIsHandled) {
    // Offset just past the closing tag, which is 8 characters long. Only the final newline
    // follows, so end is size() - 1 and the last pass of the loop is the only one that expects a
    // value.
    const size_t end = kParticleFile.rfind("</plist>") + 8;
    for (size_t len = 0; len < kParticleFile.size(); ++len) {
        auto p = parsePlist(kParticleFile.substr(0, len));
        EXPECT_EQ(p.has_value(), len >= end) << len;
    }
}

}  // namespace
