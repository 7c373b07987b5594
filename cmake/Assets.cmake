# The asset build, as a CMake target.

# Debian's own Python, which scripts/setup installs, comes before any other on the path.
find_program(ORVO_PYTHON python3 HINTS /usr/bin REQUIRED)

# orvo_assets(<target> SOURCE <folder> OUTPUT <folder>): builds the packages from a tree of sources.
# The target always runs: the builder knows best what has changed, and returns at once if nothing has.
function(orvo_assets target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SOURCE;OUTPUT" "")
  cmake_path(ABSOLUTE_PATH arg_SOURCE)
  add_custom_target(${target} ALL
    COMMAND ${ORVO_PYTHON} ${PROJECT_SOURCE_DIR}/tools/assets/build.py
            --source ${arg_SOURCE} --output ${arg_OUTPUT}
    COMMENT "Checking the assets of ${target}"
    USES_TERMINAL VERBATIM)
endfunction()
