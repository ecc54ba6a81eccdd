/*
 * Starts the client against the fake host and the loopback server, and runs its frames while real
 * requests travel. A new launch kills the previous client first, and `platform_` being filled is
 * what marks that there was one.
 */
#include "support/services/ServicesTest.h"

#include "engine/net/Web.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizedDict.h"

namespace twofold {

// The engine belongs to the base class and would otherwise outlive the host, server and services
// declared here.
ServicesTest::~ServicesTest() {
    engine.reset();
}

void ServicesTest::BeginLaunch() {
    if (platform_) Kill();
    platform_.emplace(setup, host, addresses).Dialogs = serviceDialogs;
    setup.ConfigText = clientConfig.ToString();
    setup.DataText = tables.ToString();
    Localization::Init(LanguageEnum::en);
    LocalizedDict::Ins()->Load("ScriptText");
    Client::Create()->Init({});
}

void ServicesTest::Launch() {
    BeginLaunch();
    ASSERT_TRUE(Await(Client::IsInited));
}

bool ServicesTest::Await(const std::function<bool()>& condition, float seconds) {
    constexpr int kMillisecondsPerFrame = 20;
    return RunUntil(
        [&] {
            // Checked before the wait, so a condition already met costs no real time.
            if (condition()) return true;
            Web::WaitWhileBusy(kMillisecondsPerFrame);
            return false;
        },
        seconds);
}

void ServicesTest::Pass(float seconds) {
    Await([] { return false; }, seconds);
}

}  // namespace twofold
