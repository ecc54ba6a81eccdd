/*
 * Keeps logs on disk in numbered files and gives them out in batches, oldest file first. AddLog
 * writes to the current file, or to the pending file while an upload runs. BeginUpload and
 * EndUpload form a pair: the second removes a batch that was taken and moves the pending logs to
 * the current file.
 */
#include "services/game/EventLog.h"

#include <algorithm>

#include "foundation/localization/ParseValue.h"
#include "foundation/util/TimeUtil.h"

namespace twofold {
namespace {

constexpr const char* kPendingFile = "event/pending";
constexpr int64_t kKeepSeconds = 14 * 24 * 60 * 60;

std::string FileName(int64_t file) {
    return "event/" + std::to_string(file);
}

int64_t UnusedFile(const ZGameFolder& folder) {
    int64_t file = TimeUtil::Timestamp();
    while (folder.Has(FileName(file))) ++file;
    return file;
}

}  // namespace

// StartNewFile picks a name without creating the file, so an Import after Open could pick the same
// one.
void EventLog::Import(const ZGameFolder& folder, const JArray& logs) {
    folder.Write(FileName(UnusedFile(folder)), logs);
}

void EventLog::Open(ZGameFolder folder) {
    folder_ = std::move(folder);
    StartNewFile();
    if (const std::vector<int64_t> files = ListFiles(); !files.empty()) {
        const JArray newest = folder_.ReadArray(FileName(files.back()));
        if (newest.Count() < LOG_BATCH_LIMIT) {
            curLogFile_ = files.back();
            logList_ = newest;
        }
    }
    pendingList_ = folder_.ReadArray(kPendingFile);
    MergePending();
}

void EventLog::AddLog(const JObject& log) {
    if (upload_) {
        pendingList_.Add(log);
        folder_.Write(kPendingFile, pendingList_);
        return;
    }
    CheckCurrentFile();
    logList_.Add(log);
    folder_.Write(FileName(curLogFile_), logList_);
}

std::optional<JArray> EventLog::BeginUpload() {
    if (upload_) return std::nullopt;
    const std::vector<int64_t> files = ListFiles();
    if (files.empty()) return std::nullopt;

    upload_ = Upload{files.front(), {}};
    JArray batch;
    const JArray logs = folder_.ReadArray(FileName(upload_->file));
    // A merge can leave more than 50 logs in a file: 49 and 10 pending make 59, sent as 50 with a
    // rest of 9.
    for (const JToken& log : logs) (batch.Count() < LOG_BATCH_LIMIT ? batch : upload_->rest).Add(log);
    return batch;
}

void EventLog::EndUpload(bool taken) {
    if (taken) DropBatch(*upload_);
    upload_.reset();
    // The pending logs are merged last, because DropBatch may replace logList_.
    MergePending();
}

void EventLog::DropBatch(const Upload& upload) {
    const bool wasCurrent = upload.file == curLogFile_;
    if (upload.rest.Count() > 0) {
        folder_.Write(FileName(upload.file), upload.rest);
        // Memory must match the file, or the next AddLog would write the sent logs back.
        if (wasCurrent) logList_ = upload.rest;
    } else {
        folder_.Remove(FileName(upload.file));
        if (wasCurrent) StartNewFile();
    }
}

// The pending file is left out because its name is not a number.
std::vector<int64_t> EventLog::ListFiles() const {
    std::vector<int64_t> files;
    for (const std::string& name : folder_.List("event")) {
        // A name such as "007" would never be found again under its number.
        if (const auto file = ParseLong(name); file && std::to_string(*file) == name) files.push_back(*file);
    }
    std::ranges::sort(files);
    return files;
}

void EventLog::StartNewFile() {
    curLogFile_ = UnusedFile(folder_);
    logList_ = JArray();
}

void EventLog::CheckCurrentFile() {
    if (logList_.Count() < LOG_BATCH_LIMIT) return;
    const int64_t expired = TimeUtil::Timestamp() - kKeepSeconds;
    for (const int64_t file : ListFiles()) {
        if (file == curLogFile_) break;
        // Unsent logs are given up after 14 days, counted from the number in the file's name.
        if (file <= expired) folder_.Remove(FileName(file));
    }
    StartNewFile();
}

void EventLog::MergePending() {
    if (pendingList_.Count() == 0) return;
    CheckCurrentFile();
    logList_.AddRange(pendingList_);
    pendingList_.Clear();
    // Written before the pending file is removed: a stop in between repeats these logs at the next
    // Open rather than losing them.
    folder_.Write(FileName(curLogFile_), logList_);
    folder_.Remove(kPendingFile);
    CheckCurrentFile();
}

}  // namespace twofold
