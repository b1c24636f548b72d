# Warnings for our own targets; generated moc/uic code is left alone.
function(emul_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# Collects the sources of a folder (headers, forms and resources included).
function(emul_glob_sources out)
    set(result)
    foreach(dir ${ARGN})
        file(GLOB found CONFIGURE_DEPENDS
            ${dir}/*.cpp ${dir}/*.h ${dir}/*.ui ${dir}/*.qrc)
        list(APPEND result ${found})
    endforeach()
    set(${out} ${result} PARENT_SCOPE)
endfunction()
