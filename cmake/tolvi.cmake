# Helpers every library, executable and test suite of the project is declared with.

function(tolvi_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror
    -Wno-missing-field-initializers
    # GCC 12 reports false overlaps in inlined std::string code at -O2 and above.
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
endfunction()

# tolvi_library(<name> SOURCES ... [DEPS ...] [PRIVATE_DEPS ...])
# Public headers live in <folder>/include, sources and private headers in <folder>/src.
# With TOLVI_SHARED_LIBS every library is a shared one: the test build then holds the platform's
# code once instead of once in every test executable.
function(tolvi_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  if(TOLVI_SHARED_LIBS)
    add_library(${name} SHARED ${ARG_SOURCES})
  else()
    add_library(${name} STATIC ${ARG_SOURCES})
  endif()
  add_library(tolvi::${name} ALIAS ${name})
  target_include_directories(${name}
    PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include
    PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  tolvi_warnings(${name})
endfunction()

# tolvi_folder_labels(): labels every test declared in the current folder (a CTest directory
# property, so the tests a suite discovers are labelled too) with the folder's own name: a
# platform facility, a game, a tool, "shell", "app", "assets". `scripts/test <name>` selects by it.
function(tolvi_folder_labels)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(rel MATCHES "^(platform|games|tools)/([^/]+)")
    set(label ${CMAKE_MATCH_2})
  elseif(rel MATCHES "^([^/]+)")
    set(label ${CMAKE_MATCH_1})
  else()
    return()
  endif()
  get_property(labels DIRECTORY PROPERTY LABELS)
  if(NOT label IN_LIST labels)
    set_property(DIRECTORY APPEND PROPERTY LABELS ${label})
  endif()
endfunction()

# With TOLVI_TEST_PCH the first test executable precompiles GoogleTest, GoogleMock, the JSON
# library and the common standard headers (a quarter of a test file's compile time under the
# sanitizers), and every later one reuses that one header (about 140 MB): each test executable
# has the same flags and definitions, which a reused header needs.
function(tolvi_test_pch name)
  get_property(owner GLOBAL PROPERTY TOLVI_TEST_PCH_OWNER)
  if(owner)
    target_precompile_headers(${name} REUSE_FROM ${owner})
  else()
    set_property(GLOBAL PROPERTY TOLVI_TEST_PCH_OWNER ${name})
    target_precompile_headers(${name} PRIVATE
      <gtest/gtest.h> <gmock/gmock.h> <nlohmann/json.hpp>
      <functional> <map> <memory> <optional> <string> <string_view> <vector>)
  endif()
  # ccache's preprocessor mode then names the header instead of copying it.
  target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endfunction()

# tolvi_tests(<name> SOURCES ... DEPS ... [LABELS ...])
# One GoogleTest executable; every test case becomes a CTest test, labelled with its folder's name
# (tolvi_folder_labels) and LABELS.
function(tolvi_tests name)
  if(NOT TOLVI_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  tolvi_folder_labels()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    TOLVI_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TOLVI_BINARY_DIR="${PROJECT_BINARY_DIR}")
  tolvi_warnings(${name})
  if(TOLVI_TEST_PCH)
    tolvi_test_pch(${name})
  endif()
  # Most of a test file's compile time is the same templates instantiated again (GoogleTest, the
  # JSON library, the game's records and views): compiled together, a batch pays for them once.
  if(TOLVI_UNITY_TESTS)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${TOLVI_UNITY_BATCH})
  endif()
  set(props TIMEOUT 120)
  # A game's tests and the player's each run beside a scripted Node server (the player's tests a
  # player process too): counted as two or three processors, ctest -j N keeps N processes busy
  # instead of two or three times as many, whose starved servers answer a client's timers late.
  # COST: ctest -j starts the costliest tests first. Without earlier timings (a clean CI clone)
  # every test costs the same and they start in declaration order, which put the player's long
  # runs, declared last, at the end of the run with most processors idle around them. These are
  # the typical processor-seconds of a test of each kind; a run's own timings replace them.
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(rel MATCHES "^app(/|$)")
    list(APPEND props PROCESSORS 3 COST 30)
  elseif(rel MATCHES "^games/")
    list(APPEND props PROCESSORS 2 COST 4)
  endif()
  if(ARG_LABELS)
    list(APPEND props LABELS "${ARG_LABELS}")
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${props})
endfunction()

# tolvi_benchmark(<name> SOURCES ... DEPS ...): a Google Benchmark executable (run by hand).
function(tolvi_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  target_compile_definitions(${name} PRIVATE
    TOLVI_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TOLVI_BINARY_DIR="${PROJECT_BINARY_DIR}")
  tolvi_warnings(${name})
endfunction()

# tolvi_game_scene(<target> HEADER <include> REGISTER <function> NAME <constant>)
# Declares a game library to the player: app/ links every declared game and generates the list
# that registers their scenes, so adding a game edits no shared file. Call it from the game's
# CMakeLists.txt after its tolvi_library.
function(tolvi_game_scene target)
  cmake_parse_arguments(ARG "" "HEADER;REGISTER;NAME" "" ${ARGN})
  if(NOT ARG_HEADER OR NOT ARG_REGISTER OR NOT ARG_NAME)
    message(FATAL_ERROR "tolvi_game_scene(${target}): HEADER, REGISTER and NAME are all needed")
  endif()
  set_property(GLOBAL APPEND PROPERTY TOLVI_GAME_TARGETS ${target})
  set_property(GLOBAL APPEND PROPERTY TOLVI_GAME_HEADERS ${ARG_HEADER})
  set_property(GLOBAL APPEND PROPERTY TOLVI_GAME_REGISTERS ${ARG_REGISTER})
  set_property(GLOBAL APPEND PROPERTY TOLVI_GAME_NAMES ${ARG_NAME})
endfunction()
