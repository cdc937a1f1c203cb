# Removes what `cmake --install` wrote: the files in its manifest, then the folders it made,
# deepest first, as long as nothing else has been put in them since.
# Both lists name the installed paths without DESTDIR, which applies here as it did then.
# usage: cmake -DBUILD_DIR=<build folder> -P uninstall.cmake
set(manifest ${BUILD_DIR}/install_manifest.txt)
if(NOT EXISTS ${manifest})
    message(FATAL_ERROR "Nothing to uninstall: ${manifest} is missing (was this build installed?)")
endif()
file(STRINGS ${manifest} files)
foreach(file IN LISTS files)
    set(file "$ENV{DESTDIR}${file}")
    if(EXISTS ${file} OR IS_SYMLINK ${file})
        message(STATUS "Removing ${file}")
        file(REMOVE ${file})
    endif()
endforeach()

if(EXISTS ${BUILD_DIR}/install_folders.txt)
    file(STRINGS ${BUILD_DIR}/install_folders.txt folders)
    list(REVERSE folders)
    foreach(folder IN LISTS folders)
        set(folder "$ENV{DESTDIR}${folder}")
        file(GLOB left ${folder}/* ${folder}/.*)
        if(IS_DIRECTORY ${folder} AND NOT left)
            message(STATUS "Removing ${folder}/")
            file(REMOVE_RECURSE ${folder})
        endif()
    endforeach()
endif()
