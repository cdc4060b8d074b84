include(CMakePackageConfigHelpers)

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/Quor)
configure_file(cmake/QuorConfig.cmake.in QuorConfig.cmake @ONLY)
write_basic_package_version_file(QuorConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(EXPORT QuorTargets NAMESPACE Quor:: DESTINATION ${package_folder})
install(FILES ${PROJECT_BINARY_DIR}/QuorConfig.cmake ${PROJECT_BINARY_DIR}/QuorConfigVersion.cmake
              cmake/QuorDependencies.cmake
        DESTINATION ${package_folder})
