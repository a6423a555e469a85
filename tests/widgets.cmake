quillor_add_qtest(tst_Controls LIBS quillor_widgets)
# The same program twice: the default style, and a style asked for on the command line.
quillor_add_qtest(tst_Application LIBS quillor_widgets)
add_test(NAME tst_Application_style_requested COMMAND tst_Application -style windows)
set_tests_properties(tst_Application_style_requested PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C;QUILLOR_EXPECT_STYLE=windows")
quillor_add_qtest(tst_Placement LIBS quillor_window)
quillor_add_qtest(tst_Fonts LIBS quillor_widgets)
