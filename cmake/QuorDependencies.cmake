# Read by our own build and, once installed, by find_package(Quor).
find_package(Boost 1.81 REQUIRED CONFIG COMPONENTS json)
find_package(CURL 7.87 REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(fmt 9 REQUIRED)
find_package(glm REQUIRED)
