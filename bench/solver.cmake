quillor_add_bench(bench_Steps LIBS quillor_solver Qt6::Test)
