# Runs before anything is installed. CMake lists every file an install makes in
# the build folder's install manifest (ZUNO_INSTALL_MANIFEST, set by the rule
# before this one), which uninstall.cmake reads. This adds the folders the
# install makes, and keeps the manifest its build folder's owner's.
block(SCOPE_FOR VARIABLES PROPAGATE CMAKE_INSTALL_MANIFEST_FILES)
  set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  cmake_path(GET ZUNO_INSTALL_MANIFEST PARENT_PATH build_folder)
  # The game's own folder is the install's even when an earlier install left
  # it; the folders on the way to it and to the desktop entry only when they
  # are not there yet: a folder that was there before is never taken away.
  set(made "${root}/share/zuno")
  foreach(folder "${root}/share/zuno" "${root}/share/applications")
    while(folder AND NOT IS_DIRECTORY "${folder}")
      list(APPEND made "${folder}")
      cmake_path(GET folder PARENT_PATH folder)
    endwhile()
  endforeach()
  # An install over the last one finds the folders that one made already
  # there; they are still the install's. The manifest holds one install only,
  # so an install elsewhere stops while the last one is still in place, rather
  # than leave that one with no record to remove it by.
  if(EXISTS "${ZUNO_INSTALL_MANIFEST}")
    file(STRINGS "${ZUNO_INSTALL_MANIFEST}" earlier)
    foreach(entry IN LISTS earlier)
      cmake_path(IS_PREFIX root "${entry}" NORMALIZE under_root)
      if(under_root AND IS_DIRECTORY "${entry}")
        list(APPEND made "${entry}")
      elseif(NOT under_root AND EXISTS "${entry}")
        message(FATAL_ERROR "The last install from this build folder is still in place (${entry}, among "
                            "others), and its record would give way to this one's. Uninstall it first "
                            "(cmake -P ${build_folder}/uninstall.cmake, with sudo if it went in as root), "
                            "or delete ${ZUNO_INSTALL_MANIFEST} to keep it without a record.")
      endif()
    endforeach()
  endif()
  list(REMOVE_DUPLICATES made)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES ${made})

  # CMake writes the manifest at the end into the file that is there: made now
  # and given to the build folder's owner, it stays theirs when root installs,
  # so that a later install of theirs (into their home folder, say) can write
  # it again.
  file(TOUCH "${ZUNO_INSTALL_MANIFEST}")
  execute_process(COMMAND chown --no-dereference --reference=${build_folder} ${ZUNO_INSTALL_MANIFEST})
endblock()
