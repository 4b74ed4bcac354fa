/*
 * Checks localized text from raw lines up to labels on screen. Tables are parsed from literal,
 * randomly damaged and shipped text, and the results are compared, formatted or searched for bad
 * line breaks. The last test runs a whole manager, set as the global one before any text is looked
 * up, through a language change and missing keys.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "UiFixture.h"
#include "engine/core/Paths.h"
#include "framework/localization/LocalizationManager.h"
#include "platform/desktop/DesktopDevice.h"
#include "support/Mutations.h"

namespace {

using Localization = UiTest;

TEST(TextTable, ReadsLinesExactlyAndSkipsBadOnes) {
    const TextTable expected{{"a", "b=c"}, {"k ", " v"}, {"x\\n", "1\n2"}, {"t", "one two #tb=s"}};
    // The first = splits a line and spaces around it are kept. Only values turn \n into a line
    // break, and the first of two equal keys wins. A #tb=s tag with digits goes together with the
    // spaces before it, which leaves "broken" without any = and so skipped; without digits it
    // stays as text.
    EXPECT_EQ(ParseTextTable("a=b=c\nk = v\n\nx\\n=1\\n2\nbroken #tb=s1\na=again\nt=one  #tb=s12 two #tb=s"), expected);
}

TEST(TextTable, DamageToOneLineSparesTheRestAndWhatIsReadStillFormats) {
    const std::string lines = "Lv=Lv.{0:00} of {1:#,#.0}\nSale={{{0:P1}}} 割引\\n{1:N2} #tb=s12\nOk=OK";
    ForEachMutation(lines, 1000, [](const std::string& damaged) {
        // The whole line is added after the damage, so losing it means that a broken line
        // swallowed its neighbour.
        TextTable table = ParseTextTable(damaged + "\nLast=whole");
        EXPECT_EQ(table["Last"], "whole") << damaged;
        for (const auto& [key, text] : table) EXPECT_NO_THROW(Format(text, 7, -1234.5)) << text;
    });
}

// A wrapped "Needs John at level" would leave the number alone on the next line, so in every language the words next
// to a level's number are held to it by no-break spaces.
TEST(TextTable, NoLineEndsBeforeALevelsNumber) {
    const std::pair<const char*, const char*> levels[] = {
        {"MachinePanel_ErrorText", "{1}"}, {"MachinePanel_EvolveLv", "{0}"}, {"MachineVechiclePanel_OpenTitle", "{1}"}};
    for (const auto& file : std::filesystem::directory_iterator(Paths::Assets() / "Localization")) {
        const TextTable texts = ParseTextTable(ReadFile(file.path()).value_or(""));
        for (const auto& [key, number] : levels) {
            const std::string& text = texts.at(key);
            const size_t at = text.find(number);
            ASSERT_NE(at, std::string::npos) << file.path() << " " << key;
            // Whichever side its words stand on.
            const std::string_view after = std::string_view(text).substr(at + 3);
            // A no-break space passes, since its last UTF-8 byte is not a plain space. "Lv {1}" at
            // the end of a text fails on both sides: a plain space before, nothing after.
            const bool heldBefore = at > 0 && text[at - 1] != ' ';
            const bool heldAfter = !after.empty() && !after.starts_with(" ") && !after.starts_with(". ");
            EXPECT_TRUE(heldBefore || heldAfter) << file.path().filename() << ": " << text;
        }
    }
}

TEST(SystemLanguage, ComesFromTheSystemsTag) {
    using enum SystemLanguage;
    // Both _ and - separate the region, which matters for Chinese, and an encoding suffix is
    // ignored.
    const std::pair<const char*, SystemLanguage> cases[] = {{"de_DE.UTF-8", German},
                                                            {"pt", Portuguese},
                                                            {"zh_CN", ChineseSimplified},
                                                            {"zh_TW", ChineseTraditional},
                                                            {"zh-HK", ChineseTraditional},
                                                            {"nl_NL", Unknown},
                                                            {"", Unknown}};
    for (const auto& [tag, language] : cases) EXPECT_EQ(LanguageFromTag(tag), language) << tag;
}

TEST_F(Localization, FallsBackToEnglishAndKeepsFixedLabelsUpToDate) {
    platform::Provide<platform::Device>(std::make_unique<platform::DesktopDevice>());
    SystemLanguage remembered = SystemLanguage::Unknown;
    LocalizationManager texts(assets, Unowned([&](SystemLanguage language) { remembered = language; }));
    Mgr::localizationMgr = &texts;
    texts.Init();

    const auto label = Build("{use: Label, key: Common_Ok}")->GetComponent<Text>();
    label->SetText("stale");
    // The label is hidden with a wrong text, so the change of language has to reach inactive
    // labels too.
    label->Owner().SetActive(false);
    texts.ChangeLanguage(SystemLanguage::Dutch);
    // The callback is given the language in use after the fallback, not the Dutch that was asked
    // for.
    EXPECT_EQ(remembered, SystemLanguage::English);
    EXPECT_EQ(label->GetText(), "OK");
    EXPECT_EQ(Localize("Common_Lv", 7), "Lv.7");

    LogSpy log;
    EXPECT_EQ(Localize("Nope"), "");
    EXPECT_THAT(log.errors, testing::ElementsAre("invaild key!Nope"));
    // A missing key in code gives an empty text and a logged error, but in a layout it stops the
    // build.
    EXPECT_THROW(Build("{use: Label, key: Nope}"), ContentError);
}

}  // namespace
