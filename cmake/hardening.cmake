# The protections every build of the program carries, and what makes two builds of the
# same commit give the same bytes.
#
# The protections are the set Debian builds its packages with (dpkg-buildflags with
# hardening=+all). Where dpkg-buildflags is installed its flags are taken, and the fixed
# list below fills in what it leaves out: Debian 12's dpkg gives neither stack-clash nor
# control-flow protection, which its compiler does not turn on by itself. Elsewhere the
# fixed list alone applies, so a build outside Debian is protected the same way.
#
# The sanitizer and fuzz configurations turn this off (-DASTROLUME_HARDENING=OFF, and
# ASTROLUME_FUZZ): fortified string functions hide the accesses AddressSanitizer has to see.
option(ASTROLUME_HARDENING
       "Build as shipped: the compiler's and the linker's protections, debug information, no build paths" ON)

set(ASTROLUME_HARDENING_FALLBACK_COMPILE
    -fstack-protector-strong -fstack-clash-protection -fcf-protection -Wformat -Werror=format-security)
set(ASTROLUME_HARDENING_FALLBACK_LINK -Wl,-z,relro -Wl,-z,now)

# Only protections and warnings are taken from dpkg-buildflags: its -g, -O2 and
# -ffile-prefix-map are chosen by this build itself (the build type, the debug
# information below, the prefix map of the source folder rather than of the folder
# cmake happens to run in).
set(hardening_flag_pattern
    "^(-fstack-protector|-fstack-clash-protection|-fcf-protection|-Wformat|-Werror=format-security|-Wdate-time|-Wl,-z,)")

function(dpkg_hardening_flags kind out_var)
  set(${out_var} "" PARENT_SCOPE)
  find_program(DPKG_BUILDFLAGS dpkg-buildflags)
  if(NOT DPKG_BUILDFLAGS)
    return()
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${DPKG_BUILDFLAGS} --get ${kind}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    return()
  endif()
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(kept)
  foreach(flag IN LISTS flags)
    if(flag MATCHES "${hardening_flag_pattern}")
      list(APPEND kept ${flag})
    endif()
  endforeach()
  set(${out_var} ${kept} PARENT_SCOPE)
endfunction()

# A flag of the fixed list is added unless dpkg-buildflags already gave one of its kind
# (-fcf-protection=full for -fcf-protection, another -fstack-protector-… for ours), and
# only where the toolchain takes it: -fcf-protection exists for x86 alone.
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
function(fill_in_missing taken fallback check out_var)
  set(flags ${${taken}})
  foreach(flag IN LISTS ${fallback})
    if(flag MATCHES "^(-fstack-protector|-fcf-protection)")
      set(kind ${CMAKE_MATCH_1})
    else()
      set(kind ${flag})
    endif()
    set(present FALSE)
    foreach(existing IN LISTS flags)
      string(FIND "${existing}" "${kind}" at)
      if(at EQUAL 0)
        set(present TRUE)
      endif()
    endforeach()
    if(NOT present)
      string(MAKE_C_IDENTIFIER "ASTROLUME_TAKES${flag}" supported)
      # With the flags before it: -Werror=format-security is refused without -Wformat.
      list(JOIN flags " " CMAKE_REQUIRED_FLAGS)
      if(check STREQUAL "link")
        check_linker_flag(CXX "${flag}" ${supported})
      else()
        check_cxx_compiler_flag("${flag}" ${supported})
      endif()
      if(${supported})
        list(APPEND flags ${flag})
      else()
        message(WARNING "The toolchain does not take ${flag}; building without it")
      endif()
    endif()
  endforeach()
  set(${out_var} ${flags} PARENT_SCOPE)
endfunction()

if(ASTROLUME_HARDENING AND NOT ASTROLUME_FUZZ)
  dpkg_hardening_flags(CXXFLAGS dpkg_compile)
  dpkg_hardening_flags(CPPFLAGS dpkg_preprocess)
  dpkg_hardening_flags(LDFLAGS dpkg_link)
  list(APPEND dpkg_compile ${dpkg_preprocess})
  fill_in_missing(dpkg_compile ASTROLUME_HARDENING_FALLBACK_COMPILE compile ASTROLUME_HARDENING_COMPILE)
  fill_in_missing(dpkg_link ASTROLUME_HARDENING_FALLBACK_LINK link ASTROLUME_HARDENING_LINK)
  add_compile_options(${ASTROLUME_HARDENING_COMPILE})
  # Fortified functions only exist in optimised code; a compiler that fortifies by
  # default would warn of the second definition, hence the -U first.
  add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  add_link_options(${ASTROLUME_HARDENING_LINK})
  # PIE: position-independent objects, and -pie at link once the toolchain is known to take it.
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  include(CheckPIESupported)
  check_pie_supported(LANGUAGES C CXX)
  list(JOIN ASTROLUME_HARDENING_COMPILE " " shown_compile)
  list(JOIN ASTROLUME_HARDENING_LINK " " shown_link)
  message(STATUS "Hardening: ${shown_compile} -D_FORTIFY_SOURCE=2 -fPIE; linking ${shown_link} -pie")
endif()

# The sanitizer and fuzz builds keep their own debug information, and their reports
# name the files where they are; what follows is for every other build.
if(ASTROLUME_HARDENING AND NOT ASTROLUME_FUZZ)
  # Debug information in every build: the package strips it from the executable into a
  # debug package of its own, from which a user's crash report can be symbolised.
  add_compile_options(-g)


  # ---- the same bytes from the same source ----------------------------------------
  # Debug information names no folder of this machine, so that a build in another
  # checkout gives the same executable: the source folder is /usr/src/astrolume in it,
  # the build folder its build/ (a debugger finds the sources of another checkout with
  # gdb's `set substitute-path /usr/src/astrolume <checkout>`). Absolute, because
  # debuggers join relative names to the compile unit's folder. The build folder's map
  # comes last, so it is the one applied when the build folder lies inside the sources.
  set(ASTROLUME_SOURCE_PREFIX /usr/src/astrolume)
  add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}=${ASTROLUME_SOURCE_PREFIX}
                      -ffile-prefix-map=${CMAKE_BINARY_DIR}=${ASTROLUME_SOURCE_PREFIX}/build)
endif()
