#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Object.h"

namespace twofold {

class JObject;
class JsonLiteDB;

// One family of rules or one service, owned by the Client, which brings all modules up in a fixed order. Every step has
// a default, so a module overrides only what it needs.
class BaseModule : public Object {
public:
    // Reads tables and saved state, then calls `done` exactly once, at once or later. The default reads the tables.
    virtual void Init(const JsonLiteDB& db, const JObject* json, std::function<void()> done);
    virtual void InitJsonLiteDB(const JsonLiteDB& /*db*/, const JObject* /*json*/) {}
    // Every module has finished Init; wiring that needs another module's state goes here.
    virtual void Ready() {}
    // The client is being torn down.
    virtual void Destroy() {}
    virtual std::optional<std::string> ToJsonKey() const { return std::nullopt; }
    // Saves the module's state now.
    virtual void ToJsonValue() {}
};

// A module that stores each value as it changes, so that asking it for a save is a programming error.
class SelfSavingModule : public BaseModule {
public:
    std::optional<std::string> ToJsonKey() const final;
    void ToJsonValue() final;
};

}  // namespace twofold
