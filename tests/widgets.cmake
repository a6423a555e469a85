quillor_add_qtest(tst_Controls LIBS quillor_widgets)
# The same program twice: the default style, and a style asked for on the command line.
quillor_add_qtest(tst_Application LIBS quillor_widgets)
add_test(NAME tst_Application_style_requested COMMAND tst_Application -style windows)
set_tests_properties(tst_Application_style_requested PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C;QUILLOR_EXPECT_STYLE=windows")

quillor_add_qtest(tst_Memo LIBS quillor_widgets)
# The middle click pastes the selection, which only a real X server has.
add_test(NAME tst_Memo_on_xvfb
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/on_xvfb.sh $<TARGET_FILE:tst_Memo>)
set_tests_properties(tst_Memo_on_xvfb PROPERTIES LABELS "xvfb" ENVIRONMENT "LC_ALL=C" TIMEOUT 120)
quillor_add_qtest(tst_ComboBox LIBS quillor_widgets)
quillor_add_qtest(tst_Fonts LIBS quillor_widgets)
