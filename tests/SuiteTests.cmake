# Included by ctest before it runs anything: adds the tests of one test program, a test for each suite that runs all
# of the suite's cases in one process (named SUITE.*), and a test for each case (SUITE.CASE) of the suites matching
# one_per_case, which cost one_per_case_cost so that they start first. The including file sets program, emulator,
# one_per_case, one_per_case_cost, timeout and working_directory. The list is made again only when the program is newer
# than it.

set(list_file ${program}.suites.cmake)
if(NOT EXISTS ${list_file} OR ${program} IS_NEWER_THAN ${list_file})
    execute_process(COMMAND ${emulator} ${program} --gtest_list_tests
                    WORKING_DIRECTORY ${working_directory} TIMEOUT 120 RESULT_VARIABLE result OUTPUT_VARIABLE listing
                    ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${program} could not list its tests (${result}):\n${listing}${errors}")
    endif()

    string(REPLACE ";" "\\;" listing "${listing}")
    string(REPLACE "\n" ";" lines "${listing}")
    set(suite)
    set(tests)
    foreach(line IN LISTS lines)
        # A parameterised case carries its parameter after a '#', which is not part of its name.
        string(REGEX REPLACE " *#.*$" "" line "${line}")
        if(line MATCHES "^([^ ]+)[.]$")
            set(suite ${CMAKE_MATCH_1})
            if(NOT suite MATCHES "${one_per_case}")
                list(APPEND tests "${suite}.*")
            endif()
        elseif(line MATCHES "^  ([^ ]+)$")
            set(case ${CMAKE_MATCH_1})
            if(suite MATCHES "${one_per_case}")
                list(APPEND tests "${suite}.${case}")
            endif()
        endif()
    endforeach()

    set(text)
    foreach(test IN LISTS tests)
        set(cost)
        if(NOT test MATCHES "[.][*]$")
            set(cost " COST ${one_per_case_cost}")
        endif()
        string(APPEND text "add_test([==[${test}]==] ${emulator} [==[${program}]==] [==[--gtest_filter=${test}]==])\n"
               "set_tests_properties([==[${test}]==] PROPERTIES TIMEOUT ${timeout}${cost} "
               "WORKING_DIRECTORY [==[${working_directory}]==])\n")
    endforeach()
    file(WRITE ${list_file} "${text}")
endif()

# Two programs with a suite of the same name would give ctest two tests of one name, one of which it would not run.
file(STRINGS ${list_file} names REGEX "^add_test")
list(TRANSFORM names REPLACE "^add_test\\(\\[==\\[([^]]+)\\]==\\].*$" "\\1")
foreach(name IN LISTS names)
    list(FIND sunnycove_test_names "${name}" found)
    if(found GREATER -1)
        message(FATAL_ERROR "${program} has a test ${name}, as another test program has: rename one of the suites")
    endif()
endforeach()
list(APPEND sunnycove_test_names ${names})
include(${list_file})
