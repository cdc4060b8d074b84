include(${CMAKE_CURRENT_LIST_DIR}/QuorDependencies.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/QuorTargets.cmake)
