#pragma once

#include <memory>

#include "client/compose/ComposeModule.h"
#include "client/core/Client.h"
#include "client/equip/BagModule.h"
#include "client/equip/EquipModule.h"
#include "client/game/GameModule.h"
#include "client/player/PlayerModule.h"
#include "client/skill/SkillModule.h"
#include "client/transfer/TransferModule.h"
#include "foundation/data/PlayerPrefsAES.h"
#include "foundation/localization/LanguageEnum.h"
#include "support/client/EventCounter.h"
#include "support/client/FakePorts.h"
#include "support/client/TestTables.h"
#include "support/engine/EngineTest.h"

namespace twofold {

// A started client on a new save, with English texts, small tables and ports that record their calls. Changes to
// `tables` and `setup` take effect at the next start: make them in a constructor, or follow them with Restart().
class ClientTest : public EngineTest {
protected:
    static constexpr int kDay = 86400;

    ClientTest();
    ~ClientTest() override;
    void SetUp() override { Start(); }

    // Creates the client and runs frames until it is initialised. Throws what stopped it.
    void Start();
    // Ends the frame, then drops everything without the saves of a quit, as if the process were killed.
    void Kill();
    void Restart();
    // Moves the wall clock without running a frame.
    void MoveClock(double seconds);

    // Puts a new item of that kind, with just these attributes, into the bag.
    std::shared_ptr<EquipInfo> GiveItem(int kind, const Attr& attr);

    static PlayerModule& Player() { return *Client::Ins()->Player; }
    static GameModule& Game() { return *Client::Ins()->Game; }
    static ComposeModule& Compose() { return *Client::Ins()->Compose; }
    static EquipModule& Equip() { return *Client::Ins()->Equip; }
    static BagModule& Bag() { return *Client::Ins()->Bag; }
    static SkillModule& Skill() { return *Client::Ins()->Skill; }
    static GuideModule& Guide() { return *Client::Ins()->Guide; }
    static TaskModule& Task() { return *Client::Ins()->Task; }
    static PrizeModule& Prize() { return *Client::Ins()->Prize; }
    static PVEModule& PVE() { return *Client::Ins()->PVE; }
    static PVPModule& PVP() { return *Client::Ins()->PVP; }
    static HeroInfo& Soldier() { return *Game().HeroInfos.at(0); }

    JObject tables = MakeTestTables();
    // Plays on the game's own tables in place of `tables`.
    bool shippedTables = false;
    LanguageEnum language = LanguageEnum::en;
    InstalledClientSetup setup;
    std::shared_ptr<FakeBattle> battle = std::make_shared<FakeBattle>();
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    std::shared_ptr<FakeVideo> video = std::make_shared<FakeVideo>();
    std::shared_ptr<FakeServices> services = std::make_shared<FakeServices>();
    std::shared_ptr<FakeGuides> guides = std::make_shared<FakeGuides>();
};

}  // namespace twofold
