# TRALVIN_SANITIZE=ON builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# (leaks included), for checking ownership: configure a separate build folder with it,
#   cmake -S . -B build-asan -G Ninja -DTRALVIN_SANITIZE=ON
# and run the tests there as usual.
option(TRALVIN_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(TRALVIN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
