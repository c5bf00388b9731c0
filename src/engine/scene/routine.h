// Routines: C++20 coroutines that a component starts and the world resumes
// once a frame, after the frame calls. They wait with co_await:
//   co_await engine::WaitSeconds(0.5f);      // scaled time
//   co_await engine::WaitUnscaled(0.5f);     // unscaled time
//   co_await engine::NextFrame();
//   co_await engine::WaitUntil([&] { return ready; });
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace engine {

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class Routine {
public:
    struct promise_type {
        enum class Wait : uint8_t { None, Frame, Scaled, Unscaled, Until };
        Wait wait = Wait::None;
        float until = 0;
        std::function<bool()> predicate;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : m_Handle(handle) {}
    Routine(Routine&& other) noexcept : m_Handle(other.m_Handle) { other.m_Handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Done() const { return !m_Handle || m_Handle.done(); }
    // True when its wait is over; the world then resumes it.
    bool Ready(float scaledNow, float unscaledNow) const;
    void Resume();

private:
    Handle m_Handle;
};

namespace detail {
struct Await {
    Routine::promise_type::Wait wait;
    float seconds = 0;
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::Await NextFrame() { return {Routine::promise_type::Wait::Frame}; }
inline detail::Await WaitSeconds(float seconds) { return {Routine::promise_type::Wait::Scaled, seconds}; }
inline detail::Await WaitUnscaled(float seconds) { return {Routine::promise_type::Wait::Unscaled, seconds}; }
inline detail::Await WaitUntil(std::function<bool()> predicate) {
    return {Routine::promise_type::Wait::Until, 0, std::move(predicate)};
}

}  // namespace engine
