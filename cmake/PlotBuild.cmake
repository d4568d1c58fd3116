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

# A switch over an enum that leaves out one of its values fails the build of the folder that
# calls this, whatever PLOT_WERROR says (the module's and the host's folders call it): a switch
# over the rows or columns of a table lists every one and has no default, so that the compiler
# names the row a deleted case or a new value leaves without its handling.
function(plot_switch_checks)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_compile_options(-Werror=switch)
  endif()
endfunction()

# Each target compiles its sources in batches, one unit per batch: the headers are parsed and
# their inline code generated once per batch instead of once per source. Sources that define
# the same file-local names as others of their target are batched apart or compiled alone
# (cmake/UnityGroups.cmake).
#
# The batches are our own files, not CMake's unity build: a batch includes its sources by
# their paths relative to the batch, so it reads the same in every clone of the tree (its
# build folders in the tree), and the compiler cache, whose paths are relative to the tree
# (scripts/steps.sh), serves a second clone what the first compiled.
option(PLOT_UNITY_BUILD "Compile the sources of each target in batches" ON)
# Batches of 32: under the sanitizers at -O0 most of a unit's time is code generation, and the
# inline and template functions a batch's sources share (the containers', the test framework's,
# the fixtures') are generated and their headers parsed once a batch. One batch of 32 tests cost
# about a quarter less CPU than the two batches of 16 it joins; the module's sources in batches
# of 32, an eighth less (two of its libraries, 145 CPU s against 127 at the same load). Such a
# batch peaks near 1.6 GB of compiler memory.
set(PLOT_UNITY_BATCH 32 CACHE STRING "Sources per unit of the batched build (0: one unit)")
set(PLOT_UNITY_TEST_BATCH 32 CACHE STRING "Sources per unit of a test program (0: one unit)")

# Writes the batch GROUP of TARGET, which includes SOURCES (absolute paths) in their order,
# and returns its path in OUT. The file is rewritten only when its text changes, so a new
# configure recompiles nothing.
function(plot_unity_batch_file target group out)
  set(_file ${PROJECT_BINARY_DIR}/unity/${target}/${group}.cpp)
  cmake_path(GET _file PARENT_PATH _at)
  set(_text "// Sources of ${target} compiled as one unit (cmake/PlotBuild.cmake).\n")
  foreach(_src ${ARGN})
    file(RELATIVE_PATH _rel ${_at} ${_src})
    string(APPEND _text "#include \"${_rel}\"\n")
  endforeach()
  set(_old "")
  if(EXISTS ${_file})
    file(READ ${_file} _old)
  endif()
  if(NOT _old STREQUAL _text)
    file(WRITE ${_file} "${_text}")
  endif()
  set(${out} ${_file} PARENT_SCOPE)
endfunction()

