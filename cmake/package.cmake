# `cpack -G DEB` in the build folder: astrolume_<version>_<arch>.deb from what
# cmake/install.cmake installs (so include that first).
set(CPACK_PACKAGE_NAME astrolume)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Astrolume developers")
set(CPACK_PACKAGE_CONTACT ${ASTROLUME_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "catalogue of astronomical objects on an observatory console")
set(CPACK_PACKAGE_HOMEPAGE_URL ${ASTROLUME_HOMEPAGE})
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/COPYING)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
# The executable is shipped stripped; its debug information goes to a package of its
# own, astrolume-dbgsym (a .ddeb), as /usr/lib/debug/.build-id/<xx>/<rest>.debug, where
# debuggers and crash reporters look it up by the executable's build id. CPack splits
# and strips the files itself, so it must be given them unstripped.
set(CPACK_STRIP_FILES OFF)
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/cpack-fix-debug-sums.cmake)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ASTROLUME_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ASTROLUME_HOMEPAGE})
# The long description; CPack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Astrolume is a catalogue of astronomical objects styled as an observatory
console: 505 records in nine sections (planets, galaxies, black holes, moons,
stars, spacecraft, asteroids and comets, clusters, other phenomena), each with
its article, measured parameters and picture. It keeps saved and recently
viewed records, searches as you type and works offline; an optional view
reads the astronomy picture of the day and spaceflight news.")
# The libraries come from the executable's links; the loading video (H.264 and AAC
# in MP4) plays through GStreamer plugins, which nothing links against.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "gstreamer1.0-libav, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# The same commit gives the same package: its time stamps are the commit's date.
find_package(Git QUIET)
if(GIT_FOUND)
  configure_file(cmake/cpack-source-date.cmake.in ${CMAKE_BINARY_DIR}/cpack-source-date.cmake @ONLY)
  set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/cpack-source-date.cmake)
endif()

include(CPack)
