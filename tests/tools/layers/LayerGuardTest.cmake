# Configures the small project of this folder twice with the layer guard: as it is (every
# link goes down or stays on its level: it must configure) and with links to higher areas
# (it must stop, naming each of them and the order of the areas).
# cmake -DGUARD_MODULE=... -DGENERATOR=... -DWORK_DIR=... -P LayerGuardTest.cmake
set(project "${CMAKE_CURRENT_LIST_DIR}/project")

function(configure name out_result out_output)
  file(REMOVE_RECURSE "${WORK_DIR}/${name}")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${project}" -B "${WORK_DIR}/${name}" -G "${GENERATOR}"
            "-DGUARD_MODULE=${GUARD_MODULE}" ${ARGN}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(${out_result} "${result}" PARENT_SCOPE)
  set(${out_output} "${output}" PARENT_SCOPE)
endfunction()

configure(down result output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "links that go down or stay on one level were refused:\n${output}")
endif()

configure(up result output -DLINK_UPWARDS=ON)
if(result EQUAL 0)
  message(FATAL_ERROR "links to higher areas were accepted:\n${output}")
endif()
string(REGEX REPLACE "\n *" " " flat "${output}")
foreach(expected
    "A library links a higher layer:"
    "platform_base (platform) links core_util (core)"
    "ds2012 (ds2012) links app (app)"
    "areas below it: platform < controls < core < years < ds2012, services < app.")
  string(FIND "${flat}" "${expected}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the refusal does not say \"${expected}\":\n${output}")
  endif()
endforeach()
string(REGEX MATCHALL "\\) links " links "${flat}")
list(LENGTH links count)
if(NOT count EQUAL 2)
  message(FATAL_ERROR "expected exactly the two upward links:\n${output}")
endif()
