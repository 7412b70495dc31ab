set(VELLORA_GENERATED_DIR "${PROJECT_BINARY_DIR}/generated")

# Compiles the .proto files below the current folder into `target`. Imports and includes start at src/.
function(vellora_add_protos target)
    file(GLOB_RECURSE protos CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/src" *.proto)
    foreach(proto IN LISTS protos)
        string(REGEX REPLACE "\\.proto$" ".pb" stem "${VELLORA_GENERATED_DIR}/${proto}")
        add_custom_command(
            OUTPUT "${stem}.cc" "${stem}.h"
            COMMAND "${PROTOC_PROGRAM}" --proto_path=. "--cpp_out=${VELLORA_GENERATED_DIR}" "${proto}"
            DEPENDS "${PROJECT_SOURCE_DIR}/src/${proto}"
            WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}/src"
            VERBATIM)
        target_sources(${target} PRIVATE "${stem}.cc" "${stem}.h")
        set_source_files_properties("${stem}.cc" PROPERTIES COMPILE_OPTIONS -w)
    endforeach()
    if(protos)
        file(MAKE_DIRECTORY "${VELLORA_GENERATED_DIR}")
        target_include_directories(${target} SYSTEM PUBLIC "${VELLORA_GENERATED_DIR}")
        target_link_libraries(${target} PRIVATE PkgConfig::protobuf)
    endif()
endfunction()

# Replaces the sources in the list `variable` with batches: files that each include a few sources of one folder.
# Most of a source's compile time goes into the headers it shares with its neighbours, so this is several times faster.
# The price is that the file-local names of a folder's sources must differ.
function(vellora_batch_sources variable)
    if(NOT VELLORA_BATCH_SOURCES)
        return()
    endif()
    set(batchFolder "${PROJECT_BINARY_DIR}/batches")
    file(RELATIVE_PATH toSources "${batchFolder}" "${PROJECT_SOURCE_DIR}")
    set(batches "")
    foreach(source IN LISTS ${variable})
        cmake_path(RELATIVE_PATH source BASE_DIRECTORY "${PROJECT_SOURCE_DIR}")
        cmake_path(GET source PARENT_PATH folder)
        string(MAKE_C_IDENTIFIER "${folder}" folder)
        math(EXPR number "(${count_${folder}} + 0) / 10")
        math(EXPR count_${folder} "${count_${folder}} + 1")
        list(APPEND batches "${folder}_${number}")
        string(APPEND text_${folder}_${number} "#include \"${toSources}${source}\"\n")
    endforeach()
    list(REMOVE_DUPLICATES batches)
    set(files "")
    foreach(batch IN LISTS batches)
        set(file "${batchFolder}/${batch}.cpp")
        file(CONFIGURE OUTPUT "${file}" CONTENT "${text_${batch}}" @ONLY)
        list(APPEND files "${file}")
    endforeach()
    set(${variable} ${files} PARENT_SCOPE)
endfunction()

# vellora_library(<name> [PUBLIC <library>...] [PRIVATE <library>...] [ALONE <source that joins no batch>...])
# The current folder as the library vellora::<name>, without its Main.cpp. Includes start at the folder's parent.
function(vellora_library name)
    cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE;ALONE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    list(TRANSFORM ARG_ALONE PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/")
    list(REMOVE_ITEM sources ${ARG_ALONE})
    vellora_batch_sources(sources)
    add_library(vellora_${name} STATIC ${sources} ${ARG_ALONE})
    add_library(vellora::${name} ALIAS vellora_${name})
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR PARENT_PATH includeRoot)
    target_include_directories(vellora_${name} PUBLIC "${includeRoot}")
    target_link_libraries(vellora_${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    vellora_add_protos(vellora_${name})
endfunction()

# vellora_program(<name> <library>...)
# The current folder's Main.cpp as the program bin/<name>.
function(vellora_program name)
    add_executable(${name} Main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# vellora_tests(<folder> <library>...)
# The sources below tests/<folder> as the program bin/test-<folder>, with each case known to CTest.
function(vellora_tests folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    if(NOT sources)
        return()
    endif()
    vellora_batch_sources(sources)
    add_executable(test-${folder} ${sources})
    target_link_libraries(test-${folder} PRIVATE vellora::support GTest::gmock_main ${ARGN})
    # Optimising a test's own code takes longer than running it.
    target_compile_options(test-${folder} PRIVATE -O0)
    gtest_discover_tests(test-${folder} TEST_PREFIX "${folder}/" DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES)
endfunction()
