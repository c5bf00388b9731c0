# Shared helpers for declaring the project's targets.

set(HOLDFIRE_WARNINGS -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor
    -Woverloaded-virtual -Wno-missing-field-initializers)
if(HOLDFIRE_WERROR)
  list(APPEND HOLDFIRE_WARNINGS -Werror)
endif()

# Levels and prices depend on exact single-precision results.
set(HOLDFIRE_FLOAT_FLAGS -ffp-contract=off -fno-fast-math)

# What every target of ours is built with: glm and fmt with the settings the
# code relies on.
add_library(holdfire_common INTERFACE)
target_link_libraries(holdfire_common INTERFACE fmt::fmt glm::glm)
target_compile_definitions(holdfire_common INTERFACE GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)

# Precompiled headers (cmake/precompiled/): the common set is compiled once by
# holdfire_pch and reused by every target; the test programs reuse a second
# set with the test framework. Every target must then share one set of flags,
# which holdfire_options gives them.
option(HOLDFIRE_PCH "Compile the common headers once and reuse them" ON)
if(HOLDFIRE_PCH)
  # SDL's flags define _REENTRANT, which the C library's headers read; one
  # value for every target keeps the shared header valid for all of them.
  target_compile_definitions(holdfire_common INTERFACE _REENTRANT)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # Before version 13, GCC forgets the standard library's own diagnostic
    # pragmas when they come from a precompiled header, and these warnings,
    # which the library silences for its string code, come back as false
    # alarms from every string concatenation.
    list(APPEND HOLDFIRE_WARNINGS -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
  endif()
endif()

# holdfire_options(TARGET [PCH holdfire_pch|holdfire_test_pch|NONE])
function(holdfire_options target)
  cmake_parse_arguments(ARG "" "PCH" "" ${ARGN})
  if(NOT ARG_PCH)
    set(ARG_PCH holdfire_pch)
  endif()
  target_compile_options(${target} PRIVATE ${HOLDFIRE_WARNINGS} ${HOLDFIRE_FLOAT_FLAGS})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
  target_link_libraries(${target} PRIVATE holdfire_common)
  if(HOLDFIRE_PCH AND NOT ARG_PCH STREQUAL "NONE")
    target_precompile_headers(${target} REUSE_FROM ${ARG_PCH})
  endif()
endfunction()

# holdfire_pch_target(NAME HEADER [LIBS...]): a target that only compiles HEADER.
function(holdfire_pch_target name header)
  set(source ${PROJECT_BINARY_DIR}/generated/${name}.cpp)
  if(NOT EXISTS ${source})
    file(WRITE ${source} "// Compiles the precompiled header; nothing else.\n")
  endif()
  add_library(${name} STATIC ${source})
  holdfire_options(${name} PCH NONE)
  target_link_libraries(${name} PRIVATE ${ARGN})
  if(HOLDFIRE_PCH)
    target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled/${header})
  endif()
endfunction()
holdfire_pch_target(holdfire_pch common.h)

# The engine's libraries and the test programs compile their files in
# batches of eight, one translation unit each: most of a file's compile time
# goes to the headers and templates that all of them share. Files of one
# batch share their anonymous namespaces, so a helper there needs a name
# that no other file of its library (or test program) uses. The game's own
# files, which change most often, stay one by one, so that an edit rebuilds
# only its file.
option(HOLDFIRE_UNITY "Compile the engine and the tests in batches of files" ON)
function(holdfire_batches target)
  if(HOLDFIRE_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
endfunction()

# holdfire_library(NAME FOLDER [DEPS ...] [PRIVATE_DEPS ...])
# A static library made of every .cpp under src/FOLDER. Components register
# themselves from static initialisers, so users link it whole.
function(holdfire_library name folder)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
  if(NOT sources)
    # A folder not written yet: an empty library keeps the graph whole.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources} ${headers})
  holdfire_options(${name})
  if(folder MATCHES "^engine/")
    holdfire_batches(${name})
  endif()
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# Links libraries whole, so that their self-registering components stay in.
# The libraries are also linked normally, for their own dependencies; the
# linker takes no archive member twice.
function(holdfire_link_whole target)
  set(archives "")
  foreach(lib ${ARGN})
    get_target_property(kind ${lib} TYPE)
    if(kind STREQUAL "STATIC_LIBRARY")
      list(APPEND archives "$<TARGET_FILE:${lib}>")
    endif()
  endforeach()
  if(archives)
    target_link_options(${target} PRIVATE "LINKER:--whole-archive" ${archives} "LINKER:--no-whole-archive")
  endif()
  target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()

# holdfire_tests(NAME FOLDER LIBS...)
# One test program for every *_test.cpp under tests/FOLDER.
function(holdfire_tests name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*_test.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  holdfire_options(${name} PCH holdfire_test_pch)
  holdfire_batches(${name})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE HOLDFIRE_TEST_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
  holdfire_link_whole(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE holdfire_test_main GTest::gtest GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "HOLDFIRE_CONTENT=${PROJECT_SOURCE_DIR}/content;SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()
