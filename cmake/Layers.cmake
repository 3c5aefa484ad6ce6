# Layers see each other only through include folders made of links, under the build folder's layers/, so
# including a header of a layer that is not linked fails to compile.

# Makes the given folders or files of src/ includable by `target` and by whatever links it.
function(expose_headers target scope)
    set(root ${PROJECT_BINARY_DIR}/layers/${target})
    foreach(path ${ARGN})
        cmake_path(GET path PARENT_PATH parent)
        file(MAKE_DIRECTORY ${root}/${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${path} ${root}/${path} SYMBOLIC)
    endforeach()
    target_include_directories(${target} ${scope} ${root})
endfunction()

# add_layer(name FOLDERS <folders of src/> USES <lower layers> LIBRARIES <third-party targets>)
function(add_layer name)
    cmake_parse_arguments(LAYER "" "" "FOLDERS;USES;LIBRARIES" ${ARGN})
    list(TRANSFORM LAYER_FOLDERS APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    if(NOT sources)
        set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
        file(CONFIGURE OUTPUT ${sources} CONTENT "")
    endif()
    add_library(${name} STATIC ${sources})
    expose_headers(${name} PUBLIC ${LAYER_FOLDERS})
    target_link_libraries(${name} PUBLIC ${LAYER_USES} PRIVATE ${LAYER_LIBRARIES})
    precompile(${name} programs)
endfunction()
