# Runs `plothost check` (with ARGS, e.g. --round-trip) over one scenario (HOST, OUT, SCENARIO)
# from an empty registry: the registry the host keeps in its output folder outlives the run, and
# a check must read back only what its scenario wrote, however often it runs. The files seeded
# into the folder stay.
file(REMOVE_RECURSE "${OUT}/registry")
execute_process(COMMAND "${HOST}" check ${ARGS} --out "${OUT}" "${SCENARIO}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "plothost check ${SCENARIO}: exit ${rc}")
endif()
