# Adds the sources below the given folders to a target. Those of one folder compile in small batches,
# which parses their headers once instead of once a file.
function(add_source_folders target)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/empty.cpp" CONTENT "")
    target_sources(${target} PRIVATE "${CMAKE_BINARY_DIR}/empty.cpp")
  endif()
  foreach(source IN LISTS sources)
    cmake_path(GET source PARENT_PATH folder)
    cmake_path(RELATIVE_PATH folder BASE_DIRECTORY "${CMAKE_SOURCE_DIR}")
    string(MAKE_C_IDENTIFIER "${folder}" folder)
    list(LENGTH in_${folder} count)
    list(APPEND in_${folder} "${source}")
    math(EXPR batch "${count} / 8")
    set_source_files_properties("${source}" PROPERTIES UNITY_GROUP "${folder}_${batch}")
  endforeach()
  target_sources(${target} PRIVATE ${sources})
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# Links object libraries whole, so that components which only templates name are not dropped.
function(link_objects target)
  foreach(library IN LISTS ARGN)
    target_link_libraries(${target} PRIVATE ${library})
  endforeach()
  target_precompile_headers(${target} REUSE_FROM game)
endfunction()

set(COMMON_HEADERS
  <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex>
  <optional> <ranges> <set> <span> <string> <unordered_map> <unordered_set> <variant> <vector>
  <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json_fwd.hpp>)
