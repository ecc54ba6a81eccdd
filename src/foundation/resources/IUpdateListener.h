#pragma once

#include <string>

namespace twofold {

// Receives the course of an update check from UpdateManager.
class IUpdateListener {
public:
    virtual ~IUpdateListener() = default;

    // The client is current and its patches are sound.
    virtual void OnPassUpdate() = 0;
    virtual void OnFindMainUpdate(const std::string& info) = 0;
    virtual void OnFindPatchUpdate(const std::string& info, float size) = 0;
    // The progress runs from 0 to 1, and patches count from 1.
    virtual void OnPatchDownloadProgress(const std::string& patchName, float currentProgress, int currentPatch,
                                         int totalPatch) = 0;
    virtual void OnPatchDownloadFail(const std::string& error) = 0;
    virtual void OnPatchDownloadFinish() = 0;
    virtual void OnVerifyStart() = 0;
    virtual void OnVerifyFail() = 0;
    virtual void OnVerifySuccess() = 0;
    virtual void OnError(const std::string& error) = 0;
};

}  // namespace twofold
