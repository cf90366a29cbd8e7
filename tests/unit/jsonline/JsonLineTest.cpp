// The JSON lines the command line and the tools print, and their harnesses
// read back.

#include "jsonline/JsonLine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>

namespace updater::jsonline {
namespace {

using namespace std::string_literals;

// What a reader of the "Bytes" field does: %XX back to its byte.
std::string percentDecoded(std::string_view encoded) {
    std::string bytes;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        // The bound still admits an escape that ends the text: in "caf%E9" the percent sign is at
        // index 3, and 3 + 2 < 6. A percent sign with fewer than two characters after it is copied
        // unchanged.
        if (encoded[i] == '%' && i + 2 < encoded.size()) {
            // Base 16 turns "E9" into 233, which the cast stores as the byte 0xE9. std::stoi
            // throws when it finds no digit to start with, so a malformed escape fails the test
            // with an exception.
            bytes += static_cast<char>(std::stoi(std::string(encoded.substr(i + 1, 2)), nullptr, 16));
            // An escape is three characters long; the loop's own step passes the third.
            i += 2;
        } else {
            bytes += encoded[i];
        }
    }
    return bytes;
}

// The arguments differ in type on purpose, because the choice of overload is under test. C++
// prefers the built-in conversion from a string literal to bool over a user-defined one to a
// string class, so a writer without a suitable overload would print true for the event.
TEST(JsonLine, WritesTheFieldsInOrderEachKindAsJson) {
    const std::vector<std::string> paths{"emu/hid-0", "emu/receiver-1"};
    // "listening" is a string literal: it must not turn into true.
    const std::string text = JsonLine()
                                 .field("event", "listening")
                                 .field("count", 3)
                                 .field("offset", std::int64_t{-7})
                                 .field("largest", std::numeric_limits<std::uint64_t>::max())
                                 .field("complete", false)
                                 .field("paths", paths)
                                 .field("none", std::vector<std::string>{})
                                 .text();
    // The comparison is of exact text, so field order and the absence of spaces count. The largest
    // number is 2^64 - 1, which a signed 64-bit value cannot hold: passing it through one would
    // print -1.
    EXPECT_EQ(text, R"({"event":"listening","count":3,"offset":-7,"largest":18446744073709551615,)"
                    R"("complete":false,"paths":["emu/hid-0","emu/receiver-1"],"none":[]})");
    EXPECT_EQ(JsonLine().text(), "{}");
}

TEST(JsonLine, EveryLineIsStrictJsonWhateverTheBytesOfItsText) {
    // The raw text is a std::string and not a pointer, because one row contains a NUL. The s
    // suffix on that literal takes its length from the literal, so the bytes behind the NUL
    // survive.
    const struct {
        const char* what;
        std::string raw;
        std::string line;  // JsonLine().field("file", raw)
    } cases[] = {
        {"plain ASCII", "given.hex", R"({"file":"given.hex"})"},
        {"quotes and a backslash", R"(say "hi" C:\dir)", R"({"file":"say \"hi\" C:\\dir"})"},
        {"control characters", "line\nbreak\ttab\r\b\f", R"({"file":"line\nbreak\ttab\r\b\f"})"},
        {"a NUL and unit separator", "nul\0x\x1f"s, R"({"file":"nul\u0000x\u001f"})"},
        // DEL and UTF-8 are no business of JSON's escapes.
        {"DEL", "\x7f", "{\"file\":\"\x7f\"}"},
        {"German, Russian, Japanese", "Ger\xc3\xa4t \xd0\xbf\xd1\x80\xd0\xb8 \xe3\x83\x9d",
         "{\"file\":\"Ger\xc3\xa4t \xd0\xbf\xd1\x80\xd0\xb8 \xe3\x83\x9d\"}"},
        {"a character beyond 16 bits", "\xf0\x9f\x98\x80", "{\"file\":\"\xf0\x9f\x98\x80\"}"},
        {"U+FFFD in UTF-8 text is text", "\xef\xbf\xbd", "{\"file\":\"\xef\xbf\xbd\"}"},
        // Not UTF-8: U+FFFD for each bad byte, and the bytes percent-encoded.
        {"Latin-1", "caf\xe9.hex", "{\"file\":\"caf\xef\xbf\xbd.hex\",\"fileBytes\":\"caf%E9.hex\"}"},
        {"a cut sequence", "\xe3\x83", "{\"file\":\"\xef\xbf\xbd\",\"fileBytes\":\"%E3%83\"}"},
        {"a surrogate half", "\xed\xa0\x80",
         "{\"file\":\"\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\",\"fileBytes\":\"%ED%A0%80\"}"},
        {"an overlong slash", "\xc0\xaf", "{\"file\":\"\xef\xbf\xbd\xef\xbf\xbd\",\"fileBytes\":\"%C0%AF\"}"},
        {"a percent sign and controls", "100%\n\xff",
         "{\"file\":\"100%\\n\xef\xbf\xbd\",\"fileBytes\":\"100%25%0A%FF\"}"},
    };
    for (const auto& c : cases) {
        const std::string line = JsonLine().field("file", c.raw).text();
        EXPECT_EQ(line, c.line) << c.what;
        // A strict reader takes it back: the text, or its bytes from "fileBytes".
        const nlohmann::json read = nlohmann::json::parse(line, nullptr, false);
        // With false as its third argument the parser returns a discarded value for bad input and
        // does not throw. The ASSERT leaves the test there, before at() is called on a value that
        // has no fields.
        ASSERT_FALSE(read.is_discarded()) << c.what << ": " << line;
        // The raw bytes decide which field has to give the text back. U+FFFD in "file" could not
        // decide it, since one row has that character as ordinary text. A reader must go by the
        // presence of "fileBytes".
        if (isUtf8(c.raw)) {
            EXPECT_EQ(read.at("file"), c.raw) << c.what;
            EXPECT_FALSE(read.contains("fileBytes")) << c.what;
        } else {
            // The percent sign has to be encoded too, or the bytes would be ambiguous:
            // "100%25%0A%FF" decodes to "100%", a line feed and 0xFF.
            EXPECT_EQ(percentDecoded(read.at("fileBytes").get<std::string>()), c.raw) << c.what;
        }
    }
    EXPECT_EQ(JsonLine().field("we\"ird", 1).text(), R"({"we\"ird":1})") << "names are escaped too";
    // An array element has no companion field, so the original byte 0xFF cannot be recovered from
    // this line.
    EXPECT_EQ(JsonLine().field("paths", std::vector<std::string>{"a\xff"}).text(), "{\"paths\":[\"a\xef\xbf\xbd\"]}")
        << "texts in an array: U+FFFD alone";
}

