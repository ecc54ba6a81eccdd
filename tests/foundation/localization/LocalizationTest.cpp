/*
 * Loads language tables from test assets and looks texts up through T, which falls back to the key
 * when there is no text. The chosen language decides both which table is read and which culture
 * formats the numbers. Other tests cover how the language itself is picked from file or device,
 * and components that apply it when they are created.
 */
#include "foundation/localization/Localization.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/ui/Text.h"
#include "foundation/localization/LString.h"
#include "foundation/localization/LocalizedUtil.h"
#include "support/engine/EngineTest.h"
#include "support/foundation/Patches.h"

namespace twofold {
namespace {

using LocalizedUtil::T;

class LocalizationTest : public EngineTest {
protected:
    // The language is set on the device through a static call, so it is put back here before
    // another test runs.
    ~LocalizationTest() override { Device::SetLanguage(""); }

    // The asset must exist and the language must be chosen before the load, which looks for the
    // table in the folder of the current language.
    void LoadSpanish(const std::string& table) {
        AddAsset("text/es/ScriptText.txt", table);
        Localization::Init(LanguageEnum::es);
        LString::Load_ScriptText();
    }
};

TEST_F(LocalizationTest, TextsAreFilledInTheCultureOfTheLanguageUntilTheEngineEnds) {
    LoadSpanish("{'RATE':'Ritmo$$${0}'}");
    // $$$ in a table stands for a line break and comes out as CR LF. With no arguments the text
    // isn't formatted at all, so {0} stays visible.
    EXPECT_EQ(T("RATE", 1.5), "Ritmo\r\n1,5");
    EXPECT_EQ(T("RATE"), "Ritmo\r\n{0}");

    RestartEngine();
    // The restart must drop the table and the culture together: the key comes back as its own text
    // and 1.5 gets its point again.
    EXPECT_EQ(T("RATE"), "RATE");
    EXPECT_EQ(ToText(1.5), "1.5");
}

TEST_F(LocalizationTest, AMissingTextShowsItsKeyAndAMalformedOneIsShownUnformatted) {
    LoadSpanish("{'EMPTY':'','BROKEN':'{0} de {1'}");
    // An empty text counts as missing, just like an absent key, and both names are recorded in the
    // order they were asked for.
    EXPECT_EQ(T("EMPTY"), "EMPTY");
    EXPECT_EQ(T("ABSENT", 1), "ABSENT");
    EXPECT_EQ(Log::MissingNames(), (std::vector<std::string>{"EMPTY", "ABSENT"}));
    // Nothing is filled in when the text is malformed: {0} stays too, although it is sound by
    // itself.
    EXPECT_EQ(T("BROKEN", 1, 2), "{0} de {1");
    EXPECT_TRUE(WasLogged("BROKEN is malformed"));
}

TEST_F(LocalizationTest, ALaterTableReplacesAKeyAndAMissingTableIsOnlyLogged) {
    LoadSpanish("{'A':'uno','B':'dos'}");
    AddAsset("text/en/Extra.txt", "{'A':'one'}");
    LocalizedDict::Ins()->Load("Nowhere");
    // The language is still Spanish and Extra exists just in English, so this load goes through
    // the English folder.
    LocalizedDict::Ins()->Load("Extra");
    // A comes from the later table, while B, which that table lacks, survives from the first.
    EXPECT_EQ(T("A") + T("B"), "onedos");
    EXPECT_TRUE(WasLogged("没有找到当前语言对应的资源Nowhere"));
    EXPECT_TRUE(WasLogged("发现重复的keyA,"));
}

TEST_F(LocalizationTest, TheLanguageFileOverridesTheDeviceUnlessItNamesNoLanguage) {
    Device::SetLanguage("tlh");
    EXPECT_EQ(Localization::SystemLang(), LanguageEnum::unkonwn);
    Device::SetLanguage("ja");
    EXPECT_EQ(Localization::SystemLang(), LanguageEnum::jp);
    AddAsset("streaming/language.txt", "vi\n");
    // The file wins over the device's "ja", and its trailing newline is ignored.
    EXPECT_EQ(Localization::SystemLang(), LanguageEnum::vi);

    PlaceDownload("language", "VI");
    // The download takes the place of the built-in file, but upper-case "VI" names no language.
    // The result falls back to the device's "ja", not to the "vi" of the file it displaced.
    EXPECT_EQ(Localization::SystemLang(), LanguageEnum::jp);
    EXPECT_TRUE(WasLogged("names no language"));
}

TEST_F(LocalizationTest, ComponentsLocalizeThemselvesWhenCreated) {
    LoadSpanish("{'TITLE':'Tienda'}");
    // With Spanish chosen neither zh nor zht matches, so the first ShowByLang hides its own node.
    // The second has show="false", which reverses the rule, and it acts on its target: Western
    // starts inactive and gets switched on.
    Node* page = Build(R"(<node>
        <text name="Title" key="TITLE"/>
        <node name="Chinese"><ShowByLang langs="zh|zht"/></node>
        <node name="Western" active="false"/>
        <ShowByLang langs="zh|zht" show="false" Targets="Western"/>
    </node>)");
    EXPECT_EQ(page->Find("Title")->GetComponent<Text>()->GetText(), "Tienda");
    EXPECT_FALSE(page->Find("Chinese")->IsActive());
    EXPECT_TRUE(page->Find("Western")->IsActive());
}

TEST(LocalizedUtilTest, RecognisesLineBreaksAndScripts) {
    // CR LF counts as one break, so the text gets three marks and not four.
    EXPECT_EQ(LocalizedUtil::ReplaceNewLine("a\r\nb\rc\n"), "a$$$b$$$c$$$");
    EXPECT_TRUE(LocalizedUtil::ContainChinese("1 金"));
    // An accented letter and Chinese punctuation count as neither script.
    EXPECT_FALSE(LocalizedUtil::ContainChineseOrEnglish("12, é。"));
}

}  // namespace
}  // namespace twofold
