/*
 * Counts figures in a histogram of rounded units, with a list for the large ones; Max and
 * Percentile read both, Mean only the raw sum and count.
 */
#include "tally.h"

#include <algorithm>
#include <cmath>

namespace playtest {

Tally::Tally(double unit) : m_Unit(unit), m_Counts(kCounted, 0) {}

void Tally::Add(double value) {
    const double units = std::max(0.0, std::round(value / m_Unit));
    if (units < double(kCounted))
        m_Counts[size_t(units)]++;
    else
        m_Beyond.push_back(uint64_t(units));
    m_Count++;
    m_Sum += value;
}

void Tally::Clear() {
    std::fill(m_Counts.begin(), m_Counts.end(), 0);
    m_Beyond.clear();
    m_Count = 0;
    m_Sum = 0;
}

double Tally::Mean() const { return m_Count == 0 ? 0 : m_Sum / double(m_Count); }

double Tally::Max() const {
    if (!m_Beyond.empty()) return double(*std::max_element(m_Beyond.begin(), m_Beyond.end())) * m_Unit;
    for (size_t units = kCounted; units-- > 0;)
        if (m_Counts[units] > 0) return double(units) * m_Unit;
    return 0;
}

double Tally::Percentile(double fraction) const {
    if (m_Count == 0) return 0;
    // Ranks start at 0: with 4 figures, 0.5 gives llround(1.5) = 2, the third smallest.
    const uint64_t rank = std::min(m_Count - 1, uint64_t(std::llround(fraction * double(m_Count - 1))));
    uint64_t below = 0;
    for (size_t units = 0; units < kCounted; ++units) {
        below += m_Counts[units];
        if (rank < below) return double(units) * m_Unit;
    }
    std::vector<uint64_t> beyond = m_Beyond;
    std::sort(beyond.begin(), beyond.end());
    // Here below is the number of figures in m_Counts, all smaller than these, so the rest of the
    // rank indexes the sorted list.
    return double(beyond[size_t(rank - below)]) * m_Unit;
}

}  // namespace playtest
