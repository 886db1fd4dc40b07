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
endfunction()
