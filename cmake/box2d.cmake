# Box2D 2.4.1 as released in third_party/box2d, with the patches of third_party/box2d/patches applied in order to a
# copy in the build folder. A patch that does not apply exactly stops the configuration. BOX2D_LEFT_OUT names patches,
# by their numbers, to leave out, so as to measure what one of them is worth.

set(BOX2D_LEFT_OUT "" CACHE STRING "Numbers of the Box2D patches to leave out, such as 0006;0007")

set(box2d_release ${PROJECT_SOURCE_DIR}/third_party/box2d)
set(box2d_patched ${PROJECT_BINARY_DIR}/box2d)

file(GLOB box2d_patches CONFIGURE_DEPENDS ${box2d_release}/patches/*.patch)
list(SORT box2d_patches)
foreach(number IN LISTS BOX2D_LEFT_OUT)
  list(FILTER box2d_patches EXCLUDE REGEX "/${number}-[^/]*$")
endforeach()
file(GLOB_RECURSE box2d_released RELATIVE ${box2d_release} ${box2d_release}/include/* ${box2d_release}/src/*)
list(SORT box2d_released)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${box2d_patches})

# The copy is made again only when a source or a patch has changed, so that a new configuration rebuilds nothing.
set(box2d_stamp "")
foreach(file IN LISTS box2d_released box2d_patches)
  if(IS_ABSOLUTE ${file})
    file(SHA256 ${file} hash)
  else()
    file(SHA256 ${box2d_release}/${file} hash)
  endif()
  string(APPEND box2d_stamp "${hash} ${file}\n")
endforeach()
set(box2d_stamp_file ${box2d_patched}/applied.txt)
if(EXISTS ${box2d_stamp_file})
  file(READ ${box2d_stamp_file} box2d_applied)
endif()
if(NOT box2d_applied STREQUAL box2d_stamp)
  find_program(PATCH patch REQUIRED)
  file(REMOVE_RECURSE ${box2d_patched})
  file(COPY ${box2d_release}/include ${box2d_release}/src DESTINATION ${box2d_patched})
  foreach(patch IN LISTS box2d_patches)
    execute_process(COMMAND ${PATCH} -p1 --forward --batch --fuzz=0 --no-backup-if-mismatch -i ${patch}
                    WORKING_DIRECTORY ${box2d_patched} RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
    if(failed)
      file(REMOVE_RECURSE ${box2d_patched})
      message(FATAL_ERROR "${patch} does not apply to Box2D 2.4.1 and the patches before it:\n${said}")
    endif()
  endforeach()
  file(WRITE ${box2d_stamp_file} ${box2d_stamp})
endif()

file(GLOB_RECURSE box2d_sources ${box2d_patched}/src/*.cpp)
add_library(box2d STATIC ${box2d_sources})
target_include_directories(box2d SYSTEM PUBLIC ${box2d_patched}/include PRIVATE ${box2d_patched}/src)
target_compile_options(box2d PRIVATE -w)
