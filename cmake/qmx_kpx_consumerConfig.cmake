# Read by find_package(qmx_kpx_consumer). A host links qmx::qmx_kpx_consumer, which brings cJSON with it; a
# reader of drawing packages links qmx::rhz, which brings zlib and cJSON.

include(CMakeFindDependencyMacro)
find_dependency(Threads)
find_dependency(ZLIB)
find_dependency(PkgConfig)
pkg_check_modules(cJSON REQUIRED IMPORTED_TARGET libcjson)

include(${CMAKE_CURRENT_LIST_DIR}/Targets.cmake)
