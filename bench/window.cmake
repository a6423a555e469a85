quillor_add_bench(bench_Steps LIBS quillor_window Qt6::Test)
