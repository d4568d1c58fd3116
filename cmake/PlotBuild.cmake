# Shared build settings: warnings, sanitizers, and the helpers every folder uses.

function(plot_target_options target)
  get_target_property(_type ${target} TYPE)
  if(_type STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(PLOT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(PLOT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Tests, golden images and the demo draw with fonts of the project's own choosing, so that a
# machine with other fonts measures the same text and renders the same pixels; fontconfig
# reads the configuration that FONTCONFIG_FILE names (scripts/test and scripts/demo set it).
find_path(PLOT_FONT_DIR LiberationSans-Regular.ttf PATHS /usr/share/fonts
          PATH_SUFFIXES truetype/liberation2 NO_DEFAULT_PATH)
if(NOT PLOT_FONT_DIR)
  message(FATAL_ERROR "Liberation fonts not found (scripts/setup installs fonts-liberation2)")
endif()
set(PLOT_FONT_CACHE ${PROJECT_BINARY_DIR}/fontconfig-cache)
configure_file(${CMAKE_CURRENT_LIST_DIR}/fonts.conf.in ${PROJECT_BINARY_DIR}/fonts.conf @ONLY)
# The environment of every test: our fonts, and the leak checker told of the leaks of system
# libraries that are not ours (cmake/lsan.supp).
set(PLOT_TEST_ENV "LC_ALL=C.UTF-8" "FONTCONFIG_FILE=${PROJECT_BINARY_DIR}/fonts.conf"
    "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp:print_suppressions=0")
set(PLOT_TEST_ENV_FILE ${PROJECT_BINARY_DIR}/test-env.cmake)
set(_lines "")
foreach(_var IN LISTS PLOT_TEST_ENV)
  string(FIND "${_var}" "=" _at)
  string(SUBSTRING "${_var}" 0 ${_at} _name)
  math(EXPR _at "${_at} + 1")
  string(SUBSTRING "${_var}" ${_at} -1 _value)
  string(APPEND _lines "set(ENV{${_name}} [==[${_value}]==])\n")
endforeach()
file(WRITE ${PLOT_TEST_ENV_FILE} "${_lines}")

# A static library made of every .cpp below the current folder. Headers are included as
# "<library>/<path>.h", so the include root is the parent folder.
function(plot_library name)
  cmake_parse_arguments(A "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(_srcs)
    add_library(${name} STATIC ${_srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/..)
    target_link_libraries(${name} PUBLIC ${A_DEPS} PRIVATE ${A_PRIVATE_DEPS})
    plot_target_options(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/..)
    target_link_libraries(${name} INTERFACE ${A_DEPS})
  endif()
endfunction()

# One test executable per folder of tests/, linked with the libraries it tests.
function(plot_test_suite folder)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  set(_dir ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${_dir}/*.cpp)
  if(NOT _srcs)
    return()
  endif()
  set(_exe test_${folder})
  add_executable(${_exe} ${_srcs})
  target_link_libraries(${_exe} PRIVATE ${A_DEPS} test_support GTest::gtest GTest::gmock
                        GTest::gtest_main)
  target_compile_definitions(${_exe} PRIVATE
    PLOT_SOURCE_DIR="${PROJECT_SOURCE_DIR}" PLOT_TEST_DATA_DIR="${_dir}/data")
  plot_target_options(${_exe})
  # Every test runs in a process of its own: a position-independent test binary of this size
  # spends most of its start-up applying its millions of relative relocations.
  if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    target_link_options(${_exe} PRIVATE -no-pie)
  endif()
  # Tests never see the user's own configuration (the registry file lives under it), and test
  # processes running side by side never see each other's.
  set(_config "${CMAKE_BINARY_DIR}/test-config/${_exe}")
  if(PLOT_TEST_SHARDS GREATER 0)
    foreach(_shard RANGE 1 ${PLOT_TEST_SHARDS})
      math(EXPR _index "${_shard} - 1")
      add_test(NAME ${_exe}.shard${_shard} COMMAND ${_exe})
      set_tests_properties(${_exe}.shard${_shard} PROPERTIES ENVIRONMENT
        "${PLOT_TEST_ENV};XDG_CONFIG_HOME=${_config}/shard${_shard};GTEST_TOTAL_SHARDS=${PLOT_TEST_SHARDS};GTEST_SHARD_INDEX=${_index}")
    endforeach()
  else()
    # Listing the tests of a sanitizer build on a loaded two-core machine can take seconds.
    # A discovered test's properties are written out word by word, so a list of variables
    # would lose all but its first: the shared ones are set for ctest itself, which every test
    # inherits, and only the one variable of this program stays a property.
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${PLOT_TEST_ENV_FILE})
    gtest_discover_tests(${_exe} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
                         PROPERTIES ENVIRONMENT "XDG_CONFIG_HOME=${_config}")
  endif()
endfunction()
