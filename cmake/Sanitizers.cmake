# Instrumented builds, each into a folder of its own (scripts/test-sanitized.sh, scripts/fuzz.sh).
#
# TRALVIN_SANITIZE: AddressSanitizer and UndefinedBehaviorSanitizer on every target, the
# generators and tests included. An undefined-behaviour finding aborts like a memory error,
# so a test that meets one fails instead of printing a line nobody reads.
#
# TRALVIN_FUZZ: the same sanitizers with libFuzzer's coverage instrumentation (clang only),
# and the fuzz targets under fuzz/ are built.
option(TRALVIN_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(TRALVIN_FUZZ "Build the libFuzzer targets (clang), with the sanitizers" OFF)

if(TRALVIN_SANITIZE OR TRALVIN_FUZZ)
  set(TRALVIN_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_compile_options(${TRALVIN_SANITIZER_FLAGS})
  add_link_options(${TRALVIN_SANITIZER_FLAGS})
endif()

if(TRALVIN_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TRALVIN_FUZZ needs clang (CMAKE_CXX_COMPILER=clang++-14)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
