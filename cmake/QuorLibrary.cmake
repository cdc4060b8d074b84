include(GNUInstallDirs)

# Makes the library Quor::<name> from the sources and headers below src/<folder>. The headers in a folder named
# Private are not installed.
#
#   quor_add_library(<name> <folder> [PUBLIC <libraries>...] [PRIVATE <libraries>...])
function(quor_add_library name folder)
    cmake_parse_arguments(PARSE_ARGV 2 ARG "" "" "PUBLIC;PRIVATE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${folder}/*.h)
    list(FILTER headers EXCLUDE REGEX "/Private/[^/]*$")

    set(target Quor${name})
    add_library(${target} STATIC ${sources})
    add_library(Quor::${name} ALIAS ${target})
    set_target_properties(${target} PROPERTIES EXPORT_NAME ${name} POSITION_INDEPENDENT_CODE ON)
    target_sources(${target} PUBLIC FILE_SET HEADERS BASE_DIRS ${PROJECT_SOURCE_DIR}/src FILES ${headers})
    target_compile_features(${target} PUBLIC cxx_std_20)
    # No fused multiply-add, so that 32-bit float steps give the same result on Arm as everywhere else.
    target_compile_options(${target} PRIVATE -ffp-contract=off)
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    set_property(GLOBAL APPEND PROPERTY QUOR_LIBRARIES ${target})

    install(TARGETS ${target} EXPORT QuorTargets FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/quor)
endfunction()
