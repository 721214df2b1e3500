# Configures (and with BUILD, builds) a fixture project and succeeds only when
# that fails with the expected message.
#   cmake -DFIXTURE=<folder> -DWORK=<folder> -DEXPECT=<text> [-DBUILD=ON] -P check.cmake
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${FIXTURE} -B ${WORK} -DVANTORA_CMAKE_DIR=${CMAKE_DIR}
                RESULT_VARIABLE configured OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(result ${configured})
if(configured EQUAL 0 AND BUILD)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
endif()
file(REMOVE_RECURSE ${WORK})
if(result EQUAL 0)
    message(FATAL_ERROR "The layer rule was not enforced: ${FIXTURE} configured and built.")
endif()
# Messages are folded over lines: compare with every run of blanks as one.
string(REGEX REPLACE "[ \t\r\n]+" " " said "${out}${err}")
string(FIND "${said}" "${EXPECT}" found)
if(found EQUAL -1)
    message(FATAL_ERROR "${FIXTURE} failed, but not for the layer rule:\n${out}${err}")
endif()
message(STATUS "Refused as expected: ${EXPECT}")
