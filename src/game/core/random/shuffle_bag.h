// A bag that hands out its elements in random order without repeats: each
// round returns every element once, then the bag reports it has finished
// (or starts over at once when drawn looped). Draws come from its own
// seeded generator, seeded from the clock unless a seed is given.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "game/core/random/seeded_random.h"

namespace shuffle_bag_detail {
// The hash of the current date-time's text: bags made in the same second
// share a seed.
int32_t TimeSeed();
}  // namespace shuffle_bag_detail

template <typename T>
class cShuffleBag {
public:
    static constexpr int kDefaultCapacity = 16;

    explicit cShuffleBag(int capacity = kDefaultCapacity) : m_Random(shuffle_bag_detail::TimeSeed()) {
        m_Elements.reserve(capacity > 0 ? size_t(capacity) : size_t(kDefaultCapacity));
    }

    void PredefinedSeed(int32_t seed) { m_Random = SeededRandom(seed); }

    void Add(T value) {
        m_Elements.push_back(std::move(value));
        m_Cursor = LastIndex();
    }
    void Add(const T& value, int count) {
        for (int i = 0; i < count; ++i) m_Elements.push_back(value);
        m_Cursor = LastIndex();
    }

    T GetNext(bool looped) {
        if (m_Elements.empty()) return T{};
        if (m_Cursor <= 0) {
            m_Finished = true;
            m_Cursor = LastIndex();
            if (looped) Restart();
            return m_Elements[0];
        }
        const int index = m_Random.Next(0, m_Cursor + 1);
        T value = m_Elements[size_t(index)];
        m_Elements[size_t(index)] = m_Elements[size_t(m_Cursor)];
        m_Elements[size_t(m_Cursor)] = value;
        --m_Cursor;
        return value;
    }

    void Clear() {
        m_Elements.clear();
        m_Cursor = 0;
        m_Finished = false;
    }
    bool HasFinished() const { return m_Finished || m_Elements.empty(); }
    int GetNumberOfElements() const { return int(m_Elements.size()); }
    void Restart() {
        m_Finished = false;
        m_Cursor = LastIndex();
    }
    const std::vector<T>& Elements() const { return m_Elements; }

private:
    int LastIndex() const { return int(m_Elements.size()) - 1; }

    std::vector<T> m_Elements;
    int m_Cursor = 0;
    SeededRandom m_Random;
    bool m_Finished = false;
};
