// Command lines as the tools take them, and the messages for each mistake.

#include "toolcommon/OptionParser.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace updater::toolcommon {
namespace {

// What a parser with one option of each kind was given.
struct Given {
    std::string name;
    // The start value lies outside the 0 to 10 that --count accepts, so a count no handler has set
    // can't be mistaken for a parsed one.
    int count = -1;
    std::uint32_t id = 0;
    bool verbose = false;
    std::vector<std::string> tags;
};

// Builds a fresh parser for each call, while given belongs to the caller and keeps its values
// between calls. The handlers write into it by reference, so values parsed ahead of a mistake stay
// there.
ParsedCommandLine parse(const std::vector<std::string>& arguments, Given& given) {
    OptionParser parser;
    parser.help({"--help", "-h"})
        .option("--name",
                [&](std::string_view value) {
                    // Assignment makes the last of several --name options win, where --tag below
                    // collects its values.
                    given.name = value;
                    return true;
                })
        .integer<int>(
            "--count", [&](int count) { given.count = count; }, 0, 10)
        .integer<std::uint32_t>(
            "--id", [&](std::uint32_t id) { given.id = id; }, 0, std::numeric_limits<std::uint32_t>::max(), 16)
        .flag("--verbose", [&] { given.verbose = true; })
        .option("--tag", [&](std::string_view value) {
            // The value is stored before it is judged, so a refused "bad" still ends up in tags.
            // Returning false is what turns it into a bad-value error.
            given.tags.emplace_back(value);
            return value != "bad";
        });
    return parser.parse(arguments);
}

TEST(OptionParser, TakesValuesAfterASpaceOrAnEqualsSign) {
    const struct {
        std::vector<std::string> arguments;
        std::string name;
    } cases[] = {
        {{"--name", "value"}, "value"},
        {{"--name=value"}, "value"},
        {{"--name="}, ""},
        {{"--name=a=b"}, "a=b"},
        {{"--name", "--count"}, "--count"},  // a value may look like an option
        {{"--name", "first", "--name", "last"}, "last"},
    };
    // Each row gets its own Given, so the empty name expected from "--name=" rests on that row's
    // parse alone.
    for (const auto& c : cases) {
        Given given;
        const ParsedCommandLine parsed = parse(c.arguments, given);
        EXPECT_TRUE(parsed.ok()) << c.arguments[0] << ": " << parsed.error.value_or("");
        EXPECT_EQ(given.name, c.name) << c.arguments[0];
    }
}

TEST(OptionParser, ReadsNumbersFlagsAndRepeatedOptions) {
    Given given;
    const ParsedCommandLine parsed = parse({"--count", "10", "--id=0x1F", "--verbose", "--tag", "a", "--tag=b"}, given);
    ASSERT_TRUE(parsed.ok()) << parsed.error.value_or("");
    EXPECT_EQ(given.count, 10);
    EXPECT_EQ(given.id, 0x1Fu);
    EXPECT_TRUE(given.verbose);
    EXPECT_EQ(given.tags, (std::vector<std::string>{"a", "b"}));

    // Reuses given, so id must change from 0x1F to 0xFF. The option reads base 16, which makes
    // "ff" 255 without a prefix.
    EXPECT_TRUE(parse({"--id", "ff"}, given).ok()) << "the 0x prefix is optional";
    EXPECT_EQ(given.id, 0xFFu);

    // A new Given, because verbose is already true in the old one. Among the registered names,
    // "--verb" fits only --verbose and "--co" only --count.
    Given cut;
    EXPECT_TRUE(parse({"--verb", "--co=2"}, cut).ok()) << "a long name may be cut to a unique prefix";
    EXPECT_TRUE(cut.verbose);
    EXPECT_EQ(cut.count, 2);
}

TEST(OptionParser, SaysWhatIsWrongWithTheFirstMistake) {
    // The numeric rows sit on the edges: 11 is one above the limit of --count, and 100000000 read
    // as hex is 2 to the 32nd, one more than --id can hold. The last row has two mistakes, and
    // only the earlier is reported.
    const struct {
        std::vector<std::string> arguments;
        std::string error;
    } cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"--bogus=1"}, "unknown option --bogus"},
        {{"stray"}, "unexpected argument stray"},
        {{"--name"}, "missing value after --name"},
        {{"--count", "x"}, "bad value for --count: x"},
        {{"--count", "11"}, "bad value for --count: 11"},
        {{"--count=-1"}, "bad value for --count: -1"},
        {{"--count", "3x"}, "bad value for --count: 3x"},
        {{"--count", " 3"}, "bad value for --count:  3"},
        {{"--count", ""}, "bad value for --count: "},
        {{"--count", "+3"}, "bad value for --count: +3"},
        {{"--id", "0x"}, "bad value for --id: 0x"},
        {{"--id", "100000000"}, "bad value for --id: 100000000"},
        {{"--id", "-1"}, "bad value for --id: -1"},
        {{"--verbose=yes"}, "--verbose takes no value"},
        {{"--tag", "bad"}, "bad value for --tag: bad"},
        {{"--count", "1", "--bogus", "--name"}, "unknown option --bogus"},
    };
    for (const auto& c : cases) {
        Given given;
        const ParsedCommandLine parsed = parse(c.arguments, given);
        EXPECT_FALSE(parsed.helpRequested);
        // An empty optional differs from every string, so a row that parses without an error fails
        // here too.
        EXPECT_EQ(parsed.error, c.error);
    }
}

TEST(OptionParser, AHelpNameStopsTheParsing) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--help"}, {"-h"}, {"--count", "1", "--help", "--bogus"}}) {
        Given given;
        const ParsedCommandLine parsed = parse(arguments, given);
        EXPECT_TRUE(parsed.helpRequested) << arguments.size();
        EXPECT_EQ(parsed.error, std::nullopt);
        // Help leaves no error and yet ok() is false, so a caller has to look at helpRequested
        // before it reports a failure.
        EXPECT_FALSE(parsed.ok());
    }
    Given given;
    EXPECT_EQ(parse({"--bogus", "--help"}, given).error, "unknown option --bogus") << "a mistake before it counts";
}

// The one reading of a --receiver declaration both tools use: pairs in
// order, and the first that is no KEY=VALUE or that the tool refuses named.
TEST(Declaration, HandsOverEachPairAndNamesTheFirstItCannotTake) {
    const struct {
        std::string_view declaration;
        std::vector<std::string> taken;
        std::optional<std::string> refused;
    } cases[] = {
        {"", {}, std::nullopt},
        {"port=usb-2,fault=NoAnswer:3,port=", {"port=usb-2", "fault=NoAnswer:3", "port="}, std::nullopt},
        {"port=usb-2,state", {"port=usb-2"}, "state"},
        {"port=usb-2,bogus=1,state=normal", {"port=usb-2"}, "bogus=1"},
        {"port=usb-2,", {"port=usb-2"}, std::nullopt},
    };
    for (const auto& c : cases) {
        std::vector<std::string> taken;
        const std::optional<std::string> refused =
            parseDeclaration(c.declaration, [&](std::string_view key, std::string_view value) {
                if (key == "bogus") return false;
                taken.push_back(std::string(key) + "=" + std::string(value));
                return true;
            });
        EXPECT_EQ(taken, c.taken) << c.declaration;
        EXPECT_EQ(refused, c.refused) << c.declaration;
    }
}

}  // namespace
}  // namespace updater::toolcommon
