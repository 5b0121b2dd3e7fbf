# One folder is one target: these functions build a target from all the sources below the calling folder.

# Adds every folder directly below `parent` that has a CMakeLists.txt.
function(kpx_add_subdirectories parent)
    file(GLOB lists CONFIGURE_DEPENDS ${parent}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# Headers are included with their folder, as "pdb/PropertyTable.h". ARGN goes to target_link_libraries.
function(kpx_add_folder_library name type)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR PARENT_PATH parent)
    add_library(${name} ${type} ${sources})
    target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${parent}>)
    target_link_libraries(${name} ${ARGN})
endfunction()

# A folder of src/: linked into the plug-in, and hidden from the host.
function(kpx_add_component name)
    kpx_add_folder_library(${name} STATIC ${ARGN})
    set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# A folder of platform/: shared, so that host and plug-in see one copy of each type.
function(kpx_add_stand_in name)
    kpx_add_folder_library(${name} SHARED ${ARGN})
    target_compile_options(${name} PRIVATE -fno-semantic-interposition)
endfunction()

# A folder of tests/: one program, of which CTest runs each test on its own. ARGN names what it links.
function(kpx_add_tests name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE test_main ${ARGN})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()
