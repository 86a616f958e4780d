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
function(tralvin_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/gtest_qt_main.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest Qt6::Widgets)
  target_compile_definitions(${name} PRIVATE
    TRALVIN_TEST_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()

include(GoogleTest)
