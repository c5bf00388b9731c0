// UTF-8 to and from code points. Text arrives as UTF-8 from content and
// input fields; shaping and layout work on code points.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Malformed bytes become U+FFFD each, so broken input still shows something.
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view codes);

}  // namespace engine
