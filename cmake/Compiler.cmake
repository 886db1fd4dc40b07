if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "Thornveil needs clang (use the presets): g++ 12 destroys temporaries in a co_await twice.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_ENABLE_EXPORTS ON) # Gives the log's stack traces their function names.

add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers -fno-omit-frame-pointer)
# SDL's flags bring -pthread to the rooms that use it; everywhere, it lets every room share the precompiled headers.
add_compile_options(-pthread)

option(THORNVEIL_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(THORNVEIL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
endif()
