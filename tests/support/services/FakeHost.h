#pragma once

#include <map>
#include <set>

#include "engine/device/HostApplication.h"
#include "foundation/json/JCollection.h"

namespace twofold {

// A host that records each call under its function id. It answers start-up by itself and leaves the rest to the test.
class FakeHost : public HostApplication, private HostObject {
public:
    enum Function {
        kSetCallback = 1,
        kReportEvent = 2,
        kGetPkgType = 4,
        kGetDeviceID = 5,
        kInit = 10,
        kLogin = 11,
        kOrder = 13,
        kQuit = 16,
        kIsVideoReady = 21,
        kShowVideo = 22,
        kShowNative = 26,
        kNotify = 36,
        kCleanNotifications = 37,
        kUpdatePrice = 38,
    };

    std::string Identifier() const override { return "test"; }
    HostObject& FindClass(const std::string&) override { return *this; }

    // An argument of the latest call of a function.
    template <class T>
    T Last(int function, size_t argument) const {
        return std::get<T>(calls.at(function).back().at(argument));
    }
    // Answers the latest call of a function whose last argument is a callback id.
    void Answer(int function, const std::string& content) {
        game->onCallback(std::get<int>(calls.at(function).back().back()), content);
    }

    JObject config;
    std::map<int, HostValue> results{{kGetPkgType, "test-pkg"}, {kGetDeviceID, "device&1"}, {kIsVideoReady, true}};
    std::set<int> unnamed;
    std::map<int, std::vector<HostArguments>> calls;
    std::shared_ptr<HostCallback> game;

private:
    HostValue Call(const std::string& method, const HostArguments& arguments) override {
        if (method == "loadAll" || method == "getV") return "name";
        if (method == "getFunc") {
            const int id = std::get<int>(arguments.at(0));
            return unnamed.contains(id) ? "" : std::to_string(id);
        }
        const int function = std::stoi(method);
        if (function == 0) return static_cast<HostObject*>(this);
        calls[function].push_back(arguments);
        if (function == kSetCallback) game = Last<std::shared_ptr<HostCallback>>(function, 0);
        if (function == kInit) Answer(function, JObject{{"Config", config}}.ToString());
        return results[function];
    }
};

}  // namespace twofold