TEST(JsonLine, WhatItWritesReadsBackAsItWas) {
    std::string everyAscii;
    for (int c = 0; c < 0x80; ++c) {
        everyAscii += static_cast<char>(c);
    }
    // The numbers are the two ends of int64. The largest uint64 would not survive the trip,
    // because the reader refuses integers above 9223372036854775807.
    const std::string text = JsonLine()
                                 .field("text", everyAscii + "\xc3\xa9")
                                 .field("lowest", std::numeric_limits<std::int64_t>::min())
                                 .field("highest", std::numeric_limits<std::int64_t>::max())
                                 .field("yes", true)
                                 .field("list", std::vector<std::string>{"a\"b", ""})
                                 .text();
    const std::optional<JsonObject> read = parseJsonObject(text);
    ASSERT_TRUE(read.has_value()) << text;
    EXPECT_EQ(read->text("text"), everyAscii + "\xc3\xa9");
    EXPECT_EQ(read->integer("lowest"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(read->integer("highest"), std::numeric_limits<std::int64_t>::max());
    // The getter returns an optional, so comparing with true fails for a missing field and for
    // false alike. A bare truth test would also pass for an optional that holds false.
    EXPECT_EQ(read->boolean("yes"), true);
    // The outer parentheses are needed: the preprocessor would otherwise split the macro's
    // arguments at the comma inside the braces.
    EXPECT_EQ(read->texts("list"), (std::vector<std::string>{"a\"b", ""}));
    // Five fields were written and five come back, so the non-ASCII but valid text gained no
    // "textBytes" field.
    EXPECT_EQ(read->fields().size(), 5u);
}

// The typed getters return nullopt both for an absent name and for a value of another kind. A
// caller that must tell the two apart has to ask contains(), as the "gone" and "missing" checks
// show.
TEST(JsonObjectReader, ReadsEachKindAndTellsTheKindsApart) {
    // Whitespace of every kind around the tokens.
    const std::optional<JsonObject> read = parseJsonObject(
        " { \"event\" : \"request\",\"number\":-12 ,\"complete\":true,\"gone\":null,\t\"paths\":"
        "[ \"a\" , \"b\" ] }\r\n");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->text("event"), "request");
    EXPECT_EQ(read->integer("number"), -12);
    EXPECT_EQ(read->boolean("complete"), true);
    // A null value counts as present but has no text, so the name is kept while the getter gives
    // nullopt.
    EXPECT_TRUE(read->contains("gone"));
    EXPECT_EQ(read->text("gone"), std::nullopt);
    EXPECT_EQ(read->texts("paths"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(read->integer("event"), std::nullopt) << "a string is not a number";
    EXPECT_EQ(read->text("number"), std::nullopt) << "nor a number a string";
    EXPECT_FALSE(read->contains("missing"));
    EXPECT_EQ(read->boolean("missing"), std::nullopt);

    const std::optional<JsonObject> empty = parseJsonObject("{}");
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->fields().empty());
}

TEST(JsonObjectReader, DecodesEveryEscape) {
    // The escapes are raw strings, so their backslashes reach the parser. For the surrogate pair,
    // 0xD83D gives 0x3D << 10 = 0xF400 and 0xDE00 gives 0; adding 0x10000 makes U+1F600, which is
    // F0 9F 98 80 in UTF-8.
    const struct {
        const char* escaped;
        std::string decoded;
    } cases[] = {
        {R"(\"\\\/\b\f\n\r\t)", "\"\\/\b\f\n\r\t"},
        {R"(\u0041\u00e9)", "A\xc3\xa9"},
        {R"(\u20AC)", "\xe2\x82\xac"},
        {R"(\ud83d\ude00)", "\xf0\x9f\x98\x80"},  // a surrogate pair is one code point
        {R"(a\u0000b)", "a\0b"s},
    };
    for (const auto& c : cases) {
        // Puts the escape between the quotes of a one-field object, so the first row becomes a
        // complete line whose only value is the escaped text.
        const std::string line = std::string(R"({"s":")") + c.escaped + "\"}";
        const std::optional<JsonObject> read = parseJsonObject(line);
        ASSERT_TRUE(read.has_value()) << line;
        EXPECT_EQ(read->text("s"), c.decoded) << line;
    }
}

TEST(JsonObjectReader, RefusesWhatIsNotOneFlatObject) {
    // Each line is meant to break one rule, so that a refusal points at that rule. The int64 row
    // is one above the largest value, and in the unterminated string the closing brace is
    // swallowed as text.
    const struct {
        const char* why;
        std::string line;
    } cases[] = {
        {"empty", ""},
        {"not an object", R"(["a"])"},
        {"unclosed", R"({"a":1)"},
        {"no value", R"({"a":})"},
        {"no colon", R"({"a" 1})"},
        {"a trailing comma", R"({"a":1,})"},
        {"a name not quoted", R"({a:1})"},
        {"text after it", R"({"a":1} x)"},
        {"two objects", R"({"a":1}{"b":2})"},
        {"an unterminated string", R"({"a":"text})"},
        {"an unknown escape", R"({"a":"\q"})"},
        {"a short \\u escape", R"({"a":"\u12"})"},
        {"a \\u escape that is not hex", R"({"a":"\u12g4"})"},
        {"a high surrogate alone", R"({"a":"\ud83d"})"},
        {"a low surrogate alone", R"({"a":"\ude00"})"},
        {"a raw control character", "{\"a\":\"tab\there\"}"},
        {"a byte that is not UTF-8", "{\"a\":\"caf\xe9\"}"},
        {"a nested object", R"({"a":{"b":1}})"},
        {"an array of numbers", R"({"a":[1]})"},
        {"a fraction", R"({"a":1.5})"},
        {"an exponent", R"({"a":1e3})"},
        {"a leading zero", R"({"a":01})"},
        {"a bare minus", R"({"a":-})"},
        {"a plus sign", R"({"a":+1})"},
        {"beyond int64", R"({"a":9223372036854775808})"},
        {"a misspelt word", R"({"a":tru})"},
        {"a name twice", R"({"a":1,"a":2})"},
    };
    for (const auto& c : cases) {
        // The whole line is refused, with no partial object: a repeated name does not fall back to
        // its first or last value.
        EXPECT_EQ(parseJsonObject(c.line), std::nullopt) << c.why << ": " << c.line;
    }
}

}  // namespace
}  // namespace updater::jsonline
