#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/core/BaseModule.h"
#include "client/guide/BaseGuide.h"

namespace twofold {

// Owns the tutorials and tells the rest of the game whether one is running. Their scripts live on a higher floor and
// are created through the GuidePort, so here each is just a BaseGuide.
class GuideModule : public SelfSavingModule {
public:
    void Init(const JsonLiteDB& db, const JObject* json, std::function<void()> done) override;

    // Creates a guide of class T under its saved name, into one of the fields below.
    template <class T>
    void AddGuide(BaseGuide*& field, std::string guideName) {
        field = guides_.emplace_back(std::make_unique<T>(std::move(guideName))).get();
    }

    bool IsGuiding() const;
    bool IsAllEnd() const;

    // Null in a game without tutorials.
    BaseGuide* ComposeGuide = nullptr;
    BaseGuide* PrizeGuide = nullptr;
    BaseGuide* PveGuide = nullptr;
    BaseGuide* PvpGuide = nullptr;
    BaseGuide* PVPLoseGuide = nullptr;
    BaseGuide* coinGuide = nullptr;
    BaseGuide* FightBossGuide = nullptr;
    BaseGuide* equipGuide = nullptr;
    BaseGuide* skillsGuide = nullptr;
    BaseGuide* taskGuide = nullptr;
    bool Enable = false;

private:
    std::vector<std::unique_ptr<BaseGuide>> guides_;
};

}  // namespace twofold
