# Configures and builds the layer probe project for one case (cmake -P, with PROBE_SOURCE, PROBE_BINARY,
# PROBE_CASE, KORVEL_TARGETS, GENERATOR and CXX set), printing what CMake and the compiler said; fails
# when either step fails.
file(REMOVE_RECURSE "${PROBE_BINARY}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${PROBE_SOURCE}" -B "${PROBE_BINARY}" -G "${GENERATOR}"
          "-DCMAKE_CXX_COMPILER=${CXX}" "-DKORVEL_TARGETS=${KORVEL_TARGETS}" "-DPROBE_CASE=${PROBE_CASE}"
  RESULT_VARIABLE configured OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "probe ${PROBE_CASE}: the configure failed")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${PROBE_BINARY}"
  RESULT_VARIABLE built OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT built EQUAL 0)
  message(FATAL_ERROR "probe ${PROBE_CASE}: the build failed")
endif()
message("probe ${PROBE_CASE}: configured and built")
