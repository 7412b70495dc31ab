# Writes OUTPUT, the header behind BuildInformation. It runs in every build and touches the file only when a fact changed.
function(ask_git variable fallback)
    execute_process(COMMAND git ${ARGN} OUTPUT_VARIABLE answer RESULT_VARIABLE failed ERROR_QUIET
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(failed OR answer STREQUAL "")
        set(answer "${fallback}")
    endif()
    set(${variable} "${answer}" PARENT_SCOPE)
endfunction()

ask_git(branch unknown rev-parse --abbrev-ref HEAD)
ask_git(hash unknown rev-parse --short=8 HEAD)
ask_git(timestamp unknown log -1 --format=%cI)
ask_git(pipeline 0 rev-list --count HEAD)
if("$ENV{VELLORA_PIPELINE_ID}" MATCHES "^[0-9]+$")
    set(pipeline "$ENV{VELLORA_PIPELINE_ID}")
endif()
set(agent "$ENV{VELLORA_BUILD_AGENT}")
if(agent STREQUAL "")
    set(agent local)
endif()
string(REPLACE "." ";" version "${VERSION}")
list(POP_FRONT version major minor patch)

file(CONFIGURE OUTPUT "${OUTPUT}" ESCAPE_QUOTES @ONLY CONTENT [[
#pragma once

namespace vellora::BuildFacts {
constexpr int MajorVersion = @major@;
constexpr int MinorVersion = @minor@;
constexpr int PatchVersion = @patch@;
constexpr char Branch[] = "@branch@";
constexpr char Timestamp[] = "@timestamp@";
constexpr char Platform[] = "@PLATFORM@";
constexpr char Agent[] = "@agent@";
constexpr char Pipeline[] = "@pipeline@";
constexpr char Hash[] = "@hash@";
} // namespace vellora::BuildFacts
]])
