quillor_add_qtest(tst_UnitTable LIBS quillor_app)

# The real program on a real X server: waits for its window, closes it as a window manager
# would and expects exit code 0.
find_package(X11 REQUIRED)
add_executable(close_window CloseWindow.cpp)
target_link_libraries(close_window PRIVATE X11::X11)
add_test(NAME real_window_on_xvfb
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/real_window.sh $<TARGET_FILE:Quillor2>
                 $<TARGET_FILE:close_window>)
set_tests_properties(real_window_on_xvfb PROPERTIES LABELS "xvfb" TIMEOUT 120)
