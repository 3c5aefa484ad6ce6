# The `resources` target fills res/ beside the programs: layouts and sounds are copied here, and
# tools/ adds the pictures.

file(GLOB_RECURSE resource_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/res/*)
foreach(file ${resource_files})
    add_custom_command(
        OUTPUT ${PROJECT_BINARY_DIR}/${file}
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/${file} ${PROJECT_BINARY_DIR}/${file}
        DEPENDS ${PROJECT_SOURCE_DIR}/${file}
        COMMENT "Copying ${file}")
endforeach()
list(TRANSFORM resource_files PREPEND ${PROJECT_BINARY_DIR}/)
add_custom_target(resources ALL
    COMMAND ${CMAKE_COMMAND} -D ROOT=${PROJECT_BINARY_DIR} -P ${CMAKE_CURRENT_LIST_DIR}/IndexResources.cmake
    DEPENDS ${resource_files}
    COMMENT "Listing the resources")
