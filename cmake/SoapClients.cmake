# SOAP client units: one unit file (.soapunit) per client, drawing its types from the rows of
# the type files (.soaptypes) it names, turned into <unit>.h/.cpp below the build tree by
# tools/soapgen at build time. Headers are included by their path, as
# "services/registers/shared/uProxyCommon.h". Format: docs/soap.md.

set(TRALVIN_SOAPGEN "${CMAKE_CURRENT_LIST_DIR}/../tools/soapgen/soapgen.py")

# tralvin_add_soap_units(TARGET unit.soapunit...)
# Adds the generated sources of each unit to TARGET (a library that holds such units only)
# and links the runtime. A unit that "uses" a shared unit must be in a library that links
# the shared unit's library.
#
# As with the XML bindings, the generated code is constant tables and one-line accessors:
# built at -O0, without moc, in unity batches, so that the Qt headers are parsed once.
function(tralvin_add_soap_units target)
  get_target_property(prepared ${target} TRALVIN_SOAP_UNITS)
  if(NOT prepared)
    set_target_properties(${target} PROPERTIES TRALVIN_SOAP_UNITS ON)
    target_compile_options(${target} PRIVATE -O0)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8 AUTOMOC OFF)
  endif()
  foreach(desc IN LISTS ARGN)
    get_filename_component(abs "${desc}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${abs}")
    string(REGEX REPLACE "\\.soapunit$" "" base "${rel}")
    get_filename_component(unit "${base}" NAME)
    set(out_h "${PROJECT_BINARY_DIR}/${base}.h")
    set(out_cpp "${PROJECT_BINARY_DIR}/${base}.cpp")
    set(dep "${PROJECT_BINARY_DIR}/${base}.d")
    add_custom_command(
      OUTPUT "${out_h}" "${out_cpp}"
      COMMAND Python3::Interpreter "${TRALVIN_SOAPGEN}"
              --source-root "${PROJECT_SOURCE_DIR}" --output-root "${PROJECT_BINARY_DIR}"
              --depfile "${dep}" "${rel}"
      DEPENDS "${abs}" "${TRALVIN_SOAPGEN}"
      DEPFILE "${dep}"
      COMMENT "Generating SOAP client unit ${unit}"
      VERBATIM)
    target_sources(${target} PRIVATE "${out_h}" "${out_cpp}")
  endforeach()
  target_link_libraries(${target} PUBLIC platform_soap)
endfunction()
