#pragma once

#include <optional>
#include <string>

#include "client/core/BaseModule.h"
#include "foundation/json/JCollection.h"

namespace twofold {

// Starts the game service's client under the device's name, and forwards analytics events to the host.
class AnalytcsModule : public BaseModule {
public:
    void Init(const JsonLiteDB& db, const JObject* json, std::function<void()> done) override;

    void SetAccount(const std::string& id, const std::string& name);
    // The label is not sent. A parameter that is neither text nor number goes as its text.
    void Event(const std::string& id, const std::string& label, const std::optional<JObject>& param);
    void SetValid();
    void OnStart() {}
    void OnEnd() {}
};

}  // namespace twofold
