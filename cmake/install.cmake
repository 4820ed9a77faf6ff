# Installs the library, its headers, a CMake package and a pkg-config file.

include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(package_dir "${CMAKE_INSTALL_LIBDIR}/cmake/wayword")
install(TARGETS wayword EXPORT wayword FILE_SET HEADERS
        INCLUDES DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}")
install(EXPORT wayword NAMESPACE wayword:: FILE wayword-config.cmake DESTINATION "${package_dir}")
write_basic_package_version_file(wayword-config-version.cmake COMPATIBILITY SameMajorVersion)
install(FILES "${PROJECT_BINARY_DIR}/wayword-config-version.cmake" DESTINATION "${package_dir}")

# The paths are relative to the file itself, so that it holds under `cmake --install --prefix`.
file(RELATIVE_PATH headers_from_pc_file
     "${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig" "${CMAKE_INSTALL_FULL_INCLUDEDIR}")
configure_file("${CMAKE_CURRENT_LIST_DIR}/wayword.pc.in" wayword.pc @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/wayword.pc" DESTINATION "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
