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
  # GCC 12 reports overlapping copies inside std::string concatenation once inlined at -O2 and
  # above (a false positive of that release, fixed in 13).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

if(PLOT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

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
  set(_env "LC_ALL=C.UTF-8;XDG_CONFIG_HOME=${_config}")
  if(PLOT_TEST_SHARDS GREATER 0)
    foreach(_shard RANGE 1 ${PLOT_TEST_SHARDS})
      math(EXPR _index "${_shard} - 1")
      add_test(NAME ${_exe}.shard${_shard} COMMAND ${_exe})
      set_tests_properties(${_exe}.shard${_shard} PROPERTIES ENVIRONMENT
        "LC_ALL=C.UTF-8;XDG_CONFIG_HOME=${_config}/shard${_shard};GTEST_TOTAL_SHARDS=${PLOT_TEST_SHARDS};GTEST_SHARD_INDEX=${_index}")
    endforeach()
  else()
    # Listing the tests of a sanitizer build on a loaded two-core machine can take seconds.
    gtest_discover_tests(${_exe} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
                         PROPERTIES ENVIRONMENT "${_env}")
  endif()
endfunction()