# Puts the sources of every target into batches of PLOT_UNITY_BATCH (PLOT_UNITY_TEST_BATCH for
# a test program): the sources of PLOT_UNITY_APART_<n> in batches of their own, those of
# PLOT_UNITY_ALONE in none, the others together. Runs once all folders are read.
function(plot_unity_groups)
  include(${PROJECT_SOURCE_DIR}/cmake/UnityGroups.cmake)
  set(_layers)
  foreach(_layer RANGE 1 9)
    if(DEFINED PLOT_UNITY_APART_${_layer})
      list(APPEND _layers APART_${_layer})
    endif()
  endforeach()
  foreach(_layer ${_layers} ALONE)
    set(_files_${_layer})
    foreach(_pattern ${PLOT_UNITY_${_layer}})
      file(GLOB _found ${PROJECT_SOURCE_DIR}/${_pattern})
      list(APPEND _files_${_layer} ${_found})
    endforeach()
  endforeach()
  set(_todo ${PROJECT_SOURCE_DIR})
  while(_todo)
    list(POP_FRONT _todo _dir)
    get_property(_subdirs DIRECTORY ${_dir} PROPERTY SUBDIRECTORIES)
    list(APPEND _todo ${_subdirs})
    get_property(_targets DIRECTORY ${_dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(_t ${_targets})
      get_target_property(_type ${_t} TYPE)
      get_target_property(_imported ${_t} IMPORTED)
      if(_imported OR _type STREQUAL "INTERFACE_LIBRARY" OR _type STREQUAL "UTILITY")
        continue()
      endif()
      get_target_property(_srcs ${_t} SOURCES)
      set(_size_of_batch ${PLOT_UNITY_BATCH})
      if(_t MATCHES "^test_" AND _type STREQUAL "EXECUTABLE")
        set(_size_of_batch ${PLOT_UNITY_TEST_BATCH})
      endif()
      set(_groups)
      foreach(_layer MAIN ${_layers})
        set(_count_${_layer} 0)
      endforeach()
      foreach(_src ${_srcs})
        cmake_path(ABSOLUTE_PATH _src BASE_DIRECTORY ${_dir} OUTPUT_VARIABLE _abs)
        if(NOT _abs MATCHES "\\.cpp$" OR _abs IN_LIST _files_ALONE)
          continue()
        endif()
        set(_in MAIN)
        foreach(_layer ${_layers})
          if(_abs IN_LIST _files_${_layer})
            set(_in ${_layer})
          endif()
        endforeach()
        set(_batch 0)
        if(_size_of_batch GREATER 0)
          math(EXPR _batch "${_count_${_in}} / ${_size_of_batch}")
        endif()
        math(EXPR _count_${_in} "${_count_${_in}} + 1")
        set(_group "${_in}_${_batch}")
        if(NOT _group IN_LIST _groups)
          list(APPEND _groups ${_group})
          set(_members_${_group})
        endif()
        list(APPEND _members_${_group} ${_abs})
      endforeach()
      foreach(_group ${_groups})
        # A batch of one source would only rename it.
        list(LENGTH _members_${_group} _size)
        if(_size LESS 2)
          continue()
        endif()
        plot_unity_batch_file(${_t} ${_group} _file ${_members_${_group}})
        target_sources(${_t} PRIVATE ${_file})
        set_source_files_properties(${_members_${_group}} DIRECTORY ${_dir} PROPERTIES
                                    HEADER_FILE_ONLY ON)
      endforeach()
    endforeach()
  endwhile()
endfunction()
if(PLOT_UNITY_BUILD)
  cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL plot_unity_groups)
endif()

# Debug information and __FILE__ name the files relative to the build folder, which reaches
# the tree through its link src/ when scripts/steps.sh configures it: an object compiled in one
# build folder is then the same in any other, and the compiler cache serves it (ccache hashes
# the build folder of a -g build as this option maps it).
add_compile_options(-ffile-prefix-map=${CMAKE_BINARY_DIR}=.)

# lld links the large programs of the sanitizer build with debug information in a fraction
# of the default linker's time; where it is missing, the default linker does the same work.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld PLOT_HAS_LLD)
if(PLOT_HAS_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# UndefinedBehaviorSanitizer leaves out its null and alignment checks. GCC emits them as one
# check at every pointer use, kept while either is on; it made three quarters of the sanitized
# module's data and relocations and a third of its code, which every process that loads the
# module relocates at start-up. AddressSanitizer still stops a null dereference with its stack,
# and the x86 machines we build for load unaligned values as they are.
if(PLOT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize=alignment,null
                      -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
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
  # In the order of their file names, whatever subfolder holds them: the batched build then
  # groups a suite's sources alike wherever a move puts them.
  set(_keyed)
  foreach(_src ${_srcs})
    cmake_path(GET _src FILENAME _name)
    list(APPEND _keyed "${_name}|${_src}")
  endforeach()
  list(SORT _keyed)
  list(TRANSFORM _keyed REPLACE "^[^|]*\\|" "")
  set(_srcs ${_keyed})
  set(_exe test_${folder})
  add_executable(${_exe} ${_srcs})
  # Sources in a subsystem's subfolder include the suite's shared fixtures by their names.
  target_include_directories(${_exe} PRIVATE ${_dir})
  target_link_libraries(${_exe} PRIVATE ${A_DEPS} test_support test_main GTest::gtest
                        GTest::gmock)
  plot_target_options(${_exe})
  # A unit of the batched build includes the test sources, and GCC then takes a fixture of an
  # anonymous namespace, the base of its tests' classes, for a type that a header gives out.
  if(PLOT_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${_exe} PRIVATE -Wno-subobject-linkage)
  endif()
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
        "${PLOT_TEST_ENV};XDG_CONFIG_HOME=${_config}/shard${_shard};PLOT_TEST_TOTAL_SHARDS=${PLOT_TEST_SHARDS};PLOT_TEST_SHARD_INDEX=${_index}")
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
