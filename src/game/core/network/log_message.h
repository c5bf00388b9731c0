// One line of the engine's log as the debug log buffer keeps it.
#pragma once

#include <string>

#include "engine/base/log.h"

struct LogMessage {
    engine::log::Level LogType = engine::log::Level::Info;
    std::string Time;
    std::string Condition;  // the logged text
    std::string Trace;      // the engine's log keeps no stack traces: empty
};
