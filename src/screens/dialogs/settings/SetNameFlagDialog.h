#pragma once

#include <functional>
#include <string>

#include "foundation/ui/UIBehaviour.h"

namespace twofold {

class Image;
class InputField;

// Edits the team's name and flag. It saves nothing itself: OK hands both to whoever opened it.
class SetNameFlagDialog : public UIBehaviour {
public:
    using Completion = std::function<void(const std::string& name, int flagIndex)>;

    static void Show(Completion onOk, const std::string& teamName, int flagIndex);

    void Bind(Binder& bind) override;
    void OnUIShowArgs(Completion onOk, const std::string& teamName, int flagIndex);

private:
    void Refresh(const std::string& newName, int newImgIndex);
    void BtnChangeFlag(int num);
    void InEndEdit();
    void BtnOk();
    int FlagIndex() const;

    Ref<InputField> inName;
    Ref<Image> imgFlag;
    Completion action;
    std::string name;
    // Counts the steps taken, so it may lie outside the flags' range.
    int imgIndex = 0;
};

}  // namespace twofold
