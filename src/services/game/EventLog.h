#pragma once

#include <optional>
#include <vector>

#include "services/game/ZGameFolder.h"

namespace twofold {

// The logs that wait for their upload. Each is on disk from the moment it is added, in files named after the time
// they were started, and leaves only when the service has taken it. Owned by ZGameCenter.
class EventLog {
public:
    static constexpr int LOG_BATCH_LIMIT = 50;

    // Carries on with the files that an earlier run left.
    void Open(ZGameFolder folder);
    void AddLog(const JObject& log);

    // The oldest logs, to be followed by EndUpload. Nothing when there are none or an upload is in flight.
    std::optional<JArray> BeginUpload();
    // A batch that was not taken stays for a later try.
    void EndUpload(bool taken);
    bool IsSendingLog() const { return upload_.has_value(); }

    // Stores logs in a file of their own. Only before Open.
    static void Import(const ZGameFolder& folder, const JArray& logs);

private:
    struct Upload {
        int64_t file;
        JArray rest;
    };

    std::vector<int64_t> ListFiles() const;
    void StartNewFile();
    void CheckCurrentFile();
    void MergePending();
    void DropBatch(const Upload& upload);

    ZGameFolder folder_;
    int64_t curLogFile_ = 0;
    JArray logList_;
    // Logs added during an upload, whose file must not change meanwhile.
    JArray pendingList_;
    std::optional<Upload> upload_;
};

}  // namespace twofold
