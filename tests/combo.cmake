# The combination generator. The count tests depend on x87 80-bit arithmetic, which valgrind does
# not emulate: they carry the label "extended" so that a memcheck run can skip them (ctest -LE extended).
quillor_add_qtest(tst_UcomboV2 LIBS quillor_combo)
quillor_add_qtest(tst_UcomboV2Counts LIBS quillor_combo LABELS extended)
