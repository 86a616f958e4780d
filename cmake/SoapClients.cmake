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
# Built as every generated library is (cmake/GeneratedUnits.cmake): at -O0, in unity batches.
function(tralvin_add_soap_units target)
  tralvin_add_generated_units(${target} GENERATOR "${TRALVIN_SOAPGEN}" SUFFIX soapunit RUNTIME platform_soap
                              COMMENT "SOAP client unit" DESCRIPTIONS ${ARGN})
endfunction()
