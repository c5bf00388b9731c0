// The world's frame: the fixed physics steps, then input, the components'
// frame calls, delayed calls and routines, animation, late calls, cameras,
// layout and drawing, and last the frame's destructions. Engine libraries
// join it as systems at fixed phases.
#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/scene/world_impl.h"

namespace engine {

void World::Frame(float realDelta) {
    // The previous world is put back on the last line, so a frame run from inside another world's
    // frame leaves that one current again.
    World* previous = detail::g_CurrentWorld;
    detail::g_CurrentWorld = this;
    // A negative delta becomes 0, and a long stall is cut to kMaxFrame, which also limits how many
    // fixed steps the loop below has to catch up on.
    realDelta = std::clamp(realDelta, 0.0f, Time::kMaxFrame);
    ++Time::s_Frame;
    Time::s_UnscaledDelta = realDelta;
    Time::s_UnscaledTime += realDelta;

    // Swapping the queue into a local means work that defers more work fills the empty m_Deferred
    // for the next frame, and cannot disturb the loop over this batch.
    std::vector<std::function<void()>> deferred;
    deferred.swap(m_Deferred);
    for (auto& work : deferred) work();
    RunSystems(Phase::FrameStart);

    m_StepAccumulator += realDelta * Time::s_Scale;
    // What is left over carries into the next frame: with a step of 0.02, a delta of 0.05 runs two
    // steps and keeps 0.01. The small slack stops float error from putting off a step that is due.
    // A time scale of 0 runs no steps.
    while (m_StepAccumulator >= Time::kFixedStep - 1e-6f) {
        m_StepAccumulator -= Time::kFixedStep;
        Time::s_Delta = Time::kFixedStep;
        RunStarts();
        RunSystems(Phase::StepSync);
        RunWalk(0);
        RunSystems(Phase::StepSolve);
    }

    // The steps left s_Delta at kFixedStep, so it must be set again before any per-frame code
    // reads it. s_Time moves only here, so steps still see the last frame's time.
    Time::s_Delta = realDelta * Time::s_Scale;
    Time::s_Time += Time::s_Delta;
    RunSystems(Phase::Input);
    RunStarts();
    RunWalk(1);
    RunInvokesAndRoutines();
    RunSystems(Phase::Animate);
    RunSystems(Phase::Tween);
    RunWalk(2);
    RunSystems(Phase::Camera);
    RunSystems(Phase::Layout);
    RunSystems(Phase::Draw);
    // Destructions wait until drawing is over, and the FrameEnd systems then run on what remains.
    ProcessDestroys();
    RunSystems(Phase::FrameEnd);
    detail::g_CurrentWorld = previous;
}

int World::AddSystem(Phase phase, std::function<void()> run, int order) {
    auto& list = m_Systems[size_t(phase)];
    int id = m_NextSystem++;
    // upper_bound puts a new system after those of equal order, so ties run in the order they were
    // added: adding order 0 to 0, 0, 10 lands at index 2.
    auto at = std::upper_bound(list.begin(), list.end(), order,
                               [](int value, const System& system) { return value < system.order; });
    list.insert(at, System{id, order, std::move(run)});
    return id;
}

void World::RemoveSystem(int id) {
    for (auto& list : m_Systems) std::erase_if(list, [id](const System& system) { return system.id == id; });
}

void World::RunSystems(Phase phase) {
    auto& list = m_Systems[size_t(phase)];
    for (size_t i = 0; i < list.size(); ++i) list[i].run();
}

void World::Defer(std::function<void()> work) { m_Deferred.push_back(std::move(work)); }

void World::AddInvoke(Component& owner, std::string_view name, float delay, float interval,
                      std::function<void()> call) {
    // Due times are in scaled time. A delay of 0 or less, added before this frame's
    // RunInvokesAndRoutines, is called in the same frame.
    m_Invokes.push_back(
        {owner.m_Id, std::string(name), Time::Now() + std::max(0.0f, delay), interval, std::move(call)});
}

void World::CancelInvoke(const Component& owner, std::string_view name) {
    // Entries are only blanked, since a running call may cancel while RunInvokesAndRoutines walks
    // the list by index; that method erases them afterwards.
    for (auto& invoke : m_Invokes)
        if (invoke.owner == owner.m_Id && (name.empty() || invoke.name == name)) invoke.owner = {};
}

bool World::IsInvoking(const Component& owner, std::string_view name) const {
    for (const auto& invoke : m_Invokes)
        if (invoke.owner == owner.m_Id && (name.empty() || invoke.name == name)) return true;
    return false;
}

RoutineHandle World::StartRoutine(Component& owner, Routine routine) {
    if (!owner.m_Object->m_ActiveInHierarchy) {
        log::Warning("Routine not started: {} is inactive", owner.m_Object->Name());
        return {};
    }
    if (routine.Done()) return {};
    uint64_t id = m_NextRoutine++;
    m_Routines.push_back({owner.m_Id, id, std::move(routine)});
    return {id};
}

void World::StopRoutine(RoutineHandle handle) {
    for (auto& running : m_Routines)
        if (running.id == handle.id) running.owner = {};
}

void World::StopRoutines(const Component& owner) {
    for (auto& running : m_Routines)
        if (running.owner == owner.m_Id) running.owner = {};
}

void World::RunInvokesAndRoutines() {
    float now = Time::Now();
    size_t count = m_Invokes.size();
    for (size_t i = 0; i < count; ++i) {
        // This reference holds only until call() below, so the function is copied and the entry
        // updated first. A one-shot therefore no longer counts as invoking during its own call.
        Invocation& invoke = m_Invokes[i];
        if (!invoke.owner || !Resolve(invoke.owner) || invoke.due > now) continue;
        std::function<void()> call = invoke.call;
        // Adding to due, not to now, keeps the rhythm, with one call per frame at most: due 1.0,
        // interval 0.1 and now 1.35 gives one call and due 1.1, so later frames catch up.
        if (invoke.interval > 0)
            invoke.due += invoke.interval;
        else
            invoke.owner = {};
        call();  // may add invokes: the vector may move
    }
    std::erase_if(m_Invokes, [this](const Invocation& invoke) { return !invoke.owner || !Resolve(invoke.owner); });

    float unscaled = Time::UnscaledNow();
    // Routines started by a resumed routine lie beyond this count and wait for the next frame.
    count = m_Routines.size();
    for (size_t i = 0; i < count; ++i) {
        if (!m_Routines[i].owner || !Resolve(m_Routines[i].owner)) continue;
        if (!m_Routines[i].routine.Ready(now, unscaled)) continue;
        // The routine is held in a local while it runs, because resuming may start others and move
        // the vector. Its slot stays, so it can be stopped meanwhile and is then erased below.
        Routine routine = std::move(m_Routines[i].routine);
        routine.Resume();
        m_Routines[i].routine = std::move(routine);
    }
    std::erase_if(m_Routines, [this](const RunningRoutine& running) {
        return !running.owner || !Resolve(running.owner) || running.routine.Done();
    });
}

}  // namespace engine
