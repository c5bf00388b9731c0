// The test programs' common set: the game's, plus the test framework and
// the JSON library that fixtures are written in.
#pragma once

#include "common.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
