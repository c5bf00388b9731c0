// Which GL context GPU objects belong to. Every renderer start begins a new
// generation; an object made in an older one is simply made again (its old
// context took its names with it), and is never deleted in the wrong one.
#pragma once

#include <cstdint>

namespace engine::gl_context {

uint64_t Current();  // 0 while no renderer holds a context
void Begin();
void End();

}  // namespace engine::gl_context
