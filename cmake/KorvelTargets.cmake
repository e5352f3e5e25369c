# korvel_library(NAME DIRS folder...) declares one static library that owns the listed source folders
# (e.g. DIRS engine, or DIRS engine/objects engine/scenes); areas add their sources with
# target_sources(NAME PRIVATE ...) from their own CMakeLists.txt. All folders of a library lie in one
# layer, the first part of their paths, which must be one of KORVEL_LAYERS.
#
# The library's include root is a folder of the build tree holding links to its own folders only, so
# that "#include "layer/area/X.h"" resolves for the library itself and for whoever links it, and for
# nobody else: a file cannot include a header of a library it does not link.
function(korvel_library name)
  cmake_parse_arguments(KL "" "" "DIRS" ${ARGN})
  if(NOT KL_DIRS)
    message(FATAL_ERROR "korvel_library(${name}) needs DIRS: the source folders the library owns")
  endif()
  set(root "${CMAKE_BINARY_DIR}/include-roots/${name}")
  file(REMOVE_RECURSE "${root}")
  set(layer "")
  foreach(dir IN LISTS KL_DIRS)
    if(NOT IS_DIRECTORY "${CMAKE_SOURCE_DIR}/${dir}" OR dir MATCHES "(^|/)\\.\\.?(/|$)")
      message(FATAL_ERROR "korvel_library(${name}): '${dir}' is not a folder of the source tree")
    endif()
    string(REGEX REPLACE "/.*" "" top "${dir}")
    if(NOT top IN_LIST KORVEL_LAYERS)
      message(FATAL_ERROR "korvel_library(${name}): '${top}' is not a layer of KORVEL_LAYERS (${KORVEL_LAYERS})")
    endif()
    if(layer AND NOT layer STREQUAL top)
      message(FATAL_ERROR "korvel_library(${name}): its folders span the layers ${layer} and ${top}")
    endif()
    set(layer "${top}")
    get_property(owner GLOBAL PROPERTY KORVEL_OWNER_OF_${dir})
    if(owner)
      message(FATAL_ERROR "korvel_library(${name}): '${dir}' already belongs to ${owner}")
    endif()
    set_property(GLOBAL PROPERTY KORVEL_OWNER_OF_${dir} ${name})
    cmake_path(GET dir PARENT_PATH parent)
    file(MAKE_DIRECTORY "${root}/${parent}")
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${dir}" "${root}/${dir}" SYMBOLIC)
  endforeach()
  add_library(${name} STATIC)
  target_include_directories(${name} PUBLIC "${root}")
  set_target_properties(${name} PROPERTIES KORVEL_LAYER ${layer} KORVEL_DIRS "${KL_DIRS}")
  set_property(GLOBAL APPEND PROPERTY KORVEL_LIBRARIES ${name})
endfunction()

# korvel_check_layers() fails the configure when a library links one of a later layer than its own
# (KORVEL_LAYERS is the order, bottom up), or compiles a source outside the folders it owns. Called once
# every library is declared and linked.
function(korvel_check_layers)
  get_property(libraries GLOBAL PROPERTY KORVEL_LIBRARIES)
  set(problems "")
  foreach(name IN LISTS libraries)
    get_target_property(layer ${name} KORVEL_LAYER)
    list(FIND KORVEL_LAYERS ${layer} rank)
    get_target_property(direct ${name} LINK_LIBRARIES)
    get_target_property(interface ${name} INTERFACE_LINK_LIBRARIES)
    foreach(used IN LISTS direct interface)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" used "${used}")
      if(NOT TARGET "${used}")
        continue()
      endif()
      get_target_property(used_layer ${used} KORVEL_LAYER)
      if(NOT used_layer)
        continue()
      endif()
      list(FIND KORVEL_LAYERS ${used_layer} used_rank)
      if(used_rank GREATER rank)
        string(APPEND problems "\n  ${name} (layer ${layer}) links ${used} of the later layer ${used_layer}")
      endif()
    endforeach()
    get_target_property(dirs ${name} KORVEL_DIRS)
    get_target_property(sources ${name} SOURCES)
    get_target_property(home ${name} SOURCE_DIR)
    foreach(source IN LISTS sources)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${home}" NORMALIZE OUTPUT_VARIABLE path)
      cmake_path(RELATIVE_PATH path BASE_DIRECTORY "${CMAKE_SOURCE_DIR}")
      set(owned FALSE)
      foreach(dir IN LISTS dirs)
        string(FIND "${path}" "${dir}/" at)
        if(at EQUAL 0)
          set(owned TRUE)
        endif()
      endforeach()
      if(NOT owned)
        string(APPEND problems "\n  ${name} compiles ${path}, outside its folders (${dirs})")
      endif()
    endforeach()
  endforeach()
  if(problems)
    message(FATAL_ERROR "Each layer may use only those before it in KORVEL_LAYERS (${KORVEL_LAYERS}):${problems}")
  endif()
endfunction()

# korvel_test(NAME LABEL label SOURCES ... LIBS ...) builds one GoogleTest executable and registers
# its cases with CTest under the label. It sees the include roots of the libraries it links, and tests/
# with the shared test support. Its main (tests/support/WorldPerTest.cpp) gives every
# test a fresh World. PLATFORM_FREE leaves out the stored-settings test support, which brings SQLite.
function(korvel_test name)
  cmake_parse_arguments(KT "PLATFORM_FREE" "LABEL" "SOURCES;LIBS" ${ARGN})
  if(NOT KT_LABEL)
    set(KT_LABEL unit)
  endif()
  add_executable(${name} ${KT_SOURCES})
  target_link_libraries(${name} PRIVATE ${KT_LIBS} korvel_test_support korvel_test_main GTest::gtest GTest::gmock)
  if(NOT KT_PLATFORM_FREE)
    target_link_libraries(${name} PRIVATE korvel_test_settings)
  endif()
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  gtest_discover_tests(${name}
    PROPERTIES LABELS ${KT_LABEL}
               ENVIRONMENT "KORVEL_ASSETS_DIR=${KORVEL_ASSETS_DIR};SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy"
    DISCOVERY_TIMEOUT 60)
endfunction()

# korvel_bench(NAME SOURCES ... LIBS ...) builds one Google Benchmark executable; like a test, it sees
# only the include roots of the libraries it links. Its main (bench/WorldMain.cpp) runs it in one World.
function(korvel_bench name)
  cmake_parse_arguments(KB "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${KB_SOURCES})
  target_link_libraries(${name} PRIVATE ${KB_LIBS} korvel_bench_main benchmark::benchmark)
endfunction()
