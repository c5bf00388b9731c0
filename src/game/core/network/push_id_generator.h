// Twenty-character identifiers that sort in the order they were made: eight
// characters of the time in milliseconds, then twelve random ones, counted up
// by one when two come in the same millisecond. Main thread only.
#pragma once

#include <cstdint>
#include <string>

class PushIDGenerator {
public:
    static constexpr const char* PUSH_CHARS = "-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";

    static std::string GeneratePushID();
    // The millisecond time an identifier was made at.
    static int64_t ConvertPushID(const std::string& id);
};
