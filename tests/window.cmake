quillor_add_qtest(tst_TForm1 LIBS quillor_window)
# A window that no one activates, which only a real X server without a window manager shows.
add_test(NAME tst_TForm1_on_xvfb
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/on_xvfb.sh $<TARGET_FILE:tst_TForm1>
                 introductionIsReflowedWithoutActivation)
set_tests_properties(tst_TForm1_on_xvfb PROPERTIES LABELS "xvfb" ENVIRONMENT "LC_ALL=C" TIMEOUT 120)
quillor_add_qtest(tst_Placement LIBS quillor_window)
quillor_add_qtest(tst_Accessibility LIBS quillor_window)
quillor_add_qtest(tst_Contrast LIBS quillor_window)
quillor_add_qtest(tst_FontSets LIBS quillor_window)
quillor_add_qtest(tst_PuzzleWindow LIBS quillor_window)
