#pragma once

#include <gmock/gmock.h>

#include "engine/ui/InputField.h"
#include "foundation/localization/LocalizedUtil.h"
#include "support/scenarios/ScenarioTest.h"
#include "support/services/MakerServer.h"

namespace twofold {

// A scenario that can reach the maker's services on loopback.
class OnlineScenario : public ScenarioTest {
protected:
    // The server outlives the game, which may be waiting for it.
    ~OnlineScenario() override {
        if (game) Kill();
    }

    // These two hold from the next `Open`.
    void GoOnline(const JObject& hostConfig) {
        options.settingsFile = dataDir.Write("settings.json", server.SettingsText(hostConfig));
    }
    void UseTVEdition() {
        options.clientConfigFile =
            dataDir.Write("client.json", R"({"Version": "2.5", "TVMode": true, "ZGameAppID": "tv"})");
    }

    // Replaces what the field holds.
    void Fill(const std::string& path, const std::string& text) {
        game->Require(path).GetComponent<InputField>()->SetText("");
        Tap(path);
        game->Type(text);
    }

    // Taps a button that sends a request, and waits until the waiting mark has gone.
    void Send(const std::string& path) {
        Tap(path);
        ASSERT_TRUE(game->WaitUntil([this] { return !IsShown("WaitTip(Clone)"); }));
        game->Wait(0.5);
    }

    // The log's lines on pages opened in the browser, since it was last read.
    std::vector<std::string> OpenedPages() {
        std::vector<std::string> lines = game->TakeLog();
        std::erase_if(lines, [](const std::string& line) { return !line.starts_with("[Driver] The browser"); });
        return lines;
    }

    MakerServer server;
};

}  // namespace twofold
