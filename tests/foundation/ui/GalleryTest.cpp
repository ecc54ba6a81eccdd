/*
 * Loads the gallery scene, taps through its widgets by path and types into the field, then checks
 * the state each one ends in. A last pass over the texts in the canvas looks for any that
 * overflow.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/engine/UiTest.h"

namespace twofold {
namespace {

using GalleryTest = UiTest;

TEST_F(GalleryTest, TheDressedWidgetsAnswerTapsAndTheirTextsFit) {
    Scenes::Load("Gallery");
    RunFor(1);
    canvas = Scenes::Find("Canvas");
    const std::string panel = "Game/Safe/Panel/";
    // The order matters: the tap on Language opens the list that holds Item4, and the field comes
    // last so that it has the focus when the text is typed.
    for (const char* path : {"Buttons/Fill", "Buttons/Hide", "Choices/Switch", "Choices/Language",
                             "Choices/Language/List/Item4", "Fields/Name"}) {
        Tap(panel + path);
    }
    Input::TypeText("Dawn");
    RunFor(1);

    EXPECT_EQ(Get<Slider>(panel + "Bars/Progress")->Value(), 0);
    EXPECT_FALSE(At(panel + "Bars/Coin")->IsActive());
    EXPECT_TRUE(At(panel + "Choices/Switch/On")->IsActive());
    EXPECT_EQ(Get<Dropdown>(panel + "Choices/Language")->Value(), 4);
    EXPECT_EQ(Get<InputField>(panel + "Fields/Name")->GetText(), "Dawn");
    for (const Text* text : canvas->GetComponentsInChildren<Text>()) EXPECT_FALSE(text->Overflows()) << text->GetText();
}

}  // namespace
}  // namespace twofold
