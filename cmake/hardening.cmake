# SPDX-License-Identifier: GPL-3.0-or-later
#
# Hardened code for every optimised build (Release, RelWithDebInfo,
# MinSizeRel; so the Debian package too): fortified C library calls, the stack
# protector and stack-clash protection, control-flow protection, a
# position-independent executable, and full RELRO with immediate binding.
#
# The flags are the distribution's own, from dpkg-buildflags with every
# hardening feature on; where dpkg-buildflags is missing the same set is named
# here. Debug builds keep only what works without optimisation (fortification
# needs it), and the sanitizer build none of it: the sanitizers replace the
# C library calls fortification checks.
#
#   -DKEL_HARDENING=OFF   builds without them

option(KEL_HARDENING "Build with the distribution's hardening flags" ON)

# Position-independent code and a PIE link for every target, whatever the
# build type: the program is then mapped at a random address.
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

if(NOT KEL_HARDENING OR KEL_SANITIZE)
  return()
endif()

set(kel_hardening_cxx)
set(kel_hardening_link)
find_program(KEL_DPKG_BUILDFLAGS dpkg-buildflags)
mark_as_advanced(KEL_DPKG_BUILDFLAGS)
if(KEL_DPKG_BUILDFLAGS)
  foreach(var CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${KEL_DPKG_BUILDFLAGS} --get ${var}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "dpkg-buildflags --get ${var} failed")
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    foreach(f ${flags})
      # Optimisation and debug information are the build type's; the path
      # maps are for package builds of a source tree, not for this build.
      if(f MATCHES "^-(O|g)" OR f MATCHES "^-f(file|debug|macro)-prefix-map=")
        continue()
      endif()
      if(var STREQUAL "LDFLAGS")
        list(APPEND kel_hardening_link ${f})
      else()
        list(APPEND kel_hardening_cxx ${f})
      endif()
    endforeach()
  endforeach()
else()
  set(kel_hardening_cxx -D_FORTIFY_SOURCE=2 -fstack-protector-strong -Wformat -Werror=format-security)
  set(kel_hardening_link -Wl,-z,relro -Wl,-z,now)
endif()

# Newer dpkg releases name these too; the compiler here has them already.
include(CheckCXXCompilerFlag)
foreach(f -fstack-clash-protection -fcf-protection)
  if(NOT f IN_LIST kel_hardening_cxx)
    string(MAKE_C_IDENTIFIER "KEL_HAS${f}" have)
    check_cxx_compiler_flag(${f} ${have})
    if(${have})
      list(APPEND kel_hardening_cxx ${f})
    endif()
  endif()
endforeach()
list(REMOVE_DUPLICATES kel_hardening_cxx)
list(REMOVE_DUPLICATES kel_hardening_link)

# Fortification needs an optimising build; without it glibc only warns.
set(kel_fortify ${kel_hardening_cxx})
list(FILTER kel_fortify INCLUDE REGEX "^-D_FORTIFY_SOURCE")
list(FILTER kel_hardening_cxx EXCLUDE REGEX "^-D_FORTIFY_SOURCE")
add_compile_options(${kel_hardening_cxx})
foreach(f ${kel_fortify})
  add_compile_options($<$<NOT:$<CONFIG:Debug>>:${f}>)
endforeach()
add_link_options(${kel_hardening_link})
message(STATUS "Hardening: ${kel_hardening_cxx} ${kel_fortify} (not for Debug) ${kel_hardening_link}")
