#include "game/core/random/shuffle_bag.h"

#include <string>

#include "game/core/core.h"

namespace shuffle_bag_detail {

int32_t TimeSeed() {
    // A string hash that does not change between runs or builds (FNV-1a).
    const std::string text = Core::GetTimeNowString();
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return int32_t(hash);
}

}  // namespace shuffle_bag_detail
