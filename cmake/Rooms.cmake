# The library headers that nearly every room reads, compiled once for all of them. Only the standard library, fmt
# and glm are here, never a room, so the rule below still holds. ccache needs the timestamp left out to reuse them.
set(ROOM_HEADERS
    <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <string> <string_view>
    <unordered_map> <vector> <fmt/core.h> <glm/mat4x4.hpp> <glm/ext/quaternion_float.hpp>)
set(PCH_OPTIONS "SHELL:-Xclang -fno-pch-timestamp")

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/rooms/room_headers.cpp CONTENT "")
add_library(room_headers STATIC ${CMAKE_BINARY_DIR}/rooms/room_headers.cpp)
target_link_libraries(room_headers PRIVATE fmt::fmt nlohmann_json::nlohmann_json)
target_precompile_headers(room_headers PRIVATE ${ROOM_HEADERS})
target_compile_options(room_headers PRIVATE ${PCH_OPTIONS})

# add_room(<folder under src/> [USES <rooms below it>...] [PRIVATE <libraries>...])
#
# Makes the library of one room, named after its folder ("game/combat" gives game_combat). A room's include path
# holds a link to its own folder and nothing else of src/, so including a room that it does not use fails to compile.
function(add_room folder)
    cmake_parse_arguments(ROOM "" "" "USES;PRIVATE" ${ARGN})
    string(REPLACE "/" "_" name ${folder})
    set(source ${CMAKE_SOURCE_DIR}/src/${folder})
    set(door ${CMAKE_BINARY_DIR}/rooms/${name})

    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${door}/${parent})
    file(CREATE_LINK ${source} ${door}/${folder} SYMBOLIC)

    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${source}/*.cpp)
    add_library(${name} STATIC ${files})
    target_include_directories(${name} PUBLIC ${door})
    target_link_libraries(${name} PUBLIC ${ROOM_USES} PRIVATE ${ROOM_PRIVATE})
    # The flags of a private library (SDL_mixer's feature macros) or of the fuzzer's instrumentation may not match
    # the shared headers.
    if(ROOM_PRIVATE OR THORNVEIL_FUZZ)
        target_precompile_headers(${name} PRIVATE ${ROOM_HEADERS})
        target_compile_options(${name} PRIVATE ${PCH_OPTIONS})
    else()
        target_precompile_headers(${name} REUSE_FROM room_headers)
    endif()
endfunction()
