/*
 * Numbers context generations from 1 up; End does not reset the counter, so none repeats.
 */
#include "engine/render/gl_context.h"

namespace engine::gl_context {
namespace {
uint64_t g_Counter = 0;
uint64_t g_Current = 0;
}  // namespace

uint64_t Current() { return g_Current; }
void Begin() { g_Current = ++g_Counter; }
void End() { g_Current = 0; }

}  // namespace engine::gl_context
