#include "foundation/resources/UpdateManager.h"

#include <algorithm>

#include "engine/net/Browser.h"
#include "engine/storage/Files.h"
#include "foundation/data/MD5Util.h"
#include "foundation/resources/HttpManager.h"
#include "foundation/resources/UResources.h"

namespace twofold {
namespace {

bool HasDigest(std::string_view bytes, const Patch& patch) {
    return MD5Util::EqualIgnoreCase(MD5Util::GetMD5(bytes), patch.MD5);
}

bool IsInPlace(const std::string& name, const Patch& patch) {
    const auto file = UResources::ReqFile(name);
    if (patch.NeedDelete()) return !file;
    const auto bytes = file ? Files::TryRead(*file) : std::nullopt;
    return bytes && HasDigest(*bytes, patch);
}

void EmptyDownloadFolder() {
    for (const auto& [name, file] : ResManager::Ins()->DownloadedFiles()) {
        if (name != PatchIndex::INDEX_FILE_NAME) Files::Remove(file);
    }
    // The index goes last, so that a wipe cut short is taken up again at the next start.
    Files::Remove(PatchIndex::Full_Index_File_Path());
    ResManager::Ins()->ReadDownloadDir();
}

}  // namespace

template <class Method, class... Args>
void UpdateManager::Report(Method method, const Args&... args) {
    if (IsLive() && (!listenerLife_ || *listenerLife_)) (listener_->*method)(args...);
}

void UpdateManager::Init(int versionCode, bool enable) {
    isEnable_ = enable;
    if (!enable) return;
    versionCode_ = versionCode;
    patchIndexLocal_.emplace();
    if (!UResources::ReqFile(PatchIndex::INDEX_FILE_NAME)) return;

    auto stored = PatchIndex::ReadFromFile(versionCode);
    if (stored && stored->Version == versionCode) {
        patchIndexLocal_ = std::move(stored);
    } else {
        EmptyDownloadFolder();
    }
}

void UpdateManager::CheckUpdate(const std::string& url, const JObject& customData, IUpdateListener* listener) {
    if (!isEnable_) return;
    if (!listener) throw std::invalid_argument("An update check needs a listener");
    checkUpdateUrl_ = url;
    customData_ = customData;
    listener_ = listener;
    listenerLife_.reset();
    if (auto* object = dynamic_cast<Object*>(listener)) listenerLife_ = object;
    SendCheck();
}

void UpdateManager::SendCheck() {
    isEnable_ = false;
    JObject body{{"version", versionCode_}, {"patchVersion", patchIndexLocal_->PatchVersion}};
    for (const JToken& member : customData_) body.Add(member.Name(), member.Copy());
    HttpManager::Post(checkUpdateUrl_, WebForm().AddField("P", body.ToString()),
                      [self = Ref(this)](const std::string& error, const WebRequest& reply) {
                          if (self) self->OnCheckReply(error, reply);
                      });
}

void UpdateManager::OnCheckReply(const std::string& error, const WebRequest& reply) {
    if (!error.empty()) return Report(&IUpdateListener::OnError, error);
    // A running chain works from the answer it began with, and asks again when it ends.
    if (chain_) return;
    try {
        ReadAnswer(reply.Body());
    } catch (const JsonException& fault) {
        return Report(&IUpdateListener::OnError, fault.what());
    }
    switch (updateType_) {
        case UpdateType::Patch: return OfferPatches();
        case UpdateType::MainPak: return Report(&IUpdateListener::OnFindMainUpdate, mainPakIndexFromServer_->Info);
        case UpdateType::NoUpdate: return VerifyPatches();
    }
}

void UpdateManager::ReadAnswer(const std::string& body) {
    const std::optional<JObject> json = JObject::Parse(body);
    if (!json) throw JsonException("The update server's reply is not a JSON object");
    if (const auto complaint = (*json)["E"].GetString()) throw JsonException(*complaint);

    const JObject answer = (*json)["P"].OptObject();
    const UpdateType type = answer["Type"].OptEnum(UpdateType::NoUpdate);
    if (type == UpdateType::MainPak) mainPakIndexFromServer_.emplace(answer, versionCode_);
    if (type == UpdateType::Patch || type == UpdateType::NoUpdate) patchIndexNew_ = PatchIndex(answer, versionCode_);
    updateType_ = type;
}

void UpdateManager::OfferPatches() {
    const PatchIndex offer = *patchIndexNew_;
    const bool onlyDeletes = std::ranges::all_of(offer.Patches, &Patch::NeedDelete, &PatchSet::value_type::second);
    if (offer.PatchBaseURL.empty() && !onlyDeletes) {
        patchIndexNew_.reset();
        return Report(&IUpdateListener::OnError, "The update server gave no address for its patches");
    }
    Report(&IUpdateListener::OnFindPatchUpdate, offer.PatchInfo, offer.TotalPatchSize());
}

void UpdateManager::VerifyPatches() {
    Report(&IUpdateListener::OnVerifyStart);
    PatchSet bad = patchIndexLocal_->Patches;
    std::erase_if(bad, [](const auto& entry) { return IsInPlace(entry.first, entry.second); });
    if (bad.empty()) {
        Report(&IUpdateListener::OnVerifySuccess);
        return Report(&IUpdateListener::OnPassUpdate);
    }
    patchIndexNew_->SetNewPatches(std::move(bad));
    OfferPatches();
    Report(&IUpdateListener::OnVerifyFail);
}

void UpdateManager::GoToMainUpdate() const {
    if (mainPakIndexFromServer_) Browser::Open(mainPakIndexFromServer_->URL);
}

void UpdateManager::GotoPatchUpdate() {
    if (!patchIndexNew_ || chain_) return;
    const bool isRepair = updateType_ == UpdateType::NoUpdate;
    chain_ =
        Chain{isRepair ? patchIndexNew_->Patches : PatchIndex::FilterUpdatePatch(*patchIndexLocal_, *patchIndexNew_)};
    ContinueChain();
}

void UpdateManager::ContinueChain() {
    while (chain_->done < chain_->patches.size()) {
        const auto [name, patch] = chain_->patches[chain_->done++];
        if (!PatchIndex::IsPatchName(name)) continue;
        if (!patch.NeedDelete()) return Download(name, patch);
        if (!Install(name, patch, {})) return;
        Report(&IUpdateListener::OnPatchDownloadProgress, name, 1.f, static_cast<int>(chain_->done),
               static_cast<int>(chain_->patches.size()));
    }
    FinishChain();
}

void UpdateManager::Download(const std::string& name, const Patch& patch) {
    const Ref self(this);
    const auto current = static_cast<int>(chain_->done);
    const auto total = static_cast<int>(chain_->patches.size());
    const auto onResponse = [=](const std::string& error, const WebRequest& reply) {
        if (!self) return;
        if (!error.empty()) return self->FailChain(error);
        if (!HasDigest(reply.Body(), patch))
            return self->FailChain("The download of " + name + " does not match its MD5");
        if (self->Install(name, patch, reply.Body())) self->ContinueChain();
    };
    const auto onProgress = [=](float progress) {
        if (self) self->Report(&IUpdateListener::OnPatchDownloadProgress, name, progress, current, total);
    };
    HttpManager::Get(patchIndexNew_->AddressOf(name, patch), onResponse, onProgress);
}

// False when the disk refused, which ends the chain.
bool UpdateManager::Install(const std::string& name, const Patch& patch, const std::string& bytes) {
    try {
        const std::string file = ResManager::FullDownloadDir() + name;
        patch.NeedDelete() ? Files::Remove(file) : Files::Write(file, bytes);
        patchIndexLocal_->UpdatePatch(name, patch);
        patchIndexLocal_->WriteToFile();
        return true;
    } catch (const StorageError& error) {
        FailChain(error.what());
        return false;
    }
}

void UpdateManager::FinishChain() {
    PatchIndex finished = *patchIndexLocal_;
    finished.Version = versionCode_;
    finished.PatchVersion = patchIndexNew_->PatchVersion;
    try {
        finished.WriteToFile();
    } catch (const StorageError& error) {
        return FailChain(error.what());
    }
    patchIndexLocal_ = std::move(finished);
    chain_.reset();
    ResManager::Ins()->ReadDownloadDir();
    Report(&IUpdateListener::OnPatchDownloadFinish);
    if (IsLive()) SendCheck();
}

void UpdateManager::FailChain(const std::string& error) {
    chain_.reset();
    Report(&IUpdateListener::OnPatchDownloadFail, error);
}

}  // namespace twofold
