/*
 * Starts a client on fake ports and test tables, and can stop and start it again within one test.
 * The constructor wires the fakes into the setup; Start loads the texts, picks the tables and runs
 * frames until the client is ready or has failed.
 */
#include "support/client/ClientTest.h"

#include "engine/core/Clock.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizedDict.h"

namespace twofold {

ClientTest::ClientTest() {
    setup.Battle = battle;
    setup.Dialogs = dialogs;
    setup.Video = video;
    setup.Services = services;
    setup.Guides = guides;
    setup.ConfigText = "{}";
}

ClientTest::~ClientTest() {
    // The client goes while the fixture that it may call into is still whole.
    engine.reset();
    LocalizedDict::Ins()->UnLoad();
}

void ClientTest::Start() {
    Localization::Init(language);
    LocalizedDict::Ins()->Load("ScriptText");
    setup.DataText = shippedTables ? std::nullopt : std::optional(tables.ToString());

    // Held by a shared pointer because the callback may outlast this call.
    const auto failure = std::make_shared<std::exception_ptr>();
    Client::Create()->Init({}, [failure](std::exception_ptr error) { *failure = error; });
    ASSERT_TRUE(RunUntil([&] { return Client::IsInited() || *failure; }));
    if (*failure) std::rethrow_exception(*failure);
}

void ClientTest::Kill() {
    // A step of zero length lets pending work of the frame finish before the engine goes.
    engine->Step(0);
    RestartEngine();
}

void ClientTest::Restart() {
    Kill();
    Start();
}

void ClientTest::MoveClock(double seconds) {
    Clock::SetNow(Clock::Now() + seconds);
}

std::shared_ptr<EquipInfo> ClientTest::GiveItem(int kind, const Attr& attr) {
    // The dropped item serves as a blank: its kind and attributes are overwritten before it is
    // saved.
    const std::shared_ptr<EquipInfo> item = Equip().DropEquip(1, 0);
    item->Data = &Equip().EquipDatas.At(kind);
    item->BaseAttr = attr;
    item->ExtraAttr = {};
    item->EquipSpecials.clear();
    Equip().SaveEquip(item);
    return item;
}

}  // namespace twofold
