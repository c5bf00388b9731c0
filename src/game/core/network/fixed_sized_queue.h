// A first-in-first-out queue that keeps only its newest `Limit` entries; fed
// from any thread (the log's listeners run on the thread that logs).
#pragma once

#include <deque>
#include <mutex>
#include <vector>

template <typename T>
class FixedSizedQueue {
public:
    void Enqueue(T value) {
        std::lock_guard lock(m_Lock);
        m_Queue.push_back(std::move(value));
        while (int(m_Queue.size()) > m_Limit) m_Queue.pop_front();
    }
    void Clear() {
        std::lock_guard lock(m_Lock);
        m_Queue.clear();
    }
    // A copy, oldest first: the queue may change under a reader.
    std::vector<T> GetReadOnlyCollection() const {
        std::lock_guard lock(m_Lock);
        return {m_Queue.begin(), m_Queue.end()};
    }
    // With the default of 0 every entry is dropped at once: set it first.
    int Limit() const {
        std::lock_guard lock(m_Lock);
        return m_Limit;
    }
    void SetLimit(int limit) {
        std::lock_guard lock(m_Lock);
        m_Limit = limit;
    }

private:
    mutable std::mutex m_Lock;
    std::deque<T> m_Queue;
    int m_Limit = 0;
};
