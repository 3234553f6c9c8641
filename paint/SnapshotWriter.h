#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "paint/SnapshotFiles.h"

namespace paint {

// Writes undo snapshots on a thread of its own, so that the painting step that takes one does not wait
// for the disk. Whatever reads, deletes or clears snapshots calls Finish first: a snapshot is only read
// once its file is complete. What went wrong on the thread is logged by the next call on the game's
// thread.
class SnapshotWriter {
public:
    SnapshotWriter() = default;
    // A copy (of a cloned component) starts with no writes of its own.
    SnapshotWriter(const SnapshotWriter&) : SnapshotWriter() {}
    SnapshotWriter& operator=(const SnapshotWriter&) = delete;
    // Finishes the writes handed over.
    ~SnapshotWriter();

    // Checks the name and folder here (refusals are logged and give false), then writes a copy of the
    // pixels in the background.
    bool Write(const SnapshotFiles& files, const std::string& name, const std::vector<uint8_t>& pixels);
    // Waits until every snapshot handed over is written (or failed, which is logged).
    void Finish();

private:
    struct Job {
        SnapshotFiles files;
        std::string name;
        std::vector<uint8_t> pixels;
    };
    void Run();
    void LogFailures();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;  // the front one is being written
    std::vector<std::string> failures_;
    // A written job's buffer, kept for the next snapshot's copy.
    std::vector<uint8_t> spare_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace paint
