# Numeric library units: construction of the prime table against a plain 64-bit baseline.
quillor_add_bench(bench_MathsLib LIBS quillor_lib)
