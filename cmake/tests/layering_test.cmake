# cmake -DWORK=<folder> -DGENERATOR=<generator> -DCXX=<compiler> -P layering_test.cmake
# Configures and checks the fixture tree three times: with only allowed reaches it builds; with a
# breach of each rule the layering check fails, naming the file (or target) and the rule.
cmake_minimum_required(VERSION 3.25)
set(fixture ${CMAKE_CURRENT_LIST_DIR}/layering_fixture)
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH cmake_dir)

set(failures)
# expect(<failure text> <condition>...)
macro(expect text)
  if(NOT (${ARGN}))
    list(APPEND failures "${text}")
  endif()
endmacro()

# run(<case> <build target or ""> <configure rc> <build rc> <output>)
function(run case target configure_rc build_rc output)
  set(build ${WORK}/${case})
  file(REMOVE_RECURSE ${build})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${fixture} -B ${build} -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX}
            -DTOLVI_CMAKE_DIR=${cmake_dir} -DFIXTURE_CASE=${case}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(${configure_rc} ${rc} PARENT_SCOPE)
  set(${build_rc} "" PARENT_SCOPE)
  if(rc EQUAL 0)
    set(args)
    if(target)
      set(args --target ${target})
    endif()
    # Keep going past the first failing target, so that every breach is reported.
    if(GENERATOR MATCHES "Ninja")
      list(APPEND args -- -k 0)
    else()
      list(APPEND args -- -k)
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${build} ${args}
      RESULT_VARIABLE rc OUTPUT_VARIABLE build_out ERROR_VARIABLE build_out)
    set(${build_rc} ${rc} PARENT_SCOPE)
    string(APPEND out "${build_out}")
  endif()
  set(${output} "${out}" PARENT_SCOPE)
endfunction()

# Only allowed reaches: the app includes a game's private header; games include the shell and the
# platform. The whole tree compiles after the check.
run(clean "" configure_rc build_rc out)
expect("the clean tree does not build:\n${out}" configure_rc EQUAL 0 AND build_rc EQUAL 0)

# One breach of every include rule, stray relative includes among them.
run(includes tolvi_layering configure_rc build_rc out)
expect("the includes case does not configure:\n${out}" configure_rc EQUAL 0)
expect("the layering check passed breaching includes" NOT build_rc EQUAL 0)
foreach(breach
    "platform/core/src/reaches_shell.cpp:1: includes shell/include/fx/shell/boot.h: the platform never reaches the shell"
    "platform/core/src/reaches_game.cpp:1: includes games/alpha/src/alpha_rules.h: the platform never reaches a game"
    "shell/src/reaches_game.cpp:2: includes games/alpha/include/alpha/alpha.h: the shell never reaches a game"
    "games/beta/src/reaches_alpha.cpp:2: includes games/alpha/src/alpha_rules.h: a game never reaches another game"
    "games/beta/src/reaches_alpha.cpp:3: includes games/alpha/include/alpha/alpha.h: a game never reaches another game"
    "tools/gen/reaches_game.cpp:1: includes games/alpha/include/alpha/alpha.h: a build tool never reaches a game or the shell")
  string(FIND "${out}" "${breach}" at)
  expect("not reported: ${breach}" at GREATER -1)
endforeach()
foreach(allowed "shell/src/reaches_game.cpp:1:" "games/alpha/src/alpha.cpp")
  string(FIND "${out}" "${allowed}" at)
  expect("an allowed include reported: ${allowed}" at EQUAL -1)
endforeach()

# One breach of every link rule: the configure step fails.
run(links "" configure_rc build_rc out)
expect("the links case configured" NOT configure_rc EQUAL 0)
foreach(breach
    "platform/core/ links fx_shell of shell/: the platform never reaches the shell"
    "shell/ links fx_alpha of games/alpha/: the shell never reaches a game"
    "games/beta/ links fx_alpha of games/alpha/: a game never reaches another game")
  string(FIND "${out}" "${breach}" at)
  expect("not reported: ${breach}" at GREATER -1)
endforeach()

if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
