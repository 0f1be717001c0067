# cmake -DRULE=<FolderRule.cmake> -DSRC=<a src folder> -P RunFolderRule.cmake
cmake_minimum_required(VERSION 3.25)
include(${RULE})
ortalis_check_folder_rule(${SRC})
