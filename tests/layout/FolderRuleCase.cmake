# Writes the tree of one case under WORK, runs the folder rule on it and checks
# that it passes (EXPECT empty) or fails with a message matching EXPECT.
file(REMOVE_RECURSE ${WORK})
function(source path)
  set(text "#pragma once\n")
  foreach(include IN LISTS ARGN)
    string(APPEND text "#include \"${include}\"\n")
  endforeach()
  file(WRITE ${WORK}/src/${path} "${text}")
endfunction()

# Every case starts from a sound tree of the program's shape.
source(platform/core/Canvas.h)
source(platform/widgets/Dialogs.h platform/core/Canvas.h)
source(geometry/values/Vertex.h)
source(geometry/triangle/Rule.h geometry/values/Vertex.h platform/core/Canvas.h)
source(app/main/Form1.h platform/widgets/Dialogs.h)
source(app/drawing/Form2.cpp app/main/Form1.h geometry/triangle/Rule.h)

if(CASE STREQUAL "GeometryIncludingTheWindowsFails")
  source(geometry/triangle/Rule.h app/main/Form1.h)
elseif(CASE STREQUAL "CoreIncludingWidgetsFails")
  source(platform/core/Canvas.h platform/widgets/Dialogs.h)
elseif(CASE STREQUAL "TwoFoldersIncludingEachOtherFail")
  source(app/main/Form1.cpp app/drawing/Form2.h)
  source(app/drawing/Form2.h)
elseif(CASE STREQUAL "LoopOfThreeFails")
  source(geometry/a/A.h geometry/b/B.h)
  source(geometry/b/B.h geometry/c/C.h)
  source(geometry/c/C.h geometry/a/A.h)
endif()

execute_process(
  COMMAND ${CMAKE_COMMAND} -DRULE=${RULE} -DSRC=${WORK}/src -P ${RUNNER}
  RESULT_VARIABLE result ERROR_VARIABLE message OUTPUT_QUIET)
if(EXPECT STREQUAL "")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "a sound tree was refused:\n${message}")
  endif()
elseif(result EQUAL 0)
  message(FATAL_ERROR "the broken tree passed")
elseif(NOT message MATCHES "${EXPECT}")
  message(FATAL_ERROR "the message does not name the fault '${EXPECT}':\n${message}")
endif()
