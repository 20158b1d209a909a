#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace db {

/// Runs pieces of work on a connection, in the order given, on a thread of its own: the server writes one
/// statement while the caller goes on with what needs no connection, such as making the next one. The caller
/// leaves the connection alone from the first piece given until `wait` returns. Where a piece fails, those
/// after it are passed over and `wait` throws what it threw. A piece is let go on the thread, so that what it
/// holds of the connection, a prepared statement, is closed there too.
class WritingThread {
public:
    WritingThread() : thread_([this] { run(); }) {}
    /// What was given and has not begun is passed over: the caller is failing.
    ~WritingThread() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }
    WritingThread(const WritingThread&) = delete;
    WritingThread& operator=(const WritingThread&) = delete;

    void post(std::function<void()> work) {
        {
            const std::lock_guard lock(mutex_);
            work_.push_back(std::move(work));
        }
        changed_.notify_all();
    }

    void wait() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return work_.empty() && !busy_; });
        if (failure_)
            std::rethrow_exception(std::exchange(failure_, nullptr));
    }

private:
    void run() {
        std::unique_lock lock(mutex_);
        while (true) {
            changed_.wait(lock, [&] { return stopping_ || !work_.empty(); });
            if (stopping_)
                return;
            std::function<void()> work = std::move(work_.front());
            work_.pop_front();
            if (failure_) {
                // Passed over; `wait` may be waiting for the last piece to go.
                changed_.notify_all();
                continue;
            }
            busy_ = true;
            lock.unlock();
            std::exception_ptr failed;
            try {
                work();
            } catch (...) {
                failed = std::current_exception();
            }
            lock.lock();
            busy_ = false;
            if (failed)
                failure_ = failed;
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> work_;
    bool busy_ = false;
    bool stopping_ = false;
    std::exception_ptr failure_;
    std::thread thread_;
};

} // namespace db
