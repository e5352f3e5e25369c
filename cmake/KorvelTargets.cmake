# korvel_library(NAME) declares one layer's static library; areas add their sources with
# target_sources(NAME PRIVATE ...) from their own CMakeLists.txt.
function(korvel_library name)
  add_library(${name} STATIC)
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()

# korvel_test(NAME LABEL label SOURCES ... LIBS ...) builds one GoogleTest executable and registers
# its cases with CTest under the label. Its main (tests/support/WorldPerTest.cpp) gives every test a
# fresh World.
function(korvel_test name)
  cmake_parse_arguments(KT "" "LABEL" "SOURCES;LIBS" ${ARGN})
  if(NOT KT_LABEL)
    set(KT_LABEL unit)
  endif()
  add_executable(${name} ${KT_SOURCES})
  target_link_libraries(${name} PRIVATE ${KT_LIBS} korvel_test_main GTest::gtest GTest::gmock)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  gtest_discover_tests(${name}
    PROPERTIES LABELS ${KT_LABEL}
               ENVIRONMENT "KORVEL_ASSETS_DIR=${KORVEL_ASSETS_DIR};SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy"
    DISCOVERY_TIMEOUT 60)
endfunction()

# korvel_bench(NAME SOURCES ... LIBS ...) builds one Google Benchmark executable; its main
# (bench/WorldMain.cpp) runs it in one World.
function(korvel_bench name)
  cmake_parse_arguments(KB "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${KB_SOURCES})
  target_link_libraries(${name} PRIVATE ${KB_LIBS} korvel_bench_main benchmark::benchmark)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
endfunction()
