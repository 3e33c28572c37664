# Test fixture: a project folder with a symbolic link back to itself, made on the Linux side
# because Wine cannot create one. Wine lists the link as a folder that is a reparse point.
#   cmake -DFOLDER=... -P make_folder_loop.cmake
file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}/looped/sub/res")
file(CREATE_LINK ".." "${FOLDER}/looped/sub/back" SYMBOLIC)
