// A boss's snapshot, taken before the player is revived and applied when
// the boss comes back: the hit points of its body or of each engine.
#pragma once

#include <vector>

class IReviveable {
public:
    virtual std::vector<int> GetReviveState() = 0;
    virtual void SetReviveState(const std::vector<int>& reviveState) = 0;

protected:
    ~IReviveable() = default;
};
