include(CMakePackageConfigHelpers)

set(package_folder ${CMAKE_INSTALL_LIBDIR}/cmake/Quor)
write_basic_package_version_file(QuorConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(EXPORT QuorTargets NAMESPACE Quor:: DESTINATION ${package_folder})
install(FILES cmake/QuorConfig.cmake cmake/QuorDependencies.cmake ${PROJECT_BINARY_DIR}/QuorConfigVersion.cmake
        DESTINATION ${package_folder})
