/*
 * Owns a coroutine's frame and decides when its next step may run. Each co_await stores its kind
 * of wait, with a deadline or predicate, in the promise; Ready tests that record, and Resume runs
 * the body on to its next wait or its end.
 */
#include "engine/scene/routine.h"

#include "engine/scene/time.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // Destroying the old frame also destroys the locals of a coroutine still waiting. The
        // source is emptied afterwards so that the frame has one owner.
        if (m_Handle) m_Handle.destroy();
        m_Handle = other.m_Handle;
        other.m_Handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (m_Handle) m_Handle.destroy();
}

bool Routine::Ready(float scaledNow, float unscaledNow) const {
    if (Done()) return false;
    const promise_type& promise = m_Handle.promise();
    using Wait = promise_type::Wait;
    switch (promise.wait) {
        case Wait::None:
            return true;
        case Wait::Frame:
            // Strictly greater, so a wait begun in frame 10 is not ready again within frame 10.
            return float(Time::FrameCount()) > promise.until;
        case Wait::Scaled:
            return scaledNow >= promise.until;
        case Wait::Unscaled:
            return unscaledNow >= promise.until;
        case Wait::Until:
            return !promise.predicate || promise.predicate();
    }
    return true;
}

void Routine::Resume() {
    // Resuming a finished coroutine is undefined behaviour, hence the test.
    if (!Done()) m_Handle.resume();
}

void detail::Await::await_suspend(Routine::Handle handle) {
    auto& promise = handle.promise();
    promise.wait = wait;
    promise.predicate = std::move(predicate);
    using Wait = Routine::promise_type::Wait;
    switch (wait) {
        case Wait::Frame:
            promise.until = float(Time::FrameCount());
            break;
        case Wait::Scaled:
            // The deadline counts from the moment of suspension: 0.5 seconds asked at 2.0 is ready
            // at 2.5.
            promise.until = Time::Now() + seconds;
            break;
        case Wait::Unscaled:
            promise.until = Time::UnscaledNow() + seconds;
            break;
        default:
            break;
    }
}

}  // namespace engine
