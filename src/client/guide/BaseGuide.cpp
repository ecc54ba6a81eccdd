#include "client/guide/BaseGuide.h"

#include <utility>

#include "client/core/Client.h"
#include "client/guide/GuideModule.h"
#include "client/ports/GuidePort.h"
#include "foundation/data/PlayerPrefsAES.h"

namespace twofold {

BaseGuide::BaseGuide(std::string guideName) : GuideName(std::move(guideName)) {
    // Written back, so that the key exists from the first start.
    SetStep(Step());
    // A damaged end mark is to stop the start, not a screen later on.
    IsEnd();
}

bool BaseGuide::Enable() const {
    return Client::Ins()->Guide->Enable;
}

void BaseGuide::OnStepDone() {
    Client::Ins()->Guides().HideTip();
    IsStepDone = true;
}

bool BaseGuide::CantGuide() const {
    return !Enable() || IsEnd() || IsActive || Client::Ins()->Guide->IsGuiding();
}

int BaseGuide::Step() const {
    return PlayerPrefsAES::GetInt(GuideName + "Step", 0);
}

void BaseGuide::SetStep(int step) {
    PlayerPrefsAES::SetInt(GuideName + "Step", step);
}

bool BaseGuide::IsEnd() const {
    return PlayerPrefsAES::GetBool(GuideName + "IsEnd", false);
}

void BaseGuide::SetIsEnd(bool isEnd) {
    PlayerPrefsAES::SetBool(GuideName + "IsEnd", isEnd);
}

}  // namespace twofold
