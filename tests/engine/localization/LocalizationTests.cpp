/*
 * Looks texts up by key and locale, fills their variables and formats numbers by culture. Most
 * tests use a small table in memory; the last one walks the installed strings and compares every
 * translation with the others of its key. Error capture shows which lookups are reported.
 */
#include "engine/localization/Localization.h"
#include "support/ErrorCapture.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>

#include <limits>

namespace vellora::engine {
namespace {

// Gates picks between wordings by a number and by a flag, and Untranslated lacks German so that
// the fallback can be seen.
StringTable SampleTable() {
    StringTable table;
    table.Parse(R"(
        Hello = { en-GB = "Hello, {name}!", de = "Hallo, {name}!" }
        Gates = { en-GB = "{n:One gate|{n} gates}{clean:, clean}", de = "{n:Ein Tor|{n} Tore}" }
        Winter = { en-GB = "winter", de = "Winter" }
        Untranslated = { en-GB = "Only English" }
    )",
                "sample");
    return table;
}

TEST(Localization, FillsVariablesAndChoosesWordings) {
    Localization texts(SampleTable());
    const LocalizedString hello("Hello");
    const LocalizedString gates("Gates");

    // A filled-in value is not searched for variables again, so braces in a player's name stay as
    // they are.
    EXPECT_EQ(texts.Get(hello.With("name", "{name}")), "Hello, {name}!");
    EXPECT_EQ(texts.Get(gates.With("n", 1).With("clean", true)), "One gate, clean");
    // The later n replaces the earlier one, and clean has no second wording, so false leaves
    // nothing.
    EXPECT_EQ(texts.Get(gates.With("n", 1).With("n", 1200).With("clean", false)), "1,200 gates");
    EXPECT_EQ(texts.Get(LocalizedString::Verbatim("Hello")), "Hello");

    texts.SelectLocale("de");
    EXPECT_EQ(texts.Get(gates.With("n", 2.5f)), "2,5 Tore");
    // A LocalizedString as a value is itself looked up in the selected locale.
    EXPECT_EQ(texts.Get(hello.With("name", LocalizedString("Winter"))), "Hallo, Winter!");
}

TEST(Localization, FallsBackToEnglishAndReportsAnUnknownKeyOnce) {
    const test::ErrorCapture errors;
    // The system name de_AT.UTF-8 selects de, for which Untranslated has no text.
    const Localization texts(SampleTable(), "de_AT.UTF-8");

    EXPECT_EQ(texts.Get("Untranslated"), "Only English");
    EXPECT_EQ(texts.Get("Unknown") + texts.Get("Unknown"), "UnknownUnknown");
    EXPECT_EQ(errors.Lines().size(), 1u);
}

TEST(Localization, FollowsTheSystemAndAnnouncesOnlyRealChanges) {
    EXPECT_EQ(Localization({}, "de_CH").SelectedLocale().Code, "de");
    EXPECT_EQ(Localization({}, "fr_FR").SystemLocale(), nullptr);
    EXPECT_EQ(Localization({}, "C.UTF-8").CurrentCulture().FirstDayOfWeek, Weekday::Monday);

    Localization texts({}, "en_US.UTF-8");
    EXPECT_EQ(texts.CurrentCulture().FirstDayOfWeek, Weekday::Sunday);
    std::string changes;
    const auto listening = texts.SelectedLocaleChanged().Subscribe([&](const Locale& l) { changes += l.Code; });
    EXPECT_TRUE(texts.SelectLocale("en-GB"));
    EXPECT_FALSE(texts.SelectLocale("fr"));
    EXPECT_TRUE(texts.SelectLocale("de"));
    // en_US had already selected en-GB, so choosing that succeeds without an announcement; fr is
    // refused, which leaves de.
    EXPECT_EQ(changes, "de");
}

TEST(Culture, GroupsDigits) {
    const Culture german{',', '.', '.'};
    EXPECT_EQ(german.FormatInteger(-123), "-123");
    EXPECT_EQ(german.FormatNumber(1234567.25), "1.234.567,25");
    EXPECT_EQ(Culture().FormatNumber(0), "0");
    // The smallest 64-bit integer has no positive counterpart, so negating it before formatting
    // would overflow.
    EXPECT_EQ(Culture().FormatInteger(std::numeric_limits<std::int64_t>::min()), "-9,223,372,036,854,775,808");
}

// Collects each name between an opening brace and the next colon or closing brace. The search
// resumes one character after the brace, so nested variables are found too: "{n:One gate|{n}
// gates}{clean:, clean}" gives clean and n.
std::set<std::string> VariablesOf(const std::string& pattern) {
    std::set<std::string> names;
    for (auto open = pattern.find('{'); open != std::string::npos; open = pattern.find('{', open + 1)) {
        names.insert(pattern.substr(open + 1, pattern.find_first_of(":}", open) - open - 1));
    }
    return names;
}

TEST(StringTable, EveryShippedTextExistsInEveryLanguageWithTheSameVariables) {
    const test::ErrorCapture errors;
    const auto table = StringTable::LoadFolder(test::InstalledDataFolder() / "content/strings/UI");
    EXPECT_EQ(errors.Lines(), std::vector<std::string>());
    // With an empty table the loops below would check nothing and still pass.
    EXPECT_FALSE(table.All().empty());

    const Localization texts;
    for (const auto& [key, translations] : table.All()) {
        for (const Locale& locale : texts.AvailableLocales()) {
            const std::string* text = table.Find(key, locale.Code);
            ASSERT_NE(text, nullptr) << key << " in " << locale.Code;
            // The first translation of the key is the measure for all the others, whichever
            // language it is.
            EXPECT_EQ(VariablesOf(*text), VariablesOf(translations.begin()->second)) << key;
        }
    }
}

} // namespace
} // namespace vellora::engine
