quillor_add_qtest(tst_ItemList LIBS quillor_platform)
quillor_add_qtest(tst_StringList LIBS quillor_platform)
quillor_add_qtest(tst_Format LIBS quillor_platform)

# The formats take typed arguments: each wrong call of FormatArguments.cpp must fail to compile,
# and the file without one must compile.
foreach(case 0 1 2 3 4)
  add_test(NAME FormatArguments_${case}
    COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only -I${PROJECT_SOURCE_DIR}
            -DWRONG_ARGUMENT=${case} ${CMAKE_CURRENT_SOURCE_DIR}/FormatArguments.cpp)
  if(NOT case EQUAL 0)
    set_tests_properties(FormatArguments_${case} PROPERTIES PASS_REGULAR_EXPRESSION "error:")
  endif()
endforeach()
