# The item list as a store, beside a bare vector.
quillor_add_bench(bench_ItemList LIBS quillor_platform)
