# Shared helpers for declaring the project's targets.

set(HOLDFIRE_WARNINGS -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor
    -Woverloaded-virtual -Wno-missing-field-initializers)
if(HOLDFIRE_WERROR)
  list(APPEND HOLDFIRE_WARNINGS -Werror)
endif()

# Levels and prices depend on exact single-precision results.
set(HOLDFIRE_FLOAT_FLAGS -ffp-contract=off -fno-fast-math)

function(holdfire_options target)
  target_compile_options(${target} PRIVATE ${HOLDFIRE_WARNINGS} ${HOLDFIRE_FLOAT_FLAGS})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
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
  holdfire_options(${name})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE HOLDFIRE_TEST_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
  holdfire_link_whole(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE holdfire_test_main GTest::gtest GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "HOLDFIRE_CONTENT=${PROJECT_SOURCE_DIR}/content;SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()
