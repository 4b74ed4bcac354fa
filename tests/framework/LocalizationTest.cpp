#include <gmock/gmock.h>

#include "UiFixture.h"
#include "framework/localization/LocalizationManager.h"
#include "platform/desktop/DesktopDevice.h"
#include "support/Mutations.h"

namespace {

using Localization = UiTest;

TEST(TextTable, ReadsLinesExactlyAndSkipsBadOnes) {
    const TextTable expected{{"a", "b=c"}, {"k ", " v"}, {"x\\n", "1\n2"}, {"t", "one two #tb=s"}};
    EXPECT_EQ(ParseTextTable("a=b=c\nk = v\n\nx\\n=1\\n2\nbroken #tb=s1\na=again\nt=one  #tb=s12 two #tb=s"), expected);
}

TEST(TextTable, DamageToOneLineSparesTheRestAndWhatIsReadStillFormats) {
    const std::string lines = "Lv=Lv.{0:00} of {1:#,#.0}\nSale={{{0:P1}}} 割引\\n{1:N2} #tb=s12\nOk=OK";
    ForEachMutation(lines, 1000, [](const std::string& damaged) {
        TextTable table = ParseTextTable(damaged + "\nLast=whole");
        EXPECT_EQ(table["Last"], "whole") << damaged;
        for (const auto& [key, text] : table) EXPECT_NO_THROW(Format(text, 7, -1234.5)) << text;
    });
}

TEST(SystemLanguage, ComesFromTheSystemsTag) {
    using enum SystemLanguage;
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
    label->Owner().SetActive(false);
    texts.ChangeLanguage(SystemLanguage::Dutch);
    EXPECT_EQ(remembered, SystemLanguage::English);
    EXPECT_EQ(label->GetText(), "OK");
    EXPECT_EQ(Localize("Common_Lv", 7), "Lv.7");

    LogSpy log;
    EXPECT_EQ(Localize("Nope"), "");
    EXPECT_THAT(log.errors, testing::ElementsAre("invaild key!Nope"));
    EXPECT_THROW(Build("{use: Label, key: Nope}"), ContentError);
}

}  // namespace
