# The Debian package's changelog, made from CHANGELOG.md.
#
# CHANGELOG.md keeps one section for each version, newest first:
#
#   ## 2.0.4 (2026-12-13)
#
#   - A change a dealer notices, in a few plain sentences; longer items go on
#     on lines indented by two blanks.
#
# A section headed "## Not yet released" collects the changes since the last
# version and is left out of the package. The newest version must be the
# project's version: a new version needs its section.
#
# vantora_changelog(<CHANGELOG.md> <output> <package> <maintainer>)
# writes the Debian changelog to <output> and sets, in the caller's scope,
# VANTORA_RELEASE_DATE (2026-12-13) and VANTORA_RELEASE_DATE_RFC2822
# (Sun, 13 Dec 2026 12:00:00 +0000) of the newest version.

# The day of the week of a date in the form of RFC 2822 ("Sun").
function(_vantora_weekday year month day out)
    set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
    math(EXPR index "${month} - 1")
    list(GET offsets ${index} offset)
    if(month LESS 3)
        math(EXPR year "${year} - 1")
    endif()
    math(EXPR weekday "(${year} + ${year} / 4 - ${year} / 100 + ${year} / 400 + ${offset} + ${day}) % 7")
    set(names Sun Mon Tue Wed Thu Fri Sat)
    list(GET names ${weekday} name)
    set(${out} ${name} PARENT_SCOPE)
endfunction()

# One item as Debian writes it: "  * " before the first line, four blanks
# before the others, lines of at most 78 characters; the Markdown marks of
# code and emphasis are left out.
function(_vantora_changelog_item text out)
    string(REPLACE "`" "" text "${text}")
    string(REPLACE "**" "" text "${text}")
    string(REGEX MATCHALL "[^ ]+" words "${text}")
    set(result "")
    set(line "  *")
    foreach(word IN LISTS words)
        string(LENGTH "${line} ${word}" length)
        if(length GREATER 78 AND NOT line STREQUAL "  *" AND NOT line STREQUAL "   ")
            string(APPEND result "${line}\n")
            set(line "   ")
        endif()
        string(APPEND line " ${word}")
    endforeach()
    string(APPEND result "${line}\n")
    set(${out} "${result}" PARENT_SCOPE)
endfunction()

function(vantora_changelog input output package maintainer)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${input})
    file(READ ${input} markdown)
    # Semicolons would split CMake's lists: held as a character of their own
    # (one byte, so that lines are measured right) meanwhile.
    string(ASCII 31 semicolon)
    string(REPLACE ";" "${semicolon}" markdown "${markdown}")
    string(REPLACE "\n" ";" lines "${markdown}")

    set(debian "")
    set(version "")
    set(newest "")
    set(item "")
    set(entries "")
    # A line past the last closes the last item and section.
    list(APPEND lines "## end")
    foreach(line IN LISTS lines)
        if(line MATCHES "^- (.*)$" OR line MATCHES "^## " OR line STREQUAL "")
            if(NOT item STREQUAL "" AND NOT version STREQUAL "")
                _vantora_changelog_item("${item}" text)
                string(APPEND entries "${text}")
            endif()
            set(item "")
        endif()
        if(line MATCHES "^## ")
            if(NOT version STREQUAL "")
                if(entries STREQUAL "")
                    message(FATAL_ERROR "${input}: version ${version} lists no change")
                endif()
                string(APPEND debian "${package} (${version}) unstable; urgency=medium\n\n${entries}\n"
                                     " -- ${maintainer}  ${date}\n\n")
            endif()
            set(version "")
            set(entries "")
            if(line MATCHES "^## ([0-9]+\\.[0-9]+\\.[0-9]+) \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\\)$")
                set(version ${CMAKE_MATCH_1})
                set(year ${CMAKE_MATCH_2})
                set(month_text ${CMAKE_MATCH_3})
                set(day_text ${CMAKE_MATCH_4})
                math(EXPR month "1${month_text} - 100")
                math(EXPR day "1${day_text} - 100")
                _vantora_weekday(${year} ${month} ${day} weekday)
                set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
                math(EXPR index "${month} - 1")
                list(GET months ${index} month_name)
                set(date "${weekday}, ${day_text} ${month_name} ${year} 12:00:00 +0000")
                if(newest STREQUAL "")
                    set(newest ${version})
                    set(VANTORA_RELEASE_DATE ${year}-${month_text}-${day_text} PARENT_SCOPE)
                    set(VANTORA_RELEASE_DATE_RFC2822 "${date}" PARENT_SCOPE)
                endif()
            elseif(NOT line STREQUAL "## end" AND NOT line STREQUAL "## Not yet released")
                message(FATAL_ERROR "${input}: \"${line}\" is not a heading \"## <version> (<yyyy-mm-dd>)\"")
            endif()
        elseif(line MATCHES "^- (.*)$")
            set(item "${CMAKE_MATCH_1}")
        elseif(line MATCHES "^  +(.*)$" AND NOT item STREQUAL "")
            string(APPEND item " ${CMAKE_MATCH_1}")
        endif()
    endforeach()
    if(NOT newest STREQUAL PROJECT_VERSION)
        message(FATAL_ERROR "${input}: the newest version is \"${newest}\", the project's ${PROJECT_VERSION}; "
                            "a new version needs its section of changes")
    endif()
    string(REPLACE "${semicolon}" ";" debian "${debian}")
    string(REGEX REPLACE "\n\n$" "\n" debian "${debian}")
    # Written only when it changed, so that the package's files are not made again.
    file(WRITE ${output}.new "${debian}")
    file(COPY_FILE ${output}.new ${output} ONLY_IF_DIFFERENT)
    file(REMOVE ${output}.new)
endfunction()
