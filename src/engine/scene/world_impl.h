// What the world's two sources share: world.cpp keeps the objects, their
// components, walks and scenes; world_frame.cpp runs the frame, with its
// systems, deferred work, delayed calls and routines. Only those two include
// this.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/world.h"

namespace engine {

namespace detail {
// The world that World::Current() answers: the last one made, or the one
// whose frame is running.
extern World* g_CurrentWorld;
}  // namespace detail

struct World::Invocation {
    ComponentId owner;
    std::string name;
    float due = 0;
    float interval = -1;
    std::function<void()> call;
};

struct World::RunningRoutine {
    ComponentId owner;
    uint64_t id = 0;
    Routine routine;
};

struct World::System {
    int id = 0;
    int order = 0;
    std::function<void()> run;
};

}  // namespace engine
