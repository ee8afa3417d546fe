# Takes away what the last install from this build folder made: its files, then
# the folders it made, deepest first and each only once it is empty, so that a
# folder that holds anything else stays. Run with the rights the install had:
#   [sudo] cmake -P build/uninstall.cmake
set(manifest "${CMAKE_CURRENT_LIST_DIR}/install_manifest.txt")
if(NOT EXISTS "${manifest}")
  message(FATAL_ERROR "Nothing to uninstall: no install from ${CMAKE_CURRENT_LIST_DIR} is recorded there.")
endif()
file(STRINGS "${manifest}" entries)
set(folders)
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY "${entry}")
    list(APPEND folders "${entry}")
  elseif(EXISTS "${entry}" OR IS_SYMLINK "${entry}")
    message(STATUS "Removing: ${entry}")
    file(REMOVE "${entry}")
    if(EXISTS "${entry}" OR IS_SYMLINK "${entry}")
      message(FATAL_ERROR "${entry} cannot be removed: uninstall with the rights the install had (sudo for an install as root).")
    endif()
  endif()
endforeach()
# Descending order puts every folder before the one that holds it.
list(SORT folders ORDER DESCENDING)
foreach(folder IN LISTS folders)
  # rmdir takes away empty folders only.
  execute_process(COMMAND rmdir "${folder}" RESULT_VARIABLE kept ERROR_QUIET)
  if(kept)
    message(STATUS "Keeping: ${folder} (not empty)")
  else()
    message(STATUS "Removing: ${folder}")
  endif()
endforeach()
file(REMOVE "${manifest}")
