#pragma once

#include "engine/net/WebRequest.h"
#include "foundation/resources/AutoManager.h"
#include "foundation/resources/IUpdateListener.h"
#include "foundation/resources/PatchIndex.h"

namespace twofold {

// Asks the update server whether the client is current, fetches its patches one by one into the download folder,
// and keeps the index of what is installed. Everything it learns goes to one listener.
class UpdateManager : public AutoManager<UpdateManager> {
public:
    static constexpr const char* kNodeName = "UpdateManager(AUTO)";

    // Allows one check. Patches that belong to another version of the client are removed.
    void Init(int versionCode, bool enable);
    // Does nothing unless Init allowed it. A listener that is an engine Object may be destroyed at any time; any
    // other must outlive the manager.
    void CheckUpdate(const std::string& url, const JObject& customData, IUpdateListener* listener);
    // These follow up what the check found, and do nothing before it has.
    void GotoPatchUpdate();
    void GoToMainUpdate() const;

    // -1 while updating is switched off.
    int PatchVersionCode() const { return patchIndexLocal_ ? patchIndexLocal_->PatchVersion : -1; }

private:
    // A run of downloads; `done` counts the entries that it has begun.
    struct Chain {
        PatchSet patches;
        size_t done = 0;
    };

    void SendCheck();
    void OnCheckReply(const std::string& error, const WebRequest& reply);
    void ReadAnswer(const std::string& body);
    void OfferPatches();
    void VerifyPatches();

    void ContinueChain();
    void Download(const std::string& name, const Patch& patch);
    bool Install(const std::string& name, const Patch& patch, const std::string& bytes);
    void FinishChain();
    void FailChain(const std::string& error);

    template <class Method, class... Args>
    void Report(Method method, const Args&... args);

    bool isEnable_ = false;
    int versionCode_ = 0;
    std::string checkUpdateUrl_;
    JObject customData_;
    IUpdateListener* listener_ = nullptr;
    std::optional<Ref<Object>> listenerLife_;

    UpdateType updateType_ = UpdateType::NoUpdate;
    std::optional<MainPakIndex> mainPakIndexFromServer_;
    std::optional<PatchIndex> patchIndexNew_;
    std::optional<PatchIndex> patchIndexLocal_;
    std::optional<Chain> chain_;
};

}  // namespace twofold
