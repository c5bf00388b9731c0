// The frames' figures between two reports, counted instead of kept: a run to
// mission 100 is a third of a million frames, and a list of every frame's
// figures would grow playtest by megabytes, which the report's `rss_mb`
// would then charge to the game. Each figure is counted at a fixed unit (a
// hundredth of a millisecond, one allocation), so percentiles and the
// maximum come out as the nearest-rank sample rounded to that unit; the
// mean is of the figures as they were given.
#pragma once

#include <cstdint>
#include <vector>

namespace playtest {

class Tally {
public:
    explicit Tally(double unit);

    void Add(double value);
    void Clear();

    uint64_t Count() const { return m_Count; }
    double Mean() const;
    double Max() const;
    // The nearest-rank sample: `fraction` 0.5 is the median. 0 when empty.
    double Percentile(double fraction) const;

private:
    static constexpr uint64_t kCounted = 8192;  // figures of this many units and more are kept as they come

    double m_Unit;
    std::vector<uint64_t> m_Counts;  // [k]: figures that round to k units
    std::vector<uint64_t> m_Beyond;  // the rare figures of kCounted units and more, in units
    uint64_t m_Count = 0;
    double m_Sum = 0;
};

}  // namespace playtest
