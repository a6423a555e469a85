# Generator throughput per kind, beside a nested-loop baseline.
quillor_add_bench(bench_UcomboV2 LIBS quillor_combo)
