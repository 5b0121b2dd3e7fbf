# Everything comes from the system; scripts/setup names the Debian packages.

find_package(Boost 1.74 REQUIRED COMPONENTS filesystem system)
find_package(Eigen3 3.4 REQUIRED NO_MODULE)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(cJSON REQUIRED IMPORTED_TARGET libcjson)

if(KPX_BUILD_TESTS OR KPX_BUILD_BENCHMARKS OR KPX_BUILD_FUZZERS)
    find_package(GTest REQUIRED)
    pkg_check_modules(tinygltf REQUIRED IMPORTED_TARGET tinygltf)
endif()
