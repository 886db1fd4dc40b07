# cmake -P stamp.cmake STAMP PATTERN...
#
# Ends a bake step whose outputs only its tool knows. It writes STAMP.d, which makes the stamp depend on each file
# that matches the patterns now, and then touches the stamp: deleting one of those files, or changing it, runs the
# step again.
math(EXPR last "${CMAKE_ARGC} - 1")
set(stamp ${CMAKE_ARGV3})
set(outputs "")
foreach(i RANGE 4 ${last})
    file(GLOB matched "${CMAKE_ARGV${i}}")
    list(APPEND outputs ${matched})
endforeach()
list(TRANSFORM outputs REPLACE " " "\\\\ ")
list(JOIN outputs " \\\n    " deps)
file(WRITE ${stamp}.d "${stamp}: ${deps}\n")
file(TOUCH ${stamp})
