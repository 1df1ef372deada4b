# Run by cpack after it has built the packages. CMake's CPack (3.25) writes the debug
# package's md5sums with the build folder's absolute paths instead of paths in the
# package: dpkg would check the installed files against names that do not exist, and
# the package would differ with every build folder. Rebuilds the debug package with
# the md5sums of its own files, through dpkg-deb, which takes its time stamps from
# SOURCE_DATE_EPOCH like cpack.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "-dbgsym_[^/]*\\.ddeb$")
    continue()
  endif()
  set(tree ${package}.tree)
  file(REMOVE_RECURSE ${tree})
  execute_process(COMMAND dpkg-deb --raw-extract ${package} ${tree} COMMAND_ERROR_IS_FATAL ANY)
  file(STRINGS ${tree}/DEBIAN/md5sums lines)
  set(sums "")
  foreach(line IN LISTS lines)
    # "<md5>  <anything>/usr/lib/debug/…" → "<md5>  usr/lib/debug/…"
    string(REGEX REPLACE "^([0-9a-f]+)  .*/(usr/lib/debug/.*)$" "\\1  \\2" line "${line}")
    if(NOT line MATCHES "^[0-9a-f]+  usr/lib/debug/")
      message(FATAL_ERROR "unexpected line in the debug package's md5sums: ${line}")
    endif()
    string(APPEND sums "${line}\n")
  endforeach()
  file(WRITE ${tree}/DEBIAN/md5sums "${sums}")
  # gzip as cpack packs: xz compresses in as many threads as the machine has cores,
  # and its output depends on their number.
  execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip --build ${tree} ${package}
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${tree})
endforeach()
