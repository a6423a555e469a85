quillor_add_bench(bench_Steps LIBS quillor_window Qt6::Test)
quillor_add_bench(bench_Puzzle LIBS quillor_window Qt6::Test)
