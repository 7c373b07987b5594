# Helpers that declare the project's libraries and test programs.

# orvo_sources(<variable> <folder>...): every source file below the folders.
function(orvo_sources variable)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# orvo_expose(<target> <folder of src>...): lets the target, and whatever links it, include
# "<folder>/...". src/ itself is on nobody's include path, so an include that goes against the
# layering does not compile.
function(orvo_expose target)
  set(root ${PROJECT_BINARY_DIR}/layers/${target})
  file(MAKE_DIRECTORY ${root})
  foreach(folder ${ARGN})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# orvo_test(<name> SOURCES <file>... LINKS <target>... [LABELS <label>]): a GoogleTest program.
# The label `threads` puts its tests into the ThreadSanitizer run as well.
function(orvo_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "LABELS" "SOURCES;LINKS")
  add_executable(${name} ${arg_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${arg_LINKS} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_TYPES NO_PRETTY_VALUES
                       PROPERTIES TIMEOUT 600 LABELS "${name}.${arg_LABELS}")
  if(arg_LABELS STREQUAL "threads")
    add_dependencies(threaded-tests ${name})
  endif()
endfunction()

# orvo_protos(<target> <root> <file>...): compiles .proto files, named from <root>, into the target.
# "a/B.proto" is then included as "a/B.pb.h", and may import the .proto files of src/.
function(orvo_protos target root)
  find_package(Protobuf REQUIRED)
  set(generated ${PROJECT_BINARY_DIR}/generated/${target})
  file(MAKE_DIRECTORY ${generated})
  foreach(proto ${ARGN})
    string(REGEX REPLACE "proto$" "pb" stem ${generated}/${proto})
    add_custom_command(OUTPUT ${stem}.cc ${stem}.h DEPENDS ${root}/${proto}
      COMMAND protobuf::protoc -I${root} -I${PROJECT_SOURCE_DIR}/src --cpp_out=${generated} ${root}/${proto})
    target_sources(${target} PRIVATE ${stem}.cc ${stem}.h)
    set_source_files_properties(${stem}.cc PROPERTIES COMPILE_OPTIONS -w)
  endforeach()
  target_include_directories(${target} SYSTEM PUBLIC ${generated})
  target_link_libraries(${target} PUBLIC protobuf::libprotobuf)
endfunction()

# orvo_fuzzer(<name> SOURCES <file>... LINKS <target>...): the libFuzzer program fuzz-<name>, which
# scripts/fuzz runs. Only the `fuzz` preset builds it.
function(orvo_fuzzer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LINKS")
  add_executable(fuzz-${name} EXCLUDE_FROM_ALL ${arg_SOURCES})
  target_include_directories(fuzz-${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(fuzz-${name} PRIVATE ${arg_LINKS})
  target_link_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(fuzzers fuzz-${name})
endfunction()

# orvo_go_program(<name> <file>): the program <name>, built from one Go file against Debian's Go
# libraries by the target build-<name>. All presets share one cache.
function(orvo_go_program name file)
  find_program(GO go REQUIRED)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${name} DEPENDS ${file}
    COMMAND ${CMAKE_COMMAND} -E env GO111MODULE=off GOPATH=/usr/share/gocode CGO_ENABLED=0
            GOCACHE=${PROJECT_SOURCE_DIR}/out/go-cache
            ${GO} build -o ${PROJECT_BINARY_DIR}/${name} ${CMAKE_CURRENT_SOURCE_DIR}/${file})
  add_custom_target(build-${name} DEPENDS ${PROJECT_BINARY_DIR}/${name})
endfunction()
