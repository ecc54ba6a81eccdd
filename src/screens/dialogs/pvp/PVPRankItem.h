#pragma once

#include "client/pvp/PVPRankInfo.h"
#include "foundation/ui/SimpleScroller.h"

namespace twofold {

class Image;
class Text;

// One line of the ladder. The first three wear a medal.
class PVPRankItem : public SimpleCellView<PVPRankInfo> {
public:
    void Bind(Binder& bind) override;
    void SetInfo(const PVPRankInfo& info);
    void UpdateCell(int /*index*/, const PVPRankInfo& data) override { SetInfo(data); }

private:
    Ref<Node> goRank3;
    Ref<Node> goNormal;
    Ref<Image> imgRank;
    Ref<Image> imgFlag;
    Ref<Text> txtRank;
    Ref<Text> txtName;
    Ref<Text> txtScore;
};

}  // namespace twofold
