# Header-only libraries of the host (Debian's packages) for the WebAssembly
# build. Only their own folders are copied into the build tree: putting the
# host's /usr/include on the include path would mix its C library with the
# one of the WebAssembly toolchain.
set(APROX_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(COPY /usr/include/nlohmann /usr/include/fast_float DESTINATION ${APROX_HOST_HEADERS})
file(GLOB aprox_dragonbox /usr/include/dragonbox-*/dragonbox)
file(COPY ${aprox_dragonbox} DESTINATION ${APROX_HOST_HEADERS})

# Boost is large: a link to its folder, not a copy.
file(CREATE_LINK /usr/include/boost ${APROX_HOST_HEADERS}/boost SYMBOLIC)

add_library(Boost::headers INTERFACE IMPORTED)
target_include_directories(Boost::headers SYSTEM INTERFACE ${APROX_HOST_HEADERS})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${APROX_HOST_HEADERS})
add_library(dragonbox::dragonbox INTERFACE IMPORTED)
target_include_directories(dragonbox::dragonbox SYSTEM INTERFACE ${APROX_HOST_HEADERS})
set(APROX_FAST_FLOAT_INCLUDE ${APROX_HOST_HEADERS} CACHE PATH "fast_float's headers")
