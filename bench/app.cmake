quillor_add_bench(bench_Startup LIBS quillor_app Qt6::Test)
