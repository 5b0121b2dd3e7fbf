# What `cmake --install` gives: the plug-in, the stand-ins that it runs against, the drawing package library
# for reading sheets, their headers, and a package for find_package(qmx_kpx_consumer). Its targets are
# qmx::NAME, there and in this build alike.

include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(stand_ins qmx_api qmx_extension_data qmx_source hbn_package folivant)
set(libraries qmx_kpx_consumer rhz ${stand_ins})

foreach(library IN LISTS libraries)
    add_library(qmx::${library} ALIAS ${library})
    target_compile_features(${library} INTERFACE cxx_std_20)
    set_target_properties(${library} PROPERTIES INSTALL_RPATH $ORIGIN)
endforeach()
# A project of examples/ that calls find_package(qmx_kpx_consumer) gets these targets when it is built here.
file(WRITE ${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/qmx_kpx_consumer-config.cmake "")

install(TARGETS qmx_kpx_consumer EXPORT qmx INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY include/ TYPE INCLUDE)

# Static, so the plug-in keeps its own hidden copy and a reader links this one.
install(TARGETS rhz EXPORT qmx FILE_SET HEADERS)
# It checks the texts that rhz writes; only its archive is needed, for linking.
install(TARGETS utf8 EXPORT qmx)

# Folder names such as host/ are too general to stand among a system's headers.
set(platform_headers ${CMAKE_INSTALL_INCLUDEDIR}/qmx_platform)
install(TARGETS ${stand_ins} EXPORT qmx INCLUDES DESTINATION ${platform_headers})
install(DIRECTORY platform/ DESTINATION ${platform_headers} FILES_MATCHING PATTERN *.h)

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/qmx_kpx_consumer)
set(version_file ${PROJECT_BINARY_DIR}/qmx_kpx_consumerConfigVersion.cmake)
write_basic_package_version_file(${version_file} COMPATIBILITY SameMajorVersion)
install(EXPORT qmx NAMESPACE qmx:: FILE Targets.cmake DESTINATION ${package_folder})
install(FILES cmake/qmx_kpx_consumerConfig.cmake ${version_file} DESTINATION ${package_folder})
