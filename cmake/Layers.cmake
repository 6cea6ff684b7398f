# propwash_layer_include_root(NAME): makes ${CMAKE_BINARY_DIR}/include/NAME/NAME a link to the
# source folder NAME, and records the folder in PROPWASH_INCLUDE_<NAME> for target_include_directories.
function(propwash_layer_include_root name)
    set(root "${CMAKE_BINARY_DIR}/include/${name}")
    file(MAKE_DIRECTORY "${root}")
    if(NOT EXISTS "${root}/${name}")
        file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${name}" "${root}/${name}" SYMBOLIC)
    endif()
    set(PROPWASH_INCLUDE_${name} "${root}" PARENT_SCOPE)
endfunction()
