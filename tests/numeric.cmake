# Numeric library units: MathsLib and UBigIntsV4.
quillor_add_qtest(tst_MathsLib LIBS quillor_lib)
quillor_add_qtest(tst_UBigIntsV4 LIBS quillor_lib)
