quillor_add_bench(bench_Startup LIBS quillor_app Qt6::Test)
# Start-up as a whole process, start to the window mapped on an X display, beside a bare Qt
# program that shows one empty window.
add_executable(bare_window bare_window.cpp)
target_link_libraries(bare_window PRIVATE Qt6::Widgets)
find_package(X11 REQUIRED)
add_executable(time_to_map time_to_map.cpp)
target_link_libraries(time_to_map PRIVATE X11::X11)
