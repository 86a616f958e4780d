# Project-wide CMake helpers.

# Adds DIR when it has a CMakeLists.txt; otherwise looks one level deeper, recursively,
# so a new library or test folder is picked up by creating its CMakeLists.txt.
function(tralvin_add_tree dir)
  set(abs "${CMAKE_CURRENT_SOURCE_DIR}/${dir}")
  if(NOT IS_DIRECTORY "${abs}")
    return()
  endif()
  if(EXISTS "${abs}/CMakeLists.txt")
    add_subdirectory(${dir})
    return()
  endif()
  tralvin_add_subtrees(${dir})
endfunction()

# tralvin_add_subtrees([DIR]): tralvin_add_tree for every folder in DIR (by default the current
# source folder), so a folder with a CMakeLists.txt of its own still picks up the ones below it.
function(tralvin_add_subtrees)
  set(abs "${CMAKE_CURRENT_SOURCE_DIR}")
  if(ARGC GREATER 0)
    set(abs "${abs}/${ARGV0}")
  endif()
  file(GLOB children RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${abs}/*")
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/${child}")
      tralvin_add_tree(${child})
    endif()
  endforeach()
endfunction()

# tralvin_add_gtest(NAME SOURCES file... LIBS lib...)
# One GoogleTest executable with a QApplication on the offscreen platform,
# registered with CTest test by test.
# A shared helper listed as tests/support/<Unit>.cpp is linked as the library
# tests_support_<Unit> (tests/support/CMakeLists.txt) when there is one, so it is compiled once
# for all test executables; a helper without such a library is compiled into the executable.
function(tralvin_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  set(sources)
  set(support)
  foreach(src IN LISTS ARG_SOURCES)
    get_filename_component(dir "${src}" DIRECTORY)
    get_filename_component(unit "${src}" NAME_WE)
    if(dir STREQUAL "${PROJECT_SOURCE_DIR}/tests/support" AND src MATCHES "\\.cpp$")
      list(APPEND sources "$<$<NOT:$<TARGET_EXISTS:tests_support_${unit}>>:${src}>")
      list(APPEND support "$<TARGET_NAME_IF_EXISTS:tests_support_${unit}>")
    else()
      list(APPEND sources "${src}")
    endif()
  endforeach()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${support} ${ARG_LIBS} tests_support_main GTest::gtest Qt6::Widgets)
  target_compile_definitions(${name} PRIVATE
    TRALVIN_TEST_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()

include(GoogleTest)
