#pragma once

#include "host/HostReply.h"
#include "host/HostScreen.h"
#include "host/MethodTable.h"

namespace twofold {

// Stands in for the phone's host application on a desktop. It shows videos, payments and the quit question as sheets
// of its own, hands web pages to the browser, logs what would go to other services, and declines the rest. The
// application owns it.
class DesktopHost : public HostApplication {
public:
    // `config` is what the game receives as "Config" at start-up.
    explicit DesktopHost(const JObject& config);
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    std::string Identifier() const override;
    HostObject& FindClass(const std::string& name) override;

private:
    template <class Function>
    void Offer(int id, const std::string& name, Function function) {
        functionNames_[id] = name;
        bridge_.Add(name, std::move(function));
    }

    void OfferEntry();
    void OfferStartUp(const JObject& config);
    void OfferAccountAndBilling();
    void OfferApplication();
    void OfferAdvertising();
    void OfferPlacedAd(int showId, int hideId, const std::string& kind);
    void OfferPhoneOnlyFunctions();

    HostReply Reply(int id) const { return {game_, id}; }
    void ShowFullScreenAd(const std::string& sheet, int start, int finish);
    void TakePayment(const JObject& order, const HostReply& reply);
    void AskToQuit();

    MethodTable entryClass_;
    MethodTable bridgeClass_;
    MethodTable bridge_;
    std::map<int, std::string> functionNames_;
    std::shared_ptr<HostCallback> game_;
    HostScreen screen_;
    // Told when the banner goes.
    std::optional<HostReply> bannerFinish_;
};

}  // namespace twofold
